/*
 * Drives three linked views: choosing an area rebuilds the monster list, and choosing a monster
 * redraws the details. Every choice of a monster, by click or by code, ends in SelectMonster,
 * which refreshes the marks and pictures of all three. Each frame the code compares the number of
 * met kinds and the kill count with what was last drawn, and redraws only on a difference. Node
 * names serve as area and monster keys throughout.
 */
#include "rewards/book/Illustrations.h"

#include "engine/draw/SpriteRenderer.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "stages/LoopStage.h"
#include "stages/MonsterStatistics.h"

namespace Vellmor::UI {

using Modules::Book::MonsterStatistics;
using Modules::Map::LoopStage;
using Spreadsheets::MonsterData;

namespace {

// The position in this table is also the index into valueTexts, both when the texts are bound and
// when they are filled, so the two must have the same length.
constexpr std::pair<const char*, int MonsterData::*> kValues[] = {
    {"expValue", &MonsterData::exp}, {"goldValue", &MonsterData::gold}, {"hpValue", &MonsterData::maxHp},
    {"atkValue", &MonsterData::atk}, {"defValue", &MonsterData::def},   {"crtValue", &MonsterData::crt},
    {"hitValue", &MonsterData::hit}, {"avdValue", &MonsterData::avd},   {"hpRecValue", &MonsterData::hpRec},
    {"magValue", &MonsterData::mag}, {"madValue", &MonsterData::mad},   {"amrValue", &MonsterData::amr},
    {"penValue", &MonsterData::pen}, {"resValue", &MonsterData::res}};
constexpr float MonsterScaleRatio = 1.2f;
constexpr const char* kNewMark = "UiHintPoint";

// A count of 0 already means met; only a negative count stands for a monster never met. That is
// why the kill counts shown are raised to at least 0.
bool IsMet(std::string_view key) { return MonsterStatistics::GetDefeatedCount(key) >= 0; }

bool IsNew(const std::string& key) { return MonsterStatistics::newMonster->Contains(key); }

// A monster whose template is enlarged is drawn larger too, by that root of its scale.
void ShowPicture(Image& image, const std::string& key, float power, float extraScale) {
    const SpriteRenderer& original = *GameManager::illustrationIcon().At(key);
    image.sprite = original.sprite;
    // The scale may be negative on a mirrored template, and a fractional power of a negative
    // number is not a number, hence the absolute value. For a template scale of 16, power 0.25
    // gives 2 and power 0.5 gives 4, before the extra factor.
    image.GetNode().SetScale(std::pow(std::abs(original.GetNode().Scale().x), power) * extraScale);
    image.color = IsMet(key) ? original.color : Color{0, 0, 0, 0.7f};
}

Toggle& AddEntry(const Prefab& prefab, ToggleGroup& list, const std::string& name) {
    Node& entry = Instantiate(prefab, &list.GetNode());
    entry.SetName(name);
    entry.Need<Toggle>().SetGroup(&list);
    return entry.Need<Toggle>();
}

} // namespace

void Illustrations::Wire(Fields& fields) {
    fields("nameText", nameText)("typeText", typeText)("storyText", storyText)("storyBar", storyBar);
    fields("enemyImage", enemyImage)("backdrop", backdrop)("killCountText", killCountText);
    fields("areaGo", areaGo)("monsterGo", monsterGo)("areaContent", areaContent)("monsterContent", monsterContent);
    for (size_t i = 0; i < valueTexts.size(); ++i) fields(kValues[i].first, valueTexts[i]);
}

void Illustrations::OnCreate() {
    Singleton::OnCreate();
    CreateAreaList();
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        UpdateAreaList();
        UpdateDetailsPanel();
    });
}

void Illustrations::OnShow() {
    // The book first opens where the hero is, and from then on where it was left.
    std::string area = _curArea;
    if (area.empty()) {
        const std::string stage = LoopStage::CurrentStageId();
        const auto& areas = GameManager::AreaDataArray();
        const auto holder = std::ranges::find_if(areas, [&](const auto& row) {
            return std::ranges::count(row.stages, stage) > 0;
        });
        // Away from the looping stages (in a rift) the book opens on the first area.
        area = holder != areas.end() ? holder->key : areas.front().key;
    }
    auto& toggle = areaContent->GetNode().Need<Toggle>(area);
    // The toggle is set without its handler and the list is built by a direct call, so it is
    // refreshed even when this area's toggle was already on.
    toggle.SetOnSilently(true);
    CreateMonsterList(toggle.Name());
    areaContent->GetNode().GetInParents<ScrollView>()->Reveal(toggle.GetNode());
}

void Illustrations::OnFrame() {
    // A newly met kind changes pictures, marks and details together. UpdateMonsterList stores the
    // new size, which ends the condition until the next kind.
    if (MonsterStatistics::DefeatedList->size() != shownKinds) {
        UpdateAreaList();
        UpdateMonsterList();
        UpdateDetailsPanel();
    }
    const int kills = std::max(0, MonsterStatistics::GetDefeatedCount(currentEnemy));
    // The exchange stores the new count and compares the old one, so the text is set only when the
    // number changes.
    if (std::exchange(shownKills, kills) != kills) killCountText->SetText(ToText(kills));
}

