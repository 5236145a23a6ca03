#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "village/shop/VillageText.h"

namespace Vellmor {

// The village's price button: a state text, and in the `Available` state a price in gold or crystals, red while the
// hero cannot pay it. It can be pressed whatever the balance; the window behind it tests the balance.
class PayButtonUiView : public Component {
public:
    enum class Status { Available, Action, NotAcquired, Lock, Undeveloped, Interpreted, MaxLevel };

    void Wire(Fields& fields) override;
    void SetStatus(Status status);
    void SetPay(int value, bool isCrystal);
    // Replaces every earlier listener.
    void SetAction(std::function<void()> onClick);
    Status CurrentStatus() const { return status; }
    int Price() const { return _value; }

private:
    void OnFixedStep() override;

    std::string defaultName, action;
    Sprite coin, crystal;
    Ref<Button> button;
    Ref<Text> nameText, costValue;
    Ref<Node> costGo;
    Ref<Image> costIcon;
    bool _isCrystal = false;
    int _value = 0;
    Status status = Status::Available;
};

} // namespace Vellmor

namespace Vellmor::Views::VillageUi {

// The label of the video button that shortens a running upgrade.
class AdsUpgradeButton : public Component {
public:
    void Wire(Fields& fields) override { fields("titleTxt", titleTxt)("descTxt", descTxt); }
    void UpdateUi();

private:
    Ref<Text> titleTxt, descTxt;
};

} // namespace Vellmor::Views::VillageUi
