#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "combat/creatures/Hero.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/screens/Modal.h"
#include "foundation/tables/RewardTables.h"
#include "platform/local/LocalCloudServer.h"
#include "platform/local/LocalWebContent.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/bonus/SubBonusUi.h"
#include "services/LeanCloudManager.h"
#include "services/ServiceManager.h"
#include "services/pay/PayManager.h"
#include "services/web/WebServerManager.h"
#include "support/DroppingServer.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace Vellmor::Testing {
namespace {

using enum UserData::CloudSaveCallBackType;
using Managers::WebServerManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The game and its real HTTP client against the stand-ins, served on loopback.
class RealNetworkTest : public GameTest {
protected:
    ~RealNetworkTest() override { stalled = false; }

    // Payments and the cloud go to `other` when it is given, and so does the web content with `webToo`.
    void Connect(const std::string& path = "", const std::string& other = "", bool webToo = false) {
        const std::string url = server.Url() + path;
        const std::string paid = other.empty() ? url : other;
        const Value::Object settings{{"webContent", Value::Object{{"url", webToo ? paid : url}}},
                                     {"payment", Value::Object{{"url", paid}, {"key", "order-key"}}},
                                     {"cloud", Value::Object{{"url", paid}, {"appId", "id"}, {"appKey", "key"}}}};
        options.servicesFile = serverFolder.Path() + "/services.json";
        std::ofstream(options.servicesFile) << Value(settings).ToJson();
        StartNewGame();
        Time::SetSpeed(0); // so that only the services could change the save
        ListenToTheCloud();
    }
    void ListenToTheCloud() {
        UserData::cloudSaveCallBack.Add([this](auto result) { cloudResults.push_back(result); });
    }
    void AnswerWith(HttpReply reply) {
        const std::lock_guard lock(mutex);
        forced = std::move(reply);
    }
    void RunCloud(void (*flow)()) {
        const size_t before = cloudResults.size();
        flow();
        WaitUntil(
            [&] {
                return cloudResults.size() > before && cloudResults.back() != Saving && cloudResults.back() != Loading;
            },
            30);
    }
    void Buy() {
        Pay().Pay("Pack", 6, [this] { ++granted; });
    }
    // The first-purchase pack, as its screen buys it.
    static void BuyFirstPack() {
        const auto& pack = *SubBonus::FirstPayData();
        Pay().Pay(pack.Key(), pack.price, [key = pack.Key()] { SubBonus::GrantPack(key); });
    }
    // Once the order is placed; `fault` is then done to the server.
    void PayOnTheSheet(const std::function<void()>& fault) {
        WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
        fault();
        Tap("SandboxPaymentSheet.payBtn");
    }
    void ClearAnswer() {
        const std::lock_guard lock(mutex);
        forced.reset();
        forcedQuery.reset();
        nextQueries.clear();
    }
    // Only the order query; the order request is answered as ever.
    void AnswerQueriesWith(HttpReply reply) {
        const std::lock_guard lock(mutex);
        forcedQuery = std::move(reply);
    }
    // The open orders as the save holds them, an order from its trade number to its entry.
    static Value::Object OpenOrders() {
        const Value* stored = UserData::data().Find(Managers::PayManager::OpenOrdersSaveKey);
        return stored && stored->As<Value::Object>() ? *stored->As<Value::Object>() : Value::Object();
    }
    // Closes the game and starts it again so much later.
    void ContinueLater(double seconds) {
        Kill();
        options.simulatedNow = options.simulatedNow->AddSeconds(seconds);
        Continue();
    }
    std::string Notice() const { return TextOf("CommonConfirmWindow.descText"); }
    // The server's threads add to it.
    std::vector<std::string> Asked() {
        const std::lock_guard lock(mutex);
        return asked;
    }
    // The next queries are answered so, one each, before any other rule.
    void AnswerNextQueriesWith(std::vector<HttpReply> replies) {
        const std::lock_guard lock(mutex);
        nextQueries.assign(replies.begin(), replies.end());
    }
    // A result notice closes with a tap beside it, as the player closes it.
    void CloseNotice() {
        Wait(0.3);
        driver->TapAt({60, 60});
        Wait(0.3);
    }
    // A new player each time.
    void NewPlayer() {
        Kill();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directories(dataFolder.Path());
        ClearAnswer();
        Connect();
        ordersPlaced = 0;
        queriesAsked = 0;
    }
    // The waiting window, which has no way out of its own, is up.
    bool IsWaiting() const {
        for (const auto* window : At("/UI/Modal").GetAllInChildren<CommonConfirmWindow>()) {
            if (window->GetNode().IsShownInTree() && window->descText->GetText() == Localize::Txt("Pay_Waiting"))
                return true;
        }
        return false;
    }
    static bool IsOrderOpen() { return UserData::data().KeyExists(Managers::PayManager::OpenOrdersSaveKey); }
    static Managers::PayManager& Pay() { return *Managers::ServiceManager::PayManager(); }
    // Until a line of the log holds `part`; gives the lines read on the way.
    std::vector<Driver::LogLine> WaitForLog(const std::string& part) {
        std::vector<Driver::LogLine> lines;
        WaitUntil(
            [&] {
                for (auto& line : driver->TakeLog()) lines.push_back(std::move(line));
                return std::ranges::any_of(lines,
                                           [&](const auto& line) { return line.text.find(part) != std::string::npos; });
            },
            30);
        return lines;
    }

