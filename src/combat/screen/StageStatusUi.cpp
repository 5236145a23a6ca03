/*
 * Keeps the stage title, search meter, earnings and hero bars of the battle screen current.
 * OnCreate ties each group of widgets to the events that change it, and OnShow sets them all
 * again. The update methods read the present state from the stage, the stage manager or the hero
 * and take nothing from the event, so they can be called at any time and in any order once the
 * hero exists.
 */
#include "combat/screen/StageStatusUi.h"

#include "combat/creatures/Hero.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MathHelper.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/UiManager.h"
#include "platform/Format.h"
#include "stages/LoopStage.h"
#include "stages/StageManager.h"
#include "stages/map/Map.h"

namespace Vellmor::Modules::Battle {

using Core::StageManager;
using Core::Creatures::Hero;
using Localize::Txt;
using Map::BaseStage;
using Map::LoopStage;

void StageStatusUi::Wire(Fields& fields) {
    fields("stageTitle", stageTitle)("searchPoint", searchPoint)("searchSlider", searchSlider)("mapButton", mapButton);
    fields("earnGold", earnGold)("earnExp", earnExp)("lvValue", lvValue)("maxLvValue", maxLvValue);
    fields("powerValue", powerValue)("expValue", expValue)("expSlider", expSlider);
    fields("hpValue", hpValue)("hpSlider", hpSlider);
}

void StageStatusUi::OnCreate() {
    StageManager::OnEarnTimeInit.Add(this, &StageStatusUi::UpdateEarnInfo);
    StageManager::OnEnterStage.Add(this, &StageStatusUi::UpdateUi);
    Hero::OnLevelUp.Add(this, &StageStatusUi::UpdateHeroAbility);
    Hero::OnPowerUp.Add(this, &StageStatusUi::UpdateHeroAbility);
    Hero::OnAddExp.Add(this, &StageStatusUi::UpdateHeroExp);
    Hero::OnHpChange.Add(this, &StageStatusUi::UpdateHeroHp);
    // The title says whether the stage is cleared, so it is set again when a boss group ends.
    LoopStage::OnBossGroupEnd.Add(this, &StageStatusUi::UpdateStageInfo);
    // Texts are translated at the moment they are set, so a new language shows only after setting
    // them again.
    LocalizationManager::OnLanguageChange.Add(this, &StageStatusUi::UpdateUi);
    // A kill adds its search points after all its events, so no event would show the meter as it is.
    Watch([] { return Trunc(*BaseStage::SearchPoint); }, [this](int) { UpdateSearchPoint(); });
    mapButton->onClick.Add(this, [] {
        UiManager::OpenPanel(UiManager::Panel::Map);
        Vellmor::UI::Map::ResetStageList();
    });
}

void StageStatusUi::OnShow() { UpdateUi(); }

void StageStatusUi::UpdateUi() {
    UpdateSearchPoint();
    UpdateStageInfo();
    UpdateEarnInfo();
}

void StageStatusUi::UpdateStageInfo() {
    // Before a stage is entered there is no id to look up, and the title and the hero's numbers
    // stay as they are.
    if (!*StageManager::CurStage) return;
    const std::string& id = (*StageManager::CurStage)->Name();
    // A rift is the one kind of stage that has no row.
    const auto* stage = GameManager::StageDataDict().Find(id);
    // The area is the id up to its first underscore: "3_12" looks up "3". An id without one is
    // used whole, since substr then takes the rest of the string.
    stageTitle->SetText(GameManager::AreaDataDict()[id.substr(0, id.find('_'))].Name() + " - " +
                        (stage ? stage->Name() : Txt("MapPageUi_exStage")) +
                        (BaseStage::IsStageCleared(id) ? Txt("StageStatusUi_cleared") : ""));
    // UpdateUi has no call of its own for the hero's numbers and relies on this one.
    UpdateHeroAbility();
}

void StageStatusUi::UpdateEarnInfo() {
    const int exp = StageManager::Earned().AvgExp;
    const int gold = StageManager::Earned().AvgGold;
    // One rate above 0 is enough for both to count as known: 120 experience and 0 gold are shown
    // as numbers. Only when neither is above 0 do both texts say that the calculation is running.
    const bool known = exp > 0 || gold > 0;
    earnExp->SetText(known ? Format("{0} ", exp) + Txt("StageStatusUi_expPerMin")
                           : Txt("StageStatusUi_expInCalculation"));
    earnGold->SetText(known ? Format("{0} ", gold) + Txt("StageStatusUi_goldPerMin")
                            : Txt("StageStatusUi_goldInCalculation"));
}

void StageStatusUi::UpdateSearchPoint() {
    // The text cuts the fraction off, so 99.9 reads 99% and 100% appears only when it is reached.
    // The slider gets the uncut value.
    searchPoint->SetText(Txt("StageStatusUi_searchPoint") + Format("{0}%", Trunc(*BaseStage::SearchPoint)));
    searchSlider->SetValue(*BaseStage::SearchPoint);
}

void StageStatusUi::UpdateHeroAbility() {
    const Hero& hero = *Hero::Instance();
    lvValue->SetText(ToText(hero.Level));
    maxLvValue->SetText(ToText(hero.GetTalentValue("tl-level")));
    powerValue->SetText(ToText(hero.Power()));
    // The experience needed depends on the level, and the maximum hit points may have changed too,
    // so both bars follow.
    UpdateHeroExp();
    UpdateHeroHp();
}

void StageStatusUi::UpdateHeroExp() {
    const Hero& hero = *Hero::Instance();
    // The maximum goes first, so that after a level-up the new value is not set against the old
    // level's limit.
    expSlider->SetMaxValue(hero.GetExpNextLv());
    expSlider->SetValue(hero.Exp);
    expValue->SetText(MathHelper::NumToStr(hero.Exp) + " / " + MathHelper::NumToStr(hero.GetExpNextLv()));
}

void StageStatusUi::UpdateHeroHp() {
    const Hero& hero = *Hero::Instance();
    // Read once, so the slider and the text show the same maximum.
    const int maxHp = hero.MaxHp();
    hpSlider->SetMaxValue(maxHp);
    hpSlider->SetValue(hero.Hp());
    hpValue->SetText(Format("{0} / {1}", hero.Hp(), maxHp));
}

} // namespace Vellmor::Modules::Battle
