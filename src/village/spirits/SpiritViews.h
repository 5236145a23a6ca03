#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "village/spirits/SpiritModel.h"

namespace Vellmor {

// The spirit cell and the effect row, which every spirit list and detail shares: one template each
// ("Prefabs/UI/Village/SpiritCell" and ".../SpiritEfRow"), filled by these functions.
namespace SpiritViews {

constexpr std::string_view nameLvF = "{0} <size=40>Lv.{1}</size>";
constexpr std::string_view efNameF = "{0}({1})";
constexpr std::string_view efValueF = "+ {0}%";
constexpr std::string_view expValueF = "{0}/{1}";

// Child 0 is the selection mark, child 1 the icon; "EfIcon/Ef1".."Ef3" the effect badges; "LinkIcon/image" the
// linked item's icon, shown when `withLink`.
void FillCell(Node& cell, const SpiritModel& spirit, bool withLink);
void SetCellSelected(Node& cell, bool selected);
// Shows the mark on the cell at `index` only.
void SelectOnly(Node& content, int index);
void OnCellClick(Node& cell, Object* owner, std::function<void()> onClick);

// "EfBG/EfName", "EfBG/Value", "EfBG/EfIcon"; an empty row shows only "EfBG/NoValue".
void ShowEffect(Node& row, const SpiritModel::EfRankType& effect);
void CleanEffect(Node& row);
// Row k shows effect k, or is emptied.
void ShowEffects(const std::vector<Ref<Node>>& rows, const SpiritModel& spirit);
std::string NameLv(const SpiritModel& spirit);
std::string ValueText(float value); // in general number format
// The rank's letter, S to E, in the rank's colour.
std::string RankLetter(Spreadsheets::Rank rank);

} // namespace SpiritViews

// The pop-up that shows spirits just won, one cell each and the detail of the selected one.
class SpiritRewardPopUp : public Component {
public:
    static constexpr std::string_view expValueF = "0/{0}"; // a spirit just won has no experience yet

    void Wire(Fields& fields) override;
    void Init(const std::vector<Sprite>& icons, const std::vector<SpiritModel*>& spirits);
    void RefreshInfo(const SpiritModel& spirit);
    void SetEfs(int row, const SpiritModel::EfRankType& effect);
    void CleanEfs(int row);

    Event<int> OnClickIcon;
    Event<> OnClickClose;

protected:
    void OnCreate() override;

    Ref<Image> infoIcon;
    Ref<Text> infoNameLv, infoExpValue;
    Ref<Slider> infoExpSlider;
    std::vector<Ref<Node>> infoEfs;
    Ref<Button> closeBtn;
    Ref<Node> spiritIconContent;
    Prefab cell;
};

// After an exception stage: hidden until its spirits are given.
class ExceptionStageWinSpiritUiView : public SpiritRewardPopUp {
    void OnCreate() override;
};

// After a bonus pack.
class SpiritBonusPopUp : public SpiritRewardPopUp {};

} // namespace Vellmor
