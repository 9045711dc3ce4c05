// What a replay service is started with: the environment's settings, or a test's.
#pragma once

#include <string>

struct ReplaySettings {
  std::string record;    // VORNEL_RECORD: the file to record into, "" for none
  std::string replay;    // VORNEL_REPLAY: the recording to replay, "" for none
  std::string frameLog;  // VORNEL_FRAME_LOG: the frame log, "" for none
  bool fast = false;     // VORNEL_REPLAY_FAST
};

// Starts the service afresh with these settings instead of the environment's (which then
// stays unread for the rest of the process). A file that cannot be read or written ends the
// program with status 2, as at the start from the environment.
void ReplayStartWith(const ReplaySettings& settings);