void Illustrations::CreateAreaList() {
    if (GameManager::AreaDataArray().empty()) throw std::runtime_error("没有找到任何区域！");
    for (const auto& area : GameManager::AreaDataArray()) {
        Toggle& entry = AddEntry(areaGo, *areaContent, area.key);
        entry.GetNode().Need<Image>("Emblem").sprite = Sprite::Load("Map/Areas/" + area.key);
        // The handler keeps a reference to the table row, so the area table must stay in place as
        // long as the entries do.
        entry.onValueChanged.Add(this, [this, &area](bool on) {
            if (on) CreateMonsterList(area.key);
        });
    }
}

void Illustrations::UpdateAreaList() {
    for (const auto& area : GameManager::AreaDataArray()) {
        Node& entry = areaContent->GetNode().At(area.key);
        const auto cleared = std::ranges::count_if(area.stages, LoopStage::IsStageCleared);
        entry.Need<Text>("Name").SetText(area.Name());
        entry.Need<Text>("Progress").SetText(Format("{0} / {1}", cleared, area.stages.size()));
        const bool anyNew = std::ranges::any_of(MonsterStatistics::monsterStageGroup().At(area.key), IsNew);
        // The open area shows no mark, even while some of its monsters are still new.
        entry.At(kNewMark).SetShown(anyNew && area.key != _curArea);
        // The open area stays listed even when it does not count as unlocked.
        entry.SetShown(LoopStage::IsAreaUnlocked(area.key) || area.key == _curArea);
    }
}

void Illustrations::CreateMonsterList(const std::string& areaName) {
    const auto& monsters = MonsterStatistics::monsterStageGroup().At(areaName);
    if (monsters.empty()) throw std::runtime_error("没有找到任何怪物！");
    // Choosing the same area again keeps its entries and only goes back to the first monster.
    if (std::exchange(_curArea, areaName) != areaName) {
        backdrop->sprite = Sprite::Load("Backdrops/" + areaName);
        // The old entries are destroyed at once because ShowMonster walks the children right after
        // this.
        for (Node* old : monsterContent->GetNode().Children()) old->DestroyNow();
        for (const std::string& key : monsters) AddMonsterEntry(key);
    }
    ShowMonster(*monsters.begin());
}

void Illustrations::AddMonsterEntry(const std::string& key) {
    AddEntry(monsterGo, *monsterContent, key).onValueChanged.Add(this, [this, key](bool on) {
        if (on) SelectMonster(key);
    });
}

void Illustrations::ShowMonster(const std::string& key) {
    // The toggles change silently so that SelectMonster runs once, from the line below. A key that
    // matches no entry leaves none chosen, yet its details are still drawn.
    for (Node* entry : monsterContent->GetNode().Children()) entry->Need<Toggle>().SetOnSilently(entry->Name() == key);
    SelectMonster(key);
}

void Illustrations::SelectMonster(const std::string& key) {
    currentEnemy = key;
    // The choice and the new mark are settled before the updates, since all of them read this
    // state.
    MonsterStatistics::newMonster->Remove(key);
    UpdateAreaList();
    UpdateMonsterList();
    UpdateDetailsPanel();
    storyBar->SetVerticalPosition(1);
}

void Illustrations::UpdateMonsterList() {
    shownKinds = MonsterStatistics::DefeatedList->size();
    for (Node* entry : monsterContent->GetNode().Children()) {
        ShowPicture(entry->Need<Image>("Icon"), entry->Name(), 0.25f, MonsterScaleRatio);
        entry->At(kNewMark).SetShown(IsNew(entry->Name()) && entry->Name() != currentEnemy);
    }
}

void Illustrations::UpdateDetailsPanel() {
    const MonsterData& row = GameManager::MonsterDataDict()[currentEnemy];
    const bool met = IsMet(currentEnemy);
    nameText->SetText(met ? row.Name() : "??????");
    static constexpr std::string_view kTypes[] = {"Plant", "Animal", "Matter", "Humanoid", "Supernatural"};
    const bool known = std::ranges::count(kTypes, row.type) > 0; // a designer's own category shows as written
    typeText->SetText(!met ? "?" : known ? Localize::Txt("Book_Illustration_" + row.type) : row.type);
    storyText->SetText(met ? row.Story() : "");
    ShowPicture(*enemyImage, currentEnemy, 0.5f, 1);
    // Storing the count here keeps OnFrame from writing the same text again.
    shownKills = std::max(0, MonsterStatistics::GetDefeatedCount(currentEnemy));
    killCountText->SetText(ToText(shownKills));
    for (size_t i = 0; i < valueTexts.size(); ++i) valueTexts[i]->SetText(met ? ToText(row.*kValues[i].second) : "?");
}

} // namespace Vellmor::UI
