/*
 * Runs the map page: a list of areas, and the stage buttons of the area chosen, the first of which
 * is kept for a rift. OnCreate builds the lists and subscribes to the stage events; OnFirstFrame
 * gathers the buttons, hooks up the toggles and sets `isInitiated`, which OnShow and the handlers
 * for cleared stages and rifts wait for. OnClickArea changes `currentArea`, and RefreshAreas and
 * RefreshStage redraw from it. Redrawing sets toggles silently, so that it doesn't count as a tap.
 * Entering a stage hides the page and opens the battle panel.
 */
#include "stages/map/Map.h"

#include "foundation/Host.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/MapUserData.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/UiManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "stages/LoopStage.h"
#include "stages/StageManager.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageInfo.h"

namespace Vellmor::UI {

using Core::MapUserData;
using Core::StageManager;
using Localize::Txt;
using Modules::Map::BaseStage;
using Modules::Map::ExStage;
using Modules::Map::LoopStage;

namespace {

// Runs in step with kPositionFields: the same index gives an area's key and the field with its
// place on the map. A new area needs an entry in both, at the same position.
constexpr const char* kAreaKeys[] = {"Forest", "Relic", "Bridge", "Village", "Mine",    "Hill",
                                     "Planum", "Oasis", "Swamp",  "Island",  "IceCave", "DragonCave"};
constexpr const char* kPositionFields[] = {"ForestVector3", "RelicVector3",  "BridgeVector3",  "VillageVector3",
                                           "MineVector3",   "HillVector3",   "PlanumVector3",  "OasisVector3",
                                           "SwampVector3",  "IslandVector3", "IceCaveVector3", "DragonCaveVector3"};
// OnEnterStage finds the hint points by this name, so it has to match the name that copies of
// `hintPoint` get.
constexpr const char* kHintName = "UiHintPoint(Clone)";
constexpr float kMoveSeconds = 1.2f;

// Takes the part before the first underscore: "Forest_2" and "Forest_Ex" both give "Forest". A
// name without an underscore comes back whole, and an empty one stays empty.
std::string AreaOf(std::string_view stageId) { return std::string(stageId.substr(0, stageId.find('_'))); }

// The current stage's node name: its id, or the area and "_Ex" inside a rift.
std::string CurrentStageName() { return *StageManager::CurStage ? (*StageManager::CurStage)->Name() : ""; }

const Spreadsheets::AreaData* AreaRow(std::string_view key) { return GameManager::AreaDataDict().Find(key); }

} // namespace

void Map::Wire(Fields& fields) {
    fields("exStageDebugInfo", exStageDebugInfo)("locations", locations)("hintPoint", hintPoint)("_map", _map);
    fields("areaGo", areaGo)("stageGo", stageGo)("areaContent", areaContent)("stageContent", stageContent);
    // Sized before binding, because the fields are bound to the elements themselves and later
    // growth could move them.
    positions.resize(std::size(kAreaKeys));
    for (size_t i = 0; i < std::size(kAreaKeys); ++i) fields(kPositionFields[i], positions[i]);
}

void Map::OnCreate() {
    areaDesc = GetNode().Need<Text>("Middle/Info/Image/Text");
    // Works inside a rift too, since its node's name begins with the area.
    currentArea = AreaOf(CurrentStageName());

    const auto& areas = GameManager::AreaDataArray();
    if (areas.empty()) throw std::runtime_error("没有找到任何区域！");
    for (Node* child : areaContent->Children()) child->DestroyNow();
    auto& areaGroup = areaContent->Need<ToggleGroup>();
    for (const auto& area : areas) {
        Node& entry = Instantiate(areaGo, &*areaContent);
        // The entry's name is the area's key from here on: the toggles, RefreshAreas and
        // RevealArea all go by it.
        entry.SetName(area.key);
        entry.Child(2).Need<Image>().sprite = Sprite::Load("Map/Areas/" + area.key);
        auto& toggle = entry.Need<Toggle>();
        toggle.SetGroup(&areaGroup);
        toggle.SetOnSilently(area.key == currentArea);
        areaToggles.emplace_back(toggle);
    }

    const auto* area = AreaRow(currentArea);
    if (!area || area->stages.empty()) throw std::runtime_error("没有找到任何关卡！");
    for (Node* child : stageContent->Children()) child->DestroyNow();
    auto& stageGroup = stageContent->Need<ToggleGroup>();
    // Makes the full number of entries even when the area has fewer stages; the surplus keeps the
    // template's name. This list is filled for the starting area, while a change of area redraws
    // the buttons under `locations`.
    for (int i = 0; i < StageButtonsCount; ++i) {
        Node& entry = Instantiate(stageGo, &*stageContent);
        if (i < std::ssize(area->stages)) {
            entry.SetName(area->stages[i]);
            if (const auto* stage = GameManager::StageDataDict().Find(area->stages[i]))
                entry.Child(3).Need<Text>().SetText(stage->Name());
        }
        entry.Need<Toggle>().SetGroup(&stageGroup);
        entry.Need<Toggle>().SetOnSilently(entry.Name() == CurrentStageName());
    }

    StageManager::OnEnterStage.Add(this, &Map::OnEnterStage);
    BaseStage::OnStageClear.Add(this, [this](const std::string&) { OnStageClear(); });
    ExStage::OnExStageAppear.Add(this, [this](ExStage::Progress& p) { OnExStageAppearOrDisappear(p.stageKey); });
    ExStage::OnExStageDisappear.Add(this, [this](ExStage::Progress& p) { OnExStageAppearOrDisappear(p.stageKey); });
    exStageDebugInfo->GetNode().SetShown(*Host::DeveloperMode);
    // Choosing the same area again rewrites the texts in the new language. Before the first frame
    // there are no buttons to rewrite.
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        if (isInitiated) OnClickArea(currentArea);
    });
    // ResetStageList and ShowHintPoint reach the page through this pointer.
    _instance = this;
}

