/*
 * Turns the time between the stored quit and start times into experience, gold and sometimes
 * souls. TryObtainOfflineBonus drives it: Calculate works the amounts out and leaves them in the
 * shared state, ObtainNonAdBonus grants them, and the window then reads that state. A watched
 * video leads to ObtainAdBonus, which grants the same amounts once more. A grant therefore needs a
 * Calculate that succeeded, and Calculate refuses to run while the window is up, so that the
 * amounts on show are not replaced.
 */
#include "stages/offline/OfflineBonusManager.h"

#include <cmath>

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/MapUserData.h"
#include "foundation/save/SystemUserData.h"
#include "foundation/screens/Modal.h"
#include "rewards/bonus/SubBonus.h"
#include "platform/Format.h"
#include "platform/Strings.h"

namespace Vellmor::Core {

using Creatures::Hero;
using Localize::Txt;

namespace {

constexpr const char* kWindow = "Prefabs/UI/Offline Bonus Wnd";
constexpr const char* kIndent = "               ";

float Talent(std::string_view key) { return Hero::Instance()->GetTalentValue(key, 1, false); }

// A story's extra: a share of a rate, drawn from a range of whole multiples.
int Share(float rate, float least, float most) { return Trunc(rate * Random::Range(least, most)); }

} // namespace

int OfflineBonusManager::OfflineSeconds() {
    return Nearest((SystemUserData::GameStartTime() - SystemUserData::GameQuitTime()).TotalSeconds());
}

OfflineBonusManager::Rates OfflineBonusManager::RatesOf(float grow, float levelCap, float str, float intelligence,
                                                        float com, float dex, int level) {
    // The seed is a plain sum in which the level cap and level parts are cut to whole numbers.
    // With grow 1, level cap 20, the four basics at 10 and level 15 it is 30 + 30 + 20 + 7 = 87,
    // which earns the flat 10 below.
    float seed = 30 * grow;
    seed += static_cast<float>(Trunc(1.5f * levelCap));
    seed += 0.5f * str;
    seed += 0.5f * intelligence;
    seed += 0.5f * com;
    seed += 0.5f * dex;
    seed += static_cast<float>(Trunc(0.5f * static_cast<float>(level)));
    // Not continuous: just past 130 the curve starts low and overtakes the flat ten only near 165.
    float exp = seed <= 130 ? 10 : (seed - 120) * std::sqrt(seed - 120) / 30;
    // The steeper terms add to the first one and are measured from 10 below their threshold, so
    // they set in with a small jump. A seed of 220 gives 33.3 from the first term and 7.5 from
    // this one, about 40.8 a minute.
    if (seed > 210) exp += (seed - 200) * std::sqrt(seed - 200) / 12;
    if (seed > 310) exp += (seed - 300) * std::sqrt(seed - 300) / 4.2f;
    // Gold rises more slowly than experience, since the divisor grows too: experience 10 gives
    // about 3.6 gold, 100 gives about 29.
    return {seed, exp, exp / (std::sqrt(exp) / 11 + 2.5f)};
}

int OfflineBonusManager::ChooseStory(float hours, int heroLevel) {
    // The upper bound of a whole-number draw is left out, so these give 1 to 14, and 13 or 14. At
    // 0.3 hours or less the story stays 13 or 14, as no later rule applies.
    int story = hours > 0.3f ? Random::Range(1, 15) : Random::Range(13, 15);
    if (story == 1 && heroLevel < 20) story = 2;
    if (story == 3 && heroLevel > 30) story = 2;
    if (story == 9) story = Random::Range(9, 12);
    // Each rule sees what the rules before it drew, and none looks again at what a later one drew.
    if ((story == 13 || story == 14) && hours > 0.5f) story = Random::Range(1, 13);
    // After one hour away a first 13 is drawn again from 1 to 12 by the rule above, and if that
    // gives 11 or 12 this rule sends it back to 13 or 14.
    if ((story == 11 || story == 12) && hours < 2) story = Random::Range(13, 15);
    return story;
}

bool OfflineBonusManager::Calculate() {
    if (*GameManager::IsNewGame || state->isWindowPopupNow || OfflineSeconds() < kLeastSeconds) return false;
    const std::string stage = MapUserData::LoadCurrentStage();
    if (stage.empty()) return false;
    // The stage just has to exist; no amount depends on it. The throw is caught in
    // TryObtainOfflineBonus, which logs it and grants nothing.
    if (!GameManager::StageDataDict().Find(stage)) throw std::runtime_error("配置表中找不到" + stage);

    const Hero& hero = *Hero::Instance();
    const float hours = std::min(static_cast<float>(OfflineSeconds()) / 3600, kMostHours);
    const Rates rates = RatesOf(Talent("tl-grow"), Talent("tl-level"), Talent("tl-basic-str"), Talent("tl-basic-int"),
                                Talent("tl-basic-com"), Talent("tl-basic-dex"), hero.Level);
    const float r1 = Random::Range(0.85f, 1.15f);
    State& s = *state;
    // Rates are per minute, hence the 60. Two hours at 10 a minute make 1200, and the draw spreads
    // that to between 1020 and 1380 before the 1 is added. Gold gets a draw of its own, so the two
    // vary apart.
    s._expDelta = SaturatingAdd(Nearest(hours * rates.expSeed * 60 * r1), 1);
    const float r2 = Random::Range(0.8f, 1.2f);
    s._goldDelta = SaturatingAdd(Nearest(hours * rates.goldSeed * 60 * r2), 1);
    Log::Info(Format("[离线奖励] 离线小时 {0} _bonusSeed {1} _expSeed {2} _goldSeed {3}", hours, rates.bonusSeed,
                     rates.expSeed, rates.goldSeed));
    Log::Info(Format("[离线奖励] 加权经验 {0} 加权金币 {1}", s._expDelta, s._goldDelta));

    s._story = ChooseStory(hours, hero.Level);
    s._extraGold = s._extraExp = s._extraSoul = 0;
    const float exp = rates.expSeed, gold = rates.goldSeed;
    switch (s._story) {
    case 1:
    case 6:
        // Extras are multiples of a one-minute rate and do not grow with the hours away: a rate of
        // 10 with 1 to 7 brings 10 to 70.
        s._extraExp = Share(exp, 1, 7);
        s._extraGold = Share(gold, 1, 3);
        break;
    case 5:
    case 11: s._extraGold = Share(gold, 1, 7); break;
    case 7: s._extraGold = 1; break;
    case 9: s._extraSoul = Share(gold, 0.2f, 0.7f); break;
    case 10: s._extraGold = Share(gold, 1, 4); break;
    case 12: s._extraGold = Share(gold, 1, 3); break;
    case 14: s._extraExp = Share(exp, 0.3f, 1); break;
    default: break;
    }
    // The packs the player owns raise the base amounts only, not the story's extra.
    s._expDelta = Trunc((static_cast<float>(SubBonus::OfflineExp()) / 100 + 1) * static_cast<float>(s._expDelta));
    s._goldDelta = Trunc((static_cast<float>(SubBonus::OfflineGold()) / 100 + 1) * static_cast<float>(s._goldDelta));
    // The state outlives the window, so the video amounts of an earlier bonus would otherwise
    // appear in the new bonus text.
    ClearAdBonus();
    return true;
}

void OfflineBonusManager::TryObtainOfflineBonus() {
    try {
        if (!Calculate()) return;
    } catch (const std::exception& error) {
        return Log::Error(error.what());
    }
    OnOfflineBonusObtained();
    ObtainNonAdBonus();
    Modal::Open(kWindow, false, true);
    // From here Calculate returns false until the popup's Ok clears the flag.
    state->isWindowPopupNow = true;
    // A later start that follows no quit save must not count the same absence again.
    if (TimeSync::Synced()) SystemUserData::SetGameQuitTime(TimeSync::UtcNow());
}

void OfflineBonusManager::ObtainNonAdBonus() {
    Hero& hero = *Hero::Instance();
    const State& s = *state;
    hero.AddGoldWithOfflineBuff(SaturatingAdd(s._goldDelta, s._extraGold));
    hero.AddExpWithOfflineBuff(SaturatingAdd(s._expDelta, s._extraExp));
    hero.AddSoul(s._extraSoul, "离线收益");
    Log::Info(Format("[OfflineBonusManager](ObtainNonAdBonus) _goldDelta: {0}, _extraGold: {1}, ", s._goldDelta,
                     s._extraGold) +
              Format("_expDelta: {0}, _extraExp: {1}, SoulDelta: {2}, _extraSoul: {3}", s._expDelta, s._extraExp,
                     SoulDelta, s._extraSoul));
}

void OfflineBonusManager::ObtainAdBonus() {
    State& s = *state;
    s._adGold = SaturatingAdd(s._goldDelta, s._extraGold);
    s._adExp = SaturatingAdd(s._expDelta, s._extraExp);
    s._adSoul = s._extraSoul;
    Hero& hero = *Hero::Instance();
    hero.AddGoldWithOfflineBuff(s._adGold);
    hero.AddExpWithOfflineBuff(s._adExp);
    hero.AddSoul(s._adSoul, "离线收益_广告");
}

void OfflineBonusManager::ClearAdBonus() { state->_adGold = state->_adExp = state->_adSoul = 0; }

int OfflineBonusManager::getGold() {
    return Hero::Instance()->GetGoldWithOfflineBuff(SaturatingAdd(state->_extraGold, state->_goldDelta));
}

int OfflineBonusManager::getExp() {
    return Hero::Instance()->GetExpWithOfflineBuff(SaturatingAdd(state->_extraExp, state->_expDelta));
}

// Both grants add the story's souls as they are, so the window shows them as they are.
int OfflineBonusManager::getSoul() { return state->_extraSoul; }

std::string OfflineBonusManager::GenerateText() {
    if (SystemUserData::GameQuitTime() > SystemUserData::GameStartTime()) return Txt("OfflineBonus_TimeTangled");
    const int s = OfflineSeconds();
    const int hours = s / 3600, minutes = (s - 3600 * hours) / 60, seconds = s - 3600 * hours - 60 * minutes;
    std::string text =
        Format("{0}\n" + std::string(kIndent) + "<size=45><color=#B9FF8D>{1}{2} {3}{4} {5}{6}</color></size>\n",
               Txt("OfflineBonus_Time_Title"), hours, Txt("OfflineBonus_Time_Hours"), minutes,
               Txt("OfflineBonus_Time_Score"), seconds, Txt("OfflineBonus_Time_Seconds"));
    // 28800 seconds are the eight hours at which Calculate stops counting. The time above is not
    // capped, so 30000 seconds read as 8 hours 20 minutes beside the tip.
    if (s >= 28800) text += kIndent + Txt("OfflineBonus_OfflineTimeLimitTips") + "\n";
    text += "\n";
    if (state->_story >= 1 && state->_story <= kStories) text += Txt("OfflineBonus_Story_" + ToText(state->_story));
    return text;
}

std::string OfflineBonusManager::GenerateBonusText() {
    const State& s = *state;
    // With base 100, extra 20 and video 120 the line reads 100 + 20 + 120 under a total of 240; an
    // extra or video part of zero is left out.
    const auto breakdown = [](int base, int extra, int ad, const char* close) {
        std::string text = Format("<size=42>（ <color=#B9FF8D>{0}</color>", base);
        if (extra > 0) text += " + " + ToText(extra);
        if (ad > 0) text += " + <color=#ffa500ff>" + ToText(ad) + "</color>";
        return text + close;
    };
    // As the grants do, the sums stop at the largest amount rather than wrap.
    const auto sum = [](int base, int extra, int ad) { return SaturatingAdd(SaturatingAdd(base, extra), ad); };
    std::string text =
        Format("<size=52>+<color=white> {0}</color> 经验值</size>\n", sum(s._expDelta, s._extraExp, s._adExp));
    if (s._extraExp > 0 || s._adExp > 0) text += breakdown(s._expDelta, s._extraExp, s._adExp, " ） \n</size>");
    text += "<size=20> \n</size><size=52>+<color=white> " + ToText(sum(s._goldDelta, s._extraGold, s._adGold)) +
            "</color> 金币    \n</size>";
    if (s._extraGold > 0 || s._adGold > 0)
        text += breakdown(s._goldDelta, s._extraGold, s._adGold, " ）     \n</size>");
    if (s._extraSoul > 0) {
        text += "<size=20>\n</size><size=52>+<color=white> " + ToText(SaturatingAdd(s._extraSoul, s._adSoul)) +
                "</color> 斗魂    \n</size>";
        if (s._adSoul > 0)
            text += "\n<size=42>（ " + ToText(s._extraSoul) + " + <color=#ffa500ff>" + ToText(s._adSoul) + "</color>" +
                    " ）     \n</size>";
    }
    return text;
}

} // namespace Vellmor::Core
