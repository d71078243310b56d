// cardgen's score card commands: a seeded stack or one card of given
// contents, as a sheet file for the reader simulator.
#pragma once

#include <string>
#include <vector>

namespace tallyo::cardgen {

extern const char kScoreUsage[];

// `cardgen score-stack ...` and `cardgen score-card ...` without the command
// word; the process's exit status.
int ScoreStack(const std::vector<std::string>& args);
int ScoreCard(const std::vector<std::string>& args);

}  // namespace tallyo::cardgen
