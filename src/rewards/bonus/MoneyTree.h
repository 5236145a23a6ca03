#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "foundation/TimeSync.h"
#include "platform/DateTime.h"
#include "services/ads/VideoOffer.h"

namespace Vellmor {

// The money tree's state, saved whole under "MoneyTree". Gold grows on it by the second from `curStart` up to `curMax`;
// the figures come from the hero's talents and are taken again at each harvest.
class MoneyTreeModel {
public:
    static constexpr int DefaultMaxGet = 5; // harvests a game day without bought packs

    template <class V>
    void Fields(V& v) {
        v("lastGetDT", lastGetDT)("curStart", curStart)("curGrow", curGrow)("curMax", curMax);
        v("todayGet", todayGet)("allGet", allGet);
    }

    void NewInit();
    void RefreshSGM();
    int CurMoney() const;
    // Starts a new count when a new game day has begun since the last harvest.
    int TodayGet();
    static int MaxGet();
    int RemainGet();
    std::string CurMoneyStr() const;
    std::string CurGrowStr() const;
    std::string CurMaxStr() const;
    // Books a harvest of `money`. False, with nothing changed, beyond the gold on the tree or the day's harvests. A
    // harvest offered before the game day turned counts toward that day, and leaves the new day's count as it is.
    bool GetMoney(int money, DateTime offeredAt);
    bool GetMoney(int money) { return GetMoney(money, TimeSync::UtcNow()); }
    // True when the last harvest lay ahead of now and was brought back (TimeSync::BringBack).
    bool BringBackLastGet() { return TimeSync::BringBack(lastGetDT, {}, "The money tree's last harvest"); }

    int curStart = 0;
    int curGrow = 1;
    int curMax = 0;

private:
    DateTime lastGetDT;
    int todayGet = 0;
    int allGet = 0;
};

// The money-tree tab of the bonus window. The first harvest of a game day is free, each further one follows a video.
class MoneyTree : public Component {
public:
    static constexpr std::string_view SaveKey = "MoneyTree";
    static constexpr const char* AdsMoneyTreeKey = "MoneyTree";

    void Save() const;
    void UpdateUi();
    void UpdateGMUI();
    void UpdatePerSecond();
    void OnClickGet();

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void ShowAds();
    void AdsFinish(DateTime offeredAt);
    void PopWin(int money, DateTime offeredAt);

    Ref<Text> m_titleText, m_maxText, m_maxDesc, m_growText, m_growDesc, m_chanceText, m_chanceDesc, m_okBtnText;
    Ref<Button> m_plusBtn, m_okBtn, m_adBtn;
    MoneyTreeModel m_model;
    VideoOffer video;
    Task ticking;
};

} // namespace Vellmor
