/*
 * Evaluates formulas on one engine per run, whose "Lv" is set anew before each evaluation by
 * level. "Lv" keeps its last value, so code that uses Engine() directly sees the level of the
 * latest call.
 */
#include "foundation/Calc.h"

#include "engine/core/RunStatic.h"
#include "platform/Format.h"
#include "platform/Strings.h"

namespace Vellmor::Calc {
namespace {

RunStatic<FormulaEngine> engine;

FormulaEngine& EngineAt(int level) {
    engine->SetVariable("Lv", level);
    return *engine;
}

} // namespace

void Startup() { engine = FormulaEngine(); }
void DefineVariables() { EngineAt(1); }
FormulaEngine& Engine() { return *engine; }

float FloatAt(std::string_view formula, int level) { return EngineAt(level).EvaluateFloat(formula); }
int IntAt(std::string_view formula, int level) { return EngineAt(level).EvaluateInt(formula); }

std::string StringReplace(std::string_view source) {
    constexpr struct {
        const char *tag, *colour;
    } kHighlights[] = {{"ef", "#FFAF93"}, {"sk", "#D9FFBD"}, {"st", "#FFEC8B"}, {"tu", "#E07F00"}};
    std::string text(source);
    for (const auto& [tag, colour] : kHighlights) {
        // With "ef", "<ef>12</ef>" becomes "<color=#FFAF93>12</color>". The four closing tags all
        // turn into the same "</color>".
        text = Replace(text, Format("<{0}>", tag), Format("<color={0}>", colour));
        text = Replace(text, Format("</{0}>", tag), "</color>");
    }
    return text;
}

} // namespace Vellmor::Calc
