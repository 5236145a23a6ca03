/*
 * Decides from the state of the save what the title screen offers, and starts the game from there.
 * OnCreate listens for the announcement; OnFirstFrame checks the save, sets up menu, language and
 * music, and then asks the web for the announcement. When the save is reloaded, the local check,
 * the menu and the settings are done again. New Game and Continue both prepare the user data
 * before they change the scene.
 */
#include "foundation/screens/title/TitlePageUiController.h"

#include <cerrno>

#include "engine/Engine.h"
#include "foundation/AudioManager.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/save/UserData.h"
#include "foundation/save/UserDataManager.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/screens/ViewManager.h"
#include "platform/Strings.h"
#include "rewards/story/AnnouncementPanelUiController.h"
#include "services/web/WebServerManager.h"

namespace Vellmor {
namespace {

using Managers::WebServerManager;

// The answer is only logged; nothing else on the page depends on it.
void RequestPermission() {
    Log::Info("安卓权限相关：Start to request permission");
    const Permission answer = Host::Get().PermissionRequests().Request("READ_PHONE_STATE");
    Log::Info(answer == Permission::Granted ? "安卓权限相关：We have permission to READ_PHONE_STATE!"
                                            : "安卓权限相关：Permission state: " + std::string(NameOf(answer)));
}

} // namespace

void TitlePageUiController::Wire(Fields& fields) {
    fields("gameVersion", gameVersion)("restartBtn", restartBtn)("continueBtn", continueBtn)("newGameBtn", newGameBtn);
    fields("creditsBtn", creditsBtn)("settingsBtn", settingsBtn)("saveListBtn", saveListBtn);
    fields("creditsPanel", creditsPanel)("settingsPanel", settingsPanel)("restartNoticePanel", restartNoticePanel);
    fields("networkErrorHint", networkErrorHint)("saveListPanel", saveListPanel)("announcementPanel",
                                                                                 announcementPanel);
    fields.Action("NewGame", [this] { NewGame(); }).Action("Continue", [this] { Continue(); });
    fields.Action("Restart", [this] { Restart(); }).Action("ShowCredits", [this] { ShowCredits(); });
    fields.Action("ShowSettings", [this] { ShowSettings(); }).Action("ShowSaveList", [this] { ShowSaveList(); });
}

void TitlePageUiController::OnCreate() {
    // The listeners stand before OnFirstFrame starts the download, so that no answer is missed.
    WebServerManager::OnGetAnnouncementAction.Add(this, &TitlePageUiController::CheckAnnouncement);
    WebServerManager::OnGetFileFailedAction.Add(this, &TitlePageUiController::ShowNetworkError);
    RequestPermission();
}

void TitlePageUiController::OnFirstFrame() {
    gameVersion->SetText("v" + Platform::AppVersion());
    // The check comes before the menu, which is drawn from HasData. Its result is set only when
    // there is something to tell, and then goes into the place {0} of the message.
    const auto fromList = UserData::DataCheck();
    UserDataManager::CheckLocal();
    ShowMainMenu();
    OnSettingsReplaced();
    TellUnopenedSave();
    if (fromList) {
        CommonConfirmWindow::Open(Localize::Txt("Save_FromList_Title"),
                                  Replace(Localize::Txt("Save_FromList_Desc"), "{0}", *fromList), {}, {}, true);
    }
    Start(WebServerManager::GetFileFromWeb(WebServerManager::FileNameAnnouncement));
    // Added only now, because the calls above have already done the same steps once.
    UserData::onReloaded.Add(this, UserDataManager::CheckLocal);
    UserData::onReloaded.Add(this, &TitlePageUiController::ShowMainMenu);
    UserData::onReloaded.Add(this, [this] {
        if (IsLive()) OnSettingsReplaced();
    });
}

// A restored, loaded or discarded save brings its own language and volume, which the game will start with.
void TitlePageUiController::OnSettingsReplaced() {
    LocalizationManager::Instance()->UseSavedLanguage();
    TitleBgm = GetNode().Need<AudioSource>();
    Core::AudioManager::PlayTitleBgm();
}

void TitlePageUiController::TellUnopenedSave() {
    const auto error = UserData::SaveCannotBeOpened();
    if (!error) return;
    // Both codes mean that access is refused; every other error gets the general text.
    const bool noRight = *error == EACCES || *error == EPERM;
    CommonConfirmWindow::Open(Localize::Txt("Save_CannotOpen_Title"),
                              Localize::Txt(noRight ? "Save_CannotOpen_NoRight" : "Save_CannotOpen_Other"), {}, {},
                              true);
}

void TitlePageUiController::ShowMainMenu() {
    // Either panel may be open when a reload calls this, so both are closed before the buttons
    // change.
    ViewManager::Close(*settingsPanel);
    ViewManager::Close(*saveListPanel);
    const bool hasSave = UserData::HasData();
    // Without a save, New Game stands alone; with one, Restart and Continue take its place.
    newGameBtn->GetNode().SetShown(!hasSave);
    restartBtn->GetNode().SetShown(hasSave);
    continueBtn->GetNode().SetShown(hasSave);
}

void TitlePageUiController::OnQuit() {
    // Once canStart is set, nothing is kept here. OnPause calls this too, so it may run several
    // times before the program ends.
    if (!*UserData::canStart) UserData::KeepTitleSettings();
}

void TitlePageUiController::OnPause(bool paused) {
    if (paused) OnQuit(); // an application in the background may be ended without another word
}

void TitlePageUiController::NewGame() {
    UserDataManager::NewData();
    Start(ViewManager::ChangeScene(true));
}

void TitlePageUiController::Continue() {
    // The save stays as it is; the player learns why it does not open, and may still start over.
    if (const std::string_view why = UserDataManager::WhyNotContinued(); !why.empty()) {
        // A non-empty answer is a text key, so it goes through Localize.
        CommonConfirmWindow::Open(Localize::Txt("TitlePageUi_BtnText_ContinueBtn"), Localize::Txt(why));
        return;
    }
    UserDataManager::LoadData();
    Start(ViewManager::ChangeScene(false));
}

void TitlePageUiController::Restart() { ViewManager::Open(*restartNoticePanel); }

void TitlePageUiController::ShowCredits() { ViewManager::Open(*creditsPanel); }

void TitlePageUiController::ShowSettings() { ViewManager::Open(*settingsPanel); }

void TitlePageUiController::ShowSaveList() { ViewManager::Open(*saveListPanel); }

void TitlePageUiController::CheckAnnouncement() {
    networkErrorHint->Hide();
    const Managers::Announcement& announcement = **WebServerManager::AnnouncementData;
    // A version in the list needs no notice, so the panel is hidden; any other gets the panel
    // filled with the announcement. With 1.2 and 1.3 in the list, version 1.3 hides it and 1.1
    // does not.
    if (std::ranges::count(announcement.PlayableVersion, Platform::AppVersion()) > 0) return announcementPanel->Hide();
    announcementPanel->Need<Controllers::AnnouncementPanelUiController>().Initialize(announcement);
}

void TitlePageUiController::ShowNetworkError() { networkErrorHint->Show(); }

} // namespace Vellmor
