/*
 * Lists the spirits that a rift level gave and shows the details of the selected one. OnCreate
 * collects the status rows, has SpiritManager build the entries and joins their toggles into one
 * group; a toggle turned on calls SelectSpirit, which fills the details and the three status rows
 * through SetupStatus. The close button hides the popup and lets ExStage go on.
 */
#include "stages/exception/ExStageSpiritPopup.h"

#include "engine/core/Log.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "stages/exception/ExStage.h"
#include "village/equipment/EfsIconData.h"
#include "village/shop/older/SpiritManager.h"

namespace Vellmor::UI {

using Modules::Map::ExStage;
using Modules::Village::SpiritData;
using Modules::Village::SpiritManager;

void ExStageSpiritPopup::Wire(Fields& fields) {
    fields("icon", icon)("spiritName", spiritName)("expValue", expValue)("expSlider", expSlider);
    fields("spiritListTrans", spiritListTrans)("closeButton", closeButton)("status", statusRows);
}

void ExStageSpiritPopup::OnCreate() {
    // Each status row holds its name and value as an effect row does.
    for (const Ref<Node>& row : statusRows) {
        // An entry is added even for an empty row, so that an index in `status` matches the one in
        // `statusRows`. SetupStatus reports such a gap when it gets there.
        Status& added = status.emplace_back();
        added.obj = row;
        if (!row) continue;
        if (Node* name = row->Find("EfBG/EfName")) added.name = name->Get<Text>();
        if (Node* value = row->Find("EfBG/Value")) added.value = value->Get<Text>();
    }
    // The rift waits for this call, so a new way of closing the popup has to make it too.
    closeButton->onClick.Add(this, [this] {
        GetNode().Hide();
        ExStage::PopupWinNextOrComplete();
    });
    // Has to run before the loop below, which hooks up the entries it finds under the list.
    SpiritManager::CreateSpirit(*ExStage::BonusSpiritNum, *ExStage::BonusSpiritDrop, spiritListTrans.Get());
    ToggleGroup* group = spiritListTrans->Get<ToggleGroup>();
    if (!group) group = &spiritListTrans->Add<ToggleGroup>();
    Toggle* first = nullptr;
    for (int i = 0; i < spiritListTrans->ChildCount(); ++i) {
        Node& entry = spiritListTrans->Child(i);
        Toggle* toggle = entry.Get<Toggle>();
        if (!toggle) continue;
        toggle->SetGroup(group);
        // The handler outlives this loop, so it keeps its own reference and tests it before use.
        const Ref<Node> entryRef = entry;
        toggle->onValueChanged.Add(this, [this, entryRef](bool on) {
            if (on && entryRef) SelectSpirit(*entryRef);
        });
        if (!first) first = toggle;
    }
    if (first) {
        // Turned off silently first, so that turning it on is a real change and runs the handler.
        // An entry whose toggle starts on would otherwise leave the details empty.
        first->SetOnSilently(false);
        first->SetOn(true);
    }
}

// A missing icon is logged and the rest is still filled in. A missing SpiritData ends the call, as
// the texts below all come from it.
void ExStageSpiritPopup::SelectSpirit(Node& entry) {
    Node* iconNode = entry.Find("Icon");
    if (!iconNode) {
        Log::Error("[ExStageSpiritPopup](SelectSpirit) Cannot find transform child 'Icon' in " + entry.Name());
    } else if (const Image* picture = iconNode->Get<Image>()) {
        icon->sprite = picture->sprite;
    } else {
        Log::Error("[ExStageSpiritPopup](SelectSpirit) Spirit icon has no Image component.");
    }
    const SpiritData* spirit = entry.Get<SpiritData>();
    if (!spirit) return Log::Error("[ExStageSpiritPopup](SelectSpirit) No SpiritData.");
    spiritName->SetText(Format("{0} <size=40>Lv.{1}</size>", spirit->Name(), spirit->Lv()));
    const int needed = spirit->currentLevelMaxExp();
    // Guards the division: a level that needs no experience shows an empty bar. With 30 of 120 the
    // bar stands at 0.25.
    expSlider->SetValueSilently(needed > 0 ? static_cast<float>(spirit->Exp()) / static_cast<float>(needed) : 0);
    expValue->SetText(Format("{0}/{1}", spirit->Exp(), needed));
    SetupStatus(0, spirit->Status1Type(), spirit->Status1Rank(), spirit->Status1Value());
    SetupStatus(1, spirit->Status2Type(), spirit->Status2Rank(), spirit->Status2Value());
    SetupStatus(2, spirit->Status3Type(), spirit->Status3Rank(), spirit->Status3Value());
}

// Rows are reused from one spirit to the next, so each call sets whether its row is shown. A
// spirit without a type for this slot hides the row, and the old texts can stay in it unseen.
void ExStageSpiritPopup::SetupStatus(int i, const std::optional<std::string>& type, char rank, float value) {
    if (i >= std::ssize(status)) {
        return Log::Error(Format("[ExStageSpiritPopup](SetupStatus) this.status.Length = {0} <= {1}.", status.size(), i));
    }
    Status& row = status[static_cast<size_t>(i)];
    if (!row.obj) return Log::Error(Format("[ExStageSpiritPopup](SetupStatus) status[{0}].obj is null.", i));
    row.obj->SetShown(type.has_value());
    if (!type) return;
    // The effect rows of these windows carry the effect's picture too.
    if (Node* picture = row.obj->Find("EfBG/EfIcon"); picture && picture->Get<Image>()) {
        picture->Get<Image>()->sprite = EfsIconData::Get().GetIcon(*type);
    }
    // An unknown type or a missing name text is logged, but the value below is still written.
    const auto* efType = GameManager::EfTypeDataDict().Find(*type);
    if (!row.name) {
        Log::Error(Format("[ExStageSpiritPopup](SetupStatus) status[{0}].name is null.", i));
    } else if (!efType) {
        Log::Error("[ExStageSpiritPopup](SetupStatus) EfType has no key of '" + *type + "'.");
    } else {
        row.name->SetText(Format("{0}（{1}）", efType->Name(), std::string(1, rank)));
    }
    if (!row.value) return Log::Error(Format("[ExStageSpiritPopup](SetupStatus) status[{0}].value is null.", i));
    // One decimal is kept: 12.34 gives "+12.3%".
    row.value->SetText(Format("+{0:F1}%", value));
}

} // namespace Vellmor::UI
