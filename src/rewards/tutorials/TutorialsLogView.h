#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace Vellmor {

// A guide bubble: one text, pointed at a control from one of four sides. It keeps to its point on the control while the
// page under it scrolls or the control moves, and fades while the control is covered or scrolled out of its list. The
// tutorials mark it finished; on the frame after, it ends the running step and removes itself.
class TutorialsLogView : public Component {
public:
    // Up or down from the target, and to which side the body leans. The values are stored in the tutorial table.
    enum class Dir { LU = 0, RU = 1, LD = 2, RD = 3 };

    void Wire(Fields& fields) override;
    // The odd values mirror the bubble left to right, the lower two put it under its target; the text reads normally.
    void SetDir(int dir);
    void DoDestroy() { isDestroy = true; }

    Ref<Text> text;
    Ref<Node> aim;        // what it points at
    Vec2 anchor{0.5f, 1}; // the point on the aim, as shares of its width and height from its lower left
    bool isDestroy = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    bool IsAimCovered() const;

    void Follow();

    Vec2 home; // where it was put; it bobs away from its target and back
};

// The cover over a control that a later tutorial introduces. Tapping it only shows that step's hint. The cover dims
// the whole control and its padlock keeps clear of the control's name: it sits on the control's own picture when there
// is one, else just before the name, else in the top right corner.
class LockBtnUiView : public Component {
public:
    void Wire(Fields& fields) override;

    // Three looks: a tinted plate over the control, a round grey one, or none at all (it still takes the taps).
    void SetRect();
    void SetRound();
    void SetLock();

    Sprite back1;
    Sprite back2;

private:
    void OnFrame() override;

    Image& Look() const { return GetNode().Need<Image>(); }
    void ShowIcon(bool shown) const;
    // Where the padlock goes on the control under the cover, in world units.
    Bounds PadlockPlace(const Node& control) const;

    // What the padlock was last placed for: it moves again only once the control moves or its name changes.
    struct Placed {
        Bounds control;
        Ref<const Text> name;
        bool named; // the name may be gone since
        std::string text;
    };
    std::optional<Placed> placed;
    // Since the padlock was placed, the control's name has come, gone, hidden or changed.
    bool NameChanged(const Node& control) const;
};

} // namespace Vellmor
