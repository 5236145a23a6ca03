/*
 * Checks what the village's windows show: price lines, labels and looks of buttons, the place of
 * rows in their panels, and texts in several languages. The first test feeds the price formatter a
 * table of amounts; the rest run in a started game, where items, spirits and balances are set
 * directly instead of being earned. Several tests then change the balance, a talent or the
 * language while a page or window is open, and wait a moment before reading the text again. Layout
 * is judged by the world bounds of nodes, looks by their sprite and colour.
 */
#include "village/VillageTest.h"

#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "stages/BaseStage.h"
#include "village/scrolls/ScrollManager.h"
#include "village/shop/VillageText.h"

namespace Vellmor::Testing {
namespace {

constexpr std::string_view kPage = "/UI/Contents/4 Village/";
// kPage already ends in a slash, so paths are passed without a leading one.
std::string On(std::string_view path) { return std::string(kPage) + std::string(path); }

TEST(PriceStep, BothAmountsAreWrittenAlikeAndTellThePrice) {
    struct Case {
        int64_t balance, after;
        const char *now, *left;
    };
    // Both amounts share one form, the shortest that still tells the price. Taking 30,000 from
    // 150,000,000 cannot be seen in whole millions, but hundredths give 150.00M and 149.97M.
    // Taking 4 cannot be seen in hundredths either, so all digits are written. When nothing is
    // paid there is no difference to show, and the short form stays.
    const Case cases[] = {
        {150'000'000, 100'000'000, "150M", "100M"}, // the short form shows a large price
        {30'000, 29'000, "30K", "29K"},
        {150'000'000, 149'970'000, "150.00M", "149.97M"}, // 30K of 150M: hundredths of millions
        {150'000'000, 149'999'996, "150,000,000", "149,999,996"},
        {30'000, 29'999, "30,000", "29,999"}, // one crystal is not a hundred
        {12'345, 12'300, "12,345", "12,300"},
        {52, -10, "52", "-10"}, // too little to pay, as below ten thousand always
        {30'000, 30'000, "30K", "30K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const auto amounts = VillageText::PriceStep(c.balance, c.after);
        EXPECT_EQ(amounts.now, c.now);
        EXPECT_EQ(amounts.after, c.left);
    }
}

class VillageWindowsTest : public VillageTest {
protected:
    // The tab is the name of a node under Tabs, such as "Weapon". It may be called with the
    // village already open, as one test does to go from Spirit to Scroll. The wait gives the page
    // time to fill before its nodes are read.
    void OpenVillage(const std::string& tab) {
        Tap("/UI/Bottom Bar/Tabs/Village");
        Tap(On("Tabs/" + tab));
        Wait(0.1);
    }
    // Every row of effects lies inside the panel that frames it, and the help button clear of the title's ribbon.
    void ExpectRowsInside(const std::string& panel) {
        SCOPED_TRACE(panel);
        const Bounds frame = At(panel).WorldBounds();
        // All three rows are measured, however many effects the spirit has. Only the upper and
        // lower edges are compared, and a row that just touches the frame counts as inside.
        for (const char* row : {"Effects/Ef1", "Effects/Ef2", "Effects/Ef3"}) {
            const Bounds box = At(panel + "/" + row).WorldBounds();
            EXPECT_GE(box.min.y, frame.min.y) << row;
            EXPECT_LE(box.max.y, frame.max.y) << row;
        }
    }
};

TEST_F(VillageWindowsTest, ThreeEffectRowsFitTheirPanelsAndTheHelpButtonLeavesTheRibbonFree) {
    Item("wp-zhihu").CheatLvMax();
    hero().Crystal = 1000;
    // Three effects fill every row, the tightest case for the panels. The second spirit has a
    // single effect and serves below as the one to be strengthened.
    OwnSpirit("three", 1, {"Atk-S", "Def-A", "Hit-B"});
    OwnSpirit("one", 1, {"Crt-E"});
    OpenVillage("Weapon");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/Connect"));
    ExpectRowsInside("/UI/Modal/SpiritConnect(Clone)/Body/Item");
    ExpectRowsInside("/UI/Modal/SpiritConnect(Clone)/Body/Spirit");
    Tap("SpiritConnectUiView.closeBtn");

    Tap(On("Tabs/Spirit"));
    Tap(On("Items/Viewport/Spirit/one"));
    Tap(On("Showcases/Upper/SpiritDetails/Buttons/Intensify"));
    Tap("SpiritCompromiseUiView.spiritIconContent/three");
    ExpectRowsInside("/UI/Modal/SpiritCompromise(Clone)/Body/Target");
    ExpectRowsInside("/UI/Modal/SpiritCompromise(Clone)/Body/Material");
    const Bounds help = At("SpiritCompromiseUiView.helpInfo").WorldBounds();
    EXPECT_FALSE(help.Intersects(At("/UI/Modal/SpiritCompromise(Clone)/Ribbon").WorldBounds()));
    Tap("SpiritCompromiseUiView.closeBtn");

    // The strengthening window was closed without confirming, so the first spirit in the list is
    // still the one with three effects. The popup is opened directly with it, as no pack is drawn
    // here.
    SpiritsController::Instance()->OpenRandomGetPop(SpiritsController::Models{SpiritsController::models().front()});
    Wait(0.1);
    ExpectRowsInside("/UI/Modal/SpiritBonusPop(Clone)/Body/Info");
}

// The link window writes its button and price lines only when what they tell changes, and so on every such change.
TEST_F(VillageWindowsTest, TheLinkWindowsPriceFollowsTheCrystalsTheChoiceAndTheLanguage) {
    EquipItemModel& item = Item("wp-zhihu");
    item.CheatLvMax();
    OwnSpirit("one", 1, {"Atk-S"});
    // The price is read from the item, so the balances below stay right on the boundary if prices
    // change.
    const int spend = item.LinkCost();
    // With a price of 1 the balance of one short would be zero; a larger one keeps some crystals
    // in hand and still too few.
    ASSERT_GT(spend, 1);
    // Exactly the price, which must count as enough.
    hero().Crystal = spend;
    OpenVillage("Weapon");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/Connect"));
    Wait(0.1);
    // Works out all four texts from the label's key, the cost and the current balance. The
    // translations are looked up at the time of the call, so the same check serves after the
    // language has changed. One crystal short, the amount after payment is -1.
    const auto expect = [&](const char* label, int64_t cost, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(TextOf("SpiritConnectUiView.connectBtn"), Localize::Txt(label));
        EXPECT_EQ(TextOf("SpiritConnectUiView.costInfo"),
                  Format(Localize::Txt("Village_Format_CostInfo_Crystal"), cost ? VillageText::Num(cost) : "0"));
        const auto amounts = VillageText::PriceStep(hero().Crystal, hero().Crystal - cost);
        EXPECT_EQ(TextOf("SpiritConnectUiView.beforeCrystal"), amounts.now);
        EXPECT_EQ(TextOf("SpiritConnectUiView.afterCrystal"), amounts.after);
    };
    expect("Spirit_Connect_Do", spend, "enough to link");
    hero().Crystal = spend - 1;
    Wait(0.1);
    expect("Common_No_Crystal", spend, "one crystal short");
    // Twice the price leaves exactly one price after the link. Another link could still be paid,
    // so the label that follows must come from the link and not from a lack of crystals.
    hero().Crystal = 2 * spend;
    Wait(0.1);
    expect("Spirit_Connect_Do", spend, "enough again");
    Tap("SpiritConnectUiView.connectBtn");
    Wait(0.1);
    // Cost is 0, so the amounts before and after must be the same.
    expect("Spirit_Connect_No", 0, "linked: the same spirit unlinks for nothing");
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
    Wait(0.1);
    expect("Spirit_Connect_No", 0, "in Japanese");
}

TEST_F(VillageWindowsTest, AButtonThatCannotBePressedSaysWhy) {
    Item("wp-zhihu").CheatLvMax();
    OpenVillage("Weapon");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/Connect"));
    // The weapon is at its top level and a new game owns no spirit, so the missing spirit is what
    // blocks the button.
    EXPECT_FALSE(At("SpiritConnectUiView.connectBtn").Need<Button>().IsInteractable());
    EXPECT_EQ(TextOf("SpiritConnectUiView.connectBtn"), "No spirit to choose");
    Tap("SpiritConnectUiView.closeBtn");

    // A one-effect spirit alone has nothing to take an evolution from.
    OwnSpirit("alone", 1, {"Atk-S"});
    Tap(On("Tabs/Spirit"));
    Tap(On("Items/Viewport/Spirit/alone"));
    Tap(On("Showcases/Upper/SpiritDetails/Buttons/Evolution"));
    EXPECT_FALSE(At("SpiritCompromiseUiView.compromiseBtn").Need<Button>().IsInteractable());
    EXPECT_EQ(TextOf("SpiritCompromiseUiView.compromiseBtn"), "No spirit to choose");
}

TEST_F(VillageWindowsTest, TheButtonsOfAnItemNotYetMadeShareTheGreyedLookWithTheirLabelInTheMiddle) {
    hero().Gold = 1000;
    Item("wp-zhihu").CheatLvMax(); // which lets the smith make the second weapon
    OpenVillage("Weapon");
    const std::string buttons = On("Showcases/Upper/EquipmentDetails/Buttons/");
    // The key is taken from the list of weapons, so the test does not depend on what the second
    // one is called.
    Tap(On("Items/Viewport/Weapon/" + EquipManager::WeaponModels()[1]->key));
    const Sprite greyed = Sprite::Load("UI/Kit/ButtonPlain");
    for (const char* name : {"Rebuild", "Connect", "Equip"}) {
        SCOPED_TRACE(name);
        Node& button = At(buttons + name);
        EXPECT_FALSE(button.Need<Button>().IsInteractable());
        EXPECT_EQ(button.Need<Image>().sprite, greyed);
        // Eight units of play are allowed, since the middle of the lettering need not meet the
        // middle of the button exactly.
        EXPECT_NEAR(At(buttons + name + "/Text").WorldBounds().Center().y, button.WorldBounds().Center().y, 8);
    }
    // The contrast: with the first weapon at its top and gold in hand this button can be pressed,
    // so it must not wear the grey sprite.
    Node& upgrade = At(buttons + "UpgradeSlot/Upgrade");
    EXPECT_TRUE(upgrade.Need<Button>().IsInteractable());
    EXPECT_NE(upgrade.Need<Image>().sprite, greyed);
}

// The greyed look belongs to the button itself: a page that only makes a button unusable gets it, and the button says
// why where a player would ask.
TEST_F(VillageWindowsTest, EveryButtonThatCannotBePressedWearsTheGreyedLookAndSaysWhy) {
    const Sprite greyed = Sprite::Load("UI/Kit/ButtonPlain");
    const Color lettering = Color::Rgb(0x2B241E);
    // The names passed in may point into temporary strings, which live only until the end of the
    // call to check. An Expected must not be kept longer than that.
    struct Expected {
        const char* button;
        bool pressable;
        const char* label;
    };
    const auto check = [&](std::initializer_list<Expected> cases) {
        for (const Expected& c : cases) {
            SCOPED_TRACE(c.button);
            Node& node = At(c.button);
            EXPECT_EQ(node.Need<Button>().IsInteractable(), c.pressable);
            // Tested in both directions: a blocked button must have the grey sprite, and a usable
            // one must not.
            EXPECT_EQ(node.Need<Image>().sprite == greyed, !c.pressable);
            const Text& label = *node.GetInChildren<Text>();
            EXPECT_EQ(label.GetText(), c.label);
            if (!c.pressable) {
                EXPECT_EQ(label.color, lettering);
            }
        }
    };
    const std::string spirit = On("Showcases/Upper/SpiritDetails/Buttons/");
    OwnSpirit("young", 1, {"Atk-S"});
    // At the top level with three effects, nothing is left to strengthen or evolve, yet the spirit
    // can still be released.
    OwnSpirit("grown", SpiritModel::MaxLv, {"Atk-S", "Def-A", "Hit-B"});
    OpenVillage("Spirit");
    Tap(On("Items/Viewport/Spirit/grown"));
    check({{(spirit + "Intensify").c_str(), false, "Top level"},
           {(spirit + "Evolution").c_str(), false, "Fully evolved"},
           {(spirit + "Bye").c_str(), true, "Release"}});
    // Their own faces and lettering come back with a spirit that can use them.
    Tap(On("Items/Viewport/Spirit/young"));
    // The blocked spirit was shown first on purpose: a button that kept its grey sprite or old
    // label after the change would fail here.
    check({{(spirit + "Intensify").c_str(), true, "Strengthen"}, {(spirit + "Evolution").c_str(), true, "Evolve"}});

    OpenVillage("Scroll");
    // The loop keeps the last locked scroll it meets; any locked one would do. The assertion below
    // stops the test before a null pointer is used.
    const ScrollItemModel* hidden = nullptr;
    for (const ScrollItemModel* scroll : ScrollManager::Models())
        if (scroll->IsLock()) hidden = scroll;
    ASSERT_NE(hidden, nullptr);
    Tap(On("Items/Viewport/Scroll/" + hidden->key));
    check({{"VillageScrollUiView.interpretedButton", false, "Not found yet"}});
}

// The labels of one row of buttons are drawn at one size, on as many lines, whatever each says.
TEST_F(VillageWindowsTest, TheLabelsOfARowOfButtonsShareTheirSize) {
    // The first label is the measure for the others. Equal text height at equal letter size means
    // the same number of lines, and the overflow check keeps that size from being too large for a
    // button.
    const auto expectOneSize = [&](const std::string& row, std::initializer_list<const char*> names) {
        SCOPED_TRACE(row);
        std::vector<const Text*> labels;
        for (const char* name : names) labels.push_back(At(row + name).GetInChildren<Text>());
        for (const Text* label : labels) {
            SCOPED_TRACE(label->GetText());
            EXPECT_FLOAT_EQ(label->DrawnSize(), labels.front()->DrawnSize());
            EXPECT_FLOAT_EQ(label->TextSize().y, labels.front()->TextSize().y);
            EXPECT_FALSE(label->Overflows());
        }
    };
    hero().Gold = 1000;
    Item("wp-zhihu").CheatLvMax();
    OwnSpirit("grown", SpiritModel::MaxLv, {"Atk-S", "Def-A", "Hit-B"});
    OpenVillage("Weapon");
    Tap(On("Items/Viewport/Weapon/" + EquipManager::WeaponModels()[1]->key)); // not made yet
    const std::string equipment = On("Showcases/Upper/EquipmentDetails/Buttons/");
    // Makes sure the weapon really is one not yet made, because that state puts the long label on
    // the button that the row has to shrink for.
    ASSERT_EQ(TextOf(equipment + "Equip"), "Not made yet");
    expectOneSize(equipment, {"Rebuild", "Connect", "Equip"});
    EXPECT_LT(At(equipment + "Equip").GetInChildren<Text>()->DrawnSize(), 44); // it had to shrink to stay on one line

    LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
    Tap(On("Tabs/Spirit"));
    // A spirit that is fully grown gives two of the three buttons their blocked labels, so the row
    // mixes texts of different kinds.
    Tap(On("Items/Viewport/Spirit/grown"));
    expectOneSize(On("Showcases/Upper/SpiritDetails/Buttons/"), {"Intensify", "Evolution", "Bye"});
}

TEST_F(VillageWindowsTest, ThePriceLinesOfTheWindowsTellALargeBalanceFromWhatStays) {
    hero().Gold = 150'000'000;
    ItemAt("am-hujia", 3, {5, 0, 0}); // a rebuild of four gold
    OpenVillage("Armor");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/Rebuild"));
    // A price of 4 is lost in any short form of this balance, so both lines are written in full:
    // 150,000,000 less 4 is 149,999,996.
    EXPECT_EQ(TextOf("RebuildWindow.costText1"), "150,000,000");
    EXPECT_EQ(TextOf("RebuildWindow.costText2"), "149,999,996");
    Tap("RebuildWindow.closeButton");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade"));
    // 150,000,000 less 52. The sum starts from the full balance, so opening and closing the
    // rebuild window must have cost nothing.
    EXPECT_EQ(TextOf("UpgradeWindow.costText2"), "149,999,948"); // the next level costs 52
    EXPECT_TRUE(IsShown("/UI/Modal/UpgradeWindow(Clone)/Body/Cash/After/Icon"));
}

TEST_F(VillageWindowsTest, TheScrollPriceFollowsATalentLearnedWhileThePageIsOpen) {
    Modules::Map::BaseStage::ClearedStages().Add("Forest_2");
    hero().Gold = 150'000'000;
    OpenVillage("Scroll");
    EXPECT_EQ(TextOf("VillageScrollUiView.scrollCost"), "Gold needed: 40");
    // The talent is written straight into the hero and nothing on the page is tapped, so the page
    // has to notice it by itself. A tenth off 40 leaves 36, and 150,000,000 less 36 is the amount
    // checked below.
    hero()._masteredTalents.Set("tl-village-gold", 5); // ten in a hundred off
    Wait(0.1);
    EXPECT_EQ(TextOf("VillageScrollUiView.scrollCost"), "Gold needed: 36");
    EXPECT_EQ(TextOf("VillageScrollUiView.afterCash"), "149,999,964");
}

// Where a scroll is found reads as one sentence of each language: no piece shaped for English leaves a space in it.
TEST_F(VillageWindowsTest, AScrollSaysWhereItIsFoundInOneSentenceOfThePlayersLanguage) {
    OpenVillage("Scroll");
    // The whole text must match, so even a stray space at either end fails. The Chinese and
    // Japanese patterns allow no space anywhere, while the English one needs them. Stage names and
    // times are left open, so changes to the tables do not matter.
    const std::pair<std::string_view, const char*> expected[] = {
        {LocalizationManager::SimplifiedChinese, "[^ ]+-[^ ]+通关后可解读，需要[0-9]+分[0-9]+秒"},
        {LocalizationManager::TraditionalChinese, "[^ ]+-[^ ]+通關後可解讀，需要[0-9]+分[0-9]+秒"},
        {LocalizationManager::Japanese, "[^ ]+-[^ ]+をクリアすると解読できる。所要[0-9]+分[0-9]+秒"},
        {LocalizationManager::English, ".+-.+ must be cleared first; reading takes [0-9]+ min [0-9]+ s"},
    };
    for (const auto& [language, sentence] : expected) {
        LocalizationManager::Instance()->SetLanguage(language);
        Wait(0.1);
        EXPECT_THAT(TextOf("VillageScrollUiView.itemUnlock"), testing::MatchesRegex(sentence)) << language;
    }
}

TEST_F(VillageWindowsTest, APacksSpiritNamesThePackInThePlayersLanguageAndTheDevelopersSaysCheat) {
    // Set before the spirits are made, so the check holds whether the place is worded when a
    // spirit is made or when it is read.
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::Japanese);
    const auto made = SpiritsController::MakeRandom(2);
    for (const auto& spirit : made) EXPECT_EQ(spirit->GetPlace(), "「旅の補給品」パックについてきた");
    SpiritsController::AddCheatSpirit(0, 0);
    // The added spirit is expected at the end of the list. Only the sentence around it is
    // translated: the word "Cheat" is the same in every language, and the second value is left
    // empty.
    EXPECT_EQ(SpiritsController::models().back()->GetPlace(),
              Format(Localize::Txt("Spirit_Format_GetPlace"), "Cheat", ""));
}

} // namespace
} // namespace Vellmor::Testing
