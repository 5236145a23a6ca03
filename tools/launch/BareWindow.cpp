// bare-window PICTURE.svg FONT: the least that a game of this kind must do before its first picture, as a yardstick
// for our own start. Opens a window of the game's size, draws one picture and one line of text, shows them once, and
// ends; with --stay it keeps them up for a second and prints its resident memory.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void PrintMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS") || line.starts_with("VmHWM")) std::cout << line << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool stay = argc == 4 && std::strcmp(argv[3], "--stay") == 0;
    if (argc < 3 || argc > 4 || (argc == 4 && !stay)) {
        std::cerr << "Usage: bare-window PICTURE.svg FONT [--stay]\n";
        return 1;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::cerr << "No display: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float fit = std::min({1.0f, 0.92f * static_cast<float>(desktop.h) / 2688, static_cast<float>(desktop.w) / 1242});
    const int width = static_cast<int>(1242 * fit), height = static_cast<int>(2688 * fit);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(SDL_RWFromFile(argv[1], "rb"), width, 0);
    TTF_Font* font = TTF_OpenFont(argv[2], 40);
    if (!renderer || !picture || !font) {
        std::cerr << "Cannot start: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Tap to start 点击开始", SDL_Color{255, 255, 255, 255});
    SDL_Texture* pictureTexture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_Texture* lineTexture = SDL_CreateTextureFromSurface(renderer, line);
    const auto draw = [&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, pictureTexture, nullptr, nullptr);
        const SDL_Rect place{(width - line->w) / 2, height * 3 / 4, line->w, line->h};
        SDL_RenderCopy(renderer, lineTexture, nullptr, &place);
        SDL_RenderPresent(renderer);
    };
    draw();
    for (int frame = 0; stay && frame < 60; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {}
        draw();
    }
    if (stay) PrintMemory();
    SDL_Quit();
    return 0;
}
