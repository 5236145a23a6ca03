/*
 * Reads one saved copy, shows its main figures, and keeps it for a later load. Init must come
 * first, because Load takes the copy out of an optional that is empty until then. A click does not
 * load at once: it hands Load to onLoadClicked, which decides when to run it.
 */
#include "foundation/screens/title/DataInfoController.h"

#include "engine/scene/Fields.h"
#include "foundation/Localize.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/save/SaveListManager.h"
#include "foundation/save/SystemUserData.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

namespace Vellmor::Controllers {

using Managers::SaveListManager;

void DataInfoController::Wire(Fields& fields) { fields("descTxt", descTxt)("loadBtn", loadBtn); }

void DataInfoController::OnCreate() {
    loadBtn->onClick.Add(this, [this] {
        if (onLoadClicked) onLoadClicked([row = Ref(*this)] { row->Load(); });
    });
}

void DataInfoController::Init(const std::string& saveFilePath) {
    _saveFile = SaveListManager::ReadCopy(saveFilePath);
    const SaveFile& copy = _saveFile.value();
    const auto line = [](std::string_view key, const auto& value) {
        return Format("{0}：{1}\n", Localize::Txt(key), value);
    };
    // The level limit is stored with a fraction but shown whole, so 99.7 reads 99.
    descTxt->SetText(line("SaveList_SaveTime", copy.Load(Core::SystemUserData::SAVE_KEY_SAVE_TIME, "")) +
                     line("SaveList_Level", copy.Load<int>("Hero/Lv")) +
                     line("SaveList_LevelLimit", Trunc(copy.Load<float>("LevelLimit"))));
}

void DataInfoController::Load() {
    // Success needs no message here; only a failed load is told.
    if (SaveListManager::LoadSaveData(_saveFile.value())) return;
    CommonConfirmWindow::Open(Localize::Txt("SaveList_Load"), Localize::Txt("SaveList_LoadFailed"));
}

} // namespace Vellmor::Controllers
