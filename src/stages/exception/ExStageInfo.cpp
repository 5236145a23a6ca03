/*
 * Shows the window of one rift and takes the leaves that entering it costs. Open stores the area
 * and builds the window; OnShow looks up that rift's progress, writes the parts that stay the same
 * and sets `filled`, after which OnFrame keeps the time, the leaves and the enter button current.
 * Enter checks once more, takes the leaves and hands over to ExStage. The video button leads to
 * GetLeaves, which is static and so pays even when the window has closed, and which reports
 * through LeafPopup.
 */
#include "stages/exception/ExStageInfo.h"

#include "combat/creatures/Hero.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::UI {

using Core::Creatures::Hero;
using Localize::Txt;
using Managers::ServiceManager;
using Modules::Map::ExStage;
using Spreadsheets::ExceptionLevelData;

namespace {

constexpr const char* kWindow = "Prefabs/UI/Exception Stage/ExStageInfo";

// What a level adds to its monsters, in the order of the rows. The label key is that of the stat; a gain per second
// shares its stat's label.
struct StatRow {
    // Appended to "ExStageInfo_Stat_", so "maxHp" looks up the text ExStageInfo_Stat_maxHp.
    const char* label;
    // A pointer to member, read as level.*field, which lets one loop in InitProperties serve the
    // whole table.
    int ExceptionLevelData::*field;
    const char* format;
};
// The order also ranks the stats: InitProperties stops when the window has no rows left, so the
// entries near the end are the ones dropped.
constexpr StatRow kStatRows[] = {
    {"maxHp", &ExceptionLevelData::maxHp, "+{0}"},
    {"atk", &ExceptionLevelData::atk, "+{0}"},
    {"mag", &ExceptionLevelData::mag, "+{0}"},
    {"def", &ExceptionLevelData::def, "+{0}"},
    {"mad", &ExceptionLevelData::mad, "+{0}"},
    {"crt", &ExceptionLevelData::crt, "+{0}"},
    {"amr", &ExceptionLevelData::amr, "+{0}"},
    {"pen", &ExceptionLevelData::pen, "+{0}"},
    {"hit", &ExceptionLevelData::hit, "+{0}"},
    {"avd", &ExceptionLevelData::avd, "+{0}"},
    {"res", &ExceptionLevelData::res, "+{0}"},
    {"hpRec", &ExceptionLevelData::hpRec, "+{0}"},
    {"takeHp", &ExceptionLevelData::takeHp, "+{0}%"},
    {"dotAtk", &ExceptionLevelData::dotAtk, "+{0}%"},
    {"dizzyProbability", &ExceptionLevelData::dizzyProbability, "+{0}%"},
    {"dizzyDuration", &ExceptionLevelData::dizzyDuration, "+{0}"},
    {"hurtReturn", &ExceptionLevelData::hurtReturn, "+{0}%"},
    {"atk", &ExceptionLevelData::atkPerSecond, "+{0}/s"},
    {"mag", &ExceptionLevelData::magPerSecond, "+{0}/s"},
    {"def", &ExceptionLevelData::defPerSecond, "+{0}/s"},
    {"mad", &ExceptionLevelData::madPerSecond, "+{0}/s"},
    {"crt", &ExceptionLevelData::crtPerSecond, "+{0}/s"},
    {"amr", &ExceptionLevelData::amrPerSecond, "+{0}/s"},
    {"pen", &ExceptionLevelData::penPerSecond, "+{0}/s"},
    {"hit", &ExceptionLevelData::hitPerSecond, "+{0}/s"},
    {"avd", &ExceptionLevelData::avdPerSecond, "+{0}/s"},
    {"res", &ExceptionLevelData::resPerSecond, "+{0}/s"},
};

// Pads to two digits: 7 gives "07" and 12 gives "12". Refresh passes minutes and seconds from 0 to
// 59.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + ToText(value); }

} // namespace

// The area is stored before the window is built, because OnShow reads it from `_areaId`. Closing
// first keeps it to one window.
void ExStageInfo::Open(std::optional<std::string> areaId) {
    _areaId = areaId.value_or(*ExStage::AreaId);
    Close();
    _gameObject = Modal::Open(kWindow, true, true);
}

// Clearing the reference makes a second call do nothing, so Open and Map can call this without
// knowing whether a window is up.
void ExStageInfo::Close() {
    if (*_gameObject) (*_gameObject)->Destroy();
    _gameObject = nullptr;
}

