/*
 * Drives one game, far advanced, through a table of screens and looks for texts that do not follow
 * a change of language. For each row the language is set to Japanese directly, the row's open
 * steps tap their way to the screen, and English is then picked through the settings window while
 * the screen stays up. LeftBehind scans the shown texts, and each one it returns becomes a failure
 * of its own. All rows share the same game, so a row has to leave the bars reachable for the next
 * one. A closing count keeps the test from passing when too many rows were skipped.
 */
#include <functional>
#include <regex>

#include "driver/Journey.h"
#include "engine/draw/Utf8.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "support/GameTest.h"
#include "village/equipment/EquipManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

// A language changed while a page, a tab or a window opened from it is up: every text that it shows follows. Each
// screen is opened in Japanese, and the language then changed to English, so a text left behind shows its kana or Han,
// and a text whose format was put back without its values shows the placeholder.
class LanguageChange : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        Journey::SkipAhead(*driver, 1);
        ReadStory();
        for (int rarity = 0; rarity < 3; ++rarity) SpiritsController::AddCheatSpirit(rarity, 0);
        for (EquipItemModel* item : EquipManager::GetAll()) item->CheatLvMax();
        Wait(1);
        Settle();
    }
    // Story pages are read first, then the bonus window is closed. That window does not come up at
    // every call, so the tap on its close button depends on its being shown.
    void Settle() {
        ReadStory();
        if (IsShown("/UI/Bonus/Window")) Tap("SubBonusUi.closeBtn");
        Wait(0.3);
    }
    void Step(const std::string& target) {
        Tap(target);
        Wait(0.4);
    }

    // The shown texts that are not of the language now chosen.
    static std::vector<std::string> LeftBehind() {
        // The four languages name themselves in their own scripts.
        std::set<std::string> alike;
        // The exemption is read from the text table: a row whose simplified Chinese cell equals
        // its English cell reads the same in both languages, so wide letters in it prove nothing.
        for (const auto& row : GameManager::Config().uiText.dataArray) {
            if (row.simplifiedChinese == row.english) alike.insert(row.english);
        }
        // Matches one digit in braces, so "{0}" is found anywhere inside a longer text, while
        // braces around a word are left alone.
        static const std::regex kPlaceholder(R"(\{[0-9]\})");
        std::vector<std::string> found;
        for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
            if (!text->GetNode().IsShownInTree() || text->GetNode().Path().starts_with("/View Root/Debug Viewer"))
                continue;
            const std::string& shown = text->GetText();
            const std::u32string letters = DecodeUtf8(shown);
            // The range begins at hiragana and runs through katakana to the end of the main Han
            // block, so 精 (U+7CBE) counts. The ideographic full stop, U+3002, lies below it and
            // does not mark a text as Japanese by itself.
            const bool wide = std::ranges::any_of(letters, [](char32_t c) { return c >= U'\u3040' && c <= U'\u9FFF'; });
            // The exemption compares the whole text, so a language's own name inside a longer
            // sentence is still reported. The placeholder check applies to exempt texts too.
            if ((wide && !alike.contains(shown)) || std::regex_search(shown, kPlaceholder))
                found.push_back(text->GetNode().Path() + ": " + shown);
        }
        return found;
    }
};

