#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"
#include "driver/Journey.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/Modal.h"
#include "stages/BaseStage.h"
#include "stages/exception/ExStage.h"
#include "support/GameTest.h"
#include "village/equipment/EquipManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;
using Core::Creatures::Monster;
using Modules::Map::BaseStage;
using Modules::Map::ExStage;

// One page, or a tab of one, as a player reaches it from the battle page of a game well under way.
struct Page {
    const char* name;
    std::vector<std::string> taps; // from the battle page, each after a look
    std::vector<std::string> roots; // where its controls are; the windows that they open count wherever they are
    bool inRift = false;            // played inside a rift
    bool onTitle = false;           // the title page, before Continue
    // Controls that keep their meaning, so that two presses are two: a talent's Level Up levels twice.
    std::vector<std::string> keeps = {};
    double closedSeconds = 0; // how long the game was closed before it is continued
    void (*prepare)() = nullptr; // what is changed on top of the save, once the game is up
};

void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }

// A control as the sweep found it: where a finger taps it, in screen units from the top left, and what it is.
struct Spot {
    Vec2 at;
    std::string path;
};

// What a player can tell of the game a moment after a tap: the save, the controls on the screen with the state of
// each toggle, and what was reported to analytics.
struct Outcome {
    std::map<std::string, std::string> save;
    std::set<std::string> screen;
    std::vector<std::string> events;
    bool operator==(const Outcome&) const = default;
};

