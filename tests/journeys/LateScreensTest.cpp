/*
 * Puts a running game into many states, shows each in four languages, and passes every screen to
 * Fits, which checks the shown texts for size, language and line breaks. LateScreens holds the
 * taps and checks, and LateSave adds an advanced game and a loop that repeats a visit in each
 * language. The languages share one game, so a visit has to close or cancel what it opened, or the
 * next language starts from a different state. The last two tests do not use Fits: they check what
 * the map scrolls to and what the spirit tab shows with and without a spirit.
 */
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>

#include "combat/creatures/Hero.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/SaveListManager.h"
#include "foundation/screens/dev/CheatsManager.h"
#include "growth/skill/SkillManager.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/help/InfoButton.h"
#include "foundation/screens/help/InfoManager.h"
#include "rewards/story/StoryPanelUiController.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageEndPopup.h"
#include "stages/exception/ExStageInfo.h"
#include "rewards/records/StatsManager.h"
#include "driver/Journey.h"
#include "foundation/LocalizationManager.h"
#include "foundation/save/UserData.h"
#include "engine/draw/Utf8.h"
#include "support/GameTest.h"
#include "village/equipment/EquipManager.h"
#include "village/scrolls/ScrollManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Core::StatsManager;
using Modules::Map::ExStage;
using Core::Creatures::Hero;
using testing::IsEmpty;

// English stands last, so a loop over this list leaves the game in English, and the other three
// languages are visited before it.
constexpr std::string_view kLanguages[] = {LocalizationManager::SimplifiedChinese,
                                           LocalizationManager::TraditionalChinese, LocalizationManager::Japanese,
                                           LocalizationManager::English};

constexpr float kBodyTextSize = 40; // screen units

// A paragraph that wraps and then ends on a line of one or two letters of Han or kana, or of one English word: the
// eye reads it as a stray. Each paragraph of a text, between its line breaks, is looked at alone.
std::vector<std::string> StrayLastLines(const Text& text) {
    // Each line is a half-open range, first to end, of indices into the glyphs. A line break of
    // the text is looked for in the gap between the end of one line and the first glyph of the
    // next.
    const TextLayout& layout = text.Layout();
    std::vector<std::string> strays;
    const auto isPunctuation = [](char32_t c) {
        // Marks are left out of the letter count, so "る。" counts as one letter. Everything below
        // the digit zero is treated as a mark, the ordinary space included.
        return c < U'0' || (c > U'9' && c < U'A') || (c >= U'\u3000' && c <= U'\u303F') || (c >= U'\uFF00' && c <= U'\uFF0F') ||
               c == U'\uFF1F' || c == U'\uFF01' || c == U'\uFF1A' || c == U'\uFF1B' || c == U'\u2026' || c == U'\u201D' ||
               c == U'\u2019' || c == U'\u300D';
    };
    // Starts at the second line, because the first has no line above it to have wrapped from. A
    // text of one line or none gives an empty result.
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        const auto breaksBetween = [&](size_t from, size_t to) {
            for (size_t g = from; g < to; ++g)
                if (layout.glyphs[g].code == U'\n') return true;
            return false;
        };
        const TextLayout::Line& line = layout.lines[i];
        // The line above ran to the edge rather than ending at a line break of the text.
        const bool wrapped = !breaksBetween(layout.lines[i - 1].end, line.first);
        // A paragraph ends with the last line of the text or where a line break follows. A line
        // has to be both wrapped and last to go on, so the middle lines of a paragraph are passed
        // over.
        const bool last = i + 1 == layout.lines.size() || breaksBetween(line.end, layout.lines[i + 1].first);
        if (!wrapped || !last) continue;
        int letters = 0, wide = 0;
        bool space = false;
        for (size_t g = line.first; g < line.end; ++g) {
            const char32_t c = layout.glyphs[g].code;
            if (c == U' ' || c == U'\u00A0') space = true;
            if (isPunctuation(c)) continue;
            ++letters;
            // Kana and Han lie above U+2E80 and accented Latin letters below it, so this tells
            // which of the two rules further down applies.
            if (c >= U'\u2E80') ++wide;
        }
        // A label of two words may well take a line each.
        bool spaceAbove = false;
        for (size_t g = layout.lines[i - 1].first; g < layout.lines[i - 1].end; ++g)
            spaceAbove |= layout.glyphs[g].code == U' ' || layout.glyphs[g].code == U'\u00A0';
        // With a wide letter on the line, "です。" has two letters and is a stray, while "ました" has
        // three and is not. Without one, "dragon." is a stray only if the line above holds a
        // space. A line of marks alone has no letters and is passed.
        const bool stray = wide > 0 ? letters <= 2 : !space && letters > 0 && spaceAbove;
        if (stray) {
            std::string shown;
            for (size_t g = line.first; g < line.end; ++g) shown += EncodeUtf8(std::u32string(1, layout.glyphs[g].code));
            strays.push_back(shown);
        }
    }
    return strays;
}

