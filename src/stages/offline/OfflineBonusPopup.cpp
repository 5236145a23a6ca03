/*
 * Shows the amounts of an offline bonus that is already granted, and offers a video for a second
 * grant. OnCreate sets the fixed texts and ties the video offer to two callbacks, GetBonus for the
 * grant and OnAdsReady for the button. OnShow reads the amounts from OfflineBonusManager, so
 * Calculate must have run before. Ok closes the window and lets the next bonus be worked out.
 */
#include "stages/offline/OfflineBonusPopup.h"

#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "stages/offline/OfflineBonusManager.h"

namespace Vellmor::UI {

using Core::OfflineBonusManager;
using Localize::Txt;

void OfflineBonusPopup::Wire(Fields& fields) {
    fields("titleText", titleText)("okText", okText)("expTitle", expTitle)("soulTitle", soulTitle);
    fields("goldTitle", goldTitle)("expText", expText)("goldText", goldText)("soulText", soulText);
    fields("adsButtonText", adsButtonText)("expArea", expArea)("goldArea", goldArea)("soulArea", soulArea);
    fields("expBonusArea", expBonusArea)("goldBonusArea", goldBonusArea)("soulBonusArea", soulBonusArea);
    fields("adsButton", adsButton)("okButton", okButton);
}

void OfflineBonusPopup::OnCreate() {
    text = GetNode().Need<Text>("Body/Panel/Text");
    adsButton->onClick.Add(this, [this] { video.Show(); });
    okButton->onClick.Add(this, [this] { Ok(); });
    titleText->SetText(Txt("OfflineBonus_Title"));
    okText->SetText(Txt("Common_Ok"));
    expTitle->SetText(Txt("StatusPageUi_expTitle"));
    soulTitle->SetText(Txt("OfflineBonus_Soul"));
    goldTitle->SetText(Txt("Common_Gold"));
    OnAdsReady();
    video.logsFinishes = true;
    video.Open(
        this, AdScene, [this] { GetBonus(); }, [this] { OnAdsReady(); });
}

namespace {

// The text indents its time and its tip with a run of spaces; in this window every line starts at the same left edge
// as the title line and the story below them.
std::string WithoutIndents(std::string text) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t blanks = text.find_first_not_of(' ', start);
        // A line of spaces alone loses them but keeps its line break, and a text that ends in such
        // a line is cut there.
        text.erase(start, (blanks == std::string::npos ? text.size() : blanks) - start);
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return text;
}

} // namespace

void OfflineBonusPopup::OnShow() {
    adsButton->GetNode().Show();
    text->SetText(WithoutIndents(OfflineBonusManager::GenerateText()));
    // These parts belong to the second grant and stay hidden until GetBonus shows them.
    for (const Ref<Node>& area : {expBonusArea, goldBonusArea, soulBonusArea}) area->Hide();
    expText->SetText(MathHelper::NumToStr(OfflineBonusManager::getExp()));
    goldText->SetText(MathHelper::NumToStr(OfflineBonusManager::getGold()));
    const int souls = OfflineBonusManager::getSoul();
    soulArea->SetShown(souls > 0);
    if (souls > 0) soulText->SetText(MathHelper::NumToStr(souls));
}

void OfflineBonusPopup::GetBonus() {
    OfflineBonusManager::OnAdBonusObtained();
    OfflineBonusManager::ObtainAdBonus();
    for (const Ref<Node>& area : {expBonusArea, goldBonusArea, soulBonusArea}) area->Show();
    // The loop has just shown the soul part too; it is hidden again for a story without souls.
    soulBonusArea->SetShown(OfflineBonusManager::getSoul() > 0);
    adsButton->GetNode().Hide();
    _isBonusGot = true;
}

void OfflineBonusPopup::OnAdsReady() {
    // A ready callback that comes after the grant must not make the offer active again.
    if (_isBonusGot) return;
    adsButton->SetInteractable(true);
    adsButtonText->SetText(Txt("OfflineBonus_Double"));
}

void OfflineBonusPopup::Ok() {
    GetNode().Hide();
    // Without this, Calculate would refuse each later bonus of the run.
    OfflineBonusManager::SetWindowPopupNow(false);
}

} // namespace Vellmor::UI