TEST_F(LanguageChange, EveryTextOfEveryScreenFollowsTheLanguage) {
    const std::string village = "/UI/Contents/4 Village/";
    // The functions capture the test and the path prefix by reference, which holds because the
    // table lives no longer than this test body. An empty close marks a page that the next row's
    // tab tap simply replaces.
    const struct Screen {
        const char* name;
        std::function<void()> open, close;
    } screens[] = {
        {"battle", [&] { Step("/UI/Bottom Bar/Tabs/Battle"); }, [] {}},
        {"status", [&] { Step("/UI/Bottom Bar/Tabs/Status"); }, [] {}},
        {"rebirth", [&] { Step("/UI/Bottom Bar/Tabs/Status"); Step("StatusManager.rebornWndBtn"); },
         [&] { Step("/UI/Contents/1 Status/Reborn Window/Panel/Close"); }},
        {"awakening", [&] { Step("/UI/Bottom Bar/Tabs/Status"); Step("/UI/Contents/1 Status/Body/Hero/Awaken"); },
         [&] { Step("/UI/Contents/1 Status/Awaken Panel/Panel/Close"); }},
        {"skill tree", [&] { Step("/UI/Bottom Bar/Tabs/Skill"); Step("SkillManager.skillToggle"); }, [] {}},
        {"skill info",
         [&] { Step("/UI/Bottom Bar/Tabs/Skill"); Step("SkillManager.skillToggle");
               Step("SkillManager.battleSkillContent/mee1"); },
         [&] { Step("SkillInfo/Close"); }},
        {"talent info",
         [&] { Step("/UI/Bottom Bar/Tabs/Skill"); Step("SkillManager.talentToggle");
               // Closing this row also goes back to the skill toggle, so the talent list is not
               // what the following build plan rows find on the page.
               Step("SkillManager.talentSkillContent/tl-level"); },
         [&] { Step("SkillInfo/Close"); Step("SkillManager.skillToggle"); }},
        {"build plans", [&] { Step("/UI/Bottom Bar/Tabs/Skill"); Step("SkillManager.buildPlanButton"); },
         [&] { Step("MainPanelController.returnBtn"); }},
        {"build plan node",
         [&] { Step("/UI/Bottom Bar/Tabs/Skill"); Step("SkillManager.buildPlanButton");
               Step("BuildPlanTreeController.battleSkillContent/mee1"); },
         [&] { Step("MainPanelController.returnBtn"); }},
        {"weapons", [&] { Step("/UI/Bottom Bar/Tabs/Village"); Step(village + "Tabs/Weapon"); }, [] {}},
        {"armour", [&] { Step("/UI/Bottom Bar/Tabs/Village"); Step(village + "Tabs/Armor"); }, [] {}},
        {"trinkets", [&] { Step("/UI/Bottom Bar/Tabs/Village"); Step(village + "Tabs/Accessory"); }, [] {}},
        {"scrolls", [&] { Step("/UI/Bottom Bar/Tabs/Village"); Step(village + "Tabs/Scroll"); }, [] {}},
        {"spirits", [&] { Step("/UI/Bottom Bar/Tabs/Village"); Step(village + "Tabs/Spirit"); }, [] {}},
        {"spirit link",
         [&] { Step("/UI/Bottom Bar/Tabs/Village"); Step(village + "Tabs/Weapon");
               Step(village + "Showcases/Upper/EquipmentDetails/Buttons/Connect"); },
         [&] { Step("SpiritConnectUiView.closeBtn"); }},
        {"spirit fusion",
         [&] { Step("/UI/Bottom Bar/Tabs/Village"); Step(village + "Tabs/Spirit");
               Step(village + "Showcases/Upper/SpiritDetails/Buttons/Intensify"); },
         [&] { Step("SpiritCompromiseUiView.closeBtn"); }},
        {"map", [&] { Step("/UI/Bottom Bar/Tabs/Map"); }, [] {}},
        {"book", [&] { Step("/UI/Bottom Bar/Tabs/Book"); Step("UiManager.bookPanel/Tab/Illustration"); }, [] {}},
        {"achievements", [&] { Step("/UI/Bottom Bar/Tabs/Book"); Step("UiManager.bookPanel/Tab/Achievement"); },
         [] {}},
        {"records", [&] { Step("/UI/Bottom Bar/Tabs/Book"); Step("UiManager.bookPanel/Tab/Stats"); }, [] {}},
        {"diary", [&] { Step("/UI/Bottom Bar/Tabs/Book"); Step("UiManager.bookPanel/Tab/Diary"); }, [] {}},
        {"bonus window",
         [&] { Step("/UI/Bottom Bar/Tabs/Battle"); Step("/UI/Contents/3 Battle/Upper/Shortcuts/Login Bonus"); },
         [&] { Step("SubBonusUi.closeBtn"); }},
        {"settings", [&] { Step("/UI/Top Bar/Content/Buttons/Settings"); }, [&] { Step("/UI/Settings/Panel/Close"); }},
    };
    int changed = 0;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // The previous row ended in English. Japanese has to be set before the screen opens, so
        // that its texts are first filled in Japanese.
        LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
        Settle();
        screen.open();
        // As a player does it: through the gear of the top bar, which a window over the page covers.
        if (!driver->TryTap(At("/UI/Top Bar/Content/Buttons/Settings"))) {
            // The gear could not be tapped, so the language is still Japanese: the scan would be
            // meaningless, and the row is closed without being counted.
            screen.close();
            continue;
        }
        Wait(0.4);
        Step("/UI/Settings/**/English");
        Step("/UI/Settings/Panel/Close");
        ++changed;
        // The scan comes after the settings window is closed but before the screen is, so it sees
        // texts that were updated in place and not by reopening.
        for (const std::string& text : LeftBehind()) ADD_FAILURE() << "left behind: " << text;
        screen.close();
        Settle();
    }
    // The table has 23 rows, so up to eight may be skipped because their window covers the gear.
    EXPECT_GE(changed, 15) << "screens on which the language could be changed";
}

} // namespace
} // namespace Vellmor::Testing
