#pragma once

#include "engine/scene/Component.h"

namespace Vellmor {

// A coin that a dying monster throws. It is only for show: the stage has already paid the gold.
class CoinSprite : public Component {
public:
    int value = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(WaitAndDisappear()); }
    Routine WaitAndDisappear();
};

} // namespace Vellmor
