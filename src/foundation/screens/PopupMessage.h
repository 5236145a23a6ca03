#pragma once

#include <string_view>

#include "engine/core/RunStatic.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Vellmor {

// The strip that shows a short message, and hides it one game second after the last one.
class PopupMessage : public Component {
public:
    static void Show(std::string_view msg) {
        PopupMessage& strip = **instance;
        strip.text->SetText(msg);
        strip.panel->Show();
        strip.hiding.Stop();
        strip.hiding = strip.After(1, [&strip] { strip.panel->Hide(); });
    }

private:
    void OnCreate() override {
        instance = this;
        panel = GetNode().Child(0);
        text = panel->Child(0).Need<Text>();
        panel->Hide();
    }

    Ref<Node> panel;
    Ref<Text> text;
    Task hiding;
    inline static RunStatic<Ref<PopupMessage>> instance;
};

} // namespace Vellmor
