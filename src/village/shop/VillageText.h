#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/draw/Sprite.h"
#include "platform/DateTime.h"

namespace Vellmor {
class Fields;
class Node;
class Text;
class Button;
} // namespace Vellmor

namespace Vellmor::VillageText {

// The name with its quality label, and the space that does not break a line.
constexpr std::string_view ItemNameF3 = "{0}<size=40><color=#{1}> [{2}]</color></size>";
constexpr std::string_view no_breaking_space = "\u00A0";

// hh:mm:ss, with the days and a point in front from one day on: 1.02:03:04.
std::string Countdown(int seconds);
// Ordinary spaces as no-break spaces, so that a line breaks only where the text allows it.
std::string NoBreak(const std::string& text);
// RRGGBB in capitals.
std::string Hex(Color color);
// An amount as the top bar shows it: 1.5K, 2147.4M.
std::string Num(int64_t value);
// A balance and what stays of it after a price, written alike so that the step between them can be read: as the top
// bar writes them while that shows the price to its first digit (150M -> 149.9M), else with hundredths of millions
// (150.00M -> 149.97M), else in full digits grouped by thousands (30,000 -> 29,999).
struct Amounts {
    std::string now, after;
};
Amounts PriceStep(int64_t balance, int64_t after);
// The label of one quality rank: an interface text key and its colour. The equipment page's template holds five.
struct RankSet {
    std::string key;
    Color color;
    void Wire(Fields& fields);
};
using RankSets = std::vector<RankSet>;

// The name with its quality label, as every village screen shows it.
std::string NameWithRank(const std::string& name, const RankSets& rankSets, int rank);
// The item name for the language; an unknown language is logged and gives `previous`.
std::string ForLanguage(const std::string& sc, const std::string& tc, const std::string& jp, const std::string& en,
                        const std::string& previous);

constexpr Color kRed{1, 0.3f, 0.3f, 1};
constexpr Color kYellow = Color::Rgb(0xFFEC8B); // a balance that still covers its price
constexpr Color kNotMade{0.7f, 0.65f, 0.55f, 1};
constexpr Color kLevelOrange{1, 0.6470588f, 0, 1};

// The shared dialog that sends a player short of gold to the money tree. `afterApply` runs once it was accepted.
void OpenMoneyTreeOffer(std::function<void()> afterApply = {});
// The same offer from a window, which closes once the player goes to the tree.
void OpenMoneyTreeOfferClosing(Node& window);
// The crystal line of a price: the balance, what would stay, and a button that works only while there is enough.
void ShowCrystalPrice(Text& balance, Text& after, Button& button, int crystals, int price,
                      Color normal);

} // namespace Vellmor::VillageText
