#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"

namespace Vellmor {

// Keeps the text beside it from breaking its lines at spaces.
class NoBreakingSpaceTextComponent : public Component {
public:
    static constexpr std::string_view NoBreakingSpace = "\u00A0";

private:
    void OnCreate() override {
        GetNode().Need<Text>().onChanged.Add(this, &NoBreakingSpaceTextComponent::ReplaceSpaces);
        ReplaceSpaces();
    }

    void ReplaceSpaces() {
        Text& text = GetNode().Need<Text>();
        text.SetText(Replace(text.GetText(), " ", NoBreakingSpace));
    }
};

} // namespace Vellmor
