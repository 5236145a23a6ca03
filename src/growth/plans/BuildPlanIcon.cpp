/*
 * Shows the build-plan tree and lets the player record skills into a plan or take back the last
 * one. A click re-reads the node's texts, raises OnClick, on which the info panel fills in the
 * description and slides up, and then runs Check, which prints title, text and button; Check comes
 * last because it prints what the panel prepared. Recording and undoing change the plan manager
 * first, then refresh the node, the tree and the panel. Node states and line colours are worked
 * out from the plan on show, so they hold no truth of their own.
 */
#include "growth/plans/BuildPlanIcon.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "foundation/Calc.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "growth/plans/BuildPlanManager.h"
#include "growth/plans/BuildPlanTreeController.h"
#include "growth/skill/LineManager.h"
#include "growth/skill/SkillIcon.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "services/ServiceManager.h"

namespace Vellmor {
namespace {
Managers::BuildPlanManager& Plans() { return *Managers::ServiceManager::BuildPlanManager(); }
} // namespace
} // namespace Vellmor

namespace Vellmor::UI {

using Core::Creatures::Hero;
using Managers::ServiceManager;
using Modules::Skill::BuildPlanTreeController;

namespace {

constexpr Color kNext{0.94f, 0.92f, 0.84f, 1};
constexpr Color kBlocked{1, 0, 0, 1};
constexpr Color kUndoTint{0.8f, 0.7f, 0.45f, 1};
constexpr Color kRecordTint{1, 0.7f, 0.2f, 1};
constexpr float kSlideSeconds = 0.2f;

// Falls back to the raw key, so a prerequisite that is missing from the table still gives the hint
// something to name.
std::string BattleName(std::string_view key) {
    const auto* row = GameManager::SkillBattleDataDict().Find(key);
    return row ? row->Name() : std::string(key);
}

// The info panel of the tree, shared by every node.
struct Shared {
    Ref<Text> skillText, skillTitleText;
    Ref<Button> getButton;
    Ref<BuildPlanInfo> info;
};
// One set of references serves all the nodes, so the node that ran Check last owns the panel's
// texts and button.
RunStatic<Shared> shared;

} // namespace

void BuildPlanIcon::Wire(Fields& fields) {
    fields("iconImage", iconImage)("button", button)("numBg", numBg)("numText", numText)("outlineGo", outlineGo);
    fields("unlockMark", unlockMark)("lockedColor", lockedColor)("visiableColor", visiableColor);
    fields("recordedColor", recordedColor)("viewportOffset", viewportOffset)("intervalSec", intervalSec);
}

void BuildPlanIcon::OnCreate() {
    OnRefresh.Add(this, &BuildPlanIcon::Refresh);
    button->onClick.Add(this, [this] {
        // This puts the raw template back, so the listener of OnClick finds the {ef1} mark again
        // and fills in the value of now, not the one from an earlier click.
        ReadTexts();
        OnClick(*this);
        Check();
    });
}

void BuildPlanIcon::ReadTexts() {
    if (!skillData) return;
    Name = skillData->Name();
    Desc = skillData->Desc();
}

// Run this once per node: the position is added to the one the node already has and the lines are
// appended, so a second call would shift the node and draw its lines twice. The row is kept by
// pointer and must outlive the node.
void BuildPlanIcon::BattleSkillInitializer(const Spreadsheets::SkillBattleData& row,
                                           const std::vector<const Spreadsheets::SkillBattleData*>& linkTarget,
                                           Node& skillContent, int i) {
    skillData = &row;
    plan = i;
    GetNode().SetName(row.key);
    content = skillContent;
    key = row.key;
    Name = row.Name();
    Desc = row.Desc();
    link = row.link;
    _coordinate = SkillIcon::Coordinate(row.coordinate);
    preSkill = row.preSkill;
    switch (row.iconSizeType) {
    case Spreadsheets::IconSizeType::Small: GetNode().SetScale(0.7f); break;
    case Spreadsheets::IconSizeType::Large: GetNode().SetScale(1.3f); break;
    case Spreadsheets::IconSizeType::Medium: break;
    default: throw std::out_of_range("iconSizeType");
    }
    // The badge keeps its size whatever the node's.
    numBg->SetScale(1 / GetNode().Scale().x);
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() +
                                  SkillIcon::GetPosition(SkillIcon::SkillType::Battle, _coordinate));
    iconImage->sprite = Sprite::Load(GameManager::Config().skillIconPath + "/" + row.sprite);
    for (const auto* other : linkTarget) {
        _lines.emplace_back(SkillIcon::DrawLine(GetNode(), skillContent, SkillIcon::SkillType::Battle, _coordinate,
                                                SkillIcon::Coordinate(other->coordinate), key, other->key));
    }
    InitialStatus();
    // OnShow does nothing until this is set, since before that there is no key to look up in the
    // plan.
    _isInited = true;
}

