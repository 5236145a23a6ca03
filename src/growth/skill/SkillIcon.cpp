/*
 * Draws one node of the battle or talent tree and runs its whole life: placing, linking,
 * colouring, describing and learning. An initializer copies a table row into the node and draws
 * its lines; Refresh then works out stat and canLearn from the hero. Check makes the node the
 * current one and fills the info panel that the page's nodes share, and RefreshGetButton binds the
 * panel's button to Learn or LevelUp. Both of those change the hero first, then refresh this node
 * and its tree, so that neighbours can become learnable.
 */
#include "growth/skill/SkillIcon.h"

#include <cmath>
#include <numbers>

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "foundation/Calc.h"
#include "foundation/Localize.h"
#include "foundation/boot/GameManager.h"
#include "growth/skill/LineManager.h"
#include "growth/skill/SkillInfo.h"
#include "growth/skill/SkillManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"

namespace Vellmor::UI {

using Core::Creatures::Hero;
using Modules::Skill::SkillManager;
using Spreadsheets::SkillBattleData;
using Spreadsheets::SkillTalentData;

namespace {

constexpr Color kCostShort{1, 0.3f, 0.3f, 1};
// Stands in for the name of a node that is locked or not yet unlocked.
constexpr std::string_view kUnknown = "????";

// Falls back to the key itself, so a missing row still gives a readable text.
std::string BattleName(std::string_view key) {
    const auto* row = GameManager::SkillBattleDataDict().Find(key);
    return row ? row->Name() : std::string(key);
}

std::string TalentName(std::string_view key) {
    const auto* row = GameManager::SkillTalentDataDict().Find(key);
    return row ? row->Name() : std::string(key);
}

} // namespace

void SkillIcon::Wire(Fields& fields) {
    fields("iconImage", iconImage)("Lv", Lv)("button", button)("lockedColor", lockedColor);
    fields("visiableColor", visiableColor)("learnableColor", learnableColor)("activatedColor", activatedColor);
    fields("viewportOffset", viewportOffset)("intervalSec", intervalSec);
}

void SkillIcon::OnCreate() {
    OnRefresh.Add(this, &SkillIcon::Refresh);
    // Listeners of OnClick run before Check makes this node the current one and rewrites the
    // panel.
    button->onClick.Add(this, [this] {
        OnClick(*this);
        Check();
    });
}

void SkillIcon::BattleSkillInitializer(const SkillBattleData& row, const std::vector<const SkillBattleData*>& linkTarget,
                                       Node& skillContent) {
    // The row is kept by address and must outlive the node. A set skillData is also what sends
    // Refresh to RefreshBattle.
    skillData = &row;
    GetNode().SetName(row.key);
    type = SkillType::Battle;
    content = skillContent;
    key = row.key;
    Name = row.Name();
    Desc = row.Desc();
    link = row.link;
    _size = row.iconSizeType;
    _coordinate = Coordinate(row.coordinate);
    preSkill = row.preSkill;
    power = row.power;
    // The steps from here read the fields set above: position and lines need type, content and
    // _coordinate, and InitialStatus tints the iconImage that InitialSprite makes sure of.
    InitialSize();
    InitialPosition();
    InitialSprite(row.sprite, GameManager::Config().skillIconPath);
    InitialLink(linkTarget);
    InitialStatus();
}

void SkillIcon::TalentSkillInitializer(const SkillTalentData& row, const std::vector<const SkillTalentData*>& linkTarget,
                                       Node& skillContent) {
    talentData = &row;
    GetNode().SetName(row.key);
    type = SkillType::Talent;
    content = skillContent;
    key = row.key;
    Name = row.Name();
    const Ref<Hero> hero = Hero::Instance();
    // Fills {ef1} with the talent's value and {ef1+} with the value that the last flag asks for.
    // This needs a hero to exist when the tree is built.
    Desc = Replace(Replace(row.Desc(), "{ef1}", ToText(hero->GetTalentValue(key, 1, false))), "{ef1+}",
                   ToText(hero->GetTalentValue(key, 1, true)));
    link = row.link;
    _size = row.iconSizeType;
    _coordinate = Coordinate(row.coordinate);
    preSkill = row.preTalent;
    preSkillLv = row.preTalentLv;
    defaultLv = row.defaultLv;
    maxLv = row.maxLv;
    InitialSize();
    InitialPosition();
    InitialSprite(row.sprite, GameManager::Config().skillIconPath);
    InitialLink(linkTarget);
    InitialStatus();
}

// Turns a grid cell, counted from 1 as {column, row}, into an offset on the page. On a page 1000
// wide with 10 columns, column 3 lies at 300 and column 10 at 1000; column 0 or 11 throws, as does
// a type other than Battle or Talent.
Vec2 SkillIcon::GetPosition(SkillType type, std::array<int, 2> coordinate) {
    if (type != SkillType::Battle && type != SkillType::Talent) throw std::out_of_range("type");
    const bool battle = type == SkillType::Battle;
    const Vec2 size = battle ? SkillManager::BgSize1 : SkillManager::BgSize2;
    const Vec2 grid = battle ? SkillManager::BgSpec1 : SkillManager::BgSpec2;
    const auto [column, row] = coordinate;
    if (column < 1 || static_cast<float>(column) > grid.x || row < 1 || static_cast<float>(row) > grid.y) {
        throw std::runtime_error("格子编号超出设定范围！");
    }
    return {size.x / grid.x * static_cast<float>(column), size.y / grid.y * static_cast<float>(row)};
}

// Turns a distance in cells into a length, measured in cell widths and scaled by the screen height
// against kScreenSize. The battle tree's scale is capped at 1 and the talent tree's is not: at
// twice the reference height a battle line keeps its length and a talent line doubles, while at
// half the height both halve.
float SkillIcon::LineLength(SkillType type, float cells, float screenHeight) {
    const float share = screenHeight / kScreenSize.y;
    return type == SkillType::Battle ? cells * std::min(1.0f, share) * SkillManager::BgSize1.x / SkillManager::BgSpec1.x
                                     : cells * share * SkillManager::BgSize2.x / SkillManager::BgSpec2.x;
}

void SkillIcon::InitialPosition() {
    // The offset is added to the position the node already has, so a second call would move it
    // again.
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + GetPosition(type, _coordinate));
}

