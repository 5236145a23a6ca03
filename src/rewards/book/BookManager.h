#pragma once

#include "engine/Engine.h"

namespace Vellmor {

// The book page, which always opens on its first tab.
class BookManager : public Component {
public:
    void Wire(Fields& fields) override { fields("defaultTog", defaultTog); }
    void ShowDefault() { defaultTog->SetOn(true); }

    inline static StaticEvent<> OnEnableTab; // one frame after the book is shown

private:
    void OnShow() override {
        ShowDefault();
        After(0, [] { OnEnableTab(); });
    }

    Ref<Toggle> defaultTog;
};

} // namespace Vellmor