// The developer's panels are not seen by players.
bool IsForDevelopers(const Node& node) { return node.Path().starts_with("/View Root/Debug Viewer"); }

// The screens that a player meets late, opened on a save far into the game: long numbers, many spirits, late areas.
class LateScreens : public GameTest {
protected:
    static Hero& hero() { return *Hero::Instance(); }
    // After what opens by itself: story pages, and the bonus window that offers the day's login bonus.
    void Settle() {
        ReadStory();
        if (IsShown("/UI/Bonus/Window")) Tap("SubBonusUi.closeBtn");
    }
    // Settling comes first, since a story page or bonus window that opened by itself would lie
    // over the tab bar.
    void TapTab(const std::string& name) {
        Settle();
        Tap("/UI/Bottom Bar/Tabs/" + name);
        Wait(0.3);
    }
    void Choose(const std::string& target) {
        Tap(target);
        Wait(0.3);
    }

    // Shown texts that are larger than their boxes, or that show a table key in place of a text. With LATE_SHOTS set
    // to a folder, each screen checked is also written there as a picture, for a person to look at.
    void Fits(std::string_view screen) {
        // The checks below record failures without ending the test, so one call can report several
        // problems and the visit carries on to its closing taps. The trace adds the screen's name
        // to each of them.
        SCOPED_TRACE(screen);
        EXPECT_THAT(Overflowing(), IsEmpty());
        // The whole text has to have the form of a key, with at least one underscore:
        // "Pay_Result_Title" matches, while "Settings" or a sentence that merely contains a key
        // does not.
        static const std::regex key{R"([A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+)"};
        for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
            if (text->GetNode().IsShownInTree() && std::regex_match(text->GetText(), key)) {
                ADD_FAILURE() << text->GetNode().Path() << " shows " << text->GetText();
            }
        }
        // A text of the interface left in English after the player picked another language.
        if (LocalizationManager::Instance()->language != LocalizationManager::English) {
            // Built once, at the first check made in another language, and kept for the later
            // ones. Several keys may share one English wording, so each wording leads to a list of
            // keys.
            static const auto english = [] {
                std::map<std::string, std::vector<std::string>, std::less<>> keys;
                for (const auto& row : GameManager::Config().uiText.dataArray) keys[row.english].push_back(row.key);
                return keys;
            }();
            for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
                const auto found = english.find(text->GetText());
                if (!text->GetNode().IsShownInTree() || text->GetText().empty() || found == english.end()) continue;
                // The text is reported only if none of its keys gives this same wording in the
                // present language. A word such as "OK" that a translation keeps unchanged
                // therefore passes.
                if (std::ranges::none_of(found->second, [&](const auto& k) { return Localize::Txt(k) == text->GetText(); }))
                    ADD_FAILURE() << text->GetNode().Path() << " is still in English: " << text->GetText();
            }
        }
        // The labels of one row of tabs are drawn at one size.
        for (const ToggleGroup* row : Scene::Root().GetAllInChildren<ToggleGroup>()) {
            // Keyed by drawn size, so labels of equal size fall together: sizes 30, 30 and 28 give
            // two entries and a failure. The message quotes one label at the smallest size and one
            // at the largest.
            std::map<float, std::string> sizes;
            for (const Toggle* tab : row->GetNode().GetAllInChildren<Toggle>()) {
                const Text* label = tab->GetNode().GetInChildren<Text>();
                if (label && label->GetNode().IsShownInTree() && !label->GetText().empty())
                    sizes.emplace(DrawnSizeOnScreen(*label), label->GetText());
            }
            if (row->GetNode().IsShownInTree() && sizes.size() > 1)
                ADD_FAILURE() << row->GetNode().Path() << " draws its tabs at " << sizes.size() << " sizes, as "
                              << sizes.begin()->second << " and " << sizes.rbegin()->second;
        }
        // A help button wears the round face of the icon buttons wherever it stands.
        for (const UI::InfoButton* help : Scene::Root().GetAllInChildren<UI::InfoButton>()) {
            // A help button with no image at all is reported too. The null test has to come before
            // the sprite is read.
            const Image* face = help->GetNode().Get<Image>();
            if (help->GetNode().IsShownInTree() && (!face || face->sprite.Path() != "UI/Kit/RoundButton"))
                ADD_FAILURE() << help->GetNode().Path() << " wears another face than the help button's";
        }
        // A short label fits on its line, or breaks between words: Han and kana may break between any two letters,
        // which would cut a word of a few letters in two.
        for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
            const std::u32string letters = DecodeUtf8(text->GetText());
            // The length is counted in decoded letters, not bytes: twelve kana are short, though
            // they take 36 bytes in UTF-8. A text with a line break or a "<" of markup is left
            // out.
            const bool shortLabel = letters.size() <= 12 && letters.find_first_of(U"\n<") == letters.npos;
            if (text->GetNode().IsShownInTree() && shortLabel && text->BreaksInsideWord())
                ADD_FAILURE() << text->GetNode().Path() << " breaks inside a word: " << text->GetText();
        }
        // A paragraph, a text that wraps onto lines of its own, is drawn at the size that body text keeps, even where
        // it could shrink to fit on fewer lines.
        for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
            if (!text->GetNode().IsShownInTree() || text->GetText().empty() || IsForDevelopers(text->GetNode()))
                continue;
            // The second half catches a text that would wrap at full size but was shrunk until it
            // did not. One that keeps its words whole is not counted as a paragraph on that
            // ground.
            const bool paragraph = text->Wraps() || (text->WrapsAtFullSize() && !text->KeepsWords());
            // The small margin absorbs rounding: 39.995 passes as 40, and 39.9 is reported.
            if (paragraph && DrawnSizeOnScreen(*text) < kBodyTextSize - 0.01f)
                ADD_FAILURE() << text->GetNode().Path() << " is a paragraph drawn at " << DrawnSizeOnScreen(*text)
                              << ": " << text->GetText();
        }
        for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
            if (!text->GetNode().IsShownInTree() || IsForDevelopers(text->GetNode())) continue;
            for (const std::string& stray : StrayLastLines(*text))
                ADD_FAILURE() << "STRAY\t" << text->GetNode().Path() << "\t" << stray << "\t" << text->GetText();
        }
        // With LATE_SIZES set to a file, every shown text is listed there with the size it is drawn at.
        if (const char* file = std::getenv("LATE_SIZES")) {
            // Opened to append, so the lists of successive screens and languages collect in one
            // file, and a second run adds to what the first left there.
            std::ofstream sizes(file, std::ios::app);
            for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
                if (!text->GetNode().IsShownInTree() || text->GetText().empty()) continue;
                sizes << LocalizationManager::Instance()->language << '\t' << screen << '\t' << text->GetNode().Path()
                      << '\t' << DrawnSizeOnScreen(*text) << '\t' << text->Wraps() << '\t'
                      << std::regex_replace(text->GetText(), std::regex{"\n"}, " ") << '\n';
            }
        }
        if (const char* folder = std::getenv("LATE_SHOTS")) {
            std::string name{LocalizationManager::Instance()->language.substr(0, 3) + "-" + std::string(screen)};
            // The name becomes part of a driver command and of a file path, so its spaces are
            // replaced: "rift Win Double" ends up as "rift-Win-Double".
            std::ranges::replace(name, ' ', '-');
            driver->Execute("shot " + std::string(folder) + "/" + name + ".png");
        }
    }
};

