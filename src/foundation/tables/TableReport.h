#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Format.h"

namespace Vellmor::Spreadsheets {

// Where a row of a table came from: a table may be split over several files.
struct RowPlace {
    std::string file; // "tables/UiText.csv"
    size_t line = 0;  // as a spreadsheet program numbers it: the header is row 1
};

// Notes the faults of one table. Rows are numbered as a spreadsheet program shows them: the header is row 1.
struct TableReport {
    std::string_view table;
    std::vector<std::string>& problems;
    const std::vector<RowPlace>* places = nullptr; // by row index; without it the table is one file

    void Add(std::string_view fault) const { problems.push_back(Format("tables/{0}.csv: {1}", table, fault)); }
    void Add(size_t rowIndex, std::string_view column, std::string_view fault) const {
        if (places && rowIndex < places->size()) {
            const RowPlace& place = (*places)[rowIndex];
            problems.push_back(Format("{0}: row {1}, column {2}: {3}", place.file, place.line, column, fault));
            return;
        }
        Add(Format("row {0}, column {1}: {2}", rowIndex + 2, column, fault));
    }
};

} // namespace Vellmor::Spreadsheets
