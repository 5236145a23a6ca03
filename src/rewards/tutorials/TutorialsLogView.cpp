#include "rewards/tutorials/TutorialsLogView.h"

#include <algorithm>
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

namespace {

constexpr float kPadlockMost = 84; // the largest padlock, on a tab's picture
constexpr float kPadlockLeast = 48;
constexpr float kPadlockGap = 10; // between the padlock and the name

// The control's own picture: a shown image among its children that is smaller than the control (not its background).
const Node* PictureOf(const Node& control, const Node& lock) {
    const Vec2 whole = control.Size();
    for (const Node* child : control.Children()) {
        if (child == &lock || !child->IsShown() || !child->Get<Image>()) continue;
        const Vec2 size = child->Size();
        if (size.x < whole.x * 0.8f && size.y < whole.y * 0.8f) return child;
    }
    return nullptr;
}

// The control's name: its first shown text that says something, outside the lock.
const Text* NameOf(const Node& control, const Node& lock) {
    for (const Text* text : control.GetAllInChildren<Text>()) {
        if (text->GetNode().IsInside(lock) || !text->GetNode().IsShownInTree() || text->GetText().empty()) continue;
        return text;
    }
    return nullptr;
}

} // namespace

Bounds LockBtnUiView::PadlockPlace(const Node& control) const {
    const Bounds whole = control.WorldBounds();
    if (const Node* picture = PictureOf(control, GetNode())) {
        const Bounds own = picture->WorldBounds();
        const float side = std::min({kPadlockMost, own.Size().x, own.Size().y});
        return Bounds::Around(own.Center(), {side / 2, side / 2});
    }
    if (const Text* name = NameOf(control, GetNode())) {
        // Beside the name, else under or over it, as large as the name is tall, or smaller where room is short.
        const Bounds letters = name->GetNode().WorldTransform()(name->TextBounds());
        const Vec2 middle = letters.Center();
        const float tallest = std::clamp(letters.Size().y, kPadlockLeast, kPadlockMost * 0.8f);
        for (const float side : {tallest, kPadlockLeast, kPadlockLeast * 0.8f}) {
            const float reach = kPadlockGap + side / 2;
            const Vec2 centres[] = {{letters.min.x - reach, middle.y},
                                    {letters.max.x + reach, middle.y},
                                    {middle.x, letters.min.y - reach},
                                    {middle.x, letters.max.y + reach}};
            for (const Vec2 centre : centres) {
                const Bounds place = Bounds::Around(centre, {side / 2, side / 2});
                const bool inside = place.min.x >= whole.min.x + 4 && place.max.x <= whole.max.x - 4 &&
                                    place.min.y >= whole.min.y + 2 && place.max.y <= whole.max.y - 2;
                if (inside && !place.Intersects(letters)) return place;
            }
        }
    }
    // No room inside: a tag on the top edge, over the right end, half outside, where the name does not reach.
    const float side = kPadlockLeast;
    return Bounds::Around({whole.max.x - side * 0.7f, whole.max.y}, {side / 2, side / 2});
}

bool LockBtnUiView::NameChanged(const Node& control) const {
    // A control without a name may get one later, once its text is filled in; only then is it looked for again.
    if (!placed->named) return NameOf(control, GetNode()) != nullptr;
    const Ref<const Text>& name = placed->name;
    return !name || !name->GetNode().IsShownInTree() || name->GetText() != placed->text;
}

void LockBtnUiView::OnFrame() {
    Node* icon = GetNode().Find("Icon");
    const Node* control = GetNode().Parent();
    if (!icon || !icon->IsShown() || !control) return;
    const Bounds whole = control->WorldBounds();
    if (placed && placed->control == whole && !NameChanged(*control)) return;
    const Text* name = NameOf(*control, GetNode());
    placed = Placed{whole, name, name != nullptr, name ? name->GetText() : ""};
    const Bounds place = PadlockPlace(*control);
    const Vec2 shift = place.Center() - GetNode().WorldBounds().Center();
    if (icon->Size() != place.Size()) icon->SetSize(place.Size());
    if (icon->AnchoredPosition() != shift) icon->SetAnchoredPosition(shift);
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
