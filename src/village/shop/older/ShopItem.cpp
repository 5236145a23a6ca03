/*
 * Runs scroll research in the older shop, from the cell that keeps the record to the panels that
 * show and sell it. A selection reaches ItemDetails, goes on to ScrollDetails and from there to
 * the pay button through OnUiUpdated. The button's press returns to
 * ScrollDetails::UpgradeOrUnlock, which takes the gold and raises ShopManager::OnUpgrade. The
 * cell's Countdown then finishes the record, unlocks the skill and reports through
 * PayButton::OnActionEnd, which brings the panel up to date.
 */
#include "village/shop/older/ShopItem.h"

#include "combat/creatures/Hero.h"
#include "foundation/Calc.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "stages/BaseStage.h"
#include "village/shop/ShopManager.h"
#include "village/shop/VillageText.h"
#include "village/shop/older/PayButton.h"

namespace Vellmor::Modules::Village {

namespace {

// The talent is a percentage to take off; without a hero it is 0 and nothing is taken off.
float Talent(std::string_view key) {
    const auto hero = Core::Creatures::Hero::Instance();
    return hero ? hero->GetTalentValue(key, 1, false) : 0.0f;
}

// A talent of 25 gives the factor 0.75, so 600 seconds become 450.
int ResearchSeconds(int ugTime) { return Trunc((Talent("tl-village-time") / -100.0f + 1.0f) * static_cast<float>(ugTime)); }

// Needs both the stage's row and an area that lists the stage, else the line is empty. The time is
// split into minutes and seconds: 450 becomes 7 and 30.
std::string UnlockLine(const std::string& preStage, int seconds) {
    const auto* stage = GameManager::StageDataDict().Find(preStage);
    const Spreadsheets::AreaData* area = nullptr;
    for (const auto& row : GameManager::AreaDataArray()) {
        if (std::ranges::find(row.stages, preStage) != row.stages.end()) {
            area = &row;
            break;
        }
    }
    if (!stage || !area) return "";
    return Format(Localize::Txt("Village_Scroll_Info"),
                  area->Name() + "-" + Localize::Select(stage->sc, stage->tc, stage->jp, stage->en), seconds / 60,
                  seconds % 60);
}

} // namespace

void ShopItem::Wire(Fields& fields) {
    Item::Wire(fields);
    fields("ugTimer", ugTimer)("ugTimerT", ugTimerT)("itemIcon", itemIcon)("lockIcon", lockIcon)("undevIcon", undevIcon);
}

void ShopItem::OnCreate() {
    redPoint = GetNode().Find("UiHintPoint");
    // A tap selects the cell; the list's toggle group keeps one selected.
    if (auto* toggle = GetNode().Get<Toggle>()) {
        toggle->onValueChanged.Add(this, [this](bool on) {
            if (on) Selected();
        });
    }
}

// Fills the cell from its table row, then from its saved record. The record comes last because a
// research still running is resumed at once, and that needs Key, ItemType and UgTime to be set.
void ShopItem::UpdateMe(const Spreadsheets::ItemData& row) {
    Key = row.key;
    ItemType = Spreadsheets::ItemType::Scroll;
    GetNode().SetName(Key);
    Name = VillageText::ForLanguage(row.nameSc, row.nameTc, row.nameJp, row.nameEn, Name);
    Desc = VillageText::ForLanguage(row.descSc, row.descTc, row.descJp, row.descEn, Desc);
    UgGold = ParseLong(row.ugGold).value_or(0);
    // The table gives minutes and the cell keeps seconds: 1.5 becomes 90. Text that is no number
    // counts as 0.
    UgTime = Trunc(ParseFloat(row.ugTime).value_or(0) * 60.0f);
    PreStage = row.preStage;
    Scroll = row.scroll;
    if (Core::ItemUserData::HasShopItemKey(Key)) {
        saveData = Core::ItemUserData::LoadShopItem(Key);
    } else {
        // A begin time of MaxValue stands for no research running; Countdown puts it back when it
        // finishes.
        saveData = {DateTime::MaxValue(), false, false, 0};
        Core::ItemUserData::SaveShopItem(Key, saveData);
    }
    if (saveData.isUpgrading) {
        RefreshFinishTime();
        Upgrade();
    }
    itemIcon->sprite = Sprite::Load(GameManager::Config().itemIconPath + "/" + Key);
    ShowIcon();
}

int ShopItem::UgGoldAfterTalent() const {
    return Trunc((Talent("tl-village-gold") / -100.0f + 1.0f) * static_cast<float>(UgGold));
}

ShopItem::ItemStatus ShopItem::GetStatus() const {
    if (!Map::BaseStage::IsStageCleared(PreStage)) return ItemStatus::Lock;
    return saveData.Level <= 0 ? ItemStatus::Undeveloped : ItemStatus::Available;
}

// A research begun or finished keeps the cell open whatever the stage says.
bool ShopItem::IsUnlock() const {
    return saveData.isUpgrading || saveData.isFinished || Map::BaseStage::IsStageCleared(PreStage);
}

// The tap also clears the hint that Countdown raised when the research ended.
void ShopItem::Selected() {
    if (redPoint) redPoint->Hide();
    if (OnSelected) OnSelected(*this);
}

void ShopItem::UpgradeOrUnlock() {
    if (const auto hero = Core::Creatures::Hero::Instance()) hero->ReduceGold(UgGoldAfterTalent());
    Upgrade();
}

// Starts or resumes the countdown and takes no gold, which is why UpdateMe can call it for a
// research already paid for.
void ShopItem::Upgrade() {
    Node& timer = Timer();
    timer.Show();
    if (ItemType == Spreadsheets::ItemType::Scroll && timer.ChildCount() > 1) timer.Child(1).Hide();
    // The old countdown has to stop first, or two would work on the same record.
    countdown.Stop();
    countdown = Start(Countdown());
}

void ShopItem::StartUpgrade() {
    saveData.beginTime = TimeSync::UtcNow();
    saveData.isUpgrading = true;
    Core::ItemUserData::SaveShopItem(Key, saveData);
    RefreshFinishTime();
}

void ShopItem::RefreshFinishTime() { finishTime = saveData.beginTime.AddSeconds(ResearchSeconds(UgTime)); }

// The upper bound is left out: 10 gives 5 to 9.
int ShopItem::GetRandEfValue(int value) { return Random::Range(Nearest(value * 0.5), value); }

void ShopItem::ShowIcon() {
    lockIcon->Hide();
    undevIcon->Hide();
    const bool cleared = Map::BaseStage::IsStageCleared(PreStage);
    if (saveData.isFinished) {
        itemIcon->color = Color{};
    } else if (saveData.isUpgrading || cleared) {
        itemIcon->color = {0.6f, 0.6f, 0.6f, 1};
        undevIcon->Show();
    } else {
        itemIcon->color = {0.2f, 0.2f, 0.2f, 1};
        lockIcon->Show();
    }
}

// A fresh research is stamped and saved before the first wait, so it can be resumed after a
// restart. A resumed one keeps its begin time, and the time away counts.
Routine ShopItem::Countdown() {
    const DateTime now = Host::Get().Clock().Now();
    if (!saveData.isUpgrading) {
        saveData.beginTime = now;
        saveData.isUpgrading = true;
        Core::ItemUserData::SaveShopItem(Key, saveData);
    }
    // Of 450 seconds begun 100 seconds ago, 350 remain. At 0 or less the loop is skipped and the
    // research finishes at once.
    int remaining = ResearchSeconds(UgTime) - Nearest((now - saveData.beginTime).TotalSeconds());
    // Read before the waits and held as a copy, because the finish still needs it after them.
    const std::string scroll = GameManager::ItemsDataDict()[Key].scroll;
    while (remaining > 0) {
        remaining -= 1;
        ugTimerT->SetText(VillageText::Countdown(remaining));
        co_await Seconds(1);
    }
    // The record is settled before the events go out: OnActionEnd leads to ItemDetails::ActionEnd,
    // which saves it and lets the panel and pay button read it.
    saveData.isUpgrading = false;
    saveData.beginTime = DateTime::MaxValue();
    saveData.isFinished = true;
    Timer().Hide();
    undevIcon->Hide();
    lockIcon->Hide();
    itemIcon->color = Color{};
    if (const auto hero = Core::Creatures::Hero::Instance()) hero->UnlockSkill(scroll, true);
    OnScrollUnlocked();
    OnScrollUnlockedSkillRed(scroll);
    if (redPoint) redPoint->Show();
    UI::PayButton::OnActionEnd(*this);
    Core::ItemUserData::SaveShopItem(Key, saveData);
    UserData::Save("Up Item");
}

// The detail panels.

void ItemDetails::OnCreate() {
    // Both are added on creation and not on showing, so they do not depend on the panel being
    // opened again.
    ShopManager::OnItemSelected.Add(this, [this](ShopItem& cell) { UpdateUi(cell); });
    UI::PayButton::OnActionEnd.Add(this, &ItemDetails::ActionEnd);
}

// A scroll is announced twice, by the scroll panel and then here; a pay button listens to both and
// works its status out each time.
void ItemDetails::UpdateUi(Item& item) {
    if (item.ItemType == Spreadsheets::ItemType::Scroll) scrollDetails->UpdateUi(item);
    if (OnUiUpdated.HasListeners()) OnUiUpdated(item);
}

void ItemDetails::ActionEnd(ShopItem& cell) {
    Core::ItemUserData::SaveShopItem(cell.Key, cell.saveData);
    // Only the cell on display is redrawn, so a research ending elsewhere does not replace what
    // the player is looking at.
    if (scrollDetails->Shown() == &cell) UpdateUi(cell);
    cell.Timer().Hide();
}

// The names are compared exactly, capitals included.
bool ItemDetails::IsShowEf3Info(std::string_view type) {
    for (const char* name : {"JianCi", "ShouZHua", "FuWen", "ShenTou", "HuoYao", "ZhuiZong", "FanGuang", "KangZhen",
                             "JiZhong", "BaoHu", "DianXue", "TuDu"}) {
        if (type == name) return true;
    }
    return false;
}

void ScrollDetails::Wire(Fields& fields) {
    fields("itemImage", itemImage)("itemName", itemName)("scrollState", scrollState)("itemDesc", itemDesc);
    fields("itemUnlock", itemUnlock)("scrollCost", scrollCost)("currentCash", currentCash)("afterCash", afterCash);
    fields("AfterCashColor", AfterCashColor)("interpretedButton", interpretedButton);
}

void ScrollDetails::OnShow() {
    *UI::PayButton::OnUnlockScroll = [this] { UpgradeOrUnlock(); };
    Start(RefreshAfterStep());
}

// After one frame the pay buttons shown together with the panel have subscribed in their own
// OnShow and receive the announcement. Before the first selection there is nothing to refresh.
Routine ScrollDetails::RefreshAfterStep() {
    co_await NextFrame();
    if (_curShopItem) UpdateUi(*_curShopItem);
}

// Throws std::bad_cast for an Item that is no ShopItem. The event comes last, when the cell is
// remembered and the panel filled.
void ScrollDetails::UpdateUi(Item& item) {
    auto& cell = dynamic_cast<ShopItem&>(item);
    _curShopItem = &cell;
    itemName->SetText(cell.Name);
    if (const auto* skill = GameManager::SkillBattleDataDict().Find(cell.Scroll)) {
        itemDesc->SetText(VillageText::NoBreak(
            Calc::StringReplace(Localize::Select(skill->descSc, skill->descTc, skill->descJp, skill->descEn))));
    }
    itemUnlock->SetText(UnlockLine(cell.PreStage, ResearchSeconds(cell.UgTime)));
    itemImage->sprite = Sprite::Load(GameManager::Config().itemIconPath + "/" + cell.Key);
    scrollState->SetText(Localize::Txt(cell.saveData.isFinished ? "Village_Finish_Read" : "Village_No_Read"));
    scrollCost->SetText(Format(Localize::Txt("Village_Format_CostInfo"), cell.UgGoldAfterTalent(), Localize::Txt("Common_Gold")));
    if (OnUiUpdated.HasListeners()) OnUiUpdated(cell);
}

// The gold is taken here, without a check of the balance. A listener of OnUpgrade that called the
// cell's own UpgradeOrUnlock would take it a second time.
void ScrollDetails::UpgradeOrUnlock() {
    if (!_curShopItem) return;
    ShopItem& cell = *_curShopItem;
    if (const auto hero = Core::Creatures::Hero::Instance()) hero->ReduceGold(cell.UgGoldAfterTalent());
    Node& timer = cell.Timer();
    timer.Show();
    if (timer.ChildCount() > 1) timer.Child(1).Hide();
    if (ShopManager::OnUpgrade.HasListeners()) ShopManager::OnUpgrade(cell);
}

// Runs each fixed step, so gold gained or spent elsewhere shows without an event. With 500 gold
// and a price of 750 it shows -250 in red; exactly 0 keeps the normal colour.
void ScrollDetails::OnFixedStep() {
    const auto hero = Core::Creatures::Hero::Instance();
    if (!_curShopItem || !hero) return;
    const int64_t left = int64_t{hero->Gold} - _curShopItem->UgGoldAfterTalent();
    currentCash->SetText(ToText(hero->Gold));
    afterCash->SetText(ToText(left));
    afterCash->color = left < 0 ? VillageText::kRed : AfterCashColor;
}

} // namespace Vellmor::Modules::Village
