/*
 * Everything that makes the hero grow between fights is played through its pages: the two skill
 * trees, build plans, rebirth and awakening. The tests tap as a player does, but give experience,
 * points and souls directly to the hero to reach a state quickly. They then compare what the pages
 * show with the hero, the managers and the saved data. Helpers in the fixture open the pages,
 * choose and learn nodes, and carry out a rebirth. The last tests look at the trees themselves:
 * their lines, what is hidden off the screen, and whether the texts fit in each language.
 */
#include "combat/creatures/Hero.h"
#include "driver/Journey.h"
#include "engine/core/Resources.h"
#include "foundation/Host.h"
#include "foundation/LocalizationManager.h"
#include "foundation/save/SystemUserData.h"
#include "foundation/save/UserData.h"
#include "growth/awaken/AwakenPanel.h"
#include "growth/plans/BuildPlanManager.h"
#include "growth/skill/LineManager.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillManager.h"
#include "growth/status/StatusManager.h"
#include "platform/local/LocalRewardedVideo.h"
#include "rewards/bonus/SubBonusUi.h"
#include "rewards/records/StatsManager.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoOffer.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Core::StatsManager;
using Core::Creatures::Hero;
using Modules::Skill::SkillManager;
using UI::SkillIcon;

// Most paths begin with a controller and one of its fields, so they hold wherever the node lies in
// the scene. Node hides the engine's class of that name within the fixture, which is why the tests
// write ::Vellmor::Node.
class Growth : public GameTest {
protected:
    Hero& hero() { return *Hero::Instance(); }
    // The tree node of a battle skill; its neighbours of "mee1" are in view when the page opens.
    std::string Node(std::string_view key) { return "SkillManager.battleSkillContent/" + std::string(key); }
    SkillIcon& Icon(std::string_view key) { return At(Node(key)).Need<SkillIcon>(); }
    // Lines have a direction: the pair must be given in the order in which the line stores it. The
    // search covers everything beside the node, hidden lines too. If none fits, the test is marked
    // as failed but goes on with a default colour.
    Color LineColour(std::string_view from, std::string_view to) {
        for (const UI::Line* line : At(Node(from) + "/..").GetAllInChildren<UI::Line>(true)) {
            if (line->skill1 == from && line->skill2 == to) return line->GetNode().Need<Image>().color;
        }
        ADD_FAILURE() << "no line from " << from << " to " << to;
        return {};
    }
    void OpenSkills() { Tap("/UI/Bottom Bar/Tabs/Skill"); }
    // The info panel slides in for a fifth of a second.
    void Choose(const std::string& target) {
        Tap(target);
        Wait(0.3);
    }
    // Learns by hand: the node is chosen first, because the button acts on whatever the info panel
    // shows.
    void Learn(std::string_view key) {
        Choose(Node(key));
        Tap("SkillInfo.button");
    }
    int Stat(const char* key) { return StatsManager::CurrentStats().Get(key); }
    Managers::BuildPlanManager& Plans() { return *Managers::ServiceManager::BuildPlanManager(); }
    // Rebirth from the status page, through its window; a super one watches the video first.
    void Reborn(bool super) {
        Tap("/UI/Bottom Bar/Tabs/Status");
        Tap("StatusManager.rebornWndBtn");
        if (super) {
            Tap("StatusManager.adsRebornBtn");
            Time::SetSpeed(0); // no fight levels the hero during the reel
            // Wait still counts while the game speed is 0, so the reel runs to its end although
            // the fight stands still.
            Wait(5.2);
            Time::SetSpeed(1);
        } else {
            Tap("StatusManager.rebornBtn");
        }
        // The rebirth sequence has to end before the story that follows it can be read away.
        Wait(3.5);
        ReadStory();
    }
};

