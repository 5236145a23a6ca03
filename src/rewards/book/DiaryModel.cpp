/*
 * Keeps the read flag and date of one diary page in the save file under the page's own key. A page
 * without a record writes its defaults at once.
 */
#include "rewards/book/DiaryModel.h"

#include "foundation/boot/GameManager.h"
#include "foundation/save/SystemUserData.h"
#include "platform/Format.h"

namespace Vellmor {

DiaryModel::DiaryModel(const Spreadsheets::DiaryData& row) : row(&row) {
    if (!UserData::data().LoadInto(Format(SaveKeyF, Key()), *this)) Save();
}

std::string DiaryModel::ClearStageName() const {
    const std::vector<std::string> parts = Split(row->clearstageid, '_');
    // A stage id has to split into exactly two parts, a known area and a number; otherwise the
    // name is empty.
    const auto* area = parts.size() == 2 ? GameManager::AreaDataDict().Find(parts[0]) : nullptr;
    return area ? Format(Localize::Txt("Book_Dairy_Place"), area->Name(), parts[1]) : "";
}

std::string DiaryModel::Title() {
    if (getTime == 0) {
        const auto date = row->clearstageid.empty()
                              ? Core::SystemUserData::GameStartTime()
                              : UserData::data().TryLoad<DateTime>("ClearTime_" + row->clearstageid);
        // Without a date getTime stays 0, so the next call looks again.
        if (!date) return "";
        getTime = date->Ticks();
        Save();
    }
    return DateTime::FromTicks(getTime).ToString(Localize::Txt("Book_Dairy_DatePattern"));
}

void DiaryModel::SetIsRead(bool value) {
    isRead = value;
    Save();
}

void DiaryModel::Save() const { UserData::data().Save(Format(SaveKeyF, Key()), *this); }

} // namespace Vellmor
