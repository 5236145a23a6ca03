// The driver's command language: one command a line, one JSON object in answer.

#include <map>
#include <sstream>

#include "driver/Driver.h"
#include "driver/Journey.h"
#include "engine/Engine.h"
#include "foundation/save/UserData.h"

namespace Vellmor {

namespace {

using Answer = Value::Object;
using Command = Answer (*)(Driver&, const std::string& rest);

// Takes exactly count numbers. A missing or malformed one leaves the stream failed, and anything
// left over is caught by reading one more word: for a count of 2, "1 2" passes while "1" and "1 2
// 3" throw.
std::vector<float> Numbers(const std::string& text, size_t count) {
    std::istringstream in(text);
    std::vector<float> numbers(count);
    for (float& number : numbers) in >> number;
    if (std::string extra; !in || in >> extra)
        throw std::runtime_error("expected " + std::to_string(count) + " number(s)");
    return numbers;
}

// Zero is accepted and makes a wait of no frames.
double Duration(const std::string& text) {
    const float seconds = Numbers(text, 1)[0];
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return seconds;
}

// An empty target walks the whole scene; otherwise the walk begins at the resolved node, and a
// target that cannot be resolved throws before anything is gathered.
Answer Tree(Driver& driver, const std::string& target) {
    Value::Array nodes;
    (target.empty() ? Scene::Root() : driver.Resolve(target)).Walk(false, [&](Node& node) {
        if (&node == &Scene::Root() || !node.IsShownInTree()) return;
        Value::Array components;
        // The dereference makes typeid give the concrete class of each component instead of the
        // common base.
        for (const Component* component : node.Components()) components.emplace_back(TypeName(typeid(*component)));
        Answer facts = Describe(node);
        facts.emplace_back("components", std::move(components));
        nodes.emplace_back(std::move(facts));
    });
    return {{"nodes", std::move(nodes)}};
}

Answer LogLines(Driver& driver, const std::string&) {
    Value::Array lines;
    for (const auto& line : driver.TakeLog()) {
        lines.emplace_back(Answer{{"level", Log::LevelName(line.level)}, {"text", line.text}});
    }
    return {{"lines", std::move(lines)}};
}

Answer Events(Driver& driver, const std::string&) {
    Value::Array events;
    for (const auto& event : driver.GetGame().GetPlatform().TakeAnalyticsEvents()) {
        events.emplace_back(Answer{{"name", event.name}, {"properties", event.properties}});
    }
    return {{"events", std::move(events)}};
}

Answer Stats(Driver&, const std::string&) {
    return {{"frames", Time::FrameCount()},
            {"nodes", Scene::NodeCount()},
            {"subscriptions", Subscriber::LiveCount()},
            {"routines", Scheduler::RunningCount()}};
}

// A key without a value still answers with ok, carrying a default Value, so a caller tells it
// apart by the value and not by an error.
Answer Get(Driver&, const std::string& key) {
    const Value* value = UserData::data().Find(key);
    return {{"value", value ? *value : Value()}};
}

Answer Read(Driver& driver, const std::string& target) { return Describe(driver.Resolve(target)); }

// False for a command that is not one of those which only act.
bool Act(Driver& driver, std::string_view name, const std::string& rest) {
    if (name == "wait") {
        driver.Wait(Duration(rest));
    } else if (name == "tap") {
        driver.Tap(driver.Resolve(rest));
    } else if (name == "tap-at") {
        const auto at = Numbers(rest, 2);
        driver.TapAt({at[0], at[1]});
    } else if (name == "drag") {
        // The order is start x, start y, end x, end y, so "drag 10 20 30 40" goes from (10, 20) to
        // (30, 40).
        const auto at = Numbers(rest, 4);
        driver.Drag({at[0], at[1]}, {at[2], at[3]});
    } else if (name == "key") {
        driver.Key(rest);
    } else if (name == "type") {
        driver.Type(rest);
    } else if (name == "background") {
        driver.Background(Duration(rest));
    } else if (name == "skip") {
        Journey::SkipAhead(driver, Numbers(rest, 1)[0]);
    } else if (name == "shot") {
        driver.Screen().SavePng(rest);
    } else {
        // Execute takes this as the sign to look through the questions; a known command with bad
        // arguments throws instead and never gets that far.
        return false;
    }
    return true;
}

// Act is asked first, so a name used there would hide an entry of the same name here.
constexpr std::pair<std::string_view, Command> kQuestions[] = {{"read", Read},    {"tree", Tree},     {"get", Get},
                                                               {"log", LogLines}, {"events", Events}, {"stats", Stats}};

} // namespace

// Splits the line at its first space into a name and an argument text, which may hold further
// spaces. Exceptions derived from std::exception become an answer with ok false, so one failed
// command does not end the session.
Value Driver::Execute(std::string_view line) {
    const std::string_view name = line.substr(0, line.find(' '));
    // Without a space the name is the whole line, and the start is held at its end: for "stats" it
    // is min(6, 5) = 5, which gives an empty rest. Starting at 6 would make substr throw, outside
    // the try below.
    const std::string rest(line.substr(std::min(name.size() + 1, line.size())));
    try {
        if (Act(*this, name, rest)) return Answer{{"ok", true}};
        for (const auto& [known, command] : kQuestions) {
            if (known != name) continue;
            Answer answer = command(*this, rest);
            // Put at the front so that the answer opens with ok, as the other answers do.
            answer.insert(answer.begin(), {"ok", true});
            return answer;
        }
        throw std::runtime_error("unknown command " + std::string(name));
    } catch (const std::exception& error) {
        return Answer{{"ok", false}, {"error", error.what()}};
    }
}

} // namespace Vellmor