// A save far into the game: every talent and skill, the last areas, a full purse, spirits, gear at its top level.
class LateSave : public LateScreens {
protected:
    // The game has to be started and moved ahead before spirits and gear are changed. Three
    // spirits for each rarity from 0 to 2 make nine, so the link, strengthen and release windows
    // have spirits to work with.
    void SetUp() override {
        StartNewGame();
        Journey::SkipAhead(*driver, 1);
        ReadStory();
        for (int rarity = 0; rarity < 3; ++rarity) {
            for (int i = 0; i < 3; ++i) SpiritsController::AddCheatSpirit(rarity, 0);
        }
        for (EquipItemModel* item : EquipManager::GetAll()) item->CheatLvMax();
        Wait(1);
        Settle();
    }
    // The visit runs four times on the same save, and the language changes on whatever page the
    // last run left open. Anything a visit spends or alters is still so in the next language.
    template <class Visit>
    void InEveryLanguage(Visit visit) {
        for (const std::string_view language : kLanguages) {
            SCOPED_TRACE(language);
            LocalizationManager::Instance()->SetLanguage(language);
            visit();
        }
    }
};

TEST_F(LateSave, TheGrowthPagesAndWindowsFit) {
    InEveryLanguage([&] {
        Settle();
        Tap("/UI/Top Bar/Content/Buttons/Settings");
        Wait(0.3);
        Fits("settings");
        Tap("/UI/Settings/Panel/Close");
        Wait(0.2);
        TapTab("Status");
        Fits("status");
        Tap("StatusManager.rebornWndBtn");
        Wait(0.3);
        Fits("rebirth");
        Tap("/UI/Contents/1 Status/Reborn Window/Panel/Close");
        Tap("/UI/Contents/1 Status/Body/Hero/Awaken");
        Wait(0.3);
        Fits("awakening");
        // This opens a second window over the awakening panel. The two are closed in reverse
        // order, the upper one first.
        Tap("AwakenPanelController.content/AwakenSlot(Clone)/Selection/Choose");
        Wait(0.3);
        Fits("awakening offer");
        Tap("/View Root/AwakenSelect(Clone)/Panel/Close");
        Tap("/UI/Contents/1 Status/Awaken Panel/Panel/Close");

        TapTab("Skill");
        // The skills on view with the longest descriptions in this language, and every talent at its late level.
        std::vector<const Spreadsheets::SkillBattleData*> skills;
        for (const auto& row : GameManager::SkillBattleDataArray()) skills.push_back(&row);
        // Descriptions differ in length between languages, so the order is worked out afresh on
        // every visit. Pointers are sorted, which leaves the table itself as it was.
        std::ranges::sort(skills, std::greater{}, [](const auto* row) { return row->Desc().size(); });
        int read = 0;
        for (const auto* skill : skills) {
            Node& icon = At("SkillManager.battleSkillContent/" + skill->key);
            // The icon is scrolled into the middle of its list first, because the tap that follows
            // needs it on view.
            Modules::Skill::SkillManager::Centre(*icon.GetInParents<ScrollView>(), icon); // as a drag would
            Wait(0.1);
            if (!icon.IsShownInTree()) continue; // not found yet
            Choose("SkillManager.battleSkillContent/" + skill->key);
            Fits("skill " + skill->key);
            Tap("SkillInfo/Close");
            // Only skills that were really opened count towards the four, so hidden ones among the
            // longest are passed over and the next longest take their place.
            if (++read == 4) break;
        }
        Tap("SkillManager.talentToggle");
        for (const auto& talent : GameManager::SkillTalentDataArray()) {
            Choose("SkillManager.talentSkillContent/" + talent.key);
            Fits("talent " + talent.key);
            Tap("SkillInfo/Close");
        }
        Tap("SkillManager.skillToggle");
        Tap("SkillManager.buildPlanButton");
        Wait(0.3);
        Choose("BuildPlanTreeController.battleSkillContent/mee1");
        // The expected name is looked up after the language was set, so this also shows that the
        // window was filled in that language.
        EXPECT_EQ(TextOf("BuildPlanInfo.name"), GameManager::SkillBattleDataDict().Find("mee1")->Name());
        Fits("build plans");
        Tap("MainPanelController.useBtn");
        Wait(0.2);
        Fits("use a plan");
        // Both plan dialogs are cancelled, so no plan is used or cleared and the next language
        // meets the same buttons.
        Tap("CommonConfirmWindow.cancelButton");
        Tap("MainPanelController.resetBtn");
        Wait(0.2);
        Fits("clear a plan");
        Tap("CommonConfirmWindow.cancelButton");
        Tap("MainPanelController.returnBtn");
    });
}

