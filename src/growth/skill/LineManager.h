#pragma once

#include "engine/Engine.h"

namespace Vellmor::UI {

// The component on one link line of a tree: the node that drew it and the node it points to.
class Line : public Component {
public:
    void Wire(Fields& fields) override { fields("skill1", skill1)("skill2", skill2); }

    std::string skill1;
    std::string skill2;
};

} // namespace Vellmor::UI

namespace Vellmor::Core {

// Colours the link lines of both trees after the hero's state: light between two learned nodes, gone into a branch
// that a soul choice has closed, dark otherwise.
class LineManager : public Component {
public:
    // Collects the lines once every node has drawn its own.
    void Setup();
    void RefreshSkill();
    void RefreshTalent();
    void Wire(Fields& fields) override { fields("battleContent", battleContent)("talentContent", talentContent); }

    static constexpr Color kLearned{0.94f, 0.92f, 0.84f, 1};
    static constexpr Color kClosed{1, 1, 1, 0};
    static constexpr Color kDark{0.27f, 0.24f, 0.2f, 1};
    static constexpr Color kNew{0.28f, 0.24f, 0.2f, 1};

    inline static StaticEvent<> OnRefreshSkill, OnRefreshTalent;

private:
    void OnShow() override;

    Ref<Node> battleContent, talentContent;
    std::vector<Ref<Image>> _skillLineImage, _talentLineImage;
    bool subscribed = false;
};

} // namespace Vellmor::Core
