#include "platform/ServiceSettings.h"

#include "platform/DataFolder.h"
#include "platform/Format.h"
#include "platform/Records.h"
#include "platform/local/LocalHttpClient.h"

namespace Vellmor {
namespace {

// A line break in a key would end its header and begin another of the file's choosing; no address, key or name needs
// one, nor any other control character (C0, DEL, or C1 as UTF-8).
bool HasControl(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) return true;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
    }
    return false;
}

} // namespace

ServiceSettings ServiceSettings::Load(const std::string& path) {
    ServiceSettings settings;
    if (path.empty()) return settings;
    const auto text = ReadWholeFile(path);
    if (!text) throw std::runtime_error(Format("Cannot read the service settings {0}", path));
    // The file holds keys, so no message quotes from it.
    const auto parties = FromJson<OrderedMap<std::string, OrderedMap<std::string, std::string>>>(*text);
    if (!parties) throw std::runtime_error(Format("{0} must be a JSON object from party to an object of texts", path));
    for (const auto& [party, values] : *parties) {
        const bool controlled = HasControl(party) || std::ranges::any_of(values, [](const auto& entry) {
                                    return HasControl(entry.first) || HasControl(entry.second);
                                });
        if (controlled) {
            throw std::runtime_error(
                Format("{0}: a party, name or value holds a control character, such as a line break", path));
        }
        const std::string* url = values.Find("url");
        if (url && !url->starts_with("https://") && !url->starts_with("http://")) {
            throw std::runtime_error(Format("{0}: the url of {1} must begin with https:// or http://", path, party));
        }
    }
    settings.parties = ToValue(*parties);
    return settings;
}

std::string ServiceSettings::Get(std::string_view party, std::string_view name, std::string_view fallback) const {
    const auto* text = parties[party][name].As<std::string>();
    return text ? *text : std::string(fallback);
}

std::string ServiceSettings::Address(std::string_view party) const {
    return Trim(Get(party, "url", LocalHttpClient::AddressOf(party)), "/");
}

} // namespace Vellmor
