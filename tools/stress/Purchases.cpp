/*
 * Plays a random customer against a RandomPaymentServer on loopback and throws as soon as a
 * purchase rule is broken. Constructing the trial already performs the first start; Play then
 * alternates Act, which does one random thing, with Check, which compares the holdings taken
 * before the action with those after it and reads the game's log. Grants are noticed through the
 * save hook set in Begin, which runs in the middle of frames and therefore leaves its finding for
 * Check to raise. What was granted is remembered across restarts, so each new start can be tested
 * against it.
 */
#include <chrono>
#include <fstream>
#include <iostream>
#include <set>

#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/core/Random.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/tables/RewardTables.h"
#include "platform/Format.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/bonus/SubBonusUi.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "services/ServiceManager.h"
#include "services/pay/OpenOrder.h"
#include "services/pay/PayManager.h"
#include "stress/RandomPaymentServer.h"
#include "stress/Stress.h"

namespace Vellmor::Stress {
namespace {

using Controllers::SubBonus::SubBonusUiController;
using Managers::OpenOrder;

// The player's ways to a pack: the tab, and the button on it.
struct Shop {
    Spreadsheets::PackType type;
    const char* button;
};
// Both Vip buttons share one pack type, so Buy tells them apart by the button's text.
constexpr Shop kShops[] = {{Spreadsheets::PackType::FirstPay, "FirstPay.payBtn"},
                           {Spreadsheets::PackType::SalePack, "SalePack.payBtn"},
                           {Spreadsheets::PackType::Vip, "Vip.lPayBtn"},
                           {Spreadsheets::PackType::Vip, "Vip.rPayBtn"}};
// Short trips, the wallet's two hours, and past the day after which an order is given up.
constexpr double kAbsences[] = {1, 40, 900, 2.5 * 3600, 26 * 3600};
// In game seconds, summed by Frame. With the margin below, the run fails once the waiting window
// has been up for more than 5.5 s without a break.
constexpr double kWatchdogSeconds = 5;
constexpr double kMarginSeconds = 0.5;
// The start asks each open order; a stalled answer takes eleven seconds.
constexpr double kStartPatienceSeconds = 90; // real

// What the game holds before an action: the packs held, and the orders that hold their pack (placed less than the
// wallet's two hours before).
struct Holding {
    std::set<std::string> packs;
    std::map<std::string, std::string> orders; // trade number: pack
};

class PurchaseTrial {
public:
    // The server draws from a seed of its own, 7920 for a trial seeded with 1, so that its choices
    // do not mirror the player's.
    explicit PurchaseTrial(uint64_t seed) : draws(seed), server(seed * 7919 + 1) {
        // The game finds the server through this file, so it must be written before Begin starts
        // the game with its path in the options.
        const Value settings =
            Value::Object{{"payment", Value::Object{{"url", server.Url()}, {"key", "stressstress0000"}}}};
        const std::string services = servicesFolder.Put("services.json", settings.ToJson());
        options = {.dataFolder = folder.Path(),
                   .servicesFile = services,
                   .seed = seed,
                   .simulatedNow = DateTime(2026, 1, 5, 12)};
        Begin();
    }

    void Play(int steps) {
        for (int step = 1; step <= steps; ++step) {
            Act();
            Check();
        }
        const auto totals = server.Totals();
        std::cout << Format(
            "{0} steps, {1} starts, {2} orders placed, {3} queries, {4} answered paid, {5} packs "
            "granted\n",
            steps, starts, totals.orders, totals.queries, totals.paid, granted.size());
    }

private:
    int Pick(size_t count) { return static_cast<int>(draws.Below(static_cast<uint32_t>(count))); }
    Managers::PayManager& Pay() { return *Managers::ServiceManager::PayManager(); }

    // Serves the first start and each restart. It needs the options to be complete, and the old
    // driver's clock to have been read already.
    void Begin() {
        driver.emplace(options);
        // Hooked up before the game is entered, so that a payment settled on the way in is counted
        // as well.
        UserData::OnSaveSucceeded.Add([this](const std::string& reason) {
            if (reason == "Paid") Granted();
        });
        Journey::EnterGame(*driver);
        if (const auto tutorials = TutorialsManager::Instance()) tutorials->Skip();
        UserData::data().Save("Story/Spirit", true); // so that every sale pack is offered
        ++starts;
        for (const std::string& key : granted) {
            if (!SubBonus::IsHeld(key)) Fail(key + " was granted, and is no longer held after a start");
        }
        // Every payment that the server told of is held once the start has asked about it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartPatienceSeconds);
        // Frames keep the game asking while the deadline runs in real time, because the server's
        // delays are real too. Frame also keeps the watchdog going here.
        while (!EveryPaymentHeld()) {
            if (std::chrono::steady_clock::now() > deadline) Fail("A pack that the server said was paid is missing");
            Frame();
        }
    }

