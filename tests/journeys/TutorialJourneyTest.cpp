#include "combat/creatures/Hero.h"
#include "engine/core/Time.h"
#include "foundation/boot/GameManager.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"
#include "support/GameTest.h"
#include "village/equipment/EquipItemModel.h"
#include "village/equipment/EquipManager.h"
#include "foundation/save/UserData.h"
#include "village/spirits/SpiritModel.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;
using Modules::Map::LoopStage;

constexpr Vec2 kScreen{1242, 2688};
constexpr const char* kVillage = "/UI/Contents/4 Village";

class TutorialJourney : public GameTest {
protected:
    TutorialJourney() { withTutorials = true; }
    TutorialsManager& Tutorials() { return *TutorialsManager::Instance(); }
    Hero& hero() { return *Hero::Instance(); }

    // Waits for the bubble of the step, checks that it lies on the screen, and does what it asks.
    void Follow(int step, std::string_view target) {
        SCOPED_TRACE("step " + std::to_string(step));
        WaitUntil([&] { return Tutorials().CurStep() == step && Tutorials().InfoGo(); }, 10);
        ExpectOnScreen(*Tutorials().InfoGo());
        EXPECT_THAT(Overflowing(), testing::Not(testing::Contains(testing::HasSubstr("Bubble"))));
        Tap(target);
        WaitUntil([&] { return Tutorials().OverStep()[step]; }, 3);
    }
    static void ExpectOnScreen(const Node& bubble) {
        const Bounds box = bubble.WorldBounds();
        const Vec2 low{std::min(box.min.x, box.max.x), std::min(box.min.y, box.max.y)};
        const Vec2 high{std::max(box.min.x, box.max.x), std::max(box.min.y, box.max.y)};
        EXPECT_GE(low.x, 0);
        EXPECT_GE(low.y, 0);
        EXPECT_LE(high.x, kScreen.x);
        EXPECT_LE(high.y, kScreen.y);
    }
    void FightTheBoss(const char* stage) {
        Tap("/UI/Bottom Bar/Tabs/Battle");
        WaitUntil([&] { return IsShown("BattlePageUiController.bossBtn"); }, 600);
        Tap("BattlePageUiController.bossBtn");
        WaitUntil([&] { return LoopStage::IsStageCleared(stage); }, 300);
        ReadStory();
    }
    void EnterFromMap(const char* area, const char* stage) {
        Tap("/UI/Bottom Bar/Tabs/Map");
        Tap(std::string("/UI/Contents/6 Map/Areas/Viewport/Content/") + area);
        Tap(std::string("/UI/Contents/6 Map/Stages/Viewport/Content/") + stage);
        Wait(0.5);
        ReadStory();
    }
};

