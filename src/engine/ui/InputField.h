#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Vellmor {

// One line of typed text. A tap gives it the keyboard; Return or a tap elsewhere ends the edit.
class InputField : public Control {
public:
    InputField() { feedback = false; }
    void Wire(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void OnWired() override;
    void OnFrame() override;
    void ShowText();

    std::string text;
    int characterLimit = 40;
    Ref<Text> label;
    Ref<Node> placeholder;
    bool editing = false;
};

} // namespace Vellmor
