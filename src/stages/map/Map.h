#pragma once

#include "engine/Engine.h"

namespace Vellmor::UI {

// The map page: a tab for each open area, the world picture moved to the chosen one, and the buttons of its stages.
// The first button stands for the area's rift while one is up. A stage that is open but was never entered carries a
// hint point.
class Map : public Component {
public:
    static constexpr int StageButtonsCount = 26;

    // One of the fixed buttons. Its node is named by the stage that it stands for.
    struct StageButton {
        Ref<Node> buttonGo;
        Ref<Toggle> toggle;
        Ref<Node> bg, bgEx, check;
        Ref<Text> stageName, status;
        Ref<Node> hintPoint;

        std::string Name() const { return buttonGo->Name(); }
        void ShowHintPoint(bool show);
    };

    void Wire(Fields& fields) override;

    void OnClickArea(const std::string& areaId);
    void RefreshAreas();
    void RefreshStage();
    void RefreshExStageButton(StageButton& button);
    void OnStageClick(StageButton& button);
    void Enter(StageButton& button);
    void RefreshExStageDebugInfo();
    const std::string& CurrentArea() const { return currentArea; }
    // Back to the top of the stage list, as the battle page's map button leaves it.
    static void ResetStageList();

    // Entering a stage took away the last hint point of the map.
    inline static StaticEvent<> OnTraceAllClear;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShow() override;
    void RevealArea();
    void OnFrame() override;
    void OnEnterStage();
    void OnExStageAppearOrDisappear(const std::string& stageKey);
    void OnStageClear();
    void ShowCurrentStageEntry();

    inline static RunStatic<Ref<Map>> _instance;

    Ref<Text> areaDesc, exStageDebugInfo;
    Ref<Node> locations, _map, areaContent, stageContent;
    Prefab hintPoint, areaGo, stageGo;
    std::vector<Vec2> positions; // of the world picture, by area in the order of `kAreaKeys`
    std::vector<Ref<Toggle>> areaToggles;
    std::vector<StageButton> stageButtons;
    std::string currentArea;
    bool isInitiated = false;
    Task move, oneFrameLater;
};

} // namespace Vellmor::UI
