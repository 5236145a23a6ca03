#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace Vellmor {

class Node;

// One thing that the player did. Points are screen units from the lower left; the mouse is a finger like any other.
struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, KeyDown, KeyUp, Text };
    Kind kind;
    Vec2 point;
    int64_t finger = 0;
    Vec2 wheel;       // how far the content should move
    std::string text; // a key's name ("Q", "F2", "Delete", "Return", "Backspace"), or what was typed
};

struct Touch {
    enum class Phase { Began, Held, Ended };
    int64_t finger;
    Vec2 position;
    Phase phase;
};

// Hands the player's input to the widgets at the start of a frame, and answers questions about it during the frame.
class Input {
public:
    // For the window and the driver: takes effect with the next frame.
    static void Push(InputEvent event);

    static bool IsHeld(std::string_view key);
    static bool WentDown(std::string_view key);
    static const std::string& Typed();
    // The first finger or the mouse button went down in this frame.
    static bool PointerWentDown();
    // In order of going down. One that ended is still listed in that frame.
    static const std::vector<Touch>& Touches();

    // The control that was pressed last; none after a press on anything else.
    static Node* Selected();
    static void Select(Node* node);

    // How long a press at that point would still be ignored, in real seconds: 0 when it would be taken now.
    static double SettlesIn(Vec2 point);

    // The node that a press at that point would reach first: of the interface, or else of the world.
    static Node* HitTest(Vec2 point);
    // The same, of the interface alone.
    static Node* InterfaceAt(Vec2 point);

private:
    friend class Run;
    static void Dispatch();
    static void CancelPress();
};

} // namespace Vellmor
