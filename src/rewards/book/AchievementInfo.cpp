/*
 * Shows one achievement as a row and passes its two buttons on to AchievementManager. SetupInfo
 * binds the row and attaches the listeners once; after that an update of the shown key or a change
 * of language runs InfoUpdate, which rewrites the row from the achievement's current tier and ends
 * in ShowStatus for visibility and colours. The row keeps only a pointer, so the achievement must
 * outlive it.
 */
#include "rewards/book/AchievementInfo.h"

#include "foundation/AudioManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MiscUtil.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "rewards/records/AchievementManager.h"

namespace Vellmor::UI {

using Core::Achievement;
using Core::AchievementManager;

namespace {

Sprite LoadIcon(const std::string& folder, const std::string& name) {
    const Sprite icon = Sprite::Load(folder + "/" + name);
    // Throws for a missing picture, so each achievement key and reward type shown needs one in its
    // folder.
    if (!icon) throw std::runtime_error("没有找到图标资源：" + folder);
    return icon;
}

std::string GoalText(const Achievement& achievement) {
    const std::string& target = achievement.Row().target;
    std::string text = Replace(achievement.Row().Desc(), "{num}", ToText(achievement.CurrentGoal()));
    // The target may be the key of an area, of a monster or of neither; a placeholder without a
    // match stays in the text. With a goal of 50, "{num}" becomes "50".
    if (const auto* area = GameManager::AreaDataDict().Find(target)) text = Replace(text, "{area}", area->Name());
    if (const auto* monster = GameManager::MonsterDataDict().Find(target))
        text = Replace(text, "{EnemyKey}", monster->Name());
    return text;
}

} // namespace

void AchievementInfo::Wire(Fields& fields) {
    fields("clearBG", clearBG)("finishMark", finishMark)("titleTxt", titleTxt)("descTxt", descTxt)("iconImg", iconImg);
    fields("progressTxt", progressTxt)("progressBar", progressBar)("rewardImg", rewardImg)("rewardTxt", rewardTxt);
    fields("getBtn", getBtn)("getBtnImg", getBtnImg)("getBtnTxt", getBtnTxt)("adsGetBtn", adsGetBtn);
}

void AchievementInfo::SetupInfo(Achievement& achievement) {
    GetNode().SetName(achievement.Key());
    // The old pointer is null only at the first call, so the listeners are attached once. A later
    // call just swaps the pointer, which they read when they fire.
    if (!std::exchange(_achievement, &achievement)) {
        AchievementManager::OnAchievementUpdateByKey.Add(this, [this](const std::string& key) {
            if (IsLive() && key == _achievement->Key()) InfoUpdate();
        });
        LocalizationManager::OnLanguageChange.Add(this, &AchievementInfo::InfoUpdate);
        getBtn->onClick.Add(this, &AchievementInfo::Claim);
        adsGetBtn->onClick.Add(this, [this] { AchievementManager::AdsOnClick(*_achievement); });
    }
    InfoUpdate();
}

void AchievementInfo::Claim() {
    // An unfinished row keeps its get button visible and only dims it, so a tap can arrive before
    // the goal is reached.
    if (_achievement->Status() != Achievement::StatusType::Complete) return;
    Core::AudioManager::PlaySfx("Audio/Sfx/Reward");
    AchievementManager::GetReward(*_achievement, false);
}

void AchievementInfo::InfoUpdate() {
    if (!_achievement) return;
    const Achievement& shown = *_achievement;
    // A claim moves the row on to the next tier, which may be complete too: its buttons now pay for another tier, so
    // the second tap of a double tap must not take it (and with it the chance of that tier's video).
    if (const int before = std::exchange(shownTier, shown.CurrentGoalIndex()); before >= 0 && before != shownTier) {
        // A move from tier 0 to 1 marks both buttons; an unchanged tier or a negative earlier
        // value leaves them alone.
        getBtn->MarkChanged();
        adsGetBtn->MarkChanged();
    }
    const auto& config = GameManager::Config();
    // The index counts from 0, so index 1 reads " - II"; an achievement with a single tier gets no
    // numeral.
    const std::string tier = shown.Length() > 1 ? " - " + MiscUtil::IntToRoman(shown.CurrentGoalIndex() + 1) : "";
    iconImg->sprite = LoadIcon(config.achievementIconPath, shown.Key());
    titleTxt->SetText(shown.Row().Name() + tier);
    descTxt->SetText(GoalText(shown));
    progressTxt->SetText(Format("{0}/{1}", shown.Progress(), shown.CurrentGoal()));
    progressBar->SetValue(shown.ProgressPre());
    rewardImg->sprite = LoadIcon(config.sourceIconPath, "top_bar_" + shown.Row().rewardType);
    rewardTxt->SetText(ToText(shown.CurrentReward()));
    ShowStatus();
}

void AchievementInfo::ShowStatus() {
    const bool claimable = _achievement->Status() == Achievement::StatusType::Complete;
    const bool finished = _achievement->Status() == Achievement::StatusType::AllComplete;
    clearBG->SetShown(finished);
    finishMark->SetShown(finished);
    rewardImg->GetNode().SetShown(!finished);
    getBtnImg->GetNode().SetShown(!finished);
    // The video needs a claimable tier and a large enough reward; one exactly at the minimum
    // qualifies.
    adsGetBtn->GetNode().SetShown(claimable && _achievement->CurrentReward() >= MINRewardToShowAdsBtn);
    // Both outcomes set a colour, here and below, so a row bound to another achievement does not
    // keep the old look.
    getBtnImg->color = claimable ? Color{0.8f, 0.65f, 0.41f} : Color{0.41f, 0.34f, 0.21f};
    getBtnTxt->color = claimable ? Color{} : Color{0.63f, 0.56f, 0.46f};
    progressTxt->color = finished ? Color{0.75f, 0.68f, 0.6f} : Color{};
    descTxt->color = finished ? Color{0.68f, 0.61f, 0.53f} : Color{};
}

} // namespace Vellmor::UI
