/*
 * Turns presses and drags into a value and mirrors it in the anchors of a fill and a handle.
 * Changes pass through SetValueSilently, to which SetValue adds the event.
 */
#include "engine/ui/Slider.h"

namespace Vellmor {

void Slider::Wire(Fields& fields) {
    Control::Wire(fields);
    fields("value", value)("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers);
    fields.Optional("fill", fill).Optional("handle", handle);
}

void Slider::OnWired() {
    Control::OnWired();
    // Brings the wired value into range and places the parts without raising the event.
    SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueSilently(newValue);
    if (value != old) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetValueSilently(float newValue) {
    // Rounding comes first, so its result is still held between the ends.
    value = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(newValue) : newValue));
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    // `shownShare` starts at -1, outside 0 to 1, so the first call places the parts.
    if (std::exchange(shownShare, share) == share) return;
    if (fill) {
        RectPlacement place = fill->Placement();
        place.anchorMax.x = share;
        fill->SetPlacement(place);
    }
    if (handle) {
        RectPlacement place = handle->Placement();
        place.anchorMin.x = place.anchorMax.x = share;
        handle->SetPlacement(place);
    }
}

void Slider::MoveTo(Vec2 point) {
    const Bounds track = (handle ? *handle->Parent() : GetNode()).WorldBounds();
    if (!IsInteractable() || track.Size().x <= 0) return;
    // On a track from 100 to 300 with values 0 to 10, a point at 150 gives 2.5. Points beyond the
    // track are clamped by SetValue.
    SetValue(Lerp(minValue, maxValue, (point.x - track.min.x) / track.Size().x));
}

} // namespace Vellmor
