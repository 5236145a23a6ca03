#include <cstdlib>
#include <regex>

#include "combat/creatures/Hero.h"
#include "driver/Journey.h"
#include "foundation/LocalizationManager.h"
#include "foundation/save/UserData.h"
#include "support/GameTest.h"
#include "village/equipment/EquipManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;
using testing::IsEmpty;

constexpr std::string_view kLanguages[] = {LocalizationManager::SimplifiedChinese,
                                           LocalizationManager::TraditionalChinese, LocalizationManager::Japanese,
                                           LocalizationManager::English};

// The screens that a player meets late, opened on a save far into the game: long numbers, many spirits, late areas.
class LateScreens : public GameTest {
protected:
    static Hero& hero() { return *Hero::Instance(); }
    void TapTab(const std::string& name) {
        ReadStory();
        Tap("/UI/Bottom Bar/Tabs/" + name);
        Wait(0.3);
    }
    void Choose(const std::string& target) {
        Tap(target);
        Wait(0.3);
    }

    // Shown texts that are larger than their boxes, or that show a table key in place of a text.
    void Fits(std::string_view screen) {
        SCOPED_TRACE(screen);
        EXPECT_THAT(Overflowing(), IsEmpty());
        static const std::regex key{R"([A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+)"};
        for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
            if (text->GetNode().IsShownInTree() && std::regex_match(text->GetText(), key)) {
                ADD_FAILURE() << text->GetNode().Path() << " shows " << text->GetText();
            }
        }
        if (const char* folder = std::getenv("LATE_SHOTS")) {
            std::string name{LocalizationManager::Instance()->language.substr(0, 3) + "-" + std::string(screen)};
            std::ranges::replace(name, ' ', '-');
            driver->Execute("shot " + std::string(folder) + "/" + name + ".png");
        }
    }
};

TEST_F(LateScreens, NoneOverflowsOrShowsAKeyInAnyLanguage) {
    StartNewGame();
    Journey::SkipAhead(*driver, 1);
    ReadStory();
    for (int rarity = 0; rarity < 3; ++rarity) {
        for (int i = 0; i < 3; ++i) SpiritsController::AddCheatSpirit(rarity, 0);
    }
    for (EquipItemModel* item : EquipManager::GetAll()) item->CheatLvMax();

    for (const std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        TapTab("Status");
        Fits("status");
        Tap("StatusManager.rebornWndBtn");
        Wait(0.3);
        Fits("rebirth");
        Tap("/UI/Contents/1 Status/Reborn Window/Panel/Close");

        TapTab("Skill");
        Choose("SkillManager.battleSkillContent/mee1");
        Fits("skill info");
        Tap("SkillManager.talentToggle");
        Choose("SkillManager.talentSkillContent/tl-grow");
        Fits("talent info");
        Tap("SkillManager.skillToggle");
        Tap("SkillManager.buildPlanButton");
        Wait(0.3);
        Fits("build plans");
        Tap("MainPanelController.returnBtn");

        TapTab("Village");
        Fits("village weapon");
        Tap("/UI/Contents/4 Village/Tabs/Spirit");
        Fits("village spirit");

        TapTab("Book");
        for (const std::string tab : {"Illustration", "Achievement", "Stats", "Diary"}) {
            Tap("UiManager.bookPanel/Tab/" + tab);
            Wait(0.3);
            Fits("book " + tab);
        }
        TapTab("Battle");
    }
}

TEST_F(LateScreens, TheSpiritTabBeforeTheFirstSpiritShowsThePlacesToFillInThePlayersLanguage) {
    StartNewGame();
    const std::string tab = "/UI/Contents/4 Village/";
    TapTab("Village");
    Tap(tab + "Tabs/Spirit");
    EXPECT_TRUE(IsShown(tab + "Items/EmptyNote"));
    EXPECT_EQ(TextOf(tab + "Items/EmptyNote/Text"), "Spirits that follow Tam home from the rifts will settle here.");
    EXPECT_FALSE(At(tab + "Showcases/Upper/SpiritDetails/Buttons/Bye").Need<Button>().IsInteractable());
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
    EXPECT_EQ(TextOf(tab + "Showcases/Upper/SpiritDetails/Name"), "精霊がいない");
    EXPECT_EQ(TextOf(tab + "Items/EmptyNote/Text"), "異常エリアからタムについてきた精霊は、ここで暮らすよ。");

    SpiritsController::AddCheatSpirit(0, 0);
    TapTab("Battle");
    TapTab("Village");
    Wait(0.1);
    EXPECT_FALSE(IsShown(tab + "Items/EmptyNote"));
    EXPECT_TRUE(At(tab + "Showcases/Upper/SpiritDetails/Buttons/Bye").Need<Button>().IsInteractable());
    EXPECT_EQ(At(tab + "Showcases/Upper/SpiritDetails/Frame/Icon").Need<Image>().color, Color{});
    // The spirit was read in Japanese; its effects are named in the language picked since.
    const std::string effect = tab + "Showcases/Upper/SpiritDetails/Effects/Ef1/EfBG/EfName";
    EXPECT_THAT(TextOf(effect), testing::Not(testing::MatchesRegex("[ -~]*")));
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::English);
    EXPECT_THAT(TextOf(effect), testing::MatchesRegex("[ -~]+"));
    TapTab("Map");
    EXPECT_FALSE(IsShown(tab + "Items/EmptyNote"));
}

} // namespace
} // namespace Vellmor::Testing