// Position 0 counts as recorded, as a fresh plan has "mee1" there; -1 stands for a missing skill
// or an unknown plan number.
bool BuildPlanIcon::isSkillRecorded(std::string_view id, int plan) { return Plans().GetSkillNumberFormPlan(id, plan) >= 0; }

void BuildPlanIcon::InitialStatus() {
    stat = isSkillRecorded(key, plan) ? Status::Recorded : Status::Visible;
    iconImage->color = stat == Status::Recorded ? recordedColor : visiableColor;
}

// Counts the linked neighbours that are in the plan; one is enough for recording. With links a, b,
// c and a plan of mee1, b, d the count is 1.
int BuildPlanIcon::getLinkingCount(int shownPlan) const {
    return static_cast<int>(std::ranges::count_if(link, [&](const std::string& k) { return isSkillRecorded(k, shownPlan); }));
}

void BuildPlanIcon::SetLocked() {
    stat = Status::Locked;
    unlockMark->Show();
}

void BuildPlanIcon::OnShow() {
    if (!_isInited) return;
    if (isSkillRecorded(key, plan)) {
        stat = Status::Recorded;
        canRecord = false;
    }
    Refresh();
}

void BuildPlanIcon::OnFirstFrame() {
    if (!GameManager::SkillBattleDataDict().Find(GetNode().Name())) {
        Log::Error(Format("Skill配置表中没有ID为{0}的技能", GetNode().Name()));
    }
    // The root fills the shared panel's texts, so they are set before the first click.
    if (key == "mee1") Check();
    Refresh();
    // Lines are tested on a timer, by default once per second of real time, and not in every
    // frame.
    Every(intervalSec, [this] { CullLines(); }, Clock::Real);
}

void BuildPlanIcon::CullLines() {
    for (const Ref<Node>& line : _lines) {
        if (line) line->SetShown(SkillIcon::InView(line->Position(), viewportOffset));
    }
}

// Works the state out anew, so it can follow a change of the plan, the hero or the plan on show. A
// recorded node shows its number and leaves canRecord alone. An open node sets canRecord from two
// tests: the hero has unlocked the skill, and a linked neighbour is in the plan.
void BuildPlanIcon::Refresh() {
    plan = Plans().showingPlan;
    InitialStatus();
    if (!skillData) return;
    outlineGo->Hide();
    const Ref<Hero> hero = Hero::Instance();
    Managers::BuildPlanManager& plans = Plans();
    if (stat == Status::Recorded) {
        iconImage->color = recordedColor;
        unlockMark->Hide();
        numBg->Show();
        numText->SetText(ToText(plans.GetSkillNumberFormPlan(key, plan)));
        // The outline marks the skill to be learned next, which has a meaning only if the plan on
        // show is the one the hero follows.
        if (plans.GetSelectPlan() == plan && plans.GetNextAutoLearnSkillNum() > 0) {
            if (plans.GetNextAutoLearnSkillKey() == key) {
                outlineGo->Need<Image>().color = kNext;
                outlineGo->Show();
            }
            // Comes after the normal colour, so the blocked one wins when auto-learning failed on
            // this very skill.
            if (plans.errorSkillKey == key) outlineGo->Need<Image>().color = kBlocked;
        }
        return;
    }
    numBg->Hide();
    if (preSkill.empty() || hero->IsSkillUnlocked(preSkill)) {
        stat = Status::Visible;
        iconImage->color = visiableColor;
        unlockMark->Hide();
        canRecord = hero->IsSkillUnlocked(key) && getLinkingCount(plan) > 0;
        return;
    }
    stat = Status::Locked;
    iconImage->color = lockedColor;
    unlockMark->Show();
    // A row that names itself as its prerequisite counts as Visible, so Check gives it the scroll
    // text and does not ask for the skill itself.
    if (key == preSkill) {
        stat = Status::Visible;
        iconImage->color = visiableColor;
    }
}

