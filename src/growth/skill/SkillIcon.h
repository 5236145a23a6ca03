#pragma once

#include "engine/Engine.h"
#include "foundation/tables/SkillTables.h"

namespace Vellmor::UI {

class SkillInfo;

// One node of the two trees on the skill page: a battle skill learned with a skill point, or a talent raised a level
// at a time with souls. It shows its state by its tint and lock cover, and drives the info panel's button when chosen.
class SkillIcon : public Component {
public:
    enum class Status { Locked, Visible, Learnable, Activated };
    enum class SkillType { Battle, Talent };
    using IconSizeType = Spreadsheets::IconSizeType;

    void BattleSkillInitializer(const Spreadsheets::SkillBattleData& skillData,
                                const std::vector<const Spreadsheets::SkillBattleData*>& linkTarget, Node& skillContent);
    void TalentSkillInitializer(const Spreadsheets::SkillTalentData& skillData,
                                const std::vector<const Spreadsheets::SkillTalentData*>& linkTarget, Node& skillContent);

    // The node's offset in its content; throws for a cell outside the tree's grid.
    static Vec2 GetPosition(SkillType type, std::array<int, 2> coordinate);
    // The length of a line of `cells`, on a screen `screenHeight` pixels high.
    static float LineLength(SkillType type, float cells, float screenHeight);
    // One link line from a node to a linked row, beneath every node of the content.
    static Node& DrawLine(Node& node, Node& content, SkillType type, std::array<int, 2> from, std::array<int, 2> to,
                          const std::string& fromKey, const std::string& toKey);
    static std::array<int, 2> Coordinate(const std::vector<int>& cell) {
        return {cell.size() > 0 ? cell[0] : 0, cell.size() > 1 ? cell[1] : 0};
    }
    // A point of the screen lies no further than `margin` (a share of the screen) outside it.
    static bool InView(Vec2 point, float margin) {
        const float x = point.x / kScreenSize.x, y = point.y / kScreenSize.y;
        return x >= -margin && x <= 1 + margin && y >= -margin && y <= 1 + margin;
    }

    void InitialStatus();
    void Refresh();
    void Check();
    void RefreshGetButton();
    void Learn();
    void LevelUp();
    void RefressConflictSkill();
    void SetLocked(); // the page's reset at a rebirth
    // Where the scroll that unlocks a battle skill is found: its area and stage.
    static std::string ScrollSourceText(std::string_view key);
    // Hides the node's lines that lie well outside the view and shows the others.
    void CullLines();

    const std::string& SkillId() const { return GetNode().Name(); }
    Status Stat() const { return stat; }
    SkillType Type() const { return type; }
    bool CanLearn() const { return canLearn; }
    const std::vector<Ref<Node>>& Lines() const { return _lines; }
    void Wire(Fields& fields) override;

    static constexpr std::array<std::string_view, 4> kSoulSkills{"soul-atk", "soul-int", "soul-crt", "soul-mag"};

    inline static StaticEvent<SkillIcon&> OnClick;
    inline static StaticEvent<> OnLearnSkill, OnLearnTalent;
    Event<> OnRefresh;

    Ref<Image> iconImage;
    Ref<Node> Lv;
    Ref<Button> button;
    Color lockedColor{0.35f, 0.32f, 0.3f, 1}, visiableColor{0.6f, 0.58f, 0.55f, 1};
    Color learnableColor{0.85f, 0.83f, 0.8f, 1}, activatedColor{};
    float viewportOffset = 0.1f;
    float intervalSec = 1;

    std::string key;
    std::string Name, Desc;
    std::vector<std::string> link;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void InitialPosition();
    void InitialSize();
    void InitialSprite(const std::string& fileName, const std::string& path);
    template <class Row>
    void InitialLink(const std::vector<const Row*>& linkTarget);
    void Tint(Status status);
    void ShowLockCover(bool shown);
    void FindShared();
    void RefreshBattle();
    void RefreshTalent();
    std::string TalentPrerequisiteText() const;

    const Spreadsheets::SkillBattleData* skillData = nullptr;
    const Spreadsheets::SkillTalentData* talentData = nullptr;
    std::array<int, 2> _coordinate{};
    IconSizeType _size = IconSizeType::Medium;
    int defaultLv = 0, maxLv = 0;
    std::string preSkill;
    int preSkillLv = 0;
    int power = 0;
    Ref<Node> content;
    Status stat = Status::Locked;
    SkillType type = SkillType::Battle;
    bool canLearn = false;
    std::vector<Ref<Node>> _lines;

    // Shared by all the nodes of the page, found on first need.
    inline static RunStatic<Ref<Text>> skillText, skillTitleText;
    inline static RunStatic<Ref<Button>> _getButton;
    inline static RunStatic<Ref<SkillInfo>> _skillInfo;
};

} // namespace Vellmor::UI
