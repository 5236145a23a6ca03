// The tutorial table holds a row for every step, with a direction a bubble can take, and every control that a row
// locks or a step points at is one of the tutorials' lock targets.

#include <algorithm>
#include <array>

#include "check/TableChecks.h"
#include "engine/scene/Prefab.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "rewards/tutorials/TutorialsManager.h"

namespace Vellmor::Check {

void CheckTutorials(const Configs::Config& config, std::vector<std::string>& problems) {
    const auto& rows = config.tutorialsInfo.dataArray;
    if (std::ssize(rows) < TutorialsManager::kSteps) {
        problems.push_back(
            Format("TutorialsInfo: {0} rows, but there are {1} steps", rows.size(), TutorialsManager::kSteps));
    }
    const Prefab prefab = Prefab::Load("Prefabs/Tutorials");
    const TutorialsManager* tutorials = prefab ? prefab.Prototype().Get<TutorialsManager>() : nullptr;
    if (!tutorials) {
        problems.push_back("Prefabs/Tutorials: no TutorialsManager");
        return;
    }
    const auto known = [tutorials](std::string_view name) {
        for (const auto& set : tutorials->UnlockSets()) {
            if (set.name == name) return true;
        }
        return false;
    };
    constexpr std::array kPointedAt{"grow",   "map",          "shop",      "scroll", "talent",
                                    "reborn", "equipConnect", "buildPlan", "spirit", "equipSpirit"};
    for (const char* name : kPointedAt) {
        if (!known(name)) problems.push_back(Format("Prefabs/Tutorials: no lock target \"{0}\"", name));
    }
    std::vector<std::string> locked; // a second lock on one control would stay after the first one's step
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].logdir < 0 || rows[i].logdir > 3) {
            problems.push_back(Format("TutorialsInfo row {0}: direction {1} is none of 0 to 3", i, rows[i].logdir));
        }
        for (const std::string& name : SplitNonEmpty(Trim(rows[i].unlockbtn, "-"), ',')) {
            if (!known(name)) {
                problems.push_back(
                    Format("TutorialsInfo row {0}: no lock target \"{1}\" in Prefabs/Tutorials", i, name));
            }
            if (std::ranges::find(locked, name) != locked.end()) {
                problems.push_back(Format("TutorialsInfo row {0}: \"{1}\" is locked by an earlier row too", i, name));
            }
            locked.push_back(name);
        }
    }
}

} // namespace Vellmor::Check
