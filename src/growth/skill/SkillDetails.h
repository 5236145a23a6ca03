#pragma once

#include "engine/Engine.h"

namespace Vellmor::Modules::Skill {

// Pairs a page's help buttons with help pictures that each button shows and hides. The node is named after its page
// with "Details" after it; the pages "Skill", "Village", "Status" and "Illustrations" take their container from the
// interface root, any other page from the template.
class SkillDetails : public Component {
public:
    void ShowInfoImage(size_t i);
    void HideInfoImage(size_t i);
    bool IsAllRight() const { return isAllRight; }
    void Wire(Fields& fields) override;

    std::vector<Ref<Button>> infoButtons;
    std::vector<Ref<Node>> infoImages;
    Ref<Node> infoGo;

private:
    void OnCreate() override;
    void OnShow() override;

    bool isAllRight = false;
};

} // namespace Vellmor::Modules::Skill