void SkillIcon::InitialSize() {
    switch (_size) {
    case IconSizeType::Small: GetNode().SetScale(0.7f); break;
    case IconSizeType::Large: GetNode().SetScale(1.3f); break;
    // A medium battle icon keeps the scale of its template, while a medium talent icon is as big
    // as a large one.
    case IconSizeType::Medium:
        if (type == SkillType::Talent) GetNode().SetScale(1.3f);
        break;
    default: throw std::out_of_range("iconSizeType");
    }
}

void SkillIcon::InitialSprite(const std::string& fileName, const std::string& path) {
    // The search below the node is made only when no image was wired, and it must then find one.
    if (!iconImage) iconImage = *GetNode().GetInChildren<Image>(true);
    iconImage->sprite = Sprite::Load(path + "/" + fileName);
}

Node& SkillIcon::DrawLine(Node& node, Node& content, SkillType type, std::array<int, 2> from, std::array<int, 2> to,
                         const std::string& fromKey, const std::string& toKey) {
    const float screenHeight = GameManager::ScreenSize->y;
    Node& line = Node::Create("link_" + toKey, &content);
    // The line starts as a copy of the node's placement. The pivot on its left edge at mid height
    // makes it grow and turn from the node's own position.
    RectPlacement place = node.Placement();
    place.pivot = {0, 0.5f};
    const auto dx = static_cast<float>(to[0] - from[0]), dy = static_cast<float>(to[1] - from[1]);
    // From {2, 3} to {5, 7} the differences are 3 and 4, so the line is 5 cells long and turned by
    // about 53 degrees. Its thickness is a hundredth of the screen height, 10.8 at 1080.
    place.sizeDelta = {LineLength(type, std::hypot(dx, dy), screenHeight), screenHeight * 0.01f};
    line.SetPlacement(place);
    line.SetRotation(std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>);
    Image& image = line.Add<Image>();
    // Lines cross the tree between the icons and must not take the taps meant for what lies below
    // them.
    image.blocksTaps = false;
    image.color = Core::LineManager::kNew;
    // Both keys are stored on the line because LineManager picks its colour from the state of the
    // two ends. Until its first refresh the line keeps kNew.
    Line& ends = line.Add<Line>();
    ends.skill1 = fromKey;
    ends.skill2 = toKey;
    // Puts the line ahead of the icons among the children of the content.
    line.SetAsFirstSibling();
    return line;
}

