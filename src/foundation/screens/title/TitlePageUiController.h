#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/RunStatic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vellmor {

// The first screen. It checks the save file, offers New Game or Continue and Restart, and leads to the credits, the
// settings and the save list.
class TitlePageUiController : public Component {
public:
    inline static RunStatic<Ref<AudioSource>> TitleBgm;

    void NewGame();
    void Continue();
    void Restart();
    void ShowCredits();
    void ShowSettings();
    void ShowSaveList();
    void ShowMainMenu();
    // A save that is there but may not be read is left alone, and the player is told why Continue is missing.
    void TellUnopenedSave();
    void CheckAnnouncement();
    void ShowNetworkError();

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // Leaving from the title page, before any game, keeps the settings chosen there.
    void OnQuit() override;
    void OnPause(bool paused) override;
    void OnSettingsReplaced();

    Ref<Text> gameVersion;
    Ref<Node> announcementPanel;
    Ref<Button> restartBtn, continueBtn, newGameBtn, creditsBtn, settingsBtn, saveListBtn;
    Ref<Node> creditsPanel, settingsPanel, restartNoticePanel, networkErrorHint, saveListPanel;
};

} // namespace Vellmor
