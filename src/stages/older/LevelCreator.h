#pragma once

#include "engine/scene/Scene.h"
#include "foundation/boot/GameManager.h"
#include "stages/MonsterSpawn.h"

namespace Vellmor {

// A tool for a designer's own scene: it lays out the first stage's groups under a node "Monsters".
class LevelCreator : public Component {
    void OnFirstFrame() override {
        using Modules::Battle::MonsterSpawn;
        Node* found = Scene::Find("**/Monsters");
        Node& monsters = found ? *found : Node::Create("Monsters");
        const auto& stage = GameManager::StageDataDict()["Forest_1"];
        MonsterSpawn::BuildGroup(monsters, stage.monsterGroup1, 3, false);
        MonsterSpawn::BuildGroup(monsters, stage.monsterGroup2, 3, false);
        MonsterSpawn::BuildGroup(monsters, stage.bossGroup, 3, true);
    }
};

} // namespace Vellmor
