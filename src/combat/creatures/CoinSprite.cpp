/*
 * Lets a coin lie for a random 1.2 to 2 seconds, shows its value as text and destroys its node, or
 * destroys it sooner when the stage goes.
 */
#include "combat/creatures/CoinSprite.h"

#include "combat/screen/BubbleTextManager.h"
#include "engine/core/Random.h"
#include "stages/BaseStage.h"

namespace Vellmor {

void CoinSprite::OnCreate() {
    Modules::Map::BaseStage::OnStageDestroy.Add(this, [this] { GetNode().Destroy(); });
}

Routine CoinSprite::WaitAndDisappear() {
    co_await Seconds(Random::Looks::Range(1.2f, 2.0f));
    // The value is read only after the wait, so whoever makes the coin can set it after creating
    // the node.
    Modules::Battle::BubbleTextManager::Show("Gold", GetNode(), "+" + std::to_string(value));
    co_await Seconds(0.01f);
    GetNode().Destroy();
}

} // namespace Vellmor
