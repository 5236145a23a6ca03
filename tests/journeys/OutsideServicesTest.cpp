/*
 * Plays the game through its own screens against two outside services, the cloud save and the web
 * content behind the title page. The first journey carries one crystal count through upload,
 * restart and download. The second keeps a single title page open while the web reply changes
 * under it.
 */
#include "combat/creatures/Hero.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/save/UserData.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;
using testing::IsEmpty;

using OutsideServicesJourney = GameTest;

TEST_F(OutsideServicesJourney, AnUploadedHeroComesBackAfterARestart) {
    StartNewGame();
    Hero::Instance()->AddCrystal(777, "test");
    const int crystals = Hero::Instance()->Crystal;
    UserData::Save("auto");
    Tap("/UI/Top Bar/**/Settings");
    EXPECT_FALSE(IsShown("SettingsPanelUiController.cloudLoadBtn"));
    Tap("SettingsPanelUiController.cloudSaveBtn");
    Wait(0.5);
    EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Cloud_Save_Succeed"));
    EXPECT_THAT(Overflowing(), IsEmpty());

    Launch();
    Tap("TitlePageUiController.restartBtn");
    Tap("TitlePageUiController.restartNoticePanel/Panel/Confirm Btn");
    WaitForGame();
    // The new game must hold fewer crystals, or the equality after the download would prove
    // nothing.
    EXPECT_LT(Hero::Instance()->Crystal, crystals);

    Launch();
    Tap("TitlePageUiController.settingsBtn");
    Tap("TitlePageUiController.settingsPanel/**/Download");
    Tap("CommonConfirmWindow.applyButton");
    Wait(0.5);
    Tap("CommonConfirmWindow.applyButton");
    Continue();
    EXPECT_EQ(Hero::Instance()->Crystal, crystals);
}

TEST_F(OutsideServicesJourney, TheTitlePageFollowsTheWebServer) {
    Launch();
    Wait(0.2);
    EXPECT_FALSE(IsShown("TitlePageUiController.announcementPanel")) << "content/web must list the running version";
    const struct {
        HttpReply reply;
        bool hint, announcement;
    } cases[] = {{{500, R"({"Title": "An error page"})"}, true, false},
                 {{200, R"({"PlayableVersion": ["9.9"], "Title": "News", "Content": "Update!"})"}, false, true},
                 {{200, R"({"PlayableVersion": [")" + Platform::AppVersion() + R"("]})"}, false, false}};
    // The order matters, since nothing relaunches between cases: the hint raised by the 500 must
    // be gone by the second, and the announcement for 9.9 by the third, which lists the running
    // version.
    for (const auto& step : cases) {
        // The reply is captured by copy, so the handler does not depend on the loop's variable.
        Host::Get().MountStandIn(Party::kWebContent, [reply = step.reply](const HttpRequest&) { return reply; });
        Wait(5.2);
        EXPECT_EQ(IsShown("TitlePageUiController.networkErrorHint"), step.hint) << step.reply.body;
        EXPECT_EQ(IsShown("TitlePageUiController.announcementPanel"), step.announcement) << step.reply.body;
    }
}

} // namespace
} // namespace Vellmor::Testing
