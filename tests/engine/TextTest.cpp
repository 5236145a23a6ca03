#include "engine/EngineTest.h"
#include "engine/draw/Utf8.h"

namespace Vellmor::Testing {
namespace {

using TextTest = EngineTest;

// At size 100 a Han character is 100 wide and a digit about 55.
Lines Wrapped(const std::string& text, float width) {
    const TextLayout layout = LayOutText(text, {.size = 100}, width);
    Lines lines;
    for (const TextLayout::Line& line : layout.lines) {
        std::u32string codes;
        for (size_t i = line.first; i < line.end; ++i) codes += layout.glyphs[i].code;
        lines.push_back(EncodeUtf8(codes));
        EXPECT_LE(line.width, width) << text;
    }
    return lines;
}

TEST_F(TextTest, LinesBreakByTheRulesOfEachScript) {
    struct Case {
        std::string text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"获得<color=#FF0000>金币</color>Gold coins", 500, {"获得金币", "Gold coins"}},
        {"你好世界。再见", 400, {"你好世", "界。再见"}},
        {"ほのかにバターが香る", 600, {"ほのかに", "バターが香る"}}, // a word of katakana stays whole
        {"ほのかにバター", 500, {"ほのかに", "バター"}},
        {"毎日7日に", 300, {"毎日", "7日に"}},                     // and a number with what it counts
        {"これはスキルポイント３", 800, {"これは", "スキルポイント３"}},
        {"本当に出ますか？", 700, {"本当に出", "ますか？"}},      // no last line of a letter or two
        {"あいうえおかきくけこさ。", 500, {"あいうえお", "かきく", "けこさ。"}},
        {"one two three four", 860, {"one two", "three four"}},     // nor of one word
        {"はいちょっと", 400, {"はい", "ちょっと"}},                   // nor with a small kana
        {"一<size=200>二三</size>四五", 400, {"一二", "三四五"}},
        {"one\n\ntwo  ", 900, {"one", "", "two"}},
        {"1 22\u00A033", 260, {"1", "22\u00A033"}},
        {"111\u00A0222", 300, {"111", "222"}},
        {"1234567", 230, {"1234", "567"}},
        {"<b>1<2</b><color=no>", 2000, {"<b>1<2</b><color=no>"}},
        {"a\xFF\xE4\xB8", 900, {"a\uFFFD\uFFFD"}},
        {"a\uFFFF b\uFFFF", 900, {"a\uFFFF b\uFFFF"}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines);
}

TEST_F(TextTest, ColoursNest) {
    const auto glyphs = LayOutText("<color=red>a<color=#0000FF>b</color>c</color>d", {}, 900).glyphs;
    std::vector<std::optional<Color>> colors;
    for (const auto& glyph : glyphs) colors.push_back(glyph.color);
    EXPECT_THAT(colors, ElementsAre(Color::Rgb(0xFF0000), Color::Rgb(0x0000FF), Color::Rgb(0xFF0000), std::nullopt));
}

TEST_F(TextTest, ATextShrinksToFitDownToItsLeastSize) {
    LoadUi(R"({"name": "Label", "rect": {"width": 200, "height": 70}, "Text": {"size": 50, "minSize": 40}})");
    Text& label = The<Text>("Label");
    label.SetText("一二三四五");
    EXPECT_FALSE(label.Overflows());
    EXPECT_NEAR(label.TextSize().x, 200, 0.1);
    label.SetText("一二三四五六");
    EXPECT_TRUE(label.Overflows());
}

// A tab, or a box with room for one line, shrinks rather than break a word of Han or kana between two letters; a
// paragraph breaks between letters as its language allows and keeps its size.
TEST_F(TextTest, OnlyAShortLabelShrinksToKeepAWordWhole) {
    LoadUi(R"({"name": "Boxes", "children": [
        {"name": "Tab", "rect": {"width": 400, "height": 260}, "Text": {"size": 100, "minSize": 60, "keepWords": true}},
        {"name": "One line", "rect": {"width": 400, "height": 200}, "Text": {"size": 100, "minSize": 60}},
        {"name": "Paragraph", "rect": {"width": 400, "height": 260}, "Text": {"size": 100, "minSize": 60}}]})");
    struct Case {
        const char* box;
        std::string text;
        float size; // of the letters as drawn
        Lines lines;
    };
    const Case cases[] = {
        {"Tab", "月間カード", 80, {"月間カード"}},                  // rather than "月間カー" over "ド" at 100
        {"Tab", "一二三四五六七八", 100, {"一二三四", "五六七八"}}, // no size down to 60 holds it on one line
        {"Tab", "ab cd", 100, {"ab cd"}},                           // fits as it is
        {"Tab", "abcd efgh", 100, {"abcd", "efgh"}},                // breaks at its space, at full size
        {"One line", "金のなる木だ", 66, {"金のなる木だ"}},         // two lines fit only from 80 down
        {"Paragraph", "你好，世界。", 100, {"你好，世", "界。"}},   // no "。" at the start of a line
        {"Paragraph", "月間カード", 100, {"月間", "カード"}},
        {"Paragraph", "abcd efgh", 100, {"abcd", "efgh"}},
    };
    for (const Case& c : cases) {
        Text& label = The<Text>(c.box);
        label.SetText(c.text);
        EXPECT_FALSE(label.Overflows()) << c.text;
        EXPECT_EQ(label.DrawnSize(), c.size) << c.box << ": " << c.text;
        EXPECT_EQ(Wrapped(c.text, 400 * 100 / c.size), c.lines) << c.box << ": " << c.text; // the same breaks
        EXPECT_EQ(label.Wraps(), c.lines.size() > 1) << c.box << ": " << c.text;
    }
}

} // namespace
} // namespace Vellmor::Testing
