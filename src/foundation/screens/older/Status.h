#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Singleton.h"

namespace Vellmor {

// The first status page: the hero's figures in columns of text, and a rebirth button with its warning.
class Status : public Singleton<Status> {
public:
    void Refresh();
    void Reborn();
    void Accept();
    void Cancel() { warningFrame->Hide(); }
    void ShowGiftInfo() { SetGiftInfoShown(true); }
    void HideGiftInfo() { SetGiftInfoShown(false); }
    static void LockButton(Button& button);
    static void UnlockButton(Button& button);
    void Wire(Fields& fields) override;

    Ref<Text> rateLeftText, rateRightText, giftText, playerText, abilityLeftText, abilityRightText;
    Ref<Button> rebornButton;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override { Refresh(); }
    void SetGiftInfoShown(bool shown);

    Ref<Node> warningFrame;
    Ref<Node> giftInfo; // none, since the registry that handed it out is gone
};

} // namespace Vellmor