// Climbs the parents until one carries the tree controller and takes the panel's parts from it.
// With no such parent the references stay empty, and the callers test for that.
void BuildPlanIcon::FindShared() {
    if (shared->info) return;
    const Node* page = &GetNode();
    while (page && !page->Get<BuildPlanTreeController>()) page = page->Parent();
    if (!page) return;
    const BuildPlanTreeController& tree = page->Need<BuildPlanTreeController>();
    shared->info = tree.buildPlanInfo;
    shared->getButton = *shared->info->button;
    shared->skillText = shared->info->desc;
    shared->skillTitleText = shared->info->name;
}

void BuildPlanIcon::Check() {
    BuildPlanTreeController::SetCurSkill(key);
    FindShared();
    if (!shared->info) return;
    const Ref<Hero> hero = Hero::Instance();
    std::string title, text;
    // The order of the cases matters: a locked node names its prerequisite, and a skill the hero
    // has not unlocked shows its scroll source. A recorded node whose skill is not unlocked falls
    // to the second case.
    if (stat == Status::Locked && !isSkillRecorded(key, plan)) {
        title = "????";
        text = Format(Localize::Txt("SkillIcon_toUnlockSkill_needPreSkill"), BattleName(preSkill));
    } else if (!hero->IsSkillUnlocked(key)) {
        title = "????";
        text = SkillIcon::ScrollSourceText(key);
    } else {
        title = skillData ? Name : key;
        text = skillData ? Desc : "";
    }
    shared->skillTitleText->SetText(title);
    shared->skillText->SetText(Calc::StringReplace(text));
    RefreshGetButton();
}

void BuildPlanIcon::RefreshGetButton() {
    FindShared();
    if (!shared->getButton) return;
    Button& get = *shared->getButton;
    BuildPlanInfo& info = *shared->info;
    Managers::BuildPlanManager& plans = Plans();
    // The button is shared, so the handler of the node shown before must go; otherwise one press
    // would record or undo that node too.
    get.onClick.Clear();
    info.subText->SetText("");
    if (stat == Status::Locked) return get.GetNode().Hide();
    get.SetInteractable(false);
    get.GetNode().Hide();
    if (stat == Status::Recorded) {
        const int position = plans.GetSkillNumberFormPlan(key, plan);
        // Only the last entry can be undone, and not the root: in a plan of 4 skills position 3
        // passes (4 == 3 + 1) and position 2 does not. Taking out an earlier one could cut the
        // link a later one was recorded through.
        if (std::ssize(plans.GetPlanList(plan)) == position + 1 && key != "mee1") {
            get.GetNode().Show();
            get.SetInteractable(true);
            info.btnActive->SetText(Localize::Txt("BuildPlan_Undo"));
            get.GetNode().Need<Image>().color = kUndoTint;
            get.onClick.Add(this, &BuildPlanIcon::Reset);
        }
        numBg->Show();
        numText->SetText(ToText(position));
        return;
    }
    numBg->Hide();
    if (canRecord) {
        // Recorded nodes have returned by now. That matters because a recorded soul skill stands
        // in the conflict set itself.
        if (!plans.IsSkillConflicted(key, plan)) {
            get.GetNode().Show();
            get.SetInteractable(true);
            info.btnActive->SetText(Localize::Txt("BuildPlan_Record"));
            get.GetNode().Need<Image>().color = kRecordTint;
            get.onClick.Add(this, &BuildPlanIcon::Record);
        } else {
            info.subText->SetText(Localize::Txt("SkillIcon_subTxt_skillConflict"));
        }
        return;
    }
    const Ref<Hero> hero = Hero::Instance();
    // The neighbour hint is the fallback; if the skill is both in conflict and not unlocked, the
    // conflict is named.
    std::string hint = Localize::Txt("SkillIcon_subTxt_needNeighborSkill");
    if (plans.IsSkillConflicted(key, plan)) {
        hint = Localize::Txt("SkillIcon_subTxt_skillConflict");
    } else if (!hero->IsSkillUnlocked(key)) {
        hint = Localize::Txt("SkillIcon_subTxt_needScroll");
    }
    info.subText->SetText(hint);
}

// The plan changes first, as Refresh and Check both read it; Check then turns the shared button
// from record to undo. canRecord has to be false, or the guard in Reset would refuse that undo.
void BuildPlanIcon::Record() {
    if (!canRecord) return;
    Log::Info("Learn Skill " + key + " !");
    Plans().AddSkillTtoPlan(key, plan);
    stat = Status::Recorded;
    canRecord = false;
    Refresh();
    BuildPlanTreeController::OnRefreshAllSkills();
    Check();
    OnRecord();
}

