/*
 * Fills an enemy's stats from its table row and strengthens them in a rift. OnCreate copies the
 * row, ApplyLevelBonus adds a rift level's one-time bonus on top, and OnFrame then adds the growth
 * per second. ApplyLevelBonus has to come after OnCreate, which would overwrite the raised stats.
 */
#include "combat/creatures/Monster.h"

#include "engine/core/Time.h"
#include "foundation/boot/GameManager.h"
#include "platform/Strings.h"

namespace Vellmor::Core::Creatures {

namespace {

using Row = Spreadsheets::MonsterData;
using Level = Spreadsheets::ExceptionLevelData;

// A stat, its column in the monster table, and the columns of a rift's level that raise it at once and every second.
struct StatColumns {
    int Monster::*stat;
    int Row::*base;
    int Level::*bonus = nullptr;
    int Level::*perSecond = nullptr;
};
// A column left out stays null: `_maxHp` gets a rift's bonus but no growth per second, and Exp
// comes from the monster's row alone. DizzyDuration is a float and so is handled outside this
// table of int members.
constexpr StatColumns kStats[] = {
    {&Monster::Atk, &Row::atk, &Level::atk, &Level::atkPerSecond},
    {&Monster::Mag, &Row::mag, &Level::mag, &Level::magPerSecond},
    {&Monster::Def, &Row::def, &Level::def, &Level::defPerSecond},
    {&Monster::Mad, &Row::mad, &Level::mad, &Level::madPerSecond},
    {&Monster::Crt, &Row::crt, &Level::crt, &Level::crtPerSecond},
    {&Monster::Amr, &Row::amr, &Level::amr, &Level::amrPerSecond},
    {&Monster::Pen, &Row::pen, &Level::pen, &Level::penPerSecond},
    {&Monster::_hit, &Row::hit, &Level::hit, &Level::hitPerSecond},
    {&Monster::MAvd, &Row::avd, &Level::avd, &Level::avdPerSecond},
    {&Monster::MRes, &Row::res, &Level::res, &Level::resPerSecond},
    {&Monster::_maxHp, &Row::maxHp, &Level::maxHp},
    {&Monster::_hpRec, &Row::hpRec, &Level::hpRec},
    {&Monster::TakeHp, &Row::takeHp, &Level::takeHp},
    {&Monster::DotAtk, &Row::dotAtk, &Level::dotAtk},
    {&Monster::DizzyProbability, &Row::dizzyProbability, &Level::dizzyProbability},
    {&Monster::HurtReturn, &Row::hurtReturn, &Level::hurtReturn},
    {&Monster::Exp, &Row::exp},
    {&Monster::Gold, &Row::gold},
    {&Monster::Coin, &Row::coin},
    {&Monster::AttackNum, &Row::attackNum},
    {&Monster::KnockBackForceX, &Row::knockBackForceX},
    {&Monster::KnockBackForceY, &Row::knockBackForceY},
};

// `column` picks the StatColumns field to read, so one loop serves both raises. With perSecond,
// the Atk entry adds level.atkPerSecond, while the Exp entry holds null and is skipped.
void Raise(Monster& monster, const Level& level, int Level::*StatColumns::*column) {
    for (const StatColumns& stat : kStats) {
        if (stat.*column) monster.*stat.stat = SaturatingAdd(monster.*stat.stat, level.*(stat.*column));
    }
}

} // namespace

void Monster::OnCreate() {
    key = Replace(Name(), "(Clone)", "");
    const Row& row = GameManager::MonsterDataDict()[key];
    for (const StatColumns& stat : kStats) this->*stat.stat = row.*stat.base;
    speed = row.speed;
    hpRecInterval = static_cast<float>(row.hpRecInterval);
    Cd = static_cast<float>(Nearest(row.cd));
    DizzyDuration = static_cast<float>(row.dizzyDuration);
    HpCannotTaken = row.hpCannotTaken;
    IsDirect = row.isDirect;
    SearchPoint = static_cast<float>(row.searchPoint);
    Type = row.type;
    _lastAutoChangeTime = Time::Now();
    BeginLife();
}

void Monster::ApplyLevelBonus(const Level& level) {
    // OnFrame reads through this pointer later, so the level must outlive the monster.
    riftLevel = &level;
    Raise(*this, level, &StatColumns::bonus);
    DizzyDuration += static_cast<float>(level.dizzyDuration);
    // Life begins again because the first BeginLife, in OnCreate, ran with the maximum from before
    // the bonus.
    BeginLife();
}

void Monster::OnFrame() {
    Character::OnFrame();
    if (!riftLevel || Time::Now() - _lastAutoChangeTime < 1) return;
    // This adds to the current values, not to the row's, so what a debuff took off stays off.
    Raise(*this, *riftLevel, &StatColumns::perSecond);
    // Counting restarts from now: a frame that comes after 2.5 seconds raises the stats once, not
    // twice.
    _lastAutoChangeTime = Time::Now();
}

} // namespace Vellmor::Core::Creatures
