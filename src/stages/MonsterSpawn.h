#pragma once

#include <span>

#include "engine/scene/Prefab.h"

namespace Vellmor::Core::Creatures {
class Monster;
}

namespace Vellmor::Modules::Battle {

// One entry of a monster group: it drops some monsters of one kind into the arena, some seconds into the group.
class MonsterSpawn : public Component {
public:
    // Makes a node "Boss" or "Staff" under `parent` with a spawner for each triple of monster key, count and delay.
    // Throws for a malformed group, or for a monster that has no row or no template.
    static void BuildGroup(Node& parent, std::span<const std::string> group, int splitter, bool isBoss);

    std::vector<Core::Creatures::Monster*> Spawn();

    Prefab prefab;
    int count = 0;
    float appearTime = 0; // seconds
    std::function<void(Core::Creatures::Monster&)> onEnemySpawn;
};

} // namespace Vellmor::Modules::Battle
