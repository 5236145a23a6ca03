#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/TimeSync.h"
#include "platform/DateTime.h"

namespace Vellmor::Managers {

// The daily login reward: one claim a game day, following the 28 rows of its table, and after them the last week
// over and over. It lives on the service hub.
class LoginBonusManager : public Component {
public:
    static constexpr std::string_view LastTimeGotBonusSaveKey = "LastTimeGotBonus";
    static constexpr std::string_view LastDayGotBonusSaveKey = "LastDayGotBonus";
    static constexpr int UpdateTimeHours = 6;

    bool IsCanGetBonus() const { return IsCanGetBonusAt(TimeSync::UtcNow()); }
    // Whether a claim was open at that moment and has not been taken since.
    bool IsCanGetBonusAt(DateTime moment) const;
    int WhichDayGot() const { return _lastDayGotBonus; }
    // A video doubles the claim. Does nothing while no claim is open.
    void GetBonus(bool isAdsFinish) { GetBonus(isAdsFinish, TimeSync::UtcNow()); }
    // Takes the claim that was open at `claimedAt`: a video that began before 06:00 and ends after it takes the
    // claim of the day on which it began, and the new day's claim stays open.
    void GetBonus(bool isAdsFinish, DateTime claimedAt);

private:
    void OnCreate() override;
    void Init();
    void Load();
    void BringBackLastTime();

    int _lastDayGotBonus = 0; // days claimed so far
    DateTime _lastTimeGotBonus;
};

} // namespace Vellmor::Managers