    // Payments are matched to packs by amount alone: a pack priced 6 counts as paid when a fee of
    // 600 is in the set. Two packs at the same price would therefore both be expected to be held.
    bool EveryPaymentHeld() {
        const std::set<int> fees = server.PaidFees();
        return std::ranges::all_of(GameManager::PayPackList(), [&](const auto& row) {
            return !fees.contains(row.price * 100) || SubBonus::IsHeld(row.Key());
        });
    }

    // A "Paid" save follows each grant: it must be the first of its pack.
    void Granted() {
        // Counts the held packs that are new to the set. 0 means that a pack was granted a second
        // time, 2 that one save covered two packs; both break the rule.
        int added = 0;
        for (const auto& row : GameManager::PayPackList()) {
            if (SubBonus::IsHeld(row.Key()) && granted.insert(row.Key()).second) ++added;
        }
        // Kept rather than thrown, since this runs inside the game's save. Check raises it after
        // the action.
        if (added != 1) problem = Format("A grant added {0} packs, after {1}", added, lastAction);
    }

    void Act() {
        // Must come before anything that runs a frame, or an order placed by the action itself
        // would count as one that was open before it.
        before = Hold();
        const int kind = Pick(100);
        if (kind < 35) {
            Buy(kShops[Pick(std::size(kShops))]);
        } else if (kind < 55) {
            Decide();
        } else if (kind < 68) {
            lastAction = "closing a notice";
            driver->TapAt({60, 60});
            Frames(0.3);
        } else if (kind < 88) {
            // The product of two draws favours short waits: two draws of 0.5 give 2 s, where a
            // single one would give 4 s.
            const double seconds = 8 * draws.Unit() * draws.Unit();
            lastAction = Format("waiting {0} s", seconds);
            Frames(seconds);
        } else if (kind < 96) {
            const double seconds = kAbsences[Pick(std::size(kAbsences))];
            lastAction = Format("a trip of {0} s to the background", seconds);
            waited = 0; // the watchdog's time counts in the game
            driver->Background(seconds);
            Frames(0.3);
        } else {
            const bool quit = Pick(3) == 0;
            lastAction = quit ? "a quit and a start" : "a kill and a start";
            if (quit) driver->Quit();
            // The next start's time is taken from the clock of the game that is about to go, so it
            // has to be read before the reset. Without the Quit above, the reset alone plays the
            // part of a kill.
            options.simulatedNow =
                driver->GetGame().GetPlatform().Clock().Now().AddSeconds(kAbsences[Pick(std::size(kAbsences))]);
            driver.reset();
            waited = 0;
            Begin();
        }
    }

    void Buy(const Shop& shop) {
        const auto& rows = GameManager::PayPackList();
        std::vector<const Spreadsheets::PayPackData*> packs;
        for (const auto& row : rows) {
            if (row.packtype == shop.type) packs.push_back(&row);
        }
        // The left Vip button stands for the first entry and the right one for the second. For the
        // other types a row is drawn, so the table needs at least one row of that type.
        const auto& pack = shop.type == Spreadsheets::PackType::Vip
                               ? *SubBonus::VipData()[std::string_view(shop.button) == "Vip.lPayBtn" ? 0 : 1]
                               : *packs[Pick(packs.size())];
        lastAction = "buying " + pack.Key();
        if (const auto window = SubBonusUiController::Instance()) {
            if (shop.type == Spreadsheets::PackType::FirstPay) window->OpenFirstPay("Stress");
            if (shop.type == Spreadsheets::PackType::SalePack) window->OpenSalePack("Stress");
            if (shop.type == Spreadsheets::PackType::Vip) window->OpenVip("Stress");
        }
        Frames(0.3);
        // A held pack has no button: a screen left over from before it was bought still asks for it.
        if (Pick(3) == 0 || !driver->TryTap(driver->Resolve(shop.button))) {
            lastAction = "buying " + pack.Key() + " from a screen left over";
            // The callback keeps its own copy of the key, because the payment may be settled many
            // frames after this method has returned.
            Pay().Pay(
                pack.Key(), pack.price, [key = pack.Key()] { SubBonus::GrantPack(key); }, "Stress", "Stress");
        }
        Frames(0.1 + 2 * draws.Unit());
    }

