/*
 * Fills the shared spirit cells and effect rows, and runs the reward pop-up built from them. The
 * free functions find their parts by child position or path, so they depend on the layout of the
 * templates. The pop-up makes one cell per spirit in Init and shows one spirit's detail in
 * RefreshInfo. It decides nothing itself: clicks go out through OnClickIcon and OnClickClose, and
 * the subscriber chooses what to show and when to close.
 */
#include "village/spirits/SpiritViews.h"

#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "village/equipment/EfsIconData.h"

namespace Vellmor {

namespace SpiritViews {

// Sets each badge to shown or hidden, so a cell can be filled again for a spirit with fewer
// effects.
void FillCell(Node& cell, const SpiritModel& spirit, bool withLink) {
    cell.Child(1).Need<Image>().sprite = spirit.Icon();
    const auto& effects = spirit.EfsRef();
    for (int k = 0; k < 3; ++k) {
        Node& badge = cell.At(Format("EfIcon/Ef{0}", k + 1));
        badge.SetShown(k < std::ssize(effects));
        if (k < std::ssize(effects)) badge.Need<Image>().sprite = EfsIconData::Get().GetIcon(effects[k].type);
    }
    // The link part is optional in a cell; without it this step is skipped.
    if (Node* link = cell.Find("LinkIcon/image")) {
        const Sprite icon = withLink ? spirit.ConnectIcon() : Sprite{};
        link->Need<Image>().sprite = icon;
        // Hides the whole frame around the icon, not just the image, when there is no link or
        // links are not wanted.
        link->Parent()->SetShown(static_cast<bool>(icon));
    }
}

void SetCellSelected(Node& cell, bool selected) { cell.Child(0).SetShown(selected); }

// An index outside the list, such as -1, clears every mark.
void SelectOnly(Node& content, int index) {
    const auto cells = content.Children();
    for (int i = 0; i < std::ssize(cells); ++i) SetCellSelected(*cells[i], i == index);
}

void OnCellClick(Node& cell, Object* owner, std::function<void()> onClick) {
    cell.Need<Button>().onClick.Add(owner, std::move(onClick));
}

std::string RankLetter(Spreadsheets::Rank rank) {
    // Each rank in a colour of its own, so that the letter reads apart from the name it follows.
    static constexpr std::string_view kColours[] = {"FF8A4C", "E58CFF", "6EC1FF", "8FDB6E", "E8DFCC", "A89E8C"};
    const auto index = static_cast<size_t>(rank);
    const std::string letter(EnumName(rank));
    // A rank beyond the colour list comes back as a plain letter instead of reading past the end.
    if (index >= std::size(kColours)) return letter;
    return Format("<color=#{0}>{1}</color>", kColours[index], letter);
}

std::string ValueText(float value) {
    std::string text = Format("{0}", value);
    return text;
}

void ShowEffect(Node& row, const SpiritModel::EfRankType& effect) {
    // In the language of now: the player may have picked another since the spirit was read.
    const auto* type = GameManager::EfTypeDataDict().Find(effect.type);
    // The name stored in the effect serves only when its type has no row in the table.
    const std::string name =
        type ? Localize::Select(type->nameSc, type->nameTc, type->nameJp, type->nameEn) : effect.name;
    row.Need<Text>("EfBG/EfName").SetText(Format(efNameF, name, RankLetter(effect.rank)));
    row.Need<Text>("EfBG/Value").SetText(Format(efValueF, ValueText(effect.value)));
    row.Need<Image>("EfBG/EfIcon").sprite = EfsIconData::Get().GetIcon(effect.type);
    // Rows are reused, so this must undo all that CleanEffect hides, and the other way round. A
    // part added to one belongs in the other too.
    row.At("EfBG/EfName").Show();
    row.At("EfBG/Value").Show();
    row.At("EfBG/EfIcon").Show();
    row.At("EfBG/NoValue").Hide();
}

void CleanEffect(Node& row) {
    row.At("EfBG/EfName").Hide();
    row.At("EfBG/Value").Hide();
    row.At("EfBG/EfIcon").Hide();
    row.At("EfBG/NoValue").Show();
}

// Goes by the number of rows: effects beyond the last row are not shown.
void ShowEffects(const std::vector<Ref<Node>>& rows, const SpiritModel& spirit) {
    const auto& effects = spirit.EfsRef();
    for (int k = 0; k < std::ssize(rows); ++k) {
        if (k < std::ssize(effects)) {
            ShowEffect(*rows[k], effects[k]);
        } else {
            CleanEffect(*rows[k]);
        }
    }
}

std::string NameLv(const SpiritModel& spirit) { return Format(nameLvF, spirit.Name(), spirit.Lv()); }

} // namespace SpiritViews

void SpiritRewardPopUp::Wire(Fields& fields) {
    fields("infoIcon", infoIcon)("infoNameLv", infoNameLv)("infoExpSlider", infoExpSlider)("infoExpValue", infoExpValue);
    fields("infoEfs", infoEfs)("closeBtn", closeBtn)("spiritIconContent", spiritIconContent)("cell", cell);
}

void SpiritRewardPopUp::OnCreate() {
    closeBtn->onClick.Add(this, [this] { OnClickClose(); });
}

// The base call comes first because it connects the close button, which this override would
// otherwise leave dead. The node then stays hidden until Init shows it.
void ExceptionStageWinSpiritUiView::OnCreate() {
    SpiritRewardPopUp::OnCreate();
    GetNode().Hide();
}

// Needs an icon for each spirit, at the same index. The spirit pointers are used only during this
// call; the click handlers keep just the index and the cell. The first cell is marked, but its
// detail is not filled in, so the caller must follow with RefreshInfo.
void SpiritRewardPopUp::Init(const std::vector<Sprite>& icons, const std::vector<SpiritModel*>& spirits) {
    GetNode().Show();
    // Cells from an earlier call are removed before new ones are added.
    for (Node* old : spiritIconContent->Children()) old->Destroy();
    for (int i = 0; i < std::ssize(spirits); ++i) {
        Node& made = Instantiate(cell, spiritIconContent.Get());
        made.SetName(spirits[i]->Key());
        SpiritViews::FillCell(made, *spirits[i], false);
        // Replaces the icon that FillCell has just set with the one handed in.
        made.Child(1).Need<Image>().sprite = icons[i];
        const Ref<Node> shown = made;
        SpiritViews::OnCellClick(made, this, [this, i, shown] {
            // The subscriber is told first, then the mark moves to the clicked cell, found by
            // comparing nodes rather than positions.
            OnClickIcon(i);
            for (Node* other : spiritIconContent->Children()) SpiritViews::SetCellSelected(*other, other == shown.Get());
        });
        SpiritViews::SelectOnly(*spiritIconContent, 0);
    }
}

void SpiritRewardPopUp::RefreshInfo(const SpiritModel& spirit) {
    infoIcon->sprite = spirit.Icon();
    infoNameLv->SetText(SpiritViews::NameLv(spirit));
    infoExpSlider->SetValue(0);
    // Inside the class, expValueF is its own "0/{0}", which hides the two-part format of
    // SpiritViews: a limit of 165 is filled in after a fixed zero, and the spirit's real
    // experience is not read.
    infoExpValue->SetText(Format(expValueF, MathHelper::NumToStr(static_cast<float>(spirit.MaxExp()))));
    const auto& effects = spirit.EfsRef();
    for (int k = 0; k < std::ssize(infoEfs); ++k) {
        if (k < std::ssize(effects)) {
            SetEfs(k, effects[k]);
        } else {
            CleanEfs(k);
        }
    }
}

void SpiritRewardPopUp::SetEfs(int row, const SpiritModel::EfRankType& effect) {
    // at() throws for a row outside infoEfs; the loop in RefreshInfo stays within it.
    SpiritViews::ShowEffect(*infoEfs.at(row), effect);
}
void SpiritRewardPopUp::CleanEfs(int row) { SpiritViews::CleanEffect(*infoEfs.at(row)); }

} // namespace Vellmor
