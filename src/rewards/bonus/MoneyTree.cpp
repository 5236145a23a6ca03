/*
 * Runs the money tree: the model works out the gold from the time since the last harvest, and the
 * tab shows it each second and turns clicks into harvests. The gold itself is not stored, only the
 * harvest time and the growth figures. The free harvest and the one after a video meet in PopWin,
 * where the model must accept the harvest before the hero is paid; then the tab is redrawn and the
 * state saved.
 */
#include "rewards/bonus/MoneyTree.h"

#include "combat/creatures/Hero.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "foundation/TimeSync.h"
#include "foundation/save/SystemUserData.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"
#include "rewards/bonus/BonusRules.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/bonus/SubBonusUi.h"

namespace Vellmor {
namespace {

using Controllers::SubBonus::SubBonusUi;
using Controllers::SubBonus::SubBonusUiController;
using Core::Creatures::Hero;

BonusRules::TreeFigures Figures(const MoneyTreeModel& model) { return {model.curMax, model.curStart, model.curGrow}; }

} // namespace

void MoneyTreeModel::NewInit() {
    // A new tree has been growing since the game's start time, not since this call.
    lastGetDT = Core::SystemUserData::GameStartTime();
    todayGet = 0;
    allGet = 0;
    RefreshSGM();
}

void MoneyTreeModel::RefreshSGM() {
    const Hero& hero = *Hero::Instance();
    const auto value = [&](std::string_view key) { return hero.GetTalentValue(key, 1, false); };
    // With 2 for tl-grow, 3 for tl-level and 1 for each of the four basic talents this gives 60 +
    // 4 + 2 = 66. The level part is cut to a whole number on its own (4.5 to 4), and the sum is
    // cut once more below.
    float x = 30 * value("tl-grow");
    x += static_cast<float>(Trunc(1.5 * static_cast<double>(value("tl-level"))));
    x += 0.5f * value("tl-basic-str");
    x += 0.5f * value("tl-basic-int");
    x += 0.5f * value("tl-basic-com");
    x += 0.5f * value("tl-basic-dex");
    const auto figures = BonusRules::TreeFiguresFor(Trunc(x));
    curMax = figures.max;
    curStart = figures.start;
    curGrow = figures.grow;
}

int MoneyTreeModel::CurMoney() const {
    // Part seconds are dropped: 2.9 seconds count as 2.
    const int64_t seconds = (TimeSync::UtcNow() - lastGetDT).Ticks() / TimeSpan::kTicksPerSecond;
    return BonusRules::TreeMoney(Figures(*this), seconds);
}

int MoneyTreeModel::TodayGet() {
    // The count is reset lazily, by the first question after the day has turned, so other code
    // should ask here and not read `todayGet`. A count of zero needs no look at the clock.
    if (todayGet <= 0) return todayGet;
    if (BonusRules::IsLaterGameDay(TimeSync::UtcNow(), lastGetDT)) todayGet = 0;
    return todayGet;
}

int MoneyTreeModel::MaxGet() { return SaturatingAdd(SubBonus::AdGold(), DefaultMaxGet); }

int MoneyTreeModel::RemainGet() { return std::max(0, SaturatingSubtract(MaxGet(), TodayGet())); }

std::string MoneyTreeModel::CurMoneyStr() const { return MathHelper::NumToStr(static_cast<float>(CurMoney())); }
std::string MoneyTreeModel::CurGrowStr() const { return MathHelper::NumToStr(static_cast<float>(curGrow)); }
std::string MoneyTreeModel::CurMaxStr() const { return MathHelper::NumToStr(static_cast<float>(curMax)); }

bool MoneyTreeModel::GetMoney(int money, DateTime offeredAt) {
    // An offer made at 05:59 and finished at 06:01 is not of today, so the new day's limit does
    // not stop it.
    const bool ofToday = !BonusRules::IsLaterGameDay(TimeSync::UtcNow(), offeredAt);
    if (CurMoney() < money || (ofToday && TodayGet() >= MaxGet())) return false;
    // Must be read before `lastGetDT` moves to now. Afterwards the turn of the day could no longer
    // be seen, and yesterday's count would live on.
    const int today = TodayGet(); // the new day's count, when the day turned since the offer
    // The gold was checked above with the old figures; the new ones apply to the growth that
    // starts now.
    RefreshSGM();
    lastGetDT = TimeSync::UtcNow();
    todayGet = ofToday ? SaturatingAdd(today, 1) : today;
    allGet = SaturatingAdd(allGet, 1);
    return true;
}

void MoneyTree::Save() const { UserData::data().Save(SaveKey, m_model); }

void MoneyTree::UpdateUi() {
    if (m_model.BringBackLastGet()) Save();
    m_maxDesc->SetText(Localize::Txt("MoneyTree_Max"));
    m_growDesc->SetText(Localize::Txt("MoneyTree_Speed"));
    m_chanceDesc->SetText(Localize::Txt("MoneyTree_Chance"));
    m_okBtnText->SetText(Localize::Txt("MoneyTree_OkText"));
    UpdatePerSecond();
}

// Holds what does not change by the second, so it runs on showing and after a harvest, when the
// figures may be new.
void MoneyTree::UpdateGMUI() {
    m_growText->SetText(m_model.CurGrowStr() + "/s");
    m_maxText->SetText(m_model.CurMaxStr());
    const auto* window = GetNode().GetInParents<SubBonusUi>();
    m_plusBtn->GetNode().SetShown(window && window->VipIsOn());
}

void MoneyTree::UpdatePerSecond() {
    m_titleText->SetText(Localize::Txt("MoneyTree_Now") + m_model.CurMoneyStr());
    m_chanceText->SetText(Format("{0}/{1}", m_model.RemainGet(), MoneyTreeModel::MaxGet()));
    const bool free = m_model.TodayGet() == 0;
    const bool left = m_model.RemainGet() > 0;
    // With a limit of 5: at 0 harvests the free button is shown and active, from 1 to 4 the video
    // button replaces it, and at 5 the free button returns greyed out.
    m_okBtn->GetNode().SetShown(free || !left);
    m_okBtn->SetInteractable(free && left);
    m_adBtn->GetNode().SetShown(!free && left);
}

// Both harvest buttons lead here; the day's count, not the button pressed, decides whether a video
// comes first.
void MoneyTree::OnClickGet() {
    const int money = m_model.CurMoney();
    if (money <= 0 || m_model.RemainGet() <= 0) return;
    if (m_model.TodayGet() > 0) return ShowAds();
    PopWin(money, TimeSync::UtcNow());
}

void MoneyTree::ShowAds() {
    const Ref<MoneyTree> self = this;
    video.Show([self, offeredAt = TimeSync::UtcNow()] {
        if (self) self->AdsFinish(offeredAt);
    });
}

void MoneyTree::Wire(Fields& fields) {
    fields("m_titleText", m_titleText)("m_maxText", m_maxText)("m_maxDesc", m_maxDesc)("m_growText", m_growText);
    fields("m_growDesc", m_growDesc)("m_chanceText", m_chanceText)("m_chanceDesc", m_chanceDesc);
    fields("m_okBtnText", m_okBtnText)("m_plusBtn", m_plusBtn)("m_okBtn", m_okBtn)("m_adBtn", m_adBtn);
}

void MoneyTree::OnCreate() {
    if (!UserData::data().LoadInto(SaveKey, m_model)) {
        m_model.NewInit();
        // Saved at once, so that the next run finds this tree instead of starting another.
        Save();
    }
    m_okBtn->onClick.Add(this, &MoneyTree::OnClickGet);
    m_adBtn->onClick.Add(this, &MoneyTree::OnClickGet);
    m_plusBtn->onClick.Add(this, [this] {
        if (auto* window = GetNode().GetInParents<SubBonusUi>()) window->OpenVip();
    });
    video.Open(this, AdsMoneyTreeKey);
    LocalizationManager::OnLanguageChange.Add(this, &MoneyTree::UpdateUi);
    UpdateUi();
}

void MoneyTree::OnShow() {
    UpdateGMUI();
    ticking.Stop();
    UpdatePerSecond();
    ticking = Every(
        1, [this] { UpdatePerSecond(); }, Clock::Real);
}

void MoneyTree::OnHide() {
    ticking.Stop();
    // Also keeps a day's reset that TodayGet made while the tab was shown.
    Save();
}

// A video harvests the gold on the tree when it ends. One that ends after the day's harvests are used up, or on an
// empty tree, pays nothing.
void MoneyTree::AdsFinish(DateTime offeredAt) { PopWin(m_model.CurMoney(), offeredAt); }

void MoneyTree::PopWin(int money, DateTime offeredAt) {
    // GetMoney checks the amount and the limit again, because a video may have run since the
    // click. When it refuses, nothing has been booked and nothing is paid.
    if (money <= 0 || !m_model.GetMoney(money, offeredAt)) return;
    if (const auto window = SubBonusUiController::Instance()) window->OpenBonusPopUpWnd(0, 0, money, 0, 0, false);
    Hero::Instance()->AddGold(money);
    UpdateGMUI();
    UpdatePerSecond();
    Save();
}

} // namespace Vellmor
