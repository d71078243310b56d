/* Public interface of the varnel reader driver library.
 *
 * The library owns the serial line to one optical mark reader, reads sheets
 * into its column buffer (140 columns x 48 lines) and answers questions about
 * the marks of the last sheet. All texts it takes or gives are code page 949.
 * Calls must not overlap: the library keeps one process-wide connection.
 */
#ifndef VARNEL_H
#define VARNEL_H

#include <stdint.h>

#if defined(VARNEL_BUILDING_LIBRARY)
#define VARNEL_API __attribute__((visibility("default")))
#else
#define VARNEL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The value both deliverables pass as the first argument of OmrOpen. */
#define VARNEL_CALLER_ID ((int32_t)0x54616C79)

/* Size of the caller's message buffer for OmrRead. */
#define VARNEL_MESSAGE_SIZE 256

VARNEL_API int32_t OmrOpen(int32_t caller_id, int32_t reader_type, int32_t port, int32_t baud,
                           int32_t parity, int32_t data_bits, int32_t stop_bits);
VARNEL_API int32_t OmrClose(void);
VARNEL_API int32_t OmrSensor(int32_t level);
VARNEL_API int32_t OmrCheckTiming(int32_t flag);
VARNEL_API int32_t OmrRead(int32_t column_count, char* message);
VARNEL_API int32_t OmrReject(int32_t ignored);

VARNEL_API int32_t OmrPosLin(int32_t column, int32_t line, int32_t count, int32_t step);
VARNEL_API int32_t OmrPosLin10(int32_t column, int32_t line, int32_t count, int32_t step,
                               int32_t column_offset);
VARNEL_API int32_t OmrPosCol(int32_t column, int32_t line, int32_t count, int32_t step);
VARNEL_API int32_t OmrPosCol10(int32_t column, int32_t line, int32_t count, int32_t step,
                               int32_t line_offset);
VARNEL_API int32_t OmrSumLin(int32_t column, int32_t line, int32_t count, int32_t step);
VARNEL_API int32_t OmrSumCol(int32_t column, int32_t line, int32_t count, int32_t step);
VARNEL_API int32_t OmrHanComb(char* text, int32_t initial, int32_t medial, int32_t final_);

/* Error boxes. A shared library cannot open a window of its own, so the
 * program installs a handler that shows a modal error box with the title and
 * text (both code page 949) and returns when it is closed. Without a handler
 * the library writes both to standard error. */
typedef void (*VarnelErrorBoxHandler)(const char* title, const char* text);
VARNEL_API void VarnelSetErrorBoxHandler(VarnelErrorBoxHandler handler);

/* Waiting for the reader. While OmrRead waits for a byte from the reader,
 * the library calls the installed handler about every 50 ms with `context`
 * and the milliseconds it has waited for that byte so far; while a reply
 * keeps coming, or the line must stay quiet for a while after it, it calls
 * it about every 50 ms as well, with the little it waited. The moments count
 * from the start of the read, whatever commands and answers it takes, so a
 * read that takes long has the handler called within some 50 ms of its
 * start. The program lets its window repaint there. A non-zero result stops
 * the wait: OmrRead then gives up the sheet and returns VARNEL_READ_STOPPED
 * with its text. The handler must not call OmrOpen, OmrClose or OmrRead;
 * they refuse with an error box. NULL removes it. */
typedef int32_t (*VarnelWaitHandler)(void* context, int32_t waited_ms);
VARNEL_API void VarnelSetWaitHandler(VarnelWaitHandler handler, void* context);

/* OmrRead's result when the wait handler stopped the wait. */
#define VARNEL_READ_STOPPED ((int32_t)-117)

#ifdef __cplusplus
}
#endif

#endif /* VARNEL_H */
