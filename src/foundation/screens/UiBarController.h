#pragma once

#include "engine/core/RunStatic.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace Vellmor {

// The adjustable heights of the top and the bottom bar. The pages get the room that is left between the two.
class UiBarController : public Component {
public:
    static constexpr std::string_view SaveKeyTop = "UiBarPos_t";
    static constexpr std::string_view SaveKeyBottom = "UiBarPos_b";

    static Ref<UiBarController> Instance() { return *_instance; }
    // Less than the screen's height on a display with a notch, where the bars start out taller.
    inline static RunStatic<float> SafeAreaHeight{kScreenSize.y};

    // How much lower a bar is than in its template: 100 by default, and 0 at its tallest.
    int SliderTopVaule() const { return _topDefault - topValue; }
    void SetSliderTopVaule(int value);
    int SliderBottomValue() const { return _bottomDefault - bottomValue; }
    void SetSliderBottomValue(int value);

    // Takes the template's heights and reads the saved ones.
    void Init(int top, int bottom);
    void Save() const;

    void Wire(Fields& fields) override;

private:
    void OnCreate() override { _instance = this; }
    void OnFirstFrame() override;
    void Apply();

    Ref<LayoutElement> topBar, bottomBar; // the part of each bar that stretches
    Ref<Node> contents;
    int _topDefault = 0, _bottomDefault = 0;
    int topValue = 0, bottomValue = 0;
    inline static RunStatic<Ref<UiBarController>> _instance;
};

} // namespace Vellmor
