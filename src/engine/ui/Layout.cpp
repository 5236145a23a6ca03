/*
 * Sizes and places the children of a node in rows, columns or grids. Arrange gathers the children
 * that take part, asks the subclass's Place for one slot each and writes the results into the
 * nodes. ContentWidth and ContentHeight do similar sums without moving anything, to tell how much
 * room is wanted. Widths are settled before heights, because a child's height may depend on its
 * width. LineLayout serves both directions by indexing vectors with `axis`, 0 for x and 1 for y.
 */
#include "engine/ui/Layout.h"

#include <numeric>

namespace Vellmor {

namespace {
// Stretch falls into the last case and centres. A spare of 40 gives 0 for Start, 20 for Center and
// 40 for End; a negative spare makes a centred item stick out equally on both sides.
float Lead(Align align, float spare) { return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2; }

float Largest(const std::vector<float>& lengths) {
    return lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
}
} // namespace

void LayoutElement::Wire(Fields& fields) {
    fields("preferredWidth", preferred.x)("preferredHeight", preferred.y)("minWidth", min.x)("minHeight", min.y);
    fields("flexibleWidth", flexible.x)("flexibleHeight", flexible.y)("ignoreLayout", ignoreLayout);
    fields("fitWidth", fitWidth)("fitHeight", fitHeight);
}

void LayoutElement::SetPreferredHeight(float height) {
    preferred.y = height;
    GetNode().InvalidateLayout();
}

void LayoutElement::SetFlexibleHeight(float share) {
    flexible.y = share;
    GetNode().InvalidateLayout();
}

void LayoutElement::SetIgnoresLayout(bool ignore) {
    ignoreLayout = ignore;
    GetNode().InvalidateLayout();
}

std::vector<const Node*> Layout::Items() const {
    std::vector<const Node*> items;
    for (const auto& child : GetNode().children) {
        if (child->IsPlacedByLayout()) items.push_back(child.get());
    }
    return items;
}

void Layout::Arrange(uint64_t version) const {
    const Vec2 size = GetNode().Size();
    const std::vector<const Node*> items = Items();
    const std::vector<Slot> slots = Place(items, size - Padding());
    for (size_t i = 0; i < items.size(); ++i) {
        const Slot& slot = slots[i];
        items[i]->size = slot.size;
        // Slots are measured downwards from the top, but a corner is the lower left with y
        // upwards. In a node 100 high with a top padding of 10, a slot 20 high at offset 5 gets y
        // = 100 - 10 - 5 - 20 = 65.
        items[i]->corner = {padding.left + slot.offset.x, size.y - padding.top - slot.offset.y - slot.size.y};
        items[i]->layoutSeen = version;
    }
}

void LineLayout::Wire(Fields& fields) {
    Layout::Wire(fields);
    fields("spacing", spacing);
    fields("justify", justify, {"Start", "Center", "End", "Stretch"});
    fields("align", align, {"Start", "Center", "End", "Stretch"});
}

float LineLayout::Total(const std::vector<float>& lengths) const {
    // Must come first: for an empty list the unsigned size() - 1 below would wrap round to a huge
    // number of gaps.
    if (lengths.empty()) return 0;
    return std::accumulate(lengths.begin(), lengths.end(), spacing * static_cast<float>(lengths.size() - 1));
}

bool LineLayout::Stretches(const Node& item) const {
    const int across = 1 - axis;
    const RectPlacement place = item.Placement();
    // Equal anchors across the line mean a fixed size, which Stretch leaves alone.
    return align == Align::Stretch && place.anchorMin[across] != place.anchorMax[across];
}

// Example: room 300, spacing 10, a fixed child of 100 and two flexible ones with stated sizes of 0
// and shares 1 and 2. The total is 120, the spare 180, and the flexible ones become 60 and 120
// long.
void LineLayout::ShareRoom(const std::vector<const Node*>& items, float room, std::vector<float>& lengths) const {
    std::vector<float> shares;
    for (size_t i = 0; i < items.size(); ++i) {
        const LayoutElement* element = ElementOf(*items[i]);
        shares.push_back(justify == Align::Stretch ? 1 : element ? element->Flexible()[axis] : 0);
        // A flexible child grows from what it states, not from its content, so that its neighbours never move.
        if (shares[i] > 0)
            lengths[i] = element ? std::max(element->PreferredSize()[axis], element->MinSize()[axis]) : 0;
    }
    const float allShares = std::accumulate(shares.begin(), shares.end(), 0.0f);
    const float spare = room - Total(lengths);
    // Without shares the division below would be by zero. Without spare room nothing is shrunk, so
    // the children may run past the end.
    if (allShares <= 0 || spare <= 0) return;
    for (size_t i = 0; i < items.size(); ++i) lengths[i] += spare * shares[i] / allShares;
}

std::vector<float> LineLayout::Widths(const std::vector<const Node*>& items, float room) const {
    std::vector<float> widths;
    for (const Node* item : items) {
        // Each child is held to the room by itself; several in a row can still exceed it together.
        widths.push_back(axis == 1 && Stretches(*item) ? room : std::min(item->PreferredWidth(), room));
    }
    // A column shares out its height instead, which Place does once the heights are known.
    if (axis == 0) ShareRoom(items, room, widths);
    return widths;
}

float LineLayout::ContentWidth() const {
    std::vector<float> widths;
    for (const Node* item : Items()) widths.push_back(item->PreferredWidth());
    return (axis == 0 ? Total(widths) : Largest(widths)) + Padding().x;
}

float LineLayout::ContentHeight(float width) const {
    const std::vector<const Node*> items = Items();
    // Holds the widths at first; the loop then replaces each with the height that the child wants
    // at that width.
    std::vector<float> heights = Widths(items, width - Padding().x);
    for (size_t i = 0; i < items.size(); ++i) heights[i] = items[i]->PreferredHeight(heights[i]);
    return (axis == 1 ? Total(heights) : Largest(heights)) + Padding().y;
}

std::vector<Layout::Slot> LineLayout::Place(const std::vector<const Node*>& items, Vec2 room) const {
    const std::vector<float> widths = Widths(items, room.x);
    std::vector<float> heights;
    for (size_t i = 0; i < items.size(); ++i) {
        heights.push_back(axis == 0 && Stretches(*items[i]) ? room.y : items[i]->PreferredHeight(widths[i]));
    }
    if (axis == 1) ShareRoom(items, room.y, heights);

    const int across = 1 - axis;
    // Once ShareRoom has used up the room the spare is 0, so `justify` shifts nothing.
    float along = Lead(justify, room[axis] - Total(axis == 0 ? widths : heights));
    std::vector<Slot> slots(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        Slot& slot = slots[i];
        slot.size = {widths[i], heights[i]};
        slot.offset[axis] = along;
        slot.offset[across] = Lead(align, room[across] - slot.size[across]);
        along += slot.size[axis] + spacing;
    }
    return slots;
}

void Grid::Wire(Fields& fields) {
    Layout::Wire(fields);
    fields("cell", cell)("spacing", spacing)("columns", columns);
}

int Grid::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing: 320
    // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The lower limit of 1 keeps the
    // callers from dividing by zero.
    return static_cast<int>(std::clamp((width + spacing.x) / std::max(cell.x + spacing.x, 1.0f), 1.0f, 1000.0f));
}