void Map::OnFirstFrame() {
    // The first two stages never carry a hint point. The page first shows after the first stage was entered, so the
    // trace may hold that one already.
    if (const auto trace = MapUserData::LoadTrace(); trace.empty() || trace == std::vector<std::string>{"Forest_1"}) {
        MapUserData::SaveTrace("Forest_1");
        MapUserData::SaveTrace("Forest_2");
    }
    for (const Ref<Toggle>& toggle : areaToggles) {
        // The name is copied into the handler, so a tap passes the area's key without looking at
        // the node again.
        toggle->onValueChanged.Add(this, [this, name = toggle->GetNode().Name()](bool on) {
            if (on) OnClickArea(name);
        });
    }
    // The buttons are gathered in the order of the locations, so the first location becomes the
    // rift's. The children of a location are read by position: rift background, normal background,
    // check mark, name, status.
    for (int i = 0; i < StageButtonsCount && i < locations->ChildCount(); ++i) {
        Node& go = locations->Child(i);
        stageButtons.push_back({.buttonGo = go,
                                .toggle = go.Need<Toggle>(),
                                .bg = go.Child(1),
                                .bgEx = go.Child(0),
                                .check = go.Child(2),
                                .stageName = go.Child(3).Need<Text>(),
                                .status = go.Child(4).Need<Text>()});
    }
    // The rift's button stands apart from the group: every change of it opens the window again.
    stageButtons[0].toggle->SetGroup(nullptr);
    // The value is ignored, so a tap that turns the toggle off opens the window as well. The
    // button is redrawn after opening, because the window marks the rift as clicked.
    stageButtons[0].toggle->onValueChanged.Add(this, [this](bool) {
        if (!ExStage::HasException(currentArea)) return;
        ExStageInfo::Open(currentArea);
        RefreshExStageButton(stageButtons[0]);
    });
    for (size_t i = 1; i < stageButtons.size(); ++i) {
        // Captures the index and not the button's data, so a tap acts on the stage that the button
        // stands for at that time.
        stageButtons[i].toggle->onValueChanged.Add(this, [this, i](bool on) {
            if (on) OnStageClick(stageButtons[i]);
        });
    }
    // Starts on the area that lists the current stage. If none lists it, `currentArea` keeps the
    // value from OnCreate.
    const std::string current = BaseStage::CurrentStageId();
    for (const auto& area : GameManager::AreaDataArray()) {
        if (std::ranges::find(area.stages, current) == area.stages.end()) continue;
        OnClickArea(area.key);
        break;
    }
    isInitiated = true;
    RevealArea();
}

