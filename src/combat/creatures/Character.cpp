/*
 * Keeps a fighter's hit points between 0 and the maximum and tells listeners about changes and
 * death. Damage, healing, regeneration and damage over time all go through SetHp, which raises the
 * events before it returns. BeginLife sets the hit points directly and raises none, so it has to
 * run before the first frame counts on them.
 */
#include "combat/creatures/Character.h"

#include "combat/DamageCounters.h"
#include "combat/creatures/Hero.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Vellmor::Core::Creatures {

void Character::Wire(Fields& fields) {
    fields("speed", speed)("hpRecInterval", hpRecInterval)("dotInterval", dotInterval);
}

// The cap comes before the comparison, so healing at full hit points raises no event. With 30 hit
// points, SetHp(-20) stores 0, reports 30 as the old value and counts as a death. A later hit
// finds 0 already there and causes no second death.
void Character::SetHp(int value) {
    const int old = _hp;
    value = std::min(value, MaxHp());
    if (value == old) return;
    _hp = std::max(value, 0);
    const bool died = _hp <= 0 && old > 0;
    OnHpUpdate(*this, old);
    if (IsHero()) Hero::OnHpChange();
    // OnDieString depends on OnDie: after OnQuit has cleared the listeners, neither is raised.
    if (!died || !OnDie.HasListeners()) return;
    OnDie(*this);
    OnDieString(Name());
}

void Character::LoseHp(int amount) { SetHp(SaturatingSubtract(_hp, amount)); }

void Character::GainHp(int amount) { SetHp(SaturatingAdd(_hp, amount)); }

void Character::AddDot(int amount) {
    // Damage added to a running effect keeps its timer, so repeated hits cannot put off the next
    // tick.
    if (dot == 0) lastDotTime = Time::Now();
    dot = SaturatingAdd(dot, amount);
}

void Character::BeginLife() {
    _hp = std::max(0, MaxHp());
    _lastHpRecTime = lastDotTime = Time::Now();
}

void Character::OnFrame() {
    const double now = Time::Now();
    if (hpRecInterval > 0 && now - _lastHpRecTime >= hpRecInterval && !IsDead()) {
        GainHp(HpRec());
        _lastHpRecTime = now;
        // Listeners get the full HpRec, even when the maximum cut the gain short.
        OnGetHpRec(HpRec());
    }
    if (now - lastDotTime >= dotInterval && !IsDead() && dot > 0) {
        lastDotTime = now;
        DoDot();
    }
}

void Character::DoDot() {
    LoseHp(dot);
    if (!IsHero()) DamageCounters::Count(DamageCounters::Kind::Dot, dot);
    // Resistance shrinks each following tick: 40 with a Res of 25 becomes 75 * 40 / 100 = 30. The
    // product is taken in 64 bits so that it cannot overflow, and a Res above 100 ends the effect
    // at 0.
    dot = std::max(0, Trunc(static_cast<float>((int64_t{100} - Res()) * dot) / 100));
    OnDot();
}

} // namespace Vellmor::Core::Creatures
