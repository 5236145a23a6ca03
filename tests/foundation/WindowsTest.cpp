/*
 * Windows, dialogs, the message strip and the camera fade are checked in a launched game. Modal
 * keeps open windows as children of one layer, with a single background that has to lie directly
 * beneath the topmost one. The tests open and close windows in several orders and compare the
 * layer's shown children, written as one string, after each step. Timed effects are followed with
 * short waits.
 */
#include "foundation/screens/CameraFade.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/screens/DisableListener.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/PopupMessage.h"
#include "foundation/screens/UiManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using namespace testing;

class Windows : public GameTest {
protected:
    // The layer's shown children from the bottom up, with "-" for the background.
    static std::string Stack() {
        std::string names;
        for (const Node* child : Modal::ModalCanvasTrans().Children()) {
            if (child->IsShown()) names += child == &Modal::BlackBackgroundTrans() ? "-" : child->Name();
        }
        return names;
    }

    void TapBackground() {
        driver->Wait(0.3);
        driver->TapAt({10, 10});
    }
};

TEST_F(Windows, TheBackgroundStaysBeneathTheTopmostOpenWindowHoweverOneCloses) {
    Launch();
    // A window may be closed through Modal, merely hidden, or destroyed from outside; the
    // background must follow in all three cases.
    const std::function<void(Node&)> ways[] = {&Modal::Close, &Node::Hide, &Node::DestroyNow};
    for (const auto& close : ways) {
        Node& a = Node::Create("A");
        Node& b = Node::Create("B");
        Node& c = Node::Create("C");
        b.Add<DisableListener>(); // as a page does that wants to hear of the closing
        // B is opened twice and must move above A without appearing twice. Closing A, which is not
        // on top, then leaves the background under C.
        for (Node* window : {&b, &a, &b, &c}) Modal::Open(*window, false, false);
        EXPECT_EQ(Stack(), "AB-C");
        close(a);
        EXPECT_EQ(Stack(), "B-C");
        close(c);
        EXPECT_EQ(Stack(), "-B");
        close(b);
        EXPECT_EQ(Stack(), "");
    }
}

TEST_F(Windows, ATapBesideClosesOnlyTheTopWindowAndOnlyIfItAsked) {
    Launch();
    // A Ref turns false when its node is destroyed, which tells a destroyed window from one that
    // is only hidden.
    const Ref<Node> a = Node::Create("A"), b = Node::Create("B"), c = Node::Create("C");
    // The first flag lets a tap beside the window close it, the second destroys it on closing. So
    // the first tap removes C for good, the second does nothing because B did not ask, and A
    // closes only after B is hidden.
    Modal::Open(*a, true, false);
    Modal::Open(*b, false, false);
    Modal::Open(*c, true, true);
    TapBackground();
    TapBackground();
    EXPECT_EQ(Stack(), "A-B");
    EXPECT_FALSE(c);
    b->Hide();
    TapBackground();
    EXPECT_EQ(Stack(), "");
    EXPECT_TRUE(a && b);
}

TEST_F(Windows, TheDialogIsGoneBeforeItsLatestActionRuns) {
    Launch();
    std::vector<std::string> calls;
    // Each action notes its name followed by the stack at that moment, so a bare "apply" proves
    // that the dialog had already left the layer.
    const auto record = [&](std::string name) { return [&calls, name] { calls.push_back(name + Stack()); }; };
    const Ref dialog = &CommonConfirmWindow::Open("", "", record("replaced"), record("replaced"));
    dialog->Init("", "", record("apply"), record("cancel"));
    Tap("CommonConfirmWindow.applyButton");
    EXPECT_FALSE(dialog);

    // Without an apply action the dialog offers the cancel button alone.
    CommonConfirmWindow::Open("", "", {}, record("cancel"));
    EXPECT_FALSE(IsShown("CommonConfirmWindow.applyButton"));
    Tap("CommonConfirmWindow.cancelButton");
    EXPECT_THAT(calls, ElementsAre("apply", "cancel"));
}

TEST_F(Windows, TheMessageStripAndTheFadeStartOverWhenCalledAgain) {
    StartNewGame();
    const Image& cover = At("CameraFade").Need<Image>();
    for (const char* message : {"one", "two"}) {
        PopupMessage::Show(message);
        CameraFade::FadeIn();
        Wait(0.05);
        EXPECT_GT(cover.color.a, 0.8f);
        // Each round takes 0.9 seconds. If the second Show did not start the time again, "two"
        // would vanish early in its round, as the strip is gone 1.1 seconds after a call.
        Wait(0.85);
        EXPECT_TRUE(IsShown("PopupMessage/Strip"));
        EXPECT_EQ(TextOf("PopupMessage"), message);
    }
    Wait(0.2);
    EXPECT_FALSE(IsShown("PopupMessage/Strip"));
    EXPECT_TRUE(*CameraFade::FadeInIsDone && cover.color.a == 0);
    CameraFade::FadeOut();
    WaitUntil([] { return *CameraFade::FadeOutIsDone; }, 2);
    EXPECT_EQ(cover.color.a, 1);
}

TEST_F(Windows, ALoadedTemplateKeepsItsNameAndAMissingOneIsReported) {
    Launch();
    const Node* copy = UiManager::Load("Prefabs/UI/Common/Panel", nullptr, false);
    // The copy bears the last part of the path as its name, without a "(Clone)" at the end.
    EXPECT_TRUE(copy->Name() == "Panel" && !copy->IsShown());
    EXPECT_EQ(UiManager::Load("Nowhere", nullptr, true), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("[UIManager](Load) Cannot load prefab Nowhere"));
}

} // namespace
} // namespace Vellmor::Testing
