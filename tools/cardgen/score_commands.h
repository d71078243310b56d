// cardgen's score card commands: a seeded stack or one card of given
// contents, as a sheet file for the reader simulator.
#pragma once

#include <string>
#include <vector>

namespace tallyo::cardgen {

extern const char kScoreUsage[];

// The arguments after the command's name; the exit status.
int ScoreStackCommand(const std::vector<std::string>& args);
int ScoreCardCommand(const std::vector<std::string>& args);

}  // namespace tallyo::cardgen
