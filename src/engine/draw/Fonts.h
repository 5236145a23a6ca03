#pragma once

#include <string>

struct SDL_Surface;

namespace Vellmor {

// The faces of the font collection. They share their widths and differ in how they draw some Han characters.
enum class FontFace { Japanese = 0, SimplifiedChinese = 2, TraditionalChinese = 3 };

// The one font family of the game. It is looked for in the system's font folders, or in $VELLMOR_FONTS when set.
class Fonts {
public:
    static void SetFace(FontFace face);
    static FontFace Face();
    // Throws a `ContentError` that names the font when it is not installed.
    static void Require();

    // How far the pen moves after a character, as a share of the font size.
    static float Advance(char32_t code, bool bold);

    struct Bitmap {
        SDL_Surface* surface; // the caller frees it; none for a blank
        int left;             // pixels from the pen to the surface's left and upper edges
        int top;
    };
    static Bitmap Render(char32_t code, bool bold, int pixelSize, int outline);
};

} // namespace Vellmor
