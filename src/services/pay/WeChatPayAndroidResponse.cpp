/*
 * Passes text messages from Android on to the payment strategy whose number they carry.
 * Registering a strategy hands its ownership to this component and yields that number. The
 * listener picks a handler by the method name, and both handlers have `NamedBy` find the strategy
 * before they give it the parsed value.
 */
#include "services/pay/WeChatPayAndroidResponse.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/Host.h"

namespace Vellmor {
namespace {

void LogUnreadable(const std::string& message) { Log::Warning("无法解析的Android消息" + message); }

} // namespace

WeChatPayAndroidResponse& WeChatPayAndroidResponse::Instance() {
    if (!*instance) instance = Node::Create("WeChatPayAndroidResponse").Add<WeChatPayAndroidResponse>();
    return **instance;
}

int WeChatPayAndroidResponse::SetPayByWeChatStrategy(std::unique_ptr<Strategy> strategy) {
    dic_PayByWeChatStrategy.Set(++index, std::move(strategy));
    return index;
}

void WeChatPayAndroidResponse::OnWeChatPayResponse(const std::string& payResult) {
    const auto parts = Split(payResult, '|');
    // Text without a '|' carries no strategy number, so it is logged as information and goes no
    // further; "0|3" passes the code 0 to strategy 3.
    if (parts.size() == 1) return Log::Info("来自Android的信息" + payResult);
    Strategy* strategy = NamedBy(parts);
    const auto resultCode = ParseInt(parts[0]);
    if (!strategy || !resultCode) return LogUnreadable(payResult);
    strategy->OnWeChatResult(*resultCode);
}

void WeChatPayAndroidResponse::PayCallReport(const std::string& haveWeChat) {
    const auto parts = Split(haveWeChat, '|');
    Strategy* strategy = NamedBy(parts);
    const bool installed = parts[0] == "True" || parts[0] == "true";
    const bool absent = parts[0] == "False" || parts[0] == "false";
    // The flags are equal only when neither spelling matched, so "yes|2" is logged as unreadable
    // instead of counting as absent.
    if (!strategy || installed == absent) return LogUnreadable(haveWeChat);
    strategy->OnInstalledReport(installed);
}

void WeChatPayAndroidResponse::OnCreate() {
    GetNode().KeepAcrossScenes();
    Host::Get().Android().Listen(Name(), [](const std::string& method, const std::string& message) {
        if (method == "OnWeChatPayResponse") return Instance().OnWeChatPayResponse(message);
        if (method == "PayCallReport") return Instance().PayCallReport(message);
        LogUnreadable(message);
    });
}

WeChatPayAndroidResponse::Strategy* WeChatPayAndroidResponse::NamedBy(const std::vector<std::string>& parts) const {
    // A third part, as in "0|3|1", makes the message name no strategy.
    const auto number = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    const auto* strategy = number ? dic_PayByWeChatStrategy.Find(*number) : nullptr;
    return strategy ? strategy->get() : nullptr;
}

} // namespace Vellmor
