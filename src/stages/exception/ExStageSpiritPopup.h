#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Vellmor::UI {

// A list of the spirits that a won rift level gave, made in the older spirit inventory, with the details of the one
// selected. Closing it lets the rift go on.
class ExStageSpiritPopup : public Component {
public:
    void Wire(Fields& fields) override;

private:
    struct Status {
        Ref<Node> obj;
        Ref<Text> name, value;
    };

    void OnCreate() override;
    void SelectSpirit(Node& entry);
    void SetupStatus(int i, const std::optional<std::string>& type, char rank, float value);

    Ref<Image> icon;
    Ref<Text> spiritName, expValue;
    Ref<Slider> expSlider;
    Ref<Node> spiritListTrans;
    Ref<Button> closeButton;
    std::vector<Ref<Node>> statusRows;
    std::vector<Status> status;
};

} // namespace Vellmor::UI
