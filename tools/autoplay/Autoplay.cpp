#include "autoplay/Autoplay.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <filesystem>

#include "combat/creatures/Hero.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "foundation/boot/GameManager.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillManager.h"
#include "growth/status/StatusManager.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageInfo.h"
#include "village/equipment/EquipManager.h"
#include "village/equipment/EquipItemModel.h"
#include "village/scrolls/ScrollItemModel.h"
#include "village/scrolls/ScrollManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Autoplay {

namespace {

using Core::Creatures::Hero;
using Modules::Map::BaseStage;
using Modules::Map::ExStage;
using Modules::Map::LoopStage;
using Modules::Status::StatusManager;
using Spreadsheets::ItemType;
using UI::ExStageInfo;
using UI::SkillIcon;

constexpr double kTick = 10;            // game seconds between two looks at the screen
constexpr double kShopping = 60;        // between two rounds of the pages
constexpr double kDay = 16 * 3600;      // awake, then eight hours of sleep
constexpr double kNight = 8 * 3600;
constexpr double kRetry = 15 * 60;      // before a stage that was too hard is tried again
constexpr double kStall = 15 * 60;      // at the level cap without a new clear: time to be reborn
constexpr double kLongStall = 90 * 60;  // below the cap, however little the rebirth pays
constexpr double kPayingStall = 30 * 60; // below the cap, when the rebirth pays well
constexpr double kPayingShare = 0.5;    // its souls against all the souls earned so far: pays well
constexpr double kRiftRegrowth = 1.25;  // the power gained before a lost rift level is tried again
constexpr int kRateRolls = 20;          // re-rolls of the next life's growth rates at the most
constexpr int kDeathsToRetreat = 2;     // within kDeathWindow
constexpr double kDeathWindow = 5 * 60;
constexpr int kLongestRetreat = 16;      // stages given up at once after fall-backs in a row

// The words that open the keys of a build's own nodes, and of the other build's.
const std::vector<std::string_view> kMeleeWords = {"mee", "str", "atk", "crt", "pen", "arm", "def", "com",
                                                   "hit", "survive", "hp-rec", "soul-atk", "soul-crt", "dex"};
const std::vector<std::string_view> kMagicWords = {"ball", "int", "mag", "mad", "res", "cd", "avd",
                                                   "soul-mag", "soul-int", "survive", "hp-rec", "com"};

bool StartsWithAny(std::string_view key, const std::vector<std::string_view>& words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return key.starts_with(word); });
}

class Player {
public:
    explicit Player(const Options& options) : options(options), driver(Start(options, folder)) {}

    Result Play();

private:
    static Driver Start(const Options& options, const TempFolder& folder) {
        return Driver({.dataFolder = folder.Path(), .contentFolder = options.contentFolder, .seed = options.seed, .simulatedNow = DateTime(2026, 1, 5, 8)});
    }
    void Say(const std::string& line) const {
        if (options.print) options.print(fmt::format("[{:6.2f} h] {}", played / 3600, line));
    }
    bool IsMine(std::string_view key) const {
        const bool melee = options.build == Build::Melee;
        if (StartsWithAny(key, melee ? kMeleeWords : kMagicWords)) return true;
        return !StartsWithAny(key, melee ? kMagicWords : kMeleeWords);
    }

    void Look();
    void EnterRift();
    void CloseRiftWindows();
    void ConnectSpirits();
    void RollRates(StatusManager& status);
    void Shop();
    void LearnSkills();
    void RaiseTalents();
    void Equip();
    void ReadScrolls();
    void ChooseStage();
    bool ShouldBeReborn() const;
    void BeReborn();
    void Sleep();
    void Go(int index);
    void CheckSaturation();

    Options options;
    TempFolder folder;
    Driver driver;
    Result result;

