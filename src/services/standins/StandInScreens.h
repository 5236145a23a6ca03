#pragma once

#include "engine/Engine.h"

namespace Vellmor {

// The canvas over the whole game on which the stand-ins show what another app would: the reel and the payment sheet.
class StandInScreens : public Component {
public:
    void Wire(Fields& fields) override { fields("reel", reel)("paymentSheet", paymentSheet); }

private:
    void OnCreate() override;

    Prefab reel;
    Prefab paymentSheet;
};

} // namespace Vellmor
