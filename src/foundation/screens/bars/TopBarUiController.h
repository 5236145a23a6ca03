#pragma once

#include <array>

#include "engine/ui/Button.h"

namespace Vellmor::Controllers::UI {

// The top bar's buttons. A tap on a currency explains it for a few seconds.
class TopBarUiController : public Component {
public:
    enum class ResourceType { Gold, Crystal, Skp, Soul, Leaf };

    void UpdateUi();
    void ShowHint(ResourceType type);
    void Wire(Fields& fields) override;

private:
    struct Currency {
        Ref<Button> block;
        Ref<Node> hint;
    };

    void OnCreate() override;
    void WriteHint(ResourceType type);

    std::array<Currency, 5> currencies; // by `ResourceType`
    Ref<Button> moneyTreeButton;
};

} // namespace Vellmor::Controllers::UI
