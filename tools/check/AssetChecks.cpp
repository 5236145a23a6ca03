// Whether the rows of the tables have the templates and pictures that the game will ask for.

#include "check/TableChecks.h"
#include "combat/creatures/Monster.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Prefab.h"
#include "platform/Format.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"

namespace Vellmor::Check {

namespace {

// Turns each failed expectation into one line that names table, row and fault. It holds the
// caller's list by reference, so the list must outlive it.
class Assets {
public:
    explicit Assets(std::vector<std::string>& problems) : problems(problems) {}

    void Require(bool holds, std::string_view table, std::string_view key, std::string_view fault) {
        if (!holds) problems.push_back(Format("tables/{0}.csv: {1}: {2}", table, key, fault));
    }

    void Picture(std::string_view table, std::string_view key, const std::string& path) {
        Guarded([&] { Require(static_cast<bool>(Sprite::Load(path)), table, key, "no picture " + path); });
    }

    // None when it is missing, and also when it is faulty, which the check of the templates reports.
    template <class Component>
    const Node* Template(std::string_view table, std::string_view key, const std::string& path) {
        // Starts as null, so that a load which throws before the assignment leaves no template to
        // look at.
        const Node* prototype = nullptr;
        Guarded([&] {
            const Prefab prefab = Prefab::Load(path);
            // The prefab is tested first, so a prototype is asked only of one that loaded. A
            // template without the wanted component counts as none.
            prototype = prefab && prefab.Prototype().Get<Component>() ? &prefab.Prototype() : nullptr;
            Require(prototype, table, key, Format("no template {0} with a {1}", path, TypeName(typeid(Component))));
        });
        return prototype;
    }

private:
    std::vector<std::string>& problems;
};

void CheckMonsters(const Configs::Config& config, Assets& assets) {
    for (const auto& row : config.monster.dataArray) {
        const Node* monster =
            assets.Template<Core::Creatures::Monster>("Monster", row.key, config.monsterPath + "/" + row.key);
        // The missing template has been reported by now, and four lines about its animations would
        // only repeat it.
        if (!monster) continue;
        const Animator* animator = monster->Get<Animator>();
        for (const char* state : {"Idle", "Move", "Attack", "Dead"}) {
            // A monster without any animator fails here once for each of the four states.
            assets.Require(animator && animator->HasState(state), "Monster", row.key,
                           Format("no animation {0}", state));
        }
    }
}

// Finds the stages that can be unlocked by repeating passes over the table until one adds nothing,
// since a row may stand before the stages it depends on. Stages that wait for each other are never
// added, and so are reported.
void CheckStages(const Configs::Config& config, Assets& assets) {
    OrderedSet<std::string> reached;
    // SIZE_MAX differs from the empty set's size, so the first pass runs. With rows C, B, A, where
    // C needs B and B needs A, the passes add A, then B, then C, and the fourth adds nothing and
    // ends the loop.
    for (size_t before = SIZE_MAX; before != reached.size();) {
        before = reached.size();
        for (const auto& row : config.stage.dataArray) {
            // An empty id asks for nothing, so a stage with only empty ids, or with none, is where
            // the unlocking starts.
            if (std::ranges::all_of(row.preStage, [&](auto& id) { return id.empty() || reached.Contains(id); }))
                reached.Add(row.key);
        }
    }
    OrderedSet<std::string> onMap;
    for (const auto& area : config.area.dataArray) {
        for (const std::string& id : area.stages) onMap.Add(id);
    }
    for (const auto& row : config.stage.dataArray) {
        assets.Template<Modules::Map::LoopStage>("Stage", row.key, config.loopStagePath + "/" + row.key);
        assets.Require(!row.bossGroup.empty(), "Stage", row.key, "no boss group, so it can never be cleared");
        // Both are needed: a stage whose conditions can be met still has to be listed by an area.
        assets.Require(reached.Contains(row.key) && onMap.Contains(row.key), "Stage", row.key, "cannot be reached");
    }
    // A rift is entered by its area's template.
    OrderedSet<std::string> riftAreas;
    // Gathered in a set first, so an area with several rifts has its template checked once.
    for (const auto& row : config.exceptionStage.dataArray) riftAreas.Add(row.belongArea);
    for (const std::string& area : riftAreas) {
        assets.Template<Modules::Map::ExStage>(
            "ExceptionStage", area, config.exStagePath + "/" + Modules::Map::ExStage::GetStagePrefabName(area));
    }
}

} // namespace

void CheckAssets(const Configs::Config& config, std::vector<std::string>& problems) {
    Assets assets(problems);
    CheckMonsters(config, assets);
    CheckStages(config, assets);
    for (const auto& row : config.item.dataArray) assets.Picture("Item", row.key, "UI/ItemIcon/" + row.key);
    for (const auto& row : config.story.dataArray) assets.Picture("Story", row.key, "Story/" + row.picName);
    for (const auto& row : config.skillBattle.dataArray)
        assets.Picture("SkillBattle", row.key, config.skillIconPath + "/" + row.sprite);
    for (const auto& row : config.skillTalent.dataArray)
        assets.Picture("SkillTalent", row.key, config.skillIconPath + "/" + row.sprite);
    for (const auto& row : config.achievement.dataArray) {
        assets.Picture("Achievement", row.key, config.achievementIconPath + "/" + row.key);
        // The icon is chosen by the reward's type, so a new reward type in the table needs its own
        // top_bar_ picture.
        assets.Picture("Achievement", row.key, config.sourceIconPath + "/top_bar_" + row.rewardType);
    }
}

} // namespace Vellmor::Check
