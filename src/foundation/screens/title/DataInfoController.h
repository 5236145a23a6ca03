#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/SaveFile.h"

namespace Vellmor::Controllers {

// One row of the save list: when the copy was made, how far the hero had come, and a button to go back to it.
class DataInfoController : public Component {
public:
    void Init(const std::string& saveFilePath);
    // Makes the row's copy the save file.
    void Load();
    void Wire(Fields& fields) override;

    // Receives the row's `Load`, to run once the player has confirmed.
    std::function<void(std::function<void()>)> onLoadClicked;

private:
    void OnCreate() override;

    Ref<Text> descTxt;
    Ref<Button> loadBtn;
    std::optional<SaveFile> _saveFile;
};

} // namespace Vellmor::Controllers
