/*
 * Turns the hero's level into rows of ability slots and lets the player fill them from a small
 * random offer. The panel rebuilds its rows when shown, reading a static map of slot level to
 * ability key that its OnCreate loads; rows and offer window rely on that map being there. An
 * empty row opens the offer window, whose toggles set a pending choice, and confirming it writes
 * the map, saves it and switches the row to its mastered look. The offer is saved under one key
 * for all slots, so reopening the window shows the same abilities until one is confirmed or the
 * data is cleared.
 */
#include "growth/awaken/AwakenPanel.h"

#include "combat/creatures/Hero.h"
#include "foundation/Calc.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/ViewManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "engine/core/Random.h"

namespace Vellmor::Controllers::Awaken {

using Core::Creatures::Hero;
using Spreadsheets::AwakenData;

namespace {
const std::vector<AwakenData>& Table() { return GameManager::Config().awaken.dataArray; }
} // namespace

// Rounds up, so a slot opens on the first level past each step: 50 gives 0, 51 and 60 give 1, 61
// gives 2. For 73 the sum is (23 + 9) / 10 = 3.
int AwakenPanelController::SlotsAt(int heroLevel) {
    const int past = heroLevel - AwakenLevel;
    // Without the guard, level 25 would give (-25 + 9) / 10 = -1 slots.
    return past <= 0 ? 0 : (past + AwakenLevelStep - 1) / AwakenLevelStep;
}

int AwakenPanelController::GetAbilitySlots() {
    // A hero never outgrows the level cap in play; a damaged save that says otherwise must not build endless rows.
    const auto& cap = GameManager::SkillTalentDataDict()["tl-level"];
    // The value is read at maxLv and not at the hero's own talent level, so this is the highest
    // cap the table allows.
    const int highestCap = Trunc(Calc::FloatAt(cap.ef1, cap.maxLv));
    return SlotsAt(std::min(Hero::Instance()->Level, highestCap));
}

void AwakenPanelController::SaveMastered() { UserData::data().Save(SaveKey, *mastered); }

// Empties the map in memory as well as the save, since MasteredAbilities() hands out the map
// without loading it again. The pending offer goes too, so the next window draws a new one.
void AwakenPanelController::Clear() {
    mastered->Clear();
    for (const char* key : {SaveKey, SelectedAbilitiesKey}) {
        if (UserData::data().KeyExists(key)) UserData::data().DeleteKey(key);
    }
}

void AwakenPanelController::Wire(Fields& fields) {
    fields("level", level)("maxLevel", maxLevel)("nextAwakenLevel", nextAwakenLevel);
    fields("masteredAbilitiesCount", masteredAbilitiesCount)("content", content)("awakenInfo", awakenInfo);
}

void AwakenPanelController::OnCreate() { mastered = UserData::data().Load<OrderedMap<int, std::string>>(SaveKey); }

// A level-up refreshes the figures only; the rows are rebuilt by OnShow.
void AwakenPanelController::OnFirstFrame() { Hero::OnLevelUp.Add(this, &AwakenPanelController::UpdateInfo); }

void AwakenPanelController::OnShow() {
    OnSetup();
    UpdateInfo();
}

void AwakenPanelController::OnHide() {
    for (Node* row : content->Children()) row->Destroy();
}

void AwakenPanelController::OnSetup() {
    for (Node* row : content->Children()) row->DestroyNow();
    for (int i = 0; i < GetAbilitySlots(); ++i) {
        // The slot's level is also its key in the saved map: rows 0, 1 and 2 stand for 50, 60 and
        // 70. Another start or step could leave saved keys that no row looks up.
        const int slot = AwakenLevel + AwakenLevelStep * i;
        Node& row = Instantiate(awakenInfo, &*content);
        AwakenInfoController& info = row.Need<AwakenInfoController>();
        if (const std::string* key = mastered->Find(slot)) {
            const auto found = std::ranges::find(Table(), *key, &AwakenData::key);
            // A key that is missing from the table still fills its slot, so the row shows the key
            // and does not offer a new choice.
            found != Table().end() ? info.OnSetupWithData(*found) : info.ShowMasteredKey(*key);
        } else {
            info.OnSetup(slot, row);
        }
    }
}

void AwakenPanelController::UpdateInfo() {
    const Ref<Hero> hero = Hero::Instance();
    const int slots = GetAbilitySlots();
    level->SetText(ToText(hero->Level));
    maxLevel->SetText(ToText(hero->GetTalentValue("tl-level")));
    // This is the level to pass for another slot: with 3 slots it shows 80, and level 81 opens the
    // fourth.
    nextAwakenLevel->SetText(ToText(slots * AwakenLevelStep + AwakenLevel));
    masteredAbilitiesCount->SetText(ToText(slots));
}

void AwakenInfoController::Wire(Fields& fields) {
    fields("selection", selection)("information", information)("name", name)("desc", desc);
    fields("awakenSelect", awakenSelect);
}

void AwakenInfoController::OnCreate() {
    // The button must be found before the language event is hooked, as WriteLabel uses it without
    // a test.
    _awakeBtn = *selection->GetInChildren<Button>(true);
    _awakeBtn->onClick.Add(this, &AwakenInfoController::Open);
    LocalizationManager::OnLanguageChange.Add(this, &AwakenInfoController::WriteLabel);
}

void AwakenInfoController::OnSetup(int slotLevel, Node& awakenInfoRow) {
    lv = slotLevel;
    _awakenInfo = awakenInfoRow;
    selection->Show();
    information->Hide();
    WriteLabel();
}

void AwakenInfoController::WriteLabel() {
    // lv stays 0 in a row built straight from a mastered ability. The language event reaches that
    // row as well, and it has no slot level to print.
    if (lv > 0) _awakeBtn->SetLabel(Format(Localize::Txt("Awaken_SlotButton"), lv));
}

void AwakenInfoController::OnSetupWithData(const AwakenData& data) {
    selection->Hide();
    information->Show();
    name->SetText(Localize::Txt(data.name));
    desc->SetText(Localize::Txt(data.desc));
}

void AwakenInfoController::ShowMasteredKey(const std::string& key) {
    selection->Hide();
    information->Show();
    name->SetText(key);
    desc->SetText("");
}

void AwakenInfoController::Open() {
    Node& window = Instantiate(awakenSelect, &ViewManager::Instance()->GetNode());
    window.Need<AwakenSelectController>().OnSetup(*this);
}

void AwakenSelectController::Wire(Fields& fields) {
    fields("elementNumber", elementNumber)("awakenToggle", awakenToggle)("content", content)("confirm", confirm);
}

void AwakenSelectController::OnFirstFrame() { confirm->onClick.Add(this, &AwakenSelectController::Confirm); }

void AwakenSelectController::OnSetup(AwakenInfoController& slot) {
    _awakenInfo = slot;
    confirm->SetInteractable(false); // until an ability is chosen
    SaveFile& file = UserData::data();
    // A stored offer is shown as it was drawn, without testing the levels again, whichever slot
    // opened the window.
    if (file.KeyExists(AwakenPanelController::SelectedAbilitiesKey)) {
        _selectedAbilities = file.Load<std::vector<AwakenData>>(AwakenPanelController::SelectedAbilitiesKey);
        for (const AwakenData& data : _selectedAbilities) AddToggle(data);
        return;
    }
    for (int i = 0; i < elementNumber; ++i) {
        const std::optional<AwakenData> drawn = GetOneSelectableAbility();
        // When nothing is left to draw, the offer is simply shorter. Each draw has to be stored
        // before the next one, because the draw skips what _selectedAbilities already holds.
        if (!drawn) continue;
        _selectedAbilities.push_back(*drawn);
        AddToggle(*drawn);
    }
    file.Save(AwakenPanelController::SelectedAbilitiesKey, _selectedAbilities);
}

// Collects the rows that are neither mastered nor already in this offer and whose level bounds
// fit, then picks one by a random index. A row with minLv 60 is out at hero level 59, and one with
// maxLv 120 is out while the talent value is 110. The pointers into the table are used only within
// this call; the caller gets a copy.
std::optional<AwakenData> AwakenSelectController::GetOneSelectableAbility() const {
    const Ref<Hero> hero = Hero::Instance();
    const float cap = hero->GetTalentValue("tl-level");
    std::vector<const AwakenData*> open;
    for (const AwakenData& row : Table()) {
        const auto& mastered = AwakenPanelController::MasteredAbilities();
        const bool known = std::ranges::any_of(mastered, [&](const auto& entry) { return entry.second == row.key; });
        const bool offered = std::ranges::find(_selectedAbilities, row.key, &AwakenData::key) != _selectedAbilities.end();
        if (known || offered || row.minLv > hero->Level || static_cast<float>(row.maxLv) > cap) continue;
        open.push_back(&row);
    }
    if (open.empty()) return std::nullopt;
    return *open[static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())))];
}