template <class Row>
void SkillIcon::InitialLink(const std::vector<const Row*>& linkTarget) {
    for (const Row* row : linkTarget) {
        Node& line = DrawLine(GetNode(), *content, type, _coordinate, Coordinate(row->coordinate), key, row->key);
        // Only battle lines are remembered, so CullLines leaves the talent tree's lines alone.
        if (type == SkillType::Battle) _lines.emplace_back(line);
    }
}

// Raises stat to Activated for what the hero already has and otherwise leaves it as it was; the
// finer states come from Refresh. The level label belongs to talents and shows only above level 0.
void SkillIcon::InitialStatus() {
    const Ref<Hero> hero = Hero::Instance();
    if (type == SkillType::Battle) {
        if (hero->IsSkillMastered(key)) stat = Status::Activated;
        Lv->Hide();
    } else {
        const int level = hero->GetTalentLv(key);
        if (level > 0) stat = Status::Activated;
        Lv->SetShown(level > 0);
        Lv->GetInChildren<Text>(true)->SetText(ToText(level));
    }
    Tint(stat);
}

void SkillIcon::Tint(Status status) {
    switch (status) {
    case Status::Locked: iconImage->color = lockedColor; break;
    case Status::Visible: iconImage->color = visiableColor; break;
    case Status::Learnable: iconImage->color = learnableColor; break;
    case Status::Activated: iconImage->color = activatedColor; break;
    default: throw std::out_of_range("Stat");
    }
}

void SkillIcon::ShowLockCover(bool shown) {
    // The cover is the first child of the node's first child. A node built without it is passed
    // over.
    if (GetNode().ChildCount() > 0 && GetNode().Child(0).ChildCount() > 0) GetNode().Child(0).Child(0).SetShown(shown);
}

// Changes the state and the cover but not the tint, which stays until the next refresh.
void SkillIcon::SetLocked() {
    stat = Status::Locked;
    ShowLockCover(true);
}

void SkillIcon::OnShow() {
    // RefreshBattle never raises stat to Activated itself, so a skill mastered while the node was
    // hidden is picked up here. The skillData test skips a node that is shown before its row is
    // set.
    if (type == SkillType::Battle && skillData && Hero::Instance()->IsSkillMastered(key)) {
        stat = Status::Activated;
        canLearn = false;
    }
    Refresh();
}

void SkillIcon::OnFirstFrame() {
    // The node is named after its row when it is set up; one that no row names shows nothing of a row.
    if (type == SkillType::Battle && !GameManager::SkillBattleDataDict().Find(SkillId())) {
        Log::Error(Format("Skill配置表中没有ID为{0}的技能", SkillId()));
    } else if (type == SkillType::Talent && !GameManager::SkillTalentDataDict().Find(SkillId())) {
        Log::Error(Format("talent配置表中没有ID为{0}的技能", SkillId()));
    }
    // A tree opens on its home node. Only that node's own first frame says so: the others have theirs when they first
    // scroll into view, and must not take away what the player chose in the meantime.
    if (key == (type == SkillType::Battle ? "mee1" : "tl-level")) Check();
    Refresh();
    Every(intervalSec, [this] { CullLines(); }, Clock::Real);
}