    // Every party is asked, every flow ends as a failure, and nothing of the replies is kept.
    void ExpectHarmlessFailure() {
        const std::string before = UserData::data().RawBytes();
        cloudResults.clear();
        WebServerManager::AnnouncementData = std::nullopt;
        const Task mail = Scheduler::Start(nullptr, WebServerManager::GetFileFromWeb("mail.html"));
        const Task notice = Scheduler::Start(nullptr, WebServerManager::GetFileFromWeb("announcement.html"));
        Buy();
        RunCloud(UserData::CloudSave);
        RunCloud(UserData::CloudLoad);
        WaitUntil([&] { return !mail.IsRunning() && !notice.IsRunning() && !Pay().isPaying(); }, 30);

        EXPECT_THAT(cloudResults, ElementsAre(Saving, SaveFailed, Loading, ReloadFailed));
        EXPECT_FALSE(*WebServerManager::AnnouncementData);
        EXPECT_TRUE(WebServerManager::MailListData->Mails.empty());
        EXPECT_EQ(granted, 0);
        EXPECT_EQ(UserData::data().RawBytes(), before);
    }

    // Asks the cloud store directly, as another device would.
    std::string AskStore(std::string method, const std::string& path, std::string json = "") {
        HttpRequest request = HttpRequest::Json(std::move(method), path, std::move(json));
        request.headers.insert(request.headers.end(), {{"X-App-Id", "id"}, {"X-App-Key", "key"}});
        const std::lock_guard lock(mutex);
        return cloud(request).body;
    }
    // Another device's object in the store, as the store answers it.
    std::string PlaceTheirObject() {
        return AskStore("POST", "/objects/VellmorUserData", R"({"uid": "another device", "data": "theirs"})");
    }
    static std::string IdOf(const std::string& object) { return Value::Parse(object)->operator[]("objectId").ToText(); }
    // A download finds no copy, an upload makes this device's own object, and the other device's stays as it was.
    void ExpectTheirsLeftAlone(const std::string& id) {
        RunCloud(UserData::CloudLoad);
        RunCloud(UserData::CloudSave);
        EXPECT_THAT(cloudResults, ElementsAre(Loading, SavedataNotInCloud, Saving, SaveSucceed));
        EXPECT_NE(Managers::LeanCloudManager::GetObjectId(), id);
        const auto object = Value::Parse(AskStore("GET", "/objects/VellmorUserData/" + id));
        EXPECT_EQ(object->operator[]("fields")["data"].ToText(), "theirs");
    }

    // A new start that knows no object id, against `store` answering every search with these objects.
    void StartAgainFinding(const HttpHandler& store, const std::string& results) {
        UserData::data().Save(Managers::LeanCloudManager::ObjectIDKey, "");
        Continue(); // so that the search is made again
        ListenToTheCloud();
        cloudResults.clear();
        const std::lock_guard lock(mutex);
        cloud = [store, results](const HttpRequest& request) {
            if (request.method == "GET" && !request.Query("field").empty())
                return HttpReply{200, R"({"results": [)" + results + "]}"};
            return store(request);
        };
    }

    HttpReply Answer(const HttpRequest& request) {
        const bool query = request.Path() == "/tarvo/query/order";
        const int now = query ? ++queriesInFlight : 0;
        for (int most = mostQueriesInFlight; now > most && !mostQueriesInFlight.compare_exchange_weak(most, now);) {
        }
        if (query) std::this_thread::sleep_for(queryTime.load());
        const HttpReply reply = AnswerInTurn(request, query);
        if (query) --queriesInFlight;
        return reply;
    }
    HttpReply AnswerInTurn(const HttpRequest& request, bool query) {
        while (stalled) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::lock_guard lock(mutex);
        asked.push_back(request.method + " " + request.Path());
        if (query) ++queriesAsked;
        if (forced) return *forced;
        if (query && !nextQueries.empty()) {
            HttpReply reply = std::move(nextQueries.front());
            nextQueries.pop_front();
            return reply;
        }
        if (query && forcedQuery) return *forcedQuery;
        if (request.Path().starts_with("/orvale/")) return web(request);
        if (request.Path().starts_with("/objects/")) return cloud(request);
        if (request.method == "POST") ++ordersPlaced;
        const HttpReply reply = payments.Answer(request);
        const Value order = Value::Parse(reply.body).value_or(Value())["data"];
        payments.Settle(order["prepayid"].ToText(), order["sign"].ToText());
        return reply;
    }

    // It would pass for an answer of any of the three parties.
    const std::string plausible = R"({"Title": "x", "Mails": [{"key": "x"}], "results": [], "objectId": "x",
                                      "code": 200, "data": {"out_trade_no": "x"}})";
    std::vector<UserData::CloudSaveCallBackType> cloudResults;
    int granted = 0;
    std::atomic<int> ordersPlaced = 0;
    std::vector<std::string> asked; // "METHOD /path" of every request that reached `Answer`

    TempFolder serverFolder;
    DataFolder serverData{serverFolder.Path()};
    DeviceClock serverClock{DateTime(2026, 1, 5, 12)};
    HttpHandler web = LocalWebContent(MakeRunOptions(options).contentFolder);
    HttpHandler cloud = LocalCloudServer(serverData, serverClock, "id", "key");
    LocalPaymentServer payments{serverClock, "order-key"};
    std::mutex mutex;
    std::optional<HttpReply> forced;
    std::optional<HttpReply> forcedQuery;
    std::deque<HttpReply> nextQueries;
    std::atomic<int> queriesAsked = 0;
    std::atomic<int> queriesInFlight = 0;
    std::atomic<int> mostQueriesInFlight = 0;
    std::atomic<std::chrono::milliseconds> queryTime{};
    std::atomic<bool> stalled = false;
    LoopbackServer server{[this](const HttpRequest& request) { return Answer(request); }};
    DroppingServer dropping{[this](const HttpRequest& request) { return Answer(request); }};
};

