#pragma once

#include "engine/core/RunStatic.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"

namespace Vellmor {

// The canvas of the first scene, which stays for the whole run and lies over the main interface. It holds the title
// page, the loading page, and the windows and effects that must cover everything else.
class ViewManager : public Component {
public:
    static Ref<ViewManager> Instance() { return *instance; }

    static void Open(Node& go) { go.Show(); }
    static void Close(Node& go) { go.Hide(); }
    // A child of the view root that has exactly its template's name.
    static Node& OpenWithPrefab(const Prefab& prefab);
    static void CloseWithPrefab(Node& go) { go.Destroy(); }

    // From the title page into the game, behind the loading page.
    static Routine ChangeScene(bool isNewGame);

    Node& TitlePage() const { return *titlePageUiController; }
    Node& LoadingPage() const { return *loadingPageUiController; }
    Node& DebugViewer() const { return *debugViewerUiController; }
    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void ConnectStory();

    Ref<Node> titlePageUiController, loadingPageUiController, storyPanelUiController, debugViewerUiController;
    inline static RunStatic<Ref<ViewManager>> instance;
};

} // namespace Vellmor