TEST_F(LateSave, TheVillageAndTheSpiritWindowsFit) {
    InEveryLanguage([&] {
        const std::string page = "/UI/Contents/4 Village/";
        TapTab("Village");
        for (const std::string tab : {"Weapon", "Armor", "Accessory", "Scroll", "Spirit"}) {
            Tap(page + "Tabs/" + tab);
            Wait(0.2);
            Fits("village " + tab);
        }
        // The loop above ended on the Spirit tab, so this reads the scroll details after that page
        // was left. No other scroll was picked, and the name is still that of the first one.
        EXPECT_EQ(TextOf(page + "Showcases/Upper/ScrollDetails/Name"),
                  GameManager::ItemsDataDict().Find(ScrollManager::Models().front()->key)->Name());
        Tap(page + "Tabs/Weapon");
        Tap(page + "Showcases/Upper/EquipmentDetails/Buttons/Connect");
        Wait(0.3);
        Fits("spirit link");
        Tap("SpiritConnectUiView.connectBtn");
        Wait(0.3);
        // Confirms that the message is up before the fit is checked. Otherwise the check could
        // pass on a screen that no longer shows it.
        EXPECT_TRUE(IsShown("PopupMessage/Strip"));
        Fits("spirit linked");
        Tap("SpiritConnectUiView.closeBtn");
        Tap(page + "Tabs/Spirit");
        Tap(page + "Showcases/Upper/SpiritDetails/Buttons/Intensify");
        Wait(0.3);
        Fits("spirit strengthen");
        Tap("SpiritCompromiseUiView.closeBtn");
        Tap(page + "Showcases/Upper/SpiritDetails/Buttons/Bye");
        Wait(0.3);
        Fits("spirit release");
        // Cancelling keeps the spirit, which the following languages need for the same windows.
        Tap("SpiritByeUiView.cancel");
        Wait(0.2);
        // The window is opened directly with made-up winnings, so no rift has to be fought for it.
        SpiritsController::Instance()->OpenGetPop(3, GameManager::SpiritDropDataArray().back().key, "DragonCave",
                                                  {});
        Wait(0.3);
        Fits("spirits won");
        Tap("ExceptionStageWinSpiritUiView.closeBtn");
        Wait(0.2);
    });
}

