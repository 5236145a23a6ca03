#include "rewards/tutorials/TutorialsLogView.h"

#include <cmath>

#include "foundation/screens/Modal.h"
#include "rewards/tutorials/TutorialsManager.h"

namespace Vellmor {

void TutorialsLogView::Wire(Fields& fields) {
    fields("text", text).Action("DoDestroy", [this] { DoDestroy(); });
}

void TutorialsLogView::SetDir(int dir) {
    Vec2 scale{1, 1};
    if (dir % 2 == 1) scale.x = -1;
    if (dir >= 2) scale.y = -1;
    GetNode().SetScale(scale);
    text->GetNode().SetScale(scale);
}

void TutorialsLogView::OnFirstFrame() {
    isDestroy = false;
    home = GetNode().LocalPosition();
}

void TutorialsLogView::Follow() {
    if (!aim) return;
    Node& node = GetNode();
    node.SetPosition(aim->WorldBounds().At(anchor));
    home = node.LocalPosition();
}

void TutorialsLogView::OnFrame() {
    constexpr float kBob = 10;
    constexpr double kPace = 4; // radians a second, on the real clock: a story page stops the game's
    const float away = GetNode().Scale().y < 0 ? -1.0f : 1.0f;
    const auto lift = static_cast<float>(0.5 + 0.5 * std::sin(Time::RealNow() * kPace));
    Follow();
    GetNode().SetLocalPosition(home + Vec2{0, away * kBob * lift});
    // A window opened over the page hides a bubble that points at something beneath it, instead of covering the window.
    GetNode().SetOpacity(IsAimCovered() ? 0 : 1);
    if (!isDestroy) return;
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::Instance()) tutorials->StepOver();
    GetNode().Destroy();
    SetEnabled(false);
}

bool TutorialsLogView::IsAimCovered() const {
    if (!aim || !aim->GetInParents<Canvas>()) return false;
    if (Modal::HasOpenWindow() && !aim->IsInside(Modal::ModalCanvasTrans())) return true;
    // Scrolled out of the list it sits in: the bubble would point at nothing.
    const Vec2 centre = aim->WorldBounds().Center();
    for (const Node* above = aim->Parent(); above; above = above->Parent()) {
        if (above->Get<Clip>() && !above->WorldBounds().Contains(centre)) return true;
    }
    const Node* hit = Input::InterfaceAt(centre);
    return hit && hit->GetInParents<Canvas>() && !hit->IsInside(*aim) && !aim->IsInside(*hit);
}

void LockBtnUiView::Wire(Fields& fields) { fields("back1", back1)("back2", back2); }

void LockBtnUiView::ShowIcon(bool shown) const {
    if (Node* icon = GetNode().Find("Icon")) icon->SetShown(shown);
}

void LockBtnUiView::SetRect() {
    Image& image = Look();
    image.sprite = back1;
    image.color = {0.33f, 0.26f, 0.18f, 1};
    image.preserveAspect = false;
    image.SetEnabled(true);
    ShowIcon(true);
}

void LockBtnUiView::SetRound() {
    Image& image = Look();
    image.sprite = back2;
    image.color = {0.5f, 0.5f, 0.5f, 1};
    image.preserveAspect = true;
    image.SetEnabled(true);
    ShowIcon(true);
}

void LockBtnUiView::SetLock() {
    Look().SetEnabled(false);
    ShowIcon(false);
}

} // namespace Vellmor
