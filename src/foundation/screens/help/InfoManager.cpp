/*
 * Loads one window template on the first frame and makes a new pop-up from it for each known key.
 * ShowInfo needs that template, so it must not run earlier.
 */
#include "foundation/screens/help/InfoManager.h"

#include "foundation/Calc.h"
#include "foundation/MiscUtil.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/help/InfoPopupWnd.h"

namespace Vellmor::Core {

void InfoManager::OnFirstFrame() {
    const std::string path = MiscUtil::GetPathWithoutExtension(GameManager::Config().infoWnd);
    _infoPopupWnd = Prefab::Load(path);
    if (!*_infoPopupWnd) throw std::runtime_error("没有找到资源：" + path);
}

void InfoManager::ShowInfo(const std::string& key) {
    const auto* row = GameManager::InfoDataDict().Find(key);
    if (!row) throw std::runtime_error("没有找到对应的帮助信息Key：" + key);
    auto& window = Instantiate(*_infoPopupWnd).Need<UI::InfoPopupWnd>();
    window.titleText->SetText(row->Title());
    window.descText->SetText(Calc::StringReplace(row->Desc()));
    Modal::Open(window.GetNode(), true, true);
    // Listeners hear the key last, so an unknown key never reaches them.
    OnClicked(key);
}

} // namespace Vellmor::Core
