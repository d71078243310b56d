// Steps shared by the read routines: bytes on the wire, replies read with the
// connection's byte timeout, and the failure texts every family uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace varnel {

// Control bytes of the reader protocols.
constexpr uint8_t kEnq = 0x05;
constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kDle = 0x10;
constexpr uint8_t kDc1 = 0x11;
constexpr uint8_t kDc2 = 0x12;
constexpr uint8_t kDc3 = 0x13;
constexpr uint8_t kNak = 0x15;
constexpr uint8_t kEsc = 0x1B;

// Results of the reading steps besides byte values and counts.
constexpr int kTimedOut = -1;  // no byte within the byte timeout, or the device is gone
constexpr int kTooLong = -3;   // the reply did not fit; the excess was read and dropped

// Clears the first clear_bytes bytes of the receive buffer and purges both
// directions of the line: the start of every exchange.
void StartExchange(int clear_bytes);

// Each command goes out in one write: the line carries the bytes back to
// back all the same, and a command costs one system call instead of one a byte.
void Send(std::string_view bytes);
void Send(std::initializer_list<uint8_t> bytes);
// One reply byte (0..255) or kTimedOut.
int ReadByte();
// What is known of the length of the reply to the command just sent: it has
// at least at_least more bytes and most likely `likely` (0: unknown). The
// bytes are then taken in few wake-ups.
void ExpectReply(int at_least, int likely);

// Sends prefix (if not 0), text, suffix (if not 0), then reads one byte:
// 0 if it is CR, -2 for any other byte, -1 on timeout.
int SendCommand(uint8_t prefix, const char* text, uint8_t suffix);
// Reads until limit bytes were kept or the terminator arrived (not kept) and
// stores a 0 after the last byte kept (buffer holds limit + 1 bytes).
// Result: bytes kept, or kTimedOut.
int ReadUntil(uint8_t* buffer, int limit, uint8_t terminator);
// Reads up to the terminator (not kept) into room bytes plus a 0. A longer
// reply is read to its end and dropped: kTooLong. Otherwise as ReadUntil.
// bytes_after: how many bytes at least follow the terminator in the reply
// (-1: unknown).
int ReadTerminated(uint8_t* buffer, int room, uint8_t terminator, int bytes_after = -1);
// Reads a line up to LF; the LF and a CR right before it are dropped.
// Result as ReadTerminated.
int ReadLfLine(uint8_t* buffer, int room);
// Position of the character in "0123456789ABCDEF", 0 for any other.
int HexLevel(int character);

// Room ShowBytes needs per byte shown, and for a single byte with its 0.
constexpr int kShownByteWidth = 6;  // "<0x9F>"
constexpr int kShownByteSize = kShownByteWidth + 1;
// The reader's bytes as a user can read them in a message: printable ASCII
// as it is, any other byte as "<0xHH>" (a control or 8-bit byte would show as
// a broken character). Stops early when `out` (size bytes, at least 1) is
// full; returns out.
const char* ShowBytes(const uint8_t* bytes, int count, char* out, size_t size);

// The end of every exchange: bytes that keep arriving after the reply (a
// reader that sends more than it was asked for) are dropped until the line
// is quiet, so that they cannot pass for the next sheet's reply, and a sheet
// that was read fails. Returns the read's result, or -1 with its text.
int32_t DropRunOnBytes(int32_t result, int column_count, char* msg);

// Failure helpers: write the text into msg and return the code.
int32_t Fail(char* msg, int32_t code, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// -101 for a silent reader; a vanished device gets its own text and -1, a
// wait the program stopped VARNEL_READ_STOPPED.
int32_t FailNoByte(char* msg);
int32_t FailTooLong(char* msg);
// The timing-mark count text; returns -1.
int32_t FailTimingCount(char* msg, int requested, int received);

}  // namespace varnel
