#include "engine/ui/Toggle.h"

namespace Vellmor {

void Toggle::Wire(Fields& fields) {
    Control::Wire(fields);
    fields("isOn", isOn).Optional("group", group).Optional("mark", mark)("shows", shows)("hides", hides);
}

void Toggle::OnWired() {
    Control::OnWired();
    SetGroup(group);
    Apply(false);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (group) std::erase_if(group->members, [this](const Toggle* member) { return !member || member == this; });
    group = value;
    if (group) group->members.emplace_back(this);
}

void Toggle::OnClick() {
    if (!IsInteractable()) return;
    if (!isOn || !group || group->allowSwitchOff) return SetOn(!isOn);
    // A tap on the tab that is already on leaves it on. Its value has not changed, so it reports nothing: a listener
    // that opens its page would otherwise start the page over, dropping what the player chose on it.
    Apply(false);
}

void Toggle::Set(bool value, bool report) {
    if (std::exchange(isOn, value) == value) return;
    // A switch now does the opposite of what it did, so the second tap of a double tap must not switch it back. A tab
    // means the same whether it is on or off.
    if (!group || group->allowSwitchOff) MarkChanged();
    if (value && group) {
        for (const Ref<Toggle>& member : std::vector(group->members)) {
            if (member && member != this) member->SetOn(false);
        }
    }
    Apply(report);
}

void Toggle::Apply(bool report) {
    if (mark) mark->SetShown(isOn);
    for (const Ref<Node>& node : hides) {
        if (node) node->SetShown(!isOn);
    }
    for (const Ref<Node>& node : shows) {
        if (node) node->SetShown(isOn);
    }
    if (report) onValueChanged(isOn);
}

} // namespace Vellmor
