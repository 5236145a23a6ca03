/*
 * Builds one row per achievement from a prefab, then filters and reorders those same rows. Toggles
 * and showing the list sort at once, while achievement updates set a flag that the next frame
 * turns into a single sort. A row's node name doubles as its achievement key, which is how sorting
 * gets from a row back to its data.
 */
#include "rewards/book/AchievementUI.h"

#include "foundation/MiscUtil.h"
#include "foundation/boot/GameManager.h"
#include "platform/Strings.h"
#include "rewards/book/AchievementInfo.h"
#include "rewards/records/AchievementManager.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"

namespace Vellmor::Modules::Book {

using Core::Achievement;
using Core::AchievementManager;
using Spreadsheets::AchievementType;

void AchievementUI::Wire(Fields& fields) {
    fields("content", content)("list", list)("allToggle", allToggle)("adventureToggle", typeToggles[0]);
    fields("playerToggle", typeToggles[1])("battleToggle", typeToggles[2])("shopToggle", typeToggles[3]);
}

void AchievementUI::OnCreate() {
    const auto filter = [this](Toggle& toggle, std::optional<AchievementType> type) {
        toggle.onValueChanged.Add(this, [this, type](bool on) {
            if (!on) return;
            curType = type;
            SortAchievement();
            list->SetVerticalPosition(1);
        });
    };
    filter(*allToggle, std::nullopt);
    // The index is cast straight to the type, so the toggles bound in Wire must follow the order
    // of the enum.
    for (size_t i = 0; i < typeToggles.size(); ++i) filter(*typeToggles[i], static_cast<AchievementType>(i));
    // One hit moves several achievements, so sorting waits for the frame.
    AchievementManager::OnAchievementUpdate.Add(this, [this] { unsorted = true; });
    AchievementFactory();
}

void AchievementUI::OnShow() {
    SortAchievement();
    list->SetVerticalPosition(1);
    Managers::ServiceManager::AdsManager()->StartLoadAndTimer(AchievementManager::AdsAchievementKey);
}

void AchievementUI::OnFrame() {
    if (unsorted) SortAchievement();
}

void AchievementUI::AchievementFactory() {
    const std::string path = MiscUtil::GetPathWithoutExtension(GameManager::Config().achievementInfo);
    const Prefab row = Prefab::Load(path);
    if (!row) throw std::runtime_error("没有找到资源：" + path);
    for (Achievement& achievement : AchievementManager::Achievements()) {
        Instantiate(row, content).Need<UI::AchievementInfo>().SetupInfo(achievement);
    }
}

void AchievementUI::SortAchievement() {
    unsorted = false;
    struct Entry {
        std::tuple<int, float, int> rank;
        Node* row;
    };
    std::vector<Entry> entries;
    for (Node* row : content->Children()) {
        const Achievement& achievement = AchievementManager::Find(row->Name());
        row->SetShown(!curType || achievement.Row().achievementType == curType);
        const int number = ParseInt(Split(achievement.Key(), '_').back()).value_or(0);
        // The tuple sorts ascending, so status and progress are negated to bring higher values to
        // the top. Ties go by the number at the end of the key: one ending in _12 gives 12, one
        // without a number gives 0.
        entries.push_back({{-static_cast<int>(achievement.Status()), -achievement.ProgressPre(), number}, row});
    }
    std::ranges::stable_sort(entries, {}, &Entry::rank);
    // Places before i are already final, so a move to i shifts only rows still waiting for theirs.
    for (int i = 0; i < content->ChildCount(); ++i) {
        if (&content->Child(i) != entries[i].row) entries[i].row->SetSiblingIndex(i);
    }
}

} // namespace Vellmor::Modules::Book
