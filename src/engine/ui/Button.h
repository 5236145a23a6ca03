#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Control.h"

namespace Vellmor {

class Text;

// Runs the calls that its template binds, then the listeners that code added. A button whose template names a greyed
// face wears it, with its lettering in the greyed colour, while it cannot be pressed, so that every such button looks
// alike whoever made it unusable; its own face and lettering come back once it can be pressed.
class Button : public Control {
public:
    void Wire(Fields& fields) override {
        Control::Wire(fields);
        fields("onClick", calls).Optional("greyedFace", greyedFace).Optional("greyedLettering", greyedLettering);
    }
    // Sets the first text inside the button.
    void SetLabel(std::string_view label);

    Event<> onClick;

private:
    void OnClick() override;
    void ShowUsable(bool usable) override;

    std::vector<Call> calls;
    Sprite greyedFace; // none: the button is only dimmed while it cannot be pressed
    Color greyedLettering;
    struct Own {
        Sprite face;
        std::vector<std::pair<Ref<Text>, Color>> labels;
    };
    std::optional<Own> own; // kept while the greyed look stands in for it
};

} // namespace Vellmor
