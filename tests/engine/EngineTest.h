#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Run.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/TempFolder.h"

namespace Vellmor::Testing {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Writes every step that it gets into one shared list, as "Node.step".
class Probe : public Component {
public:
    // The steps since the last call.
    static Lines Take() { return std::exchange(*steps, {}); }
    static void Note(std::string line) { steps->push_back(std::move(line)); }

    void Wire(Fields& fields) override { fields.Optional("target", target)("number", number); }

    Ref<Node> target;
    int number = 0;
    Event<const std::string&> onStep;

private:
    void Step(const std::string& step) {
        Note(Name() + "." + step);
        onStep(step);
    }
    void OnCreate() override { Step("create"); }
    void OnShow() override { Step("show"); }
    void OnFirstFrame() override { Step("first"); }
    void OnFixedStep() override { Step("fixed"); }
    void OnFrame() override { Step("frame"); }
    void OnHide() override { Step("hide"); }
    void OnDestroy() override { Step("destroy"); }
    void OnPause(bool paused) override { Step(paused ? "pause" : "resume"); }
    void OnQuit() override { Step("quit"); }
    void OnAnimationEvent(const std::string& name, const std::string& argument) override { Step(name + argument); }

    inline static RunStatic<Lines> steps;
};

// A run of the engine alone, on content that the test writes. An error in the log fails the test unless it is taken.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = Time::kFixedStep; // so that a frame is exactly one step of physics

    EngineTest() { Restart(); }
    ~EngineTest() override { EXPECT_THAT(errors, IsEmpty()); }

    void Restart(AudioOutput* audio = nullptr) {
        run.reset();
        run.emplace(RunOptions{.contentFolder = content.Path(),
                               .soundFolder = content.Path(),
                               .addComponents = [](ComponentRegistry& registry) { registry.Add<Probe>(); },
                               .layers = {"Hero", "Enemy"},
                               .log = [this](LogLevel, const std::string& text) { errors.push_back(text); },
                               .audio = audio});
    }
    void Frames(int count = 1) {
        while (count-- > 0) run->Frame(kFrame);
    }
    void Put(const std::string& resource, const std::string& text) { content.Put("resources/" + resource, text); }
    // Loads a scene of these top-level nodes.
    void Load(const std::string& nodes) {
        const std::string name = "Scene" + std::to_string(++scenes);
        content.Put("scenes/" + name + ".json", R"({"children": [)" + nodes + "]}");
        Scene::Load(name);
    }
    // Loads a scene of these nodes under a canvas named "UI".
    void LoadUi(const std::string& nodes) {
        Load(R"({"name": "UI", "rect": {}, "Canvas": {}, "children": [)" + nodes + "]}");
    }
    static Node& At(const std::string& name) { return Scene::At("**/" + name); }
    template <class T>
    static T& The(const std::string& name) {
        return At(name).Need<T>();
    }
    Lines TakeErrors() { return std::exchange(errors, {}); }

    TempFolder content;
    Lines errors;
    std::optional<Vellmor::Run> run;
    int scenes = 0;
};

inline auto IsNear(Vec2 expected, float tolerance = 0.01f) {
    return AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(expected.x, tolerance)),
                 testing::Field("y", &Vec2::y, testing::FloatNear(expected.y, tolerance)));
}

} // namespace Vellmor::Testing

namespace Vellmor {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const Bounds& b, std::ostream* out) {
    *out << testing::PrintToString(b.min) << " to " << testing::PrintToString(b.max);
}

} // namespace Vellmor