TEST_F(RealNetworkTest, EveryPartyWorksOverHttp) {
    Connect();
    WaitUntil([] { return *WebServerManager::AnnouncementData && !WebServerManager::MailListData->Mails.empty(); }, 30);

    RunCloud(UserData::CloudSave);
    RunCloud(UserData::CloudLoad);
    EXPECT_THAT(cloudResults, ElementsAre(Saving, SaveSucceed, Loading, LoadSucceed));

    Buy();
    WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
    Tap("SandboxPaymentSheet.payBtn");
    WaitUntil([&] { return granted == 1; }, 30);
}

TEST_F(RealNetworkTest, ErrorsOversizedBodiesAndRubbishHarmNothing) {
    AnswerWith({503});
    Connect();
    for (const HttpReply& reply : {HttpReply{500, plausible}, HttpReply{404, plausible}, HttpReply{302, plausible},
                                   HttpReply{200, plausible + std::string(9 << 20, ' ')}, HttpReply{200, "\xff<html>"},
                                   HttpReply{200, R"({"Title": 1, "Mails": 2, "results": [3], "data": 4})"}}) {
        SCOPED_TRACE(std::to_string(reply.status) + " " + reply.body.substr(0, 20));
        AnswerWith(reply);
        ExpectHarmlessFailure();
    }
}

TEST_F(RealNetworkTest, CutOffBodiesHarmNothing) {
    AnswerWith({200, plausible + std::string(1000, ' ')}); // the half that arrives is whole JSON
    Connect("/cut-off");
    ExpectHarmlessFailure();
}

TEST_F(RealNetworkTest, FramesGoOnWhileTheServersStall) {
    AnswerWith({503});
    Connect();
    const std::string before = UserData::data().RawBytes();
    stalled = true;
    UserData::CloudSave();
    Buy();
    Wait(5.1);
    EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Pay_TimedOut"));
    WaitUntil([&] { return cloudResults.size() == 2; }, 60);
    EXPECT_THAT(cloudResults, ElementsAre(Saving, SaveFailed));
    EXPECT_EQ(UserData::data().RawBytes(), before);
}

TEST_F(RealNetworkTest, AnOrderThatFailsAfterTheWatchdogLeavesItsNoticeAlone) {
    AnswerWith({503});
    Connect();
    stalled = true;
    Buy();
    Wait(5.1);
    EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Pay_TimedOut"));
    EXPECT_THAT(TakeEvents(), Contains(HasSubstr(R"("result":"-999")")));
    stalled = false;
    WaitForLog("(ExecutePay) HTTP status 503");
    Wait(0.5);
    EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Pay_TimedOut"));
    EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr("pay_finish"))));
}

TEST_F(RealNetworkTest, AnotherDevicesCopyIsNeitherWrittenOverNorAdopted) {
    Connect();
    const HttpHandler store = cloud;
    const std::string theirs = PlaceTheirObject();
    {
        // A store that ignores the filter of a search.
        const std::lock_guard lock(mutex);
        cloud = [store, theirs](const HttpRequest& request) {
            if (request.method == "GET" && !request.Query("field").empty())
                return HttpReply{200, R"({"results": [)" + theirs + "]}"};
            return store(request);
        };
    }
    ExpectTheirsLeftAlone(IdOf(theirs));
}

// A save copied from another device brings that device's object id along.
TEST_F(RealNetworkTest, AnIdOfAnotherDevicesCopyFindsNoCopyAndLeavesItAlone) {
    Connect();
    const std::string id = IdOf(PlaceTheirObject());
    UserData::data().Save(Managers::LeanCloudManager::ObjectIDKey, id);
    Managers::LeanCloudManager::Load();
    ASSERT_EQ(Managers::LeanCloudManager::GetObjectId(), id);
    ExpectTheirsLeftAlone(id);
}

// Once found to be another device's, the id is dropped from the save too: no later call or start asks for it again.
TEST_F(RealNetworkTest, AnIdOfAnotherDevicesCopyIsAskedForOnce) {
    Connect();
    const std::string id = IdOf(PlaceTheirObject());
    UserData::data().Save(Managers::LeanCloudManager::ObjectIDKey, id);
    Managers::LeanCloudManager::Load();
    for (int run = 0; run < 2; ++run) {
        for (int load = 0; load < 2; ++load) {
            Wait(5); // past the cooldown between downloads
            RunCloud(UserData::CloudLoad);
            EXPECT_EQ(cloudResults.back(), SavedataNotInCloud);
        }
        Continue();
        ListenToTheCloud();
    }
    EXPECT_EQ(std::ranges::count(Asked(), "GET /objects/VellmorUserData/" + id), 1);
}

// The store holds this device's copy, but not under the id that the save keeps: that id is dropped, once, and the copy
// is found by the device's id, downloaded and written again with no second object made.
TEST_F(RealNetworkTest, AStoredIdThatTheStoreDoesNotHoldIsDroppedAndTheDevicesCopyFound) {
    Connect();
    const Value fields = Value::Object{{"uid", Host::Get().DeviceId()}, {"data", "ours"}};
    const std::string ours = IdOf(AskStore("POST", "/objects/VellmorUserData", fields.ToJson()));
    UserData::data().Save(Managers::LeanCloudManager::ObjectIDKey, "gone");
    Managers::LeanCloudManager::Load();
    RunCloud(UserData::CloudLoad);
    EXPECT_EQ(Managers::LeanCloudManager::GetObjectId(), ours);
    EXPECT_EQ(UserData::data().Load<std::string>(Managers::LeanCloudManager::ObjectIDKey), ours);
    driver->Background(2 * 3600); // past the cooldown that the copy's time starts
    RunCloud(UserData::CloudSave);
    EXPECT_THAT(cloudResults, ElementsAre(Loading, LoadSucceed, Saving, SaveSucceed));
    EXPECT_EQ(std::ranges::count(asked, "GET /objects/VellmorUserData/gone"), 1);
    const std::string search = "/objects/VellmorUserData?field=uid&equals=" + UrlEncode(Host::Get().DeviceId());
    EXPECT_EQ(Value::Parse(AskStore("GET", search))->operator[]("results").As<Value::Array>()->size(), 1u);
}