float Grid::ContentWidth() const {
    // When the number of columns is left open, this asks for the width of a single one.
    return static_cast<float>(std::max(columns, 1)) * (cell.x + spacing.x) - spacing.x + Padding().x;
}

float Grid::ContentHeight(float width) const {
    const int perRow = ColumnsIn(width - Padding().x);
    // Rounds up: 7 items at 3 a row give (7 + 2) / 3 = 3 rows. With no items the sum below would
    // be minus one gap, hence its floor of 0.
    const int rows = (static_cast<int>(Items().size()) + perRow - 1) / perRow;
    return std::max(0.0f, static_cast<float>(rows) * (cell.y + spacing.y) - spacing.y) + Padding().y;
}

std::vector<Layout::Slot> Grid::Place(const std::vector<const Node*>& items, Vec2 room) const {
    const int perRow = ColumnsIn(room.x);
    const Vec2 pitch = cell + spacing;
    // The last column has no gap after it, so one is given back. Room 340 with 3 columns, a pitch
    // of 110 and gaps of 10 starts at (340 - 330 + 10) / 2 = 10. A last row that is not full
    // starts there too.
    const Vec2 start{(room.x - static_cast<float>(perRow) * pitch.x + spacing.x) / 2, 0};
    std::vector<Slot> slots;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        slots.push_back({start + pitch * Vec2{static_cast<float>(i % perRow), static_cast<float>(i / perRow)}, cell});
    }
    return slots;
}

} // namespace Vellmor
