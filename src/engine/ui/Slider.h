#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Vellmor {

// A value between two ends, shown by a fill and a handle that move within their parents. One that is not interactable
// is a gauge.
class Slider : public Control, public DragTarget {
public:
    Slider() { feedback = false; }
    void Wire(Fields& fields) override;

    float Value() const { return value; }
    // Held between the ends.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(minValue, max); }

    Event<float> onValueChanged;

private:
    void OnWired() override;
    void OnPointerDown(Vec2 point) override { MoveTo(point); }
    bool AcceptsDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(Vec2 point, Vec2) override { MoveTo(point); }
    void MoveTo(Vec2 point);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Node> fill;
    Ref<Node> handle;
    float shownShare = -1;
};

} // namespace Vellmor
