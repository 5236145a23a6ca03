#pragma once

#include "combat/creatures/CharacterSprite.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Prefab.h"

namespace Vellmor::Core::Creatures {

// A monster's view. It throws coins when it dies and is gone a second later, or with its stage. A tap opens it in the book.
class MonsterSprite : public CharacterSprite, public PointerTarget {
public:
    // Whether the view root's page of that name is open; false when there is none.
    static bool CheckViewManagerOn(std::string_view name);
    void Wire(Fields& fields) override;
    bool IsHero() const override { return false; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDie() override;
    void OnPointerDown(Vec2 point) override;
    void OnDot();
    void CreateCoin(int gold, int force);

    inline static RunStatic<RefBase> _stage; // for which the drawing order was last reset
    inline static RunStatic<int> nextSortingOrder;

    Prefab coinPrefab;
};

} // namespace Vellmor::Core::Creatures
