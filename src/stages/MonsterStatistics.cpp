/*
 * Counts the defeats of each monster and lists the monsters of each area. Load fills DefeatedList
 * from the user data and Save writes it back, so counts added in between last only once Save has
 * run.
 */
#include "stages/MonsterStatistics.h"

#include "foundation/boot/GameManager.h"
#include "foundation/save/SystemUserData.h"

namespace Vellmor::Modules::Book {

void MonsterStatistics::Load() { DefeatedList = Core::SystemUserData::MonsterStatistics(); }

void MonsterStatistics::Save() { Core::SystemUserData::SetMonsterStatistics(*DefeatedList); }

void MonsterStatistics::AddToDefeatedList(const std::string& id) {
    if (int* count = DefeatedList->Find(id)) {
        *count = SaturatingAdd(*count, 1);
        return;
    }
    // The entry starts at 0, so three calls for one id leave a count of 2.
    DefeatedList->Set(id, 0);
    OnRedPoint(id);
    newMonster->Add(id);
}

const OrderedMap<std::string, MonsterStatistics::Keys>& MonsterStatistics::monsterStageGroup() {
    if (!_monsterStageGroup->empty()) return *_monsterStageGroup;
    for (const auto& area : GameManager::AreaDataArray()) {
        Keys& keys = _monsterStageGroup->Set(area.key, {});
        for (const std::string& id : area.stages) {
            const auto* stage = GameManager::StageDataDict().Find(id);
            if (!stage) continue;
            for (const auto* group : {&stage->monsterGroup1, &stage->monsterGroup2, &stage->monsterGroup3,
                                      &stage->monsterGroup4, &stage->bossGroup}) {
                // Each group is a flat list in steps of three with the id first: of six entries, 0
                // and 3 are taken. The set drops repeats.
                for (size_t i = 0; i < group->size(); i += 3) keys.Add((*group)[i]);
            }
        }
    }
    return *_monsterStageGroup;
}

} // namespace Vellmor::Modules::Book