TEST_F(LateSave, TheBookFitsWithLateRecords) {
    // Done once before the loop, so that each language shows the same large numbers in the
    // records.
    for (const auto& row : GameManager::StatsDataArray()) StatsManager::CounterUpdate(row.key, StatsManager::kLimit);
    InEveryLanguage([&] {
        TapTab("Book");
        const std::string book = "/UI/Contents/5 Book/";
        Tap("UiManager.bookPanel/Tab/Illustration");
        for (const auto& area : GameManager::AreaDataArray()) {
            Tap(book + "Pages/Monsters/Areas/Viewport/Content/" + area.key);
            Wait(0.2);
            Fits("monsters of " + area.key);
        }
        for (const std::string tab : {"Achievement", "Stats", "Diary"}) {
            Tap("UiManager.bookPanel/Tab/" + tab);
            Wait(0.3);
            Fits("book " + tab);
        }
        int written = 0; // the pages not reached yet are not listed
        for (Node* page : At("DiaryCtrl.pagesGroup").Children()) {
            // Hidden pages are skipped and not numbered, so the count after the loop is of pages
            // actually tapped. It starts again from zero in each language.
            if (!page->IsShown()) continue;
            driver->Tap(*page);
            Fits("diary page " + std::to_string(++written));
        }
        EXPECT_GT(written, 20) << "a late save has most pages of the diary";
        // Leaves the book, so that the next language enters it from another tab.
        TapTab("Battle");
    });
}

TEST_F(LateSave, EveryStoryPageAndEveryHelpWindowFits) {
    InEveryLanguage([&] {
        auto& story = At("StoryPanelUiController").Need<Controllers::Story::StoryPanelUiController>();
        const auto readAll = [&](const std::string& first) {
            for (int page = 0; IsShown("/View Root/Story Panel"); ++page) {
                // The loop ends when a tap closes the panel. A panel that stays up after five taps
                // fails here instead of looping for ever. The assertion leaves only this lambda,
                // and the outer loop goes on with the next story.
                ASSERT_LT(page, 5);
                Fits("story " + first + " page " + std::to_string(page + 1));
                Tap("/View Root/Story Panel");
                Wait(0.6);
            }
        };
        for (const auto& row : GameManager::Config().story.dataArray) {
            // The mark that a story was read is removed before it is triggered. Without this, a
            // story read in the first language would not open again in the next three.
            UserData::data().DeleteKey("Story/" + row.key);
            using enum Spreadsheets::Trigger;
            // The triggers are called on the controller directly, so no stage has to be played. If
            // no panel opens for a row, readAll finds nothing shown and returns at once.
            if (row.trigger == StageIn) story.EnterStageAction(row.triggerValue);
            if (row.trigger == StageClear) story.ClearStageAction(row.triggerValue);
            if (row.trigger == TutorialReborn) story.TutorialRebornAction();
            if (row.trigger == TutorialSpirit) story.TutorialSpiritAction();
            Wait(0.6);
            readAll(row.key);
        }
        for (const auto& row : GameManager::InfoDataArray()) {
            Core::InfoManager::ShowInfo(row.key);
            Wait(0.3);
            Fits("help " + row.key);
            Tap("InfoPopupWnd.closeButton");
            Wait(0.2);
        }
    });
}

TEST_F(LateSave, TheRiftWindowsOfEveryAreaFit) {
    // Marks this story as read beforehand, so that its page does not open over the windows to be
    // checked.
    UserData::data().Save("Story/Exception-1", true);
    // More spirits than the list holds, as a player who won them all at once has: the window says it is full.
    while (SpiritsController::hasAmount() < SpiritsController::maxAmount() + 4) SpiritsController::AddCheatSpirit(0, 0);
    for (const auto& area : GameManager::AreaDataArray()) {
        // No progress may come back for an area, so the pointer is tested before its time is
        // reset.
        if (ExStage::Progress* rift = ExStage::NewExStage(area.key)) rift->ResetAppearTime();
    }
    ExStage::ReduceExStageAppearTime(); // as the developer panel does
    // Lets the shortened times run out. Whether a rift did appear in each area is checked further
    // down, before its window is opened.
    Wait(21);
    InEveryLanguage([&] {
        for (const auto& area : GameManager::AreaDataArray()) {
            EXPECT_TRUE(ExStage::HasException(area.key)) << area.key;
            UI::ExStageInfo::Open(area.key);
            Wait(0.3);
            Fits("rift of " + area.key);
            Modal::Close(At("ExStageInfo"));
            Wait(0.2);
        }
        // Leaves for a video, and what it gave; three videos a day, and the rift journey shows it in English.
        if (LocalizationManager::Instance()->language != LocalizationManager::English) {
            // The three languages other than English pass through here, which uses the day's three
            // videos exactly. A fourth pass would find none left.
            hero().Leaf = 0;
            Wait(2);
            UI::ExStageInfo::Open("Forest");
            Wait(0.3);
            Tap("ExStageInfo.getLeavesBtn");
            // Outlasts the video, so that the window with the leaves is up when it is checked.
            Wait(5.2);
            Fits("leaves won");
            Tap("LeafPopup.okBtn");
            Modal::Close(At("ExStageInfo"));
            Wait(0.2);
        }
        // The amounts are set by hand in place of a fight, and before the end windows are filled.
        // They have six, nine and five digits, which tests the width of the number fields.
        ExStage::BonusCrystal = 123'456;
        ExStage::BonusGold = 987'654'321;
        ExStage::BonusSoul = 55'555;
        ExStage::BonusSpiritNum = 0;
        const struct {
            const char* window;
            bool won, twice;
        } ends[] = {{"Win", true, false}, {"Lose", false, false}, {"Win Double", true, true}};
        // The window's name completes the prefab path, and the two flags go to InitUi: "Win
        // Double" opens its own prefab, filled as won and doubled.
        for (const auto& [window, won, twice] : ends) {
            Node& shown = Modal::Open(std::string("Prefabs/UI/Exception Stage/Exception Stage ") + window, false, true);
            shown.Need<UI::ExStageEndPopupWithBonus>().InitUi(won, twice);
            Wait(0.3);
            Fits(std::string("rift ") + window);
            Modal::Close(shown);
            Wait(0.2);
        }
        // One prefab serves both cases. The flag alone tells a level won, with more to come, from
        // a rift that is complete.
        for (const bool more : {false, true}) {
            Node& shown = Modal::Open("Prefabs/UI/Exception Stage/Exception Stage Win Complete", false, true);
            shown.Need<UI::ExStageEndPopupWithoutBonus>().InitUi(more);
            Wait(0.3);
            Fits(more ? "rift level won" : "rift complete");
            Modal::Close(shown);
            Wait(0.2);
        }
    });
}

