// Temporary: keeps the library linkable until the driver lands.
#include "varnel.h"

extern "C" {
// Every function here ignores its arguments and returns a fixed value: OmrOpen and OmrRead fail
// with -1, so no reader is ever opened.
int32_t OmrOpen(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return -1; }
int32_t OmrClose(void) { return 0; }
int32_t OmrSensor(int32_t) { return 0; }
int32_t OmrCheckTiming(int32_t) { return 0; }
int32_t OmrRead(int32_t, char*) { return -1; }
int32_t OmrReject(int32_t) { return 0; }
// Position queries report -1 and sums 0, the values the mark functions give for a run without
// marks.
int32_t OmrPosLin(int32_t, int32_t, int32_t, int32_t) { return -1; }
int32_t OmrPosLin10(int32_t, int32_t, int32_t, int32_t, int32_t) { return -1; }
int32_t OmrPosCol(int32_t, int32_t, int32_t, int32_t) { return -1; }
int32_t OmrPosCol10(int32_t, int32_t, int32_t, int32_t, int32_t) { return -1; }
int32_t OmrSumLin(int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t OmrSumCol(int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t OmrHanComb(char*, int32_t, int32_t, int32_t) { return 0; }
void VarnelSetErrorBoxHandler(VarnelErrorBoxHandler) {}
}