TEST_F(TutorialJourney, FromNewGameThroughEveryStepByTheBubbles) {
    StartNewGame();
    Time::SetSpeed(5);
    // The opening story queues the battle page's own step first.
    Follow(17, "/UI/Bottom Bar/Tabs/Book");
    Follow(18, "/UI/Contents/5 Book/Pages/Monsters/Upper");

    Tap("/UI/Bottom Bar/Tabs/Battle");
    WaitUntil([&] { return hero().Level > 1; }, 120);
    Follow(0, "/UI/Bottom Bar/Tabs/Skill");
    Follow(1, "SkillManager.battleSkillContent/soul-atk");

    FightTheBoss("Forest_1");
    Follow(2, "/UI/Bottom Bar/Tabs/Map");
    Tap("/UI/Contents/6 Map/Stages/Viewport/Content/Forest_2");
    Follow(3, "/UI/Bottom Bar/Tabs/Village");
    Follow(4, std::string(kVillage) + "/Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade");
    Tap("UpgradeWindow.upgradeButton"); // the weapon is made, for the spirit's link later
    if (IsShown("UpgradeWindow.closeButton")) Tap("UpgradeWindow.closeButton");

    FightTheBoss("Forest_2");
    Follow(5, "/UI/Bottom Bar/Tabs/Village");
    Follow(6, std::string(kVillage) + "/Tabs/Scroll");

    Tap("/UI/Bottom Bar/Tabs/Battle");
    WaitUntil([&] { return hero().Level > 9; }, 3600);
    Follow(7, "/UI/Bottom Bar/Tabs/Skill");
    Follow(8, "/UI/Contents/2 Skill/Tabs/Talent");

    Tap("/UI/Bottom Bar/Tabs/Battle");
    WaitUntil([&] { return hero().Level >= 15; }, 3600);
    Tap("/UI/Bottom Bar/Tabs/Battle"); // a tab at level 15 tells the rebirth story
    ReadStory();
    Follow(9, "/UI/Bottom Bar/Tabs/Status");
    Follow(10, "StatusManager.rebornWndBtn");
    Follow(11, "StatusManager.refreshBtn");
    Tap("/UI/Contents/1 Status/Reborn Window/Panel/Close");

    // The bridge is many bosses away, for a hero who learns no skills here: what the developer panel's stage
    // button does (with the panel on, this test's quick taps would keep opening it).
    Modules::Map::BaseStage::UnlockAllStage();
    EnterFromMap("Bridge", "Bridge_2");
    Follow(12, "/UI/Bottom Bar/Tabs/Map");
    Follow(13, "/UI/Contents/6 Map/Areas/Viewport/Content/Forest");

    // A spirit from a rift comes home when the rift ends, and the stage is entered again on the battle page.
    // A rift won, and back on the normal stage with a spirit: the rift's spirits are not handed over yet, so the
    // developer panel's spirit stands in for them.
    Modules::Map::ExStage::OpenExStage();
    Wait(1.1);
    hero().Leaf = 10;
    SpiritsController::AddCheatSpirit(1, 2);
    std::string area;
    for (const auto& row : GameManager::AreaDataArray()) {
        if (area.empty() && Modules::Map::ExStage::HasException(row.key)) area = row.key;
    }
    ASSERT_FALSE(area.empty());
    Tap("/UI/Bottom Bar/Tabs/Battle");
    Tap("/UI/Bottom Bar/Tabs/Map");
    Tap("/UI/Contents/6 Map/Areas/Viewport/Content/" + area);
    Tap("/UI/Contents/6 Map/Stages/Viewport/Content/" + area + "_Ex");
    Wait(0.5);
    Tap("ExStageInfo.enterButton");
    WaitUntil([&] { return IsShown("ExStageEndPopupWithBonus.returnBtn"); }, 600);
    Tap("ExStageEndPopupWithBonus.returnBtn");
    Wait(0.5);
    ReadStory();
    Follow(14, "/UI/Bottom Bar/Tabs/Village");
    Tap(std::string(kVillage) + "/Tabs/Weapon");
    WaitUntil([] { return EquipManager::GetAll().front()->lv > 0; }, 120); // the smith finishes the first weapon
    // The link step waits for a spirit that would add something to the weapon on view: the rift's spirit adds "+0".
    ASSERT_FALSE(EquipManager::GetAll().front()->GainsFrom(*SpiritsController::models().front()));
    Wait(3);
    EXPECT_NE(Tutorials().CurStep(), 15);
    UserData::data().Save("Spirit/striker", Value::Object{{"lv", 1}, {"exp", 0}, {"iconId", "Spirit-A1-1"},
                                                          {"name", "Striker"}, {"status", Value::Array{Value("Atk-S")}}});
    auto striker = std::make_shared<SpiritModel>();
    striker->Load("Spirit/striker");
    SpiritsController::models().push_back(striker);
    EquipManager::GetAll().front()->efs[0] = 100; // its attack, a share of which the spirit adds
    ASSERT_TRUE(EquipManager::GetAll().front()->GainsFrom(*striker));
    Follow(15, std::string(kVillage) + "/Showcases/Upper/EquipmentDetails/Buttons/Connect");
    Tap("SpiritConnectUiView.closeBtn");

    hero().AddSoul(10'000, "test"); // the developer panel's souls, spent on the level cap through the talent tree
    Tap("/UI/Bottom Bar/Tabs/Skill");
    Tap("/UI/Contents/2 Skill/Tabs/Talent");
    Tap("SkillManager.talentSkillContent/tl-level");
    Wait(0.3);
    while (hero().GetTalentValue("tl-level") < 50) Tap("SkillInfo.button");
    Tap("/UI/Contents/2 Skill/Tabs/Skill"); // the plans belong to the battle skills
    Follow(16, "/UI/Contents/2 Skill/Map/Plan");

    Wait(0.2);
    EXPECT_FALSE(Tutorials().IsEnabled());
    for (const auto& set : Tutorials().UnlockSets()) EXPECT_FALSE(set.go) << set.name;
    int guides = 0;
    for (const std::string& event : TakeEvents()) guides += event.starts_with("guide{");
    EXPECT_EQ(guides, TutorialsManager::kSteps);
}

} // namespace
} // namespace Vellmor::Testing
