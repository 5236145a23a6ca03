#include "foundation/screens/UiManager.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "engine/draw/Offscreen.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

class Locks : public GameTest {
protected:
    Locks() { withTutorials = true; }
    void PickLanguage(const std::string& language) {
        Tap("/UI/Top Bar/Content/Buttons/Settings");
        Wait(0.2);
        Tap("/UI/Settings/**/" + language);
        Tap("/UI/Settings/Panel/Close");
        Wait(0.1);
    }
};

// Whether any letter of the label is drawn within `area` (screen units): the screen drawn with the label and without
// it differs there. The padlock is left out of both pictures, since it would hide the letters under it.
bool LettersDrawnWithin(Driver& driver, Text& label, Node& padlock, const Bounds& area) {
    Offscreen& screen = driver.Screen();
    const auto picture = [&] {
        screen.Draw();
        std::vector<Color> colors;
        for (float y = area.min.y + 1; y < area.max.y; y += 2) {
            for (float x = area.min.x + 1; x < area.max.x; x += 2) colors.push_back(screen.ColorAt({x, y}));
        }
        return colors;
    };
    padlock.Hide();
    const std::vector<Color> with = picture();
    const Color own = label.color;
    label.color = own.WithAlpha(0);
    const std::vector<Color> without = picture();
    label.color = own;
    padlock.Show();
    return with != without;
}

// The lock on a control that a later lesson introduces keeps the control's name readable: its padlock stands clear of
// every letter as drawn, on the tabs, the pages' tabs and the buttons alike, in every language.
TEST_F(Locks, APadlockStandsClearOfItsControlsLabel) {
    StartNewGame();
    int checked = 0;
    for (const std::string language : {"Simplified Chinese", "Traditional Chinese", "Japanese", "English"}) {
        PickLanguage(language);
        for (const auto page : {UiManager::Panel::Status, UiManager::Panel::Skill, UiManager::Panel::Village}) {
            UiManager::OpenPanel(page);
            Wait(0.1);
            for (const auto& set : TutorialsManager::Instance()->UnlockSets()) {
                if (!set.go || !set.go->IsShownInTree()) continue;
                Node* icon = set.go->Find("Icon");
                ASSERT_TRUE(icon) << set.name;
                if (!icon->IsShownInTree()) continue;
                const Bounds padlock = icon->WorldBounds();
                for (Text* label : set.parent->GetAllInChildren<Text>()) {
                    if (!label->GetNode().IsShownInTree() || label->GetText().empty()) continue;
                    EXPECT_FALSE(LettersDrawnWithin(*driver, *label, *icon, padlock))
                        << language << ": " << set.name << " on \"" << label->GetText() << "\"";
                    ++checked;
                }
            }
        }
    }
    EXPECT_GE(checked, 4 * 6); // the three bottom tabs, the talent and plan tabs, the rebirth button at least
}

// A padlock placed while its control had no name yet moves beside the name once the name comes.
TEST_F(Locks, APadlockFindsItsPlaceOnceTheControlsNameComes) {
    StartNewGame();
    UiManager::OpenPanel(UiManager::Panel::Skill);
    Wait(0.1);
    int checked = 0;
    for (const auto& set : TutorialsManager::Instance()->UnlockSets()) {
        if (!set.go || !set.go->IsShownInTree()) continue;
        Node* icon = set.go->Find("Icon");
        if (!icon || !icon->IsShownInTree()) continue;
        std::vector<std::pair<Text*, std::string>> names;
        for (Text* label : set.parent->GetAllInChildren<Text>()) {
            if (label->GetNode().IsShownInTree() && !label->GetText().empty() && !label->GetNode().IsInside(*set.go))
                names.emplace_back(label, label->GetText());
        }
        if (names.empty()) continue;
        SCOPED_TRACE(set.name);
        const Bounds beside = icon->WorldBounds();
        for (auto& [label, text] : names) label->SetText("");
        Wait(0.1);
        for (auto& [label, text] : names) label->SetText(text);
        Wait(0.1);
        EXPECT_EQ(icon->WorldBounds(), beside);
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

} // namespace
} // namespace Vellmor::Testing
