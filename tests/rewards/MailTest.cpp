#include "combat/creatures/Hero.h"
#include "foundation/Host.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "rewards/mail/MailRules.h"
#include "services/web/WebServerManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using namespace Controllers::Mail;
using Core::Creatures::Hero;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFirstEntry = "MailPageUiController.mailContent/Mail Entry(Clone)";

// Fixture whose helpers build on each other: Publish turns mails into a good reply, and Serve
// mounts any reply, failures included, and waits until the game has fetched it.
class MailTest : public GameTest {
protected:
    void Publish(const std::vector<Mail>& mails) { Serve({200, ToJson(Managers::MailList{mails})}); }
    // The reply is captured by value because the handler outlives this call and answers later
    // downloads too. Downloads come about five seconds apart, so 5.2 seconds is sure to take in
    // one; a shorter wait could check the list from before.
    void Serve(const HttpReply& reply) {
        Host::Get().MountStandIn(Party::kWebContent, [reply](const HttpRequest&) { return reply; });
        Wait(5.2);
    }
    // Taking the log also empties it, so a second call reports just what was noted since the
    // first. Other warnings taken along the way are dropped.
    std::vector<std::string> Warnings() {
        std::vector<std::string> texts;
        for (const auto& line : driver->TakeLog()) {
            if (line.level == LogLevel::Warning && Contains(line.text, "mail.html")) texts.push_back(line.text);
        }
        return texts;
    }
    // The pause lets the tapped window come up before the next step looks for something inside it.
    void Open(std::string_view target) {
        Tap(target);
        Wait(0.3);
    }
    // Gold, crystal, soul: the same order as the welcome mail's slots 1 to 3, so that index 0 can
    // be compared with slot 1 and so on.
    static std::array<int, 3> Purse() {
        return {Hero::Instance()->Gold, Hero::Instance()->Crystal, Hero::Instance()->Soul};
    }
};

TEST_F(MailTest, TheWelcomeMailIsTakenOnce) {
    StartNewGame();
    // With game time stopped, the battle cannot add to the purse between the two readings, and the
    // difference is the mail's alone.
    Time::SetSpeed(0);
    EXPECT_TRUE(IsShown("MailBtnUiController.badge"));
    // A copy, since the downloaded list is replaced by later downloads. An empty list makes at(0)
    // throw here instead of letting the test go on.
    const Mail welcome = Managers::WebServerManager::MailListData->Mails.at(0);
    const auto before = Purse();
    Open("MailBtnUiController");
    Open(kFirstEntry);
    EXPECT_THAT(Overflowing(), IsEmpty());
    Tap("MailDetailsPanelUiController.confirm");
    EXPECT_THAT(Purse(), ElementsAre(before[0] + welcome.slot1Value, before[1] + welcome.slot2Value,
                                     before[2] + welcome.slot3Value));

    // After a relaunch, what is known of the mail has to come from the save. The wait lets the
    // download arrive first; without it the badge could be dark merely because no list had come
    // yet.
    Launch();
    Continue();
    Wait(5.2);
    EXPECT_FALSE(IsShown("MailBtnUiController.badge"));
    Open("MailBtnUiController");
    // An entry that was dealt with is dimmed: its image's red channel drops to 0.7.
    EXPECT_FLOAT_EQ(At(kFirstEntry).Need<Image>().color.r, 0.7f);
    Open(kFirstEntry);
    // The mail can still be opened, but its button no longer responds, so the attachment cannot be
    // taken a second time.
    EXPECT_FALSE(At("MailDetailsPanelUiController.confirm").Need<Button>().IsInteractable());
    Open("MailDetailsPanelUiController/**/Delete");
    EXPECT_EQ(At("MailPageUiController.mailContent").ChildCount(), 0);
}