TEST_F(Growth, LearningAlongAPathLightsItsLinesAndShowsOnTheStatusPage) {
    StartNewGame();
    hero().AddExp(100'000); // to the level cap, for the strength that the node turns into attack
    Tap("/UI/Bottom Bar/Tabs/Status");
    // Both values are kept from before the learning, since the later checks compare against them.
    const std::string attackBefore = TextOf("StatusManager.atkValue");
    const int points = hero().Skp;

    OpenSkills();
    EXPECT_EQ(Icon("atk-n-1").Stat(), SkillIcon::Status::Learnable);
    Choose(Node("atk-n-1"));
    EXPECT_EQ(TextOf("SkillInfo.name"), "Iron Knuckles I");
    EXPECT_TRUE(At("SkillInfo.button").Need<Button>().IsInteractable());
    Tap("SkillInfo.button");
    EXPECT_TRUE(hero().IsSkillMastered("atk-n-1"));
    EXPECT_EQ(hero().Skp, points - 1);
    EXPECT_EQ(Icon("atk-n-1").Stat(), SkillIcon::Status::Activated);
    EXPECT_EQ(TextOf("SkillInfo.btnActive"), "Learned");
    // Only the line to the learned node lights up; the one from the same start to "str-e-1" stays
    // dark.
    EXPECT_EQ(LineColour("mee1", "atk-n-1"), Core::LineManager::kLearned);
    EXPECT_EQ(LineColour("mee1", "str-e-1"), Core::LineManager::kDark);
    EXPECT_EQ(Stat("Stats_8"), 1);
    EXPECT_EQ(Stat("Stats_29"), 1);

    // The next node on the path opens only now that a neighbour is learned.
    EXPECT_TRUE(Icon("str-n-1").CanLearn());
    Tap("/UI/Bottom Bar/Tabs/Status");
    // Compared as numbers, because as texts "99" would come after "100".
    EXPECT_GT(std::stoi(TextOf("StatusManager.atkValue")), std::stoi(attackBefore));
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
}

TEST_F(Growth, TheFourSoulNodesExcludeEachOther) {
    StartNewGame();
    // Three points are there and the first soul node takes one. The other nodes are therefore
    // refused because of the choice and not for lack of points, and the 2 left at the end show
    // that no refusal cost anything.
    hero().AddSkp(3, "test");
    OpenSkills();
    Learn("soul-crt");
    for (const char* other : {"soul-atk", "soul-int", "soul-mag"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(hero().IsSkillConflicted(other));
        Choose(Node(other));
        EXPECT_FALSE(IsShown("SkillInfo.button"));
        EXPECT_EQ(TextOf("SkillInfo.subText"), "Another soul power was chosen; rebirth to choose again");
        EXPECT_EQ(LineColour("mee1", other), Core::LineManager::kClosed);
        // The button is hidden, but the manager itself must refuse as well when it is called
        // directly.
        EXPECT_FALSE(SkillManager::LearnSkillById(other));
    }
    EXPECT_EQ(hero().Skp, 2);
    EXPECT_EQ(LineColour("mee1", "soul-crt"), Core::LineManager::kLearned);
}

TEST_F(Growth, APlanLearnsOnLevelUpStopsAtABlockedNodeAndLearnsAgainAfterARebirth) {
    StartNewGame();
    OpenSkills();
    Tap("SkillManager.buildPlanButton");
    const std::string tree = "BuildPlanTreeController.battleSkillContent/";
    for (const char* key : {"atk-n-1", "soul-atk", "str-e-1"}) {
        Choose(tree + key);
        Tap("BuildPlanInfo.button");
    }
    // A plan always begins with "mee1", which the hero already knows. Four entries therefore need
    // only 3 skill points.
    EXPECT_EQ(Plans().GetPlanList(1), (std::vector<std::string>{"mee1", "atk-n-1", "soul-atk", "str-e-1"}));
    EXPECT_EQ(TextOf("MainPanelController.needSkpTxt"), "Skill points needed: 3");
    Tap("MainPanelController.useBtn");
    Tap("CommonConfirmWindow.applyButton");
    EXPECT_EQ(Plans().GetSelectPlan(), 1);
    Tap("MainPanelController.returnBtn");
    // Closing the panel writes the plans to the file of the game being played.
    EXPECT_THAT(Resources::Read(dataFolder.Path() + "/SaveFile.es3").value(),
                testing::HasSubstr(R"(["mee1","atk-n-1","soul-atk","str-e-1"])"));

    // A soul power learned by hand closes the plan's own choice, so the plan stops there.
    hero().AddExp(hero().GetExpNextLv());
    EXPECT_TRUE(hero().IsSkillMastered("atk-n-1"));
    // A point that is simply added does not set the plan going; otherwise it would be spent on
    // "soul-atk" before the tap below.
    hero().AddSkp(1, "test");
    Learn("soul-int");
    // The point of this level stays unspent. The plan does not skip the blocked "soul-atk" to
    // learn "str-e-1" behind it, but stops and remembers the key that held it up.
    hero().AddExp(hero().GetExpNextLv());
    EXPECT_FALSE(hero().IsSkillMastered("soul-atk"));
    EXPECT_EQ(Plans().errorSkillKey, "soul-atk");
    EXPECT_EQ(hero().Skp, 1);

    hero().AddExp(100'000);
    Reborn(false);
    EXPECT_FALSE(hero().IsSkillMastered("atk-n-1"));
    // After the rebirth the choice made by hand is gone. One large gift of experience brings
    // several levels, and the plan gets past the node that blocked it before.
    hero().AddExp(hero().GetExpNextLv() * 40);
    EXPECT_TRUE(hero().IsSkillMastered("soul-atk"));
    EXPECT_FALSE(hero().IsSkillConflicted("soul-atk") && !hero().IsSkillMastered("soul-atk"));
}

TEST_F(Growth, ThePlanTreeSaysWhereALockedSkillsScrollIsAsTheSkillPageDoes) {
    StartNewGame();
    OpenSkills();
    // The scroll of "ball1" lies in the Dewy Glade of Whisperwood.
    const std::string where = "Its scroll waits in Whisperwood-Dewy Glade; read it to learn this skill.";
    // The skill page and the plan tree have separate info panels, and both have to give the same
    // sentence for the same locked skill.
    Choose(Node("ball1"));
    EXPECT_EQ(TextOf("SkillInfo.desc"), where);
    Tap("SkillManager.buildPlanButton");
    Choose("BuildPlanTreeController.battleSkillContent/ball1");
    EXPECT_EQ(TextOf("BuildPlanInfo.name"), "????");
    EXPECT_EQ(TextOf("BuildPlanInfo.desc"), where);
}

TEST_F(Growth, ANewGameStartsWithThePlansOfItsOwnFile) {
    StartNewGame();
    // Plan 2 is changed and selected in the old game, so anything of it that leaked into the new
    // one would show below.
    Plans().AddSkillTtoPlan("atk-n-1", 2);
    Plans().SetSelectPlan(2);
    Launch(); // the old game is written on the way out, and read at the start
    Tap("TitlePageUiController.restartBtn");
    Tap("TitlePageUiController.restartNoticePanel/Panel/Confirm Btn");
    WaitForGame();
    // Zero means that no plan is selected; a level gained then learns nothing by itself.
    EXPECT_EQ(Plans().GetSelectPlan(), 0);
    EXPECT_EQ(Plans().GetPlanList(2), std::vector<std::string>{"mee1"});
    hero().AddExp(hero().GetExpNextLv());
    EXPECT_FALSE(hero().IsSkillMastered("atk-n-1"));
    EXPECT_EQ(UserData::data().Load<std::vector<std::string>>("BuildPlan_1"), std::vector<std::string>{"mee1"});

    // The counterpart: going on with the same file must bring back a changed plan, so the reset
    // belongs to the new game and not to each start.
    Plans().AddSkillTtoPlan("atk-n-1", 3);
    Launch();
    Continue(); // the same file again
    EXPECT_EQ(Plans().GetPlanList(3), (std::vector<std::string>{"mee1", "atk-n-1"}));
}

TEST_F(Growth, ThePlanPanelClosesEvenWhenTheDiskRefusesItsWrite) {
    StartNewGame();
    OpenSkills();
    Tap("SkillManager.buildPlanButton");
    // Asserted first, because a panel that never opened would also count as closed below.
    ASSERT_TRUE(IsShown("SkillManager.buildPlanGo"));
    // Each step of a write now reports failure. The panel has to close all the same, and the
    // refusal must come out as exactly one error.
    Host::Get().Data().failStep = [](auto, auto) { return true; };
    Tap("MainPanelController.returnBtn");
    EXPECT_FALSE(IsShown("SkillManager.buildPlanGo"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("SaveError: ")));
    // Taken back before the test ends, so that later writes go through again.
    Host::Get().Data().failStep = {};
}

TEST_F(Growth, TheRebirthWindowRollsNoFurtherThanTheGrowthTalentsLastLevel) {
    StartNewGame();
    // The reference is the total at the talent's last level. A stored level far above it, here the
    // largest int, must be held to the same total, and the window must still open with it.
    hero()._masteredTalents.Set("tl-grow", hero().GetTalentMaxLv("tl-grow"));
    const int last = Modules::Status::StatusManager::TargetTotal();
    hero()._masteredTalents.Set("tl-grow", INT32_MAX);
    EXPECT_EQ(Modules::Status::StatusManager::TargetTotal(), last);
    hero().AddExp(100'000);
    Tap("/UI/Bottom Bar/Tabs/Status");
    Tap("StatusManager.rebornWndBtn");
    EXPECT_FALSE(TextOf("StatusManager.growValue").empty());
}

TEST_F(Growth, TheRebirthWindowAddsUpTheLargestSavedRates) {
    StartNewGame();
    hero().AddExp(100'000);
    // Four times 2147483647 is far beyond what a 32-bit int can hold. A sum that wrapped around
    // could come out below zero and would be shown with a minus sign.
    for (const char* key : {"Hero/strRateTmp", "Hero/comRateTmp", "Hero/dexRateTmp", "Hero/intRateTmp"}) {
        UserData::data().Save(key, INT32_MAX);
    }
    Tap("/UI/Bottom Bar/Tabs/Status");
    Tap("StatusManager.rebornWndBtn");
    EXPECT_THAT(TextOf("StatusManager.growValue"), testing::Not(testing::StartsWith("-")));
}

TEST_F(Growth, APlainAndASuperRebirth) {
    StartNewGame();
    hero().AddExp(100'000);
    const int level = hero().Level;
    ASSERT_GE(level, hero().MinRebornLv());
    // Worked out before the rebirth, because the gain depends on the life that is about to end.
    const int souls = hero().Soul + hero().CalRebornSoulWithBuff();
    Tap("/UI/Bottom Bar/Tabs/Status");
    Tap("StatusManager.rebornWndBtn");
    // The window shows the rates already rolled for the next life. The hero must get exactly
    // these, so they are read from the page before the button is pressed and compared afterwards.
    const auto next = [&](const char* key) { return std::stof(TextOf(std::string("StatusManager.") + key)); };
    const float rates[] = {next("strRateRandValue"), next("comRateRandValue"), next("dexRateRandValue"),
                           next("intRateRandValue")};
    const float music = Core::SystemUserData::BgmVolume();
    // Clears away the events up to here, so that the one found later belongs to this rebirth.
    TakeEvents();
    Tap("StatusManager.rebornBtn");
    // The effect covers the window, but a second press by any other way during the sequence does nothing either.
    At("StatusManager").Need<Modules::Status::StatusManager>().RebornOnClick();
    Wait(3.5);
    ReadStory();
    EXPECT_EQ(hero().Soul, souls);
    EXPECT_EQ(hero().Level, 1);
    EXPECT_EQ(hero().Skp, 0);
    EXPECT_FLOAT_EQ(hero().strRate, rates[0]);
    EXPECT_FLOAT_EQ(hero().comRate, rates[1]);
    EXPECT_FLOAT_EQ(hero().dexRate, rates[2]);
    EXPECT_FLOAT_EQ(hero().intRate, rates[3]);
    // One rebirth is counted although the button's action was called twice.
    EXPECT_EQ(Stat("Stats_28"), 1);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::StartsWith(R"(quality_levelup{"levelup":1,)")));
    EXPECT_TRUE(IsShown("/UI/Contents/3 Battle"));
    // The rates of the life after this one are already rolled and stored.
    EXPECT_TRUE(UserData::data().KeyExists("Hero/strRateTmp"));
    // The sequence may change the music while it runs, but must leave the player's setting as it
    // found it.
    EXPECT_EQ(Core::SystemUserData::BgmVolume(), music);
    // The first life's end offers the first-purchase pack, once.
    EXPECT_TRUE(IsShown("FirstPay"));
    EXPECT_EQ(Controllers::SubBonus::SubBonusUi::CurrentEntrance(), "MainMenu");
    Tap("SubBonusUi.closeBtn");

    hero().AddExp(100'000);
    Reborn(true);
    EXPECT_EQ(hero().Level, 1);
    // A super rebirth starts the life with three skill points, where the plain one above gave
    // none.
    EXPECT_EQ(hero().Skp, 3);
    EXPECT_EQ(Stat("Stats_28"), 2);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::StartsWith(R"(quality_levelup{"levelup":2,)")));
    EXPECT_FALSE(IsShown("/UI/Bonus/Window"));

    // A rebirth video that ends with the window closed, or too early in a life, starts nothing.
    WaitUntil(VideoOffer::IsReady, 16);
    At("StatusManager.adsRebornBtn").GetInParents<Modules::Status::StatusManager>()->AdsRebornOnClick();
    Wait(LocalRewardedVideo::kReelSeconds + 3.5);
    EXPECT_EQ(Stat("Stats_28"), 2);
    EXPECT_EQ(hero().Skp, 3);
}

TEST_F(Growth, AnAwakeningIsChosenFromItsOfferAndEndsWithTheLife) {
    StartNewGame();
    Journey::SkipAhead(*driver, 0.5f);
    // Level 61 is 11 past fifty, and each begun ten opens a slot, which makes two.
    hero().Level = 61; // two slots
    Tap("/UI/Bottom Bar/Tabs/Status");
    Tap("/UI/Contents/1 Status/Body/Hero/Awaken");
    const std::string slots = "AwakenPanelController.content/";
    EXPECT_EQ(At("AwakenPanelController.content").ChildCount(), 2);
    EXPECT_EQ(TextOf("AwakenPanelController.nextAwakenLevel"), "70");

    Tap(slots + "AwakenSlot(Clone)/Selection/Choose");
    const auto offer = [&] {
        std::vector<std::string> names;
        for (const ::Vellmor::Node* choice : At("AwakenSelectController.content").Children()) {
            names.push_back(choice->Need<Text>("Name").GetText());
        }
        return names;
    };
    const std::vector<std::string> first = offer();
    EXPECT_EQ(first.size(), 4u);
    // Nothing is chosen yet, so there is nothing to confirm.
    EXPECT_FALSE(At("AwakenSelectController.confirm").Need<Button>().IsInteractable());
    Tap("/View Root/AwakenSelect(Clone)/Panel/Close");
    Wait(0.1);
    Tap(slots + "AwakenSlot(Clone)/Selection/Choose");
    // Closing the window without a choice must not be a way to get other abilities.
    EXPECT_EQ(offer(), first); // read back, not drawn again

    Tap("AwakenSelectController.content/AwakenChoice(Clone)");
    Tap("AwakenSelectController.confirm");
    Wait(0.1);
    // The first choice of the offer was tapped, so its name has to stand in the slot.
    EXPECT_EQ(TextOf(slots + "AwakenSlot(Clone)/Information/Name"), first[0]);
    EXPECT_EQ(Controllers::Awaken::AwakenPanelController::MasteredAbilities().size(), 1u);
    EXPECT_FALSE(UserData::data().KeyExists("Awaken/Selected Abilities")); // the next slot draws anew

    Tap("/UI/Contents/1 Status/Awaken Panel/Panel/Close");
    Reborn(false);
    // Both the list in memory and the whole saved entry have to go, or the next start would bring
    // the abilities back.
    EXPECT_EQ(Controllers::Awaken::AwakenPanelController::MasteredAbilities().size(), 0u);
    EXPECT_FALSE(UserData::data().KeyExists("Awaken"));
}

TEST_F(Growth, PlansKeepTheirOwnSoulChoiceAndClearBackToTheFirstNode) {
    StartNewGame();
    Managers::BuildPlanManager& plans = Plans();
    for (int plan = 1; plan <= 5; ++plan) EXPECT_EQ(plans.GetPlanList(plan), std::vector<std::string>{"mee1"});
    // The selection is stored only once a plan is selected; until then the key does not exist.
    EXPECT_FALSE(UserData::data().KeyExists("SelectPlan"));
    plans.AddSkillTtoPlan("soul-int", 2);
    // With "soul-int" in plan 2, all four soul nodes count as taken there, the chosen one
    // included. Plan 3 is not touched by it.
    for (const char* soul : {"soul-atk", "soul-int", "soul-crt", "soul-mag"}) {
        EXPECT_TRUE(plans.IsSkillConflicted(soul, 2));
        EXPECT_FALSE(plans.IsSkillConflicted(soul, 3));
    }
    plans.RemoveSkillFormPlan("soul-int", 2);
    EXPECT_FALSE(plans.IsSkillConflicted("soul-crt", 2));
    // Removing a node that is no longer in the plan changes nothing.
    plans.RemoveSkillFormPlan("soul-int", 2);
    // There are five plans; a number beyond them gives -1 and no entry.
    EXPECT_EQ(plans.GetSkillNumberFormPlan("mee1", 6), -1);
    plans.AddSkillTtoPlan("atk-n-1", 3);
    plans.SetSelectPlan(3);
    // Clearing empties the plan down to "mee1" but keeps it selected, with nothing left for it to
    // learn.
    plans.ClearPlan(3);
    EXPECT_EQ(plans.GetPlanList(3), std::vector<std::string>{"mee1"});
    EXPECT_EQ(plans.GetSelectPlan(), 3);
    EXPECT_EQ(plans.GetNextAutoLearnSkillNum(), 0);
    EXPECT_EQ(UserData::data().Load<std::vector<std::string>>("BuildPlan_2"), std::vector<std::string>{"mee1"});
}

TEST_F(Growth, EveryLineOfTheBattleTreeRunsFromItsNodeToTheNodeItLinks) {
    StartNewGame();
    OpenSkills();
    const auto centre = [](const ::Vellmor::Node& node) { return node.WorldTransform()(Vec2{}); };
    const ::Vellmor::Node& content = At("SkillManager.battleSkillContent");
    int lines = 0;
    for (const UI::Line* line : content.GetAllInChildren<UI::Line>(true)) {
        const ::Vellmor::Node& drawn = line->GetNode();
        // A line is drawn as a bar from its own origin along its width. Taking the point at x =
        // width through the world transform includes rotation and scale, and gives the place where
        // the bar really ends.
        const Vec2 start = centre(drawn), end = drawn.WorldTransform()(Vec2{drawn.Size().x, 0});
        const Vec2 from = centre(At(Node(line->skill1))), to = centre(At(Node(line->skill2)));
        EXPECT_LT((start - from).Length(), 1.0f) << line->skill1 << " to " << line->skill2;
        EXPECT_LT((end - to).Length(), 1.0f) << line->skill1 << " to " << line->skill2;
        ++lines;
    }
    // Guards the loop above, which would pass without a single check if no lines were found.
    EXPECT_GT(lines, 200);
}

// Every node and line of the battle tree is shown exactly when it lies within a tenth of a screen of the view. The
// nodes and lines that are wrongly shown or hidden, by key.
std::vector<std::string> WronglyCulled() {
    std::vector<std::string> wrong;
    const auto check = [&](const ::Vellmor::Node& node, const std::string& name) {
        // Nodes and lines are judged alike, each by its own position. Both errors count: shown
        // outside the margin and hidden inside it.
        if (node.IsShown() != SkillIcon::InView(node.Position(), 0.1f)) wrong.push_back(name);
    };
    for (const Ref<::Vellmor::Node>& node : SkillManager::BattleSkills()) {
        check(*node, node->Name());
        for (const Ref<::Vellmor::Node>& line : node->Need<SkillIcon>().Lines()) {
            check(*line, node->Name() + " " + line->Name());
        }
    }
    return wrong;
}

TEST_F(Growth, TheBattleTreeShowsWhatIsInViewAndCullsAtOnceWhenItJumps) {
    StartNewGame();
    OpenSkills();
    // The page culls once a second, so a little more than a second is sure to include a pass.
    Wait(1.1);
    EXPECT_THAT(WronglyCulled(), testing::IsEmpty()) << "after a pass";
    int hidden = 0;
    for (const Ref<::Vellmor::Node>& node : SkillManager::BattleSkills()) {
        for (const Ref<::Vellmor::Node>& line : node->Need<SkillIcon>().Lines()) hidden += !line->IsShown();
    }
    // Without hidden lines the check above would also pass on a tree that culls nothing.
    EXPECT_GT(hidden, 100) << "most lines of the large tree lie off the screen";

    // Far off in a corner, and then back to the first node by a jump of the view.
    ::Vellmor::Node& content = At("SkillManager.battleSkillContent");
    const auto away = [&] {
        content.SetAnchoredPosition({2500, 2500});
        Wait(1.1);
        // The first node has to be hidden here, or coming back would leave nothing to correct. The
        // assertion ends only this lambda and not the test.
        ASSERT_FALSE(At(Node("mee1")).IsShown());
    };
    away();
    Tap("SkillManager.talentToggle");
    Tap("SkillManager.skillToggle");
    // No wait comes before this check: the change of tab has to cull by itself and not leave it to
    // the next pass.
    EXPECT_THAT(WronglyCulled(), testing::IsEmpty()) << "after a change of tab";
    away();
    Tap("/UI/Bottom Bar/Tabs/Status");
    OpenSkills();
    EXPECT_THAT(WronglyCulled(), testing::IsEmpty()) << "on coming back to the page";
}

// The page's pass, once a second, shows a node that has come into view; its lines come with it, in that frame, even
// for a node shown for the first time, whose own timer has not begun.
TEST_F(Growth, ANodeThatComesIntoViewBringsItsLinesInTheSameFrame) {
    StartNewGame();
    OpenSkills();
    Wait(1.1);
    const auto shownNodes = [] {
        std::vector<std::string> names;
        for (const Ref<::Vellmor::Node>& node : SkillManager::BattleSkills()) {
            if (node->IsShown()) names.push_back(node->Name());
        }
        return names;
    };
    for (const Vec2 place : {Vec2{2500, 2500}, Vec2{-2500, -2500}, Vec2{0, 0}}) {
        // Noted before the move, so that the loop can tell the frame in which the pass changes
        // what is shown.
        const std::vector<std::string> before = shownNodes();
        At("SkillManager.battleSkillContent").SetAnchoredPosition(place);
        // Steps one frame at a time and stops at the first change, so that the check below sees
        // that very frame. A longer wait would give late lines time to catch up.
        for (int frame = 0; frame < 70 && shownNodes() == before; ++frame) Wait(Driver::kFrameSeconds);
        ASSERT_NE(shownNodes(), before) << "the page's pass came";
        EXPECT_THAT(WronglyCulled(), testing::IsEmpty()) << "at " << place.x << ", " << place.y;
    }
}

TEST_F(Growth, TheInfoPanelOfATalentShowsItsLevelAndItsPriceInSouls) {
    StartNewGame();
    OpenSkills();
    Tap("SkillManager.talentToggle");
    Choose("SkillManager.talentSkillContent/tl-reborn"); // it wants five levels of "tl-grow" first
    EXPECT_EQ(TextOf("SkillInfo.name"), "Lock of Fate Lv.0");
    // The price is shown even though the node is still closed and its button cannot be pressed.
    EXPECT_EQ(TextOf("SkillInfo.btnCostValue"), "400");
    EXPECT_EQ(At("SkillInfo.btnCostImage").Need<Image>().sprite, Sprite::Load("UI/Icons/top_bar_soul"));
    EXPECT_FALSE(At("SkillInfo.button").Need<Button>().IsInteractable());
    EXPECT_EQ(TextOf("SkillInfo.btnActive"), "Level Up");

    // Both trees use the same panel, so price and icon have to change back from souls to skill
    // points.
    Tap("SkillManager.skillToggle");
    Choose(Node("mee1"));
    EXPECT_EQ(TextOf("SkillInfo.btnCostValue"), "1");
    EXPECT_EQ(At("SkillInfo.btnCostImage").Need<Image>().sprite, Sprite::Load("UI/Icons/top_bar_skill"));
}

// Short of souls or of skill points, the button says so, as the village's buttons do, and the price turns red.
TEST_F(Growth, AnOpenNodeThatThePlayerCannotPayForSaysWhatIsShort) {
    StartNewGame();
    hero().Soul = 0;
    hero().Skp = 0;
    OpenSkills();
    // Each tree has its own currency and wording: battle nodes cost skill points, talents cost
    // souls. "pay" gives what the case lacks.
    const struct {
        const char* tree;
        const char* node;
        const char* shortLabel;
        const char* label;
        std::function<void()> pay;
    } cases[] = {
        {"SkillManager.skillToggle", "SkillManager.battleSkillContent/atk-n-1", "No skill points", "Learn",
         [&] { hero().AddSkp(1, "test"); }},
        {"SkillManager.talentToggle", "SkillManager.talentSkillContent/tl-level", "Too few souls", "Level Up",
         [&] { hero().Soul = 1'000'000; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        Tap(c.tree);
        Choose(c.node);
        EXPECT_FALSE(At("SkillInfo.button").Need<Button>().IsInteractable());
        EXPECT_EQ(TextOf("SkillInfo.btnActive"), c.shortLabel);
        c.pay();
        // Paying alone does not touch the page; choosing the node again has to bring the panel up
        // to date.
        Choose(c.node);
        EXPECT_TRUE(At("SkillInfo.button").Need<Button>().IsInteractable());
        EXPECT_EQ(TextOf("SkillInfo.btnActive"), c.label);
        Tap("SkillInfo/Close");
    }
}

TEST_F(Growth, TheLegendOfTheTreeTogglesAndIsPutAwayWithThePage) {
    StartNewGame();
    OpenSkills();
    const std::string button = "/UI/Contents/2 Skill/Map/Tools/Battle Help/Legend";
    const std::string legend = "/UI/Contents/2 Skill/Map/TreeDetails/Legend";
    Tap(button);
    EXPECT_TRUE(IsShown(legend));
    Tap(button);
    EXPECT_FALSE(IsShown(legend));
    // Opened once more and left open, so that only leaving the page can have put it away.
    Tap(button);
    Tap("/UI/Bottom Bar/Tabs/Status");
    OpenSkills();
    EXPECT_FALSE(IsShown(legend));
    Tap("SkillManager.talentToggle");
    EXPECT_FALSE(IsShown(button)); // it tells of the battle tree alone
}

TEST_F(Growth, EachTreeSaysWhatItsNodesAreAndEveryHelpWearsTheFaceOfItsNeighbours) {
    StartNewGame();
    OpenSkills();
    const std::string tools = "/UI/Contents/2 Skill/Map/Tools/";
    // The zoom button's sprite serves as the measure for the help buttons of both trees.
    const Sprite face = At(tools + "ZoomIn").Need<Image>().sprite;
    EXPECT_EQ(TextOf("SkillManager.hint"), "Drag to explore; tap a skill to read it");
    EXPECT_EQ(At(tools + "Battle Help/SkillHelp").Need<Image>().sprite, face);
    Tap("SkillManager.talentToggle");
    EXPECT_EQ(TextOf("SkillManager.hint"), "Drag to explore; tap a talent to read it");
    EXPECT_EQ(At(tools + "TalentHelp").Need<Image>().sprite, face);
    // The language changes while the page is open, and the hint must follow without the page being
    // opened again. The other tree's hint follows with the tab.
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
    EXPECT_EQ(TextOf("SkillManager.hint"), "ドラッグで移動、才能をタップで詳細");
    Tap("SkillManager.skillToggle");
    EXPECT_EQ(TextOf("SkillManager.hint"), "ドラッグで移動、スキルをタップで詳細");

    const std::string status = "/UI/Contents/1 Status/";
    Tap("/UI/Bottom Bar/Tabs/Status");
    // The "**" stands for any depth, so the buttons are found wherever they lie on the page.
    EXPECT_EQ(At(status + "**/StatusHelp").Need<Image>().sprite, At(status + "**/Awaken").Need<Image>().sprite);
}

TEST_F(Growth, NoTextOfTheGrowthScreensOverflowsInAnyLanguage) {
    StartNewGame();
    Journey::SkipAhead(*driver, 0.4f);
    for (const std::string_view language : {LocalizationManager::TraditionalChinese, LocalizationManager::Japanese,
                                            LocalizationManager::English, LocalizationManager::SimplifiedChinese}) {
        // Names the language in a failure, as the same screens come round four times.
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        const auto fits = [&](const std::string& screen) { EXPECT_THAT(Overflowing(), testing::IsEmpty()) << screen; };
        OpenSkills();
        // A node is chosen first, so that the info panel is filled and its long texts are measured
        // too.
        Choose(Node("soul-atk"));
        fits("battle tree");
        Tap("SkillManager.talentToggle");
        Choose("SkillManager.talentSkillContent/tl-grow");
        fits("talent tree");
        Tap("SkillManager.skillToggle");
        Tap("SkillManager.buildPlanButton");
        Choose("BuildPlanTreeController.battleSkillContent/mee1");
        fits("build plans");
        Tap("MainPanelController.returnBtn");
        Tap("/UI/Bottom Bar/Tabs/Status");
        fits("status");
        Tap("StatusManager.rebornWndBtn");
        fits("rebirth");
        // Each window is closed again before the next one is opened, because the following taps,
        // and the next language, start from the open page.
        Tap("/UI/Contents/1 Status/Reborn Window/Panel/Close");
        Tap("/UI/Contents/1 Status/Body/Hero/Awaken");
        fits("awakening");
        Tap("AwakenPanelController.content/AwakenSlot(Clone)/Selection/Choose");
        fits("awakening offer");
        Tap("/View Root/AwakenSelect(Clone)/Panel/Close");
        Tap("/UI/Contents/1 Status/Awaken Panel/Panel/Close");
        Wait(0.1);
    }
}

} // namespace
} // namespace Vellmor::Testing
