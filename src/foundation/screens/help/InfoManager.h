#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Vellmor::Core {

// Opens the help pop-ups, whose texts are the rows of the table Info.
class InfoManager : public Component {
public:
    // Throws for a key without a row.
    static void ShowInfo(const std::string& key);

    inline static StaticEvent<const std::string&> OnClicked;

private:
    void OnFirstFrame() override;

    inline static RunStatic<Prefab> _infoPopupWnd;
};

} // namespace Vellmor::Core
