/*
 * Keeps one run-wide record of the packs bought, a map from pack key to purchase time, with a flag
 * for each monthly card, and derives the bonus sums and the next sale pack from it. A payment
 * known only by its key enters at GrantPack, which finds the row and passes it to the handler for
 * its pack type. PayPack then guards against a second grant, records the key and runs the reward.
 * The record has to be read from the save before a purchase is written, since saving stores the
 * whole map.
 */
#include "rewards/bonus/SubBonus.h"

#include <algorithm>

#include "engine/Engine.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/tables/RewardTables.h"
#include "platform/Format.h"
#include "rewards/bonus/BonusRules.h"
#include "rewards/bonus/PackPanels.h"
#include "rewards/bonus/SubBonusUi.h"
#include "rewards/bonus/Vip.h"
#include "services/analytics/AnalyticsManager.h"

namespace Vellmor {

bool SubBonus::IsPaid(std::string_view key) { return state->m_paidDic.Find(key) != nullptr; }

bool SubBonus::IsHeld(const std::string& key) {
    if (!state->loaded) LoadRecord();
    return IsPaid(key);
}

DateTime SubBonus::PaidTime(std::string_view key) { return state->m_paidDic.Get(key, DateTime::MinValue()); }

bool SubBonus::IsPaidFirstPay() {
    const Row* row = FirstPayData();
    return row && IsPaid(row->Key());
}

// Walks the pack table and not the record, so a recorded key without a row adds nothing. Two held
// packs with 10 and 20 in the column give 30, and the saturating sum stops at the limit of int
// where a plain one would overflow.
int SubBonus::Sum(int Row::*column) {
    int sum = 0;
    for (const Row& row : GameManager::PayPackList()) {
        if (IsPaid(row.Key())) sum = SaturatingAdd(sum, row.*column);
    }
    return sum;
}

int SubBonus::StaySkp() { return Sum(&Row::stayskill); }
int SubBonus::OfflineExp() { return Sum(&Row::offlineexp); }
int SubBonus::OfflineGold() { return Sum(&Row::offlinegold); }
int SubBonus::AdGold() { return Sum(&Row::adgold); }

void SubBonus::SetVip(bool isL, bool isActive) {
    bool& flag = isL ? state->isVipL : state->isVipR;
    // Vip::Refresh calls this at each redraw of a held card, so an unchanged flag must end here
    // without a save or an analytics report.
    if (flag == isActive) return;
    flag = isActive;
    UserData::data().Save(isL ? IsVipLSaveKey : IsVipRSaveKey, isActive);
    AnalyticsVip();
}

void SubBonus::AnalyticsVip() {
    std::string text;
    if (state->isVipL) text = "VIP_L";
    // The comma is added only after a left card: both give "VIP_L,VIP_R", the right alone "VIP_R",
    // and neither an empty text.
    if (state->isVipR) text += text.empty() ? "VIP_R" : ",VIP_R";
    Managers::AnalyticsManager::SetUserData({{Managers::AnalyticsManager::UserProperty::MonthPay, text}});
}

void SubBonus::Init() { LoadRecord(); }

void SubBonus::LoadRecord() {
    state->loaded = true;
    const SaveFile& save = UserData::data();
    // Replaces what is in memory, so a change has to reach UserData as well, as in PayPack and
    // SetVip, or a later Init drops it.
    state->m_paidDic = save.Load(PaidInfoSaveKey, OrderedMap<std::string, DateTime>());
    state->isVipL = save.Load(IsVipLSaveKey, false);
    state->isVipR = save.Load(IsVipRSaveKey, false);
}

bool SubBonus::PayPack(const std::string& key, const std::function<void()>& grant) {
    if (IsPaid(key)) {
        Log::Warning(Format("[SubBonus](PayPack) {0} is held already; nothing is granted again", key));
        return false;
    }
    // Recorded before the grant runs, so code inside the grant already sees the pack as held.
    state->m_paidDic.Set(key, TimeSync::UtcNow());
    UserData::data().Save(PaidInfoSaveKey, state->m_paidDic);
    // Whatever the grant shows, the record and the goods go to the disk together.
    if (grant) Guarded(grant);
    UserData::Save("Paid");
    return true;
}

void SubBonus::GrantPack(const std::string& key) {
    // The bonus window reads the record when it is first shown; a grant must not write over one never read.
    if (!state->loaded) LoadRecord();
    const auto& rows = GameManager::PayPackList();
    const auto row = std::ranges::find_if(rows, [&](const Row& other) { return other.Key() == key; });
    if (row == rows.end()) return Log::Error("[SubBonus](GrantPack) no pack has the key " + key);
    switch (row->packtype) {
    case Spreadsheets::PackType::FirstPay: return FirstPay::PaySucceed(*row);
    case Spreadsheets::PackType::SalePack: return SalePack::PaySucceed(*row);
    // VipData points into the same table, so comparing addresses tells whether this row is the
    // left card.
    case Spreadsheets::PackType::Vip: return Vip::PaySucceed(VipData()[0] == &*row);
    }
}

const SubBonus::Row* SubBonus::FirstPayData() {
    const auto& rows = GameManager::PayPackList();
    const auto found = std::ranges::find(rows, Spreadsheets::PackType::FirstPay, &Row::packtype);
    return found == rows.end() ? nullptr : &*found;
}

const std::vector<const SubBonus::Row*>& SubBonus::SalePackDatas() {
    if (!state->salePacksOrdered) {
        for (const Row& row : GameManager::PayPackList()) {
            if (row.packtype == Spreadsheets::PackType::SalePack) state->salePacks.push_back(&row);
        }
        // Stable, so packs with an equal sale order keep their table order. The list holds
        // pointers into the pack table, which must stay in place as long as this state is used.
        std::ranges::stable_sort(state->salePacks, {},
                                 [](const Row* row) { return BonusRules::SaleOrder(row->subkey); });
        state->salePacksOrdered = true;
    }
    return state->salePacks;
}

const SubBonus::Row* SubBonus::curSalePackData() {
    // With the first of three packs bought, this gives the second; a later pack bought out of turn
    // does not move the offer past an earlier one.
    for (const Row* row : SalePackDatas()) {
        if (!IsPaid(row->Key())) return row;
    }
    return nullptr;
}

std::array<const SubBonus::Row*, 2> SubBonus::VipData() {
    std::array<const Row*, 2> cards{};
    size_t next = 0;
    for (const Row& row : GameManager::PayPackList()) {
        // Table order decides the sides: the first Vip row is the left card and the second the
        // right. A missing row leaves a null, which callers must expect.
        if (row.packtype == Spreadsheets::PackType::Vip && next < cards.size()) cards[next++] = &row;
    }
    return cards;
}

void SubBonus::OnCreate() { m_ui = GetNode().Get<Controllers::SubBonus::SubBonusUi>(); }

void SubBonus::OnShow() { m_ui->AdjustTabs(); }

} // namespace Vellmor
