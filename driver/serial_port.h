// The serial line to the reader, on POSIX termios.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varnel {

class SerialPort {
 public:
  enum class Wait { kByte, kTimeout, kLost, kStopped };

  // Opens COM(port_code + 1) for this process alone: raw 8-bit line, no flow
  // control, DTR and RTS raised. COMn is /dev/ttyS(n-1) unless the environment
  // variable VARNEL_COMn names another device.
  bool Open(int port_code);
  // Codes as OmrOpen takes them; the result is not checked.
  void SetLineFormat(int baud_code, int parity_code, int data_bits_code, int stop_bits_code);
  // True when the device has gone away, whether a read or write met it or the
  // line reports a hang-up while nobody was using it.
  bool IsGone();
  // Opens the port of the last Open again with the last line format: a
  // replugged adapter comes back under the same name. False (and lost())
  // while the device is still missing.
  bool Reopen();
  // Discards what was received; lets out what is still waiting to be sent.
  void Purge();
  // An exchange with the reader begins (a sheet's read, say): the wait
  // handler is next due a moment from now, however many commands and
  // replies the exchange takes.
  void BeginExchange();
  // Writes a command in one go: one system call for the whole of it while
  // the transmit queue has room.
  void Write(const uint8_t* bytes, size_t count);
  // What is known of the reply still to come, counted from the next byte
  // ReadByte hands out: it cannot end before at_least more bytes, and most
  // likely it ends after `likely` more (kUnknownLength: no idea). The next
  // Write or Purge forgets it.
  static constexpr size_t kUnknownLength = SIZE_MAX;
  void ExpectReply(size_t at_least, size_t likely);
  // Takes one received byte, waiting at most timeout_ms for it to arrive.
  // While it waits, and every moment of a reply that takes long to come, it
  // calls the program's wait handler (kStopped when that asks to stop).
  // Once a reply has started, it lets the next bytes gather before it looks,
  // rather than waking for each: for as long as the bytes the reply must
  // still bring take at the line's speed (a little longer when it brought
  // more than it had to so far), or else for a moment, but not past the
  // reply's likely end.
  Wait ReadByte(int timeout_ms, uint8_t* byte);
  // Takes and drops whatever is still arriving: looks for first_look_us
  // (0: only at what is there), and once something came, until the line has
  // been quiet for quiet_us (for at most most_ms in all, after which the rest
  // is purged). The wait handler's moments come on time meanwhile; when it
  // asks to stop once something came, the rest is purged. Returns the number
  // of bytes dropped, those received already but not yet taken included.
  size_t DropUntilQuiet(int64_t first_look_us, int64_t quiet_us, int most_ms);
  // How long the line must stay quiet before a reply counts as ended: twice
  // the longest pause between the bytes of the reply since our last write,
  // at least one byte time at the line's speed (the next byte of a stream
  // that goes on is due by then) and the time ReadByte lets bytes gather
  // when it did (bursts closer than that show no pause), and at most 50 ms (a USB adapter passes a
  // stream on in bursts, which the pauses show); 0 when the whole reply was
  // there at once.
  int64_t ReplyEndQuietUs() const;
  void Close();

  // The device went away (unplugged adapter, peer closed); every later read
  // reports kLost at once, until Reopen succeeds.
  bool lost() const { return lost_; }

 private:
  // How long after the last bytes came the next ones are let gather.
  int64_t GatherUs() const;
  // Calls the wait handler (false: it asks to stop); its next moment is a
  // while from now.
  bool CallWaitHandler(int waited_ms);
  // Forgets what was known of the reply to come (see ExpectReply).
  void ForgetReply();
  void HandOut(uint8_t* byte);
  void LetOutputDrain();
  // The device is gone: its descriptor is let go at once, so that the system
  // can give a replugged adapter its old name again.
  void MarkLost();
  void Release();

  int fd_ = -1;
  bool lost_ = false;
  int baud_code() const {
    return line_format_[0] >= 0 && line_format_[0] <= 3 ? line_format_[0] : 0;
  }

  int port_code_ = 0;
  int line_format_[4] = {};  // baud, parity, data bits, stop bits codes
  // Bytes taken from the device but not yet handed out, so that a long reply
  // costs a handful of system calls instead of one per byte.
  // Arrival of the last bytes of the reply since our last write, and the
  // longest pause between its bytes; -1: nothing arrived since.
  int64_t last_arrival_us_ = -1;
  int64_t longest_pause_us_ = 0;
  // When the wait handler is due again: a moment after the exchange began
  // or after its last call.
  int64_t handler_due_ms_ = 0;
  int pieces_ = 0;         // reads that brought bytes of the reply
  bool gathered_ = false;  // some of them had gathered while we slept
  size_t least_left_ = 0;  // see ExpectReply
  size_t likely_left_ = kUnknownLength;
  // Bytes of the reply handed out since our last write, and how many the
  // reply was to bring at least when first told (0: not told).
  size_t reply_bytes_ = 0;
  size_t first_least_end_ = 0;
  uint8_t received_[4096] = {};
  size_t received_next_ = 0;
  size_t received_end_ = 0;
};

}  // namespace varnel
