#pragma once

#include "engine/Engine.h"

namespace Vellmor {

// The pop-up that lists what a grant of the bonus window gave. It shows what its caller passes; the caller grants.
class BonusPopUp : public Component {
public:
    // `isDouble` doubles every amount but the skill points, for a claim doubled by a video.
    void Init(int skp, int soul, int gold, int crystal, int leaf, bool isDouble);
    // OK then hides the pop-up and opens the spirit window of the bonus window with `num` spirits. `Init` undoes it.
    void SetCloseBtnOpenSpiritWnd(int num, const std::string& rare);

    void Wire(Fields& fields) override;

private:
    struct Area {
        Ref<Node> area;
        Ref<Text> name;
        Ref<Text> value;
    };

    Ref<Text> titleText;
    Area skp, soul, gold, crystal, leaf;
    Ref<Text> skpDesc;
    Ref<Node> panel; // sized to what it shows
    Ref<Button> oKBtn;
};

} // namespace Vellmor