void SkillIcon::CullLines() {
    // The tree does not move while its page is closed, so its lines stay as they were. The node's own shown flag says
    // nothing here: a line starts at its node, so it is off the screen exactly when the node is hidden for being so.
    if (!content || !content->IsShownInTree()) return;
    for (const Ref<Node>& line : _lines) {
        // A line that no longer exists is skipped rather than removed from the list.
        if (!line) continue;
        line->SetShown(InView(line->Position(), viewportOffset));
    }
}

// While this node is the current one, rebuilds the button on each frame for as long as it is
// unusable, so that it wakes up once the hero gains the points or souls it waits for. After that
// the frames leave it alone, and an Activated node is not polled.
void SkillIcon::OnFrame() {
    if (SkillManager::CurSkill() != key || stat == Status::Activated) return;
    FindShared();
    const Ref<Hero> hero = Hero::Instance();
    if (hero && hero->Level > 0 && *_getButton && !(*_getButton)->IsInteractable()) RefreshGetButton();
}

void SkillIcon::Refresh() {
    if (skillData) RefreshBattle();
    if (talentData) RefreshTalent();
}

// Works out the state of a battle node. Activated is final here. Otherwise the node is Learnable
// when it has no preSkill or that skill is unlocked, and Locked when it is not; Learnable alone
// does not allow learning, which canLearn decides.
void SkillIcon::RefreshBattle() {
    const Ref<Hero> hero = Hero::Instance();
    // Comes first, so that the conflict flags read below already take a learned soul skill into
    // account.
    RefressConflictSkill();
    if (stat == Status::Activated) {
        iconImage->color = activatedColor;
        ShowLockCover(false);
        return;
    }
    if (preSkill.empty() || hero->IsSkillUnlocked(preSkill)) {
        stat = Status::Learnable;
        if (hero->IsSkillUnlocked(key)) iconImage->color = learnableColor;
        // Comes after the unlocked tint on purpose: a conflicted skill shows visiableColor even
        // when it is unlocked.
        if (hero->IsSkillConflicted(key)) iconImage->color = visiableColor;
        ShowLockCover(false);
        if (hero->IsSkillMastered(key)) return;
        // Needs the skill itself unlocked and at least one linked skill mastered. With link {"a",
        // "b"} and only "b" mastered, an unlocked skill can be learned. A conflict is not weighed
        // here; RefreshGetButton tests it separately.
        canLearn = hero->IsSkillUnlocked(key) &&
                   std::ranges::any_of(link, [&](const std::string& next) { return hero->IsSkillMastered(next); });
        return;
    }
    stat = Status::Locked;
    iconImage->color = lockedColor;
    ShowLockCover(true);
    // A row that names itself as its preSkill gets here for as long as it is not unlocked. It is
    // tinted as visible but keeps its cover.
    if (key == preSkill) {
        stat = Status::Visible;
        iconImage->color = visiableColor;
    }
}

