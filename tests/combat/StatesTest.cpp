/*
 * Checks how states of a character replace, join or refuse one another, and what they do in the
 * running scene: stuns, knock-backs, deaths and floating texts. The first test drives bare
 * StateMachine objects with inert states; the others push real states or deal damage and then let
 * game time run. Those depend on the waits between the steps, since a result is looked for at a
 * chosen moment before or after a state should end.
 */
#include "combat/CombatTest.h"
#include "combat/creatures/CoinSprite.h"
#include "combat/creatures/HeroSprite.h"
#include "combat/skills/show/MagicBullet.h"
#include "combat/states/States.h"

namespace Vellmor::Testing {
namespace {

using namespace Core::Creatures::States;
using Core::Creatures::CharacterSprite;
using Core::Creatures::HeroSprite;
using StatesTest = CombatTest;

// Does nothing, so that only the machine's own rules show.
struct Marker : State {
    // Takes a plain number so that the table test can count through the codes 0 to 6, which must
    // keep the order its rows and columns are written in.
    explicit Marker(int code) : code(static_cast<StateCode>(code)) {}
    StateCode Code() const override { return code; }
    StateCode code;
};

TEST_F(StatesTest, EveryPairOfStatesFollowsTheTransitionTable) {
    // A row for each incoming state, a letter for each active one: Move, Scout, Attack, KnockBack, Dizzy, Dead, Reborn.
    const char* expected[] = {"DCSDDDS", "CDSCDDS", "SSDCDDD", "SCCSCCD", "SSSCSDD", "SSSCSDD", "DDDCDSD"};
    for (int incoming = 0; incoming < 7; ++incoming) {
        std::string row;
        for (int active = 0; active < 7; ++active) {
            // A new machine for each pair, so that no state of an earlier pair has a say.
            StateMachine machine(*HeroSprite::Instance());
            const auto first = std::make_shared<Marker>(active);
            const auto second = std::make_shared<Marker>(incoming);
            machine.Push(first);
            machine.Push(second);
            machine.Update();
            // Compares the objects, not the codes. On the diagonal both codes are equal, and only
            // identity tells a refused renewal (D) from a replacement (S).
            row += machine.GetState(second->code) != second ? 'D' : machine.GetState(first->code) == first ? 'C' : 'S';
        }
        EXPECT_EQ(row, expected[incoming]) << incoming;
    }
}

TEST_F(StatesTest, ARenewedStunCountsAnewAndFreezesCooldowns) {
    HeroSprite& view = *HeroSprite::Instance();
    BaseSkill& fist = *hero().GetBaseSkill("Melee Attack Asl");
    view.PushState<DizzyState>(2);
    Wait(1.5);
    fist.CoolDownRemained = 1;
    view.PushState<DizzyState>(2);
    // By now 3.4 seconds have passed since the first stun, which would have ended at 2. The wait
    // of 0.2 then passes the end of the second; had the rest of the first been added, the stun
    // would last until 2.5.
    Wait(1.9);
    EXPECT_TRUE(IsShown("HeroSprite/Dizzy"));
    // Unfrozen, the cooldown of 1 would have run out during these 1.9 seconds.
    EXPECT_EQ(fist.CoolDownRemained, 1);
    Wait(0.2);
    EXPECT_FALSE(IsShown("HeroSprite/Dizzy"));
    EXPECT_TRUE(view.Machine().IsStateActive(StateCode::Scout));
}

TEST_F(StatesTest, AKnockBackLastsUntilLandingAndMovesAHeavyHeroLess) {
    HeroSprite& view = *HeroSprite::Instance();
    const auto heightOfFlight = [&] {
        WaitUntil([&] { return view.Machine().IsStateActive(StateCode::Move); }, 2);
        const float floor = view.GetNode().Position().y;
        float top = floor;
        view.PushState<KnockBackState>(Vec2{0, 60});
        // Lets the state begin. The wait below ends as soon as KnockBack is not active, so it must
        // not look too early.
        Wait(0.05);
        WaitUntil(
            [&] {
                // The condition also samples the height each time it is tried, which is how the
                // peak is found; the tolerances allow for a peak between two samples.
                top = std::max(top, view.GetNode().Position().y);
                return !view.Machine().IsStateActive(StateCode::KnockBack);
            },
            2);
        EXPECT_NEAR(view.GetNode().Position().y, floor, 0.01);
        return top - floor;
    };
    EXPECT_NEAR(heightOfFlight(), 0.46, 0.04); // (60 / 20)^2 / 2g
    hero().MasterSkill("no-knock-back");
    // Has to follow MasterSkill, as it sets the mass by the skills mastered. About a ninth of the
    // height is what three times the mass gives.
    hero().SetMassForSkill();
    EXPECT_NEAR(heightOfFlight(), 0.05, 0.015);
}

TEST_F(StatesTest, AShotHitsEveryoneInItsRangeAndTheDeadLeaveCoins) {
    ResetHero("ball2");
    hero().isAutoSkillMee1 = false;
    hero().GetNode().SetLocalPosition({0.6f, -0.36f});
    const Ref<Monster> pair[] = {Spawn(), Spawn()};
    for (Monster* monster : pair) {
        monster->speed = 0;
        monster->Coin = 3;
        monster->SetHp(1);
    }
    WaitUntil([&] { return pair[0]->IsDead() || pair[1]->IsDead(); }, 10);
    // Both must be dead at the moment the first is, which shows a single shot hitting two targets.
    EXPECT_TRUE(pair[0]->IsDead() && pair[1]->IsDead());
    Wait(1.1);
    // The references turn empty once the monsters are destroyed. Their 3 coins each are still in
    // the scene then, and are gone 1.2 seconds later.
    EXPECT_FALSE(pair[0] || pair[1]);
    EXPECT_EQ(Scene::Root().GetAllInChildren<CoinSprite>().size(), 6u);
    Wait(1.2);
    EXPECT_FALSE(Scene::FindShown<CoinSprite>() || Scene::FindShown<Modules::Skill::Show::MagicBullet>());
}

TEST_F(StatesTest, TextsOnOneSpotTakeTurnsAndAFloodIsNotQueuedForEver) {
    const auto shown = [] { return Scene::At("**/Bubble Text").GetAllInChildren<Text>().size(); };
    Wait(2);
    // All in one frame and on one spot. One text shows at first and more join in turn, but 3.5
    // seconds later none is left, so the 200 were not all queued.
    for (int i = 0; i < 200; ++i) hero().LoseHp(1);
    Wait(Driver::kFrameSeconds);
    EXPECT_EQ(shown(), 1u);
    Wait(0.5);
    EXPECT_GT(shown(), 1u);
    Wait(3);
    EXPECT_EQ(shown(), 0u);
}

} // namespace
} // namespace Vellmor::Testing
