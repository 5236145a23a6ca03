#pragma once

namespace Vellmor {

// How a purchase ended. The payment server may add codes of its own.
namespace PayCode {
inline constexpr int kPaid = 200;
inline constexpr int kNotPaid = 511;
inline constexpr int kOrderClosed = 512;
inline constexpr int kOrderFailed = 513;
inline constexpr int kFailed = -1;
inline constexpr int kNoNetwork = -2;
inline constexpr int kUnknownAnswer = -3;
inline constexpr int kNoWallet = -99;
inline constexpr int kTimedOut = -999;
} // namespace PayCode

// One way of paying, made for one purchase.
class IPayStrategy {
public:
    virtual ~IPayStrategy() = default;
    virtual void ExecutePay() = 0;
};

} // namespace Vellmor