void ExStageInfo::Wire(Fields& fields) {
    fields("investNo", investNo)("progress", progress)("crystal", crystal)("gold", gold)("soul", soul)("spirit",
                                                                                                       spirit);
    fields("remainTime", remainTime)("leavesNow", leavesNow)("leavesAfter", leavesAfter);
    fields("adToGetLeavesTimesTxt", adToGetLeavesTimesTxt)("titleText", titleText)("basedescText", basedescText);
    fields("closetimeText", closetimeText)("numberText", numberText)("progressText", progressText);
    fields("dropsText", dropsText)("monsterText", monsterText)("monsterStatus", monsterStatus)("getText", getText);
    fields("enterText", enterText)("enterdescText", enterdescText)("spiritMaxHint", spiritMaxHint);
    fields("leavesArrow", leavesArrow)("monsters", monsters)("monsterProperties", monsterProperties);
    fields("leavesColorNotEnough", leavesColorNotEnough)("enterButton", enterButton)("getLeavesBtn", getLeavesBtn);
}

void ExStageInfo::OnCreate() {
    // Holds one picture per slot in the order of the slots. InitMonsters relies on that order to
    // get from a picture back to its slot.
    for (Node* slot : monsters->Children()) monsterImages.emplace_back(slot->Child(0).Child(0).Need<Image>());
    // Refresh overwrites this colour when leaves run short, so the one set in the prefab is kept
    // for changing back.
    _leavesColorEnough = leavesAfter->color;
    getLeavesBtn->onClick.Add(this, [this] { OnGetLeavesButtonClick(); });
    enterButton->onClick.Add(this, [this] { Enter(); });
}

// Each early return leaves `filled` false, and OnFrame then leaves the window alone.
void ExStageInfo::OnShow() {
    filled = false;
    _exStageProgress = ExStage::GetProgress(*_areaId);
    if (!_exStageProgress) return;
    // The addresses are compared, so the window closes for its own rift's record and stays up when
    // another rift goes.
    ExStage::OnExStageDisappear.Add(this, [this](ExStage::Progress& gone) {
        if (&gone == _exStageProgress) GetNode().Hide();
    });
    const auto* row = _exStageProgress->CurrentStageData();
    // A cleared ladder has no next level to show, so its data isn't asked for and the rewards
    // below are not written.
    const ExceptionLevelData* level = _exStageProgress->Cleared() ? nullptr : _exStageProgress->CurrentLevelData();
    investNo->SetText(row ? row->exceptionStageName : "");
    if (level) {
        progress->SetText(Format("{0}/{1}", level->level, _exStageProgress->MaxLevel()));
        crystal->SetText(ToText(level->crystal));
        gold->SetText(ToText(level->gold));
        soul->SetText(ToText(level->soul));
        spirit->SetText(ToText(level->spiritNum));
    }
    spiritMaxHint->SetShown(SpiritsController::isFull());
    // Pointers to the references are listed, so that a text the prefab doesn't have can be skipped
    // in the loop.
    const std::pair<Ref<Text>*, const char*> labels[] = {{&titleText, "ExStageInfo_Title"},
                                                         {&basedescText, "ExStageInfo_Base_Desc"},
                                                         {&closetimeText, "ExStageInfo_Closetime"},
                                                         {&numberText, "ExStageInfo_Number"},
                                                         {&progressText, "ExStageInfo_Progress"},
                                                         {&dropsText, "ExStageInfo_Drops"},
                                                         {&monsterText, "ExStageInfo_Monster"},
                                                         {&monsterStatus, "ExStageInfo_Monsterstatus"},
                                                         {&getText, "ExStageInfo_Get"},
                                                         {&enterText, "ExStageInfo_Enter"},
                                                         {&enterdescText, "ExStageInfo_Enterdesc"}};
    for (const auto& [text, key] : labels)
        if (*text) (*text)->SetText(Txt(key));
    // The labels are set by now, so a window without a usable level still has its texts. It isn't
    // marked as clicked, and no video is opened for it.
    if (!level || !InitMonsters(*level)) return;
    InitProperties(*level);
    filled = true;
    Refresh();
    // Map shows a rift as unknown, with a hint point, until this flag is set. Saving right away
    // keeps it from being announced as new again.
    _exStageProgress->clicked = true;
    ExStage::SaveStages();
    RefreshLeafButton();
    video.logsFinishes = true;
    video.Open(this, AdScene, {}, [this] { RefreshLeafButton(); });
}

// Hiding ends the window for good: the event handler holds `this`, so it is removed before the
// node is destroyed.
void ExStageInfo::OnHide() {
    ExStage::OnExStageDisappear.Remove(this);
    video.Close();
    GetNode().Destroy();
}

