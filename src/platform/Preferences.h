#pragma once

#include "platform/SaveFile.h"

namespace Vellmor {

// Small values that belong to the device and not to a saved game. Every change is written at once.
class Preferences {
public:
    explicit Preferences(DataFolder& dataFolder);

    bool HasKey(std::string_view key) const { return file.KeyExists(key); }

    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        return file.Load(key, std::move(fallback));
    }

    template <class T>
    void Set(std::string_view key, const T& value) {
        file.Save(key, value);
        Write();
    }

    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    void Write();

    DataFolder& folder;
    SaveFile file;
};

} // namespace Vellmor
