/*
 * Connects help buttons to their pictures by index, once, in OnCreate. If a check there fails, it
 * logs a warning and leaves isAllRight false, and OnShow then does nothing. After a good setup,
 * each showing of the page starts with the pictures hidden.
 */
#include "growth/skill/SkillDetails.h"

#include "engine/core/Log.h"
#include "foundation/screens/UiManager.h"

namespace Vellmor::Modules::Skill {

void SkillDetails::Wire(Fields& fields) {
    fields("infoButtons", infoButtons)("infoImages", infoImages).Optional("infoGo", infoGo);
}

void SkillDetails::OnCreate() {
    const std::string& own = GetNode().Name();
    // Cuts off the seven letters of "Details": "SkillDetails" gives "Skill", whose container is
    // looked up as "SkillInfo". A name of seven letters or fewer gives no page and keeps the wired
    // infoGo.
    const std::string page = own.size() > 7 ? own.substr(0, own.size() - 7) : std::string();
    if (page == "Skill" || page == "Village" || page == "Status" || page == "Illustrations") {
        Node* found = UiManager::GetGo(page + "Info");
        infoGo = found ? Ref<Node>(*found) : Ref<Node>();
        // On these pages the slots all point to the one container, so each button toggles the same
        // node.
        for (Ref<Node>& image : infoImages) image = infoGo;
    }
    const std::string parent = GetNode().Parent() ? GetNode().Parent()->Name() : "";
    if (infoButtons.empty() || infoImages.empty()) return Log::Warning("[" + parent + "]Info Buttons或Info Images为空，请确认。");
    // The loop below uses one index for both lists, so their sizes must match.
    if (infoButtons.size() != infoImages.size()) {
        return Log::Warning("[" + parent + "]Info Buttons和Info Images的数量不相等，请确认。");
    }
    if (!infoGo) return Log::Warning("[" + parent + "]没有找到Info，请确认。");
    infoGo->Show();
    for (size_t i = 0; i < infoButtons.size(); ++i) {
        infoButtons[i]->onClick.Add(this, [this, i] { ShowInfoImage(i); });
        if (Button* close = infoImages[i] ? infoImages[i]->GetInChildren<Button>(true) : nullptr) {
            close->onClick.Add(this, [this, i] { HideInfoImage(i); });
        }
    }
    isAllRight = true;
}

void SkillDetails::OnShow() {
    if (!isAllRight) return;
    for (size_t i = 0; i < infoImages.size(); ++i) HideInfoImage(i);
}

void SkillDetails::ShowInfoImage(size_t i) {
    Node& image = *infoImages.at(i);
    image.SetShown(!image.IsShown());
    // The button now closes what it opened.
    infoButtons.at(i)->MarkChanged();
}

void SkillDetails::HideInfoImage(size_t i) { infoImages.at(i)->Hide(); }

} // namespace Vellmor::Modules::Skill
