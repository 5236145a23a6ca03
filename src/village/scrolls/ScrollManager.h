#pragma once

#include <memory>
#include <vector>

#include "engine/core/RunStatic.h"
#include "platform/Ordered.h"
#include "village/scrolls/ScrollItemModel.h"

namespace Vellmor {

// The scroll models, one per scroll row in table order, and what the hero and the hint dots ask of them.
class ScrollManager {
public:
    static const std::vector<ScrollItemModel*>& Models();
    static bool HasUpdate();
    // Stops at the first scroll with something new; readings after it are not looked at.
    static bool HasSomethingNew();
    // The skills of every scroll not yet read. Every due reading completes during the call.
    static OrderedSet<std::string> lockedScrollSkills();

    // While set, the hero counts every battle skill as unlocked. The developer panel flips it.
    inline static RunStatic<bool> CheatUnlockAll;

private:
    struct State {
        std::vector<std::unique_ptr<ScrollItemModel>> owned;
        std::vector<ScrollItemModel*> models;
        bool built = false;
    };
    inline static RunStatic<State> state;
};

} // namespace Vellmor