    double played = 0, lastShopping = -1e9, awake = 0;
    double lastClear = 0;
    std::map<int, double> failedAt;           // when two deaths drove the hero out of a stage
    std::map<std::string, int> clearedWith;   // the hero's power at each stage's first clear
    int stageIndex = 0;
    int rebirths = 0;
    std::deque<double> deaths;
    double lastRetreat = -1e9;
    double lastLevelUp = 0;
    int lastLevel = 0;
    int64_t soulsSpent = 0;                   // on talents, over all lives
    std::string riftLevel;                    // the rift level being fought
    std::map<std::string, int> riftLostWith;  // the power that lost each rift level
    int retreatStep = 1;                      // grows while fall-backs follow each other closely
};

void Player::Go(int index) {
    const auto& stages = GameManager::StageDataArray();
    index = std::clamp(index, 0, static_cast<int>(stages.size()) - 1);
    if (index == stageIndex && BaseStage::CurrentStageId() == stages[index].key) return;
    stageIndex = index;
    deaths.clear();
    LoopStage::Enter(stages[index].key);
    Journey::ReadStory(driver);
}

// The furthest stage up to `limit` that the hero first cleared with no more power than he has now: a player
// remembers where he could hold his own.
int Fitting(int limit, const std::map<std::string, int>& clearedWith) {
    const auto& stages = GameManager::StageDataArray();
    const int power = Hero::Instance()->Power();
    int fitting = 0;
    for (int i = 0; i <= limit && i < static_cast<int>(stages.size()); ++i) {
        const auto found = clearedWith.find(stages[i].key);
        if (found != clearedWith.end() && found->second <= power) fitting = i;
    }
    return fitting;
}

// The first stage in the map's order that has never fallen.
int Frontier() {
    const auto& stages = GameManager::StageDataArray();
    for (size_t i = 0; i < stages.size(); ++i) {
        if (!BaseStage::IsStageCleared(stages[i].key)) return static_cast<int>(i);
    }
    return static_cast<int>(stages.size());
}

