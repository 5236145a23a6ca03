#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"
#include "platform/DateTime.h"

namespace Vellmor {

// An item of the village that advances over real time: an equipment upgrade or a scroll being read. Nothing ticks:
// the upgrade completes inside the first read of `RemainTime` that finds its time gone.
class TimerItemModel {
public:
    static constexpr std::string_view TimerItemKey = "TimerItem"; // the head of the ad scene that speeds one up

    virtual ~TimerItemModel() = default;

    // The duration of the next upgrade after the village-time talent, read afresh each time. Seconds.
    int UgTimeAfterTalent() const;
    bool IsUpgrading() const { return isUpgrading; }

    // Seconds left, -1 when nothing runs; a read that finds the time gone completes the upgrade.
    virtual int RemainTime() = 0;
    virtual bool IsLock() const = 0;
    virtual Sprite Icon() const = 0;
    virtual bool IsFirst() const = 0;
    virtual bool IsEquip() const = 0;

    bool isUpgrading = false;
    DateTime beginTime = DateTime::MaxValue(); // from the synchronised clock
    bool someThingNew = false;                 // the player has not looked at what changed

protected:
    // Whole seconds since the upgrade began.
    int ElapsedSeconds() const;

    int _ugTime = 0; // seconds, before the talent
};

} // namespace Vellmor
