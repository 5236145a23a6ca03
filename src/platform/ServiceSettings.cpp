#include "platform/ServiceSettings.h"

#include "platform/DataFolder.h"
#include "platform/Format.h"
#include "platform/Records.h"
#include "platform/local/LocalHttpClient.h"

namespace Vellmor {

ServiceSettings ServiceSettings::Load(const std::string& path) {
    ServiceSettings settings;
    if (path.empty()) return settings;
    const auto text = ReadWholeFile(path);
    if (!text) throw std::runtime_error(Format("Cannot read the service settings {0}", path));
    // The file holds keys, so no message quotes from it.
    const auto parties = FromJson<OrderedMap<std::string, OrderedMap<std::string, std::string>>>(*text);
    if (!parties) throw std::runtime_error(Format("{0} must be a JSON object from party to an object of texts", path));
    for (const auto& [party, values] : *parties) {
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
