#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Ordered.h"

namespace Vellmor {

// One fixed hint dot: a mark on a tab that says something new waits behind it. It goes off by itself on the first
// frame that its tab is open.
struct RedPointModel {
    Ref<Node> aimTransform; // the tab the dot sits on
    Ref<Node> redPoint;
    bool isOn = false;
    bool once = false;

    // Whether the first shown toggle on the anchor or below it is on; false without either.
    bool toggleIson() const;

    template <class V>
    void Fields(V& v) {
        v("isOn", isOn)("once", once);
    }
};

// The fourteen hint dots of the main interface, and the hint points that a finished scroll puts on its skill's node.
// Events of the other areas and per-frame checks of the village light them, once the clock is set.
class RedPointManager : public Component {
public:
    enum class FixKey {
        skill, battle, village, book, map, weapon, armor, accessory, scroll, spirit, illustration, achievement, diary,
        mail
    };
    enum class SubSaveKey { fix };
    static constexpr std::string_view SaveKey = "RedPoint_";

    static RedPointManager* Instance() { return instance->Get(); }
    static std::string NameOf(FixKey key);

    // On when the anchor's own toggle is off, off when it is on.
    void ShowTogglePoint(FixKey fixKey);
    void SetToggle(FixKey fixKey, bool isOn);
    bool IsOn(FixKey fixKey) const;

    void Wire(Fields& fields) override { fields("redPointTemplate", redPointTemplate); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine AddTriggers();
    RedPointModel& Model(FixKey key) { return fixModels[NameOf(key)]; }
    const RedPointModel* Find(FixKey key) const { return fixModels.Find(NameOf(key)); }
    Node* Anchor(FixKey key) const;
    // The dot is lit unless its tab is open at this moment.
    void Light(FixKey key);
    // The hint point of a skill's node, made on first need; none while the node does not exist.
    Node* SkillHint(const std::string& skill);
    Node* SkillContent();
    Routine ShowSkillHints();
    void OnVillageShown();

    Prefab redPointTemplate;
    OrderedMap<std::string, RedPointModel> fixModels;
    std::vector<std::string> tempStage;
    std::vector<std::string> tempSkill;
    OrderedMap<std::string, int> tempAchievement;
    Ref<Node> skillContent;
    bool weaponTabOn = false, armorTabOn = false, acceTabOn = false, scrollTabOn = false, spiritTabOn = false,
         achieTabOn = false;

    inline static RunStatic<Ref<RedPointManager>> instance;
};

} // namespace Vellmor
