// How the program's reads of the millisecond clock are put to sleep while it does nothing but
// read it (a busy wait). A read within the millisecond of the read before, with no other call
// of the layer between, sleeps until a later millisecond begins. A run of such reads (a poll)
// usually waits for the same tick count as the polls before it, as a frame's wait does: once
// the last three polls lasted the same number of milliseconds (within one), the first sleep
// of the next one lasts until two milliseconds before that length has passed, and the reads
// after it sleep a millisecond at a time again. A wait ends on the same tick as with a sleep
// every millisecond, after a few wake-ups instead of one a millisecond, unless it is more
// than two milliseconds shorter than all three polls before it. Pure: the clock asks it.
#pragma once

class PollPlanner {
 public:
  // Before answering a read at millisecond `ms`, the count of layer calls being `calls`: the
  // millisecond to sleep until, or -1 for none.
  long long BeforeRead(long long ms, unsigned calls);
  // The millisecond the read answered.
  void Answered(long long ms, unsigned calls);

 private:
  static const int Remembered = 3;
  bool made_ = false;
  long long lastMs_ = 0;
  unsigned lastCalls_ = 0;
  long long runStart_ = 0;  // the first read of the current run of reads with nothing between
  bool slept_ = false;      // the run has slept: it is a poll
  int lengths_[Remembered] = {0, 0, 0};  // of the last polls, milliseconds
  int known_ = 0;
};