bool Shown(Driver& driver, std::string_view target) {
    try {
        return driver.Resolve(target).IsShownInTree();
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Player::Look() {
    Journey::ReadStory(driver);
    CloseRiftWindows();
    Node& boss = driver.Resolve("BattlePageUiController.bossBtn");
    if (boss.IsShownInTree() && !driver.TryTap(boss)) {
        // Something lies over the battle page: the player would close it and then press.
        boss.Need<Button>().onClick();
    }
    // The night's earnings are shown once the game comes back; it exists only from then on.
    try {
        if (driver.Resolve("OfflineBonusPopup").IsShownInTree()) driver.Tap(driver.Resolve("OfflineBonusPopup.okButton"));
    } catch (const std::runtime_error&) {
    }
}

// The windows at a rift level's end: the result, the spirits it brought, the end of the ladder.
void Player::CloseRiftWindows() {
    if (Shown(driver, "ExStageEndPopupWithBonus.returnBtn")) {
        const bool lost = *ExStage::isLose;
        Say(fmt::format("{} rift level {}: {} crystals", lost ? "loses" : "wins", riftLevel, *ExStage::BonusCrystal));
        if (lost) riftLostWith[riftLevel] = Hero::Instance()->Power();
        ++(lost ? result.riftLevelsLost : result.riftLevelsWon);
        driver.Tap(driver.Resolve("ExStageEndPopupWithBonus.returnBtn"));
        driver.Wait(0.1);
    }
    if (Shown(driver, "ExceptionStageWinSpiritUiView.closeBtn")) {
        driver.Tap(driver.Resolve("ExceptionStageWinSpiritUiView.closeBtn"));
        driver.Wait(0.1);
        Journey::ReadStory(driver);
    }
    if (Shown(driver, "ExStageEndPopupWithoutBonus.returnBtn")) {
        driver.Tap(driver.Resolve("ExStageEndPopupWithoutBonus.returnBtn"));
        driver.Wait(0.1);
    }
}

// A rift that is up, with leaves for its next level, once the hero is as strong as when he took its area, and after a
// loss only once he has grown well past the power that lost.
void Player::EnterRift() {
    if (ExStage::IsInExStage()) return;
    Hero& hero = *Hero::Instance();
    const int power = hero.Power();
    for (const auto& area : GameManager::AreaDataArray()) {
        if (area.stages.empty() || !ExStage::HasException(area.key) || !ExStage::CanEnter(area.key)) continue;
        const ExStage::Progress* record = ExStage::GetProgress(area.key);
        const auto* level = record ? record->CurrentLevelData() : nullptr;
        if (!level || hero.Leaf < level->cost) continue;
        const auto took = clearedWith.find(area.stages.back());
        if (took == clearedWith.end() || power < took->second) continue;
        const std::string key = fmt::format("{} {}", record->stageKey, level->level);
        const auto lost = riftLostWith.find(key);
        if (lost != riftLostWith.end() && power < lost->second * kRiftRegrowth) continue;
        ExStageInfo::Open(area.key);
        driver.Wait(0.2);
        if (Shown(driver, "ExStageInfo.enterButton")) driver.Tap(driver.Resolve("ExStageInfo.enterButton"));
        if (ExStage::IsInExStage()) {
            riftLevel = key;
            Say("enters rift level " + key);
            return;
        }
        ExStageInfo::Close();
    }
}

// Each worn item gets the spirit that adds the most to its effects, when the crystals pay the link.
void Player::ConnectSpirits() {
    Hero& hero = *Hero::Instance();
    const auto gain = [](const EquipItemModel& item, const SpiritModel& spirit) {
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            if (item.lv < item.EfUnlockLv(k)) continue;
            const std::string typeName(EnumName(item.GetEfType(k)));
            const std::string wanted = k == 2 && EquipItemModel::IsItemSkill(typeName) ? "ItemSkill" : typeName;
            for (const auto& effect : spirit.EfsRef()) {
                if (effect.type == wanted) {
                    sum += effect.value * static_cast<double>(item.EfValue(k)) / 100;
                    break;
                }
            }
        }
        return sum;
    };
    for (const ItemType type : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory}) {
        for (EquipItemModel* item : EquipManager::OfType(type)) {
            if (!item->IsEquiped()) continue;
            const SpiritModel* current = item->Spirit();
            const double now = current ? gain(*item, *current) : 0;
            SpiritModel* best = nullptr;
            double bestGain = now * 1.5;
            for (const auto& spirit : SpiritsController::models()) {
                if (!spirit->GetConnect().empty()) continue;
                const double offered = gain(*item, *spirit);
                if (offered > bestGain) best = spirit.get(), bestGain = offered;
            }
            const int price = item->LinkCost();
            if (!best || bestGain < 1 || hero.Crystal < price) continue;
            SpiritModel* former = item->Spirit();
            item->ConnectSpirit(best->Key());
            best->SetConnect(item->key);
            if (former) former->SetConnect("");
            hero.ReduceCrystal(price, "连结装备");
            ++result.spiritsLinked;
            Say(fmt::format("links spirit {} to {}", best->Name(), item->key));
        }
    }
}

void Player::LearnSkills() {
    Hero& hero = *Hero::Instance();
    while (hero.Skp > 0) {
        SkillIcon* best = nullptr;
        int bestScore = INT_MIN;
        for (SkillIcon* icon : Scene::Root().GetAllInChildren<SkillIcon>(true)) {
            if (icon->Type() != SkillIcon::SkillType::Battle || !icon->CanLearn()) continue;
            if (!hero.IsSkillUnlocked(icon->SkillId()) || hero.IsSkillConflicted(icon->SkillId())) continue;
            const int score = IsMine(icon->SkillId()) ? 1 : 0;
            if (score > bestScore) best = icon, bestScore = score;
        }
        if (!best || !Modules::Skill::SkillManager::LearnSkillById(best->SkillId())) return;
    }
}

