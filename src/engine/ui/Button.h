#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Vellmor {

// Runs the calls that its template binds, then the listeners that code added.
class Button : public Control {
public:
    void Wire(Fields& fields) override {
        Control::Wire(fields);
        fields("onClick", calls);
    }
    // Sets the first text inside the button.
    void SetLabel(std::string_view label);

    Event<> onClick;

private:
    void OnClick() override;

    std::vector<Call> calls;
};

} // namespace Vellmor
