/*
 * Evaluates spreadsheet formulas with muParser. Evaluate gets a parser from State, which builds
 * one the first time it meets a formula text and keeps it for later calls. The parsers read the
 * variables through pointers, so a new value set by SetVariable counts at the next evaluation
 * without parsing again. Parser errors from any of these steps leave Evaluate as FormulaError.
 */
#include "platform/FormulaEngine.h"

#include <muParser.h>

#include <cctype>
#include <numeric>

#include "platform/Format.h"
#include "platform/Ordered.h"
#include "platform/Strings.h"

namespace Vellmor {
namespace {

// The parser's own spelling, in which a lone "=" would assign to the variable on its left.
std::string Translate(std::string_view formula) {
    std::string source = Replace(Trim(formula), "<>", "!=");
    if (source.starts_with('=')) source.erase(0, 1);
    std::string text;
    for (size_t i = 0; i < source.size(); ++i) {
        const bool inComparison = i > 0 && Contains("<>!=", source.substr(i - 1, 1));
        // Doubles a lone "=", so "a=b" becomes "a==b", and leaves "<=", ">=", "!=" and "==" alone.
        // At the last character, i + 1 reads the string's terminating null, which is allowed.
        if (source[i] == '=' && !inComparison && source[i + 1] != '=') text += '=';
        if (source[i] == '(') {
            while (text.ends_with(' ')) text.pop_back();
            // Function names are defined in capitals and the parser minds case, so the letters
            // before a bracket are raised: "round (x)" becomes "ROUND(x)". Variable names
            // elsewhere keep their case.
            for (auto c = text.rbegin(); c != text.rend() && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
                *c = static_cast<char>(std::toupper(*c));
            }
        }
        text += source[i];
    }
    return text;
}

// Spreadsheets round the decimal that they show, so 0.1 * 3 rounded up to one place is 0.3.
double RoundToPlaces(const double* args, int count, double (*toWhole)(double)) {
    if (count > 2) throw mu::ParserError("Too many parameters for a rounding function");
    // Negative places round to tens or hundreds: -1 gives a scale of 0.1.
    const double scale = std::pow(10.0, count == 2 ? std::trunc(args[1]) : 0);
    const double scaled = args[0] * scale;
    const double nearestHalf = std::round(scaled * 2) / 2;
    // A value within a relative 1e-14 of a whole or a half is taken as exactly that. So 0.1 * 3,
    // scaled to a hair above 3, counts as 3 and is not raised to 4.
    return toWhole(std::abs(scaled - nearestHalf) <= std::abs(scaled) * 1e-14 ? nearestHalf : scaled) / scale;
}

// Takes -2.1 to -3, where ceil alone would give -2.
double AwayFromZero(double x) { return std::copysign(std::ceil(std::abs(x)), x); }

void DefineSpreadsheetFunctions(mu::Parser& parser) {
    using List = const double*;
    // Clearing has to come before the definitions, as it would wipe them too. It leaves formulas
    // only the functions and constants named here.
    parser.ClearFun();
    parser.ClearConst();
    parser.DefineConst("TRUE", 1);
    parser.DefineConst("FALSE", 0);
    parser.DefinePostfixOprt(
        "%", +[](double x) { return x / 100; });
    // Both branches are computed before the call, and the one not chosen is simply dropped.
    parser.DefineFun(
        "IF", +[](double test, double yes, double no) { return test != 0 ? yes : no; });
    parser.DefineFun(
        "AND", +[](List x, int n) -> double { return std::count(x, x + n, 0.0) == 0; });
    parser.DefineFun(
        "OR", +[](List x, int n) -> double { return std::count(x, x + n, 0.0) < n; });
    parser.DefineFun(
        "NOT", +[](double x) -> double { return x == 0; });
    parser.DefineFun(
        "MIN", +[](List x, int n) { return *std::min_element(x, x + n); });
    parser.DefineFun(
        "MAX", +[](List x, int n) { return *std::max_element(x, x + n); });
    parser.DefineFun(
        "SUM", +[](List x, int n) { return std::accumulate(x, x + n, 0.0); });
    parser.DefineFun(
        "ROUND", +[](List x, int n) { return RoundToPlaces(x, n, std::round); });
    parser.DefineFun(
        "ROUNDUP", +[](List x, int n) { return RoundToPlaces(x, n, AwayFromZero); });
    parser.DefineFun(
        "ROUNDDOWN", +[](List x, int n) { return RoundToPlaces(x, n, std::trunc); });
    parser.DefineFun(
        "INT", +[](double x) { return RoundToPlaces(&x, 1, std::floor); });
    parser.DefineFun(
        "POWER", +[](double x, double y) { return std::pow(x, y); });
    parser.DefineFun(
        "SQRT", +[](double x) { return std::sqrt(x); });
    parser.DefineFun(
        "ABS", +[](double x) { return std::abs(x); });
    // The result takes the sign of the divisor: MOD(-7, 3) is -7 + 9 = 2, where fmod would give
    // -1.
    parser.DefineFun(
        "MOD", +[](double x, double y) { return x - y * std::floor(x / y); });
    parser.DefineFun(
        "LN", +[](double x) { return std::log(x); });
    parser.DefineFun(
        "EXP", +[](double x) { return std::exp(x); });
}

} // namespace

struct FormulaEngine::State {
    HashMap<std::string, double> variables; // the parsers point into its nodes
    HashMap<std::string, std::unique_ptr<mu::Parser>> parsers;

    mu::Parser& ParserOf(std::string_view formula) {
        if (const auto found = parsers.find(formula); found != parsers.end()) return *found->second;
        auto parser = std::make_unique<mu::Parser>();
        parser->EnableOptimizer(false); // it would regroup "Lv * 3 / 10" and change the last digit
        DefineSpreadsheetFunctions(*parser);
        for (auto& [name, value] : variables) parser->DefineVar(name, &value);
        parser->SetExpr(Translate(formula));
        // SetExpr does not yet compile the formula; this trial run does, throwing on unknown
        // names, and GetNumResults needs it. Since storing comes last, a formula that fails is not
        // kept and can succeed once its variable is set.
        parser->Eval();
        if (parser->GetNumResults() != 1) throw mu::ParserError("A comma stands outside a function");
        return *parsers.emplace(formula, std::move(parser)).first->second;
    }
};

FormulaEngine::FormulaEngine() : state(std::make_unique<State>()) {}
// Moving hands over the State itself, so the parsers' pointers to the variables stay valid. These
// members are defined here because unique_ptr needs the complete State to delete it.
FormulaEngine::FormulaEngine(FormulaEngine&&) noexcept = default;
FormulaEngine& FormulaEngine::operator=(FormulaEngine&&) noexcept = default;
FormulaEngine::~FormulaEngine() = default;

void FormulaEngine::SetVariable(std::string_view name, double value) {
    if (const auto found = state->variables.find(name); found != state->variables.end()) {
        // Overwrites in place, keeping the address that existing parsers hold.
        found->second = value;
    } else {
        state->variables.emplace(name, value);
    }
}

double FormulaEngine::Evaluate(std::string_view formula) {
    try {
        const double result = state->ParserOf(formula).Eval();
        // Turns a division by zero or the root of a negative number into an error instead of
        // passing infinity or NaN on. The throw is caught just below, so it gets the same message
        // form.
        if (!std::isfinite(result)) throw mu::ParserError("The result is not a finite number");
        return result;
    } catch (const mu::ParserError& error) {
        throw FormulaError(Format("bad formula \"{0}\": {1}", formula, error.GetMsg()));
    }
}

} // namespace Vellmor
