#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Vellmor::Core::Creatures {

// The numbers of one fighter: hit points, regeneration, damage over time and death. Its view listens to the events.
class Character : public Component {
public:
    void Wire(Fields& fields) override;

    int Hp() const { return _hp; }
    // The only way in which hit points change. Everything that a death causes happens inside this call.
    void SetHp(int value);
    void LoseHp(int amount);
    void GainHp(int amount);
    bool IsDead() const { return _hp <= 0; }
    // Hit points as a share of the maximum.
    float HpShare() const { return static_cast<float>(_hp) / static_cast<float>(MaxHp()); }
    // The first tick of a fresh damage over time comes one whole interval later.
    void AddDot(int amount);

    virtual int HpRec() const = 0;
    virtual int MaxHp() const = 0;
    virtual int Hit() const = 0;
    virtual int Avd() const = 0;
    virtual int CdRed() const = 0;
    virtual int Res() const = 0;

    float speed = 20;
    float hpRecInterval = 5; // seconds; 0 or less: no regeneration
    float dotInterval = 3;   // seconds
    int dot = 0;             // the damage of the next tick
    double lastDotTime = 0;
    bool isOnCriticalDamage = false; // while a critical hit is being applied, so that the view can show it
    bool isDizzy = false;

    Event<Character&, int> OnHpUpdate; // with the hit points before
    Event<Character&> OnDie;
    Event<> OnDot;
    inline static StaticEvent<const std::string&> OnDieString; // with the node's name
    inline static StaticEvent<int> OnGetHpRec;

protected:
    // Full hit points and fresh timers.
    void BeginLife();
    void OnFrame() override;
    void OnQuit() override { OnDie.Clear(); }
    virtual void DoDot();
    virtual bool IsHero() const { return false; }

private:
    int _hp = 0;
    double _lastHpRecTime = 0;
};

} // namespace Vellmor::Core::Creatures
