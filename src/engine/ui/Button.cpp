/*
 * Runs a button's bound calls and then its listeners on a click, and swaps its look between its
 * own and a greyed one.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vellmor {

void Button::SetLabel(std::string_view label) { Ref<Text>(GetNode().GetInChildren<Text>(true))->SetText(label); }

void Button::ShowUsable(bool usable) {
    // A held own look means the greyed one is on, so repeated calls change nothing and the greyed
    // colours are not saved as the button's own.
    if (!greyedFace || usable != own.has_value()) return;
    Image* face = GetNode().Get<Image>();
    if (!usable) {
        own = Own{face ? face->sprite : Sprite(), {}};
        if (face) face->sprite = greyedFace;
        for (Text* label : GetNode().GetAllInChildren<Text>(true)) {
            own->labels.emplace_back(label, label->color);
            label->color = greyedLettering;
        }
        return;
    }
    if (face) face->sprite = own->face;
    for (auto& [label, color] : own->labels) {
        if (label) label->color = color;
    }
    own.reset();
}

void Button::OnClick() {
    if (!IsInteractable()) return;
    for (const Call& call : calls) {
        if (const auto action = call.Find()) action();
    }
    onClick();
}

} // namespace Vellmor
