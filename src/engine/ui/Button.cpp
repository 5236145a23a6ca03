#include "engine/ui/Button.h"

#include "engine/ui/Text.h"

namespace Vellmor {

void Button::SetLabel(std::string_view label) { Ref<Text>(GetNode().GetInChildren<Text>(true))->SetText(label); }

void Button::OnClick() {
    if (!IsInteractable()) return;
    for (const Call& call : calls) {
        if (const auto action = call.Find()) action();
    }
    onClick();
}

} // namespace Vellmor
