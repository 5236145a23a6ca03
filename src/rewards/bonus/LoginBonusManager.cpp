/*
 * Decides whether a daily login claim is open, pays it to the hero and saves the time and number
 * of the last claim. Both values are loaded when the component is created. A last claim that lies
 * ahead of the clock is corrected then, and again when the clock is synchronised.
 */
#include "rewards/bonus/LoginBonusManager.h"

#include <algorithm>

#include "combat/creatures/Hero.h"
#include "engine/Engine.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "rewards/bonus/BonusRules.h"
#include "rewards/bonus/SubBonusUi.h"

namespace Vellmor::Managers {
namespace {

constexpr const char* kReason = "登录奖励";

} // namespace

bool LoginBonusManager::IsCanGetBonusAt(DateTime moment) const {
    // MinValue marks a player who has never claimed. Otherwise the game day counts, not the date:
    // after a claim at 05:00, 07:00 on the same date is already a later day.
    return _lastTimeGotBonus == DateTime::MinValue() || BonusRules::IsLaterGameDay(moment, _lastTimeGotBonus);
}

void LoginBonusManager::GetBonus(bool isAdsFinish, DateTime claimedAt) {
    if (!IsCanGetBonusAt(claimedAt)) {
        Log::Warning("无法获得登录奖励");
        return;
    }
    // The count holds the claims already taken, so the row is that of the next one.
    const auto& row = GameManager::LoginBonusDataDict()[BonusRules::LoginRowDay(_lastDayGotBonus + 1)];
    const int amount = isAdsFinish ? SaturatingMultiply(row.amount, 2) : row.amount;
    const auto hero = Core::Creatures::Hero::Instance();
    const auto window = Controllers::SubBonus::SubBonusUiController::Instance();
    const auto show = [&](int soul, int gold, int crystal) {
        // The popup is optional; without a window the hero is still paid.
        if (window) window->OpenBonusPopUpWnd(0, soul, gold, crystal, 0, false);
    };
    if (row.res == "gold") {
        hero->AddGold(amount);
        show(0, amount, 0);
    } else if (row.res == "crystal") {
        hero->AddCrystal(amount, kReason);
        show(0, 0, amount);
    } else if (row.res == "soul") {
        hero->AddSoul(amount, kReason);
        show(amount, 0, 0);
    } else {
        Log::Error("没有该类型的资源:" + row.res);
    }
    // The offer's time is stored, not the present. A video begun at 05:58 and ended at 06:01
    // leaves 05:58 here, so the next claim is open at once.
    _lastTimeGotBonus = claimedAt;
    _lastDayGotBonus = SaturatingAdd(_lastDayGotBonus, 1);
    UserData::data().Save(LastTimeGotBonusSaveKey, _lastTimeGotBonus);
    UserData::data().Save(LastDayGotBonusSaveKey, _lastDayGotBonus);
}

void LoginBonusManager::OnCreate() {
    Init();
    Load();
    TimeSync::onSynced.Add(this, &LoginBonusManager::BringBackLastTime);
}

void LoginBonusManager::Init() {
    _lastDayGotBonus = 0;
    _lastTimeGotBonus = DateTime::MinValue();
}

void LoginBonusManager::Load() {
    UserData::data().LoadInto(LastTimeGotBonusSaveKey, _lastTimeGotBonus);
    UserData::data().LoadInto(LastDayGotBonusSaveKey, _lastDayGotBonus);
    // A damaged count must still name a day of the calendar: none before the first, none beyond any lifetime of play.
    constexpr int kMostDays = 100000;
    _lastDayGotBonus = std::clamp(_lastDayGotBonus, 0, kMostDays);
    BringBackLastTime();
}

void LoginBonusManager::BringBackLastTime() {
    // A last claim in the future would keep the reward shut until the clock had passed it.
    if (TimeSync::BringBack(_lastTimeGotBonus, {}, LastTimeGotBonusSaveKey)) {
        UserData::data().Save(LastTimeGotBonusSaveKey, _lastTimeGotBonus);
    }
}

} // namespace Vellmor::Managers
