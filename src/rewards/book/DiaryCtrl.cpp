/*
 * Makes a hidden list entry for each diary page once, then shows, fills and orders the entries of
 * unlocked pages whenever the tab is shown or the language changes. Entries and models are matched
 * by key, which is the entry's node name. Sorting comes before opening a page, because the page's
 * header takes its place name from the sorted entry.
 */
#include "rewards/book/DiaryCtrl.h"

#include "engine/core/Log.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"

namespace Vellmor::UI {

void DiaryCtrl::Wire(Fields& fields) {
    fields("pagesGroup", pagesGroup)("pageGo", pageGo)("title", title)("text", text);
}

void DiaryCtrl::OnCreate() {
    Singleton::OnCreate();
    for (const auto& row : GameManager::DiaryList()) models.emplace_back(row);
    // The vector is complete before any handler takes a reference to a model. Adding a model later
    // could move them all and leave those references dangling.
    for (DiaryModel& model : models) {
        Node& entry = Instantiate(pageGo, &pagesGroup->GetNode());
        entry.SetName(model.Key());
        entry.Hide();
        auto& toggle = entry.Need<Toggle>();
        toggle.SetGroup(pagesGroup);
        toggle.onValueChanged.Add(this, [this, &model](bool on) {
            if (on) ShowDiary(model);
        });
    }
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        if (!IsLive() || !open) return;
        SortUnlockGo();
        ShowDiary(*open);
    });
}

void DiaryCtrl::OnShow() {
    SortUnlockGo();
    Node& list = pagesGroup->GetNode();
    // Sorting puts the unlocked entries in front, so a hidden first child means that no page is
    // unlocked.
    if (list.ChildCount() == 0 || !list.Child(0).IsShown()) return;
    list.Child(0).Need<Toggle>().SetOnSilently(true);
    ShowDiary(*std::ranges::find(models, list.Child(0).Name(), &DiaryModel::Key));
    list.GetInParents<ScrollView>()->SetVerticalPosition(1);
}

void DiaryCtrl::SortUnlockGo() {
    std::vector<DiaryModel*> unlocked;
    for (DiaryModel& model : models) {
        if (model.IsUnlock()) unlocked.push_back(&model);
    }
    // GetTime is filled in by now: IsUnlock goes through Title, which dates a newly unlocked page.
    std::ranges::stable_sort(unlocked, [](const DiaryModel* a, const DiaryModel* b) {
        return a->IsRead() != b->IsRead() ? b->IsRead() : a->GetTime() > b->GetTime();
    });
    int place = 0;
    for (DiaryModel* model : unlocked) {
        Node* const found = pagesGroup->GetNode().Find(model->Key());
        if (!found) return Log::Error("[Diary]Sort error");
        Node& entry = *found;
        const std::string stage = model->ClearStageName();
        entry.Need<Text>("Title").SetText(model->Title());
        entry.Need<Text>("Stage").SetText(stage.empty() ? Localize::Txt("Book_Dairy_Home") : stage);
        entry.At("IsNew").SetShown(!model->IsRead());
        entry.SetSiblingIndex(place++);
        entry.Show();
    }
}

void DiaryCtrl::ShowDiary(DiaryModel& model) {
    open = &model;
    const Node& entry = pagesGroup->GetNode().At(model.Key());
    title->SetText(Localize::Txt("Book_Dairy_Time") + model.Title() + "\n" + Localize::Txt("Book_Dairy_Location") +
                   entry.Need<Text>("Stage").GetText());
    text->SetText(model.Desc());
    // The entry keeps its place until the next sort, although read pages rank below unread ones.
    model.SetIsRead(true);
    entry.At("IsNew").Hide();
}

} // namespace Vellmor::UI
