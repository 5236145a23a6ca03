/*
 * Keeps a save file as a JSON object on disk and as a key-value map in memory. Bytes come in
 * through MergeRawBytes and go out through RawBytes, so what Sync writes can be read back. Open
 * builds on Read: when that gives nothing, it uses OpenError to tell an unreadable file from a
 * broken one, and then falls back to an empty SaveFile.
 */
#include "platform/SaveFile.h"

#include <cerrno>
#include <cstring>

#include "platform/DataFolder.h"
#include "platform/Format.h"

namespace Vellmor {
namespace {

// Counts up from 1 to a free name, so an earlier copy is not overwritten: with "a.broken1"
// present, "a" goes to "a.broken2". A failed move is logged and goes no further, so Open can still
// return.
void KeepAside(DataFolder& folder, const std::string& name) {
    std::string aside;
    int number = 0;
    do {
        aside = Format("{0}.broken{1}", name, ++number);
    } while (folder.Exists(aside));
    try {
        folder.Move(name, aside);
        folder.LogError(Format("Savefile has broken:{0} cannot be read and is kept as {1}", name, aside));
    } catch (const StorageError& error) {
        folder.LogError(Format("Savefile has broken:{0} cannot be read. {1}", name, error.what()));
    }
}

} // namespace

SaveFile::SaveFile(DataFolder& dataFolder, std::string fileName) : folder(&dataFolder), name(std::move(fileName)) {}

std::optional<SaveFile> SaveFile::Read(DataFolder& folder, const std::string& name) {
    const auto bytes = ReadWholeFile(folder.PathOf(name));
    SaveFile file(folder, name);
    if (!bytes || !file.MergeRawBytes(*bytes)) return std::nullopt;
    return file;
}

SaveFile SaveFile::Open(DataFolder& folder, const std::string& name) {
    if (auto file = Read(folder, name)) return std::move(*file);
    // A file of another owner is whole as far as anyone knows: moving it aside would hide a good save.
    if (const auto error = OpenError(folder, name)) {
        folder.LogError(Format("Savefile {0} cannot be opened and is left as it is: {1}", name, std::strerror(*error)));
    } else if (folder.Exists(name)) {
        KeepAside(folder, name);
    }
    return SaveFile(folder, name);
}

std::optional<int> SaveFile::OpenError(DataFolder& folder, const std::string& name) {
    if (!folder.Exists(name)) return std::nullopt;
    // Cleared first, so that an error left by an earlier call is not taken for this one; EIO
    // stands in when the read fails without setting errno.
    errno = 0;
    if (ReadWholeFile(folder.PathOf(name))) return std::nullopt;
    return errno ? errno : EIO;
}

void SaveFile::Sync() const { folder->Write(name, RawBytes()); }

std::string SaveFile::RawBytes() const {
    std::vector<std::string> lines;
    for (const auto& [key, value] : values) lines.push_back(Value(key).ToJson() + ": " + value.ToJson());
    return "{\n" + Join(lines, ",\n") + "\n}\n";
}

// Parsing ends before the first Set, which is why a failure changes nothing. Keys that the bytes
// lack keep their values.
bool SaveFile::MergeRawBytes(std::string_view bytes) {
    const auto content = Value::Parse(bytes);
    const auto* members = content ? content->As<Value::Object>() : nullptr;
    if (!members) return false;
    for (const auto& [key, value] : *members) values.Set(key, value);
    return true;
}

void SaveFile::ReportWrongType(std::string_view key, const std::vector<std::string>& badFields) const {
    if (!reportedKeys.Add(key)) return;
    const std::string fields = badFields.empty() ? "" : " in " + Join(badFields, ", ");
    folder->LogError(Format("{0}: \"{1}\" holds a value of the wrong type{2}; it is ignored", name, key, fields));
}

} // namespace Vellmor