// Stores write their times in every form of RFC 3339; each is read as the moment it names, and a search takes the newer
// of two objects of this device by it. A time in no such form still makes the answer unreadable.
TEST_F(RealNetworkTest, AnUpdateTimeIsReadInEveryFormOfRfc3339) {
    Connect();
    const HttpHandler store = cloud;
    const auto place = [&](const std::string& data, const std::string& updatedAt) {
        const Value fields = Value::Object{{"uid", Host::Get().DeviceId()}, {"data", data}};
        Value object = *Value::Parse(AskStore("POST", "/objects/VellmorUserData", fields.ToJson()));
        Value::Object members = *object.As<Value::Object>();
        for (auto& [key, member] : members) {
            if (key == "updatedAt") member = updatedAt;
        }
        return Value(members).ToJson();
    };
    // Against an object updated at 2026-01-03 12:00 UTC.
    struct Case {
        const char* updatedAt;
        std::optional<bool> newer; // none: unreadable
    };
    const Case cases[] = {
        {"2026-01-03T12:00:01Z", true},          {"2026-01-03T12:00:00.123Z", true},
        {"2026-01-03t11:59:59.5z", false},       {"2026-01-03 12:30:00.000000Z", true},
        {"2026-01-03T20:00:00+08:00", false},    {"2026-01-03T19:30:00.25+07:00", true},
        {"2026-01-03T07:00:00-05:30", true},     {"2026-01-03T12:00:00.0000001", true},
        {"2026-01-03T12:00:00+8", std::nullopt}, {"yesterday", std::nullopt},
    };
    const std::string base = place("base", "2026-01-03T12:00:00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updatedAt);
        const std::string other = place("other", c.updatedAt);
        StartAgainFinding(store, base + "," + other);
        driver->Background(2 * 3600); // past both cooldowns
        RunCloud(UserData::CloudSave);
        if (!c.newer) {
            EXPECT_THAT(cloudResults, ElementsAre(Saving, SaveFailed));
            continue;
        }
        EXPECT_THAT(cloudResults, ElementsAre(Saving, SaveSucceed));
        EXPECT_EQ(Managers::LeanCloudManager::GetObjectId(), IdOf(*c.newer ? other : base));
    }
}

// A store that answers a search with objects of other devices too, and with more than one of this device.
TEST_F(RealNetworkTest, OfTheObjectsASearchFindsTheNewestOfThisDeviceIsTakenAndNoOtherIsMade) {
    Connect();
    const HttpHandler store = cloud;
    const std::string theirs = PlaceTheirObject();
    const auto place = [&](const std::string& data, DateTime updatedAt) {
        const Value fields = Value::Object{{"uid", Host::Get().DeviceId()}, {"data", data}};
        auto object = *FromJson<CloudObject>(AskStore("POST", "/objects/VellmorUserData", fields.ToJson()));
        object.updatedAt = updatedAt;
        return ToJson(object);
    };
    const std::string older = place("older", DateTime(2026, 1, 1)), newer = place("newer", DateTime(2026, 1, 3));
    const auto ours = [&] { // as the store holds them
        {
            const std::lock_guard lock(mutex);
            cloud = store;
        }
        const std::string query = "/objects/VellmorUserData?field=uid&equals=" + UrlEncode(Host::Get().DeviceId());
        return Value::Parse(AskStore("GET", query))->operator[]("results").As<Value::Array>()->size();
    };
    for (const std::vector<std::string>& results :
         {std::vector{theirs, older, newer}, std::vector{newer, theirs, older}, std::vector{older, newer}}) {
        StartAgainFinding(store, Join(results, ","));
        driver->Background(2 * 3600); // past both cooldowns
        RunCloud(UserData::CloudLoad);
        EXPECT_EQ(Managers::LeanCloudManager::GetObjectId(), IdOf(newer));
        driver->Background(2 * 3600);
        RunCloud(UserData::CloudSave);
        EXPECT_EQ(Managers::LeanCloudManager::GetObjectId(), IdOf(newer));
        EXPECT_THAT(cloudResults, ElementsAre(Loading, LoadSucceed, Saving, SaveSucceed));
        EXPECT_EQ(ours(), 2);
    }
}

TEST_F(RealNetworkTest, AFailedDownloadIsLoggedOnceUntilOneSucceeds) {
    Connect();
    const auto warnings = [&] {
        std::vector<std::string> texts;
        for (const auto& line : driver->TakeLog()) {
            if (line.level == LogLevel::Warning && line.text.find("announcement.html") != std::string::npos) {
                texts.push_back(line.text);
            }
        }
        return texts;
    };
    for (const HttpReply& reply : {HttpReply{503}, HttpReply{200, "{\"Title\": "}, HttpReply{200, "[1]"},
                                   HttpReply{200, R"({"Title": ")" + std::string(300 << 10, 'x') + R"("})"}}) {
        SCOPED_TRACE(reply.body.substr(0, 20));
        Wait(6);
        warnings();
        AnswerWith(reply);
        Wait(16); // three polls
        EXPECT_EQ(warnings().size(), 1);
        ClearAnswer();
        Wait(6);
        EXPECT_THAT(warnings(), testing::IsEmpty());
    }
}

