#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"
#include "platform/DateTime.h"

namespace Vellmor {

namespace Spreadsheets {
struct PayPackData;
}

// The monthly-card tab: a left and a right card, each bought for 30 days. A held card gives its skill points at
// purchase, raises the offline bonus and the money tree while it lasts, and offers a daily claim from 06:00, which a
// video doubles. The two sides are alike and share every step.
class Vip : public Component {
public:
    static constexpr const char* AdVIPKey = "VIP";

    void UpdateUi();
    void RefreshLPayUI() { Refresh(true); }
    void RefreshRPayUI() { Refresh(false); }
    void Pay(bool isL);
    void PopDailyWin(bool isL, bool isDouble);
    static void GetDailyReward(const Spreadsheets::PayPackData& data, bool isDouble);
    static void GetOneTimeReward(const Spreadsheets::PayPackData& data);
    void AdsOnClick(const std::string& side);
    // Pays the doubled claim of the video offered at `offeredAt`.
    static void AdsFinish(const std::string& adid, DateTime offeredAt);

    void Wire(Fields& fields) override;

private:
    struct Bonus {
        Ref<Node> holder;
        Text& Value() const;
        Text& Label() const;
    };
    struct Side {
        Ref<Text> titleTxt, goldTxt, soulTxt, crystalTxt, leaveTxt;
        Bonus skp, exp, gold, tree;
        Ref<Text> descTxt, activeText, gotText, buffDesc;
        Ref<Node> gotMark;
        Ref<Button> payBtn, adBtn, getBtn;
        DateTime lastGet;
    };

    friend class SubBonus; // grants a payment confirmed in a later run
    // Runs on the purchase manager's word, also after the tab is gone; a card reported twice pays once.
    static void PaySucceed(bool isL);
    static bool IsClaimOpen(bool isL);
    static void Claim(bool isL, bool isDouble, DateTime offeredAt);
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Refresh(bool isL);
    Side& SideOf(bool isL) { return sides[isL ? 0 : 1]; }

    std::array<Side, 2> sides; // left, right
    Task ticking;
};

} // namespace Vellmor
