/*
 * Fills the panel that describes the chosen node and moves it in and out of sight. A click on a
 * node arrives through the static SkillIcon::OnClick at Initializer, which writes cost, button
 * label and name by the node's type and then starts the slide. The labels it writes are cached by
 * UpdateUi, so a change of language has to reload them before the open node is checked again.
 */
#include "growth/skill/SkillInfo.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MathHelper.h"
#include "growth/skill/SkillIcon.h"
#include "platform/Format.h"

namespace Vellmor::UI {

using Core::Creatures::Hero;

namespace {
constexpr float kSlideSeconds = 0.2f;
}

void SkillInfo::Wire(Fields& fields) {
    fields("button", button)("name", name)("desc", desc)("btnActive", btnActive)("spIcon", spIcon);
    fields("soulIcon", soulIcon)("btnCostImage", btnCostImage)("btnCostValue", btnCostValue)("subText", subText);
    fields("hiddenOffset", hiddenOffset).Action("Rewind", [this] { Rewind(); });
}

void SkillInfo::OnCreate() {
    // Read before SlideTo moves the node; afterwards the hidden offset would already be part of
    // the resting place.
    restingPosition = GetNode().AnchoredPosition();
    SlideTo(0);
    SkillIcon::OnClick.Add(this, &SkillInfo::Initializer);
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        UpdateUi();
        // The node on view tells of itself again, in the language of now.
        if (open && shownIcon) shownIcon->Check();
    });
    UpdateUi();
}

void SkillInfo::UpdateUi() {
    _btnActiveBattle = Localize::Txt("SkillIcon_btnTxt_learn");
    _btnActiveTalent = Localize::Txt("SkillIcon_btnTxt_levelUp");
    _valueWithNextForm = Localize::Txt("SkillIcon_btnTxt_nextlevel");
}

void SkillInfo::Initializer(SkillIcon& node) {
    shownIcon = node;
    const Ref<Hero> hero = Hero::Instance();
    Button& getButton = button->Need<Button>();
    const bool closed = node.Stat() == SkillIcon::Status::Activated || node.Stat() == SkillIcon::Status::Locked;
    // Only switches the button off, for a node already learned or still locked. For the other two
    // states nothing is enabled here.
    if (closed) getButton.SetInteractable(false);
    switch (node.Type()) {
    case SkillIcon::SkillType::Talent:
        btnCostImage->sprite = soulIcon;
        btnCostValue->SetText(MathHelper::NumToStr(static_cast<float>(hero->GetTalentCost(node.key))));
        btnActive->SetText(_btnActiveTalent);
        name->SetText(node.Name + " Lv." + ToText(hero->GetTalentLv(node.key)));
        break;
    case SkillIcon::SkillType::Battle:
        btnCostImage->sprite = spIcon;
        btnCostValue->SetText("1");
        btnActive->SetText(_btnActiveBattle);
        name->SetText(node.Name);
        break;
    default: throw std::out_of_range("node.Type");
    }
    PlayForward();
}

void SkillInfo::PlayForward() {
    open = true;
    GetNode().Show();
    slide.Stop();
    // A slide cut short goes on from where it stood, at the same pace: from 0.5 it has half the
    // way left and takes 0.1 s instead of 0.2.
    const float from = shown;
    slide = Tween(kSlideSeconds * (1 - from), Ease::Out, [this, from](float t) { SlideTo(from + (1 - from) * t); },
                  Clock::Real);
}

void SkillInfo::Rewind() {
    open = false;
    slide.Stop();
    SlideTo(0);
}

// With an offset of -900, progress 0 puts the panel 900 units below its rest, 0.5 puts it 450
// below and 1 in place. At 0 the node is hidden as well.
void SkillInfo::SlideTo(float progress) {
    shown = progress;
    GetNode().SetAnchoredPosition(restingPosition + Vec2{0, hiddenOffset * (1 - progress)});
    GetNode().SetShown(progress > 0);
}

} // namespace Vellmor::UI