// Each file answered with the other's JSON or with an empty object: every field may be missing, but not all of them.
TEST_F(RealNetworkTest, WebContentOfTheWrongKindIsAFailedDownloadThatKeepsWhatWasHeld) {
    Connect();
    WaitUntil([] { return *WebServerManager::AnnouncementData && !WebServerManager::MailListData->Mails.empty(); }, 30);
    UserData::data().Save(WebServerManager::MailListKey, *WebServerManager::MailListData); // as the mail page does
    const std::string notice = ToJson(**WebServerManager::AnnouncementData);
    const Managers::MailList mails = *WebServerManager::MailListData;
    const std::string saved = UserData::data().RawBytes();
    const HttpHandler served = web;
    const auto serve = [&](const std::string& file, const std::string& body) {
        const std::lock_guard lock(mutex);
        web = [=](const HttpRequest& request) {
            return request.Path().ends_with(file) ? HttpReply{200, body} : served(request);
        };
    };
    const auto warnings = [&] {
        std::vector<std::string> texts;
        for (const auto& line : driver->TakeLog()) {
            if (line.level == LogLevel::Warning) texts.push_back(line.text);
        }
        return texts;
    };
    const std::pair<const char*, std::string> wrong[] = {{"announcement.html", ToJson(mails)},
                                                         {"announcement.html", "{}"},
                                                         {"announcement.html", R"({"Title": null})"},
                                                         {"mail.html", notice},
                                                         {"mail.html", "{}"},
                                                         {"mail.html", R"({"Mails": null})"}};
    for (const auto& [file, body] : wrong) {
        SCOPED_TRACE(std::string(file) + " " + body.substr(0, 30));
        Wait(6);
        warnings();
        serve(file, body);
        Wait(16); // three polls
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr(std::string(file) + ": the reply is not a file of its kind")));
        EXPECT_EQ(ToJson(**WebServerManager::AnnouncementData), notice);
        EXPECT_EQ(*WebServerManager::MailListData, mails);
        EXPECT_EQ(UserData::data().RawBytes(), saved);
        const std::lock_guard lock(mutex);
        web = served;
    }

    serve("mail.html", R"({"Mails": []})");
    Wait(6);
    EXPECT_THAT(warnings(), testing::IsEmpty()) << "an empty list is a list";
    EXPECT_TRUE(WebServerManager::MailListData->Mails.empty());
}