// Calls the rule directly with a fixed present and registration date, so the outcome does not hang
// on the clock.
TEST_F(MailTest, DatesDecideWhoIsOfferedAMail) {
    const DateTime now(2026, 1, 5), registered(2026, 1, 2);
    // An empty date sets no limit. The end is exclusive: a mail expiring on 2026-01-05 is already
    // gone at midnight of that day. A lapsed bonus date does not withhold the mail itself. A
    // player registered on 2 January is before the 3rd but not before the 1st. Text that is no
    // date, including the impossible 2026-02-30, withholds the mail whichever field holds it.
    const std::pair<Mail, bool> cases[] = {
        {{}, true},
        {{.publishDate = "2026-01-04", .expireDate = "2026/1/6 08:00", .bonusExpireDate = "2026-01-01"}, true},
        {{.publishDate = "2026-01-06"}, false},
        {{.expireDate = "2026-01-05"}, false},
        {{.playerCanSeeWhoRegisterBeforeThisDate = "2026-01-03"}, true},
        {{.playerCanSeeWhoRegisterBeforeThisDate = "2026-01-01"}, false},
        {{.playerCanSeeWhoRegisterBeforeThisDate = "never"}, false},
        {{.publishDate = "soon"}, false},
        {{.expireDate = "2026-02-30"}, false},
        {{.bonusExpireDate = "later"}, false}};
    for (const auto& [mail, offered] : cases) EXPECT_EQ(IsOffered(mail, now, registered), offered) << ToJson(mail);
}

TEST_F(MailTest, NoMailCanNameAKeyOfTheGame) {
    StartNewGame();
    driver->Background(1);
    // Each key that the game has written must be refused on a save that does not hold it yet, too.
    std::vector<std::string> keys = UserData::data().GetKeys();
    // Adds names that the save may not hold at this point, among them the empty key, the last
    // item's key and a key made of a mail's key and a suffix.
    keys.insert(keys.end(),
                {"", "Diary_3", "MoneyTree", "gift - Attachment Receive", GameManager::ItemsDataArray().back().key});
    // A full copy, taken before the save is cleared and put back after the loop, because the rest
    // of the test goes on playing with it. The loop uses EXPECT, so a refused key that slips
    // through does not skip the restoring.
    const SaveFile whole = UserData::data();
    UserData::data().Clear();
    for (const std::string& key : keys) EXPECT_FALSE(IsSafeMailKey(key)) << key;
    UserData::data() = whole;

    // One bad mail must cost just itself: the entry with the key "version" is dropped and its
    // neighbour is still listed.
    Publish({{.key = "version", .title = "Bad"}, {.key = "gift", .title = "Good"}});
    Open("MailBtnUiController");
    EXPECT_EQ(At("MailPageUiController.mailContent").ChildCount(), 1);
    EXPECT_EQ(TextOf(kFirstEntry), "Good");
}

TEST_F(MailTest, ABadSlotOrALapsedBonusOffersNothing) {
    StartNewGame();
    Time::SetSpeed(0);
    // The loop begins by closing the mail page, so it has to be open before the first pass.
    Open("MailBtnUiController");
    // Slot 1 is good in each case, yet the whole attachment is withheld. An unknown type and a
    // negative amount are each reported as one error; a bonus past its date is ordinary and
    // reports none.
    const std::pair<Mail, size_t> cases[] = {
        {{.key = "a", .slot1Type = "gold", .slot1Value = 5, .slot3Type = "bread", .slot3Value = 1}, 1},
        {{.key = "b", .slot1Type = "gold", .slot1Value = 5, .slot2Type = "soul", .slot2Value = -1}, 1},
        {{.key = "c", .slot1Type = "gold", .slot1Value = 5, .bonusExpireDate = "2026-01-01"}, 0}};
    for (const auto& [mail, errors] : cases) {
        Open("MailPageUiController/Window/Close");
        Publish({mail});
        EXPECT_TRUE(IsShown("MailBtnUiController.badge"));
        Open("MailBtnUiController");
        Open(kFirstEntry);
        EXPECT_FALSE(IsShown("MailDetailsPanelUiController.attachment")) << mail.key;
        // Taking the errors empties them as well, so each pass counts its own and none is left
        // over for the next.
        EXPECT_EQ(TakeErrors().size(), errors);
        Open("MailDetailsPanelUiController/**/Back");
    }
}

