#include "foundation/screens/UiBarController.h"

#include "engine/scene/Fields.h"
#include "foundation/save/UserData.h"
#include "platform/Numbers.h"

namespace Vellmor {
namespace {

constexpr int kSliderSpan = 100; // the settings' bar sliders run from 0 to this

// Whatever the save says, a bar keeps a height that the sliders could have set, so the tabs stay on the screen and the
// settings within reach.
int SavedHeight(std::string_view key, int fallback, int templateHeight) {
    const int lowest = std::min(fallback, templateHeight - kSliderSpan);
    return std::clamp(UserData::data().Load(key, fallback), lowest, std::max(fallback, templateHeight));
}

float WholeBarHeight(const LayoutElement& stretch) { return stretch.GetNode().Parent()->Size().y; }

} // namespace

void UiBarController::Wire(Fields& fields) { fields("topBar", topBar)("bottomBar", bottomBar)("contents", contents); }

void UiBarController::OnFirstFrame() {
    Init(Trunc(topBar->PreferredSize().y), Trunc(bottomBar->PreferredSize().y));
    Apply();
}

void UiBarController::Init(int top, int bottom) {
    _topDefault = top;
    _bottomDefault = bottom;
    const bool wholeScreenIsSafe = *SafeAreaHeight == kScreenSize.y;
    topValue = SavedHeight(SaveKeyTop, wholeScreenIsSafe ? 100 : 215, top);
    bottomValue = SavedHeight(SaveKeyBottom, wholeScreenIsSafe ? 160 : 246, bottom);
}

void UiBarController::SetSliderTopVaule(int value) {
    topValue = _topDefault - value;
    Apply();
}

void UiBarController::SetSliderBottomValue(int value) {
    bottomValue = _bottomDefault - value;
    Apply();
}

void UiBarController::Save() const {
    UserData::data().Save(SaveKeyTop, topValue);
    UserData::data().Save(SaveKeyBottom, bottomValue);
}

void UiBarController::Apply() {
    topBar->SetPreferredHeight(static_cast<float>(topValue));
    bottomBar->SetPreferredHeight(static_cast<float>(bottomValue));
    const float top = WholeBarHeight(*topBar);
    const float bottom = WholeBarHeight(*bottomBar);
    contents->SetPlacement({.offset = {0, (bottom - top) / 2}, .sizeDelta = {0, -top - bottom}});
}

} // namespace Vellmor
