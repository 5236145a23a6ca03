/*
 * Switches a button between its own look and a grey one.
 */
#include "foundation/screens/GreyedLook.h"

namespace Vellmor {

namespace {
constexpr Color kLettering = Color::Rgb(0x2B241E);
} // namespace

void GreyedLook::Show(Button& button, bool pressable) {
    Image* image = button.GetNode().Get<Image>();
    // Recorded on the first call only, or a later call could take the grey face for the button's
    // own.
    if (!own && image) {
        own = Own{image->sprite, {}};
        for (Text* label : button.GetNode().GetAllInChildren<Text>(true)) own->labels.emplace_back(label, label->color);
    }
    button.SetInteractable(pressable);
    if (!own) return;
    image->sprite = pressable ? own->face : Sprite::Load("UI/Kit/ButtonPlain");
    for (auto& [label, color] : own->labels) {
        // A label may be gone by now.
        if (label) label->color = pressable ? color : kLettering;
    }
}

} // namespace Vellmor
