#pragma once

#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"
#include "platform/Ordered.h"
#include "services/pay/PayByWeChatStrategy.h"

namespace Vellmor {

// Receives the Android side's messages, "<value>|<strategy number>", and hands each to the strategy that it names. A
// message that cannot be read, or names none, is logged and ignored.
class WeChatPayAndroidResponse : public Component {
public:
    using Strategy = Plugins::WeChatPay::PayByWeChatStrategy;

    // Made on first use, and kept across scenes.
    static WeChatPayAndroidResponse& Instance();

    // Answers the strategy's number, from 1 on.
    int SetPayByWeChatStrategy(std::unique_ptr<Strategy> strategy);

    void OnWeChatPayResponse(const std::string& payResult);
    void PayCallReport(const std::string& haveWeChat);

private:
    void OnCreate() override;
    Strategy* NamedBy(const std::vector<std::string>& parts) const;

    inline static RunStatic<Ref<WeChatPayAndroidResponse>> instance;

    OrderedMap<int, std::unique_ptr<Strategy>> dic_PayByWeChatStrategy;
    int index = 0;
};

} // namespace Vellmor
