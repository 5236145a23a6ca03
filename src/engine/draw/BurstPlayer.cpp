/*
 * Plays particle bursts without storing a single particle. `Play` records a recipe index, the
 * start time and a seed, and `Draw` works out each particle afresh from the seed and the burst's
 * progress. Finished bursts are skipped when drawing and removed by the next `Play`.
 */
#include "engine/draw/BurstPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

void BurstPlayer::Recipe::Wire(Fields& fields) {
    fields("name", name)("sprite", sprite)("colors", colors)("count", count)("seconds", seconds)("area", area);
    fields("angle", angle)("distance", distance)("size", size)("fall", fall)("spin", spin);
}

void BurstPlayer::Wire(Fields& fields) {
    Graphic::Wire(fields);
    fields("bursts", recipes);
}

float BurstPlayer::Progress(const Burst& burst) const {
    // Bursts refer to recipes by index, so `recipes` must keep its order while any are playing.
    return static_cast<float>(Time::Now() - burst.startTime) / recipes[burst.recipe].seconds;
}

int BurstPlayer::PlayingCount() const {
    return static_cast<int>(
        std::count_if(playing.begin(), playing.end(), [&](auto& burst) { return Progress(burst) < 1; }));
}

void BurstPlayer::Play(std::string_view name, const BurstRequest& request) {
    std::erase_if(playing, [&](const Burst& burst) { return Progress(burst) >= 1; });
    // Counted after the finished bursts are gone, so an unchanged size means that no recipe
    // matched. Recipes that share a name all start together.
    const size_t before = playing.size();
    for (size_t i = 0; i < recipes.size(); ++i) {
        if (recipes[i].name == name) playing.push_back({i, request, Time::Now(), ++played});
    }
    if (playing.size() == before) throw std::runtime_error(GetNode().Path() + " has no burst " + std::string(name));
}

void BurstPlayer::Draw(Painter& painter, const Transform& toScreen, Color tint) const {
    for (const Burst& burst : playing) {
        const float t = Progress(burst);
        if (t >= 1) continue;
        const Recipe& recipe = recipes[burst.recipe];
        const Vec2 center = burst.request.position ? GetNode().WorldTransform().Undo(*burst.request.position) : Vec2{};
        const Transform space = toScreen * Transform::From(center, 0, burst.request.scale);
        // Restarting from the seed gives each particle the same draws in every frame. Every
        // particle must therefore take the same number of draws, in the same order, whatever the
        // progress.
        SeededRandom draws(burst.seed);
        for (int i = 0; i < recipe.count; ++i) {
            const float angle = Lerp(recipe.angle.x, recipe.angle.y, draws.Unit()) * kRadiansPerDegree;
            const float distance = Lerp(recipe.distance.x, recipe.distance.y, draws.Unit());
            // A negative distance flies inward: -100 begins 100 behind the start, is at -75
            // halfway and ends at 0. A positive one flies out and slows down.
            const float flown = distance * (distance < 0 ? 1 - t * t : Eased(Ease::Out, t));
            const Vec2 start = recipe.area * Vec2{draws.Unit() * 2 - 1, draws.Unit() * 2 - 1};
            const Vec2 place = start + Vec2{std::cos(angle), std::sin(angle)} * flown - Vec2{0, recipe.fall * t * t};
            const float size = Lerp(recipe.size.x, recipe.size.y, t) * Lerp(0.7f, 1.0f, draws.Unit());
            // A variant gives the whole burst one colour; without it the particles cycle through
            // the list. With three colours, variant 4 picks the second.
            const size_t pick = burst.request.variant.value_or(i);
            const Color own = tint * (recipe.colors.empty() ? Color{} : recipe.colors[pick % recipe.colors.size()]);
            // The picture's bounds are 64 wide, so dividing by 64 draws it `size` wide.
            const Transform particle = Transform::From(place, recipe.spin * (t + draws.Unit()), Vec2{size, size} / 64);
            painter.DrawPicture(recipe.sprite, space * particle, Bounds::Around({}, {32, 32}),
                                own.WithAlpha(own.a * std::min(1.0f, 3 * (1 - t))));
        }
    }
}

} // namespace Vellmor
