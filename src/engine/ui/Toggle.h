#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Vellmor {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    void Wire(Fields& fields) override { fields("allowSwitchOff", allowSwitchOff); }

private:
    friend class Toggle;
    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> members;
};

// A switch or a tab. The nodes in "shows" are shown while it is on, those in "hides" while it is off. In a group the
// toggle going off reports before the one going on; a tap on the tab that is on changes nothing and reports nothing.
class Toggle : public Control {
public:
    void Wire(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value) { Set(value, true); }
    // Without raising this toggle's own `onValueChanged`.
    void SetOnSilently(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* value);

    Event<bool> onValueChanged;

private:
    void OnWired() override;
    void OnClick() override;
    void Set(bool value, bool report);
    void Apply(bool report);

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Node> mark; // the toggle's own look while it is on
    std::vector<Ref<Node>> shows;
    std::vector<Ref<Node>> hides;
};

} // namespace Vellmor
