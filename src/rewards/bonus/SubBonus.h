#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"
#include "platform/Ordered.h"

namespace Vellmor {

namespace Spreadsheets {
struct PayPackData;
}
namespace Controllers::SubBonus {
class SubBonusUi;
}

// The paid goods: which packs were bought and when, and the lasting bonuses that they give. It sits on the bonus
// window beside `SubBonusUi`. Every pack is bought once and then held for good, the monthly cards too: a bought card
// keeps its bonuses and its daily claim, whatever its term text counts.
class SubBonus : public Component {
public:
    using Row = Spreadsheets::PayPackData;

    static constexpr std::string_view PaidInfoSaveKey = "PaidDic";
    static constexpr std::string_view IsVipLSaveKey = "IsVipL";
    static constexpr std::string_view IsVipRSaveKey = "IsVipR";

    // Bought; a key once recorded is never removed.
    static bool IsPaid(std::string_view key);
    // The same, also before the bonus window has read the record: a pack held is never ordered again.
    static bool IsHeld(const std::string& key);
    // The purchase; the minimum date-time for a pack never bought.
    static DateTime PaidTime(std::string_view key);
    static bool IsPaidFirstPay();

    // Sums over the packs bought. The offline bonus multiplies its experience by (1 + OfflineExp / 100), and its
    // gold alike.
    static int StaySkp();
    static int OfflineExp();
    static int OfflineGold();
    static int AdGold();

    static bool IsVipL() { return state->isVipL; }
    static bool IsVipR() { return state->isVipR; }
    static void SetVip(bool isL, bool isActive);
    static void AnalyticsVip();

    // Reads the record from the save. Before this the record is empty.
    void Init();

    // Records a purchase, runs `grant`, and writes record and goods to the disk in one save. False, with nothing
    // granted, for a pack that is held already: a payment reported twice pays once.
    static bool PayPack(const std::string& key, const std::function<void()>& grant = {});
    // Grants the pack of a key as its screen does on a payment, with or without the bonus window.
    static void GrantPack(const std::string& key);

    // The first-purchase row, the sale packs in the order in which they are offered, and the two cards (left, right).
    static const Row* FirstPayData();
    static const std::vector<const Row*>& SalePackDatas();
    // The first sale pack not yet bought; none when all are.
    static const Row* curSalePackData();
    static std::array<const Row*, 2> VipData();

private:
    struct State {
        bool loaded = false; // the record has been read from the save
        OrderedMap<std::string, DateTime> m_paidDic;
        bool isVipL = false;
        bool isVipR = false;
        std::vector<const Row*> salePacks; // ordered once
        bool salePacksOrdered = false;
    };
    static int Sum(int Row::*column);
    static void LoadRecord();

    void OnCreate() override;
    void OnShow() override;

    inline static RunStatic<State> state;
    Ref<Controllers::SubBonus::SubBonusUi> m_ui;
};

} // namespace Vellmor