TEST_F(LateSave, TheBonusWindowThePurchaseSheetAndItsAnswersFit) {
    UserData::data().Save("Story/Spirit", true);
    InEveryLanguage([&] {
        TapTab("Battle");
        // TapTab settles before its tap. This second call takes care of anything that opens by
        // itself once the battle page is up.
        Settle();
        Tap("/UI/Contents/3 Battle/Upper/Shortcuts/Login Bonus");
        Wait(0.3);
        for (const std::string tab : {"vip", "login", "moneyTree", "firstPay", "salePack"}) {
            // Which tabs are offered depends on the save, so one that is not shown is skipped and
            // does not fail the test.
            if (!IsShown("SubBonusUi." + tab + "Tgl")) continue;
            Tap("SubBonusUi." + tab + "Tgl");
            Wait(0.3);
            Fits("bonus " + tab);
        }
        if (IsShown("SubBonusUi.firstPayTgl")) {
            Tap("SubBonusUi.firstPayTgl");
            Tap("FirstPay.payBtn");
            Wait(0.3);
            Fits("purchase sheet");
            // The purchase is called off, so the first purchase stays unmade and its tab can be
            // visited again in the next language.
            Tap("SandboxPaymentSheet.cancelBtn");
            Wait(0.3);
            Fits("purchase cancelled");
            Tap("CommonConfirmWindow.cancelButton");
        }
        Tap("SubBonusUi.closeBtn");
        Wait(0.2);
        // Eight hours, 28,800 seconds, spent in the background, so that the bonus for time away
        // comes up on return. It has to be closed before the next language taps the tab bar.
        driver->Background(8 * 3600.0);
        Wait(0.5);
        Fits("offline bonus");
        Tap("OfflineBonusPopup.okButton");
        Wait(0.2);
    });
}

TEST_F(LateSave, ASuperRebirthFitsFromTheVideoToTheNewLife) {
    InEveryLanguage([&] {
        // Each pass ends in a rebirth, so the level has to be raised again for the next language.
        // The cap is read from the talent each time, not written as a fixed number.
        hero().Level = static_cast<int>(hero().GetTalentValue("tl-level")); // back at the cap, as the last life was
        Wait(2); // the next video loads
        TapTab("Status");
        Tap("StatusManager.rebornWndBtn");
        Wait(0.3);
        Tap("StatusManager.adsRebornBtn");
        // The checks follow the clock from the tap: the video at about half a second, the rebirth
        // at five and a half, and the new life at eight and a half. A change in the video's length
        // would move the later two.
        Wait(0.5);
        Fits("video");
        Wait(5);
        Fits("rebirth under way");
        Wait(3);
        Fits("after rebirth");
        Settle();
    });
}

