/*
 * Reads the game's tables and resource paths, checks them, and goes on to the next table after a
 * problem, so that one run reports on all of them. For each table, Sheet gathers the cells of its
 * files, finds the columns by name and turns the cells into typed rows; then CheckKeys looks at
 * the keys and FormulaCheck computes the formulas. The rows and their places run side by side, so
 * that a report can name the file and row. The later checks run only if reading the table gave no
 * problem.
 */
#include "foundation/tables/Config.h"

#include <algorithm>
#include <filesystem>

#include "foundation/tables/TableReport.h"
#include "platform/Csv.h"
#include "platform/DataFolder.h"
#include "platform/FormulaEngine.h"
#include "platform/Records.h"

namespace Vellmor::Configs {
namespace {

using namespace Spreadsheets;

template <class T>
bool Take(T& field, const std::optional<T>& parsed) {
    if (parsed) field = *parsed;
    return parsed.has_value();
}

// An empty cell is 0, false or an empty list, but never an enumeration's first value.
template <class T>
bool ReadCell(const std::string& cell, T& field) {
    // Text is taken as it is, spaces included; only a backslash followed by n becomes a line
    // break. The enumeration case also stands before the test for an empty cell, so that a blank
    // one fails.
    if constexpr (std::is_same_v<T, std::string>) {
        field = Replace(cell, "\\n", "\n");
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return Take(field, ParseEnum<T>(Trim(cell)));
    } else if (Trim(cell).empty()) {
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        field = cell == "true" || cell == "TRUE"; // spreadsheet programs write capitals
        return field || cell == "false" || cell == "FALSE";
    } else if constexpr (std::is_same_v<T, float>) {
        return Take(field, ParseFloat(cell));
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = ParseInt(cell);
        // The range is tested before the number is narrowed to T, which could otherwise change its
        // value without a word: 300 in an unsigned eight-bit field would become 44.
        return number && std::in_range<T>(*number) && Take<T>(field, number);
    } else {
        // Each part is appended and then read in place by this same function. An empty part stops
        // the reading: "4, 5" gives 4 and 5, while "4,,5" fails after the 4.
        return std::ranges::all_of(Split(cell, ','), [&](const std::string& part) {
            return !Trim(part).empty() && ReadCell(Trim(part), field.emplace_back());
        });
    }
}

template <class T>
std::string Expected() {
    if constexpr (std::is_enum_v<T>) {
        const auto names = EnumNames(T{});
        return "one of " + Join({names.begin(), names.end()}, ", ");
    }
    if (std::is_same_v<T, bool>) return "true or false";
    if (std::is_same_v<T, float>) return "a number";
    if (std::is_integral_v<T>) return "a whole number in range";
    return std::is_same_v<T, Ints> ? "a list of whole numbers" : "a list without empty entries";
}

// The cells of a table: its file "tables/<Table>.csv", then the files of the folder "tables/<Table>/" in the order of
// their names, which must have the same header. A large table is split so that each area of the game keeps its own.
class Sheet {
public:
    Sheet(const std::string& contentFolder, const TableReport& tableReport) : report(tableReport) {
        const std::string main = Format("tables/{0}.csv", report.table);
        // A failure in here becomes one report for the whole table. If the main file fails, the
        // header stays empty and Read gives no rows.
        try {
            const auto text = ReadWholeFile(contentFolder + "/" + main);
            if (!text) throw std::runtime_error("the file is missing");
            rows = ParseCsv(*text);
            if (rows.empty()) throw std::runtime_error("row 1: the header is missing");
            header = std::move(rows.front());
            rows.erase(rows.begin());
            // Row 1 is the header, so the first data row, index 0, is row 2 of the file. From here
            // on, places must grow in step with rows.
            for (size_t index = 0; index < rows.size(); ++index) places.push_back({main, index + 2});
            ReadParts(contentFolder);
        } catch (const std::runtime_error& error) {
            report.Add(error.what());
        }
    }

    std::vector<RowPlace> places;

