#pragma once

#include "engine/Engine.h"
#include "services/ads/VideoOffer.h"

namespace Vellmor::UI {

// The result of a rift's level: what it pays, a video that doubles a win, and the one button that takes the rewards
// and moves on. It closes only by that button, so no tap beside it loses what the leaves paid for.
class ExStageEndPopupWithBonus : public Component {
public:
    static constexpr const char* AdScene = "ExBonus";

    void Wire(Fields& fields) override;
    void InitUi(bool isWin, bool isDouble);
    void ObtainBonus(bool isWin, bool isDouble);
    void ShowAd() const { video.Show(); }

private:
    void OnCreate() override;
    void OnShow() override;
    void GetDoubleBonus();
    void OnAdsReady();

    Ref<Text> crystal, soul, gold, spirit;
    Ref<Text> titleTxt, descTxt, resultTxt, adsBtnTxt;
    Ref<Button> adsBtn, returnBtn;
    VideoOffer video;
};

// Closes a rift whose ladder is done, or whose time ran out while its last level was played.
class ExStageEndPopupWithoutBonus : public Component {
public:
    void Wire(Fields& fields) override;
    void InitUi(bool hasException);
    void StopInvestigate();

private:
    void OnCreate() override;
    void Next();

    Ref<Button> returnBtn, nextButton;
    Ref<Text> titleTxt, descTxt;
};

// A notice over the stage whose button goes back to the saved stage. Nothing opens it.
class Popup : public Component {
public:
    void Wire(Fields& fields) override { fields("resultText", resultText)("infoText", infoText); }

private:
    void OnFirstFrame() override;

    Ref<Text> resultText, infoText;
};

} // namespace Vellmor::UI