void Player::RaiseTalents() {
    Hero& hero = *Hero::Instance();
    for (int guard = 0; guard < 1000; ++guard) {
        SkillIcon* best = nullptr;
        double bestPrice = 1e300;
        for (SkillIcon* icon : Scene::Root().GetAllInChildren<SkillIcon>(true)) {
            if (icon->Type() != SkillIcon::SkillType::Talent || !icon->CanLearn()) continue;
            const std::string& key = icon->SkillId();
            if (hero.GetTalentLv(key) >= hero.GetTalentMaxLv(key)) continue;
            // The level cap opens everything else, so it counts as cheaper than it is.
            const double price = hero.GetTalentCost(key) * (key == "tl-level" ? 0.4 : key == "tl-grow" ? 0.6 : 1.0);
            if (price < bestPrice) best = icon, bestPrice = price;
        }
        if (!best || hero.Soul < hero.GetTalentCost(best->SkillId())) return;
        const int before = hero.GetTalentLv(best->SkillId());
        best->LevelUp();
        if (hero.GetTalentLv(best->SkillId()) == before) return;
    }
}

void Player::ReadScrolls() {
    Hero& hero = *Hero::Instance();
    for (ScrollItemModel* scroll : ScrollManager::Models()) {
        scroll->RemainTime();
        if (scroll->IsLock() || scroll->isFinished || scroll->IsUpgrading()) continue;
        if (hero.Gold < scroll->UgGoldAfterTalent()) continue;
        scroll->StartInterpret();
        scroll->someThingNew = false;
        Say("reads " + scroll->key);
    }
}

void Player::Equip() {
    Hero& hero = *Hero::Instance();
    const bool melee = options.build == Build::Melee;
    for (const ItemType type : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory}) {
        const auto models = EquipManager::OfType(type);
        // What the build wears, and the levels that its next pieces ask of the older ones.
        std::map<std::string, int> needed;
        const auto fits = [&](const EquipItemModel& model) {
            if (type != ItemType::Weapon) return true;
            const auto first = model.Ef1Type();
            return melee ? first != Modules::Skill::EfType::Mag : first != Modules::Skill::EfType::Atk;
        };
        for (EquipItemModel* model : models) {
            model->RemainTime();
            if (!fits(*model)) continue;
            for (const auto& [pre, level] : model->PreItems()) needed[pre] = std::max(needed[pre], level);
        }
        EquipItemModel* cheapest = nullptr;
        EquipItemModel* wear = nullptr;
        for (EquipItemModel* model : models) {
            const bool wanted = fits(*model) || model->lv < needed[model->key];
            if (model->lv > 0 && fits(*model)) wear = model;
            if (!wanted || model->IsLock() || model->IsUpgrading() || model->lv >= model->MaxLv()) continue;
            // What the purse cannot pay waits; the rest goes on meanwhile.
            if ((model->UgCostCrystal() ? hero.Crystal : hero.Gold) < model->UgCost()) continue;
            if (!cheapest || model->UgCost() < cheapest->UgCost()) cheapest = model;
        }
        if (wear && !wear->IsEquiped()) {
            hero.EquipItem(*wear);
            Say("wears " + wear->key + " level " + std::to_string(wear->lv));
        }
        if (!cheapest) continue;
        const int price = cheapest->UgCost();
        cheapest->Upgrade();
        cheapest->UgCostCrystal() ? hero.ReduceCrystal(price, "升级装备") : hero.ReduceGold(price);
    }
}

void Player::Shop() {
    LearnSkills();
    RaiseTalents();
    ReadScrolls();
    Equip();
    ConnectSpirits();
    EnterRift();
}

