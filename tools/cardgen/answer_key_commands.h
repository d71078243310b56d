// The card generator's answer-key commands: a seeded stack, or one card of
// given contents.
#pragma once

#include <string>
#include <vector>

namespace tallyo::cardgen {

extern const char kAnswerKeyUsage[];

// The arguments after the command's name; the exit status.
int AnswerKeyStackCommand(const std::vector<std::string>& args);
int AnswerKeyCardCommand(const std::vector<std::string>& args);

}  // namespace tallyo::cardgen
