/*
 * Turns the text fields of a stage's monster groups into spawner nodes, and later makes the
 * monsters of each. BuildGroup checks the data while the stage is being prepared, so a bad entry
 * fails there and not in mid-battle. BaseStage then watches appearTime and calls Spawn, which can
 * run again whenever the group is chosen again.
 */
#include "stages/MonsterSpawn.h"

#include "combat/creatures/Monster.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "stages/StageManager.h"

namespace Vellmor::Modules::Battle {

using Core::StageManager;
using Core::Creatures::Monster;

void MonsterSpawn::BuildGroup(Node& parent, std::span<const std::string> group, int splitter, bool isBoss) {
    // An unused group is no error and leaves no node, which shifts the indexes of the groups after
    // it.
    if (group.empty()) return;
    if (std::ssize(group) < splitter) throw std::runtime_error("怪物组数据不足生产一只怪物，请检查Stage数据表单及文件");
    if (group.size() % splitter != 0) throw std::runtime_error("怪物组数据长度不符合预期，请检查Stage数据表单及文件");
    Node& groupNode = Node::Create(isBoss ? "Boss" : "Staff", &parent);
    // With a splitter of 3, "a", "2", "0", "b", "1", "5" gives two of a at once and one of b after
    // five seconds.
    for (size_t i = 0; i + 2 < group.size(); i += splitter) {
        const std::string& key = group[i];
        const auto refusal = [&](const char* fault) {
            return std::runtime_error(Format("{0}: the monster {1} {2}", parent.Path(), key, fault));
        };
        const Prefab prefab = Prefab::Load(GameManager::Config().monsterPath + "/" + key);
        const auto count = ParseInt(group[i + 1]);
        const auto delay = ParseInt(group[i + 2]);
        if (!GameManager::MonsterDataDict().Find(key)) throw refusal("has no row");
        if (!prefab) throw refusal("has no template");
        if (!count || !delay) throw refusal("needs a whole number as its count and its delay");
        auto& spawner = Node::Create(key, &groupNode).Add<MonsterSpawn>();
        spawner.prefab = prefab;
        spawner.count = *count;
        spawner.appearTime = static_cast<float>(*delay);
    }
}

std::vector<Monster*> MonsterSpawn::Spawn() {
    const Vec2 screen = *GameManager::ScreenSize;
    // Half the width of the template's collider: one 40 wide gives 20, so monsters land up to 20
    // to either side of x.
    const float spread = prefab.Prototype().Need<Collider>().WorldBounds().Size().x / 2;
    // A little left of the middle, and a whole screen above it.
    const float x = screen.x / 2 - 0.25f * (StageManager::kHalfViewHeight / screen.y * screen.x);
    const float y = screen.y / 2 + 2 * StageManager::kHalfViewHeight;
    std::vector<Monster*> monsters;
    for (int i = 0; i < count; ++i) {
        Node& node = Instantiate(prefab, &StageManager::StageRoot());
        node.SetName(prefab.Name());
        node.SetPosition({Random::Range(x - spread, x + spread), y});
        monsters.push_back(&node.Need<Monster>());
        // Runs before the next monster is made; BaseStage works from the returned list instead.
        if (onEnemySpawn) onEnemySpawn(*monsters.back());
    }
    return monsters;
}

} // namespace Vellmor::Modules::Battle
