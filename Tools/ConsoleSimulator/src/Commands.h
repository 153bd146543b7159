// The simulator's own commands, as read from standard input one a line (see main.cpp): set, print,
// device, publish-generations and stats. Each prints its answer on standard output.
#pragma once

#include "ConsoleSimulator.h"

#include <string>
#include <vector>

// The words of one command line (blanks between them).
std::vector<std::string> SplitCommand(const std::string& line);

// Runs one of the simulator's own commands and prints its answer; false when the words are none of
// them (the caller handles the rest).
bool RunSimulatorCommand(CConsoleSimulator& sim, const std::vector<std::string>& a);