void SkillIcon::RefreshTalent() {
    const Ref<Hero> hero = Hero::Instance();
    const int level = hero->GetTalentLv(key);
    if (level > 0) {
        stat = Status::Activated;
        iconImage->color = activatedColor;
        ShowLockCover(false);
        Lv->Show();
        Lv->GetInChildren<Text>(true)->SetText(ToText(level));
        // This branch can set canLearn but does not clear it; LevelUp does that on reaching maxLv.
        // At level 3 of 5 an unlocked talent may rise again.
        if (hero->IsTalentUnlocked(key) && level < maxLv) canLearn = true;
        return;
    }
    if (preSkill.empty() || hero->IsTalentUnlocked(preSkill)) {
        stat = Status::Learnable;
        // The state is Learnable either way, but the tint stays locked until the prerequisite
        // talent has reached preSkillLv.
        if (hero->GetTalentLv(preSkill) < preSkillLv) {
            iconImage->color = lockedColor;
        } else {
            ShowLockCover(false);
            iconImage->color = learnableColor;
        }
        // The level is not above 0 here, so this stops only a talent whose row allows no level at
        // all.
        if (level >= maxLv) return;
        // The first linked talent at preSkillLv or higher opens this one. With preSkillLv 3 and
        // links at levels 1 and 3, the second one does. Note that a refresh changes the hero here:
        // it unlocks the talent.
        for (const std::string& next : link) {
            if (hero->GetTalentLv(next) < preSkillLv) continue;
            if (!hero->IsTalentUnlocked(key)) hero->UnlockTalent(key);
            ShowLockCover(false);
            canLearn = true;
            return;
        }
        canLearn = false;
        return;
    }
    stat = Status::Locked;
    iconImage->color = lockedColor;
    ShowLockCover(true);
}

void SkillIcon::RefressConflictSkill() {
    // One node does this for the tree, so the work is not repeated by each icon on a refresh.
    if (key != "mee1") return;
    const Ref<Hero> hero = Hero::Instance();
    if (!std::ranges::any_of(kSoulSkills, [&](std::string_view soul) { return hero->IsSkillMastered(soul); })) return;
    // The learned soul skill is flagged along with the others, so code that reads the flag must
    // also ask whether the skill is mastered.
    for (std::string_view soul : kSoulSkills) hero->ConflictSkill(soul, true);
}

// Spends one skill point on this skill. It does nothing without a point or without canLearn, and
// canLearn is cleared at once, so a second press changes nothing.
void SkillIcon::Learn() {
    const Ref<Hero> hero = Hero::Instance();
    if (hero->Skp <= 0 || !canLearn) return;
    hero->MasterSkill(key);
    stat = Status::Activated;
    canLearn = false;
    if (std::ranges::find(kSoulSkills, key) != kSoulSkills.end()) {
        for (std::string_view soul : kSoulSkills) hero->ConflictSkill(soul, true);
    }
    hero->ReduceSkp(1, "学习技能");
    hero->SetMassForSkill();
    // The sum stops at the type's limit instead of wrapping round.
    hero->SkillPower = SaturatingAdd(hero->SkillPower, power);
    Refresh();
    // The other nodes must look again, since this skill may be the mastered neighbour they were
    // waiting for. OnLearnSkill comes last, when the point is spent and the panel is up to date.
    SkillManager::OnRefreshAllSkills();
    Check();
    OnLearnSkill();
}

// Raises the talent by one level when the hero's Soul covers the cost. Below maxLv canLearn stays
// set, so the button can be pressed again for the next level.
void SkillIcon::LevelUp() {
    const Ref<Hero> hero = Hero::Instance();
    if (!canLearn || hero->Soul < hero->GetTalentCost(key)) return;
    Log::Info("LevelUp Talent " + key + " !");
    hero->UpgradeTalentLv(key);
    const int level = hero->GetTalentLv(key);
    Lv->GetInChildren<Text>(true)->SetText(ToText(level));
    stat = Status::Activated;
    // Must be cleared before Refresh, which would leave an old true value standing at the top
    // level.
    if (level >= maxLv) canLearn = false;
    Refresh();
    SkillManager::OnRefreshAllTalents();
    Check();
    OnLearnTalent();
}

// Climbs from the node to the page that holds a SkillManager and keeps that page's info widgets
// for later calls. If no such page is above the node, the handles stay unset, which is why callers
// test them before use.
void SkillIcon::FindShared() {
    if (*skillText && *_skillInfo) return;
    const Node* page = &GetNode();
    while (page && !page->Get<SkillManager>()) page = page->Parent();
    if (!page) return;
    const SkillManager& manager = page->Need<SkillManager>();
    _skillInfo = manager.skillInfo;
    _getButton = (*_skillInfo)->button->Need<Button>();
    skillText = (*_skillInfo)->desc;
    skillTitleText = (*_skillInfo)->name;
}

