#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Vellmor {

// Holds the texts of a stage-clear notice that is no longer shown.
class StageClearInfo : public Component {
public:
    inline static RunStatic<Ref<StageClearInfo>> instance;

    void ShowInfo(std::string_view /*currentStage*/) {}
    void Wire(Fields& fields) override { fields("title", title)("contents", contents); }

    Ref<Text> title, contents;

private:
    void OnCreate() override { instance = this; }
};

} // namespace Vellmor