TEST_F(MailTest, AMailEditedInTheLanguageItWasSeenInIsNewMailButOneReadInAnotherLanguageIsNot) {
    StartNewGame();
    Time::SetSpeed(0);
    // The server writes each mail in the language that the game asks for.
    const auto written = std::make_shared<std::map<std::string, Mail>>(
        std::map<std::string, Mail>{{"en", {.key = "news", .title = "Hello", .content = "The bakery opens."}},
                                    {"ja", {.key = "news", .title = "こんにちは", .content = "パン屋が開く。"}}});
    const auto serve = [&] {
        // The handler shares the map with the test, so an edit to the map shows up in the next
        // download without mounting anything again. A language the map does not hold gets a 404.
        Host::Get().MountStandIn(Party::kWebContent, [written](const HttpRequest& request) {
            for (const auto& [name, value] : request.headers) {
                if (name == "Accept-Language" && written->contains(value)) {
                    return HttpReply{200, ToJson(Managers::MailList{{written->at(value)}})};
                }
            }
            return HttpReply{404, ""};
        });
        Wait(5.2);
    };
    const std::string badge = "MailBtnUiController.badge";
    serve();
    // Opening the page records the English wording as seen, which is what the later wordings are
    // judged against.
    Open("MailBtnUiController");
    Open("MailPageUiController/Window/Close");
    EXPECT_FALSE(IsShown(badge));

    LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
    Wait(5.2);
    EXPECT_FALSE(IsShown(badge)) << "the same mail in another language";
    // Now the Japanese wording is the one last seen, so the edits below are compared within one
    // language.
    Open("MailBtnUiController");
    Open("MailPageUiController/Window/Close");

    (*written)["ja"].content = "パン屋が明日開く。";
    Wait(5.2);
    EXPECT_TRUE(IsShown(badge)) << "the mail's body changed";
    // Puts the badge out again. Otherwise it would still be lit from the changed body, and the
    // check on the title would prove nothing.
    Open("MailBtnUiController");
    Open("MailPageUiController/Window/Close");
    (*written)["ja"].title = "お知らせ";
    Wait(5.2);
    EXPECT_TRUE(IsShown(badge)) << "the mail's title changed";
}

// A save from before the language of its list was kept: that list was seen in the save's own language.
TEST_F(MailTest, AMailEditedSinceAListSavedWithoutItsLanguageIsNewMail) {
    StartNewGame();
    Time::SetSpeed(0);
    for (const std::string_view language : {LocalizationManager::English, LocalizationManager::SimplifiedChinese}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        UserData::data().Save(LocalizationManager::SaveKey, language);
        // The second pass also covers a save that has no language stored, where the language must
        // be worked out without that key.
        if (language == LocalizationManager::SimplifiedChinese)
            UserData::data().DeleteKey(LocalizationManager::SaveKey);
        Publish({{.key = "news", .title = "Hello", .content = "The bakery opens."}});
        Open("MailBtnUiController");
        Open("MailPageUiController/Window/Close");
        // Removing the key gives the save its older form: a list that was seen, with no word on
        // its language.
        UserData::data().DeleteKey(Managers::WebServerManager::MailLanguageKey);
        // The unchanged mail comes first and must stay quiet; otherwise a rule that calls
        // everything new would pass the next check.
        Publish({{.key = "news", .title = "Hello", .content = "The bakery opens."}});
        EXPECT_FALSE(IsShown("MailBtnUiController.badge"));
        Publish({{.key = "news", .title = "Hello", .content = "The bakery opens tomorrow."}});
        EXPECT_TRUE(IsShown("MailBtnUiController.badge"));
        Open("MailBtnUiController");
        Open("MailPageUiController/Window/Close");
    }
}

// A failed download keeps the list downloaded last, with the new mail that the badge announces.
TEST_F(MailTest, AFailedDownloadKeepsTheNewMailAlreadyRead) {
    StartNewGame();
    Time::SetSpeed(0);
    Publish({{.key = "old", .title = "Old"}});
    Open("MailBtnUiController");
    Open("MailPageUiController/Window/Close");
    Publish({{.key = "old", .title = "Old"}, {.key = "new", .title = "New"}});
    // Three ways to fail: an error status, a good status with a body that is not JSON, and valid
    // JSON with no mail list in it. The last must not be taken for an empty list, which would wipe
    // out both mails.
    for (const HttpReply& failure : {HttpReply{503, ""}, HttpReply{200, "<html>"}, HttpReply{200, "{}"}}) {
        SCOPED_TRACE(failure.status);
        Serve(failure);
        EXPECT_TRUE(IsShown("MailBtnUiController.badge"));
        ASSERT_EQ(Managers::WebServerManager::MailListData->Mails.size(), 2u);
    }
    Open("MailBtnUiController");
    EXPECT_EQ(At("MailPageUiController.mailContent").ChildCount(), 2);
}

