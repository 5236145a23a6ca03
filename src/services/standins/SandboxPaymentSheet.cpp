#include "services/standins/SandboxPaymentSheet.h"

#include "platform/Format.h"

namespace Vellmor {

void SandboxPaymentSheet::Ask(const LocalAndroidBridge::Payment& payment) {
    if (payment.fee) amount->SetText(Format("¥{0:F2}", *payment.fee / 100.0));
    payBtn->onClick.Add(this, [this, pay = payment.pay] { Answer(pay); });
    cancelBtn->onClick.Add(this, [this, cancel = payment.cancel] { Answer(cancel); });
}

void SandboxPaymentSheet::Answer(const std::function<void()>& decision) {
    payBtn->SetInteractable(false);
    cancelBtn->SetInteractable(false);
    decision();
    // Long enough for the game's result to replace the time-out notice that a slow decision leaves behind the sheet.
    constexpr float kLingerSeconds = 0.2f;
    After(kLingerSeconds, std::bind_front(&Node::Destroy, &GetNode()), Clock::Real);
}

} // namespace Vellmor
