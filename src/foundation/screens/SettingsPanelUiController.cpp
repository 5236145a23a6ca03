/*
 * Ties the settings' widgets to the audio, the language, the save and the bar heights. `Wire`
 * fills the references, `Initialize` subscribes to the widgets when the panel is created, and
 * `UpdateUi` copies the values in force back into them at each show. The bar sliders are optional,
 * so the code that uses them first checks `topUi`. Hiding the panel saves the bar heights and has
 * the stage size updated.
 */
#include "foundation/screens/SettingsPanelUiController.h"

#include "engine/scene/Fields.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/save/SystemUserData.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/UiBarController.h"
#include "platform/Numbers.h"
#include "stages/StageManager.h"

namespace Vellmor::Controllers {
namespace {

// Row i belongs to `languageToggles[i]` in `Wire`, `Initialize` and `UpdateUi` alike, so the table
// needs a row for each of the four toggles.
constexpr struct {
    const char* field;
    std::string_view language;
} kLanguages[] = {{"simplifiedChineseToggle", LocalizationManager::SimplifiedChinese},
                  {"traditionalChineseToggle", LocalizationManager::TraditionalChinese},
                  {"japaneseToggle", LocalizationManager::Japanese},
                  {"englishToggle", LocalizationManager::English}};

} // namespace

void SettingsPanelUiController::Wire(Fields& fields) {
    fields("bgmSlider", bgmSlider)("seSlider", seSlider).Optional("topUi", topUi).Optional("bottomUi", bottomUi);
    for (size_t i = 0; i < languageToggles.size(); ++i) fields(kLanguages[i].field, languageToggles[i]);
    fields("cloudSaveBtn", cloudSaveBtn)("cloudLoadBtn", cloudLoadBtn)("lastSaveTimeTxt", lastSaveTimeTxt);
    fields("isShowCloudSave", isShowCloudSave)("isShowCloudLoad", isShowCloudLoad);
    fields("autoCloudSaveSwitch", autoCloudSaveSwitch);
}

void SettingsPanelUiController::Initialize() {
    bgmSlider->onValueChanged.Add(this, [](float value) { Core::AudioManager::SetBgmVolume(value); });
    seSlider->onValueChanged.Add(this, [](float value) { Core::AudioManager::SetSoundVolume(value); });
    for (size_t i = 0; i < languageToggles.size(); ++i) {
        // Only a toggle that goes on picks a language; a change to off is ignored.
        languageToggles[i]->onValueChanged.Add(this, [i](bool isOn) {
            if (isOn) ChangeLanguage(kLanguages[i].language);
        });
    }
    InitializeCloud();
    if (!topUi) return;
    // The slider's value is cut to a whole number: 37.8 makes the bar 37 lower than in its
    // template.
    topUi->onValueChanged.Add(this, [](float value) { UiBarController::Instance()->SetSliderTopVaule(Trunc(value)); });
    bottomUi->onValueChanged.Add(this,
                                 [](float value) { UiBarController::Instance()->SetSliderBottomValue(Trunc(value)); });
}

void SettingsPanelUiController::UpdateUi() {
    // Set silently, so that showing the panel does not run the handlers from `Initialize`, which
    // would save the language again.
    bgmSlider->SetValueSilently(Core::SystemUserData::BgmVolume());
    seSlider->SetValueSilently(Core::SystemUserData::SfxVolume());
    for (size_t i = 0; i < languageToggles.size(); ++i) {
        languageToggles[i]->SetOnSilently(kLanguages[i].language == LocalizationManager::Instance()->language);
    }
    autoCloudSaveSwitch->SetOnSilently(UserData::isAutoCloudSave());
    UpdateCloudStatus();
    if (!topUi) return;
    topUi->SetValueSilently(static_cast<float>(UiBarController::Instance()->SliderTopVaule()));
    bottomUi->SetValueSilently(static_cast<float>(UiBarController::Instance()->SliderBottomValue()));
}

void SettingsPanelUiController::ChangeLanguage(std::string_view language) {
    UserData::data().Save(LocalizationManager::SaveKey, language);
    LocalizationManager::Instance()->SetLanguage(language);
}

// While a slider moves, the new height lives only in `UiBarController`; it goes to the save here,
// once for each hiding.
void SettingsPanelUiController::OnHide() {
    if (!topUi) return;
    UiBarController::Instance()->Save();
    Core::StageManager::updateStageSize();
}

} // namespace Vellmor::Controllers