TEST_F(LateScreens, EveryMessageOfTheSharedDialogFits) {
    StartNewGame();
    // Each pair names a title and a message to look up. The dialogs are opened directly by these
    // names, so a new game is enough and no payment or cloud request is made.
    const std::pair<const char*, const char*> dialogs[] = {
        {"Pay_Waiting_Title", "Pay_Waiting"},      {"Pay_Result_Title", "Pay_StillOpen"},
        {"Pay_Result_Title", "Pay_Succeeded"},     {"Pay_Result_Title", "Pay_NotPaid"},
        {"Pay_Result_Title", "Pay_OrderClosed"},   {"Pay_Result_Title", "Pay_Failed"},
        {"Pay_Result_Title", "Pay_NoNetwork"},     {"Pay_Result_Title", "Pay_NoWallet"},
        {"Pay_Result_Title", "Pay_TimedOut"},      {"Pay_Result_Title", "Pay_Error"},
        {"Cloud_Save_Title", "Cloud_Save_Auto"},   {"Cloud_Save_Title", "Cloud_Save_Uploading"},
        {"Cloud_Save_Title", "Cloud_Save_Succeed"}, {"Cloud_Save_Title", "Cloud_Save_Failed"},
        {"Cloud_Load_Title", "Cloud_Load_Warring"}, {"Cloud_Load_Title", "Cloud_Load_Downloading"},
        {"Cloud_Load_Title", "Cloud_Load_Succeed"}, {"Cloud_Load_Title", "Cloud_Load_LoadText"},
        {"Cloud_Load_Title", "Cloud_Load_Failed"}, {"SaveList_Load", "SaveList_LoadFailed"},
        {"Setting_SaveList", "SaveList_LoadConfirm"}, {"BuildPlan_Title_Use", "BuildPlan_Desc_Use"},
        {"BuildPlan_Title_Stop", "BuildPlan_Desc_Stop"}, {"BuildPlan_Title_Clear", "BuildPlan_Desc_Clear"},
        {"Village_GoToMoneyTree_Title", "Village_GoToMoneyTree_Desc"}, {"展示广告", "广告还未准备好"}};
    for (const std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        for (const auto& [title, desc] : dialogs) {
            // Both texts are looked up here, after the language was set, since the dialog is
            // handed finished strings.
            CommonConfirmWindow& dialog = CommonConfirmWindow::Open(Localize::Txt(title), Localize::Txt(desc));
            Wait(0.2);
            Fits(desc);
            dialog.Close();
            Wait(0.2);
        }
    }
}

TEST_F(LateScreens, EveryTutorialBubbleAndLockHintFits) {
    StartNewGame();
    TutorialsManager& tutorials = *TutorialsManager::Instance();
    Node& target = At("/UI/Contents/3 Battle/Upper");
    for (const std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        for (const auto& row : GameManager::Config().tutorialsInfo.dataArray) {
            // A row may have a text, a hint, both or neither. Each one present gets a bubble of
            // its own, and empty ones are skipped.
            for (const std::string& text : {row.Text(), row.Hint()}) {
                if (text.empty()) continue;
                Node& bubble = tutorials.MakeInfoPop(row.logdir, text, target, 0.5f, 0.5f);
                Wait(Driver::kFrameSeconds);
                Fits("tutorial " + row.key);
                // Removed at once, so that the next check does not see two bubbles. The reference
                // must not be used after this.
                bubble.DestroyNow();
            }
        }
    }
}

TEST_F(LateScreens, TheTitlePanelsFitWithManyCopiesAndALongAnnouncement) {
    StartNewGame();
    Journey::SkipAhead(*driver, 1);
    Settle();
    for (int copy = 0; copy < 45; ++copy) {
        Managers::SaveListManager::CopySaveData();
        // A full second passes between copies, so that no two are made at the same time to the
        // second.
        Wait(1);
    }
    UserData::Save("auto");
    std::string news;
    // Twelve repeats of a sentence of 66 characters, counting the space at its end, give an
    // announcement of 792.
    for (int i = 0; i < 12; ++i) news += "Version 9.9 brings new rifts, longer seasons and a kinder dragon. ";
    Launch();
    // Mounted after the launch and before the wait, so that it is in place to answer when the
    // title page asks for its news.
    Host::Get().MountStandIn(Party::kWebContent, [&](const HttpRequest&) {
        return HttpReply{200, Value(Value::Object{{"PlayableVersion", Value(Value::Array{Value("9.9")})},
                                                  {"Title", Value("News of the season")},
                                                  {"Content", Value(news)}})
                                  .ToJson()};
    });
    Wait(5.2);
    // Ends the test if the announcement did not arrive, since every pass of the loop begins by
    // checking this panel and then hiding it.
    ASSERT_TRUE(IsShown("TitlePageUiController.announcementPanel"));
    for (const std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        Fits("announcement");
        At("TitlePageUiController.announcementPanel").Hide();
        Tap("TitlePageUiController.saveListBtn");
        Wait(0.3);
        // Forty-five copies were made, yet the list builds only five rows at a time.
        EXPECT_EQ(At("SaveListController.listGo").ChildCount(), 5);
        Fits("save list");
        Tap("SaveListController.listGo/SaveDataInfo(Clone)/**/Load");
        Wait(0.2);
        Fits("load a copy");
        // Loading is cancelled: going through with it would leave the title page, where the rest
        // of the loop takes place.
        Tap("CommonConfirmWindow.cancelButton");
        Tap("SaveListController.cancelBtn");
        Tap("TitlePageUiController.creditsBtn");
        Wait(0.3);
        Fits("credits");
        At("TitlePageUiController.creditsPanel").Hide();
        // Put back up because the next language starts with the check of the announcement.
        At("TitlePageUiController.announcementPanel").Show();
    }
}