void BuildPlanIcon::Reset() {
    if (canRecord) return;
    Log::Info("Learn Skill " + key + " !");
    Plans().RemoveSkillFormPlan(key, plan);
    // These are starting values: Refresh sets the state again and, where the prerequisite is met,
    // canRecord too.
    stat = Status::Visible;
    canRecord = true;
    Refresh();
    BuildPlanTreeController::OnRefreshAllSkills();
    Check();
    OnReset();
}

void BuildPlanInfo::Wire(Fields& fields) {
    fields("button", button)("name", name)("desc", desc)("btnActive", btnActive)("subText", subText);
    fields("hiddenOffset", hiddenOffset).Action("Rewind", [this] { Rewind(); });
}

void BuildPlanInfo::OnCreate() {
    // The resting place must be read before SlideTo(0) moves the node away from it.
    restingPosition = GetNode().AnchoredPosition();
    SlideTo(0);
    BuildPlanIcon::OnClick.Add(this, &BuildPlanInfo::Initializer);
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        // A hidden panel needs no redraw, since the next click reads the texts again.
        if (!shownIcon || shown <= 0) return;
        shownIcon->ReadTexts();
        name->SetText(shownIcon->Name);
        shownIcon->Check();
    });
}

void BuildPlanInfo::Initializer(BuildPlanIcon& node) {
    shownIcon = node;
    name->SetText(node.Name);
    if (Contains(node.Desc, "{ef1}")) {
        node.Desc = Replace(node.Desc, "{ef1}", ToText(Hero::Instance()->GetTalentValue(node.key, 1, false)));
    }
    node.Desc = Calc::StringReplace(node.Desc);
    PlayForward();
}

void BuildPlanInfo::PlayForward() {
    GetNode().Show();
    slide.Stop();
    const float from = shown;
    slide = Tween(kSlideSeconds * (1 - from), Ease::Out, [this, from](float t) { SlideTo(from + (1 - from) * t); },
                  Clock::Real);
}

void BuildPlanInfo::Rewind() {
    slide.Stop();
    SlideTo(0);
}

// Progress 1 is the resting place and 0 the full offset, where the node is also hidden. With an
// offset of -700, progress 0.5 puts it at -350 from rest.
void BuildPlanInfo::SlideTo(float progress) {
    shown = progress;
    GetNode().SetAnchoredPosition(restingPosition + Vec2{0, hiddenOffset * (1 - progress)});
    GetNode().SetShown(progress > 0);
}

} // namespace Vellmor::UI

namespace Vellmor::Core {

void BuildPlanLineManager::Setup() {
    _skillLineImage.clear();
    for (const UI::Line* line : content->GetAllInChildren<UI::Line>(true)) {
        if (Image* image = line->GetNode().Get<Image>()) _skillLineImage.emplace_back(*image);
    }
    // The flag keeps a repeated Setup from adding the handler twice, while the list of images is
    // gathered afresh.
    if (!std::exchange(subscribed, true)) OnRefreshSkill.Add(this, &BuildPlanLineManager::RefreshSkill);
}

bool BuildPlanLineManager::isLinking(std::string_view sk1, std::string_view sk2) {
    return UI::BuildPlanIcon::isSkillRecorded(sk1, Plans().showingPlan) &&
           UI::BuildPlanIcon::isSkillRecorded(sk2, Plans().showingPlan);
}

void BuildPlanLineManager::RefreshSkill() {
    // Plans() dereferences the service, so it is tested here first.
    if (!Managers::ServiceManager::BuildPlanManager()) return;
    const int shownPlan = Plans().showingPlan;
    for (const Ref<Image>& image : _skillLineImage) {
        if (!image) continue;
        const UI::Line& line = image->GetNode().Need<UI::Line>();
        const bool r1 = UI::BuildPlanIcon::isSkillRecorded(line.skill1, shownPlan);
        const bool r2 = UI::BuildPlanIcon::isSkillRecorded(line.skill2, shownPlan);
        // Recording a soul skill puts the whole group into the conflict set, itself included, so a
        // conflict closes a line only at an end that is not recorded. With soul skill A recorded,
        // its line to a plain skill stays dark, and one to soul skill B is closed.
        const bool closed = (Plans().IsSkillConflicted(line.skill1, shownPlan) && !r1) ||
                            (Plans().IsSkillConflicted(line.skill2, shownPlan) && !r2);
        image->color = r1 && r2 ? LineManager::kLearned : closed ? LineManager::kClosed : LineManager::kDark;
    }
}

} // namespace Vellmor::Core
