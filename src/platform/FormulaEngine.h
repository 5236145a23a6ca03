#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/Numbers.h"

namespace Vellmor {

struct FormulaError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Computes formulas in spreadsheet notation over named variables, parsing each text once.
// It knows + - * / ^ % ( ), the comparisons = <> < <= > >=, TRUE and FALSE, and the functions IF, AND, OR, NOT, MIN,
// MAX, SUM, ROUND, ROUNDUP, ROUNDDOWN, INT, POWER, SQRT, ABS, MOD, LN and EXP in any letter case.
class FormulaEngine {
public:
    FormulaEngine();
    FormulaEngine(FormulaEngine&&) noexcept;
    FormulaEngine& operator=(FormulaEngine&&) noexcept;
    ~FormulaEngine();

    void SetVariable(std::string_view name, double value);

    // Throws FormulaError for a text that cannot be read or a result that is not a finite number.
    double Evaluate(std::string_view formula);
    float EvaluateFloat(std::string_view formula) { return static_cast<float>(Evaluate(formula)); }
    int EvaluateInt(std::string_view formula) { return Nearest(Evaluate(formula)); }

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Vellmor