    template <class Row>
    std::vector<Row> Read() const {
        const auto positions = FindColumns<Row>();
        if (!positions) return {};
        std::vector<Row> result(rows.size());
        for (size_t index = 0; index < rows.size(); ++index) {
            if (!HasAllCells(index)) continue;
            // Fields visits the columns in the same order in which FindColumns stored the
            // positions, so one step of the iterator for each field is enough. It starts again for
            // every row.
            auto position = positions->begin();
            auto read = [&]<class T>(std::string_view column, T& field) {
                const std::string& cell = rows[index][*position++];
                if (!ReadCell(cell, field))
                    report.Add(index, column, Format("\"{0}\" is not {1}", cell, Expected<T>()));
            };
            result[index].Fields(read);
        }
        return result;
    }

private:
    void ReadParts(const std::string& contentFolder) {
        const std::filesystem::path folder = Format("{0}/tables/{1}", contentFolder, report.table);
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) return;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".csv") names.push_back(entry.path().filename().string());
        // The order in which a folder is listed is not fixed; sorting keeps the order of the rows
        // the same on each machine.
        std::ranges::sort(names);
        for (const std::string& name : names) {
            const std::string file = Format("tables/{0}/{1}", report.table, name);
            const auto text = ReadWholeFile(contentFolder + "/" + file);
            if (!text) throw std::runtime_error(file + " cannot be read");
            auto partRows = ParseCsv(*text);
            if (partRows.empty() || partRows.front() != header)
                throw std::runtime_error(file + ": row 1: the header differs from that of " + Format("tables/{0}.csv", report.table));
            for (size_t index = 1; index < partRows.size(); ++index) {
                rows.push_back(std::move(partRows[index]));
                places.push_back({file, index + 1});
            }
        }
    }

    // Columns that the row does not have are a designer's own notes.
    template <class Row>
    std::optional<std::vector<size_t>> FindColumns() const {
        // No header means that the constructor has already reported why, so nothing is added.
        if (header.empty()) return std::nullopt;
        std::vector<size_t> positions;
        bool complete = true;
        auto find = [&](std::string_view column, auto&) {
            // With the header note, key, level and the fields key and level, the positions are 1
            // and 2. A missing column gets the header's size, but then complete is false and the
            // positions are thrown away.
            positions.push_back(std::ranges::find(header, column) - header.begin());
            const auto count = std::ranges::count(header, column);
            if (count == 1) return;
            report.Add(Format("row 1, column {0}: the column is {1}", column, count == 0 ? "missing" : "repeated"));
            complete = false;
        };
        Row().Fields(find);
        return complete ? std::optional(positions) : std::nullopt;
    }

    bool HasAllCells(size_t index) const {
        const size_t count = rows[index].size();
        if (count == header.size()) return true;
        // The column named is the first one without a cell: with 3 cells under 5 columns it is the
        // fourth, at index 3. For a row that is too long it is the last column.
        report.Add(index, header[std::min(count, header.size() - 1)],
                   Format("the row has {0} cells and the header {1}", count, header.size()));
        return false;
    }

    const TableReport& report;
    CsvRow header;
    std::vector<CsvRow> rows;
};

// The column that tells a table's rows apart, and the row's key. Two tables are read by position alone.
struct RowKey {
    std::string_view column;
    std::string text;
};
RowKey KeyOf(const auto& row) { return {"key", ToText(row.key)}; }
RowKey KeyOf(const DiaryData& row) { return {"id", row.id}; }
RowKey KeyOf(const LoginBonusData& row) { return {"day", ToText(row.day)}; }
RowKey KeyOf(const PayPackData& row) { return {"subkey", row.Key()}; }
RowKey KeyOf(const ExceptionStageData& row) { return {"exceptionStageKey", row.exceptionStageKey}; }
// Here a key may repeat as long as the level differs, so both go into the text.
RowKey KeyOf(const ExceptionLevelData& row) { return {"level", Format("{0} level {1}", row.key, row.level)}; }
RowKey KeyOf(const ShopMasterData&) { return {}; }
RowKey KeyOf(const TutorialsInfoData&) { return {}; }

template <class Row>
void CheckKeys(const std::vector<Row>& rows, const TableReport& report) {
    // Of three rows with the keys A, B, A only the third is reported.
    OrderedSet<std::string> seen;
    for (size_t index = 0; index < rows.size(); ++index) {
        const RowKey key = KeyOf(rows[index]);
        if (key.column.empty()) return;
        if (key.text.empty()) {
            report.Add(index, key.column, "the key is empty");
        } else if (!seen.Add(key.text)) {
            report.Add(index, key.column, Format("duplicate key \"{0}\"", key.text));
        }
    }
}

// Computes the formulas of one table at every level that play can ask for.
class FormulaCheck {
public:
    explicit FormulaCheck(const TableReport& tableReport) : report(tableReport) {}

    // Tables without formulas end here and pass.
    void Check(size_t, const auto&) {}

    void Check(size_t index, const SkillTalentData& row) {
        Compute(index, "ef1", row.ef1, 0, row.maxLv);
        // Most talents have one effect.
        if (!row.ef2.empty()) Compute(index, "ef2", row.ef2, 0, row.maxLv);
        if (!row.ef3.empty()) Compute(index, "ef3", row.ef3, 0, row.maxLv);
        Compute(index, "ugSoul", row.ugSoul, 0, row.maxLv);
    }

