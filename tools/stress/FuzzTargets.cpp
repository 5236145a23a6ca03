// Every reader of what comes from outside, fed through the same doors as in play.

#include "combat/creatures/Hero.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "foundation/Host.h"
#include "foundation/TimeApis.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "platform/Csv.h"
#include "platform/FormulaEngine.h"
#include "services/ServiceManager.h"
#include "services/pay/PayManager.h"
#include "services/web/WebServerManager.h"
#include "stress/Stress.h"

namespace Vellmor::Stress {

namespace {

using Core::Creatures::Hero;
using Examples = std::vector<std::string>;

// One game serves all inputs of a target; a fuzzer calls with nothing but the input, so it has to be kept here.
struct Session {
    // The members are built before this body runs, so the driver is ready for EnterGame.
    explicit Session(bool inGame) : inGame(inGame) {
        if (inGame) Journey::EnterGame(driver);
        Time::SetSpeed(0);
    }
    bool inGame;
    int uses = 0;
    // Must stay above `driver`, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder outlasts the driver.
    TempFolder folder;
    Driver driver{{.dataFolder = folder.Path(), .simulatedNow = DateTime(2026, 1, 5, 12)}};
};
std::optional<Session> session;

// A fresh one now and then, since the inputs pile up in its save.
Driver& Playing(bool inGame = true) {
    // The count goes up only when the session is kept, so a fresh one has 0 uses. emplace destroys
    // the old session, which leaves a Driver& from an earlier call dangling.
    if (!session || session->inGame != inGame || ++session->uses > 500) session.emplace(inGame);
    return session->driver;
}

// Refusing an input is fine; an exception that reaches the loop is not.
void Settle(Driver& driver) {
    driver.Wait(0.15);
    for (const auto& line : driver.TakeLog()) {
        // An exception that was logged instead of passed on would go unnoticed, so it is thrown
        // again from here.
        if (line.text.starts_with("Exception")) throw std::logic_error(line.text);
    }
}

void Answer(std::string_view party, const std::string& body) {
    Host::Get().MountStandIn(party, [body](const HttpRequest&) { return HttpReply{200, body}; });
}

void Download(Driver& driver, const char* file, const std::string& input) {
    // The answer must be in place before the download starts.
    Answer(Party::kWebContent, input);
    Scheduler::Start(nullptr, Managers::WebServerManager::GetFileFromWeb(file));
    Settle(driver);
}

void TryTap(Driver& driver, const std::string& target) { driver.Execute("tap " + target); }

void ReadSave(const std::string& input) {
    Driver& driver = Playing();
    SaveFile file(Host::Get().Data(), "Fuzzed.es3");
    // False means that the input was refused, which is a fine end.
    if (!file.MergeRawBytes(input)) return;
    SaveFile again(Host::Get().Data(), "Fuzzed.es3");
    // Whatever is accepted must also survive being written out and read again.
    if (!again.MergeRawBytes(file.RawBytes())) throw std::logic_error("A save that was read cannot be read back");
    // Puts the fuzzed save in place of the live one and keeps the old one, which is put back below
    // so that the next input does not start from this one. The hero is loaded after each swap,
    // since it takes its values from there.
    const SaveFile sound = std::exchange(UserData::data(), file);
    Hero::Instance()->Load();
    Hero::Instance()->Power();
    Hero::Instance()->AddExpWithBuff(1);
    UserData::data() = sound;
    Hero::Instance()->Load();
    Settle(driver);
}

// The input is the save file on disk when the game starts and is continued, so that every page reads it.
void StartFromSave(const std::string& input) {
    // Ends the kept session first, so that its driver and the one below never exist side by side.
    session.reset();
    const TempFolder folder;
    // Written before the driver is built, so that the game finds it when it starts.
    folder.Put(UserData::DefaultSaveFileName, input);
    Driver driver({.dataFolder = folder.Path(), .simulatedNow = DateTime(2026, 1, 5, 12)});
    // A save of another version stays on the title page, which says why it does not open.
    if (!Journey::TryEnterGame(driver)) return Settle(driver);
    Settle(driver);
    // Three hours away, so that coming back is also tried with the values from this save.
    driver.Background(3 * 3600);
    Settle(driver);
}

// The input is both the store's whole reply and the content of a copy.
void ReadCloudCopy(const std::string& input) {
    Driver& driver = Playing(false);
    const Value object = Value::Object{{"objectId", "1"},
                                       {"uid", Host::Get().DeviceId()},
                                       {"updatedAt", "2026-01-05T12:00:00"},
                                       {"data", ToBase64(input)}};
    // Has the fields of a single copy at the top level and the same copy in a "results" list, so
    // one reply suits a caller that expects either shape.
    Value::Object either = *object.As<Value::Object>();
    either.emplace_back("results", Value::Array{object});
    // The bare input tries the reader of replies. The wrapped one is well formed and carries this
    // device's id, so the input gets further, to the reader of the save inside.
    for (const std::string& reply : {input, Value(either).ToJson()}) {
        Answer(Party::kCloud, reply);
        driver.Background(10); // the download's cooldown
        UserData::CloudLoad();
        Settle(driver);
        UserData::CloudReload();
        Settle(driver);
    }
}

void ReadMail(const std::string& input) {
    Driver& driver = Playing();
    Download(driver, Managers::WebServerManager::FileNameMail, input);
    // The order matters: the page has to be open before its entry can be tapped, and the entry
    // before its details can be confirmed or deleted.
    for (const char* target : {"MailBtnUiController", "MailPageUiController.mailContent/Mail Entry(Clone)",
                               "MailDetailsPanelUiController.confirm", "MailDetailsPanelUiController/**/Delete",
                               "MailPageUiController/**/Close"}) {
        TryTap(driver, target);
    }
    Settle(driver);
    const Hero& hero = *Hero::Instance();
    // The smallest of the five decides, so a single balance below zero fails the input.
    if (std::min({hero.Gold, hero.Crystal, hero.Soul, hero.Leaf, hero.Skp}) < 0)
        throw std::logic_error("A mail took something");
}

void ReadAnnouncement(const std::string& input) {
    Driver& driver = Playing(false);
    Download(driver, Managers::WebServerManager::FileNameAnnouncement, input);
    driver.Screen().Record();
}

void ReadTime(const std::string& input) {
    // Both readers get the input, whichever of the two formats it resembles. The results are
    // dropped, so only an exception counts as a failure.
    const DeviceClock zone(DateTime(2026, 1, 5), TimeSpan::FromHours(-11));
    TaoBaoApiModel::GetDateTime(input, zone);
    SuNingApiModel::GetDateTime(input, zone);
}

void ReadPaymentReply(const std::string& input) {
    Driver& driver = Playing();
    Answer(Party::kPayment, input);
    // The wallet says "paid" at once, so that the same reply also answers the order query.
    Host::Get().StandInAndroid().onPaymentAsked = [](const auto& payment) { payment.pay(); };
    // The reply and the wallet's answer are set up above, because the order goes out from here.
    Managers::ServiceManager::PayManager()->Pay("Pack", 1, [] {});
    Settle(driver);
    Settle(driver);
    driver.Background(6); // the watchdog
}

void ReadBridgeMessage(const std::string& input) {
    Driver& driver = Playing();
    // Replaces the wallet that ReadPaymentReply may have left in the same session. This one never
    // pays, so an order stays open while the messages arrive.
    Host::Get().StandInAndroid().onPaymentAsked = [](const auto&) {};
    // True for a fresh session, whose count is 0, and then at every hundredth use. The callback
    // throws because a message alone must not deliver the pack.
    if (session->uses % 100 == 0) {
        Managers::ServiceManager::PayManager()->Pay("Pack", 1,
                                                    [] { throw std::logic_error("A message paid for a pack"); });
        Settle(driver);
    }
    for (const char* method : {"OnWeChatPayResponse", "PayCallReport"}) {
        Host::Get().StandInAndroid().Send("WeChatPayAndroidResponse", method, input);
    }
    Settle(driver);
}

void ReadRichText(const std::string& input) {
    // The driver itself is not used; the call makes sure that a session exists while the text is
    // laid out.
    Playing(false);
    for (const float width : {0.0f, 300.0f}) LayOutText(input, {}, width);
}

void ReadFormula(const std::string& input) {
    FormulaEngine engine;
    engine.SetVariable("Lv", 7);
    // FormulaError is the one accepted way to refuse. Any other exception leaves this function and
    // counts as a failure.
    try {
        engine.EvaluateInt(input);
    } catch (const FormulaError&) {
    }
}

void ReadCsv(const std::string& input) {
    // std::runtime_error and what derives from it are refusals; a std::logic_error, such as
    // std::out_of_range, still gets out.
    try {
        ParseCsv(input);
    } catch (const std::runtime_error&) {
    }
}

Examples Saves() {
    // Enters the game first if need be, so that there is a real save to take the bytes from.
    Playing();
    UserData::Save("example");
    // Three shapes serve three targets: a save as the game writes it, a small one in plain JSON,
    // and a cloud store's reply, which ReadCloudCopy also passes on whole.
    return {UserData::data().RawBytes(), R"({"version":"v1.0","Hero/Lv":3,"Spirit/1":{"status":["ItemSKill-A"]}})",
            R"({"results":[{"objectId":"1","updatedAt":"2026-01-05T12:00:00","uid":"x","data":"e30="}]})"};
}

Examples Formulas() {
    Playing();
    Examples all = {"IF(AND(Lv<>2,Lv>=1),ROUND(POWER(Lv,1.5),1),MOD(Lv,3))"};
    for (const auto& talent : GameManager::SkillTalentDataArray()) all.push_back(talent.ugSoul);
    return all;
}

// Each entry has a name, a reader and a function that makes the examples. A function, because some
// examples need a running game, which is then started only on demand.
constexpr FuzzTarget kTargets[] = {
    {"save", ReadSave, Saves},
    {"start", StartFromSave, Saves},
    {"cloud", ReadCloudCopy, Saves},
    {"mail", ReadMail,
     []() -> Examples {
         return {
             R"({"Mails":[{"key":"gift","title":"Hello","content":"<color=red>Hi","publishDate":"2026-01-01",)"
             R"("expireDate":"2027/1/1 12:00","slot1Type":"gold","slot1Value":5,"slot2Type":"soul","slot2Value":1}]})"};
     }},
    {"announcement", ReadAnnouncement,
     []() -> Examples {
         return {R"({"PlayableVersion":["0.9"],"Title":"News","Content":"<size=60>Big</size> 新闻"})"};
     }},
    {"time", ReadTime,
     []() -> Examples {
         return {R"({"data":{"t":"1600000000000"}})", R"({"sysTime2":"2020-09-13 20:26:40"})"};
     }},
    {"payment", ReadPaymentReply,
     []() -> Examples {
         return {R"({"code":0,"data":{"out_trade_no":"7","appid":"a","prepayid":"p","timestamp":1,"sign":"s"}})"};
     }},
    {"bridge", ReadBridgeMessage,
     []() -> Examples {
         return {"0|1", "-2|1", "true|2"};
     }},
    {"text", ReadRichText,
     []() -> Examples { return {"A <color=#FFAF93>long\u00A0run</color>\n<size=56>造成120点伤害。</size>"}; }},
    {"formula", ReadFormula, Formulas},
    {"csv", ReadCsv, []() -> Examples { return {"\xEF\xBB\xBFkey,goal\r\na,\"1,2\"\n\nb,\"say \"\"hi\"\"\"\n"}; }},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

// Ends the driver and then its folder at a chosen moment. Left alone, they would go during the
// destruction of globals at exit, when others they need may be gone already.
void EndFuzzing() { session.reset(); }

// Feeds each target `inputs` altered examples. Nothing is caught here, so the first failure ends
// the run.
void Mutations(int inputs, uint64_t seed) {
    SeededRandom draws(seed);
    const auto below = [&](size_t count) { return draws.Below(static_cast<uint32_t>(count)); };
    for (const FuzzTarget& target : kTargets) {
        const Examples examples = target.examples();
        for (int i = 0; i < inputs; ++i) {
            std::string input = examples[below(examples.size())];
            // Input 0 and every fourth after it go in unchanged; the others get one to three
            // edits. An edit can empty the string, and there would then be no position left to
            // draw.
            for (int edits = i % 4; edits > 0 && !input.empty(); --edits) {
                // Odd inputs copy up to 11 bytes from themselves, which repeats keys and brackets
                // in new places; even ones take one random byte.
                const std::string donor = i % 2 ? input.substr(below(input.size()), below(12))
                                                : std::string(1, static_cast<char>(below(256)));
                // Replaces 0 to 2 bytes, so an edit may insert, overwrite or, with an empty donor,
                // delete.
                input.replace(below(input.size()), below(3), donor);
            }
            target.read(input);
        }
    }
}

} // namespace Vellmor::Stress
