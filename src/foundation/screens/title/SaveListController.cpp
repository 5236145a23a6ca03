/*
 * Fills a list with one row for each offered save copy, and builds it again each time it is shown.
 * A click on a row does not load the copy directly but passes the row's action to a window that
 * asks the player first.
 */
#include "foundation/screens/title/SaveListController.h"

#include "engine/Engine.h"
#include "foundation/Localize.h"
#include "foundation/TransformExtensions.h"
#include "foundation/save/SaveListManager.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/screens/title/DataInfoController.h"

namespace Vellmor::Controllers {

void SaveListController::Wire(Fields& fields) { fields("listGo", listGo)("cancelBtn", cancelBtn); }

void SaveListController::UpdateUi() {
    // The old rows go first, or a second showing would list the copies twice.
    TransformExtensions::DestroyChilds(*listGo);
    for (const std::string& path : Managers::SaveListManager::OfferedCopies(ShowLimit, IntervalCount)) {
        auto& row = Instantiate("Prefabs/UI/Settings/SaveDataInfo", listGo).Need<DataInfoController>();
        row.Init(path);
        row.onLoadClicked = &SaveListController::PopupConfirmWindow;
    }
}

void SaveListController::PopupConfirmWindow(std::function<void()> action) {
    CommonConfirmWindow::Open(Localize::Txt("Setting_SaveList"), Localize::Txt("SaveList_LoadConfirm"),
                              std::move(action));
}

void SaveListController::Close() { GetNode().Hide(); }

} // namespace Vellmor::Controllers
