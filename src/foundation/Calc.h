#pragma once

#include <string>
#include <string_view>

#include "platform/FormulaEngine.h"

// The one evaluator of the tables' formulas, and the highlight tags of their texts.
namespace Vellmor::Calc {

void Startup();         // begins with a fresh engine
void DefineVariables(); // "Lv" = 1
FormulaEngine& Engine();

// A formula's value with "Lv" set to `level`. The whole number is the nearest, halves to the even neighbour.
float FloatAt(std::string_view formula, int level);
int IntAt(std::string_view formula, int level);

// Turns <ef>, <sk>, <st> and <tu> (effect values, skill names, stats, tutorial terms) into colour tags.
std::string StringReplace(std::string_view source);

} // namespace Vellmor::Calc
