// The two trees of the skill page can be explored whole: every node on its own cell of the grid, reachable from the
// first node along links whose lines pass through no other node, and every node that a rule reads has its row.

#include <cmath>
#include <map>

#include "check/TableChecks.h"
#include "combat/creatures/Hero.h"
#include "foundation/tables/TableReport.h"
#include "platform/Format.h"
#include "platform/Ordered.h"

namespace Vellmor::Check {
namespace {

using Cell = std::array<int, 2>;

// A line passes through a node when the node's middle lies nearer than this to it, in cells.
constexpr float kClearance = 0.45f;

template <class Row>
std::map<std::string, const Row*> ByKey(const std::vector<Row>& rows) {
    std::map<std::string, const Row*> keyed;
    for (const Row& row : rows) keyed.emplace(row.key, &row);
    return keyed;
}

Cell CellOf(const auto& row) {
    return {row.coordinate.size() > 0 ? row.coordinate[0] : 0, row.coordinate.size() > 1 ? row.coordinate[1] : 0};
}

float DistanceToSegment(Cell point, Cell a, Cell b, float& along) {
    const float dx = static_cast<float>(b[0] - a[0]), dy = static_cast<float>(b[1] - a[1]);
    const float px = static_cast<float>(point[0] - a[0]), py = static_cast<float>(point[1] - a[1]);
    along = (px * dx + py * dy) / (dx * dx + dy * dy);
    return std::hypot(px - along * dx, py - along * dy);
}

template <class Row>
void CheckLayout(std::string_view table, const std::vector<Row>& rows, Cell grid, std::vector<std::string>& problems) {
    std::map<Cell, std::string> taken;
    for (const Row& row : rows) {
        const Cell cell = CellOf(row);
        if (cell[0] < 1 || cell[0] > grid[0] || cell[1] < 1 || cell[1] > grid[1]) {
            problems.push_back(Format("{0}: {1} lies outside the {2} x {3} grid", table, row.key, grid[0], grid[1]));
        }
        const auto [place, fresh] = taken.emplace(cell, row.key);
        if (!fresh) problems.push_back(Format("{0}: {1} and {2} share one cell", table, place->second, row.key));
    }
    const auto keyed = ByKey(rows);
    for (const Row& row : rows) {
        for (const std::string& next : row.link) {
            const auto other = keyed.find(next);
            if (other == keyed.end() || CellOf(row) == CellOf(*other->second)) continue;
            for (const Row& node : rows) {
                if (node.key == row.key || node.key == next) continue;
                float along = 0;
                const float distance = DistanceToSegment(CellOf(node), CellOf(row), CellOf(*other->second), along);
                if (along > 0 && along < 1 && distance < kClearance) {
                    problems.push_back(Format("{0}: the line from {1} to {2} passes through {3}", table, row.key, next,
                                              node.key));
                }
            }
        }
    }
}

// A battle node can be learned once a node of its links is learned; a talent once its prerequisite is open and a
// linked talent has the level it asks for.
template <class Row, class Opens>
void CheckReachable(std::string_view table, const std::vector<Row>& rows, std::string_view root, Opens opens,
                    std::vector<std::string>& problems) {
    OrderedSet<std::string> reached{std::string(root)};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Row& row : rows) {
            if (reached.Contains(row.key) || !opens(row, reached)) continue;
            reached.Add(row.key);
            grew = true;
        }
    }
    for (const Row& row : rows) {
        if (!reached.Contains(row.key)) problems.push_back(Format("{0}: {1} cannot be reached from {2}", table, row.key, root));
    }
}

} // namespace

void CheckTrees(const Configs::Config& config, std::vector<std::string>& problems) {
    const auto& battle = config.skillBattle.dataArray;
    const auto& talents = config.skillTalent.dataArray;
    CheckLayout("SkillBattle", battle, {32, 32}, problems);
    CheckLayout("SkillTalent", talents, {10, 14}, problems);
    CheckReachable("SkillBattle", battle, "mee1", [](const auto& row, const auto& reached) {
        return std::ranges::any_of(row.link, [&](const std::string& k) { return reached.Contains(k); });
    }, problems);
    const auto talentRows = ByKey(talents);
    CheckReachable("SkillTalent", talents, "tl-level", [&](const auto& row, const auto& reached) {
        if (!row.preTalent.empty() && !reached.Contains(row.preTalent)) return false;
        return std::ranges::any_of(row.link, [&](const std::string& k) {
            const auto linked = talentRows.find(k);
            return reached.Contains(k) && linked != talentRows.end() && linked->second->maxLv >= row.preTalentLv;
        });
    }, problems);
    const auto battleRows = ByKey(battle);
    for (const std::string_view key : Core::Creatures::Hero::NodeKeysRead()) {
        if (!battleRows.contains(std::string(key))) problems.push_back(Format("SkillBattle: the rules read {0}, which has no row", key));
    }
}

} // namespace Vellmor::Check