bool Player::ShouldBeReborn() const {
    const Hero& hero = *Hero::Instance();
    if (ExStage::IsInExStage()) return false;
    const bool capped = static_cast<float>(hero.Level) >= hero.GetTalentValue("tl-level");
    const int gain = hero.CalRebornSoulWithBuff();
    if (hero.Level < hero.MinRebornLv() || gain <= 0) return false;
    const double stalled = played - lastClear;
    if (capped) return stalled > kStall;
    // Below the cap the levels still come: a rebirth pays once its souls add much to all earned so far, or once
    // neither clears nor levels have come for long.
    const double earned = static_cast<double>(soulsSpent) + hero.Soul;
    if (stalled > kPayingStall && gain >= kPayingShare * std::max(1.0, earned)) return true;
    return stalled > kLongStall && played - lastLevelUp > kPayingStall;
}

// The next life's rates are drawn anew as often as the player likes: he draws until the build's own rate is high.
void Player::RollRates(StatusManager& status) {
    const char* own = options.build == Build::Melee ? "strRateTmp" : "intRateTmp";
    const int target = StatusManager::TargetTotal();
    // About one draw in ten gives the build's rate so much of the total.
    const auto good = [&] { return StatusManager::_rebornDataDict->Get(own) * 20 >= target * 7; };
    for (int roll = 0; roll < kRateRolls && !good(); ++roll) status.RefreshOnClick();
}

void Player::BeReborn() {
    auto& status = driver.Resolve("StatusManager").Need<StatusManager>();
    const int level = Hero::Instance()->Level;
    const bool capped = static_cast<float>(level) >= Hero::Instance()->GetTalentValue("tl-level");
    status.RebornWndBtnOnClick();
    RollRates(status);
    status.RebornOnClick();
    for (int frames = 0; status.IsReborning() && frames < 60 * 60; ++frames) driver.Wait(Driver::kFrameSeconds);
    ++rebirths;
    result.rebirthHours.push_back(played / 3600);
    lastClear = played; // a new life gets its own time to clear something
    lastLevelUp = played;
    const Hero& hero = *Hero::Instance();
    Say(fmt::format("reborn at level {}{} (rebirth {}), rates {} {} {} {}", level, capped ? "" : " below the cap",
                    rebirths, hero.strRate, hero.comRate, hero.dexRate, hero.intRate));
    Go(Fitting(stageIndex, clearedWith));
}

void Player::ChooseStage() {
    if (ExStage::IsInExStage()) return;
    const int frontier = Frontier();
    const auto& stages = GameManager::StageDataArray();
    if (frontier >= static_cast<int>(stages.size())) return;
    while (!deaths.empty() && played - deaths.front() > kDeathWindow) deaths.pop_front();
    if (static_cast<int>(deaths.size()) >= kDeathsToRetreat && stageIndex > 0) {
        Say(fmt::format("falls back from {}", stages[stageIndex].key));
        failedAt[stageIndex] = played;
        // Dying again right after a fall-back means the ground is still far too hard: step back further each time.
        retreatStep = played - lastRetreat <= kDeathWindow ? std::min(retreatStep * 2, kLongestRetreat) : 1;
        lastRetreat = played;
        Go(Fitting(std::max(0, stageIndex - retreatStep), clearedWith));
        return;
    }
    // As he grows, the stages he once cleared weaker are safe ground to jump to.
    // But never at or past a stage that drove him out a short while ago.
    int ceiling = frontier;
    for (const auto& [index, when] : failedAt) {
        if (played - when <= kRetry) ceiling = std::min(ceiling, index - 1);
    }
    const int safe = Fitting(ceiling, clearedWith);
    if (safe > stageIndex) {
        Go(safe);
        return;
    }
    const int next = stageIndex + 1;
    const auto failed = failedAt.find(next);
    const bool rested = failed == failedAt.end() || played - failed->second > kRetry;
    if (stageIndex < frontier && LoopStage::IsPreStagesCleared(stages[next].key) && rested) {
        // Forward a stage at a time, so that a too hard one shows itself by the deaths.
        Go(stageIndex + 1);
    }
}

void Player::Sleep() {
    Say("sleeps eight hours");
    driver.Background(kNight);
    Journey::ReadStory(driver);
    Look();
}