void ExStageInfo::OnFrame() {
    if (filled) Refresh();
}

// The monster list comes in groups of three, and the first entry of a group is the key of its
// icon. Six entries fill two slots, from indexes 0 and 3, and hide the rest. An empty list hides
// all slots and still counts as success; a length that is no multiple of three is the one failure.
bool ExStageInfo::InitMonsters(const ExceptionLevelData& level) {
    if (level.monster.size() % 3 != 0) {
        Log::Error("[ExStageInfo](InitMonsters) ExceptionLevel数据表中，Key为" + level.key +
                   "的Monster数据长度不能整除3。");
        return false;
    }
    size_t entry = 0;
    for (const Ref<Image>& image : monsterImages) {
        // `image` refers to the element inside the vector, so the distance from its start is the
        // slot's index. A loop over copies would break this.
        Node& slot = *monsters->Children()[&image - monsterImages.data()];
        if (entry >= level.monster.size()) {
            slot.Hide();
            continue;
        }
        const std::string& key = level.monster[entry];
        // Moves on before the icon is looked up, so a missing icon costs its own slot and the next
        // monster is still read from the right place.
        entry += 3;
        const SpriteRenderer* const* icon = GameManager::illustrationIcon().Find(key);
        if (!icon || !*icon) {
            slot.Hide();
            Log::Error("[ExStageInfo](InitMonsters) 找不到怪物" + key + "的图标。");
            continue;
        }
        image->sprite = (*icon)->sprite;
        image->color = (*icon)->color;
        slot.Show();
    }
    return true;
}

// Stats at zero or below take no row, so the rows fill from the top without gaps. With maxHp 50,
// def 10 and the others zero, the first two rows read "+50" and "+10", and the rows after them are
// hidden.
void ExStageInfo::InitProperties(const ExceptionLevelData& level) {
    const std::vector<Node*> rows = monsterProperties->Children();
    size_t used = 0;
    for (const StatRow& stat : kStatRows) {
        if (used >= rows.size()) break;
        const int value = level.*stat.field;
        if (value <= 0) continue;
        Node& row = *rows[used++];
        row.Child(0).Need<Text>().SetText(Txt(std::string("ExStageInfo_Stat_") + stat.label));
        row.Child(1).Need<Text>().SetText(Format(stat.format, value));
        row.Show();
    }
    for (; used < rows.size(); ++used) rows[used]->Hide();
}

// Runs once from OnShow and then each frame, since the time and the leaves can change while the
// window is open. The enter button is set on each path out of here.
void ExStageInfo::Refresh() {
    const ExceptionLevelData* level =
        _exStageProgress && !_exStageProgress->Cleared() ? _exStageProgress->CurrentLevelData() : nullptr;
    const auto usable = [this](bool can, const char* label = "ExStageInfo_Enter") {
        enterButton->SetInteractable(can);
        enterText->SetText(Txt(label));
    };
    if (!level) {
        remainTime->SetText("00:00:00");
        return usable(false);
    }
    // Before the clock is synchronised the time left can't be worked out, so question marks stand
    // in for it.
    if (!TimeSync::Synced()) {
        remainTime->SetText("??:??:??");
    } else if (const TimeSpan left = _exStageProgress->DisappearTime - TimeSync::UtcNow(); left <= TimeSpan()) {
        remainTime->SetText("00:00:00");
    } else {
        // Hours aren't split into days: 90061 seconds give "25:01:01". The hours are not padded,
        // so 65 seconds give "0:01:05".
        const int64_t seconds = static_cast<int64_t>(left.TotalSeconds());
        remainTime->SetText(Format("{0}:{1}:{2}", seconds / 3600, TwoDigits(static_cast<int>(seconds / 60 % 60)),
                                   TwoDigits(static_cast<int>(seconds % 60))));
    }
    const int leaves = Hero::Instance()->Leaf;
    // May go below zero, and that is what marks a shortage: 3 leaves against a cost of 5 show -2
    // in the other colour, and the button is disabled with the no-leaf label.
    const int after = SaturatingSubtract(leaves, level->cost);
    leavesNow->SetText(ToText(leaves));
    leavesAfter->SetText(ToText(after));
    leavesAfter->color = leavesArrow->color = after < 0 ? leavesColorNotEnough : _leavesColorEnough;
    // A player already inside this rift, who opened its window from the map, has nothing to enter.
    if (IsInside()) return usable(false, "ExStageInfo_Inside");
    // A level without monsters to fight is refused before any leaf is taken.
    usable(after >= 0 && !level->monster.empty(), after < 0 ? "Common_No_Leaf" : "ExStageInfo_Enter");
}

