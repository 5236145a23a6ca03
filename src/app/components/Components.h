/*
 * Joins the component lists of the game's folders into AddGameComponents, which MakeRunOptions
 * passes on as addComponents.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

// The components that templates may name: one list for each folder of the game.
namespace Vellmor {

void AddFoundationComponents(ComponentRegistry& registry);
void AddCombatComponents(ComponentRegistry& registry);
void AddStageComponents(ComponentRegistry& registry);
void AddGrowthComponents(ComponentRegistry& registry);
void AddVillageComponents(ComponentRegistry& registry);
void AddRewardComponents(ComponentRegistry& registry);
void AddBookComponents(ComponentRegistry& registry);
void AddServiceComponents(ComponentRegistry& registry);

// A new list needs its call here as well as its declaration above: without the call the program
// still compiles, but templates cannot use the list's types. The function is inline because
// several source files include this header.
inline void AddGameComponents(ComponentRegistry& registry) {
    AddFoundationComponents(registry);
    AddCombatComponents(registry);
    AddStageComponents(registry);
    AddGrowthComponents(registry);
    AddVillageComponents(registry);
    AddRewardComponents(registry);
    AddBookComponents(registry);
    AddServiceComponents(registry);
}

} // namespace Vellmor
