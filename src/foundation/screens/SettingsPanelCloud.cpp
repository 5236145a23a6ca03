/*
 * Connects the settings panel to the cloud save. The buttons start a transfer in UserData, which
 * reports each stage through cloudSaveCallBack; PopupConfirmWindow looks the stage up in kNotices
 * and shows it in a dialog. A finished download is applied only when the player confirms it,
 * through UserData::CloudReload. The status text is refreshed separately, when the last save time
 * or the language changes.
 */
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/screens/SettingsPanelUiController.h"
#include "platform/Format.h"
#include "services/LeanCloudManager.h"

namespace Vellmor::Controllers {
namespace {

using Managers::LeanCloudManager;
using enum UserData::CloudSaveCallBackType;

struct CloudNotice {
    UserData::CloudSaveCallBackType result;
    const char* title;
    const char* text;
    // Appended directly to the text, with no separator; null when there is nothing to add.
    const char* moreText = nullptr;
};

constexpr CloudNotice kNotices[] = {
    {LoadCdTimeNow, "Cloud_Load_Title", "Cloud_Load_Failed", "Cloud_Failed_Result_1"},
    {Loading, "Cloud_Load_Title", "Cloud_Load_Downloading"},
    {SavedataNotInCloud, "Cloud_Load_Title", "Cloud_Load_Failed", "Cloud_Failed_Result_3"},
    {LoadSucceed, "Cloud_Load_Title", "Cloud_Load_Succeed", "Cloud_Load_LoadText"},
    {ReloadFailed, "Cloud_Load_Title", "Cloud_Load_Failed", "Cloud_Failed_Result_1"},
    {SaveCdTimeNow, "Cloud_Save_Title", "Cloud_Save_Failed", "Cloud_Failed_Result_2"},
    {Saving, "Cloud_Save_Title", "Cloud_Save_Uploading"},
    {SaveSucceed, "Cloud_Save_Title", "Cloud_Save_Succeed"},
    {SaveFailed, "Cloud_Save_Title", "Cloud_Save_Failed", "Cloud_Failed_Result_1"},
};

} // namespace

void SettingsPanelUiController::InitializeCloud() {
    cloudSaveBtn->GetNode().SetShown(isShowCloudSave);
    cloudLoadBtn->GetNode().SetShown(isShowCloudLoad);
    cloudSaveBtn->onClick.Add(this, [] { UserData::CloudSave(); });
    // This is the panel's own CloudLoad, which asks first; saving starts at once.
    cloudLoadBtn->onClick.Add(this, [] { CloudLoad(); });
    autoCloudSaveSwitch->onValueChanged.Add(this, [](bool isOn) { UserData::SetIsAutoCloudSave(isOn); });

    // The title page's panel outlives the scene change, and must not answer beside the game's.
    LeanCloudManager::OnLastSaveTimeChanged.Clear();
    LeanCloudManager::OnLastSaveTimeChanged.Add(this, &SettingsPanelUiController::UpdateCloudStatus);
    UserData::cloudSaveCallBack.Clear();
    UserData::cloudSaveCallBack.Add(this, &SettingsPanelUiController::PopupConfirmWindow);
    // This event is not cleared like the two above, because other components such as LocalizedText
    // listen to it as well.
    LocalizationManager::OnLanguageChange.Add(this, &SettingsPanelUiController::UpdateCloudStatus);
}

void SettingsPanelUiController::UpdateCloudStatus() {
    const std::string id = LeanCloudManager::GetObjectId();
    const std::string status = Format("{0}\n{1:yyyy-MM-dd HH:mm:ss}\n{2}", Localize::Txt("Setting_Cloud_Status_Time"),
                                      LeanCloudManager::GetLastSaveTime(), id);
    lastSaveTimeTxt->SetText(id.empty() ? "" : status);
    lastSaveTimeTxt->GetNode().SetShown(!id.empty());
}

void SettingsPanelUiController::CloudLoad() {
    // The dialog closes before UserData::CloudLoad runs, so the notice of the download appears
    // after the question has gone.
    CommonConfirmWindow::Open(Localize::Txt("Cloud_Load_Title"), Localize::Txt("Cloud_Load_Warring"),
                              UserData::CloudLoad);
}

void SettingsPanelUiController::PopupConfirmWindow(UserData::CloudSaveCallBackType callbackType) {
    const CloudNotice* notice = std::ranges::find(kNotices, callbackType, &CloudNotice::result);
    if (notice == std::end(kNotices)) return;
    // The waiting notice and its result share one dialog. Closing destroys it, so a later transfer
    // needs a new one.
    if (!_commonConfirmWindow || !_commonConfirmWindow->IsLive())
        _commonConfirmWindow = CommonConfirmWindow::Open("", "");

    const std::string text = Localize::Txt(notice->text) + (notice->moreText ? Localize::Txt(notice->moreText) : "");
    // An empty action makes Init hide the apply button, so other results offer only the cancel
    // button.
    const auto apply = callbackType == LoadSucceed ? UserData::CloudReload : CommonConfirmWindow::Action();
    _commonConfirmWindow->Init(Localize::Txt(notice->title), text, apply, {});
    // Has to follow Init, which shows the cancel button again. Saving thus has no button at all,
    // and SaveSucceed, filled into the same dialog, gets its cancel button back.
    _commonConfirmWindow->ShowNoButton(callbackType != Loading && callbackType != Saving);
}

} // namespace Vellmor::Controllers
