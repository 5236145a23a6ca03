/*
 * Shows the hero's figures and carries out a rebirth. The window's four growth rates are held as
 * whole tenths in two places at once, the Tmp fields that are saved and shown and _rebornDataDict,
 * from which the new life takes them; Load and RefreshRate write both together. Opening the window
 * loads the last roll and rolls again only if the growth talent now allows more. Both rebirth
 * buttons end in RebornOnClick, whose timed sequence calls Reborn to pay the souls, reset the
 * hero, apply the rates and return to the battle page.
 */
#include "growth/status/StatusManager.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/AudioManager.h"
#include "foundation/Calc.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MathHelper.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/ViewManager.h"
#include "foundation/screens/bars/BottomBar.h"
#include "growth/awaken/AwakenPanel.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/bonus/SubBonusUi.h"
#include "rewards/records/StatsManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "stages/BattlePageUiController.h"
#include "stages/LoopStage.h"
#include "stages/StageManager.h"
#include "stages/exception/ExStage.h"

namespace Vellmor::Modules::Status {

using Core::Creatures::Hero;

namespace {

constexpr float kRebornSeconds = 3; // of real time, while the battle stands still

// Each title and the interface text that it shows.
constexpr std::pair<const char*, const char*> kTitles[] = {
    {"levelTitle", "StatusPageUi_levelTitle"},         {"powerTitle", "StatusPageUi_powerTitle"},
    {"expTitle", "StatusPageUi_expTitle"},             {"strRateTitle", "StatusPageUi_strRateTitle"},
    {"dexRateTitle", "StatusPageUi_dexRateTitle"},     {"intRateTitle", "StatusPageUi_intRateTitle"},
    {"comRateTitle", "StatusPageUi_comRateTitle"},     {"baseStatusTitle", "StatusPageUi_baseStatusTitle"},
    {"strTitle", "StatusPageUi_strTitle"},             {"dexTitle", "StatusPageUi_dexTitle"},
    {"intTitle", "StatusPageUi_intTitle"},             {"comTitle", "StatusPageUi_comTitle"},
    {"battleStatusTitle", "StatusPageUi_battleStatusTitle"}, {"hpTitle", "StatusPageUi_hpTitle"},
    {"atkTitle", "StatusPageUi_atkTitle"},             {"defTitle", "StatusPageUi_defTitle"},
    {"crtTitle", "StatusPageUi_crtTitle"},             {"hitTitle", "StatusPageUi_hitTitle"},
    {"avdTitle", "StatusPageUi_avdTitle"},             {"cdRedTitle", "StatusPageUi_cdRedTitle"},
    {"hpRecTitle", "StatusPageUi_hpRecTitle"},         {"magTitle", "StatusPageUi_magTitle"},
    {"madTitle", "StatusPageUi_madTitle"},             {"amrTitle", "StatusPageUi_amrTitle"},
    {"penTitle", "StatusPageUi_penTitle"},             {"resTitle", "StatusPageUi_resTitle"},
    {"rebornWndTitle", "StatusPageUi_rebornWndTitle"}, {"growTitle", "StatusPageUi_growTitle"},
    {"strRateRandTitle", "StatusPageUi_strRateRandTitle"}, {"dexRateRandTitle", "StatusPageUi_dexRateRandTitle"},
    {"intRateRandTitle", "StatusPageUi_intRateRandTitle"}, {"comRateRandTitle", "StatusPageUi_comRateRandTitle"},
    {"defaltLvName", "StatusPageUi_defaltLvName"},     {"rebornSoulName", "StatusPageUi_rebornSoulName"},
};

// Each name is both the field that Wire binds and the key by which the setters find the widget. A
// setter given a name that is not listed here changes nothing and reports nothing.
constexpr const char* kValues[] = {
    "levelValue", "powerValue", "expValue", "strRateValue", "dexRateValue", "intRateValue", "comRateValue",
    "strValue", "dexValue", "intValue", "comValue", "hpValue", "atkValue", "defValue", "crtValue", "hitValue",
    "avdValue", "cdRedValue", "hpRecValue", "magValue", "madValue", "amrValue", "penValue", "resValue",
    "maxLevelValue", "maxGrowValue", "defaltLvValue", "rebornSoulValue", "strRateRandValue", "dexRateRandValue",
    "intRateRandValue", "comRateRandValue", "growValue"};

// The order str, com, dex, int is shared by the array in Save and the locks in Wire, and Load
// matches these keys by index with Fields4 and kRateKeys. Changing one of them alone would swap
// the rates between attributes.
constexpr const char* kSaveKeys[] = {"Hero/strRateTmp", "Hero/comRateTmp", "Hero/dexRateTmp", "Hero/intRateTmp"};

std::string Number(int value) { return MathHelper::NumToStr(static_cast<float>(value)); }

} // namespace

void StatusManager::Wire(Fields& fields) {
    // Both lists are completed before a reference to an element is handed to `fields`, since
    // adding entries later could move them, and the check keeps a second call from adding them
    // twice. Titles must stay in the order of kTitles, because UpdateUi pairs the two by index.
    if (titles.empty()) {
        for (const auto& [name, key] : kTitles) titles.emplace_back(name, Ref<Text>());
        for (const char* name : kValues) values.emplace_back(name, Ref<Text>());
    }
    for (auto& [name, text] : titles) fields(name, text);
    for (auto& [name, text] : values) fields(name, text);
    fields("expSlider", expSlider)("propertyLockList", propertyLockList)("rebornWindow", rebornWindow);
    fields("rebornWndBtn", rebornWndBtn)("rebornWndBtnText", rebornWndBtnText)("rebornBtn", rebornBtn);
    fields("adsRebornBtn", adsRebornBtn)("refreshBtn", refreshBtn)("rebornVfx", rebornVfx);
    fields("strRateRandLock", locks[0])("comRateRandLock", locks[1])("dexRateRandLock", locks[2]);
    fields("intRateRandLock", locks[3]);
}

void StatusManager::OnCreate() {
    _rebornDataDict = OrderedMap<std::string, int>();
    // Tenths, so 5 stands for a rate of 0.5.
    for (std::string_view key : kRateKeys) _rebornDataDict->Set(key, 5);
    Hero::OnLevelUp.Add(this, &StatusManager::UpdateStatus);
    Hero::OnAddExp.Add(this, &StatusManager::UpdateHeroExp);
    LocalizationManager::OnLanguageChange.Add(this, &StatusManager::UpdateUi);
    superVideo.Open(this, AdsRebornKey, [this] { AdsRebornFinish(AdsRebornKey); });
    rebornWndBtn->onClick.Add(this, &StatusManager::RebornWndBtnOnClick);
    rebornBtn->onClick.Add(this, &StatusManager::RebornOnClick);
    adsRebornBtn->onClick.Add(this, &StatusManager::AdsRebornOnClick);
    refreshBtn->onClick.Add(this, &StatusManager::RefreshOnClick);
    UpdateStatus();
}

void StatusManager::OnShow() {
    rebornWindow->Hide();
    UpdateStatus();
    // Kept for Reborn, which calls it once the hero has the new life's values.
    _onStatusUpdate = [this] { UpdateStatus(); };
    const Ref<Hero> hero = Hero::Instance();
    // The locks that hold a rate through a refresh appear only once the talent is both unlocked
    // and mastered; without a hero they stay hidden.
    const bool locksOpen = hero && hero->IsTalentUnlocked("tl-reborn") && hero->IsTalentMastered("tl-reborn");
    for (const Ref<Node>& lock : propertyLockList) lock->SetShown(locksOpen);
}

// Does nothing until the hero is initialized, so it may be called at any time, as OnCreate does.
void StatusManager::UpdateStatus() {
    const Ref<Hero> hero = Hero::Instance();
    if (!hero || !hero->isInitialized) return;
    const auto set = [this](std::string_view name, const std::string& text) {
        for (auto& [field, widget] : values) {
            if (field == name) return widget->SetText(text);
        }
    };
    set("levelValue", ToText(hero->Level));
    set("powerValue", Number(hero->Power()));
    set("expValue", Number(hero->Exp) + " / " + Number(hero->GetExpNextLv()));
    set("strRateValue", ToText(hero->strRate));
    set("dexRateValue", ToText(hero->dexRate));
    set("intRateValue", ToText(hero->intRate));
    set("comRateValue", ToText(hero->comRate));
    const std::pair<const char*, int> stats[] = {
        {"strValue", hero->Str()},     {"dexValue", hero->Dex()},     {"intValue", hero->Int()},
        {"comValue", hero->Com()},     {"hpValue", hero->MaxHp()},    {"atkValue", hero->Atk()},
        {"defValue", hero->Def()},     {"crtValue", hero->Crt()},     {"hitValue", hero->Hit()},
        {"avdValue", hero->Avd()},     {"cdRedValue", hero->CdRed()}, {"hpRecValue", hero->HpRec()},
        {"magValue", hero->Mag()},     {"madValue", hero->Mad()},     {"amrValue", hero->Amr()},
        {"penValue", hero->Pen()},     {"resValue", hero->Res()}};
    for (const auto& [name, value] : stats) set(name, ToText(value));
    set("maxLevelValue", ToText(hero->GetTalentValue("tl-level")));
    set("maxGrowValue", ToText(hero->GetTalentValue("tl-grow")));
    // The level the next life starts at, as a percentage of the present one: 20 at level 150 gives
    // 30. At level 3 the same 20 gives 0.6, which is cut to 0 and raised to 1.
    const int nextLevel =
        std::max(1, Trunc(hero->GetTalentValue("tl-defalt-lv") * static_cast<float>(hero->Level) / 100));
    set("defaltLvValue", ToText(nextLevel));
    set("rebornSoulValue", Number(hero->CalRebornSoulWithBuff()));
    UpdateHeroExp();

    const int least = hero->MinRebornLv();
    const bool open = hero->Level >= least;
    // Below the least level the button is off and its text names the level needed, put in place of
    // {1}.
    rebornWndBtn->SetInteractable(open);
    rebornWndBtnText->SetText(open ? Localize::Txt("StatusPageUi_rebornWndBtnName")
                                   : Replace(Localize::Txt("StatusPageUi_rebornWndBtnNameLock"), "{1}", ToText(least)));
}

// Also bound to Hero::OnAddExp, so that a gain of experience rewrites just the slider and its
// figure and not the whole page.
void StatusManager::UpdateHeroExp() {
    const Ref<Hero> hero = Hero::Instance();
    if (!hero || !hero->isInitialized) return;
    expSlider->SetMaxValue(static_cast<float>(hero->GetExpNextLv()));
    expSlider->SetValueSilently(static_cast<float>(hero->Exp));
    for (auto& [field, widget] : values) {
        if (field == "expValue") widget->SetText(Number(hero->Exp) + " / " + Number(hero->GetExpNextLv()));
    }
}

void StatusManager::UpdateUi() {
    for (size_t i = 0; i < titles.size(); ++i) titles[i].second->SetText(Localize::Txt(kTitles[i].second));
    rebornWndBtnText->SetText(Localize::Txt("StatusPageUi_rebornWndBtnName"));
    rebornWindow->Need<Text>("Panel/Desc").SetText(Localize::Txt("StatusPageUi_rebornWndDesc"));
    refreshBtn->GetNode().Need<Text>("Cost/Name").SetText(Localize::Txt("StatusPageUi_refreshBtnName"));
    rebornBtn->GetNode().Need<Text>("Cost/Name").SetText(Localize::Txt("StatusPageUi_rebornBtnName"));
    adsRebornBtn->GetNode().Need<Text>("Cost/Name").SetText(Localize::Txt("StatusPageUi_adsRebornBtnName"));
    adsRebornBtn->GetNode().Need<Text>("Desc").SetText(Localize::Txt("StatusPageUi_adsRebornBtnDesc"));
    // Comes last because it also rewrites the text of the rebirth button: below the least level
    // the locked wording has to replace the plain name set above.
    UpdateStatus();
}

void StatusManager::RebornWndBtnOnClick() {
    rebornWindow->Show();
    GameManager::InRebornUi = true;
    // Loaded before the check, so that closing and reopening the window brings back the same rates
    // instead of a new roll. Only a total below what the talent now allows leads to a roll here.
    Load();
    if (isTalentUpdated()) RefreshRate();
    UpdateRebornStatus();
}

// A level beyond the table's last, which only an edited save holds, counts as the last here: the rates are rolled
// up to the total a step of a few tenths at a time.
int StatusManager::TargetTotal() {
    const auto& grow = GameManager::SkillTalentDataDict()["tl-grow"];
    const float last = Calc::FloatAt(grow.ef1, grow.maxLv);
    // In tenths, like the rates: a talent value of 12.5 gives a target of 125.
    return Nearest(std::min(Hero::Instance()->GetTalentValue("tl-grow"), last) * 10);
}

// The sums saturate because the rates come from the save: very large values must not wrap round to
// a negative total that would pass for one below the target.
bool StatusManager::isTalentUpdated() const {
    return SaturatingAdd(SaturatingAdd(strRateTmp, comRateTmp), SaturatingAdd(dexRateTmp, intRateTmp)) < TargetTotal();
}

// Hands out small random amounts until the four rates add up to the target, with no unlocked rate
// going above half of it. For a target of 30 the cap is 15 and 5, 5, 5, 5 starts at 20; draws of 4
// and 5 bring the total to 29, and a last draw of 3 is cut to 1. Rates that already reach the
// target come back unchanged.
std::array<int, 4> StatusManager::Roll(std::array<int, 4> rates, std::array<bool, 4> locked, int target) {
    const int cap = target / 2;
    // Summed in 64 bits, as a locked rate may hold any value that the save contained.
    const auto total = [&] { return int64_t{rates[0]} + rates[1] + rates[2] + rates[3]; };
    // With every unlocked rate at its cap, no draw could ever bring the total to the target.
    const auto canGrow = [&] {
        for (size_t i = 0; i < 4; ++i) {
            if (!locked[i] && rates[i] < cap) return true;
        }
        return false;
    };
    while (total() < target && canGrow()) {
        // The upper bound is not drawn, so this gives an index from 0 to 3, and the next line an
        // amount from 1 to 5.
        const auto i = static_cast<size_t>(Random::Range(0, 4));
        int64_t d = Random::Range(1, 6);
        if (d + total() >= target) d = target - total();
        // A draw that falls on a locked rate is thrown away and the loop draws again; canGrow has
        // made sure that some unlocked rate can still take a share.
        if (locked[i]) continue;
        // What goes beyond the cap is dropped here, and the total, which is summed afresh, leaves
        // it for later draws.
        rates[i] = static_cast<int>(std::min<int64_t>(rates[i] + d, cap));
    }
    return rates;
}

// Rolls a new set of rates, then shows and saves it. Unlocked rates start again from 5 and do not
// build on the last roll, so a refresh can lower them as well as raise them.
void StatusManager::RefreshRate() {
    std::array<int, 4> start{5, 5, 5, 5};
    std::array<bool, 4> locked{};
    for (size_t i = 0; i < 4; ++i) locked[i] = locks[i]->IsOn();
    for (size_t i = 0; i < 4; ++i) {
        if (!locked[i]) continue;
        // The first locked rate enters the roll with its present value, and Roll then leaves it
        // alone.
        start[i] = _rebornDataDict->Get(kRateKeys[i]);
        break;
    }
    const std::array<int, 4> rolled = Roll(start, locked, TargetTotal());
    const auto fields = Fields4();
    for (size_t i = 0; i < 4; ++i) {
        *fields[i] = rolled[i];
        // Written together with the field: Save and the window read the fields, but Reborn reads
        // the dictionary.
        _rebornDataDict->Set(kRateKeys[i], rolled[i]);
    }
    UpdateRebornStatus();
    Save();
}

// Turns the stored tenths into the figures shown, so 47 reads as 4.7.
void StatusManager::UpdateRebornStatus() {
    const auto set = [this](std::string_view name, float value) {
        for (auto& [field, widget] : values) {
            if (field == name) return widget->SetText(ToText(value));
        }
    };
    set("strRateRandValue", static_cast<float>(strRateTmp) / 10);
    set("dexRateRandValue", static_cast<float>(dexRateTmp) / 10);
    set("intRateRandValue", static_cast<float>(intRateTmp) / 10);
    set("comRateRandValue", static_cast<float>(comRateTmp) / 10);
    set("growValue", static_cast<float>(int64_t{strRateTmp} + comRateTmp + dexRateTmp + intRateTmp) / 10);
}

void StatusManager::Save() const {
    const Ref<Hero> hero = Hero::Instance();
    if (!hero || !hero->isInitialized) return;
    const int rates[] = {strRateTmp, comRateTmp, dexRateTmp, intRateTmp};
    for (size_t i = 0; i < 4; ++i) UserData::data().Save(kSaveKeys[i], rates[i]);
}

void StatusManager::Load() {
    const auto fields = Fields4();
    // The present value serves as the default, so a rate that was never saved stays as it is.
    for (size_t i = 0; i < 4; ++i) {
        *fields[i] = UserData::data().Load<int>(kSaveKeys[i], *fields[i]);
        _rebornDataDict->Set(kRateKeys[i], *fields[i]);
    }
}

void StatusManager::AdsRebornFinish(const std::string& adid) {
    if (adid != AdsRebornKey) return;
    // A video that ends during a rebirth, after the window closed or below the least level starts nothing, and
    // leaves no extra points waiting for a later rebirth.
    const Ref<Hero> hero = Hero::Instance();
    if (reborning || !rebornWindow->IsShownInTree() || !hero || hero->Level < hero->MinRebornLv())
        return Managers::AdsManager::TellNoLongerPays();
    // Stays set through the sequence until Reborn reads and clears it, adding 3 to the hero's Skp.
    // The check above has ruled out a running sequence, so the call below is sure to start one.
    _isSuperReborn = true;
    RebornOnClick();
}

void StatusManager::RebornOnClick() {
    // One rebirth at a time: a second press during the sequence would pay and reset twice.
    if (std::exchange(reborning, true)) return;
    Start(RebornSequence());
}

Routine StatusManager::RebornSequence() {
    Time::SetSpeed(0);
    // The music falls silent for the sequence; the player's own volume setting is left as it is.
    Core::AudioManager::SilenceMusic(true);
    Node* effect = rebornVfx ? &Instantiate(rebornVfx, &ViewManager::Instance()->GetNode()) : nullptr;
    if (AudioSource* sound = rebornBtn->GetNode().Get<AudioSource>()) {
        sound->SetVolume(Core::AudioManager::SoundVolume());
        sound->Play();
    }
    // Has to count real time: the game's speed was set to 0 above, and a wait on the game's clock
    // would not end.
    co_await RealSeconds(kRebornSeconds);
    if (effect) effect->Destroy();
    Core::AudioManager::SilenceMusic(false);
    // The speed is restored before Reborn, which goes straight back into a stage.
    Time::SetSpeed(1);
    Reborn();
    // Cleared only after Reborn has finished, so that presses are ignored until the payout and the
    // reset are both done.
    reborning = false;
}

// The order matters: what is owed for the ended life is worked out first, then Born resets the
// hero, and only then are the new life's values written, so that the reset cannot overwrite them.
void StatusManager::Reborn() {
    const Ref<Hero> hero = Hero::Instance();
    GameManager::InRebornUi = false;
    hero->AddSoul(hero->CalRebornSoulWithBuff());
    // Reports the hero's level and its distance from the talent's level limit, and so must run
    // before Born.
    Managers::AnalyticsManager::CustomEvent(
        "reborn", {{"level", hero->Level}, {"offset", hero->GetTalentValue("tl-level") - static_cast<float>(hero->Level)}});
    hero->Born();
    float* rates[] = {&hero->strRate, &hero->comRate, &hero->dexRate, &hero->intRate};
    // Back from tenths to the hero's own scale: 47 becomes 4.7.
    for (size_t i = 0; i < 4; ++i) *rates[i] = static_cast<float>(_rebornDataDict->Get(kRateKeys[i])) / 10;
    if (std::exchange(_isSuperReborn, false)) hero->Skp = SaturatingAdd(hero->Skp, 3);
    // Empty if the page has not been shown yet, hence the test.
    if (*_onStatusUpdate) (*_onStatusUpdate)();
    OnRebornCount();
    // Prepares and saves the rates offered for the next rebirth. It must follow the loop above,
    // because it overwrites the dictionary from which this rebirth's rates are read.
    RefreshRate();
    BottomBar::StatusBtn().SetOn(false);
    BottomBar::BattleBtn().SetOn(true);
    Core::StageManager::BattlePage().GetNode().Show();
    // A rebirth inside an ExStage leads back to the normal stage; otherwise the current stage is
    // entered anew by its name, and without one nothing is entered.
    if (Map::ExStage::IsInExStage()) {
        Map::ExStage::ReturnToNormalStage();
    } else if (const Ref<Node> stage = *Core::StageManager::CurStage) {
        Map::LoopStage::Enter(stage->Name());
    }
    GetNode().Hide();
    // The first-purchase pack is offered after the first rebirth only.
    if (Core::StatsManager::CurrentStats().Get("Stats_28", 0) == 1 && !SubBonus::IsPaidFirstPay()) {
        using Controllers::SubBonus::SubBonusUi;
        if (Ref<SubBonusUi> window = Controllers::SubBonus::SubBonusUiController::Instance()) {
            window->OpenFirstPay(SubBonusUi::Entrance::MainMenu);
        }
    }
    // The awakened abilities belong to the life that ended.
    Controllers::Awaken::AwakenPanelController::Clear();
}

} // namespace Vellmor::Modules::Status