void AwakenSelectController::AddToggle(const AwakenData& data) {
    Node& node = Instantiate(awakenToggle, &*content);
    node.Need<AwakenToggleController>().OnSetup(data);
    Toggle& toggle = node.Need<Toggle>();
    toggle.SetGroup(content->Get<ToggleGroup>());
    // The data is captured by value because the handler outlives the caller's reference. Switching
    // off is ignored, so when the choice moves, the event of the toggle left behind cannot wipe
    // the new choice, whichever of the two comes first.
    toggle.onValueChanged.Add(this, [this, data](bool on) {
        if (!on) return;
        _awakenAbility = data;
        confirm->SetInteractable(true);
    });
}

void AwakenSelectController::Confirm() {
    // The row is tested as well as the choice, because OnHide destroys the rows.
    if (!_awakenAbility || !_awakenInfo) return;
    _awakenInfo->OnSetupWithData(*_awakenAbility);
    // The key is stored under the slot level before the offer it came from is deleted.
    AwakenPanelController::MasteredAbilities().Set(_awakenInfo->Level(), _awakenAbility->key);
    AwakenPanelController::SaveMastered();
    // The next slot draws an offer of its own.
    if (UserData::data().KeyExists(AwakenPanelController::SelectedAbilitiesKey)) {
        UserData::data().DeleteKey(AwakenPanelController::SelectedAbilitiesKey);
    }
    Close();
}

void AwakenToggleController::OnSetup(const AwakenData& data) {
    name->SetText(Localize::Txt(data.name));
    desc->SetText(Localize::Txt(data.desc));
}

} // namespace Vellmor::Controllers::Awaken
