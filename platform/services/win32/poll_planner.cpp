#include "win32/poll_planner.h"

namespace {

const int Margin = 2;      // milliseconds left to sleep one at a time
const int ShortestPoll = 4;  // milliseconds: shorter polls sleep one at a time throughout

}  // namespace

long long PollPlanner::BeforeRead(long long ms, unsigned calls) {
  if (!made_ || calls != lastCalls_) {
    // Other calls came between: the run before, if it was a poll, ended at the last read.
    if (made_ && slept_) {
      for (int i = Remembered - 1; i > 0; i--) lengths_[i] = lengths_[i - 1];
      lengths_[0] = (int)(lastMs_ - runStart_);
      if (known_ < Remembered) known_++;
    }
    runStart_ = ms;
    slept_ = false;
    return -1;
  }
  if (ms != lastMs_) return -1;
  long long wake = ms + 1;
  if (!slept_ && known_ == Remembered) {
    int shortest = lengths_[0], longest = lengths_[0];
    for (int length : lengths_) {
      if (length < shortest) shortest = length;
      if (length > longest) longest = length;
    }
    if (longest - shortest <= 1 && shortest >= ShortestPoll && runStart_ + shortest - Margin > wake)
      wake = runStart_ + shortest - Margin;
  }
  slept_ = true;
  return wake;
}

void PollPlanner::Answered(long long ms, unsigned calls) {
  made_ = true;
  lastMs_ = ms;
  lastCalls_ = calls;
}
