#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Vellmor {

struct BurstRequest {
    std::optional<Vec2> position; // in the world; none: at the player's node, and following it
    Vec2 scale{1, 1};
    std::optional<int> variant; // picks one of a burst's colours; none: all of them mixed
};

// Plays named bursts of particles. A particle's place follows from its age, so a burst costs nothing unless it is
// drawn, and never touches the game's random source.
class BurstPlayer : public Graphic {
public:
    void Wire(Fields& fields) override;
    void Draw(Painter& painter, const Transform& toScreen, Color tint) const override;

    // Plays every recipe of that name; throws when there is none.
    void Play(std::string_view name, const BurstRequest& request = {});
    int PlayingCount() const;

private:
    // Lengths are in the node's own units. A pair is the least and the most of a particle's own draw.
    struct Recipe {
        void Wire(Fields& fields);

        std::string name;
        Sprite sprite;
        std::vector<Color> colors;
        int count = 12;
        float seconds = 0.5f;
        Vec2 area; // half the size of the box in which particles start
        Vec2 angle{0, 360};
        Vec2 distance{0.1f, 0.3f}; // how far a particle flies in all; negative: inward
        Vec2 size{0.05f, 0};       // at the start and at the end
        float fall = 0;
        float spin = 0; // degrees in all
    };
    struct Burst {
        size_t recipe;
        BurstRequest request;
        double startTime;
        uint64_t seed;
    };
    float Progress(const Burst& burst) const;

    std::vector<Recipe> recipes;
    std::vector<Burst> playing;
    uint64_t played = 0;
};

} // namespace Vellmor