std::string SkillIcon::TalentPrerequisiteText() const {
    return Localize::Txt("SkillIcon_toUnlockTalent_01") + "【" + TalentName(preSkill) + "】" +
           Localize::Txt("SkillIcon_toUnlockTalent_02") + ToText(preSkillLv) + Localize::Txt("SkillIcon_toUnlockTalent_03");
}

// Tells where the scroll for a skill is found: the item with that scroll gives a stage, and the
// first area that lists the stage gives the area name. A lookup that fails leaves its part empty,
// so without an item just the "-" stands between the two fixed texts.
std::string SkillIcon::ScrollSourceText(std::string_view key) {
    const auto& items = GameManager::ItemsDataArray();
    const auto item = std::ranges::find(items, key, &Spreadsheets::ItemData::scroll);
    std::string area, stage;
    if (item != items.end()) {
        if (const auto* row = GameManager::StageDataDict().Find(item->preStage)) {
            stage = Localize::Select(row->sc, row->tc, row->jp, row->en);
        }
        for (const auto& row : GameManager::AreaDataArray()) {
            if (std::ranges::find(row.stages, item->preStage) == row.stages.end()) continue;
            area = row.Name();
            break;
        }
    }
    return Localize::Txt("SkillIcon_toUnlockSkill_01") + area + "-" + stage + Localize::Txt("SkillIcon_toUnlockSkill_02");
}

void SkillIcon::Check() {
    // Set before the panel is looked for, so the node becomes current even when there is no panel
    // to fill.
    SkillManager::SetCurSkill(key);
    FindShared();
    if (!*skillText) return;
    const Ref<Hero> hero = Hero::Instance();
    const bool talent = type == SkillType::Talent;
    const bool unlocked = talent ? hero->IsTalentUnlocked(key) : hero->IsSkillUnlocked(key);
    std::string title, text;
    // Writes the full title and text of a known skill or talent; the branches below decide whether
    // the player may see them.
    const auto known = [&] {
        if (talent) {
            title = TalentName(key);
            const auto* row = GameManager::SkillTalentDataDict().Find(key);
            text = row ? row->Desc() : "";
            // The closing brace keeps this from touching {ef1+}, which is filled in further down.
            if (Contains(text, "{ef1}")) text = Replace(text, "{ef1}", ToText(hero->GetTalentValue(key, 1, false)));
            if (hero->GetTalentLv(key) >= hero->GetTalentMaxLv(key)) {
                // At the top level there is no next value to show, so the text is cut from the
                // arrow on and the label for the top level is added once. With a value of 5,
                // "Power {ef1}⇒{ef1+}" becomes "Power 5" and the label; below the top, with 6 to
                // come, it becomes "Power 5⇒6".
                if (const size_t arrow = text.find("⇒"); arrow != std::string::npos) text.erase(arrow);
                const std::string max = Localize::Txt("SkillIcon_Talent_MaxLv");
                if (!Contains(text, max)) text += max;
            } else {
                text = Replace(text, "{ef1+}", ToText(hero->GetTalentValue(key, 1, true)));
            }
            title += " Lv." + ToText(hero->GetTalentLv(key));
        } else {
            title = BattleName(key);
            const auto* row = GameManager::SkillBattleDataDict().Find(key);
            text = row ? row->Desc() : "";
        }
    };
    if (stat == Status::Locked) {
        title = kUnknown;
        text = talent ? Localize::Txt("SkillIcon_toUnlockTalent_unable")
                      : Format(Localize::Txt("SkillIcon_toUnlockSkill_needPreSkill"), BattleName(preSkill));
        // A mastered battle skill is described in full even if its node still counts as locked.
        if (!talent && hero->IsSkillMastered(key)) known();
    } else if (unlocked) {
        known();
    } else {
        // Not locked but not yet unlocked: the name stays hidden, and the text says what is
        // missing, a level of the prerequisite talent or a scroll.
        title = kUnknown;
        text = talent ? TalentPrerequisiteText() : ScrollSourceText(key);
    }
    (*skillTitleText)->SetText(title);
    (*skillText)->SetText(Calc::StringReplace(text));
    RefreshGetButton();
}

