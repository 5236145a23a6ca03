#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace Vellmor::Controllers {

// The title page's list of recent auto-saves, about five minutes apart.
class SaveListController : public Component {
public:
    static constexpr size_t ShowLimit = 5;
    static constexpr size_t IntervalCount = 10;

    void UpdateUi();
    static void PopupConfirmWindow(std::function<void()> action);
    void Close();
    void Wire(Fields& fields) override;

private:
    void OnCreate() override { cancelBtn->onClick.Add(this, &SaveListController::Close); }
    void OnShow() override { UpdateUi(); }

    Ref<Node> listGo;
    Ref<Button> cancelBtn;
};

} // namespace Vellmor::Controllers
