// The standard message boxes of every screen, over the installed UserDialogs.
#pragma once

#include <string>

namespace tallyo {

// Caption "알림", OK, no icon: completion notices and simple errors.
void ShowNotice(const std::string& text);
// Warning icon and OK; caption "알림" unless given.
void ShowWarning(const std::string& text, const std::string& caption = "알림");
// Question icon, Yes and No with the given caption; true only for Yes.
bool AskQuestion(const std::string& text, const std::string& caption);
// The reader cannot be reached: check the settings and the cable.
void WarnReaderSettings();
// The text and "카드를 계속 읽을까요?", caption "알림", no icon; true for Yes.
bool AskContinueReading(const std::string& text);
// A refused card: 0 to go on reading (Yes), -1 to stop (No).
int RejectCard();

}  // namespace tallyo
