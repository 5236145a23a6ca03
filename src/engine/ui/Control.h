#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

// A widget that the player operates. It dips while pressed and is dimmed while it cannot be used.
class Control : public Component, public PointerTarget {
public:
    void Wire(Fields& fields) override { fields("interactable", interactable)("feedback", feedback); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // Without feedback the node looks the same whether pressed, free or unusable.
    void SetFeedback(bool value);
    // The control now does something else than a moment ago (Link became Unlink, a new result or material is shown),
    // so a press that was aimed at what it did before must not reach it. Appearing and becoming usable count too.
    void MarkChanged();
    // Real seconds since the run began; see `Input`, which lets a control take presses only a while after this.
    double ChangedAt() const { return changedAt; }

protected:
    void OnWired() override { UpdateLook(); }
    void OnShow() override { MarkChanged(); }
    // Lets a kind of control take a look of its own while it cannot be used, beyond the dimming that all share.
    virtual void ShowUsable(bool) {}
    void OnHide() override { SetPressed(false); }
    void OnPointerDown(Vec2) override { SetPressed(true); }
    void OnPointerUp() override { SetPressed(false); }
    void OnPointerExit() override { SetPressed(false); }

    bool feedback = true;

private:
    void SetPressed(bool value);
    void UpdateLook();

    bool interactable = true;
    bool pressed = false;
    double changedAt = -1e9;
};

} // namespace Vellmor