// Before the first frame there is nothing to redraw, and OnFirstFrame does the first drawing
// itself.
void Map::OnShow() {
    if (!isInitiated) return;
    RefreshAreas();
    RefreshStage();
    RevealArea();
}

void Map::RevealArea() {
    // The list of areas is wider than the screen: the area whose stages are shown is brought into view.
    if (Node* shown = areaContent->Find(currentArea)) {
        if (auto* list = areaContent->GetInParents<ScrollView>()) list->Reveal(*shown);
    }
}

void Map::OnFrame() {
    if (exStageDebugInfo && exStageDebugInfo->GetNode().IsShownInTree()) RefreshExStageDebugInfo();
}

void Map::ResetStageList() {
    if (!*_instance) return;
    if (auto* scroll = (*_instance)->stageContent->GetInParents<ScrollView>()) scroll->SetVerticalPosition(1);
}

// The central step of a change of area: `currentArea` is set first, because both refreshes read
// it.
void Map::OnClickArea(const std::string& areaId) {
    currentArea = areaId;
    if (const auto* area = AreaRow(areaId)) areaDesc->SetText(area->Desc());
    const auto* key = std::ranges::find(kAreaKeys, areaId);
    // An area without a known place leaves the map where it is, but its texts and stages are still
    // shown.
    if (key != std::end(kAreaKeys)) {
        // Starts from where the map is now, so a tap during a slide goes on from there without a
        // jump. From x 100 to x 300, a t of 0.25 puts it at x 150.
        const Vec2 from = _map->AnchoredPosition();
        const Vec2 to = positions[key - std::begin(kAreaKeys)];
        move.Stop();
        const auto slide = [this, from, to](float t) {
            _map->SetAnchoredPosition(from + (to - from) * t);
            _map->InvalidateLayout();
        };
        move = Tween(kMoveSeconds, Ease::InOut, slide, Clock::Real);
    }
    RefreshAreas();
    RefreshStage();
}

// A rift takes precedence over the count of cleared stages, both in the text and in the choice
// between the first two children. Locked areas are filled in as well but end up hidden.
void Map::RefreshAreas() {
    for (const Ref<Toggle>& toggle : areaToggles) {
        Node& entry = toggle->GetNode();
        const std::string& key = entry.Name();
        const bool open = LoopStage::IsAreaUnlocked(key);
        const bool rift = ExStage::HasException(key);
        const auto* area = AreaRow(key);
        toggle->SetInteractable(open);
        entry.Child(3).Need<Text>().SetText(open && area ? area->Name() : Txt("MapPageUi_notSearch"));
        std::string progress = "? / ?";
        if (open && rift) {
            progress = Txt("MapPageUi_exHappen");
        } else if (open && area) {
            const auto cleared =
                std::ranges::count_if(area->stages, [](auto& id) { return BaseStage::IsStageCleared(id); });
            // Three cleared stages of ten read "3 / 10".
            progress = Format("{0} / {1}", cleared, area->stages.size());
        }
        entry.Child(4).Need<Text>().SetText(progress);
        entry.Child(0).SetShown(rift);
        entry.Child(1).SetShown(!rift);
        entry.SetShown(open);
    }
}

