#pragma once

#include <string>

#include "foundation/tables/RewardTables.h"

namespace Vellmor {

// One page of the diary. It unlocks with the first clear of its stage, and keeps that day as its date.
class DiaryModel {
public:
    static constexpr std::string_view SaveKeyF = "Diary_{0}";

    explicit DiaryModel(const Spreadsheets::DiaryData& row);

    template <class V>
    void Fields(V& v) {
        v("isRead", isRead)("getTime", getTime);
    }

    const std::string& Key() const { return row->id; }
    std::string Desc() const { return row->Text(); }
    // Empty for a page without a stage.
    std::string ClearStageName() const;
    // The date; empty while the page is locked. The first reading after the unlock dates the page.
    std::string Title();
    bool IsUnlock() { return !Title().empty(); }
    int64_t GetTime() const { return getTime; }
    bool IsRead() const { return isRead; }
    void SetIsRead(bool value);

private:
    void Save() const;

    const Spreadsheets::DiaryData* row;
    bool isRead = false;
    int64_t getTime = 0; // ticks; 0 until it is dated
};

} // namespace Vellmor
