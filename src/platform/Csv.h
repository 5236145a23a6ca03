#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vellmor {

using CsvRow = std::vector<std::string>;

// The rows of a CSV text, without blank lines and without the byte-order mark that spreadsheet programs write.
// Throws std::runtime_error, naming the row and the cell, for a misplaced or unclosed quote.
std::vector<CsvRow> ParseCsv(std::string_view text);

} // namespace Vellmor