// The area alone isn't enough, because the player may be inside the rift of another area; the
// prefab name tells them apart.
bool ExStageInfo::IsInside() const {
    return ExStage::IsInExStage() && ExStage::CurrentStageId() == ExStage::GetStagePrefabName(*_areaId);
}

void ExStageInfo::Enter() {
    // The level is checked before the leaves are taken, so a broken row costs nothing.
    if (!_exStageProgress || !ExStage::CanEnter(*_areaId))
        return Log::Error("[ExStageInfo](Enter) 无法进入 " + *_areaId);
    // Read after CanEnter has agreed, because the level's row is dereferenced here.
    const int cost = _exStageProgress->CurrentLevelData()->cost;
    // The button shows the state of the last Refresh, so leaves and place are checked again at the
    // press itself.
    if (Hero::Instance()->Leaf < cost || IsInside()) return;
    Hero::Instance()->ReduceLeaf(cost, "进入异常地区");
    OnLeavesUsed(cost);
    ExStage::Enter(*_areaId);
}

int ExStageInfo::LeafCap() { return Trunc(Hero::Instance()->GetTalentValue("tl-leaf-max", 1, false)); }

// The cap goes before the claims: at the cap the text names the limit even when claims remain.
// Below it the number of claims is shown, and zero claims disable the button.
void ExStageInfo::RefreshLeafButton() {
    Hero& hero = *Hero::Instance();
    const int claims = hero.GetWatchAdToGetLeafTimes();
    const bool full = hero.Leaf >= LeafCap();
    getLeavesBtn->SetInteractable(!full && claims > 0);
    adToGetLeavesTimesTxt->SetText(full
                                       ? Txt("ExStageInfo_Limit")
                                       : Txt("ExStageInfo_Remaining") + ToText(claims) + Txt("ExStageInfo_Numbertext"));
}

void ExStageInfo::OnGetLeavesButtonClick() {
    // The button may not have caught up yet with a leaf that grew or a date that turned.
    RefreshLeafButton();
    if (!getLeavesBtn->IsInteractable()) return;
    const Ref<ExStageInfo> self = this;
    // The time is taken before the video plays and travels with the callback to the claim in
    // GetLeaves, so a video that runs past midnight still carries the time it was offered.
    video.Show([self, offeredAt = TimeSync::UtcNow()] { GetLeaves(offeredAt, self); });
}

void ExStageInfo::GetLeaves(DateTime offeredAt, const Ref<ExStageInfo>& window) {
    Hero& hero = *Hero::Instance();
    // The upper bound is exclusive, hence the + 1: Range(1, 4) gives 1, 2 or 3.
    int gain = Random::Range(kMinLeafGain, kMaxLeafGain + 1);
    // Cuts the gain to what fits. With a cap of 100, 98 leaves and a gain of 3, 2 are paid; at or
    // above the cap the gain is 0.
    if (SaturatingAdd(hero.Leaf, gain) > LeafCap()) gain = std::max(0, LeafCap() - hero.Leaf);
    Node& popup = Modal::Open("Prefabs/UI/Leaf Wnd", false, true);
    if (gain > 0) {
        hero.Leaf = SaturatingAdd(hero.Leaf, gain);
        OnLeavesObtained();
        popup.Need<LeafPopup>().Init(gain);
        // A claim is used in this branch alone, after the leaves were added.
        hero.ReduceWatchAdToGetLeafTimes(offeredAt);
    } else {
        // Leaves grew to the cap while the video played: it cannot pay, so it uses no claim, and says why.
        popup.Need<LeafPopup>().Init();
    }
    // The window may have closed during the video; the leaves are paid by now and don't depend on
    // it.
    if (window) window->RefreshLeafButton();
    ServiceManager::AdsManager()->StartLoadAndTimer(AdScene);
}

void LeafPopup::Wire(Fields& fields) {
    fields("mainTxt", mainTxt)("bonusTxt", bonusTxt)("okBtn", okBtn)("bonusPanel", bonusPanel);
}

// Shows the panel itself, since the other Init hides it.
void LeafPopup::Init(int value) {
    mainTxt->SetText(Txt("LeafPopup_Got"));
    bonusTxt->SetText(ToText(value));
    bonusPanel->Show();
}

void LeafPopup::Init() {
    mainTxt->SetText(Txt("LeafPopup_Full"));
    bonusPanel->Hide();
}

void LeafPopup::OnFirstFrame() {
    okBtn->onClick.Add(this, [this] { GetNode().Hide(); });
}

} // namespace Vellmor::UI