// Every control of a page, and of the window that it opens, pressed twice by one finger back to back, 3 frames
// apart, must do what one press does: nothing paid twice, and nothing done that the player did not choose. Each
// press starts again from the same save, seed and clock, so the two outcomes are comparable to the byte.
class PressedTwice : public GameTest, public testing::WithParamInterface<Page> {
protected:
    void SetUp() override {
        StartNewGame();
        Journey::SkipAhead(*driver, 0.5f);
        ReadStory();
        for (int rarity = 0; rarity < 3; ++rarity) {
            for (int i = 0; i < 2; ++i) SpiritsController::AddCheatSpirit(rarity, 0);
        }
        Hero& hero = *Hero::Instance();
        hero.Leaf = 10;
        // Weapons at their top level can be rebuilt and linked; the rest can still be upgraded.
        for (EquipItemModel* item : EquipManager::GetAll()) {
            if (item->GetItemType() == EquipItemModel::ItemType::Weapon) item->CheatLvMax();
        }
        // Every story page is read, so that none comes up in the middle of a press.
        for (const auto& story : GameManager::Config().story.dataArray) UserData::data().Save("Story/" + story.key, true);
        ExStage::OpenExStage();
        Wait(1.1);
        Settle();
        UserData::Save("auto");
        UserData::Save("auto"); // a second copy, so the save list has a row to load
        driver->Quit(); // which notes the time of leaving, for the offline bonus
        Kill();
        start = options.simulatedNow;
        std::filesystem::copy(dataFolder.Path(), kept.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    // After what opens by itself: story pages, and the bonus window with the day's login bonus.
    void Settle() {
        ReadStory();
        if (IsShown("/UI/Bonus/Window")) Tap("SubBonusUi.closeBtn");
        Wait(0.3);
    }

    // The page as the sweep starts from it, from the kept save.
    void Reach(const Page& page) {
        Kill();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::copy(kept.Path(), dataFolder.Path(), std::filesystem::copy_options::recursive);
        options.simulatedNow = start;
        Launch(page.closedSeconds);
        if (page.onTitle) {
            Wait(0.3);
        } else {
            Continue();
            Settle();
        }
        if (page.prepare) page.prepare();
        if (page.inRift) {
            const auto& areas = GameManager::AreaDataArray();
            const auto area = std::ranges::find_if(areas, [](const auto& row) { return ExStage::HasException(row.key); });
            ASSERT_NE(area, areas.end());
            Tap("/UI/Bottom Bar/Tabs/Map");
            Tap("/UI/Contents/6 Map/Areas/Viewport/Content/" + area->key);
            Tap("/UI/Contents/6 Map/Stages/Viewport/Content/" + area->key + "_Ex");
            Tap("ExStageInfo.enterButton");
            Wait(0.3);
            ReadStory();
            ASSERT_TRUE(ExStage::IsInExStage());
            Tap("/UI/Bottom Bar/Tabs/Battle");
        }
        for (const std::string& tap : page.taps) {
            Tap(tap);
            Wait(0.3);
        }
        Wait(0.7);
    }

    // Every control that a tap at its centre reaches now.
    static std::vector<Spot> Controls(const std::vector<std::string>& roots) {
        std::vector<Spot> spots;
        for (Control* control : Scene::Root().GetAllInChildren<Control>()) {
            const Node& node = control->GetNode();
            const std::string path = node.Path();
            if (!roots.empty() && std::ranges::none_of(roots, [&](const auto& root) { return path.starts_with(root); }))
                continue;
            if (!control->IsLive() || !node.HasRect() || !control->IsInteractable()) continue;
            const Vec2 center = node.WorldBounds().Center();
            const Node* hit = Input::HitTest(center);
            if (!hit || !(hit == &node || hit->IsInside(node))) continue;
            if (std::ranges::any_of(spots, [&](const Spot& spot) { return spot.path == path; })) continue;
            spots.push_back({{center.x, kScreenSize.y - center.y}, path});
        }
        return spots;
    }

    Outcome Look() {
        // A video plays for five seconds; what it pays and reports comes after.
        for (int frames = 0; frames < 600 && IsShown("StandInReel"); ++frames) Wait(Driver::kFrameSeconds);
        Wait(0.5);
        Outcome outcome;
        if (*GameManager::IsGameStarted) GameManager::Save(); // the hero and the stage into the save, without the disk
        for (const std::string& key : UserData::data().GetKeys()) {
            outcome.save[key] = UserData::data().Find(key)->ToJson();
        }
        for (Control* control : Scene::Root().GetAllInChildren<Control>()) {
            if (!control->IsLive()) continue;
            const auto* toggle = dynamic_cast<const Toggle*>(control);
            outcome.screen.insert(control->GetNode().Path() + (toggle && toggle->IsOn() ? " (on)" : ""));
        }
        outcome.events = TakeEvents();
        return outcome;
    }

    // What the page shows after one press on the spot, or two, having first pressed the spots `before` one at a time.
    // With `opened`, also the controls that the presses brought up: those of the windows that they opened. A tap
    // takes 3 frames, so two presses are 3 frames apart, and `apart` seconds more.
    Outcome Press(const Page& page, const std::vector<Vec2>& before, Vec2 at, int presses,
                  std::vector<Spot>* opened = nullptr, double apart = 0, const std::function<void()>& reached = {}) {
        Reach(page);
        if (reached) reached();
        for (const Vec2 spot : before) {
            driver->TapAt(spot);
            Wait(1);
        }
        const std::vector<Spot> earlier = opened ? Controls({}) : std::vector<Spot>();
        TakeEvents();
        driver->TapAt(at);
        Wait(apart);
        if (presses == 2) {
            driver->TapAt(at);
        } else {
            Wait(3 * Driver::kFrameSeconds);
        }
        Wait(1);
        if (opened) {
            for (const Spot& now : Controls({})) {
                if (std::ranges::none_of(earlier, [&](const Spot& was) { return was.path == now.path; }))
                    opened->push_back(now);
            }
        }
        return Look();
    }

    // The first few differences, for the message.
    static std::string Difference(const Outcome& once, const Outcome& twice) {
        std::string text;
        for (const auto& [key, value] : twice.save) {
            const auto found = once.save.find(key);
            if (found == once.save.end() || found->second != value) text += " save " + key + ";";
        }
        for (const std::string& path : twice.screen) {
            if (!once.screen.contains(path)) text += " now shown: " + path + ";";
        }
        for (const std::string& path : once.screen) {
            if (!twice.screen.contains(path)) text += " no longer shown: " + path + ";";
        }
        if (once.events != twice.events) text += " other analytics events;";
        return text.substr(0, 600);
    }

    TempFolder kept;
    std::optional<DateTime> start;
};

TEST_P(PressedTwice, DoesWhatOnePressDoes) {
    const Page& page = GetParam();
    Reach(page);
    const std::vector<Spot> spots = Controls(page.roots);
    ASSERT_FALSE(spots.empty());
    int pressed = 0;
    for (const Spot& spot : spots) {
        const auto check = [&](const std::vector<Vec2>& before, const Spot& target, const std::string& what,
                               std::vector<Spot>* opened) {
            ++pressed;
            const Outcome once = Press(page, before, target.at, 1, opened);
            const Outcome twice = Press(page, before, target.at, 2);
            if (std::ranges::find(page.keeps, target.path) != page.keeps.end()) {
                EXPECT_FALSE(once == twice) << what << " takes both presses";
            } else {
                EXPECT_TRUE(once == twice) << what << ":" << Difference(once, twice);
            }
        };
        std::vector<Spot> opened;
        check({}, spot, spot.path, &opened);
        for (const Spot& inside : opened) check({spot.at}, inside, spot.path + " then " + inside.path, nullptr);
    }
    RecordProperty("pressed", pressed);
}

// The sweep's presses are 3 frames apart; a quick finger is slower. These are the spots where such a double tap reached
// furthest: Link on a weapon's panel, over the fourth spirit of the window that it opens, and Close of the spirits
// picked in a rift, over the battle page's login bonus.
TEST_F(PressedTwice, AQuickDoubleTapDoesWhatOnePressDoes) {
    const Page weapons = {"Weapons", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Weapon"}, {}};
    const Page rift = {"Rift", {}, {}, true};
    const std::function<void()> pickSpirits = [this] {
        ExStage::BonusSpiritNum = 2;
        ExStage::BonusSpiritDrop = "Forest-1";
        Modal::Open("Prefabs/UI/Exception Stage/Spirit Pick", false, true);
        Wait(1);
    };
    const struct {
        const Page& page;
        const char* target;
        std::function<void()> reached;
    } spots[] = {{weapons, "VillageEquipUiView.connectButton", {}},
                 {rift, "ExStageSpiritPopup.closeButton", pickSpirits}};
    for (const auto& [page, target, reached] : spots) {
        Reach(page);
        if (reached) reached();
        const Vec2 center = At(target).WorldBounds().Center();
        const Vec2 at = {center.x, kScreenSize.y - center.y};
        const Outcome once = Press(page, {}, at, 1, nullptr, 0, reached);
        for (const double apart : {0.05, 0.1, 0.2}) {
            SCOPED_TRACE(testing::Message() << target << ", " << apart << " s apart");
            const Outcome twice = Press(page, {}, at, 2, nullptr, apart, reached);
            EXPECT_TRUE(once == twice) << Difference(once, twice);
        }
    }
}

const Page kPages[] = {
    {"Battle", {}, {"/UI/Contents/3 Battle", "/UI/Top Bar", "/UI/Bottom Bar"}},
    {"Status", {"/UI/Bottom Bar/Tabs/Status"}, {"/UI/Contents/1 Status"}},
    {"Skills", {"/UI/Bottom Bar/Tabs/Skill"}, {"/UI/Contents/2 Skill"}},
    {"Talents", {"/UI/Bottom Bar/Tabs/Skill", "SkillManager.talentToggle", "SkillManager.talentSkillContent/tl-level"},
     {"/UI/Contents/2 Skill"}, false, false, {"/UI/Contents/2 Skill/Map/Skill Info/Get"}},
    {"BuildPlan",
     {"/UI/Bottom Bar/Tabs/Skill", "SkillManager.buildPlanButton", "BuildPlanTreeController.battleSkillContent/atk-n-1"},
     {"/UI/Contents/2 Skill"}},
    {"Weapons", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Weapon"}, {"/UI/Contents/4 Village"}},
    {"WeaponsShortOfGold", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Weapon"},
     {"/UI/Contents/4 Village"}, false, false, {}, 0, [] {
         BaseStage::Current()->SetEnabled(false); // no fight earns any meanwhile
         for (Monster* monster : Scene::Root().GetAllInChildren<Monster>()) monster->GetNode().DestroyNow();
         Hero::Instance()->Gold = 0;
     }},
    {"Armour", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Armor"}, {"/UI/Contents/4 Village"}},
    {"Trinkets", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Accessory"}, {"/UI/Contents/4 Village"}},
    {"Scrolls", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Scroll"}, {"/UI/Contents/4 Village"}},
    {"Spirits", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Spirit"}, {"/UI/Contents/4 Village"}},
    {"Book", {"/UI/Bottom Bar/Tabs/Book"}, {"/UI/Contents/5 Book"}},
    {"Map", {"/UI/Bottom Bar/Tabs/Map"}, {"/UI/Contents/6 Map"}},
    {"MapInARift", {"/UI/Bottom Bar/Tabs/Map"}, {"/UI/Contents/6 Map"}, true},
    {"OfflineBonus", {}, {"/UI/Modal"}, false, false, {}, 2 * 3600},
    {"Title", {}, {"/View Root/Title Page"}, false, true},
    {"SaveList", {"TitlePageUiController.saveListBtn"}, {"/View Root/Title Page"}, false, true},
};

INSTANTIATE_TEST_SUITE_P(EveryPage, PressedTwice, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vellmor::Testing
