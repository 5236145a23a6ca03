/*
 * Writes a default configuration and a header line for each of its tables, then adds rows on
 * request. AddRow sorts its cells by the columns the constructor listed, so the headers come
 * first.
 */
#pragma once

#include "foundation/tables/Config.h"
#include "platform/Records.h"
#include "support/TempFolder.h"

namespace Vellmor::Testing {

// A content folder whose tables are all there, and empty until a test adds rows.
class SmallContent : public TempFolder {
public:
    using Cells = OrderedMap<std::string, std::string>;

    SmallContent() {
        const Configs::Config empty;
        Put("resources/Config.json", ToJson(empty));
        // An empty Row names its own columns through Fields, so the headers follow the record
        // types.
        Configs::Config::ForEachTable(empty, [&]<class Row>(const std::string& name, const Spreadsheets::Table<Row>&) {
            auto list = [&](const char* column, auto&) { sheets[name].columns.push_back(column); };
            Row().Fields(list);
            AddLine(name, sheets[name].columns);
        });
    }

    // Cells that are not named stay empty.
    void AddRow(const std::string& table, const Cells& cells) {
        std::vector<std::string> line;
        // The quotes keep a comma inside its cell.
        for (const std::string& column : sheets.At(table).columns) line.push_back('"' + cells.Get(column) + '"');
        AddLine(table, line);
    }

private:
    struct Sheet {
        std::vector<std::string> columns;
        std::string text;
    };

    void AddLine(const std::string& table, const std::vector<std::string>& cells) {
        // The text grows in memory, and the file is written from its first line each time.
        Put("tables/" + table + ".csv", sheets[table].text += Join(cells, ",") + "\n");
    }

    OrderedMap<std::string, Sheet> sheets;
};

} // namespace Vellmor::Testing
