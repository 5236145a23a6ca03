/*
 * Draws the 28-day login calendar and passes claims to the login manager, which holds the real
 * state; the tab itself keeps only what it last drew. A claim, by button or after a video, ends in
 * UpdateList, which redraws the icons and then the texts and buttons. ShowList creates the icons
 * once, and later redraws reuse them with other day numbers. A one-second tick compares the
 * manager's answer with the one on the buttons and refreshes when they differ. The badge button
 * asks the same manager on its own.
 */
#include "rewards/bonus/LoginBonus.h"

#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/ViewManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "rewards/bonus/BonusRules.h"
#include "rewards/bonus/LoginBonusManager.h"
#include "services/ServiceManager.h"

namespace Vellmor::UI {
namespace {

// UpdateList passes over nodes of this name, so an icon on its way out takes no place in the
// calendar.
constexpr const char* kRemovedName = "ReadyToRemove";

Managers::LoginBonusManager& Manager() { return *Managers::ServiceManager::LoginBonusManager(); }

} // namespace

// `today` needs no new count here. With 4 days claimed and the fifth open it is 5, and after the
// claim it is still 5: five claimed and none open.
void LoginBonus::ReceiveBonus() {
    Manager().GetBonus(false);
    UpdateList();
}

void LoginBonus::AdsOnClick() {
    // The claim may have been taken, or the day turned, since the button was drawn.
    if (!Manager().IsCanGetBonus()) return Refresh();
    const Ref<LoginBonus> self = this;
    video.Show([self, offeredAt = TimeSync::UtcNow()] {
        // The claim is booked even when the tab is gone by the end of the video; only the redraw
        // needs it.
        Manager().GetBonus(true, offeredAt);
        if (self) self->UpdateList();
    });
}

void LoginBonus::Refresh() {
    today = GetDayCount();
    UpdateList();
}

int LoginBonus::GetDayCount() const { return Manager().WhichDayGot() + (Manager().IsCanGetBonus() ? 1 : 0); }

// Days are claimed in order without gaps, so the count alone answers for each day: with 3 claimed,
// days 1 to 3 are done.
bool LoginBonus::HasGotByDay(int day) const { return Manager().WhichDayGot() >= day; }

bool LoginBonus::HasGotToday() const { return !Manager().IsCanGetBonus(); }

bool LoginBonus::IsLockByDay(int day) const { return BonusRules::IsLoginDayLocked(day, Manager().WhichDayGot()); }

void LoginBonus::UpdateUi() {
    dayCountText->SetText(Replace(Localize::Txt("LoginBonus_dayCount"), "{1}", ToText(Manager().WhichDayGot())));
    descText->SetText(Localize::Txt("LoginBonus_desc"));
    UpdateGetButton();
}

void LoginBonus::UpdateGetButton() {
    const bool open = !HasGotToday();
    // The tick compares against this value, so it must change together with the buttons.
    shownOpen = open;
    btnText->SetText(Localize::Txt(open ? "LoginBonus_getBtn" : "LoginBonus_gotBtn"));
    getBtn->SetInteractable(open);
    if (adsGetBtn) adsGetBtn->SetInteractable(open);
}

void LoginBonus::ShowList() {
    for (Node* old : content->Children()) {
        // The rename comes before the destruction because UpdateList, called at the end of this
        // method, may still meet the old icons among the children.
        old->SetName(kRemovedName);
        old->Destroy();
    }
    today = GetDayCount();
    for (int day = 1; day <= BonusRules::kLoginTableDays; ++day) Draw(Instantiate(bonusIconPrefab, content), day);
    // From 28 claimed days on, days 1 to 28 are the wrong block, so the icons just made are drawn
    // again with later numbers.
    if (Manager().WhichDayGot() >= BonusRules::kLoginTableDays) UpdateList();
}

void LoginBonus::UpdateList() {
    const int claimed = Manager().WhichDayGot();
    // The whole-number division comes first and drops the remainder: 27 claimed gives 0 and days 1
    // to 28, 60 claimed gives 60 / 28 * 28 = 56 and days 57 to 84.
    const int base = claimed >= BonusRules::kLoginTableDays ? claimed / BonusRules::kLoginTableDays * 28 : 0;
    int position = 0;
    for (Node* icon : content->Children()) {
        if (icon->Name() != kRemovedName) Draw(*icon, base + ++position);
    }
    UpdateUi();
}

void LoginBonus::Draw(Node& icon, int day) const {
    // Past the table the icon keeps its own day number while the amount comes from a repeated row.
    const auto& row = GameManager::LoginBonusDataDict()[BonusRules::LoginRowDay(day)];
    icon.Need<LoginBonusIcon>().Init(today, day, row.amount, row.res, HasGotByDay(day), IsLockByDay(day));
}

void LoginBonus::Wire(Fields& fields) {
    fields("bonusIconPrefab", bonusIconPrefab)("content", content)("dayCountText", dayCountText);
    fields("descText", descText)("btnText", btnText)("getBtn", getBtn).Optional("adsGetBtn", adsGetBtn);
}

void LoginBonus::OnFirstFrame() {
    UpdateUi();
    ShowList();
    getBtn->onClick.Add(this, [this] { ReceiveBonus(); });
    if (adsGetBtn) {
        adsGetBtn->onClick.Add(this, [this] { AdsOnClick(); });
    } else {
        Log::Warning("登录奖励界面的广告按钮没有绑定");
    }
    video.Open(this, AdsLoginBonusKey);
    LocalizationManager::OnLanguageChange.Add(this, &LoginBonus::UpdateUi);
    // Set only after everything is wired, since OnShow does nothing before that. This is also why
    // the first frame starts the tick itself.
    built = true;
    StartTicking();
}

// The window lives for the whole run, so a claim that opened at 06:00 since the calendar was drawn shows when the tab
// is shown again, and while it is shown.
void LoginBonus::OnShow() {
    if (!built) return; // the first frame builds it
    Refresh();
    StartTicking();
}

void LoginBonus::OnHide() { ticking.Stop(); }

void LoginBonus::StartTicking() {
    ticking.Stop();
    ticking = Every(
        1,
        [this] {
            if (Manager().IsCanGetBonus() != shownOpen) Refresh();
        },
        Clock::Real);
}

void LoginBonusIcon::Init(int todayNumber, int day, int bonus, const std::string& type, bool hasGot, bool islock) {
    if (type == "gold") {
        icon->sprite = gold;
    } else if (type == "crystal") {
        icon->sprite = crystal;
    } else if (type == "soul") {
        icon->sprite = soul;
    } else {
        Log::Error("没有该类型的资源");
    }
    todayBg->SetShown(todayNumber == day);
    gotGo->SetShown(hasGot);
    bonusText->color = hasGot ? Color1 : Color2;
    // The mark stays on the same icons in later blocks because 28 is a multiple of 7: the seventh
    // icon is day 7, then day 35.
    efGo->SetShown(day % 7 == 0);
    dayText->SetText(ToText(day));
    bonusText->SetText(ToText(bonus));
    lockGo->SetShown(islock);
    // The lock and the amount exclude each other, so a locked day doesn't show what it will give.
    bonusText->GetNode().SetShown(!islock);
}

void LoginBonusIcon::Wire(Fields& fields) {
    fields("todayBg", todayBg)("icon", icon)("lockGo", lockGo)("gotGo", gotGo)("efGo", efGo);
    fields("dayText", dayText)("bonusText", bonusText)("gold", gold)("crystal", crystal)("soul", soul);
}

void LoginBonusBtn::UpdateRedPoint() {
    const auto manager = Managers::ServiceManager::LoginBonusManager();
    if (manager && manager->IsCanGetBonus()) badge->Show();
}

void LoginBonusBtn::OpenWithPrefab(const Prefab& window) {
    ViewManager::OpenWithPrefab(window);
    badge->Hide();
}

void LoginBonusBtn::OnFirstFrame() {
    TimeSync::onSynced.Add(this, &LoginBonusBtn::UpdateRedPoint);
    // The game scene starts on a clock that is already set, so the first look cannot wait for the event.
    if (TimeSync::Synced()) UpdateRedPoint();
    GetNode().Need<Button>().onClick.Add(this, [this] { badge->Hide(); });
}

} // namespace Vellmor::UI
