#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/draw/Offscreen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Vellmor {

// Plays the real game without a window, on a simulated clock. Every operation throws when it cannot be done.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    // Comes back with the title page shown.
    explicit Driver(GameOptions options);

    // One line of the command language; the answer is never thrown.
    Value Execute(std::string_view line);

    void Wait(double seconds);
    // A node path, or "Class.field" with an optional child path.
    Node& Resolve(std::string_view target) const;
    // Scrolls the node into view, then presses and releases at its centre.
    void Tap(Node& node);
    // False instead of throwing.
    bool TryTap(Node& node);
    // Points are screen units from the top left.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Key(const std::string& name);
    void Type(const std::string& text);
    void Background(double seconds);
    void Quit() { game.GetRun().Quit(); }

    std::vector<LogLine> TakeLog() { return std::exchange(log, {}); }
    Offscreen& Screen();
    Game& GetGame() { return game; }

private:
    std::vector<LogLine> log;
    Game game;
    std::unique_ptr<Offscreen> screen;
};

// The size that a text's letters are drawn at, in screen units.
float DrawnSizeOnScreen(const Text& text);
// What `read` answers about a node.
Value::Object Describe(const Node& node);

} // namespace Vellmor
