#pragma once

#include "engine/Engine.h"
#include "foundation/tables/SkillTables.h"

namespace Vellmor::UI {

// One node of the build-plan tree: a copy of a battle skill that is recorded into the plan on show instead of being
// learned. Nodes are recorded along the links from "mee1", and only the last one can be taken back.
class BuildPlanIcon : public Component {
public:
    enum class Status { Locked, Visible, Recorded };

    void BattleSkillInitializer(const Spreadsheets::SkillBattleData& skillData,
                                const std::vector<const Spreadsheets::SkillBattleData*>& linkTarget, Node& skillContent,
                                int i);
    static bool isSkillRecorded(std::string_view id, int plan);
    void InitialStatus();
    void Refresh();
    void Check();
    // Its name and description, in the language of now: the tree is made once, and the player may pick another.
    void ReadTexts();
    void RefreshGetButton();
    void Record();
    void Reset();
    int getLinkingCount(int plan) const;
    void SetLocked();
    // Hides the node's lines that lie well outside the view and shows the others.
    void CullLines();
    Status Stat() const { return stat; }
    bool CanRecord() const { return canRecord; }
    void Wire(Fields& fields) override;

    inline static StaticEvent<BuildPlanIcon&> OnClick;
    inline static StaticEvent<> OnRecord, OnReset;
    Event<> OnRefresh;

    Ref<Image> iconImage;
    Ref<Button> button;
    Ref<Node> numBg, outlineGo, unlockMark;
    Ref<Text> numText;
    Color lockedColor{0.35f, 0.32f, 0.3f, 1}, visiableColor{0.75f, 0.72f, 0.68f, 1}, recordedColor{};
    float viewportOffset = 0.1f;
    float intervalSec = 1;

    std::string key, Name, Desc;
    int plan = 1;
    std::vector<std::string> link;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void FindShared();

    const Spreadsheets::SkillBattleData* skillData = nullptr;
    std::array<int, 2> _coordinate{};
    std::string preSkill;
    bool _isInited = false;
    Ref<Node> content;
    Status stat = Status::Locked;
    bool canRecord = false;
    std::vector<Ref<Node>> _lines;
};

// The panel that slides up under the build-plan tree: the chosen node's name and the record or take-back button.
class BuildPlanInfo : public Component {
public:
    static constexpr const char* BtnRecord = "记录";
    static constexpr const char* BtnUndo = "撤销";

    void Initializer(BuildPlanIcon& node);
    void PlayForward();
    void Rewind();
    void Wire(Fields& fields) override;

    Ref<Button> button;
    Ref<Text> name, desc, btnActive, subText;
    float hiddenOffset = -700;

private:
    void OnCreate() override;
    void SlideTo(float progress);

    Vec2 restingPosition;
    Task slide;
    float shown = 0;
    Ref<BuildPlanIcon> shownIcon; // the node whose tale the panel tells
};

} // namespace Vellmor::UI

namespace Vellmor::Core {

// Colours the lines of the build-plan tree after the plan on show.
class BuildPlanLineManager : public Component {
public:
    void Setup();
    static bool isLinking(std::string_view sk1, std::string_view sk2);
    void RefreshSkill();
    void Wire(Fields& fields) override { fields("content", content); }

    inline static StaticEvent<> OnRefreshSkill;

private:
    void OnShow() override { RefreshSkill(); }

    Ref<Node> content;
    std::vector<Ref<Image>> _skillLineImage;
    bool subscribed = false;
};

} // namespace Vellmor::Core
