#pragma once

#include <array>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/CommonConfirmWindow.h"

namespace Vellmor::Controllers {

// The settings, on the title page and in the game: volumes, language, the cloud copy and, in the game only, the heights
// of the bars. Every change applies at once and reaches the disk with the next save.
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

    // The cloud block, in SettingsPanelCloud.cpp.
    void InitializeCloud();
    void UpdateCloudStatus();
    static void CloudLoad();
    void PopupConfirmWindow(UserData::CloudSaveCallBackType callbackType);

    Ref<Slider> bgmSlider, seSlider;
    Ref<Slider> topUi, bottomUi; // both or neither
    std::array<Ref<Toggle>, 4> languageToggles;

    Ref<Button> cloudSaveBtn, cloudLoadBtn;
    bool isShowCloudSave = true;
    bool isShowCloudLoad = true;
    Ref<Toggle> autoCloudSaveSwitch;
    Ref<Text> lastSaveTimeTxt;
    Ref<CommonConfirmWindow> _commonConfirmWindow; // the wait, and then the result
};

} // namespace Vellmor::Controllers
