// The hero's experience, levels and currencies.

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "foundation/MathHelper.h"
#include "foundation/TimeSync.h"
#include "platform/Format.h"
#include "services/analytics/AnalyticsManager.h"

namespace Vellmor::Core::Creatures {

namespace {

using Managers::AnalyticsManager;

// The currencies' names in analytics.
constexpr const char* kCrystal = "次元碎片";
// These names are the item_type values sent with each entry, so changing one splits that
// currency's record in two.
constexpr const char* kSoul = "斗魂";
constexpr const char* kLeaf = "叶子";
constexpr const char* kSkp = "技能点";

// Called once the balance has changed, so `left` is what remains. A zero amount is dropped, or a
// talent that adds nothing would send an empty entry.
void Report(const char* event, const char* currency, int amount, int left, const std::string& reason) {
    if (amount == 0) return;
    AnalyticsManager::Track(event,
                            {{"item_type", currency}, {"item_num", amount}, {"item_left", left}, {"method", reason}});
}

void Gain(int& balance, const char* currency, int amount, const std::string& reason) {
    balance = SaturatingAdd(balance, amount);
    Report(AnalyticsManager::AnalyticsEvent::GetItems, currency, amount, balance, reason);
}

void Spend(int& balance, const char* currency, int amount, const std::string& reason) {
    balance = SaturatingSubtract(balance, amount);
    Report(AnalyticsManager::AnalyticsEvent::CostItems, currency, amount, balance, reason);
}

// Far beyond any real level, and small enough for its cube to fit 64 bits whatever a save holds.
int64_t Bounded(int level) { return std::clamp(level, -1'000'000, 1'000'000); }

int64_t Cube(int64_t n) { return n * n * n; }

} // namespace

// A talent's value is a percentage: 12 on an amount of 50 gives 6. Only the extra is returned;
// WithBonus adds the amount itself.
int Hero::TalentBonus(std::string_view talent, int amount) const {
    return Nearest(GetTalentValue(talent) * static_cast<float>(amount) / 100);
}

int Hero::WithBonus(std::string_view talent, int amount) const {
    return SaturatingAdd(amount, TalentBonus(talent, amount));
}

// The difference of cubes is 3l² - 3l + 1, so the first line comes to about 1.3l² - 3l + 6. The
// later terms come on top of it: level 20 needs 466 + 100 = 566 before the final rounding.
int Hero::GetExpNextLv() const {
    const int64_t l = Bounded(Level);
    int64_t needed = Nearest(static_cast<float>(Cube(l) - Cube(l - 1) + 5) + static_cast<float>(l * l) * -1.7f);
    if (l >= 16) needed += 20 * l - 300;
    if (l >= 21) needed += Cube(l - 20) / 3;
    if (l >= 76) needed += Cube(l - 75);
    return MathHelper::NumberRounding(Saturate(needed));
}

void Hero::AddExp(int value) {
    Exp = SaturatingAdd(Exp, value);
    // One call can pass several levels, as the threshold is worked out again after each. The test
    // for a positive threshold ends the loop where subtracting could never bring Exp below it.
    for (int needed = GetExpNextLv(); Exp >= needed && needed > 0; needed = GetExpNextLv()) {
        // At the talent's level cap Exp stops at a full bar: with 566 needed, 600 becomes 566.
        if (GetTalentValue("tl-level") <= static_cast<float>(Level)) {
            Exp = needed;
            break;
        }
        Exp -= needed;
        // The level rises before the rewards, so the souls, the refilled hit points and the
        // listeners all go by the new one.
        Level = SaturatingAdd(Level, 1);
        AddSkp(1, "升级");
        AddSoulWithBuff(CalSoul(Level), "升级");
        FillHp();
        OnLevelUp();
        OnLevelUpInt(Level);
    }
    OnAddExp();
    OnAddExpInt(value);
}

// Two calls, so listeners hear the base and the talent's share apart: 50 at 12 percent arrives as
// 50, then 6.
void Hero::AddExpWithBuff(int value) {
    AddExp(value);
    AddExp(TalentBonus("tl-exp", value));
}

void Hero::AddExpWithOfflineBuff(int value) {
    AddExp(value);
    AddExp(TalentBonus("tl-offline", value));
}

void Hero::AddGold(int value) {
    if (value < 0) return Log::Error(Format("[Player](AddGold) gold = {0}", value));
    Gold = SaturatingAdd(Gold, value);
}

void Hero::ReduceGold(int value) {
    if (value < 0) return Log::Error(Format("[Player](ReduceGold) gold = {0}", value));
    Gold = std::max(0, SaturatingSubtract(Gold, value));
    OnGoldReduce(value);
}

void Hero::AddGoldWithBuff(int value) {
    AddGold(value);
    AddGold(TalentBonus("tl-gold", value));
}

void Hero::AddGoldWithOfflineBuff(int value) {
    AddGold(value);
    AddGold(TalentBonus("tl-offline", value));
}

void Hero::AddCrystal(int value, const std::string& reason) { Gain(Crystal, kCrystal, value, reason); }

void Hero::ReduceCrystal(int value, const std::string& reason) {
    Spend(Crystal, kCrystal, value, reason);
    OnCrystalReduce(value);
}

// At a discount of 10, a price of 80 costs 72, and OnCrystalReduce carries the 72 as well.
void Hero::ReduceCrystalWithBuff(int value, const std::string& reason) {
    ReduceCrystal(SaturatingSubtract(value, TalentBonus("tl-spirit-crystal", value)), reason);
}

void Hero::AddSoul(int value, const std::string& reason) { Gain(Soul, kSoul, value, reason); }

void Hero::AddSoul(int value) { Soul = SaturatingAdd(Soul, value); }

// Raises no event: UpgradeTalentLv raises OnSoulReduce itself, once the talent has its new level.
void Hero::ReduceSoul(int value, const std::string& reason) { Spend(Soul, kSoul, value, reason); }

void Hero::AddSoulWithBuff(int value, const std::string& reason) {
    AddSoul(value, reason);
    AddSoul(TalentBonus("tl-soul", value), reason + "_天赋");
}

// Each division drops its remainder: level 10 gives 1 + 0 + 0 + 2 = 3, and level 140 gives 27 + 98
// + 10 + 2 = 137.
int Hero::CalSoul(int lv) {
    const int64_t l = Bounded(lv);
    return Saturate((l - 1) / 5 + l * l / 200 + std::max<int64_t>(0, l - 130) + 2);
}

int Hero::CalRebornSoulWithBuff() const {
    if (Level < 10) return 0;
    const int souls = CalSoulWithBuff(Level);
    const auto s = static_cast<float>(souls);
    // Level 10 without a talent bonus has 3 souls, which makes 30 + 10 = 40. The product is taken
    // in 64 bits and only then held within an int.
    return Saturate(int64_t{10} * souls + Trunc(2 * s * std::sqrt(s)));
}

int Hero::GetSoulForReborn() const {
    const int64_t l = Bounded(Level);
    // Level 100 gives 2000 + 735 = 2735; up to level 50 only the square counts.
    return Saturate(l * l / 5 + (l > 50 ? Cube(l - 50) / 170 : 0));
}

// Half the level cap, rounded down to a multiple of ten: a cap of 75 gives 3 * 10 = 30.
int Hero::MinRebornLv() const { return Trunc(GetTalentValue("tl-level")) / 20 * 10; }

void Hero::AddLeaf(int value, const std::string& reason) { Gain(Leaf, kLeaf, value, reason); }

void Hero::ReduceLeaf(int value, const std::string& reason) { Spend(Leaf, kLeaf, value, reason); }

void Hero::AddLeafByTime() {
    if (!TimeSync::Synced()) return;
    const DateTime now = TimeSync::UtcNow();
    const float interval = GetTalentValue("tl-leaf-get");
    DateTime& due = _getNextLeafDataTime;
    // A shorter interval pulls the leaf already under way forward by the difference: from 30
    // minutes to 25, it comes 5 minutes sooner.
    if (_lastInterval > 0 && interval < _lastInterval) due = due.AddMinutes(interval - _lastInterval);
    if (_lastInterval == 0 || interval < _lastInterval) _lastInterval = interval;
    TimeSync::BringBack(due, TimeSpan::FromMinutes(interval), "Hero/NextLeafDataTime");
    if (due == DateTime::MinValue()) due = now.AddMinutes(interval);
    if (now <= due) return;

    // The due leaf itself is the added 1: at 30 minutes a leaf and 65 minutes past due, 2 + 1 = 3
    // have grown.
    const int grown = SaturatingAdd(Floor(static_cast<float>((now - due).TotalMinutes()) / interval), 1);
    // With a maximum of 10, 8 leaves and 3 grown add only 2. Leaves held beyond the maximum stay,
    // since nothing is changed unless Leaf is below the target.
    const int target = std::min(Trunc(GetTalentValue("tl-leaf-max")), SaturatingAdd(Leaf, grown));
    if (Leaf < target) AddLeaf(SaturatingSubtract(target, Leaf), "时间");
    due = now.AddMinutes(interval);
}

int Hero::GetNextLeafTime() const {
    return TimeSync::Synced() ? Trunc((_getNextLeafDataTime - TimeSync::UtcNow()).TotalMinutes()) : -1;
}

int Hero::GetWatchAdToGetLeafTimes() {
    const DateTime now = TimeSync::UtcNow();
    // Reading the count also moves the stamp to now, so a new date refills the claims at its first
    // read and not at the later ones.
    const DateTime last = std::exchange(_checkResetWatchAdToGetLeafDataTime, now);
    // The whole date, not only its day of the month, which comes back a month later.
    if (last == DateTime::MinValue() || last.Date() != now.Date()) _watchAdToGetLeafTimes = MaxWatchAdToGetLeafTimes;
    return _watchAdToGetLeafTimes;
}

void Hero::ReduceWatchAdToGetLeafTimes() { _watchAdToGetLeafTimes = SaturatingSubtract(_watchAdToGetLeafTimes, 1); }

void Hero::ReduceWatchAdToGetLeafTimes(DateTime offeredAt) {
    if (_checkResetWatchAdToGetLeafDataTime.Date() == offeredAt.Date()) ReduceWatchAdToGetLeafTimes();
}

void Hero::AddSkp(int value, const std::string& reason) { Gain(Skp, kSkp, value, reason); }

void Hero::ReduceSkp(int value, const std::string& reason) { Spend(Skp, kSkp, value, reason); }

} // namespace Vellmor::Core::Creatures
