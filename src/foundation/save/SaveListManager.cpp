#include "foundation/save/SaveListManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/Host.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"

namespace Vellmor::Managers {
namespace {

constexpr std::string_view kStampPattern = "yyMMddHHmmss";

// Names are opened and deleted, so one like "../SaveFile.es3" in an edited list must never get in.
bool IsCopyName(const std::string& name) {
    return name.find_first_not_of("0123456789") == kStampPattern.size() &&
           name.substr(kStampPattern.size()) == SaveListManager::FileFormat;
}

} // namespace

void SaveListManager::OnFirstFrame() {
    GetNode().KeepAcrossScenes();
    Init();
}

void SaveListManager::Init() {
    _saveList->Clear();
    const auto listFile = SaveFile::Read(Host::Get().Data(), SLMSaveData);
    const auto listed = listFile ? listFile->TryLoad<std::vector<std::string>>(SaveListSaveKey) : std::nullopt;
    // The copies in the folder are what counts: a list that lost some must neither hide them nor keep them forever.
    // Those it does not name are taken as the oldest, so the trim removes them first.
    for (const std::string& name : Host::Get().Data().List(SLMSaveFolder)) {
        if (IsCopyName(name) && !(listed && std::ranges::count(*listed, name))) _saveList->Add(name);
    }
    if (!listed && !_saveList->empty())
        Log::Error("The save list cannot be read; it is made again from the copies in its folder");
    for (const std::string& name : listed.value_or(std::vector<std::string>{})) {
        if (IsCopyName(name)) _saveList->Add(name);
    }
    SortOut();
    if (!std::exchange(*listening, true)) {
        UserData::OnSaveSucceeded.Add([](const std::string& reason) {
            if (reason == "auto") CopySaveData();
        });
    }
    // The copies themselves are kept all the same; the next auto-save writes the list again.
    try {
        WriteList();
    } catch (const StorageError& error) {
        Log::Error(std::string("SaveError: ") + error.what());
    }
}

void SaveListManager::CopySaveData() {
    const std::string name = Host::Get().Clock().Now().ToString(kStampPattern) + FileFormat;
    try {
        if (!Host::Get().Data().Copy(UserData::DefaultSaveFileName, SLMSaveFolder + name)) return;
    } catch (const StorageError& error) {
        Log::Error(Format("SLM拷贝存档失败：{0}", error.what()));
        throw;
    }
    _saveList->Remove(name); // a copy that replaced one of the same second is listed once, as the newest
    _saveList->Add(name);
    SortOut();
    // The copy is in the folder, where the next start finds it even if the list never names it.
    try {
        WriteList();
    } catch (const StorageError& error) {
        Log::Error(std::string("SaveError: ") + error.what());
    }
}

void SaveListManager::SortOut() {
    while (_saveList->size() > SaveDateLimit) {
        const std::string oldest = *_saveList->begin();
        try {
            Host::Get().Data().Delete(SLMSaveFolder + oldest);
        } catch (const StorageError& error) {
            Log::Error(Format("SLM删除存档失败：{0}", error.what())); // the list is written all the same
        }
        _saveList->Remove(oldest);
    }
}

std::vector<std::string> SaveListManager::OfferedCopies(size_t limit, size_t interval) {
    const std::vector<std::string>& names = _saveList->Elements();
    std::vector<std::string> paths;
    for (size_t age = 0; age < std::min(names.size(), limit * interval);) {
        const std::string path = SLMSaveFolder + names[names.size() - 1 - age];
        const bool readable = ReadCopy(path).has_value();
        if (readable) paths.push_back(path);
        age += readable ? interval - age % interval : 1;
    }
    return paths;
}

std::optional<std::pair<std::string, SaveFile>> SaveListManager::NewestReadableCopy() {
    std::vector<std::string> names = Host::Get().Data().List(SLMSaveFolder);
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!IsCopyName(*name)) continue;
        const std::string path = SLMSaveFolder + *name;
        if (auto copy = ReadCopy(path)) return std::pair(path, std::move(*copy));
    }
    return std::nullopt;
}

std::optional<SaveFile> SaveListManager::ReadCopy(const std::string& path) {
    return SaveFile::Read(Host::Get().Data(), path);
}

bool SaveListManager::LoadSaveData(const SaveFile& copy) { return UserData::LoadSaveData(copy); }

void SaveListManager::WriteList() {
    SaveFile listFile(Host::Get().Data(), SLMSaveData);
    listFile.Save(SaveListSaveKey, *_saveList);
    listFile.Sync();
}

} // namespace Vellmor::Managers
