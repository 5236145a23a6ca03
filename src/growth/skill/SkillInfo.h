#pragma once

#include "engine/Engine.h"

namespace Vellmor::UI {

class SkillIcon;

// The panel at the foot of the skill page that slides up when a node is chosen: the node's name, what learning it
// costs, and the button that the node itself drives.
class SkillInfo : public Component {
public:
    void Initializer(SkillIcon& node);
    void UpdateUi();
    void PlayForward();
    void Rewind();
    bool IsOpen() const { return open; }
    void Wire(Fields& fields) override;

    Ref<Node> button;
    Ref<Text> name, desc, btnActive, btnCostValue, subText;
    Sprite spIcon, soulIcon;
    Ref<Image> btnCostImage;
    float hiddenOffset = -900; // units below the place where the panel rests
    std::string _btnActiveBattle, _btnActiveTalent, _valueWithNextForm;

private:
    void OnCreate() override;
    void SlideTo(float progress);

    Vec2 restingPosition;
    float shown = 0; // 0 out of sight, 1 in place
    bool open = false;
    Ref<SkillIcon> shownIcon; // the node whose tale the panel tells
    Task slide;
};

} // namespace Vellmor::UI
