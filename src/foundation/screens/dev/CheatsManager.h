#pragma once

#include "engine/Engine.h"

namespace Vellmor {

// Makes developer panels. With --dev, a burst of quick presses anywhere on the screen opens one.
class CheatsManager : public Component {
public:
    void Wire(Fields& fields) override { fields("cheatsPanel", cheatsPanel); }

    // A new panel under the view root.
    void OpenCheatsPanel();
    // From now on, `clickCount` presses or more, each within `throttleMilliseconds` of the one before, open a panel.
    void SubscribeScreenClick(int throttleMilliseconds, int clickCount);

private:
    Prefab cheatsPanel;
    Task watch;
};

// The developer panel: resources, stages, rifts, the game speed and the clock.
class CheatsPanelUiController : public Component {
public:
    void Wire(Fields& fields) override;
    void Close() { GetNode().Destroy(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Bind(Ref<Button>& button, std::function<void()> action);
    void BindKeepingOpen(Ref<Button>& button, std::function<void()> action);
    void Add(Ref<Button>& button, std::function<void()> action, bool mayClose);

    Ref<Toggle> autoCloseTgl;
    Ref<Button> debugViewer, clearAllStages, openExStage, reduceExStageAppearTime, reduceExStageDisappearTime, beStrong;
    Ref<Button> timeScaleX1, timeScaleX10, timeScaleX100, addExpX1, addExpX100, addGoldX10, addGoldX1000;
    Ref<Button> addCrystalX1, addCrystalX100, addSoulX1, addSoulX100, addLeaf, skipTutorial, toFurture, backNow, close;
    Ref<Button> unlockSkill, unlockItem, lvUpItem, maxItem, addSpirit12;
    Ref<InputField> passHours;
    Ref<Text> cheatNowTime;
};

// The last five log lines, newest first, over everything else. It listens only while it is shown.
class DebugViewerUiController : public Component {
public:
    static constexpr int kLines = 5;

    void Wire(Fields& fields) override { fields("context", context); }
    void Add(LogLevel level, const std::string& message);
    const std::array<std::string, kLines>& Lines() const { return str; }

private:
    void OnShow() override;
    void OnHide() override;

    Ref<Text> context;
    std::array<std::string, kLines> str;
    Object listener;
};

} // namespace Vellmor