void Player::CheckSaturation() {
    const Hero& hero = *Hero::Instance();
    const std::pair<const char*, int> amounts[] = {{"gold", hero.Gold}, {"crystals", hero.Crystal},
                                                   {"souls", hero.Soul}, {"experience", hero.Exp}};
    for (const auto& [name, amount] : amounts) {
        if (amount >= INT_MAX && std::ranges::find(result.saturated, name) == result.saturated.end()) {
            result.saturated.emplace_back(name);
        }
    }
}

Result Player::Play() {
    Journey::EnterGame(driver);
    int died = 0;
    std::string lastCleared;
    Hero::OnSoulReduce.Add([&](int souls) { soulsSpent += souls; });
    LoopStage::OnPlayerDieCallback.Add([&](Hero&) {
        deaths.push_back(played);
        ++died;
    });
    BaseStage::OnNewClearStage.Add([&](const std::string& stage) {
        const double dry = (played - (result.clears.empty() ? 0 : result.clears.back().playHours * 3600)) / 3600;
        if (dry > result.longestDryHours) {
            result.longestDryHours = dry;
            result.longestDryAfter = lastCleared;
        }
        lastCleared = stage;
        clearedWith[stage] = Hero::Instance()->Power();
        result.clears.push_back({stage, played / 3600, Hero::Instance()->Level, rebirths});
        lastClear = played;
        Say(fmt::format("clears {} at level {}, power {} against {}", stage, Hero::Instance()->Level,
                        Hero::Instance()->Power(), GameManager::StageDataDict()[stage].power));
    });
    stageIndex = 0;
    const auto& stages = GameManager::StageDataArray();
    const double end = options.hours * 3600;
    while (played < end) {
        driver.Wait(kTick);
        played += kTick;
        awake += kTick;
        Look();
        if (Hero::Instance()->Level != lastLevel) lastLevel = Hero::Instance()->Level, lastLevelUp = played;
        if (played - lastShopping >= kShopping) {
            lastShopping = played;
            Shop();
            ChooseStage();
            if (ShouldBeReborn()) BeReborn();
            CheckSaturation();
            driver.TakeLog();
        }
        if (options.stopAtEnd && BaseStage::IsStageCleared(stages.back().key)) break;
        if (awake >= kDay) {
            awake = 0;
            Sleep();
        }
    }
    const double dry = (played - (result.clears.empty() ? 0 : result.clears.back().playHours * 3600)) / 3600;
    if (dry > result.longestDryHours && !BaseStage::IsStageCleared(stages.back().key)) {
        result.longestDryHours = dry;
        result.longestDryAfter = lastCleared;
    }
    result.playHours = played / 3600;
    for (const auto& area : GameManager::AreaDataArray()) {
        if (!area.stages.empty()) result.areas.emplace_back(area.key, area.stages.back());
    }
    result.firstStage = stages.front().key;
    result.lastStage = stages.back().key;
    Say(fmt::format("stops: {} stages cleared, {} deaths", result.clears.size(), died));
    driver.Quit();
    if (!options.keepDataIn.empty()) {
        std::filesystem::copy(folder.Path(), options.keepDataIn,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    return result;
}

} // namespace

const Clear* Result::Find(std::string_view stage) const {
    const auto found = std::ranges::find(clears, stage, &Clear::stage);
    return found == clears.end() ? nullptr : &*found;
}

Result Play(const Options& options) { return Player(options).Play(); }

std::string AreaTable(const Result& result) {
    std::string table = "| area | cleared after (h of play) | level | rebirths |\n|---|---|---|---|\n";
    for (const auto& [area, stage] : result.areas) {
        const Clear* last = result.Find(stage);
        table += last ? fmt::format("| {} | {:.2f} | {} | {} |\n", area, last->playHours, last->level, last->rebirths)
                      : fmt::format("| {} | - | - | - |\n", area);
    }
    return table;
}

} // namespace Vellmor::Autoplay
