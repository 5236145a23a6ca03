#pragma once

#include <functional>
#include <string>

#include "app/Game.h"

// Each benchmark has a file of its own and a row in main.cpp, and prints its figures.
namespace Vellmor::Bench {

void HiddenNodes(const GameOptions& options);
void Battle(const GameOptions& options);
void SkillTree(const GameOptions& options);
void Village(const GameOptions& options);
void Pages(const GameOptions& options);
void Day(const GameOptions& options);
void ScrollViews(const GameOptions& options);

// The microseconds that one call of `work` takes: the median over several batches of `calls`, after one to warm up.
double Microseconds(int calls, const std::function<void()>& work);

} // namespace Vellmor::Bench
