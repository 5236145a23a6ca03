// What a page of forty rows costs a frame, alone and with 3,000 hidden nodes in the scene.

#include <fmt/format.h>

#include "bench/Benchmarks.h"
#include "engine/Engine.h"
#include "engine/draw/Offscreen.h"

namespace Vellmor::Bench {

namespace {

constexpr int kShownRows = 40;
constexpr int kHiddenRows = 1000; // of three nodes each

// Has an every-frame step, as the game's own rows may.
class Ticker : public Component {
    void OnFrame() override {}
};

Node& AddList(Node& canvas) {
    Node& list = Node::Create("List", &canvas);
    list.Add<Column>();
    return list;
}

Node& AddRow(Node& list) {
    Node& row = Node::Create("Row", &list);
    row.SetSize({1200, 60});
    row.Add<Button>();
    row.Add<Ticker>();
    Node::Create("Back", &row).Add<Image>();
    Node::Create("Label", &row).Add<Text>().SetText("Gold 金币 12,345");
    return row;
}

void AddHiddenPage(Node& canvas, Node&) {
    Node& page = AddList(canvas);
    for (int i = 0; i < kHiddenRows; ++i) AddRow(page);
    Scheduler::After(&page, 0, [&page] { page.Hide(); });
}

void AddHiddenRows(Node&, Node& list) {
    for (int i = 0; i < kHiddenRows; ++i) Scheduler::After(&list, 0, [&row = AddRow(list)] { row.Hide(); });
}

// What is to be hidden is live for one frame first, so that it has been on the lists of a frame's steps.
void Measure(const GameOptions& options, const char* name, void (*addHidden)(Node& canvas, Node& list)) {
    Run run(MakeRunOptions(options));
    Node& canvas = Node::Create("UI");
    canvas.SetPlacement({});
    canvas.Add<Canvas>();
    Node& list = AddList(canvas);
    for (int i = 0; i < kShownRows; ++i) AddRow(list);
    if (addHidden) addHidden(canvas, list);

    Offscreen screen;
    const double frame = Microseconds(2000, [&] { run.Frame(1.0 / 60); });
    const double record = Microseconds(200, [&] { screen.Record(); });
    fmt::print("  {:<28}{:>5} nodes   frame {:6.2f} us   record {:7.2f} us\n", name, Scene::NodeCount(), frame, record);
}

} // namespace

void HiddenNodes(const GameOptions& options) {
    Measure(options, "nothing hidden", nullptr);
    Measure(options, "a hidden page", AddHiddenPage);
    Measure(options, "hidden rows among the shown", AddHiddenRows);
}

} // namespace Vellmor::Bench
