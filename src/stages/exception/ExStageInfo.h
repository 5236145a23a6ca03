#pragma once

#include <optional>

#include "engine/Engine.h"
#include "services/ads/VideoOffer.h"
#include "stages/exception/ExStage.h"

namespace Vellmor::UI {

// The window of a rift that is up: its name and ladder, what the next level pays, its monsters and what they gain,
// the time left, and the leaves that entering costs. A video gives a few leaves, three times a day.
class ExStageInfo : public Component {
public:
    static constexpr const char* AdScene = "LeafBonus";
    static constexpr int kMinLeafGain = 1, kMaxLeafGain = 3; // leaves a video gives

    // One window at a time; the area of the last visit when none is given.
    static void Open(std::optional<std::string> areaId = std::nullopt);
    static void Close();

    void Wire(Fields& fields) override;
    void Enter();
    void OnGetLeavesButtonClick();

    inline static StaticEvent<int> OnLeavesUsed;
    inline static StaticEvent<> OnLeavesObtained;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    bool InitMonsters(const Spreadsheets::ExceptionLevelData& level);
    void InitProperties(const Spreadsheets::ExceptionLevelData& level);
    void Refresh();
    void RefreshLeafButton();
    // Pays a video offered at `offeredAt`, also when the window closed meanwhile.
    static void GetLeaves(DateTime offeredAt, const Ref<ExStageInfo>& window);
    static int LeafCap();
    // The player is in this window's rift already.
    bool IsInside() const;

    inline static RunStatic<std::string> _areaId;
    inline static RunStatic<Ref<Node>> _gameObject;

    Ref<Text> investNo, progress, crystal, gold, soul, spirit, remainTime, leavesNow, leavesAfter,
        adToGetLeavesTimesTxt;
    Ref<Text> titleText, basedescText, closetimeText, numberText, progressText, dropsText, monsterText, monsterStatus;
    Ref<Text> getText, enterText, enterdescText;
    Ref<Node> spiritMaxHint, monsters, monsterProperties;
    Ref<Image> leavesArrow;
    Color leavesColorNotEnough = Color::Rgb(0xE0604A);
    Color _leavesColorEnough;
    Ref<Button> enterButton, getLeavesBtn;
    std::vector<Ref<Image>> monsterImages;
    Modules::Map::ExStage::Progress* _exStageProgress = nullptr;
    bool filled = false; // the level's data could be shown
    VideoOffer video;
};

// The small notice of the leaves that a video gave.
class LeafPopup : public Component {
public:
    void Wire(Fields& fields) override;
    void Init(int value);
    // The cap is reached: for a video that could no longer give any leaf.
    void Init();

private:
    void OnFirstFrame() override;

    Ref<Text> mainTxt, bonusTxt;
    Ref<Button> okBtn;
    Ref<Node> bonusPanel;
};

} // namespace Vellmor::UI
