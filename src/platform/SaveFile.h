#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Records.h"

namespace Vellmor {

class DataFolder;

// A typed key-value file, held in memory. Changes reach the disk only with Sync. It stores whatever Records.h can
// convert; a stored value of the wrong type is logged, once, and reads as absent.
class SaveFile {
public:
    // Empty, whatever the disk holds under that name.
    SaveFile(DataFolder& dataFolder, std::string fileName);

    // None when the file is missing or is not a whole save file. The disk is left as it is.
    static std::optional<SaveFile> Read(DataFolder& folder, const std::string& name);
    // The file's content, or empty. One whose content is not a save is logged and kept aside as
    // "<name>.broken<number>"; one that the system will not let us read is logged and left where it is.
    static SaveFile Open(DataFolder& folder, const std::string& name);
    // The system's errno when the file is there but cannot be read at all, whatever it holds; none otherwise.
    static std::optional<int> OpenError(DataFolder& folder, const std::string& name);

    const std::string& Name() const { return name; }
    void SetName(std::string fileName) { name = std::move(fileName); }

    template <class T>
    void Save(std::string_view key, const T& value) {
        values.Set(key, ToValue(value));
    }

    template <class T>
    T Load(std::string_view key, T fallback = {}) const {
        LoadInto(key, fallback);
        return fallback;
    }
    std::string Load(std::string_view key, const char* fallback) const { return Load<std::string>(key, fallback); }

    template <class T>
    std::optional<T> TryLoad(std::string_view key) const {
        T value{};
        if (!LoadInto(key, value)) return std::nullopt;
        return value;
    }

    // Fills an existing value or record. False, with the target untouched, when the key reads as absent.
    template <class T>
    bool LoadInto(std::string_view key, T& target) const {
        const Value* value = Find(key);
        if (!value) return false;
        std::vector<std::string> badFields;
        const bool read = FromValue(*value, target, badFields);
        if (!read || !badFields.empty()) ReportWrongType(key, badFields);
        return read;
    }

    const Value* Find(std::string_view key) const { return values.Find(key); }
    // For a change in place of a large value; it reaches the disk with the next Sync, as a Save would.
    Value* Find(std::string_view key) { return values.Find(key); }
    bool KeyExists(std::string_view key) const { return values.Contains(key); }
    void DeleteKey(std::string_view key) { values.Remove(key); }
    std::vector<std::string> GetKeys() const { return values.Keys(); } // in the order first saved
    void Clear() { values.Clear(); }

    // Writes the whole file, atomically. Throws StorageError.
    void Sync() const;

    // The content as Sync writes it.
    std::string RawBytes() const;
    // Takes over every key of such content. False, with nothing changed, when the bytes are not a whole save file.
    bool MergeRawBytes(std::string_view bytes);

private:
    void ReportWrongType(std::string_view key, const std::vector<std::string>& badFields) const;

    DataFolder* folder;
    std::string name;
    OrderedMap<std::string, Value> values;
    mutable OrderedSet<std::string> reportedKeys; // views read some keys every frame
};

} // namespace Vellmor
