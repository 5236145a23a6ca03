#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vellmor::Autoplay {

enum class Build { Melee, Magic };

struct Options {
    uint64_t seed = 1;
    Build build = Build::Melee;
    double hours = 80;      // of play, the nights not counted
    bool stopAtEnd = true;  // when the last stage falls
    std::string contentFolder; // empty: the game's own
    std::function<void(const std::string&)> print; // progress lines; none: silent
    std::string keepDataIn; // a folder that gets a copy of the game's data folder at the end; empty: none
};

// One stage that fell for the first time.
struct Clear {
    std::string stage;
    double playHours = 0;
    int level = 0;
    int rebirths = 0;
};

struct Result {
    std::vector<Clear> clears;           // in the order they fell
    std::vector<double> rebirthHours;    // play time of each rebirth
    int riftLevelsWon = 0, riftLevelsLost = 0;
    int spiritsLinked = 0;               // links made between a spirit and a worn item
    double playHours = 0;
    double longestDryHours = 0;          // the longest stretch of play without a new clear
    std::string longestDryAfter;         // the stage cleared before it
    std::vector<std::string> saturated;  // amounts that reached the largest number they can hold
    std::vector<std::pair<std::string, std::string>> areas; // each area with its last stage, in map order
    std::string firstStage, lastStage;

    const Clear* Find(std::string_view stage) const;
};

// Plays a new game from the title page as a person would, by the same operations as the game's buttons.
Result Play(const Options& options);

// The table of areas: play time, level and rebirths at each area's clear.
std::string AreaTable(const Result& result);

} // namespace Vellmor::Autoplay
