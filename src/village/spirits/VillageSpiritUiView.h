#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace Vellmor {

class SpiritModel;

// The spirit tab of the village: the owned spirits, the detail of the selected one, how many are owned against how
// many may be, and the buttons to strengthen, evolve and release. Before the first spirit it shows the places to fill
// and where spirits come from.
class VillageSpiritUiView : public Component {
public:
    // The selected spirit; it stays selected while the page is hidden.
    static SpiritModel* selModel() { return _selModel->get(); }
    static void ClearSel() { _selModel->reset(); }

    void Wire(Fields& fields) override;
    void RefreshSpirits();
    Node& SpiritIconContent() const { return *spiritIconContent; }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnFirstFrame() override;
    void UpdateUi();
    void LabelButtons();
    void EmptyDetail();
    Routine Rebuild();
    void OnSel(const std::shared_ptr<SpiritModel>& spirit, Node& cell);
    void OpenFusion(int type);
    void OpenRelease();

    Ref<Image> spiritIcon, EquitIcon;
    Ref<Text> nameLv, expTitle, expValue, descText;
    Ref<Slider> expSlider;
    std::vector<Ref<Node>> efsTrans;
    Ref<Button> intensifyBtn, evolutionBtn, byeBtn;
    Ref<Text> intensifyBtnText, evolutionBtnText, byeBtnText;
    Ref<Node> spiritIconContent, SpiritNumInfo;
    Ref<Node> emptyNote;
    Sprite emptyIcon; // shown dark in the picture while there is no spirit
    Prefab cell, compromiseWnd, byeWnd;
    Task rebuild;

    inline static RunStatic<std::shared_ptr<SpiritModel>> _selModel;
};

// Asks whether to release the selected spirit for good. Nothing is refunded; a linked item keeps a key that finds no
// spirit any more.
class SpiritByeUiView : public Component {
public:
    void Wire(Fields& fields) override;
    void Init();
    void Close();
    void DoLeave();

private:
    void OnCreate() override;

    Ref<Button> ok, cancel;
    Ref<Text> NoticeText, OkText, CancelText;
    std::shared_ptr<SpiritModel> _targetModel;
    bool isInit = false;
};

} // namespace Vellmor
