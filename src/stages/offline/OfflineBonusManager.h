#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Vellmor::Core {

// What the hero earned while the game was closed or in the background: hours away, at most eight, at rates that grow
// with his talents and level, plus a little story of the time away that may bring something extra. It is granted at
// once and shown in a window, where a video grants it a second time.
class OfflineBonusManager {
public:
    static constexpr int SoulDelta = 0;
    static constexpr int kLeastSeconds = 120; // a shorter absence earns nothing
    static constexpr float kMostHours = 8;
    static constexpr int kStories = 14;

    // At a continued game's start and on coming back from the background, right after the start time was stored.
    static void TryObtainOfflineBonus();
    // The stored start time less the stored quit time; negative when the clock went backwards.
    static int OfflineSeconds();
    // Works a new bonus out; false when none is due. Throws when the saved stage is not in the stage table.
    static bool Calculate();
    static void ObtainNonAdBonus();
    static void ObtainAdBonus();
    static void ClearAdBonus();
    // What the window shows: the amounts as they are granted.
    static int getGold();
    static int getExp();
    static int getSoul();
    static std::string GenerateText();
    static std::string GenerateBonusText();

    // The rates of a hero with these values: the seed, then experience and gold per minute.
    struct Rates {
        float bonusSeed, expSeed, goldSeed;
    };
    static Rates RatesOf(float grow, float levelCap, float str, float intelligence, float com, float dex, int level);
    // The story of an absence of so many hours, from the first draw on.
    static int ChooseStory(float hours, int heroLevel);

    static int Story() { return state->_story; }
    static int GoldDelta() { return state->_goldDelta; }
    static int ExpDelta() { return state->_expDelta; }
    static int ExtraGold() { return state->_extraGold; }
    static int ExtraExp() { return state->_extraExp; }
    static int ExtraSoul() { return state->_extraSoul; }
    static bool IsWindowPopupNow() { return state->isWindowPopupNow; }
    static void SetWindowPopupNow(bool value) { state->isWindowPopupNow = value; }

    inline static StaticEvent<> OnOfflineBonusObtained, OnAdBonusObtained;

private:
    struct State {
        int _goldDelta = 0, _expDelta = 0;
        int _extraGold = 0, _extraSoul = 0, _extraExp = 0;
        int _story = 0;
        bool isWindowPopupNow = false;
        int _adGold = 0, _adExp = 0, _adSoul = 0;
    };
    inline static RunStatic<State> state;
};

} // namespace Vellmor::Core
