#pragma once

#include "engine/Engine.h"

namespace Vellmor {

namespace Spreadsheets {
struct PayPackData;
}

// The first-purchase tab: one pack, bought once, that also gives skill points at once.
class FirstPay : public Component {
public:
    void UpdateUi();

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void Pay();
    friend class SubBonus; // grants a payment confirmed in a later run
    // Runs on the purchase manager's word, also after the tab is gone; a pack reported twice pays once.
    static void PaySucceed(const Spreadsheets::PayPackData& data);

    Ref<Text> descBigTxt, descTxt, payTxt, goldTxt, soulTxt, leafTxt, sSkillTxt;
    Ref<Button> payBtn;
    const Spreadsheets::PayPackData* m_data = nullptr;
};

// The sale-pack tab: the sale packs one after the other, each bought once.
class SalePack : public Component {
public:
    void UpdateUi();
    // Offers the first pack not yet bought, or takes the tab away when there is none to offer.
    void UpdateData();

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void Pay();
    friend class SubBonus; // grants a payment confirmed in a later run
    static void PaySucceed(const Spreadsheets::PayPackData& data);

    Ref<Text> descBigTxt, descTxt, goldTxt, soulTxt, crystalTxt, leafTxt, spiritTxt;
    Ref<Text> goldDescText, soulDescText, crystalDescText, leafDescText, spiritDescText;
    Ref<Button> payBtn;
    const Spreadsheets::PayPackData* m_data = nullptr;
};

} // namespace Vellmor
