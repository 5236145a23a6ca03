#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vellmor {

// The one confirmation dialog. Either button hides it first and then runs its action.
class CommonConfirmWindow : public Component {
public:
    using Action = std::function<void()>;
    static constexpr std::string_view kTemplate = "Prefabs/UI/Common Confirm Window";

    // A new dialog, filled and opened on the window layer; closing destroys it. Labels may be changed afterwards.
    static CommonConfirmWindow& Open(std::string_view title, std::string_view desc, Action applyAction = {},
                                     Action cancelAction = {}, bool clickBackgroundToClose = false);

    // Without an apply action only the cancel button is shown. Resets both labels.
    void Init(std::string_view title, std::string_view desc, Action applyAction, Action cancelAction);
    void SetTitle(std::string_view title) { titleText->SetText(title); }
    void SetDesc(std::string_view desc) { descText->SetText(desc); }
    void SetApplyText(std::string_view text) { applyButton->SetLabel(text); }
    void SetCancelText(std::string_view text) { cancelButton->SetLabel(text); }
    void ShowNoButton(bool b);
    void Close();

    void Wire(Fields& fields) override;

    Ref<Text> titleText, descText;
    Ref<Button> cancelButton, applyButton;

private:
    void Bind(Button& button, Action action);
};

} // namespace Vellmor
