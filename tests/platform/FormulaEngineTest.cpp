/*
 * Checks the formula evaluator from outside. Variables are set on an engine by name, then a
 * formula's text is evaluated to a double, an int or a float. One test covers operators and
 * functions, one follows changing variables across two engines, and one expects a FormulaError.
 */
#include "platform/FormulaEngine.h"

#include <gtest/gtest.h>

namespace Vellmor {
namespace {

TEST(FormulaEngine, ComputesAsASpreadsheetDoes) {
    // Lv is 5 throughout. ROUND takes halves away from zero, so its first row gives 3 - 1 + 1300 =
    // 1302. ROUNDUP also leaves zero, ROUNDDOWN nears it and INT goes down: -2 - 1 - 2 + 29 = 24.
    const std::pair<const char*, double> cases[] = {
        {"=2 + Lv * 3 ^ 2", 47},
        {"IF(Lv=4, 1, 2) + Lv", 7}, // the comparison must not assign
        {"if (Lv<>5, 1, 0) + (Lv>=5) + (Lv<=4) + (Lv==5)", 2},
        {"IF(AND(Lv>1, OR(FALSE, NOT(0))), Max(1, Lv, 3), 0) + MIN(Lv, 2)", 7},
        {"ROUND(2.5, 0) + ROUND(-0.5) + ROUND(1250, -2)", 1302},
        {"ROUND(1.005, 2)", 1.01},
        {"ROUNDUP(0.1 * 3, 1)", 0.3},
        {"ROUNDUP(-1.2, 0) + ROUNDDOWN(-1.8, 0) + INT(-1.2) + INT(0.29 * 100)", 24},
        {"MOD(-1, 3) + POWER(2, 3) + SQRT(16) + ABS(-1) + 200 * 5%", 25},
        {"IF(Lv=5, 1, 1 / (Lv - 5))", 1},
    };
    FormulaEngine engine;
    engine.SetVariable("Lv", 5);
    for (const auto& [formula, expected] : cases) EXPECT_DOUBLE_EQ(engine.Evaluate(formula), expected) << formula;
}

TEST(FormulaEngine, AParsedFormulaFollowsTheVariablesOfItsOwnEngine) {
    FormulaEngine first, second;
    first.SetVariable("Lv", 5);
    second.SetVariable("Lv", 1);
    EXPECT_EQ(first.EvaluateInt("Lv / 2"), 2);
    for (int i = 0; i < 100; ++i) first.SetVariable("Other" + std::to_string(i), i);
    first.SetVariable("Lv", 7);
    // 3.5 gives 4 where 2.5 gave 2: EvaluateInt takes a half to the even neighbour.
    EXPECT_EQ(first.EvaluateInt("Lv / 2"), 4);
    EXPECT_EQ(second.EvaluateFloat("Lv / 2"), 0.5f);
}

TEST(FormulaEngine, RefusesWhatHasNoValue) {
    FormulaEngine engine;
    for (const char* formula : {"", "1 +", "Level", "NOPE(1)", "1,5", "1 / 0", "SQRT(-1)", "MIN()", "\"text\"", "等级(1)"}) {
        EXPECT_THROW(engine.Evaluate(formula), FormulaError) << formula;
    }
}

} // namespace
} // namespace Vellmor
