/*
 * Shows texts that its opener writes into the two public fields, and destroys its own node on the
 * close button.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vellmor::UI {

// A help pop-up: a title and an explanation.
class InfoPopupWnd : public Component {
public:
    void Wire(Fields& fields) override {
        fields("titleText", titleText)("descText", descText)("closeButton", closeButton);
    }

    Ref<Text> titleText, descText;

private:
    void OnCreate() override {
        // Destroyed, not hidden, because each opening makes a new window.
        closeButton->onClick.Add(this, [this] { GetNode().Destroy(); });
    }

    Ref<Button> closeButton;
};

} // namespace Vellmor::UI
