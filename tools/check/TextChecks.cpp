#include <filesystem>
#include <regex>
#include <set>
#include <span>

#include "check/TableChecks.h"
#include "foundation/tables/TableReport.h"
#include "platform/DataFolder.h"
#include "platform/Strings.h"

namespace Vellmor::Check {
namespace {

using Spreadsheets::TableReport;

struct TextCell {
    std::string_view column;
    std::string text;
};

// The arrow counts as one: a talent's description is cut there at its top level.
std::string PlaceholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{[^{}]*\}|⇒)");
    const std::set<std::string> found(std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {});
    return found.empty() ? "none" : Join({found.begin(), found.end()}, " ");
}

// A text's four columns follow each other, Simplified Chinese first.
void CheckRowTexts(const std::vector<TextCell>& cells, size_t index, const TableReport& report) {
    for (size_t first = 0; first + 3 < cells.size(); ++first) {
        const std::string_view lead = cells[first].column;
        if (!lead.ends_with("Sc") && lead != "sc" && lead != "simplifiedChinese") continue;
        const std::span four(cells.data() + first, 4);
        const bool optional = lead == "hintSc"; // a tutorial step that locks no button has no hint
        if (optional && std::ranges::all_of(four, [](const TextCell& cell) { return cell.text.empty(); })) continue;

        const std::string expected = PlaceholdersOf(four[0].text);
        for (const TextCell& cell : four) {
            if (cell.text.empty()) {
                report.Add(index, cell.column, "the text is empty");
            } else if (const std::string own = PlaceholdersOf(cell.text); own != expected && !four[0].text.empty()) {
                report.Add(index, cell.column,
                           Format("its placeholders are {0}, but {1} has {2}", own, lead, expected));
            }
        }
    }
}

// Keys also reach Localize::Txt through lists and template fields. So besides the argument of a direct call, any quoted
// word counts as a key that begins like the keys in the table ("Setting_...") and is not a stage id or the like. A line
// that ends in the comment "save key" or "analytics name" is passed over.
class KeyFinder {
public:
    explicit KeyFinder(const Spreadsheets::UiText& table) {
        for (const auto& row : table.dataArray) {
            keys.Add(row.key);
            families.Add(Split(row.key, '_')[0]);
        }
    }

    std::vector<std::string> MissingIn(const std::string& line) const {
        static const std::regex kQuoted(R"re((Txt\(|GetText\(|"textKey": *)?"(\w+)"(\s*\+)?)re");
        std::vector<std::string> missing;
        for (std::sregex_iterator match(line.begin(), line.end(), kQuoted), end; match != end; ++match) {
            const std::string word = (*match)[2];
            const bool isWhole = !(*match)[3].matched && !word.ends_with('_');
            if (isWhole && ((*match)[1].matched || LooksLikeKey(word)) && !keys.Contains(word)) missing.push_back(word);
        }
        return missing;
    }

private:
    bool LooksLikeKey(const std::string& word) const {
        const auto parts = Split(word, '_');
        return parts.size() > 1 && families.Contains(parts[0]) && !ParseInt(parts[1]) && parts[1] != "Ex";
    }

    OrderedSet<std::string> keys;
    OrderedSet<std::string> families;
};

} // namespace

void CheckLanguages(const Configs::Config& config, std::vector<std::string>& problems) {
    Configs::Config::ForEachTable(config, [&](std::string_view name, const auto& table) {
        size_t index = 0;
        for (auto row : table.dataArray) {
            std::vector<TextCell> cells;
            auto collect = [&]<class T>(std::string_view column, const T& field) {
                if constexpr (std::is_same_v<T, std::string>) cells.push_back({column, field});
            };
            row.Fields(collect);
            CheckRowTexts(cells, index++, {name, problems, &table.places});
        }
    });
}

void CheckTextKeys(const Configs::Config& config, const std::string& folder, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder)) return;
    const KeyFinder finder(config.uiText);
    const std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
    for (const fs::path& file : files) {
        if (file.extension() != ".cpp" && file.extension() != ".h" && file.extension() != ".json") continue;
        int number = 0;
        for (const std::string& line : Split(ReadWholeFile(file).value_or(""), '\n')) {
            ++number;
            if (!Contains(line, "\"") || line.ends_with("// save key") || line.ends_with("// analytics name")) continue;
            for (const std::string& key : finder.MissingIn(line)) {
                problems.push_back(Format("{0}: line {1}: \"{2}\" is not a key of UiText.csv",
                                          file.lexically_relative(folder).string(), number, key));
            }
        }
    }
}

} // namespace Vellmor::Check