    void Check(size_t index, const SpiritStatusData& row) { Compute(index, "status", row.status, 1, kSpiritLevels); }

    void Check(size_t index, const ItemData& row) {
        if (row.itemType == ItemType::Scroll) {
            if (!ParseInt(row.ugGold)) report.Add(index, "ugGold", "a scroll's cost must be a whole number");
            if (!ParseFloat(row.ugTime)) report.Add(index, "ugTime", "a scroll's time must be a number");
        }
        if (!row.IsEquipment()) return;
        // The formulas may name these variables, so they are set before the first Compute. They
        // stay in the engine until the next piece of equipment replaces them.
        engine.SetVariable("Ef1UnlockLv", row.ef1UnlockLv);
        engine.SetVariable("Ef2UnlockLv", row.ef2UnlockLv);
        engine.SetVariable("Ef3UnlockLv", row.ef3UnlockLv);
        Compute(index, "ugGold", row.ugGold, 0, row.maxLv);
        Compute(index, "ugCrystal", row.ugCrystal, 0, row.maxLv);
        Compute(index, "ugTime", row.ugTime, 0, row.maxLv);
        Compute(index, "ef1Limit", row.ef1Limit, row.ef1UnlockLv, row.maxLv);
        Compute(index, "ef2Limit", row.ef2Limit, row.ef2UnlockLv, row.maxLv);
        Compute(index, "ef3Limit", row.ef3Limit, row.ef3UnlockLv, row.maxLv);
    }

private:
    static constexpr int kSpiritLevels = 100;
    static constexpr int kMostLevels = 1000;

    void Compute(size_t index, std::string_view column, const Formula& formula, int firstLevel, int lastLevel) {
        // At most 1001 levels are tried, and at least one: from 0 to 3 tries all four, from 0 to
        // 5000 ends at 1000, and from 10 to 5 tries level 10 alone. The saturating arithmetic
        // keeps extreme table values from overflowing.
        const int steps = std::clamp(SaturatingSubtract(lastLevel, firstLevel), 0, kMostLevels);
        for (int step = 0; step <= steps; ++step) {
            const int level = SaturatingAdd(firstLevel, step);
            try {
                engine.SetVariable("Lv", level);
                engine.Evaluate(formula);
            } catch (const FormulaError& error) {
                // The first failing level ends the loop, so a formula gives one report and not one
                // for each level.
                return report.Add(index, column, Format("{0} (Lv = {1})", error.what(), level));
            }
        }
    }

    const TableReport& report;
    FormulaEngine engine;
};

void LoadPaths(const std::string& contentFolder, Config& config, std::vector<std::string>& problems) {
    // A file that cannot be read becomes an empty text, which is not JSON, so one message covers
    // both cases.
    const auto paths = Value::Parse(ReadWholeFile(contentFolder + "/resources/Config.json").value_or(""));
    if (!paths) return problems.push_back("resources/Config.json: the file is missing or is not JSON");
    auto read = [&](std::string_view name, std::string& field) {
        if (Take(field, FromValue<std::string>((*paths)[name]))) return;
        problems.push_back(Format("resources/Config.json: \"{0}\" is missing or is not a text", name));
    };
    config.Fields(read);
}

} // namespace

std::unique_ptr<const Config> Config::Load(const std::string& contentFolder, std::vector<std::string>& problems) {
    auto config = std::make_unique<Config>();
    LoadPaths(contentFolder, *config, problems);
    ForEachTable(*config, [&]<class Row>(std::string_view name, Table<Row>& table) {
        TableReport report{name, problems};
        // Counted anew for each table, so that a problem in an earlier one does not stop the
        // checks here.
        const size_t earlier = problems.size();
        Sheet sheet(contentFolder, report);
        table.places = sheet.places;
        // The sheet keeps a reference to this report, so what it reports by row index during Read
        // can find the places. They must therefore be set before that call.
        report.places = &table.places;
        table.dataArray = sheet.Read<Row>();
        if (problems.size() > earlier) return; // half-read rows would only add false alarms
        CheckKeys(table.dataArray, report);
        FormulaCheck formulas(report);
        for (size_t index = 0; index < table.dataArray.size(); ++index) formulas.Check(index, table.dataArray[index]);
    });
    return config;
}

std::unique_ptr<const Config> Config::Load(const std::string& contentFolder) {
    std::vector<std::string> problems;
    auto config = Load(contentFolder, problems);
    // The caller gets the collected problems in one message, joined by line breaks, or else a
    // Config without any.
    if (!problems.empty()) throw std::runtime_error(Join(problems, "\n"));
    return config;
}

} // namespace Vellmor::Configs
