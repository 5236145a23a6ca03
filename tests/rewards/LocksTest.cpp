#include "foundation/screens/UiManager.h"
#include "rewards/tutorials/TutorialsManager.h"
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

// The lock on a control that a later lesson introduces keeps the control's name readable: its padlock stands clear of
// every letter, on the tabs, the pages' tabs and the buttons alike, in every language.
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
                const Node* icon = set.go->Find("Icon");
                ASSERT_TRUE(icon) << set.name;
                if (!icon->IsShownInTree()) continue;
                const Bounds padlock = icon->WorldBounds();
                for (const Text* label : set.parent->GetAllInChildren<Text>()) {
                    if (!label->GetNode().IsShownInTree() || label->GetText().empty()) continue;
                    const Bounds letters = label->GetNode().WorldTransform()(label->TextBounds());
                    EXPECT_FALSE(padlock.Intersects(letters))
                        << language << ": " << set.name << " on \"" << label->GetText() << "\"";
                    ++checked;
                }
            }
        }
    }
    EXPECT_GE(checked, 4 * 6); // the three bottom tabs, the talent and plan tabs, the rebirth button at least
}

} // namespace
} // namespace Vellmor::Testing
