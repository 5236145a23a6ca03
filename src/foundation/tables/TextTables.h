#pragma once

#include "foundation/Localize.h"
#include "foundation/tables/Columns.h"
#include "foundation/tables/Enums.h"

// clang-format off
namespace Vellmor::Spreadsheets {

// One story page.
struct StoryData {
    VELLMOR_COLUMNS(
        (String, key) (Trigger, trigger) (String, triggerValue) (String, picName)
        (String, nextStory) // "a" ends the story
        (String, sc) (String, tc) (String, jp) (String, en)
    )

    std::string Text() const { return Localize::Select(sc, tc, jp, en); }
};

// One tutorial step; its number is the row's position.
struct TutorialsInfoData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, unlockbtn) // buttons locked until this step, separated by commas; "-" for none
        (String, textSc) (String, textTc) (String, textJp) (String, textEn)
        (String, hintSc) (String, hintTc) (String, hintJp) (String, hintEn)
        (int16_t, logdir) // 0 left-up, 1 right-up, 2 left-down, 3 right-down
    )

    std::string Text() const { return Localize::Select(textSc, textTc, textJp, textEn); }
    std::string Hint() const { return Localize::Select(hintSc, hintTc, hintJp, hintEn); }
};

// One help pop-up.
struct InfoData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, titleSc) (String, titleTc) (String, titleJp) (String, titleEn)
        (String, descSc) (String, descTc) (String, descJp) (String, descEn)
    )

    std::string Title() const { return Localize::Select(titleSc, titleTc, titleJp, titleEn); }
    std::string Desc() const { return Localize::Select(descSc, descTc, descJp, descEn); }
};

// One interface text.
struct UiTextData {
    VELLMOR_COLUMNS(
        (String, key)
        (String, simplifiedChinese) (String, traditionalChinese) (String, japanese) (String, english)
    )
};

using Story = Table<StoryData>;
using TutorialsInfo = Table<TutorialsInfoData>;
using Info = Table<InfoData>;
using UiText = Table<UiTextData>;

} // namespace Vellmor::Spreadsheets
// clang-format on
