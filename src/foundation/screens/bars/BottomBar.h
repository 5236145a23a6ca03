#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"

namespace Vellmor {

enum class BottomButtonType { Status, Skill, Battle, Village, Book };

// The row of six tabs. Its children are the toggles of the main pages, in the order of the accessors below.
class BottomBar : public Component {
public:
    static Toggle& BattleBtn() { return Tab(0); }
    static Toggle& StatusBtn() { return Tab(1); }
    static Toggle& SkillBtn() { return Tab(2); }
    static Toggle& VillageBtn() { return Tab(3); }
    static Toggle& MapBtn() { return Tab(4); }
    static Toggle& BookBtn() { return Tab(5); }

    // The player left that page. Leaving the map raises nothing.
    inline static StaticEvent<BottomButtonType> OnMenuQuit;

    void UpdateUi();
    static void LockButton(Toggle& toggle);
    static void UnlockButton(Toggle& toggle);
    // Removes a hint dot that was attached to the village's tab.
    static void ManageHintPoint();

private:
    static Toggle& Tab(int index) { return (*instance)->GetNode().Child(index).Need<Toggle>(); }
    void OnCreate() override;
    void OnFirstFrame() override { UpdateUi(); }
    static void MenuQuit(const Toggle& toggle);

    inline static RunStatic<Ref<BottomBar>> instance;
};

} // namespace Vellmor
