#pragma once

#include "engine/Engine.h"
#include "platform/local/LocalAndroidBridge.h"

namespace Vellmor {

// Takes the place of the wallet app: it asks whether to pay one order, with play money.
class SandboxPaymentSheet : public Component {
public:
    void Ask(const LocalAndroidBridge::Payment& payment);

    void Wire(Fields& fields) override { fields("amount", amount)("payBtn", payBtn)("cancelBtn", cancelBtn); }

private:
    void Answer(const std::function<void()>& decision);

    Ref<Text> amount;
    Ref<Button> payBtn;
    Ref<Button> cancelBtn;
};

} // namespace Vellmor
