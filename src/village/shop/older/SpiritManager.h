#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "village/shop/older/ShopItem.h"

namespace Vellmor::Modules::Village {

// One spirit of the older inventory, a component on its own list object. Its record is its eleven members and the
// key; the whole list is kept under "Shop/SpiritInventory".
class SpiritData : public Item {
public:
    std::optional<std::string> Status1Type() const { return TypeOf(status_1); }
    std::optional<std::string> Status2Type() const { return TypeOf(status_2); }
    std::optional<std::string> Status3Type() const { return TypeOf(status_3); }
    char Status1Rank() const { return RankOf(status_1); }
    char Status2Rank() const { return RankOf(status_2); }
    char Status3Rank() const { return RankOf(status_3); }
    float Status1Value() const { return ValueOf(status_1); }
    float Status2Value() const { return ValueOf(status_2); }
    float Status3Value() const { return ValueOf(status_3); }
    float GetStatusValueHas(std::string_view type) const;
    int currentLevelMaxExp() const { return 5 * lv * lv + baseExp * (lv + 3); }
    int expForSynthesis() const { return lv * (3 * baseExp + 20 * lv); }
    void CreateSpiritName();
    void CreateStatus(const std::string& dropKey);
    void Clone(const SpiritData& from);
    int StatusCount() const { return !Trim(status_3).empty() ? 3 : !Trim(status_2).empty() ? 2 : 1; }

    const std::string& Id() const { return id; }
    const std::string& IconId() const { return iconId; }
    const std::string& Name() const { return name; }
    int Lv() const { return lv; }
    int MaxLv() const { return maxLv; }
    int Exp() const { return exp; }
    int BaseExp() const { return baseExp; }
    const std::string& Status1() const { return status_1; }
    const std::string& Status2() const { return status_2; }
    const std::string& Status3() const { return status_3; }
    const std::string& ConnectedId() const { return connectedId; }

    // The stored form: the eleven members, then the key.
    Value Record() const;

    std::string id, iconId, name;
    int lv = 0, maxLv = 0, exp = 0, baseExp = 0;
    std::string status_1, status_2, status_3, connectedId;

private:
    static std::optional<std::string> TypeOf(const std::string& code);
    static char RankOf(const std::string& code);
    float ValueOf(const std::string& code) const;
    static std::string Trim(const std::string& text);
    std::string DecideRankAndType(const Spreadsheets::SpiritDropData& drop) const;
};

// The list cell that shows one inventory record.
class SpiritItem : public Item {
public:
    void Wire(Fields& fields) override;
    void UpdateMe(SpiritItem& cell, const SpiritData& record);
    void Selected() {
        if (OnSelected) OnSelected(*this);
    }
    void ValueToEquipmentItem(Spreadsheets::ItemType, Modules::Skill::EfType, float) {}
    static int GetRandEfValue(int value) { return ShopItem::GetRandEfValue(value); }

    // The cell's fourteen properties, written and read back in the same order.
    Value OnWrite() const;
    void OnRead(const Value& record);

    std::string Id, Name, Desc, SourceStage, _iconFileName, EquipmentKey;
    int Level = 0, CurrentLevel = 0, MaxLevel = 0, Exp = 0, ExpLimit = 0;
    Modules::Skill::EfType Ef1Type{}, Ef2Type{}, Ef3Type{};
    float Ef1Value = 0, Ef2Value = 0, Ef3Value = 0;
    std::function<void(SpiritItem&)> OnSelected;
    inline static StaticEvent<SpiritItem&> OnUpgradeStatusChanged;

private:
    void InitialData(const SpiritData& record);
    void InitialUi();

    Ref<Node> ugTimer, equipIcon, lockIcon, undevIcon;
    Ref<Text> ugTimerT;
    Ref<Image> itemIcon;
};

// The older spirit inventory: spirits made from a drop row on list objects, and the two fusions. The exception
// stage's pick list makes its spirits here.
class SpiritManager : public Component {
public:
    // Makes `number` spirits of the drop row under `parent`, writes the inventory and reports the counts.
    static void CreateSpirit(int number, const std::string& dropKey, Node* parent);
    static void Save();
    // Feeds `payment` to `main`; refused while the crystals do not pass the price.
    void ReinforceSynthesis(SpiritData& main, SpiritData& payment);
    void EvolveSynthesis(SpiritData& main, SpiritData& payment);
    // Neither changes the list nor its objects.
    static void SortByTime(Node*) {}
    static void SortByLv() {}

    inline static RunStatic<std::vector<Ref<SpiritData>>> SpiritInventory;
    inline static RunStatic<std::map<std::string, Ref<SpiritItem>, std::less<>>> SpiritItemsDict;
    inline static StaticEvent<int> OnSpiritsCreated;
    inline static StaticEvent<> OnReinforceSynthesis, OnEvolveSynthesis;

private:
    static void LoadIcon(Node& node, const std::string& iconId);
    static void LevelUp(SpiritData& spirit);
};

} // namespace Vellmor::Modules::Village
