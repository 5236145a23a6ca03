/*
 * Labels the tabs, locks and unlocks them, and reports which page the player has left. A tab's
 * child index picks its row in `kTabs`, which gives both its label and its page type. `OnCreate`
 * subscribes to the toggles and to language changes; a toggle's change goes through `MenuQuit`,
 * which passes on only those that go off.
 */
#include "foundation/screens/bars/BottomBar.h"

#include "engine/Engine.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"

namespace Vellmor {
namespace {

// By child index.
constexpr struct {
    const char* labelKey;
    // Stored because a tab's index is not its enum value: the skill tab is child 2, but
    // `BottomButtonType::Skill` is 1.
    std::optional<BottomButtonType> type;
} kTabs[] = {{"BottomBar_Batlle", BottomButtonType::Battle},
             {"BottomBar_Status", BottomButtonType::Status},
             {"BottomBar_GrowUp", BottomButtonType::Skill},
             {"BottomBar_Shop", BottomButtonType::Village},
             {"BottomBar_Map", std::nullopt},
             {"BottomBar_Note", BottomButtonType::Book}};

Text& LabelOf(const Toggle& toggle) { return *Ref(toggle.GetNode().GetInChildren<Text>(true)); }

void Relabel(const Toggle& toggle) {
    LabelOf(toggle).SetText(Localize::Txt(kTabs[toggle.GetNode().SiblingIndex()].labelKey));
}

void SetLocked(Toggle& toggle, bool locked) {
    // An unlocked tab gets the default colour, not a tint that the template may have given it.
    LabelOf(toggle).color = locked ? Color{0.7f, 0.7f, 0.7f} : Color{};
    toggle.GetNode().Need<Image>("Image").color = locked ? Color{0.6f, 0.6f, 0.6f} : Color{};
    toggle.SetInteractable(!locked);
}

} // namespace

void BottomBar::OnCreate() {
    instance = this;
    LocalizationManager::OnLanguageChange.Add(this, &BottomBar::UpdateUi);
    for (Node* child : GetNode().Children()) {
        Toggle& toggle = child->Need<Toggle>();
        // `toggle` refers to the component itself, so the captured reference outlives the loop.
        toggle.onValueChanged.Add(this, [&toggle] { MenuQuit(toggle); });
    }
}

void BottomBar::UpdateUi() {
    for (const Node* child : GetNode().Children()) Relabel(child->Need<Toggle>());
}

void BottomBar::MenuQuit(const Toggle& toggle) {
    const auto type = kTabs[toggle.GetNode().SiblingIndex()].type;
    // When Status goes off and Skill goes on, only Status raises the event.
    if (!toggle.IsOn() && type) OnMenuQuit(*type);
}

void BottomBar::LockButton(Toggle& toggle) {
    LabelOf(toggle).SetText(Localize::Txt("BottomBar_Unlock"));
    SetLocked(toggle, true);
}

void BottomBar::UnlockButton(Toggle& toggle) {
    // These three tabs get their own label back; for another one only the colours and the response
    // to taps change.
    if (toggle.Name() == "Skill" || toggle.Name() == "Book" || toggle.Name() == "Village") Relabel(toggle);
    SetLocked(toggle, false);
}

void BottomBar::ManageHintPoint() {
    if (Node* dot = VillageBtn().GetNode().Find("UiHintPoint(Clone)")) dot->Destroy();
}

} // namespace Vellmor
