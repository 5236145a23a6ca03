#pragma once

#include "foundation/tables/TableReport.h"

#include <string>
#include <vector>

#include "platform/Ordered.h"

// Declares a row's columns, once, in the order of the sheet:
//
//     VELLMOR_COLUMNS((String, key) (int, level))
//
// gives the public fields `key` and `level`, and the Fields listing by which the loader and the save file reach them.
#define VELLMOR_COLUMNS(columns)                     \
    VELLMOR_COLUMNS_END(VELLMOR_DECLARE_A columns)   \
    template <class V>                               \
    void Fields(V& v) {                              \
        VELLMOR_COLUMNS_END(VELLMOR_VISIT_A columns) \
    }

// The A and B macros take turns in eating one pair; the name left over at the end is pasted into an empty macro.
#define VELLMOR_DECLARE_A(Type, name) \
    Type name{};                      \
    VELLMOR_DECLARE_B
#define VELLMOR_DECLARE_B(Type, name) \
    Type name{};                      \
    VELLMOR_DECLARE_A
#define VELLMOR_VISIT_A(Type, name) \
    v(#name, name);                 \
    VELLMOR_VISIT_B
#define VELLMOR_VISIT_B(Type, name) \
    v(#name, name);                 \
    VELLMOR_VISIT_A
#define VELLMOR_COLUMNS_END(...) VELLMOR_COLUMNS_PASTE(__VA_ARGS__)
#define VELLMOR_COLUMNS_PASTE(...) __VA_ARGS__##_END
#define VELLMOR_DECLARE_A_END
#define VELLMOR_DECLARE_B_END
#define VELLMOR_VISIT_A_END
#define VELLMOR_VISIT_B_END

namespace Vellmor::Spreadsheets {

using String = std::string;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using Formula = std::string; // of "Lv", for Calc

// One worksheet, read from content/tables/<name>.csv.
template <class Row>
struct Table {
    std::vector<Row> dataArray; // in the order of the sheet
    std::vector<RowPlace> places; // the file and row of each, for reports
};

// The rows of a table by their key. It points into the table.
template <class Row, class Key = std::string>
class RowDict {
public:
    explicit RowDict(const Table<Row>& table, Key Row::*keyColumn = &Row::key) {
        for (const Row& row : table.dataArray) rows.Set(row.*keyColumn, &row);
    }

    const Row& operator[](KeyView<Key> key) const { return *rows.At(key); } // throws for a missing key
    const Row* Find(KeyView<Key> key) const { return rows.Get(key); }
    bool Contains(KeyView<Key> key) const { return rows.Contains(key); }
    size_t size() const { return rows.size(); }

private:
    OrderedMap<Key, const Row*> rows;
};

} // namespace Vellmor::Spreadsheets