// A kept-alive connection that the server closes without answering: the usual race with a server that closes idle
// connections. Every read is sent again and answered; every write goes out once, on a connection of its own.
TEST_F(RealNetworkTest, AReadOnAConnectionThatTheServerClosedIsSentAgain) {
    Connect("", dropping.Url(), true);
    Wait(16); // polls of both files, all but the first on a kept-alive connection
    RunCloud(UserData::CloudSave);
    RunCloud(UserData::CloudLoad);
    Buy();
    PayOnTheSheet([] {});
    WaitUntil([&] { return granted == 1; }, 30);

    EXPECT_THAT(cloudResults, ElementsAre(Saving, SaveSucceed, Loading, LoadSucceed));
    for (const auto& line : driver->TakeLog()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
    const std::vector<std::string> seen = dropping.Seen();
    EXPECT_GE(std::ranges::count(seen, "GET /orvale/mail.html"), 4);
    for (const char* write : {"POST /objects/VellmorUserData", "POST /tarvo/unified/order"}) {
        EXPECT_EQ(std::ranges::count(seen, write), 1) << write;
    }
}

// A server that closes a connection on a write without answering sees it once: it may have acted on it.
TEST_F(RealNetworkTest, ARequestThatTheServerDropsIsNotSentAgain) {
    Connect("", dropping.Url());
    RunCloud(UserData::CloudLoad); // leaves a connection open
    Wait(5);                       // past the cooldown between downloads
    dropping.Forget();
    dropping.dropWrites = true;
    RunCloud(UserData::CloudSave);
    EXPECT_EQ(cloudResults.back(), SaveFailed);
    Buy();
    Wait(1);
    EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Pay_NoNetwork"));
    EXPECT_THAT(dropping.Seen(), ElementsAre("GET /objects/VellmorUserData", "GET /objects/VellmorUserData",
                                             "POST /objects/VellmorUserData", "POST /tarvo/unified/order"));
    EXPECT_EQ(granted, 0);
}

// The player pays, and the game is closed while it asks whether the payment went through.
TEST_F(RealNetworkTest, APaymentWhoseAnswerTheClosingCutOffIsGrantedAtTheNextStart) {
    Connect();
    BuyFirstPack();
    PayOnTheSheet([&] { stalled = true; });
    Wait(0.5);
    Kill();
    stalled = false;

    Continue();
    WaitUntil([] { return SubBonus::IsPaidFirstPay(); }, 30);
    EXPECT_FALSE(IsOrderOpen());
    EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Pay_Succeeded"));
    Continue();
    EXPECT_TRUE(SubBonus::IsPaidFirstPay()) << "granted in one save with its order settled";
    EXPECT_EQ(ordersPlaced, 1);
}

// The order request is answered only after the watchdog has closed the purchase: until then the pack is not ordered
// again, so that the player cannot pay for it twice.
TEST_F(RealNetworkTest, AnOrderRequestAnsweredAfterTheWatchdogHoldsItsPack) {
    Connect();
    stalled = true;
    BuyFirstPack();
    Wait(5.1);
    EXPECT_EQ(Notice(), Localize::Txt("Pay_TimedOut"));
    BuyFirstPack();
    EXPECT_EQ(Notice(), Localize::Txt("Pay_StillOpen"));
    stalled = false;
    WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
    Wait(1);
    EXPECT_EQ(ordersPlaced, 1);
    EXPECT_TRUE(IsOrderOpen());
    Tap("SandboxPaymentSheet.payBtn");
    WaitUntil([] { return SubBonus::IsPaidFirstPay(); }, 30);
    EXPECT_FALSE(IsOrderOpen());
}

// The player cancelled in the wallet, so the order stays open; a tap on Buy asks about it before anything else.
TEST_F(RealNetworkTest, BuyingAPackWithAnOpenOrderAsksAboutItFirst) {
    const struct {
        HttpReply answer;
        bool paid;       // at once, with the answer
        bool walletOpen; // on the same order, or on a new one
        int orders;
        const char* notice;
    } cases[] = {
        {{200, R"({"code": 200})"}, true, false, 1, "Pay_Succeeded"},
        {{200, R"({"code": 511})"}, false, true, 1, "Pay_Waiting"},
        {{200, R"({"code": 512})"}, false, true, 2, "Pay_Waiting"},
        {{200, R"({"code": 513})"}, false, true, 2, "Pay_Waiting"},
        {{404}, false, false, 1, "Pay_StillOpen"},
        {{200, "{}"}, false, false, 1, "Pay_StillOpen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer.status) + " " + c.answer.body);
        NewPlayer();
        BuyFirstPack();
        WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
        Tap("SandboxPaymentSheet.cancelBtn");
        Wait(0.5);
        EXPECT_EQ(Notice(), Localize::Txt("Pay_NotPaid"));
        ASSERT_TRUE(IsOrderOpen());

        AnswerQueriesWith(c.answer);
        const int asked = queriesAsked;
        BuyFirstPack();
        Wait(1);
        EXPECT_EQ(queriesAsked, asked + 1);
        EXPECT_EQ(SubBonus::IsPaidFirstPay(), c.paid);
        EXPECT_EQ(IsShown("SandboxPaymentSheet"), c.walletOpen);
        EXPECT_EQ(ordersPlaced, c.orders);
        EXPECT_EQ(Notice(), Localize::Txt(c.notice));
        ClearAnswer();
        if (!c.walletOpen) continue;
        Tap("SandboxPaymentSheet.payBtn");
        WaitUntil([] { return SubBonus::IsPaidFirstPay(); }, 30);
        EXPECT_FALSE(IsOrderOpen());
        EXPECT_EQ(ordersPlaced, c.orders);
    }
}

// "Not paid yet" is no end: the player may pay after the game asked, and the next start learns of it.
TEST_F(RealNetworkTest, AnOrderNotPaidYetIsAskedAgainAtTheNextStart) {
    Connect();
    BuyFirstPack();
    WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
    Wait(5.1);
    AnswerQueriesWith({200, R"({"code": 511})"});
    driver->Background(60);
    Wait(1);
    EXPECT_TRUE(IsOrderOpen());
    Kill(); // the player pays meanwhile, which the server holds as paid
    ClearAnswer();
    Continue();
    WaitUntil([] { return SubBonus::IsPaidFirstPay(); }, 30);
    EXPECT_FALSE(IsOrderOpen());
}

// An order that the server never settles holds its pack for the wallet's two hours, is asked about until it is older
// than any payment can be, and is then given up. An entry whose time is missing, cannot be read or lies ahead counts
// its age from the start that reads it.
TEST_F(RealNetworkTest, AnOrderNeverSettledHoldsItsPackForTheWalletsTimeAndIsGivenUpAfterADay) {
    const Value entries[] = {
        "FirstPay/Welcome", // as the earliest saves wrote it
        Value::Object{{"key", "FirstPay/Welcome"}, {"placed", "soon"}},
        Value::Object{{"key", "FirstPay/Welcome"}, {"placed", 12345}},
        Value::Object{{"key", "FirstPay/Welcome"}, {"placed", "9998-01-01T00:00:00.0000000"}},
    };
    for (const Value& entry : entries) {
        SCOPED_TRACE(entry.ToJson());
        NewPlayer();
        UserData::data().Save(Managers::PayManager::OpenOrdersSaveKey, Value::Object{{"T0001", entry}});
        UserData::Save("Test");
        AnswerQueriesWith({404});
        ContinueLater(3600);
        BuyFirstPack();
        Wait(1);
        EXPECT_EQ(Notice(), Localize::Txt("Pay_StillOpen"));
        EXPECT_EQ(ordersPlaced, 0);

        ContinueLater(20 * 3600); // the wallet would no longer take it, so a new order is placed beside it
        BuyFirstPack();
        WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
        EXPECT_EQ(ordersPlaced, 1);
        Tap("SandboxPaymentSheet.cancelBtn");
        Wait(0.5);
        EXPECT_EQ(OpenOrders().size(), 2);

        ContinueLater(5 * 3600);
        WaitForLog("T0001 of FirstPay/Welcome was placed at");
        Wait(1);
        const Value::Object open = OpenOrders();
        ASSERT_EQ(open.size(), 1);
        EXPECT_NE(open[0].first, "T0001");
    }
}

// An order's age is the same whatever zone the device is in: one left open under UTC-12 and asked about ten seconds
// later under UTC+14, 26 hours later by the wall clock, is still open and young.
TEST_F(RealNetworkTest, AnOrdersAgeDoesNotMoveWithTheDevicesTimeZone) {
    options.simulatedZone = TimeSpan::FromHours(-12);
    options.simulatedNow = DateTime(2026, 1, 5, 12) + options.simulatedZone;
    Connect();
    AnswerQueriesWith({200, R"({"code": 511})"});
    BuyFirstPack();
    WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
    Kill(); // with the sheet open
    options.simulatedNow = options.simulatedNow->AddSeconds(10) - options.simulatedZone + TimeSpan::FromHours(14);
    options.simulatedZone = TimeSpan::FromHours(14);
    Continue();
    Wait(2);
    EXPECT_TRUE(IsOrderOpen());
    BuyFirstPack(); // the wallet opens again on that order, which it would not take after two hours
    Wait(1);
    EXPECT_TRUE(IsShown("SandboxPaymentSheet"));
    EXPECT_EQ(ordersPlaced, 1);
}

// The player pays after the watchdog and taps Buy again before that payment's query answers. The tap waits for that
// one answer instead of asking its own, so whatever a later query would say, the pack is granted once, no new order is
// placed, and no wait is left over the game.
TEST_F(RealNetworkTest, BuyingWhileAPaymentIsAskedAboutWaitsForThatAnswer) {
    const HttpReply laterAnswers[] = {{200, R"({"code": 200})"}, {200, R"({"code": 512})"}, {200, R"({"code": 511})"}};
    for (const HttpReply& later : laterAnswers) {
        SCOPED_TRACE(later.body);
        NewPlayer();
        const int skp = Core::Creatures::Hero::Instance()->Skp;
        BuyFirstPack();
        WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
        Wait(5.1);
        EXPECT_EQ(Notice(), Localize::Txt("Pay_TimedOut"));
        stalled = true;
        Tap("SandboxPaymentSheet.payBtn");
        CloseNotice();
        BuyFirstPack();
        Wait(0.5);
        EXPECT_TRUE(IsWaiting());
        AnswerNextQueriesWith({{200, R"({"code": 200})"}, later});
        stalled = false;
        WaitUntil([] { return SubBonus::IsPaidFirstPay(); }, 30);
        Wait(0.5);
        EXPECT_EQ(Notice(), Localize::Txt("Pay_Succeeded"));
        EXPECT_FALSE(IsWaiting());
        Wait(6);
        EXPECT_FALSE(IsWaiting());
        EXPECT_FALSE(IsShown("SandboxPaymentSheet"));
        EXPECT_EQ(queriesAsked, 1);
        EXPECT_EQ(ordersPlaced, 1);
        EXPECT_EQ(Core::Creatures::Hero::Instance()->Skp, skp + SubBonus::FirstPayData()->stayskill);
        CloseNotice();
        EXPECT_FALSE(Modal::HasOpenWindow());
        BuyFirstPack(); // as a screen left over from before would
        Wait(1);
        EXPECT_EQ(Notice(), Localize::Txt("Pay_Held"));
        EXPECT_EQ(ordersPlaced, 1) << "a held pack is never ordered again";
    }
}

// The player cancels, comes back while the return's query is out, and taps Buy at once: the tap waits for that answer,
// and opens the wallet again on the same order.
TEST_F(RealNetworkTest, BuyingWhileTheReturnsQueryIsOutOpensTheWalletOnTheSameOrder) {
    Connect();
    BuyFirstPack();
    WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
    Tap("SandboxPaymentSheet.cancelBtn");
    Wait(0.5);
    EXPECT_EQ(Notice(), Localize::Txt("Pay_NotPaid"));
    AnswerQueriesWith({200, R"({"code": 511})"});
    stalled = true;
    driver->Background(60);
    Wait(0.2);
    BuyFirstPack();
    Wait(0.3);
    EXPECT_TRUE(IsWaiting());
    stalled = false;
    WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
    EXPECT_EQ(queriesAsked, 1);
    EXPECT_EQ(ordersPlaced, 1);
    ClearAnswer();
    Tap("SandboxPaymentSheet.payBtn");
    WaitUntil([] { return SubBonus::IsPaidFirstPay(); }, 30);
    Wait(0.5);
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(IsOrderOpen());
}

// On a full disk the order cannot be kept, and a payment could then not be traced to its pack: the wallet stays shut,
// and the player is told why. Once the disk takes writes again, the pack can be bought.
TEST_F(RealNetworkTest, AnOrderThatCannotReachTheDiskOpensNoWallet) {
    Connect();
    DataFolder& data = Host::Get().Data();
    data.failStep = [](auto, auto) { return true; };
    BuyFirstPack();
    WaitUntil([&] { return ordersPlaced == 1; }, 30);
    Wait(1);
    EXPECT_FALSE(IsShown("SandboxPaymentSheet"));
    EXPECT_EQ(Notice(), Localize::Txt("Pay_NotSaved"));
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(Pay().isPaying());
    EXPECT_FALSE(IsOrderOpen());
    TakeErrors(); // the refused writes

    data.failStep = nullptr;
    CloseNotice();
    BuyFirstPack();
    WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
    EXPECT_TRUE(IsOrderOpen());
    EXPECT_TRUE(SaveFile::Read(data, UserData::DefaultSaveFileName)->KeyExists(Managers::PayManager::OpenOrdersSaveKey))
        << "on the disk before the wallet opens";
    Tap("SandboxPaymentSheet.payBtn");
    WaitUntil([] { return SubBonus::IsPaidFirstPay(); }, 30);
}

// A save may hold thousands of open orders: they are asked about a few at a time, and every one is asked.
TEST_F(RealNetworkTest, ManyOpenOrdersAreAskedAFewAtATime) {
    constexpr int kOrders = 400;
    Connect();
    queryTime = std::chrono::milliseconds(20); // so that the server sees how many come at once
    Value::Object orders;
    for (int i = 0; i < kOrders; ++i) orders.emplace_back("T" + std::to_string(i), "SalePack/Journey_1");
    UserData::data().Save(Managers::PayManager::OpenOrdersSaveKey, Value(std::move(orders)));
    UserData::Save("Test");
    AnswerQueriesWith({200, R"({"code": 511})"});
    Kill();
    Continue();
    WaitUntil([&] { return queriesAsked == kOrders; }, 600);
    Wait(1);
    EXPECT_EQ(queriesAsked, kOrders);
    EXPECT_LE(mostQueriesInFlight, 4);
    EXPECT_EQ(OpenOrders().size(), kOrders);
}

// The wallet never answers while the game runs: coming back asks the server, and an answer of the wallet that comes
// after all grants nothing twice.
TEST_F(RealNetworkTest, AnOrderWhoseWalletStaysSilentIsAskedOnComingBackAndGrantedOnce) {
    Connect();
    BuyFirstPack();
    WaitUntil([&] { return IsShown("SandboxPaymentSheet"); }, 30);
    Wait(5.1);
    ASSERT_FALSE(Pay().isPaying());
    EXPECT_TRUE(IsOrderOpen());

    driver->Background(60);
    WaitUntil([] { return SubBonus::IsPaidFirstPay(); }, 30);
    EXPECT_FALSE(IsOrderOpen());
    TakeEvents();
    Tap("SandboxPaymentSheet.payBtn");
    Wait(2);
    EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr("pay_finish"))));
}

} // namespace
} // namespace Vellmor::Testing