// Button 0 is for the rift and the others take the area's stages in order. Does nothing until
// OnFirstFrame has gathered the buttons.
void Map::RefreshStage() {
    if (stageButtons.empty()) return;
    StageButton& rift = stageButtons[0];
    if (ExStage::HasException(currentArea)) {
        // The button takes the name that the rift's stage has, which lets ShowCurrentStageEntry
        // recognise it when the player is inside.
        rift.buttonGo->SetName(ExStage::GetStagePrefabName(currentArea));
        rift.bgEx->Show();
        rift.bg->Hide();
        rift.check->SetOpacity(0);
        rift.buttonGo->At("Lock").Hide();
        rift.buttonGo->Show();
        RefreshExStageButton(rift);
    } else {
        rift.buttonGo->Hide();
    }

    // Loaded once for the whole loop; a stage whose id is missing from the trace is new to the
    // player.
    const std::vector<std::string> trace = MapUserData::LoadTrace();
    const std::string current = BaseStage::CurrentStageId();
    const std::string currentStageArea = AreaOf(CurrentStageName());
    const auto* area = AreaRow(currentArea);
    const std::vector<std::string> none;
    const std::vector<std::string>& stages = area ? area->stages : none;
    // Starts at 1 to pass over the rift, so button n shows stages[n - 1]. Three stages fill
    // buttons 1 to 3, and the buttons after them are hidden.
    size_t used = 1;
    for (; used < stageButtons.size() && used - 1 < stages.size(); ++used) {
        StageButton& button = stageButtons[used];
        const std::string& id = stages[used - 1];
        button.buttonGo->SetName(id);
        button.bgEx->Hide();
        button.bg->Show();
        const auto* stage = GameManager::StageDataDict().Find(id);
        button.stageName->SetText(stage ? stage->Name() : id);
        const bool open = LoopStage::IsPreStagesCleared(id);
        const bool cleared = BaseStage::IsStageCleared(id);
        // Cleared goes before current: a finished stage that is being played again still reads as
        // finished.
        button.status->SetText(open && cleared ? Txt("MapPageUi_finishSearch")
                               : id == current ? Txt("MapPageUi_inSearch")
                                               : "");
        button.toggle->SetInteractable(open);
        button.buttonGo->At("Lock").SetShown(!open);
        button.buttonGo->Show();
        button.ShowHintPoint(open && std::ranges::find(trace, id) == trace.end());
        // The check mark is kept invisible while another area than the player's own is shown.
        button.check->SetOpacity(currentArea == currentStageArea ? 1 : 0);
        // Silent, since a redraw would otherwise go through OnStageClick and could enter a stage.
        button.toggle->SetOnSilently(id == CurrentStageName());
    }
    for (; used < stageButtons.size(); ++used) stageButtons[used].buttonGo->Hide();
    // Several redraws in a row leave one pending call, because the earlier one is stopped first.
    oneFrameLater.Stop();
    const auto nextFrame = [this] { ShowCurrentStageEntry(); };
    oneFrameLater = After(0, nextFrame, Clock::Real);
}

// Marks the current stage's button once more after the redraw. For a rift this is what brings the
// check mark back, since RefreshStage sets its opacity to 0.
void Map::ShowCurrentStageEntry() {
    if (currentArea != AreaOf(CurrentStageName())) return;
    for (StageButton& button : stageButtons) {
        if (button.Name() != CurrentStageName()) continue;
        button.toggle->SetOnSilently(true);
        button.check->SetOpacity(1);
    }
}

// A rift whose window was not opened yet stays unnamed and carries a hint point. Once clicked, it
// shows its name and its place on the ladder.
void Map::RefreshExStageButton(StageButton& button) {
    const ExStage::Progress* record = ExStage::GetProgress(currentArea);
    if (!record) return;
    if (!record->clicked) {
        button.stageName->SetText(Txt("MapPageUi_exStage"));
        button.status->SetText("？？？");
        button.ShowHintPoint(true);
        return;
    }
    const auto* row = record->CurrentStageData();
    button.stageName->SetText(Txt("MapPageUi_exStage") + " " + (row ? row->exceptionStageName : ""));
    // The level to play next is one above the last cleared: with 2 cleared of 10 it reads "3/10".
    button.status->SetText(Format("{0}/{1}", record->clearedLevel + 1, record->MaxLevel()));
    button.ShowHintPoint(false);
}