// A list as large as a download may be, of entries that no mail page could list, and of more mails than are kept.
TEST_F(MailTest, OnlyTheMailsThatCanBeListedAreKeptAndSavedAndTheRestIsNotedOnce) {
    StartNewGame();
    Time::SetSpeed(0);
    const std::string before = UserData::data().RawBytes();
    std::string empties = "{}";
    // The string starts with one entry and the loop adds 86,999, which makes 87,000 empty ones.
    // With the gift in front, 87,001 are sent and 87,000 set aside.
    for (int i = 1; i < 87'000; ++i) empties += ",{}";
    Serve({200, R"({"Mails": [{"key": "gift", "title": "Gift"}, )" + empties + "]}"});
    Wait(10.5); // two more downloads of the same list
    EXPECT_THAT(Warnings(), ElementsAre(testing::HasSubstr("87000 of 87001 mails are set aside")));
    Open("MailBtnUiController");
    EXPECT_EQ(TextOf(kFirstEntry), "Gift");
    // Even at three bytes an entry, the empty ones would add over 260,000 bytes, so a growth below
    // 1000 shows that they were not saved.
    EXPECT_LT(UserData::data().RawBytes().size(), before.size() + 1000);
    EXPECT_THAT(Warnings(), IsEmpty()) << "nothing is noted per entry";

    std::vector<Mail> many;
    // Of the keys mail-0 to mail-149 the first hundred are kept, so the last one in the save is
    // mail-99.
    for (int i = 0; i < 150; ++i) many.push_back({.key = "mail-" + std::to_string(i), .title = "Hello"});
    Open("MailPageUiController/Window/Close");
    Publish(many);
    Open("MailBtnUiController");
    EXPECT_EQ(At("MailPageUiController.mailContent").ChildCount(), 100);
    EXPECT_EQ(UserData::data().Load<Managers::MailList>(Managers::WebServerManager::MailListKey).Mails.back().key,
              "mail-99");
}

// Every text that shows the web content keeps a <size> tag to the text's own size: a title of <size=300> takes one line
// of its box, not the screen.
TEST_F(MailTest, WebContentCannotEnlargeItsText) {
    const std::string huge = "<size=300>Hello";
    const auto serveHuge = [&] {
        // Built by hand because one reply has to carry the announcement's title and content beside
        // the mail list.
        const Value mail = Value::Object{{"key", "big"}, {"title", huge}, {"content", huge}};
        Serve({200, Value(Value::Object{{"Title", huge}, {"Content", huge}, {"Mails", Value::Array{mail}}}).ToJson()});
    };
    // One line is about as tall as the font size and two are about double, so 1.5 tells them
    // apart: at size 30 the limit is 45.
    const auto expectOneLine = [&](const char* target) {
        const Text& text = At(target).Need<Text>();
        EXPECT_LE(text.TextSize().y, text.FontSize() * 1.5f) << target;
    };
    StartNewGame();
    Time::SetSpeed(0);
    serveHuge();
    Open("MailBtnUiController");
    expectOneLine("MailPageUiController.mailContent/Mail Entry(Clone)/Text");
    Open(kFirstEntry);
    expectOneLine("MailDetailsPanelUiController.title");
    expectOneLine("MailDetailsPanelUiController.content");
    // The announcement belongs to the title page, so the game is launched again and left there
    // without continuing.
    Launch();
    serveHuge();
    ASSERT_TRUE(IsShown("TitlePageUiController.announcementPanel"));
    expectOneLine("AnnouncementPanelUiController.title");
    expectOneLine("AnnouncementPanelUiController.content");
}

// A save whose list was written whole by an earlier version is brought down to its usable mails at the next download.
TEST_F(MailTest, ASavedListOfEntriesWithoutKeysIsShrunk) {
    StartNewGame();
    Time::SetSpeed(0);
    Publish({{.key = "gift", .title = "Gift"}});
    Open("MailBtnUiController");
    Managers::MailList bloated{{{.key = "gift", .title = "Gift"}}};
    // Resizing adds 4999 mails with empty keys behind the gift. The reply from Publish is still
    // mounted, so the next download brings the gift alone and the saved list shrinks to one.
    bloated.Mails.resize(5000);
    UserData::data().Save(Managers::WebServerManager::MailListKey, bloated);
    Wait(5.2);
    EXPECT_EQ(UserData::data().Load<Managers::MailList>(Managers::WebServerManager::MailListKey).Mails.size(), 1u);
    EXPECT_FALSE(IsShown("MailBtnUiController.badge")) << "the same mail as was seen";
}

} // namespace
} // namespace Vellmor::Testing
