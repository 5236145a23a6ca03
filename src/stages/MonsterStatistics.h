#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/Ordered.h"

namespace Vellmor::Modules::Book {

// How often each kind of monster has been killed, and which kinds have been met at all.
class MonsterStatistics {
public:
    using Keys = OrderedSet<std::string>;

    static void Load();
    static void Save();
    // The first call for a kind records the meeting, and each later one a kill.
    static void AddToDefeatedList(const std::string& id);
    // -1 for a kind that was never met.
    static int GetDefeatedCount(std::string_view id) { return DefeatedList->Get(id, -1); }
    // The monsters of each area, in the order of their first stages.
    static const OrderedMap<std::string, Keys>& monsterStageGroup();

    inline static RunStatic<OrderedMap<std::string, int>> DefeatedList;
    inline static RunStatic<Keys> newMonster;                 // met in this run, and not yet looked at in the book
    inline static StaticEvent<const std::string&> OnRedPoint; // a kind was met for the first time

private:
    inline static RunStatic<OrderedMap<std::string, Keys>> _monsterStageGroup;
};

} // namespace Vellmor::Modules::Book
