#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Format.h"

namespace Vellmor::Spreadsheets {

// Notes the faults of one table. Rows are numbered as a spreadsheet program shows them: the header is row 1.
struct TableReport {
    std::string_view table;
    std::vector<std::string>& problems;

    void Add(std::string_view fault) const { problems.push_back(Format("tables/{0}.csv: {1}", table, fault)); }
    void Add(size_t rowIndex, std::string_view column, std::string_view fault) const {
        Add(Format("row {0}, column {1}: {2}", rowIndex + 2, column, fault));
    }
};

} // namespace Vellmor::Spreadsheets
