#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace Vellmor {

enum class Align { Start, Center, End, Stretch };

// Tells a layout how large this node wants to be, and lets a node outside any layout take its content's size.
// Without one, a node wants the fixed width or height of its rectangle, or else what its text or own layout needs.
class LayoutElement : public Component {
public:
    void Wire(Fields& fields) override;

    // Negative on an axis where nothing is preferred.
    Vec2 PreferredSize() const { return preferred; }
    Vec2 MinSize() const { return min; }
    // The node's share of the room that is left over along a row or column.
    Vec2 Flexible() const { return flexible; }
    bool IgnoresLayout() const { return ignoreLayout; }
    bool FitsWidth() const { return fitWidth; }
    bool FitsHeight() const { return fitHeight; }

    void SetPreferredHeight(float height);
    void SetFlexibleHeight(float share);
    void SetIgnoresLayout(bool ignore);

private:
    Vec2 preferred{-1, -1};
    Vec2 min;
    Vec2 flexible;
    bool ignoreLayout = false;
    bool fitWidth = false;
    bool fitHeight = false;
};

// Places and sizes the shown children of its node.
class Layout : public Component {
public:
    void Wire(Fields& fields) override { fields("padding", padding); }
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;

protected:
    // A child's place, measured from the upper left inside the padding.
    struct Slot {
        Vec2 offset;
        Vec2 size;
    };
    std::vector<const Node*> Items() const;
    virtual std::vector<Slot> Place(const std::vector<const Node*>& items, Vec2 room) const = 0;
    static const LayoutElement* ElementOf(const Node& node) { return node.element; }
    Vec2 Padding() const { return {padding.left + padding.right, padding.top + padding.bottom}; }

private:
    friend class Node;
    void Arrange(uint64_t version) const;

    Edges padding;
};

// Children one after another. Room that is left goes to the flexible ones, or else is spread by `justify`.
class LineLayout : public Layout {
public:
    void Wire(Fields& fields) override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    std::vector<Slot> Place(const std::vector<const Node*>& items, Vec2 room) const override;
    std::vector<float> Widths(const std::vector<const Node*>& items, float room) const;
    void ShareRoom(const std::vector<const Node*>& items, float room, std::vector<float>& lengths) const;
    bool Stretches(const Node& item) const;
    float Total(const std::vector<float>& lengths) const;

    int axis;
    float spacing = 0;
    Align justify = Align::Start; // along the line; Stretch gives every child the same length
    Align align = Align::Stretch; // across it; Stretch centres a child of fixed size
};

class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

// Children in cells of one size, row by row; the block of columns is centred.
class Grid : public Layout {
public:
    void Wire(Fields& fields) override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    std::vector<Slot> Place(const std::vector<const Node*>& items, Vec2 room) const override;
    int ColumnsIn(float width) const;

    Vec2 cell{100, 100};
    Vec2 spacing;
    int columns = 0; // 0: as many as fit
};

} // namespace Vellmor