TEST_F(LateScreens, TheDeveloperPanelAndTheLogViewerFit) {
    // Set before the game starts, so that the start already sees it.
    options.dev = true;
    StartNewGame();
    Wait(1);
    // Closes any panels already open, so that each pass checks the one it opens itself.
    for (CheatsPanelUiController* panel : Scene::Root().GetAllInChildren<CheatsPanelUiController>()) panel->Close();
    Wait(0.1);
    for (const std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        At("CheatsManager").Need<CheatsManager>().OpenCheatsPanel();
        Wait(0.3);
        Fits("developer panel");
        Tap("CheatsPanelUiController.close");
        Wait(0.1);
        Node& viewer = At("/View Root/Debug Viewer");
        viewer.Show();
        // The viewer is shown first and then given two long entries, a warning and an error, so
        // that both kinds are on view when it is checked.
        Log::Warning("A warning long enough to need a second line in the viewer, as a path to a save file does.");
        Log::Error("Could not read SaveList/2026-01-05-12-00-01.es3 from the data folder: the file is cut short");
        Wait(0.1);
        Fits("log viewer");
        viewer.Hide();
    }
    // Collects the errors that the loop logged on purpose, one for each language.
    TakeErrors();
}

TEST_F(LateScreens, TheMapOpensWithTheAreaOfItsStagesInView) {
    StartNewGame();
    Journey::SkipAhead(*driver, 0.6f); // far along a list wider than the screen
    Settle();
    // The first visit ends by dragging the list away, so the second shows that opening the page
    // brings the area back into view and does not rely on where the list was left.
    for (int visit = 0; visit < 2; ++visit) {
        TapTab("Map");
        const Node& list = At("/UI/Contents/6 Map/Areas/Viewport");
        const Node& area = At("/UI/Contents/6 Map/Areas/Viewport/Content/Swamp");
        EXPECT_TRUE(area.Need<Toggle>().IsOn()) << visit;
        EXPECT_TRUE(list.WorldBounds().Contains(area.WorldBounds().Center())) << visit;
        const Bounds view = list.WorldBounds(); // dragged back to the start, and the page left
        // World heights grow upwards and screen heights downwards, so the height is subtracted
        // from the screen's. The drag starts 60 units inside the left edge, at mid height.
        const Vec2 from{view.min.x + 60, kScreenSize.y - view.Center().y};
        // Three drags of 900 units each move the list by up to 2,700 towards its start. The wait
        // after them lets it come to rest.
        for (int i = 0; i < 3; ++i) driver->Drag(from, from + Vec2{900, 0});
        Wait(1);
        // Without this the second visit could pass merely because the drags had not moved the area
        // out of view.
        EXPECT_FALSE(view.Contains(area.WorldBounds().Center()));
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
    // The tab stays open during the change, so the two texts below have to be updated in place.
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
    EXPECT_EQ(TextOf(tab + "Showcases/Upper/SpiritDetails/Name"), "精霊がいない");
    EXPECT_EQ(TextOf(tab + "Items/EmptyNote/Text"), "異常エリアからタムについてきた精霊は、ここで暮らすよ。");

    SpiritsController::AddCheatSpirit(0, 0);
    // Leaving the village and coming back opens the page anew with the spirit just added.
    TapTab("Battle");
    TapTab("Village");
    Wait(0.1);
    EXPECT_FALSE(IsShown(tab + "Items/EmptyNote"));
    EXPECT_TRUE(At(tab + "Showcases/Upper/SpiritDetails/Buttons/Bye").Need<Button>().IsInteractable());
    EXPECT_EQ(At(tab + "Showcases/Upper/SpiritDetails/Frame/Icon").Need<Image>().color, Color{});
    // The spirit was read in Japanese; its effects are named in the language picked since.
    const std::string effect = tab + "Showcases/Upper/SpiritDetails/Effects/Ef1/EfBG/EfName";
    // The pattern spans printable ASCII, from space to tilde, and also matches an empty text.
    // Requiring no match therefore demands at least one letter outside ASCII, and an empty name
    // fails as well.
    EXPECT_THAT(TextOf(effect), testing::Not(testing::MatchesRegex("[ -~]*")));
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::English);
    // Here the plus sign demands at least one character, so an effect name that was merely cleared
    // by the change does not pass as English.
    EXPECT_THAT(TextOf(effect), testing::MatchesRegex("[ -~]+"));
    TapTab("Map");
    EXPECT_FALSE(IsShown(tab + "Items/EmptyNote"));
}

} // namespace
} // namespace Vellmor::Testing
