/*
 * Measures and renders single characters with SDL_ttf. Advances are measured once for a character
 * and weight, at one large size, and remembered; a bitmap is rendered anew at each call. Both get
 * their font from one shared library, which opens a face and weight on first use and afterwards
 * resizes that same font in place. A font pointer therefore has the size and outline of the latest
 * request for it.
 */
#include "engine/draw/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"

namespace Vellmor {

namespace {

// Metrics come in whole pixels, so advances are measured large and divided by this size: 560
// pixels become 0.56.
constexpr int kMeasuringSize = 1000;

std::string FontFile(bool bold) {
    const std::string name = bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
    std::vector<std::string> folders = {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk"};
    if (const char* chosen = std::getenv("VELLMOR_FONTS")) folders = {chosen};
    for (const std::string& folder : folders) {
        if (std::filesystem::exists(folder + "/" + name)) return folder + "/" + name;
    }
    throw ContentError("The font " + name + " is not in " + folders.front() + "; install the package fonts-noto-cjk");
}

class Library {
public:
    Library() { TTF_Init(); }
    ~Library() {
        // The fonts have to be closed while SDL_ttf is still running.
        for (const auto& [key, open] : fonts) TTF_CloseFont(open.font);
        TTF_Quit();
    }

    // One open font a face and weight serves every size: what it renders is kept elsewhere.
    TTF_Font* Font(bool bold, int size, int outline) {
        if (!fonts.contains({face, bold})) {
            // The enumerator's value is the index of the face within the collection file.
            TTF_Font* font = TTF_OpenFontIndex(FontFile(bold).c_str(), size, static_cast<long>(face));
            if (!font) throw ContentError("The font " + FontFile(bold) + " cannot be read: " + TTF_GetError());
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            fonts[{face, bold}] = {font, size, 0};
        }
        OpenFont& open = fonts[{face, bold}];
        // Setting either value makes SDL_ttf drop its cached glyphs, so it is done only on a
        // change.
        if (open.size != size || open.outline != outline) {
            TTF_SetFontSize(open.font, open.size = size);
            TTF_SetFontOutline(open.font, open.outline = outline);
        }
        return open.font;
    }

    FontFace face = FontFace::SimplifiedChinese;
    // Indexed by weight alone, and kept when the face changes, since the faces share their widths.
    std::unordered_map<char32_t, float> advances[2];

private:
    struct OpenFont {
        TTF_Font* font;
        int size;
        int outline;
    };
    std::map<std::pair<FontFace, bool>, OpenFont> fonts;
};
RunStatic<Library> library;

} // namespace

void Fonts::SetFace(FontFace face) { library->face = face; }

FontFace Fonts::Face() { return library->face; }

void Fonts::Require() {
    for (const bool bold : {false, true}) library->Font(bold, kMeasuringSize, 0);
}

float Fonts::Advance(char32_t code, bool bold) {
    // Control characters, a line break among them, do not move the pen.
    if (code < U' ') return 0;
    if (code >= 0x4E00 && code <= 0x9FFF) return 1; // every Han character is square
    auto& known = library->advances[bold];
    if (const auto found = known.find(code); found != known.end()) return found->second;
    int advance = 0;
    TTF_GlyphMetrics32(library->Font(bold, kMeasuringSize, 0), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return known[code] = static_cast<float>(advance) / kMeasuringSize;
}

Fonts::Bitmap Fonts::Render(char32_t code, bool bold, int pixelSize, int outline) {
    if (code <= U' ' || code == U'\u00A0') return {};
    // The second request below switches this same font to the outline, so the plain glyph's
    // metrics and ascent are read first.
    TTF_Font* font = library->Font(bold, pixelSize, 0);
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
    const int top = std::max(TTF_FontAscent(font), maxY);
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(library->Font(bold, pixelSize, outline), code, {255, 255, 255, 255});
    // The stroke widens the bitmap on each side: a minX of -2 with an outline of 3 gives a left of
    // -5.
    return {surface, std::min(minX, 0) - outline, top + outline};
}

} // namespace Vellmor
