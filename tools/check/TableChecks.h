#pragma once

#include <string>
#include <vector>

#include "foundation/tables/Config.h"

// Faults in the tables that do not stop the game from starting, but would show in play. Each adds lines to `problems`.
namespace Vellmor::Check {

// Every key that one row names exists, and every column with a fixed vocabulary keeps to it.
void CheckReferences(const Configs::Config& config, std::vector<std::string>& problems);

// Every row has its template and pictures, and every stage can be reached. Needs a run.
void CheckAssets(const Configs::Config& config, std::vector<std::string>& problems);

// Both trees of the skill page: on their grids, one node a cell, reachable, lines clear of nodes, and a row for every
// node that a rule reads.
void CheckTrees(const Configs::Config& config, std::vector<std::string>& problems);

// The tutorial table has a row for every step and names only the tutorials' lock targets. Needs a run.
void CheckTutorials(const Configs::Config& config, std::vector<std::string>& problems);

// A text is there in all four languages, with the same placeholders.
void CheckLanguages(const Configs::Config& config, std::vector<std::string>& problems);

// The player's texts of the web files below a folder (one folder for each language) are there in every language, each
// written in its own.
void CheckWebTexts(const std::string& folder, std::vector<std::string>& problems);

// One stat, one name in each language: the status page and the rift window label a stat by the name that the table
// EfType gives it, and the stats that a row's texts mark with <st> are the same in all four of its languages.
void CheckStatNames(const Configs::Config& config, std::vector<std::string>& problems);

// Every interface-text key in the code and the templates below a folder has a row.
void CheckTextKeys(const Configs::Config& config, const std::string& folder, std::vector<std::string>& problems);

} // namespace Vellmor::Check
