#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Vellmor {
class BonusPopUp;
class SpiritModel;
class SubBonus;
} // namespace Vellmor

namespace Vellmor::Controllers::SubBonus {

// The bonus window: five tabs (monthly cards, login bonus, money tree, first purchase, sale pack), the title, and the
// pop-up that shows what a grant gave. It is shown and hidden, never destroyed. Every screen that opens it says from
// where, and that entrance goes with each purchase started in it.
class SubBonusUi : public Component {
public:
    struct Entrance {
        static constexpr const char* MainMenu = "MainMenu";
        static constexpr const char* Pack = "Pack";
        static constexpr const char* Popup = "Popup";
    };

    // A null entrance keeps the one before: the window's own tab changes pass none.
    void OpenVip(const char* entrance = nullptr) { Open(Tab::Vip, entrance); }
    void OpenLogin(const char* entrance = nullptr) { Open(Tab::Login, entrance); }
    void OpenMoneyTree(const char* entrance = nullptr) { Open(Tab::MoneyTree, entrance); }
    void OpenFirstPay(const char* entrance = nullptr) { Open(Tab::FirstPay, entrance); }
    void OpenSalePack(const char* entrance = nullptr) { Open(Tab::SalePack, entrance); }
    static void SetEntrance(const char* entrance);
    static const std::string& CurrentEntrance() { return *currentEntrance; }
    void Close() { GetNode().Hide(); }

    // Whether a tab is offered at all, not whether it is selected.
    bool FirstPayIsOn() const { return IsOffered(Tab::FirstPay); }
    bool SalePackIsOn() const { return IsOffered(Tab::SalePack); }
    bool VipIsOn() const { return IsOffered(Tab::Vip); }

    void InitUi();
    void HideFirstPay();
    void HideSalePack() { HideTab(Tab::SalePack); }
    void HideLogin() { HideTab(Tab::Login); }
    void HideVip() { HideTab(Tab::Vip); }
    // Takes away the tabs of what cannot be bought now; run at every showing.
    void AdjustTabs();
    void UpdateUi();

    void OpenBonusPopUpWnd(int skp, int soul, int gold, int crystal, int leaf, bool isDouble);
    // After `OpenBonusPopUpWnd`: makes `num` spirits now, inside the grant, so that the purchase's save holds them, and
    // lets the pop-up's OK show them. They join the collection when that spirit window closes.
    void SetSpiritAfterBonusWnd(int num, const std::string& rare);
    // Shows the spirits that the last grant made, or else `num` new ones. `rare` is not used.
    void OpenSpiritPopUpWnd(int num, const std::string& rare);

    void Wire(Fields& fields) override;

private:
    enum class Tab { Vip, Login, MoneyTree, FirstPay, SalePack };
    struct TabParts {
        Ref<Toggle> tgl;
        Ref<Text> tglText;
        Ref<Node> tglView; // the selected look; its parent holds all of the tab's visuals
        Ref<Text> tglViewText;
        Ref<Node> panel;
        Object listener; // owns the panel switch, so that a taken tab can be cut off
    };

    void OnCreate() override;
    void Open(Tab tab, const char* entrance);
    void Connect(Tab tab);
    void Switch(Tab tab, bool on);
    void HideTab(Tab tab);
    bool IsOffered(Tab tab) const { return Parts(tab).tgl->GetNode().IsShown(); }
    TabParts& Parts(Tab tab) { return tabs[static_cast<size_t>(tab)]; }
    const TabParts& Parts(Tab tab) const { return tabs[static_cast<size_t>(tab)]; }

    std::array<TabParts, 5> tabs;
    Ref<Text> titleText;
    Ref<Button> closeBtn;
    Ref<Button> bgBtn;
    Ref<Node> firstPayBtn; // the battle page's shortcut, which goes with the first-purchase tab
    Ref<Node> bonusPopUpWnd;
    std::vector<std::shared_ptr<SpiritModel>> madeSpirits; // by a grant, waiting for its pop-up's OK

    inline static RunStatic<std::string> currentEntrance;
};

// Publishes the bonus window when the game scene is made, and reads the paid packs then.
class SubBonusUiController : public Component {
public:
    static Ref<SubBonusUi> Instance() { return *instance; }

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<SubBonusUi> subBonusUi;
    Ref<Vellmor::SubBonus> subBonus;
    inline static RunStatic<Ref<SubBonusUi>> instance;
};

} // namespace Vellmor::Controllers::SubBonus
