#pragma once

#include "engine/Engine.h"
#include "foundation/tables/SkillTables.h"
#include "platform/Ordered.h"

namespace Vellmor::Controllers::Awaken {

class AwakenInfoController;

// The awakening panel: past level 50 the hero opens a slot every ten levels, and masters one offered ability in each.
// The abilities belong to one life: a rebirth clears them.
class AwakenPanelController : public Component {
public:
    static constexpr const char* SaveKey = "Awaken";
    static constexpr const char* SelectedAbilitiesKey = "Awaken/Selected Abilities";
    static constexpr int AwakenLevel = 50;
    static constexpr int AwakenLevelStep = 10;

    static int GetAbilitySlots();
    static int SlotsAt(int level); // the same, for any level
    // The slot level and the key mastered in it.
    static OrderedMap<int, std::string>& MasteredAbilities() { return *mastered; }
    static void SaveMastered();
    static void Clear();
    void OnSetup();
    void UpdateInfo();
    void Wire(Fields& fields) override;

    Ref<Text> level, maxLevel, nextAwakenLevel, masteredAbilitiesCount;
    Ref<Node> content;
    Prefab awakenInfo;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShow() override;
    void OnHide() override;

    inline static RunStatic<OrderedMap<int, std::string>> mastered;
};

// One slot of the panel: the button that opens the offer, or the ability mastered in it.
class AwakenInfoController : public Component {
public:
    void OnSetup(int slotLevel, Node& awakenInfoRow);
    void OnSetupWithData(const Spreadsheets::AwakenData& data);
    void ShowMasteredKey(const std::string& key); // an ability that the table no longer has
    int Level() const { return lv; }
    void Wire(Fields& fields) override;

    Ref<Node> selection, information;
    Ref<Text> name, desc;
    Prefab awakenSelect;

private:
    void OnCreate() override;
    void Open();
    // The choose button's label, with the slot's level, in the language of now.
    void WriteLabel();

    Ref<Button> _awakeBtn;
    int lv = 0;
    Ref<Node> _awakenInfo;
};

// The window that offers up to four abilities for one slot.
class AwakenSelectController : public Component {
public:
    void OnSetup(AwakenInfoController& slot);
    std::optional<Spreadsheets::AwakenData> GetOneSelectableAbility() const;
    void Confirm();
    void Close() { GetNode().Destroy(); }
    const std::vector<Spreadsheets::AwakenData>& Offer() const { return _selectedAbilities; }
    void Wire(Fields& fields) override;

    int elementNumber = 4;
    Prefab awakenToggle;
    Ref<Node> content;
    Ref<Button> confirm;

private:
    void OnFirstFrame() override;
    void AddToggle(const Spreadsheets::AwakenData& data);

    std::vector<Spreadsheets::AwakenData> _selectedAbilities;
    std::optional<Spreadsheets::AwakenData> _awakenAbility;
    Ref<AwakenInfoController> _awakenInfo;
};

// One offered ability in the window.
class AwakenToggleController : public Component {
public:
    void OnSetup(const Spreadsheets::AwakenData& data);
    void Wire(Fields& fields) override { fields("name", name)("desc", desc); }

    Ref<Text> name, desc;
};

} // namespace Vellmor::Controllers::Awaken