    void Decide() {
        const bool pay = Pick(5) < 3;
        lastAction = pay ? "paying on the sheet" : "cancelling on the sheet";
        try {
            if (!driver->TryTap(driver->Resolve(pay ? "SandboxPaymentSheet.payBtn" : "SandboxPaymentSheet.cancelBtn")))
                lastAction += ", which could not be tapped";
        } catch (const std::exception&) {
            lastAction += ", which is not up";
        }
        // Stays outside the try block: a failure thrown by Frame would otherwise be swallowed and
        // noted as a missing sheet.
        Frames(0.3);
    }

    Holding Hold() const {
        Holding holding;
        // Without a synced time the age of an order cannot be judged. An empty result gives Check
        // nothing to compare, so no order is held against the game for that action.
        if (!TimeSync::Synced()) return holding;
        for (const auto& row : GameManager::PayPackList()) {
            if (SubBonus::IsHeld(row.Key())) holding.packs.insert(row.Key());
        }
        const Value* stored = UserData::data().Find(Managers::PayManager::OpenOrdersSaveKey);
        const auto* entries = stored ? stored->As<Value::Object>() : nullptr;
        if (!entries) return holding;
        const DateTime now = TimeSync::UtcNow(); // the simulated zone is UTC
        for (const auto& [tradeNo, entry] : *entries) {
            const auto order = OpenOrder::Read(tradeNo, entry, now, {});
            if (order && order->HoldsPack(now - TimeSpan::FromMinutes(1))) holding.orders[tradeNo] = order->key;
        }
        return holding;
    }

    // Orders placed during the last action were placed while whatever held before and still holds after held.
    void Check() {
        const Holding after = Hold();
        for (const auto& line : driver->TakeLog()) {
            if (line.text.starts_with("Exception")) Fail(line.text);
            constexpr std::string_view kOrdering = "[PayManager](PlaceOrder) ";
            if (!line.text.starts_with(kOrdering)) continue;
            // What follows the prefix is taken whole as the pack's key, so a change to the wording
            // of that log line must be made here as well.
            const std::string key = line.text.substr(kOrdering.size());
            if (before.packs.contains(key)) Fail("An order was placed for " + key + ", which is held");
            // An order counts only if it is open on both sides of the action. If T3 was open
            // before and is gone after, its pack may have become free midway, and a new order for
            // it passes. The new order itself is missing from the first snapshot, so it cannot
            // count against itself.
            for (const auto& [tradeNo, pack] : before.orders) {
                if (pack == key && after.orders.contains(tradeNo))
                    Fail(Format("A second order was placed for {0} while {1} was open", key, tradeNo));
            }
        }
        if (!problem.empty()) Fail(problem);
    }

    void Frames(double seconds) {
        for (double done = 0; done < seconds; done += Driver::kFrameSeconds) Frame();
    }

    void Frame() {
        driver->Wait(Driver::kFrameSeconds);
        // One frame without the window sets the count back to 0, so separate short waits do not
        // add up.
        waited = Waiting() ? waited + Driver::kFrameSeconds : 0;
        if (waited > kWatchdogSeconds + kMarginSeconds) {
            Fail(Format("The waiting window has had no way out for {0} s", waited));
        }
    }

    // The waiting window, which has no button and does not close with a tap beside it.
    bool Waiting() const {
        // Other notices use the same window class, so the text decides. The check for being shown
        // matters because a hidden window may still carry the text.
        for (const auto* window : driver->Resolve("/UI/Modal").GetAllInChildren<CommonConfirmWindow>()) {
            if (window->GetNode().IsShownInTree() && window->descText->GetText() == Localize::Txt("Pay_Waiting"))
                return true;
        }
        return false;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(Format("{0} (after {1}, start {2})", what, lastAction, starts));
    }

    SeededRandom draws;
    TempFolder folder;
    TempFolder servicesFolder;
    RandomPaymentServer server;
    GameOptions options;
    // Optional so that a restart can destroy and rebuild the game while the server and both
    // folders live on. Declared after them, it is also destroyed before them.
    std::optional<Driver> driver;
    // Grows over the whole trial and is never cleared by a restart; that is how Begin notices a
    // pack that got lost.
    std::set<std::string> granted;
    Holding before;
    std::string lastAction = "the first start";
    std::string problem;
    double waited = 0; // game seconds under the waiting window
    int starts = 0;
};

} // namespace

// Even with 0 steps the first start is played and tested. A broken rule reaches the caller as an
// exception.
void Purchases(int steps, uint64_t seed) { PurchaseTrial(seed).Play(steps); }

} // namespace Vellmor::Stress
