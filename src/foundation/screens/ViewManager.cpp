#include "foundation/screens/ViewManager.h"

#include "engine/scene/Fields.h"
#include "foundation/boot/SceneChange.h"
#include "foundation/screens/Modal.h"

namespace Vellmor {

void ViewManager::Wire(Fields& fields) {
    fields("titlePageUiController", titlePageUiController)("loadingPageUiController", loadingPageUiController);
}

void ViewManager::OnCreate() {
    if (Instance()) return GetNode().DestroyNow();
    instance = this;
    GetNode().KeepAcrossScenes();
    Modal::Init(GetNode());
}

Node& ViewManager::OpenWithPrefab(const Prefab& prefab) {
    Node& window = Instantiate(prefab, &Instance()->GetNode());
    window.SetName(prefab.Name());
    return window;
}

Routine ViewManager::ChangeScene(bool isNewGame) {
    Open(Instance()->LoadingPage());
    co_await SceneChange::PrepareGame(isNewGame);
    Close(Instance()->LoadingPage());
    Close(Instance()->TitlePage());
}

} // namespace Vellmor
