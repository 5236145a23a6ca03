/*
 * Renders the recipe named first on the command line into the WAV file named second, returning 2
 * for wrong usage and 1 for failure.
 */
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "sound/Mixer.h"
#include "sound/Wav.h"

int main(int argc, char** argv) {
    using namespace Vellmor::Sound;
    if (argc != 3) {
        std::cerr << "usage: vellmor-sound RECIPE OUT.wav\n";
        return 2;
    }
    const std::string recipePath = argv[1], wavPath = argv[2];
    try {
        std::ifstream text(recipePath);
        if (!text) throw std::runtime_error(recipePath + ": cannot be read");
        // Finished before the output is opened, so a bad recipe leaves an existing file untouched.
        const std::string wav = EncodeWav(Render(Recipe::Read(text, recipePath)));
        std::ofstream out(wavPath, std::ios::binary);
        // Flushed here so that a late write error is still noticed.
        if (!(out << wav << std::flush)) throw std::runtime_error(wavPath + ": cannot be written");
        return 0;
    } catch (const std::range_error& badLevel) {
        std::cerr << recipePath << ": " << badLevel.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
