/*
 * Keeps a control's state and repaints its node's tint and scale from that state after each
 * setter, so the look does not depend on the order of calls.
 */
#include "engine/ui/Control.h"

#include "engine/core/Time.h"

namespace Vellmor {

void Control::SetInteractable(bool value) {
    // Only the step from unusable to usable counts, so repeated calls with true do not move the
    // time stamp.
    if (value && !interactable) MarkChanged();
    interactable = value;
    UpdateLook();
}

void Control::SetFeedback(bool value) {
    feedback = value;
    UpdateLook();
}

void Control::MarkChanged() { changedAt = Time::RealNow(); }

void Control::SetPressed(bool value) {
    pressed = value;
    UpdateLook();
}

void Control::UpdateLook() {
    const float brightness = !feedback ? 1 : !interactable ? 0.55f : pressed ? 0.88f : 1;
    GetNode().look.tint = {brightness, brightness, brightness, 1};
    GetNode().look.scale = feedback && interactable && pressed ? 0.96f : 1;
    ShowUsable(interactable);
}

} // namespace Vellmor
