#pragma once

#include "engine/Engine.h"
#include "services/ads/VideoOffer.h"

namespace Vellmor::UI {

// The window of the offline bonus, already granted when it opens. A video grants the same once more.
class OfflineBonusPopup : public Component {
public:
    static constexpr const char* AdScene = "OfflineBonus";

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void GetBonus();
    void OnAdsReady();
    void Ok();

    Ref<Text> text, titleText, okText, expTitle, soulTitle, goldTitle, expText, goldText, soulText, adsButtonText;
    Ref<Node> expArea, goldArea, soulArea, expBonusArea, goldBonusArea, soulBonusArea;
    Ref<Button> adsButton, okButton;
    bool _isBonusGot = false;
    VideoOffer video;
};

} // namespace Vellmor::UI
