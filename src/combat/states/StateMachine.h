#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string_view>

namespace Vellmor::Core::Creatures {
class CharacterSprite;
}

namespace Vellmor::Core::Creatures::States {

enum class StateCode { Move, Scout, Attack, KnockBack, Dizzy, Dead, Reborn, Count };

// What an active state does when another is activated: refuses it, makes way for it, or goes on beside it.
enum class StateTransition { Deny, Swap, Coexist };

struct StateTransitions {
    static StateTransition Between(StateCode incoming, StateCode active);
};

// One thing that a creature is doing.
class State {
public:
    virtual ~State() = default;
    virtual StateCode Code() const = 0;
    virtual void OnActivate() {}
    virtual void Update() {}
    virtual void OnDeactivate() {}
    virtual void OnMessage(std::string_view /*msg*/) {}

protected:
    CharacterSprite* characterSprite = nullptr; // set just before activation

private:
    friend class StateMachine;
};

// Holds a creature's active states, at most one of each kind. Requests wait in a queue until the next `Update`.
class StateMachine {
public:
    explicit StateMachine(CharacterSprite& characterSprite) : characterSprite(characterSprite) {}

    void Push(std::shared_ptr<State> state) { stateQueue.push_back(std::move(state)); }
    void Update();
    // At once, unlike a push.
    void Delete(StateCode stateCode);
    bool IsStateActive(StateCode stateCode) const { return GetState(stateCode) != nullptr; }
    const std::shared_ptr<State>& GetState(StateCode stateCode) const {
        return activeStates[static_cast<size_t>(stateCode)];
    }
    void SendMessage(std::string_view msg);

private:
    bool DenyToActivate(StateCode code) const;
    void SwapBeforeActivate(StateCode code);
    void ActivateState(std::shared_ptr<State> state);
    void DefaultToScout();

    CharacterSprite& characterSprite;
    // Shared, so that a state which deletes itself lives until its call returns.
    std::array<std::shared_ptr<State>, static_cast<size_t>(StateCode::Count)> activeStates;
    std::deque<std::shared_ptr<State>> stateQueue;
};

} // namespace Vellmor::Core::Creatures::States
