/*
 * Registers the components declared under foundation, from the managers to the screens and bars,
 * as the first list that AddGameComponents runs. The separate calls to Add only group the types,
 * and no option or program changes what is listed.
 */
#include "app/components/Components.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SfxController.h"
#include "foundation/Singleton.h"
#include "foundation/TimeSyncTest.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/SaveListManager.h"
#include "foundation/screens/CameraAdaptor.h"
#include "foundation/screens/CameraFade.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/screens/CommonControl.h"
#include "foundation/screens/DisableListener.h"
#include "foundation/screens/EventHandler.h"
#include "foundation/screens/LocalizedText.h"
#include "foundation/screens/NoBreakingSpaceTextComponent.h"
#include "foundation/screens/PopupMessage.h"
#include "foundation/screens/SettingsPanelUiController.h"
#include "foundation/screens/UiBarController.h"
#include "foundation/screens/UiManager.h"
#include "foundation/screens/ViewManager.h"
#include "foundation/screens/bars/BottomBar.h"
#include "foundation/screens/bars/BottomBarToggleClick.h"
#include "foundation/screens/bars/TopBar.h"
#include "foundation/screens/bars/TopBarUiController.h"
#include "foundation/screens/dev/CheatsManager.h"
#include "foundation/screens/help/InfoButton.h"
#include "foundation/screens/help/InfoPopupWnd.h"
#include "foundation/screens/older/EmptyComponents.h"
#include "foundation/screens/older/StageClearInfo.h"
#include "foundation/screens/older/Status.h"
#include "foundation/screens/older/Story.h"
#include "foundation/screens/title/DataInfoController.h"
#include "foundation/screens/title/LoadingPageUiController.h"
#include "foundation/screens/title/SaveListController.h"
#include "foundation/screens/title/TitlePageUiController.h"

namespace Vellmor {

void AddFoundationComponents(ComponentRegistry& registry) {
    // Types without a prefix lie directly in Vellmor, since this function opens no other
    // namespace. A type that moves into a nested one needs its prefix here.
    registry.Add<GameManager, LocalizationManager, Managers::SaveListManager, TimeSyncTest>();
    registry.Add<SingletonGameObject, CameraAdaptor, CameraFade>();
    // Controllers::UI is not the UI namespace that holds InfoButton and InfoPopupWnd further down,
    // so the two prefixes cannot be exchanged.
    registry.Add<Core::AudioManager, Controllers::UI::SfxController, Controllers::UI::UiButtonSfxController>();
    registry.Add<LocalizedText, NoBreakingSpaceTextComponent, EventHandler, DisableListener, CommonControl>();
    registry.Add<ViewManager, UiManager, UiBarController, CommonConfirmWindow, PopupMessage>();
    registry.Add<BottomBar, BottomBarToggleClick, TopBar, Controllers::UI::TopBarUiController>();
    // One header may declare several components. Core::InfoManager, for one, has no include of its
    // own name above, so compare this list with the classes and not with the includes.
    registry.Add<Core::InfoManager, UI::InfoButton, UI::InfoPopupWnd>();
    // These are registered with or without --dev: that option sets Host::DeveloperMode and does
    // not reach the registry. A check for developer mode therefore belongs where the panels are
    // used, not here.
    registry.Add<CheatsManager, CheatsPanelUiController, DebugViewerUiController>();
    registry.Add<TitlePageUiController, LoadingPageUiController, Controllers::SettingsPanelUiController>();
    registry.Add<Controllers::SaveListController, Controllers::DataInfoController>();
    // No scene carries these.
    registry.Add<Status, Story, StageClearInfo, Tutorial, VillageUI, TutorialManager, TutorialButton>();
    registry.Add<Test, TrackingAuthorizationManager, EditorHelper>();
}

} // namespace Vellmor
