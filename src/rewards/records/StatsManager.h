#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/Ordered.h"

namespace Vellmor::Core {

// The play statistics: one counter for each row of the table Stats, which says whether it adds up or keeps its highest
// reading. StatsFeeds.cpp lists what moves each of them.
class StatsManager : public Component {
public:
    static constexpr int kLimit = 999'999'999;

    static const OrderedMap<std::string, int>& CurrentStats() { return *currentStats; }
    static void Initialization();
    static void CounterUpdate(std::string_view key, int value);
    // The damage counters, which combat moves as the hero deals damage.
    static void UpdatePhysicalDamage(int dmgValue);
    static void UpdateMagicalDamage(int dmgValue);
    static void UpdateCriticalDamage(int dmgValue);
    static void UpdateDirectDamage(int dmgValue);
    static void UpdateDotDamage(int dmgValue);
    static void UpdateHpAbsorb(int hpValue);
    // Makes the counts of spirits with one, two and three effects equal to these.
    static void UpdateSpirit(int low, int mid, int high);

    inline static StaticEvent<> OnUpdate; // a change was stored

private:
    void OnCreate() override;
    void ListenToHero();
    void ListenToCombat();
    void ListenToRifts();
    void ListenToVillage();

    inline static RunStatic<OrderedMap<std::string, int>> currentStats;
};

} // namespace Vellmor::Core