// Sets up the shared button for this node. Each return before outcome.shown is set leaves the
// button hidden, and the text written on the way tells the player why.
void SkillIcon::RefreshGetButton() {
    FindShared();
    if (!*_getButton) return;
    const Ref<Hero> hero = Hero::Instance();
    Button& get = **_getButton;
    SkillInfo& info = **_skillInfo;
    // The button is shown and made usable once, at the end: a refresh that leaves it as it was must not count as a
    // change of it, or a second press on Level Up would be held back as if the button now meant something else.
    struct Outcome {
        Button& get;
        bool shown = false, usable = false;
        // Runs on every way out of the method, after the texts have been set.
        ~Outcome() {
            get.GetNode().SetShown(shown);
            get.SetInteractable(usable);
        }
    } outcome{get};
    // The button is shared, so the handler of the node checked before must go, or one press would
    // act on that node as well. It goes before the Locked return, so a locked node leaves no
    // handler behind.
    get.onClick.Clear();
    info.subText->SetText("");
    info.btnCostValue->color = Color{};
    if (stat == Status::Locked) return;
    if (type == SkillType::Talent) {
        const int cost = hero->GetTalentCost(key);
        info.btnCostValue->SetText(ToText(cost));
        if (hero->GetTalentLv(key) >= maxLv) return info.btnActive->SetText(Localize::Txt("SkillIcon_btnTxt_talentReachMax"));
        if (!canLearn) return info.subText->SetText(TalentPrerequisiteText());
        outcome.shown = true;
        info.btnActive->SetText(Localize::Txt("SkillIcon_btnTxt_levelUp"));
        // With 100 Soul and a cost of 120 the button is shown but unusable, and the cost turns
        // red; at 120 it becomes usable.
        if (hero->Soul >= cost) {
            outcome.usable = true;
            get.onClick.Add(this, &SkillIcon::LevelUp);
        } else {
            info.btnActive->SetText(Localize::Txt("SkillIcon_btnTxt_noSoul"));
            info.btnCostValue->color = kCostShort;
        }
        return;
    }
    // A learned skill keeps a visible button as a label, with no handler and no use.
    if (stat == Status::Activated) {
        outcome.shown = true;
        return info.btnActive->SetText(Localize::Txt("SkillIcon_btnTxt_learned"));
    }
    // Names the missing step: the scroll while the skill is not unlocked, otherwise a learned
    // neighbour.
    if (!canLearn) {
        return info.subText->SetText(hero->IsSkillUnlocked(key) ? Localize::Txt("SkillIcon_subTxt_needNeighborSkill")
                                                                 : Localize::Txt("SkillIcon_subTxt_needScroll"));
    }
    // Tested after canLearn, because a conflicted skill can have canLearn set. This return is what
    // keeps Learn from being bound for it.
    if (hero->IsSkillConflicted(key)) return info.subText->SetText(Localize::Txt("SkillIcon_subTxt_skillConflict"));
    outcome.shown = true;
    info.btnActive->SetText(Localize::Txt("SkillIcon_btnTxt_learn"));
    if (hero->Skp > 0) {
        outcome.usable = true;
        get.onClick.Add(this, &SkillIcon::Learn);
    } else {
        info.btnActive->SetText(Localize::Txt("SkillIcon_btnTxt_noSkp"));
        info.btnCostValue->color = kCostShort;
    }
}

} // namespace Vellmor::UI
