/*
 * Runs a creature's states against a table that says which may join or replace which. Update first
 * updates the active states and then drains the queue, so a state requested during an update is
 * considered within the same call. A request is dropped if one active state denies it; otherwise
 * the states it swaps out are ended before it is activated. A machine left with no state falls
 * back to scouting.
 */
#include "combat/states/StateMachine.h"

#include <algorithm>

#include "combat/states/States.h"

namespace Vellmor::Core::Creatures::States {

// Rows are the requested state and columns the active one, both in StateCode order, so a change to
// the enum needs the same change here. The table is not symmetric: Dizzy swaps out Scout, yet
// Scout is denied by Dizzy.
StateTransition StateTransitions::Between(StateCode incoming, StateCode active) {
    using enum StateTransition;
    // clang-format off
    static constexpr StateTransition table[7][7] = {
        // active:       Move     Scout    Attack   KnockBack Dizzy    Dead     Reborn
        /* Move      */ {Deny,    Coexist, Swap,    Deny,     Deny,    Deny,    Swap},
        /* Scout     */ {Coexist, Deny,    Swap,    Coexist,  Deny,    Deny,    Swap},
        /* Attack    */ {Swap,    Swap,    Deny,    Coexist,  Deny,    Deny,    Deny},
        /* KnockBack */ {Swap,    Coexist, Coexist, Swap,     Coexist, Coexist, Deny},
        /* Dizzy     */ {Swap,    Swap,    Swap,    Coexist,  Swap,    Deny,    Deny},
        /* Dead      */ {Swap,    Swap,    Swap,    Coexist,  Swap,    Deny,    Deny},
        /* Reborn    */ {Deny,    Deny,    Deny,    Coexist,  Deny,    Swap,    Deny},
    };
    // clang-format on
    return table[static_cast<size_t>(incoming)][static_cast<size_t>(active)];
}

void StateMachine::Update() {
    for (const auto& slot : activeStates) {
        if (const auto state = slot) state->Update();
    }
    while (!stateQueue.empty()) {
        auto state = std::move(stateQueue.front());
        stateQueue.pop_front();
        // Tested against all active states before any is swapped out, so a refused request changes
        // nothing.
        if (DenyToActivate(state->Code())) continue;
        SwapBeforeActivate(state->Code());
        ActivateState(std::move(state));
    }
    DefaultToScout();
}

void StateMachine::Delete(StateCode stateCode) {
    const auto state = GetState(stateCode);
    if (!state) return;
    // Runs while the slot is still filled, so IsStateActive reports true for the state during its
    // own OnDeactivate.
    state->OnDeactivate();
    activeStates[static_cast<size_t>(stateCode)].reset();
}

void StateMachine::SendMessage(std::string_view msg) {
    for (const auto& slot : activeStates) {
        if (const auto state = slot) state->OnMessage(msg);
    }
}

bool StateMachine::DenyToActivate(StateCode code) const {
    return std::ranges::any_of(activeStates, [&](const auto& active) {
        return active && StateTransitions::Between(code, active->Code()) == StateTransition::Deny;
    });
}

void StateMachine::SwapBeforeActivate(StateCode code) {
    for (const auto& active : activeStates) {
        if (active && StateTransitions::Between(code, active->Code()) == StateTransition::Swap) Delete(active->Code());
    }
}

void StateMachine::ActivateState(std::shared_ptr<State> state) {
    activeStates[static_cast<size_t>(state->Code())] = state;
    state->characterSprite = &characterSprite;
    state->OnActivate();
}

void StateMachine::DefaultToScout() {
    if (std::ranges::none_of(activeStates, [](const auto& active) { return active != nullptr; })) {
        ActivateState(std::make_shared<ScoutState>());
    }
}

} // namespace Vellmor::Core::Creatures::States