namespace Vellmor::Testing {
namespace {

using Controllers::SubBonus::SubBonusUiController;
using Core::Creatures::Hero;

// The ways by which a payment reaches its pack.
enum class GrantPath {
    Purchase, // the purchase's own query
    Start,    // the query of the next start, after the game was closed while it asked
    Return,   // the query on coming back, after the purchase's own got no answer
};

struct GrantCase {
    const char* key;
    const char* payButton;
    GrantPath path;
    bool windowShown; // in the run of the answer; for a purchase, hidden means closed before the answer
};

class PackGrantTest : public RealNetworkTest, public testing::WithParamInterface<GrantCase> {
protected:
    static void OpenTabOf(const std::string& key) {
        auto& window = *SubBonusUiController::Instance();
        UserData::data().Save("Story/Spirit", true);
        if (key.starts_with("Vip/")) return window.OpenVip("Pack");
        if (key.starts_with("SalePack/")) return window.OpenSalePack("Pack");
        window.OpenFirstPay("Pack");
    }
    static void CloseWindow() { SubBonusUiController::Instance()->Close(); }
};

TEST_P(PackGrantTest, EveryPackIsGrantedOnceThroughEveryPath) {
    const GrantCase& grant = GetParam();
    Connect();
    const auto& rows = GameManager::PayPackList();
    // A copy, since the table goes with the run.
    const auto row = *std::ranges::find_if(rows, [&](const auto& pack) { return pack.Key() == grant.key; });
    const bool givesGold = row.packtype != Spreadsheets::PackType::Vip;
    const bool givesSkp = row.packtype != Spreadsheets::PackType::SalePack;
    OpenTabOf(grant.key);
    const int gold = Hero::Instance()->Gold, skp = Hero::Instance()->Skp;
    Tap(grant.payButton);
    switch (grant.path) {
    case GrantPath::Purchase:
        PayOnTheSheet([&] {
            if (!grant.windowShown) CloseWindow();
        });
        break;
    case GrantPath::Start:
        PayOnTheSheet([&] { stalled = true; });
        Wait(0.5);
        Kill();
        if (!grant.windowShown) stalled = false;
        Continue();
        if (grant.windowShown) {
            OpenTabOf(grant.key);
            stalled = false;
        }
        break;
    case GrantPath::Return:
        if (grant.windowShown) {
            PayOnTheSheet([&] { AnswerWith({503}); });
            Wait(5.1);
        } else { // the order is of an earlier run, and the start's query got no answer either
            PayOnTheSheet([&] { stalled = true; });
            Wait(0.5);
            Kill();
            AnswerWith({503});
            stalled = false;
            Continue();
            Wait(1);
        }
        ClearAnswer();
        ASSERT_FALSE(SubBonus::IsPaid(grant.key));
        driver->Background(60);
        break;
    }
    WaitUntil([&] { return SubBonus::IsPaid(grant.key) && !IsOrderOpen(); }, 30);
    Wait(0.5);
    const Hero& hero = *Hero::Instance();
    EXPECT_EQ(hero.Gold, gold + (givesGold ? row.gold : 0)) << "granted once";
    EXPECT_EQ(hero.Skp, skp + (givesSkp ? row.stayskill : 0));
    Continue();
    EXPECT_TRUE(SubBonus::IsPaid(grant.key));
    EXPECT_EQ(ordersPlaced, 1);
}

std::vector<GrantCase> AllGrantCases() {
    const std::pair<const char*, const char*> kinds[] = {{"FirstPay/Welcome", "FirstPay.payBtn"},
                                                         {"SalePack/Journey_1", "SalePack.payBtn"},
                                                         {"Vip/Moon", "Vip.lPayBtn"},
                                                         {"Vip/Sun", "Vip.rPayBtn"}};
    std::vector<GrantCase> cases;
    for (const auto& [key, button] : kinds) {
        for (const GrantPath path : {GrantPath::Purchase, GrantPath::Start, GrantPath::Return}) {
            for (const bool shown : {true, false}) cases.push_back({key, button, path, shown});
        }
    }
    return cases;
}

std::string GrantCaseName(const testing::TestParamInfo<GrantCase>& info) {
    constexpr const char* kPaths[] = {"Purchase", "Start", "Return"};
    std::string name = std::string(info.param.key) + "_" + kPaths[static_cast<int>(info.param.path)] +
                       (info.param.windowShown ? "_Shown" : "_Hidden");
    std::ranges::replace(name, '/', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(KindsAndPaths, PackGrantTest, testing::ValuesIn(AllGrantCases()), GrantCaseName);

} // namespace
} // namespace Vellmor::Testing