// A hint point is made when a button first needs one and is then hidden and shown again.
// OnEnterStage destroys the copies, so this relies on the reference reading as empty afterwards.
void Map::StageButton::ShowHintPoint(bool show) {
    if (!show) {
        if (hintPoint) hintPoint->Hide();
        return;
    }
    if (!hintPoint) hintPoint = Instantiate((*_instance)->hintPoint, &*buttonGo);
    hintPoint->Show();
}

// A tap on the stage being played does nothing, so it isn't started over.
void Map::OnStageClick(StageButton& button) {
    if (button.Name() == CurrentStageName()) return;
    button.ShowHintPoint(false);
    Enter(button);
}

void Map::Enter(StageButton& button) {
    // A copy, because the button may be renamed for another area before the player answers the
    // question below.
    const std::string id = button.Name();
    // Outside a rift the stage is entered at once. Inside one, leaving has to be confirmed in a
    // window first.
    if (!ExStage::IsInExStage()) {
        LoopStage::Enter(id);
        button.status->SetText(Txt("MapPageUi_inSearch"));
        return;
    }
    Node& window = Modal::Open("Prefabs/UI/Exception Stage/Exception Stage Cancel", false, true);
    window.Need<Button>("panel/ButtonArea/Next/Button").onClick.Add(&window, [&window, id] {
        window.Hide();
        LoopStage::Enter(id);
    });
    // Staying in the rift leaves the stage unchosen. Were its toggle left on, the next tap on the same stage would
    // change nothing and so ask nothing.
    window.Need<Button>("panel/ButtonArea/Stay").onClick.Add(&window, [toggle = button.toggle] {
        if (toggle) toggle->SetOnSilently(false);
    });
}

// Runs for a stage entered from anywhere, as the page subscribes in OnCreate and doesn't check
// whether it is shown.
void Map::OnEnterStage() {
    int removed = 0;
    GetNode().Walk(false, [&](Node& node) {
        if (node.Name() == kHintName && node.IsShown()) ++removed;
    });
    // Hints are gathered first and destroyed after the walk, so the tree doesn't change while it
    // is being walked. Hidden hints are included.
    std::vector<Node*> hints;
    GetNode().Walk(false, [&](Node& node) {
        if (node.Name() == kHintName) hints.push_back(&node);
    });
    for (Node* hint : hints) hint->DestroyNow();
    if (removed == 1) OnTraceAllClear();
    ExStageInfo::Close();
    GetNode().Hide();
    UiManager::OpenPanel(UiManager::Panel::Battle);
}

// A hidden page can skip this, because OnShow redraws it anyway. The area list is redrawn for a
// rift in any area, the stage buttons just for one in the area shown.
void Map::OnExStageAppearOrDisappear(const std::string& stageKey) {
    if (!isInitiated || !GetNode().IsShownInTree()) return;
    RefreshAreas();
    if (stageKey.substr(0, stageKey.find('_')) == currentArea) RefreshStage();
}

void Map::OnStageClear() {
    if (!isInitiated || !GetNode().IsShownInTree()) return;
    RefreshAreas();
    RefreshStage();
}

void Map::RefreshExStageDebugInfo() {
    // Read once, so that all lines are measured against the same moment.
    const DateTime now = TimeSync::UtcNow();
    const auto line = [&](const ExStage::Progress& record, const char* label, DateTime when) {
        const TimeSpan left = when - now;
        return Format("关卡ID：{0} 关卡数：{1}{2}{3}:{4}:{5}\n", record.stageKey, record.MaxLevel(), label,
                      left.Hours(), left.Minutes(), left.Seconds());
    };
    // Loaded from the save on each call. A rift still to appear goes into the first list and one
    // that is up into the second; one that has gone is in neither.
    const auto records = MapUserData::LoadExStages<ExStage::Progress>();
    std::string text = "[即将出现的关卡]\n";
    for (const auto& record : records)
        if (record.AppearTime > now) text += line(record, "    出现时间：", record.AppearTime);
    text += "\n[即将消失的关卡]\n";
    for (const auto& record : records)
        if (record.Appeared() && record.DisappearTime > now)
            text += line(record, "    消失时间：", record.DisappearTime);
    exStageDebugInfo->SetText(text);
}

} // namespace Vellmor::UI
