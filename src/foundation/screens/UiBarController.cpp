#include "foundation/screens/UiBarController.h"

#include "engine/scene/Fields.h"
#include "foundation/save/UserData.h"
#include "platform/Numbers.h"

namespace Vellmor {
namespace {

constexpr int kTallest = 400; // whatever the save says, the settings stay within reach

int SavedHeight(std::string_view key, int fallback) {
    return std::clamp(UserData::data().Load(key, fallback), 0, kTallest);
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
    topValue = SavedHeight(SaveKeyTop, wholeScreenIsSafe ? 100 : 215);
    bottomValue = SavedHeight(SaveKeyBottom, wholeScreenIsSafe ? 160 : 246);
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
