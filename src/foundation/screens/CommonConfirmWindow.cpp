/*
 * Fills a confirmation dialog and wires its two buttons. Open makes a new one through Modal and
 * calls Init, which can be called again on an open dialog to turn it into another message.
 */
#include "foundation/screens/CommonConfirmWindow.h"

#include "engine/Engine.h"
#include "foundation/Localize.h"
#include "foundation/screens/Modal.h"

namespace Vellmor {

void CommonConfirmWindow::Wire(Fields& fields) {
    fields("titleText", titleText)("descText", descText)("cancelButton", cancelButton)("applyButton", applyButton);
}

CommonConfirmWindow& CommonConfirmWindow::Open(std::string_view title, std::string_view desc, Action applyAction,
                                               Action cancelAction, bool clickBackgroundToClose) {
    auto& dialog = Modal::Open(kTemplate, clickBackgroundToClose, true).Need<CommonConfirmWindow>();
    dialog.Init(title, desc, std::move(applyAction), std::move(cancelAction));
    return dialog;
}

void CommonConfirmWindow::Init(std::string_view title, std::string_view desc, Action applyAction, Action cancelAction) {
    SetTitle(title);
    SetDesc(desc);
    applyButton->GetNode().SetShown(applyAction != nullptr);
    Bind(*applyButton, std::move(applyAction));
    // An earlier message may have hidden this button, and a reused dialog must not keep that.
    ShowNoButton(true);
    Bind(*cancelButton, std::move(cancelAction));
    SetCancelText(Localize::Txt("Common_Return"));
    SetApplyText(Localize::Txt("Common_Ok"));
    GetNode().Show();
}

void CommonConfirmWindow::Bind(Button& button, Action action) {
    // Without this, a second Init would leave the previous message's action running too.
    button.onClick.Clear();
    button.onClick.Add(this, [this, action = std::move(action)] {
        // Closing comes first, so an action that opens another window does so after this one has
        // gone.
        Close();
        if (action) action();
    });
}

void CommonConfirmWindow::ShowNoButton(bool b) { cancelButton->GetNode().SetShown(b); }

void CommonConfirmWindow::Close() { GetNode().Hide(); }

} // namespace Vellmor
