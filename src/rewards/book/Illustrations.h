#pragma once

#include "engine/Engine.h"
#include "foundation/Singleton.h"

namespace Vellmor::UI {

// The book's monster tab: the areas, the monsters of one of them, and the details of one monster. One that was never
// met is a dark shape with question marks.
class Illustrations : public Singleton<Illustrations> {
public:
    void Wire(Fields& fields) override;
    // Also for a monster that the list does not hold.
    void ShowMonster(const std::string& key);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;

    void CreateAreaList();
    void UpdateAreaList();
    void CreateMonsterList(const std::string& areaName);
    void AddMonsterEntry(const std::string& key);
    void SelectMonster(const std::string& key);
    void UpdateMonsterList();
    void UpdateDetailsPanel();

    Ref<Text> nameText, typeText, storyText, killCountText;
    Ref<ScrollView> storyBar;
    Ref<Image> enemyImage, backdrop;
    std::array<Ref<Text>, 14> valueTexts;
    Prefab areaGo, monsterGo;
    Ref<ToggleGroup> areaContent, monsterContent;

    std::string currentEnemy;
    std::string _curArea;
    int shownKills = -1;
    size_t shownKinds = 0; // how many kinds had been met when the list was drawn
};

} // namespace Vellmor::UI
