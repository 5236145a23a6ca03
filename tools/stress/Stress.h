#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Ways to try to break the game. Each throws at the first fault, with what is needed to repeat it.
namespace Vellmor::Stress {

// Taps, drags, waits, backgrounds and restarts at random, in episodes from early, middle and late saves.
void RandomPlay(int actions, uint64_t seed);
// Fills real saves with the largest numbers, negative ones, unknown keys and dates at both ends, and plays on.
void AbsurdSaves(int saves, uint64_t seed);
// Plays a middle save on, and after a while makes every write fail as on a full disk.
void RefusedWrites(int episodes, uint64_t seed);
// Kills a game that saves all the time, and checks that the next start has all that was saved.
void Kills(int kills, uint64_t seed);

// Buys packs at random against a payment server that answers at random, with trips away, kills and restarts, and
// checks after every step that no pack is granted twice or lost, ordered twice or ordered when held, and that no wait
// outlasts its watchdog.
void Purchases(int steps, uint64_t seed);

// One reader of what comes from outside.
struct FuzzTarget {
    std::string_view name;
    void (*read)(const std::string& input);
    std::vector<std::string> (*examples)();
};
std::span<const FuzzTarget> FuzzTargets();
// Ends the game that the targets share. Call it before the program ends.
void EndFuzzing();
// Feeds every target its examples with random damage: what the fuzzers do, briefly and without their guidance.
void Mutations(int inputs, uint64_t seed);

} // namespace Vellmor::Stress
