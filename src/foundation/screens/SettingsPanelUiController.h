#pragma once

#include <array>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Vellmor::Controllers {

// The settings, on the title page and in the game: volumes, language and, in the game only, the heights of the bars.
// Every change applies at once and reaches the disk with the next save.
class SettingsPanelUiController : public Component {
public:
    static void ChangeLanguage(std::string_view language);
    // Sets the widgets to the values in force.
    void UpdateUi();
    void Wire(Fields& fields) override;

private:
    void OnCreate() override { Initialize(); }
    void OnShow() override { UpdateUi(); }
    void OnHide() override;
    void Initialize();

    Ref<Slider> bgmSlider, seSlider;
    Ref<Slider> topUi, bottomUi; // both or neither
    std::array<Ref<Toggle>, 4> languageToggles;
};

} // namespace Vellmor::Controllers
