#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Vellmor {

// Knows the player's language and the interface texts. Every scene has one, and the newest is the one in use.
class LocalizationManager : public Component {
public:
    static constexpr std::string_view SimplifiedChinese = "Simplified Chinese";
    static constexpr std::string_view TraditionalChinese = "Traditional Chinese";
    static constexpr std::string_view Japanese = "Japanese";
    static constexpr std::string_view English = "English";
    static constexpr std::string_view SaveKey = "Language";

    static Ref<LocalizationManager> Instance() { return *instance; }
    // Views that stay open set their texts again.
    inline static StaticEvent<> OnLanguageChange;

    std::string GetText(std::string_view key) const;
    std::string ReturnTextByLanguage(std::string_view sc, std::string_view tc, std::string_view jp,
                                     std::string_view en) const;

    // Takes the language that the save names; again when the save has been replaced.
    void UseSavedLanguage();
    // Also selects the font's face, and raises `OnLanguageChange`.
    void SetLanguage(std::string_view value);

    void Wire(Fields& fields) override;

    std::string language{SimplifiedChinese};
    bool debugMode = false; // warn of missing keys

private:
    void OnCreate() override;

    inline static RunStatic<Ref<LocalizationManager>> instance;
};

} // namespace Vellmor
