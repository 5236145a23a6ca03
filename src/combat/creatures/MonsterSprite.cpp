/*
 * Gives a monster its place in the drawing order, answers taps on it, and plays out its death. The
 * drawing order comes from a counter that the monsters share and that restarts with a new stage.
 * Death schedules the coin throws and the node's removal; a throw reads the node's position and
 * parent, so it has to run before that removal.
 */
#include "combat/creatures/MonsterSprite.h"

#include "combat/creatures/CoinSprite.h"
#include "combat/creatures/Monster.h"
#include "combat/states/States.h"
#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/RigidBody.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/UiManager.h"
#include "foundation/screens/ViewManager.h"
#include "rewards/book/Illustrations.h"
#include "stages/BaseStage.h"

namespace Vellmor::Core::Creatures {

using Modules::Map::BaseStage;

namespace {

struct Throw {
    int value;
    int spread;
};

// Amounts from 2 to 5 split into coins of value 1: 3 becomes three coins with sideways spreads of
// 3, 15 and 15. Any other amount stays one coin, so 12 gives {12, 3}.
std::vector<Throw> CoinsFor(int gold) {
    switch (gold) {
    case 2: return {{1, 10}, {1, 10}};
    case 3: return {{1, 3}, {1, 15}, {1, 15}};
    case 4: return {{1, 15}, {1, 15}, {1, 15}, {1, 15}};
    case 5: return {{1, 20}, {1, 20}, {1, 20}, {1, 20}, {1, 3}};
    default: return {{gold, 3}};
    }
}

} // namespace

void MonsterSprite::Wire(Fields& fields) {
    CharacterSprite::Wire(fields);
    fields("coinPrefab", coinPrefab);
}

void MonsterSprite::OnCreate() {
    CharacterSprite::OnCreate();
    BaseStage::OnStageDestroy.Add(this, [this] { GetNode().Destroy(); });
}

void MonsterSprite::OnFirstFrame() {
    CharacterSprite::OnFirstFrame();
    // Once the remembered stage is gone, the next monster remembers the current one and restarts
    // the count.
    if (!_stage->Target()) {
        _stage = BaseStage::Current();
        nextSortingOrder = 0;
    }
    // The first monster gets 0, the next -1, then -2, so those counted for one stage do not share
    // an order.
    spriteRenderer->sortingOrder = (*nextSortingOrder)--;
    GetCharacter().OnDot.Add(this, &MonsterSprite::OnDot);
}

bool MonsterSprite::CheckViewManagerOn(std::string_view name) {
    const auto viewManager = ViewManager::Instance();
    if (!viewManager) return false;
    const Node* child = viewManager->GetNode().Find(name);
    return child && child->IsShown();
}

// A press that reaches the arena opens the book only while nothing else has the player's attention.
void MonsterSprite::OnPointerDown(Vec2) {
    if (UiManager::CurrentActivePanel() != "Battle" || UiManager::SettingsWindow().IsShown()) return;
    if (Modal::HasOpenWindow()) return;
    for (const char* page : {"Mail Page", "Debug Viewer", "Story Panel"}) {
        if (CheckViewManagerOn(page)) return;
    }
    UiManager::OpenPanel(UiManager::Panel::Book);
    UI::Illustrations::Instance().ShowMonster(static_cast<Monster&>(GetCharacter()).Key());
}

// A tick that the monster survives changes no state. The one that kills it pushes the knock-back
// with no sideways part.
void MonsterSprite::OnDot() {
    if (IsDead()) PushState<States::KnockBackState>(Vec2{0, 50});
}

void MonsterSprite::OnDie() {
    CharacterSprite::OnDie();
    for (const Throw coin : CoinsFor(static_cast<Monster&>(GetCharacter()).Coin)) {
        // The coin is captured by value because the loop is over when this runs. The delay of at
        // most 0.2 seconds ends well before the removal at 1 second.
        After(Random::Looks::Range(0.0f, 0.2f), [this, coin] { CreateCoin(coin.value, coin.spread); });
    }
    After(1, [this] { GetNode().Destroy(); });
}

void MonsterSprite::CreateCoin(int gold, int force) {
    // The coin hangs on the monster's parent, so it stays when the monster's node is destroyed.
    Node& coin = Instantiate(coinPrefab, GetNode().Parent());
    coin.SetName(coinPrefab.Name());
    coin.SetPosition(GetNode().Position());
    const int sideways = Random::Looks::Range(-force, force);
    coin.Need<RigidBody>().AddImpulse({static_cast<float>(sideways), static_cast<float>(Random::Looks::Range(15, 25))});
    coin.Need<CoinSprite>().value = gold;
}

} // namespace Vellmor::Core::Creatures
