#pragma once

#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace Vellmor::Modules::Village {
class Item;
class ShopItem;
} // namespace Vellmor::Modules::Village

namespace Vellmor::UI {

// The price button of the older shop cells: a label with a currency and a price, or a state text, that follows the
// cell shown in the detail panels and announces its press through a static event.
class PayButton : public Component {
public:
    enum class Function { Upgrade, Rebuild, UnlockScroll };
    enum class Currency { Gold, Sp, Crystal, Soul, Leaf };
    enum class Status { Unlock, LackOfRes, Action, NotAcquired, Lock, Undeveloped, Interpreted, Maximit };
    enum class Condition { Equal, NotEqual, LessThan, LessThanOrEqual, GreaterThan, GreaterThanOrEqual };

    void Wire(Fields& fields) override;
    void UpdateStatus(Modules::Village::Item& item);
    void FormatUi();
    void ActionSender();
    Status CurrentStatus() const { return _status; }

    template <class T>
    static bool CheckExpression(const T& t1, const T& t2, Condition condition) {
        switch (condition) {
        case Condition::Equal: return t1 == t2;
        case Condition::NotEqual: return !(t1 == t2);
        case Condition::LessThan: return t1 < t2;
        case Condition::LessThanOrEqual: return !(t2 < t1);
        case Condition::GreaterThan: return t2 < t1;
        case Condition::GreaterThanOrEqual: return !(t1 < t2);
        }
        throw std::out_of_range("condition");
    }

    // A scroll's research was asked for. One answer at a time: the scroll panel shown sets it.
    inline static RunStatic<std::function<void()>> OnUnlockScroll;
    inline static StaticEvent<> OnUpgrade, OnRebuild;
    inline static StaticEvent<Modules::Village::ShopItem&> OnActionEnd;

    Function function = Function::UnlockScroll;
    Currency currency = Currency::Gold;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    int64_t Balance() const;

    // Text keys, each shown in the player's language; a text that is no key shows as it stands.
    std::string name, action;
    std::string NotAcquired = "未获得", Lock = "未解锁", Undeveloped = "未开发", Interpreted = "已解读", Maximit = "已满级";
    Sprite icon;
    Color lockColor = Color::Rgb(0x8A7A66), unlockColor = Color::Rgb(0xFFB333);

    Ref<Text> label, priceText, actionText;
    Ref<Image> currencyImage, style;
    Ref<Button> button;
    Ref<Node> actionGroup;
    Status _status = Status::Unlock;
    int64_t _cost = 0;
};

} // namespace Vellmor::UI
