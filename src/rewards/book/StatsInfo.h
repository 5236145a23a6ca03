#pragma once

#include "engine/Engine.h"

namespace Vellmor::UI {

// One line of the book's statistics. Its node has the statistic's key as its name.
class StatsInfo : public Component {
public:
    void Wire(Fields& fields) override { fields("descText", descText)("dataText", dataText); }

private:
    void OnShow() override;
    void OnHide() override;
    void UpdateName();
    void UpdateData();

    Ref<Text> descText, dataText;
};

} // namespace Vellmor::UI
