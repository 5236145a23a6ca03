/*
 * Turns CSV text into rows of cells with libcsv, whose callbacks add each cell to the last row and
 * open the next row at each row end.
 */
#include "platform/Csv.h"

#include <csv.h>

#include <stdexcept>

#include "platform/Format.h"

namespace Vellmor {

std::vector<CsvRow> ParseCsv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    using Rows = std::vector<CsvRow>;
    Rows rows(1); // the last one is being read
    const auto onCell = [](void* cell, size_t size, void* target) {
        static_cast<Rows*>(target)->back().emplace_back(size ? static_cast<const char*>(cell) : "", size);
    };
    const auto onRowEnd = [](int, void* target) { static_cast<Rows*>(target)->emplace_back(); };

    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser, [](unsigned char) { return 0; }); // blanks around a text belong to it
    // csv_parse stops early at a misplaced quote, and csv_fini reports one still open at the end
    // of the text.
    const bool whole = csv_parse(&parser, text.data(), text.size(), onCell, onRowEnd, &rows) == text.size() &&
                       csv_fini(&parser, onCell, onRowEnd, &rows) == 0;
    csv_free(&parser);
    if (!whole) {
        throw std::runtime_error(
            Format("row {0}, column {1}: misplaced or unclosed quote", rows.size(), rows.back().size() + 1));
    }
    // For two lines "a,b" and "c", the callbacks leave {a,b}, {c} and an empty row, because
    // csv_fini also ends a last line without a line break.
    rows.pop_back();
    return rows;
}

} // namespace Vellmor
