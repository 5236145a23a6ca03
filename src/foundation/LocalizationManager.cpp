/*
 * Picks the player's language from the save, matches the font face to it and looks texts up in
 * that language. A new manager replaces the previous one in OnCreate, and the Localize functions
 * go through the current instance, so one must exist before they are called.
 */
#include "foundation/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/draw/Fonts.h"
#include "engine/scene/Fields.h"
#include "foundation/Localize.h"
#include "foundation/save/UserData.h"
#include "foundation/tables/DesignData.h"

namespace Vellmor {
namespace {

// The in-memory file comes first, because a choice made on the title page has not reached the disk yet.
std::string SavedLanguage() {
    const std::string fallback(LocalizationManager::SimplifiedChinese);
    if (auto chosen = UserData::data().TryLoad<std::string>(LocalizationManager::SaveKey)) return *chosen;
    // Without a save file, the title page is about to restore the backup.
    const auto backup = UserData::HasData() ? std::nullopt : UserData::ReadBackup();
    // A save file that names no language gives Simplified Chinese, without a look at the backup.
    return backup ? backup->Load(LocalizationManager::SaveKey, fallback) : fallback;
}

// English takes the Japanese face, whose quotation marks are narrow.
FontFace FaceOf(std::string_view language) {
    if (language == LocalizationManager::SimplifiedChinese) return FontFace::SimplifiedChinese;
    return language == LocalizationManager::TraditionalChinese ? FontFace::TraditionalChinese : FontFace::Japanese;
}

} // namespace

std::string LocalizationManager::GetText(std::string_view key) const {
    const auto* row = DesignData::Get().uiText.Find(key);
    // A missing key is shown as itself.
    if (!row) {
        if (debugMode) Log::Warning("没有在多语言文件中找到该Key：" + std::string(key));
        return std::string(key);
    }
    if (language == TraditionalChinese) return row->traditionalChinese;
    if (language == Japanese) return row->japanese;
    // An unknown language falls back to Simplified Chinese here, whereas ReturnTextByLanguage logs
    // an error and returns "error".
    return language == English ? row->english : row->simplifiedChinese;
}

std::string LocalizationManager::ReturnTextByLanguage(std::string_view sc, std::string_view tc, std::string_view jp,
                                                      std::string_view en) const {
    if (language == SimplifiedChinese) return std::string(sc);
    if (language == TraditionalChinese) return std::string(tc);
    if (language == Japanese) return std::string(jp);
    if (language == English) return std::string(en);
    Log::Error("没有找到该语言的对应数据：" + language);
    return "error";
}

void LocalizationManager::Wire(Fields& fields) { fields("debugMode", debugMode); }

void LocalizationManager::UseSavedLanguage() { SetLanguage(SavedLanguage()); }

void LocalizationManager::SetLanguage(std::string_view value) {
    language = value;
    // The face changes before the event, so that listeners setting their texts again already get
    // the new font. The choice is not written to the save here.
    Fonts::SetFace(FaceOf(language));
    OnLanguageChange();
}

void LocalizationManager::OnCreate() {
    // Set directly rather than through SetLanguage, so creation does not raise OnLanguageChange.
    language = SavedLanguage();
    Fonts::SetFace(FaceOf(language));
    // The former manager's whole node goes at once, and before `instance` is set: afterwards
    // Instance() would be this manager, which would destroy itself.
    if (Instance()) Instance()->GetNode().DestroyNow();
    instance = this;
}

std::string Localize::Txt(std::string_view key) { return LocalizationManager::Instance()->GetText(key); }

std::string Localize::Select(std::string_view sc, std::string_view tc, std::string_view jp, std::string_view en) {
    return LocalizationManager::Instance()->ReturnTextByLanguage(sc, tc, jp, en);
}

} // namespace Vellmor
