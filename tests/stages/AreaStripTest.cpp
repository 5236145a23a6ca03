#include "driver/Journey.h"
#include "foundation/LocalizationManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

constexpr std::string_view kLanguages[] = {LocalizationManager::SimplifiedChinese,
                                           LocalizationManager::TraditionalChinese, LocalizationManager::Japanese,
                                           LocalizationManager::English};
constexpr float kNameSize = 40;   // of every area's name on its card
constexpr float kNameMargin = 16; // between the name and its card's sides, at least

class AreaStrip : public GameTest {
protected:
    // Every card of the strip is in view whole, or not at all; and its name is set at the size of the others, clear
    // of the card's sides.
    void ExpectWholeCards(const std::string& strip, const std::string& when) {
        SCOPED_TRACE(strip + ", " + when);
        const Node& viewport = At(strip + "/Viewport");
        const Bounds view = viewport.WorldBounds();
        int whole = 0;
        for (const Node* card : At(strip + "/Viewport/Content").Children()) {
            if (!card->IsShown()) continue;
            const Bounds own = card->WorldBounds();
            const bool inside = own.min.x >= view.min.x - 0.5f && own.max.x <= view.max.x + 0.5f;
            const bool outside = own.max.x <= view.min.x + 0.5f || own.min.x >= view.max.x - 0.5f;
            EXPECT_TRUE(inside || outside) << card->Name() << " is cut by the strip's edge";
            if (!inside) continue;
            ++whole;
            const Text& name = card->Need<Text>("Name");
            const Bounds letters = name.GetNode().WorldTransform()(name.TextBounds());
            EXPECT_NEAR(letters.Size().y, kNameSize * 1.25f, 0.5f) << name.GetText() << " is set smaller";
            EXPECT_GE(letters.min.x - own.min.x, kNameMargin) << name.GetText();
            EXPECT_GE(own.max.x - letters.max.x, kNameMargin) << name.GetText();
        }
        EXPECT_GE(whole, 1);
    }
    void OpenTab(const std::string& tab) {
        ReadStory();
        Tap("/UI/Bottom Bar/Tabs/" + tab);
        Wait(0.3);
    }
};

// Early, halfway and late in the game: the map opens on the area being played, and the book's strip follows the
// area chosen in it.
TEST_F(AreaStrip, TheMapAndTheBookShowTheirAreaCardsWhole) {
    StartNewGame();
    for (const float share : {0.0f, 0.25f, 0.6f, 1.0f}) {
        Journey::SkipAhead(*driver, share);
        ReadStory();
        for (const std::string_view language : kLanguages) {
            LocalizationManager::Instance()->SetLanguage(language);
            const std::string when = std::string(language) + " at " + std::to_string(share);
            OpenTab("Map");
            ExpectWholeCards("/UI/Contents/6 Map/Areas", when);
            // Let go anywhere, a strip comes to rest on whole cards.
            const Bounds view = At("/UI/Contents/6 Map/Areas/Viewport").WorldBounds();
            const Vec2 from{view.Center().x, kScreenSize.y - view.Center().y};
            for (const float by : {-500.0f, 230.0f, -1700.0f}) {
                driver->Drag(from, from + Vec2{by, 0});
                Wait(3);
                ExpectWholeCards("/UI/Contents/6 Map/Areas", when + ", dragged by " + std::to_string(by));
            }
            OpenTab("Book");
            const std::string strip = "/UI/Contents/5 Book/Pages/Monsters/Areas";
            for (Node* card : At(strip + "/Viewport/Content").Children()) {
                if (!card->IsShown()) continue;
                Tap(card->Path());
                Wait(0.3);
                ExpectWholeCards(strip, when + ", " + card->Name() + " chosen");
            }
            OpenTab("Battle");
        }
    }
}

} // namespace
} // namespace Vellmor::Testing
