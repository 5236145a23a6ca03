#pragma once

#include "engine/Engine.h"
#include "services/ads/VideoOffer.h"

namespace Vellmor::UI {

// The login tab of the bonus window: a calendar of 28 days, the claim button and the claim doubled by a video. It
// always shows the block of 28 days that holds the next claim.
class LoginBonus : public Component {
public:
    static constexpr const char* AdsLoginBonusKey = "LoginBonus";

    void ReceiveBonus();
    void AdsOnClick();
    // Today's claim counted in, when it is open.
    int GetDayCount() const;
    bool HasGotByDay(int day) const;
    bool HasGotToday() const;
    bool IsLockByDay(int day) const;
    void UpdateUi();
    void UpdateGetButton();
    void ShowList();
    void UpdateList();

    void Wire(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnShow() override;
    void OnHide() override;
    void StartTicking();
    // Draws the calendar and the buttons anew for the claim open now.
    void Refresh();
    void Draw(Node& icon, int day) const;

    Prefab bonusIconPrefab;
    Ref<Node> content;
    Ref<Text> dayCountText;
    Ref<Text> descText;
    Ref<Text> btnText;
    Ref<Button> getBtn;
    Ref<Button> adsGetBtn;
    int today = 0; // the day marked as today, drawn anew when the game day turns
    bool built = false;
    bool shownOpen = false; // whether the buttons show an open claim
    VideoOffer video;
    Task ticking;
};

// One day of the login calendar.
class LoginBonusIcon : public Component {
public:
    static constexpr Color Color1{0.74f, 0.7f, 0.53f}; // an amount already claimed
    static constexpr Color Color2{1, 0.95f, 0.65f};

    void Init(int today, int day, int bonus, const std::string& type, bool hasGot, bool islock);

    void Wire(Fields& fields) override;

private:
    Ref<Node> todayBg;
    Ref<Image> icon;
    Ref<Node> lockGo;
    Ref<Node> gotGo;
    Ref<Node> efGo; // the mark of every seventh day
    Ref<Text> dayText;
    Ref<Text> bonusText;
    Sprite gold, crystal, soul;
};

// A button that leads to the login bonus, with a badge while a claim is open.
class LoginBonusBtn : public Component {
public:
    void UpdateRedPoint();
    void OpenWithPrefab(const Prefab& window);

    void Wire(Fields& fields) override { fields("badge", badge); }

private:
    void OnFirstFrame() override;

    Ref<Node> badge;
};

} // namespace Vellmor::UI
