#include <iostream>
#include <map>
#include <memory>

#include "autoplay/Autoplay.h"
#include "stress/Monkey.h"
#include "stress/Stress.h"

namespace Vellmor::Stress {

namespace {

constexpr int kActionsPerEpisode = 1000;

// Where an episode starts: a new game, or a game that the scripted player played for some hours, with the rest of
// the stages and talents given on top for the late one.
struct Start {
    double playedHours;
    float progress;
};
constexpr Start kStarts[] = {{0, 0}, {1, 0}, {3, 1}};

// The data folder of a game played for that long, made once in a run.
std::string PlayedFor(double hours) {
    if (hours == 0) return {};
    static std::map<double, std::unique_ptr<TempFolder>> played;
    auto& folder = played[hours];
    if (!folder) {
        folder = std::make_unique<TempFolder>();
        Autoplay::Play({.hours = hours, .keepDataIn = folder->Path()});
    }
    return folder->Path();
}

// Each episode has a seed of its own, so that a failing one can be repeated alone.
void Episodes(int count, uint64_t firstSeed, const std::function<void(uint64_t seed)>& play) {
    for (uint64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        std::cout << "seed " << seed << std::endl;
        play(seed);
    }
}

// The same shape and types, with about one value in `rarity` replaced.
Value MadeAbsurd(const Value& value, SeededRandom& draws, uint32_t rarity) {
    const auto anyOf = [&](std::initializer_list<Value> choices) {
        return choices.begin()[draws.Below(choices.size())];
    };
    if (const auto* members = value.As<Value::Object>()) {
        Value::Object changed;
        for (const auto& [key, member] : *members) {
            changed.emplace_back(key, key == "version" ? member : MadeAbsurd(member, draws, rarity));
        }
        if (draws.Below(rarity) == 0) changed.emplace_back("nobody-knows", INT32_MAX);
        return changed;
    }
    if (const auto* elements = value.As<Value::Array>()) {
        Value::Array changed;
        for (const Value& element : *elements) changed.push_back(MadeAbsurd(element, draws, rarity));
        if (draws.Below(rarity) == 0) changed.resize(changed.size() / 2);
        return changed;
    }
    if (draws.Below(rarity) != 0) return value;
    if (const auto* text = value.As<std::string>()) {
        return DateTime::Parse(*text) ? anyOf({DateTime::MinValue(), DateTime::MaxValue()})
                                      : anyOf({"", "nobody-knows"});
    }
    if (const bool* flag = value.As<bool>()) return !*flag;
    if (value.As<double>()) return anyOf({3e38, -3e38, 0.0, -1.5});
    return anyOf({INT32_MAX, INT32_MIN, INT64_MAX, -1, 0, 1000});
}

} // namespace

void RandomPlay(int actions, uint64_t seed) {
    Episodes((actions + kActionsPerEpisode - 1) / kActionsPerEpisode, seed,
             [](uint64_t own) {
                 const Start& start = kStarts[own % std::size(kStarts)];
                 Monkey(own, start.progress, PlayedFor(start.playedHours)).Play(kActionsPerEpisode);
             });
}

void RefusedWrites(int episodes, uint64_t seed) {
    Episodes(episodes, seed, [](uint64_t own) {
        Monkey monkey(own, 0.3f);
        monkey.Play(200);
        monkey.RefuseWrites();
        monkey.Play(800);
    });
}

void AbsurdSaves(int saves, uint64_t seed) {
    Episodes(saves, seed, [](uint64_t own) {
        Monkey monkey(own, 0.5f);
        monkey.Play(400);
        SeededRandom draws(own);
        const uint32_t rarity = own % 2 == 0 ? 2 : 8;
        monkey.Tamper(
            [&](const std::string& save) { return MadeAbsurd(Value::Parse(save).value(), draws, rarity).ToJson(); });
        monkey.Play(500);
    });
}

} // namespace Vellmor::Stress
