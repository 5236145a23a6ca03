#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace Vellmor::Spreadsheets {
struct TutorialsInfoData;
}

namespace Vellmor {
class EquipItemModel;

// Leads a new player through the screens in nineteen steps. A step is queued once its condition holds; the lowest
// queued one is shown as a bubble next to the control to use, and ends when the player has used it or the control
// went away. Until its step starts, a control that a step introduces lies under a lock that only shows a hint.
// Finished steps are stored under "Tutorials" and never shown again.
class TutorialsManager : public Component {
public:
    static constexpr int kSteps = 19;
    static constexpr std::string_view SaveKey = "Tutorials";
    static constexpr std::string_view GiftSaveKey = "Tutorials/Gift"; // save key: the rift step's gift was given

    // One control that a lock may cover and a bubble may point at.
    struct UnlockSet {
        std::string name;
        Ref<Node> parent;
        Ref<Node> go; // the lock made last for it
        void Wire(Fields& fields);
    };

    static Ref<TutorialsManager> Instance() { return *instance; }

    void Wire(Fields& fields) override;

    // Runs the steps from now on; the scene change calls it once the battle page is up.
    void StartTur();
    // Forgets every step (they all come back in the next run), takes the bubble and the locks away and stops.
    void Skip();
    // The finished bubble ends the running step.
    void StepOver();
    void Save();

    Node& MakeInfoPop(int dir, const std::string& text, Node& aimTrans);
    // Inside the target, at that share of its width and height from its lower left.
    Node& MakeInfoPop(int dir, const std::string& text, Node& aimTrans, float x, float y);
    // The control of the first lock target of that name; none for an unknown name.
    Node* UnlockTrans(std::string_view name) const;
    void InitLocks();

    int CurStep() const { return curStep; }
    const std::vector<int>& WaitStep() const { return waitStep; }
    const std::vector<bool>& OverStep() const { return overStep; }
    Node* InfoGo() const { return onInfoGo.Get(); }
    Node* LockInfoGo() const { return lockInfoGo.Get(); }
    const std::vector<UnlockSet>& UnlockSets() const { return _unlockSets; }

    bool isCheatSkip = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnHide() override;

    const std::vector<Spreadsheets::TutorialsInfoData>& Rows() const;
    void AddTriggers();
    bool QueueCondition(int step) const;
    Routine DoSteps();
    void CheckOverSteps();
    bool Done(int step) const { return step < std::ssize(overStep) && overStep[step]; }
    static EquipItemModel* ItemToLink();
    bool IsQueued(int step) const;
    bool ToggleOn(std::string_view name) const;
    static bool ToggleOn(const Node* node);
    static bool FirstActiveToggleOn(const Node* node);
    static bool WindowOpen(bool (*is)(const Node&));
    UnlockSet* FindSet(std::string_view name);
    void RemoveLock(std::string_view name);
    void Finish();
    void Stop();
    void UpdateTexts();
    void EndBookStep();
    Node* Target() const { return bubbleTran.Get(); }
    bool TargetIsSelf() const { return bubbleTran.Get() == &GetNode(); }

    std::vector<UnlockSet> _unlockSets;
    Prefab lockBtn;
    Prefab infoPop;
    Ref<Node> skillContent, equipUpBtn, battleToggle, statusToggle, refreshBtn, areaContent, rebornWnd, buildPlan;
    Ref<Node> battleUpper, bookUpper, bookToggle;

    std::vector<int> waitStep;
    Ref<Node> onInfoGo;
    Ref<Node> lockInfoGo;
    size_t lockInfoRow = 0; // the row whose hint `lockInfoGo` shows
    int curStep = -1;
    std::vector<bool> overStep;
    std::vector<Task> obsers;
    Ref<Node> bubbleTran;
    bool soulAtkListened = false;
    bool refreshListened = false;
    Ref<Button> bookButton;     // the book page's extra button of the last step
    Ref<Node> uiRoot;

    inline static RunStatic<Ref<TutorialsManager>> instance;
};

} // namespace Vellmor
