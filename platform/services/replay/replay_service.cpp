// The replay service's state: the recording being written or replayed, the frame log, the
// frames presented and the replay's pace. Records are written as they come and the file is
// flushed at each frame, so that a run cut short keeps all but its last frame's records (it
// is refused for a replay, having no end record: a replay is whole or none).
#include <stdio.h>
#include <stdlib.h>
#include <errno.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string.h>

#include "platform_entry.h"
#include "replay/replay.h"
#include "win32/layer_clock.h"
#include "shared/no_throw.h"
#include "shared/service_state.h"

#ifndef VORNEL_FRAMEWORK_VERSION
// A build that defines no version writes this word into its recordings, so two such builds pass
// the version comparison in StartWith.
#define VORNEL_FRAMEWORK_VERSION "unknown"
#endif

namespace {

// One run's state. A start replaces it whole, so nothing carries over from an earlier run in the
// same process.
struct ReplayState {
  // Recording and replaying may both be true: TakeRecord then writes each record it serves into
  // the new file.
  bool recording = false, replaying = false, fast = false;
  FILE* recordFile = nullptr;
  RecordingWriter writer;
  RecordingHeader header;
  bool modeNoted = false;
  // Set at the first failed write. From then on nothing more is written or recorded, and the
  // failure is reported once.
  bool writeFailed = false;
  std::string recordPath;

  // The reader works on these bytes through a pointer, so they must stay unchanged for as long as
  // it is in use.
  std::vector<uint8_t> replayBytes;
  RecordingReader reader;
  Record next;  // the record the next call takes; kind RECORD_END at the end
  std::string replayPath;

  FILE* frameLog = nullptr;
  uint32_t frames = 0;

  // paceNs is the monotonic time at which the reading lastPacedMs was due. The performance counter
  // keeps a separate schedule in the fields below, since its readings have another unit and
  // origin.
  bool paced = false;
  uint32_t lastPacedMs = 0;
  long long paceNs = 0;
  bool counterPaced = false;
  int64_t lastCount = 0;
  long long counterPaceNs = 0;
  int64_t frequency = 1000000000LL;

  std::string dataFolder;     // recording: the application-data folder the game was given
  std::string privateFolder;  // replay: the folder that stands for it, removed at the end
};

ServiceState<ReplayState> State;
bool EnvironmentRead = false;  // the environment starts the service once in a process

// Starts the service on first use, so a call that comes before PlatformStart still finds its
// settings.
ReplayState& S() {
  if (State.IfStarted() == nullptr) ReplayStart();
  return State.Get();
}

// Ends the program from inside a call: what the layer holds is released first.
[[noreturn]] void EndProgram(int status) {
  ReplayState& s = State.Get();
  s.replaying = false;  // the stop below must not judge the replay again
  PlatformStop();
  fflush(stdout);
  fflush(stderr);
  exit(status);
}

// For failures during the start: the message goes out, the state is dropped and the process ends
// before any record has been served.
[[noreturn]] void RefuseRecording(const std::string& path, const std::string& why) {
  fprintf(stderr, "replay: %s: %s\n", path.c_str(), why.c_str());
  State.Stop();
  exit(2);
}

// Appends the file to bytes. The caller passes an empty why, because a failure that leaves it
// empty is taken to be a lack of memory.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) {
    *why = std::string("cannot be opened (") + strerror(errno) + ")";
    return false;
  }
  const size_t Limit = 256u << 20;  // far beyond hours of play
  uint8_t chunk[65536];
  size_t n;
  bool ok = NoThrow(false, [&] {
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
      // Tested before the insert, so the buffer never grows past the limit.
      if (bytes->size() + n > Limit) {
        *why = "larger than any recording (256 MB)";
        return false;
      }
      bytes->insert(bytes->end(), chunk, chunk + n);
    }
    return true;
  });
  if (ok && ferror(f)) {
    *why = "cannot be read";
    ok = false;
  } else if (!ok && why->empty()) {
    *why = "no memory to read it";
  }
  fclose(f);
  return ok;
}

void WriteOut(ReplayState& s, bool flush) {
  if (s.recordFile == nullptr || s.writer.out.empty()) return;
  // A failed write stops further attempts, and the buffer is still emptied below so that it can't
  // grow for the rest of the run.
  if (!s.writeFailed && (fwrite(s.writer.out.data(), 1, s.writer.out.size(), s.recordFile) != s.writer.out.size() ||
                         (flush && fflush(s.recordFile) != 0))) {
    fprintf(stderr, "replay: %s: cannot be written (%s); the recording is lost\n", s.recordPath.c_str(),
            strerror(errno));
    s.writeFailed = true;
  }
  s.writer.out.clear();
}

void StartWith(const ReplaySettings& settings) {
  State.Stop();
  State.Start();
  ReplayState& s = State.Get();
  s.fast = settings.fast;
  // The replay is read whole before the recording is opened, since opening that with "wb" empties
  // it. A refused replay thus leaves an older recording untouched, and both settings may name the
  // same file.
  if (!settings.replay.empty()) {
    s.replayPath = settings.replay;
    std::string why;
    if (!ReadWholeFile(settings.replay, &s.replayBytes, &why)) RefuseRecording(settings.replay, why);
    if (!s.reader.Open(s.replayBytes.data(), s.replayBytes.size(), &why)) RefuseRecording(settings.replay, why);
    // Another framework version is only a warning; the replay goes on.
    if (s.reader.Header().framework != VORNEL_FRAMEWORK_VERSION)
      fprintf(stderr, "replay: %s was recorded by framework %s, this is %s\n", settings.replay.c_str(),
              s.reader.Header().framework.c_str(), VORNEL_FRAMEWORK_VERSION);
    // One record is kept read ahead, so that a call can be checked against it before it is
    // consumed. At the end a default Record, whose kind is RECORD_END, takes its place.
    if (!s.reader.Next(&s.next)) s.next = Record();
    s.replaying = true;
  }
  if (!settings.record.empty()) {
    s.recordPath = settings.record;
    s.recordFile = fopen(settings.record.c_str(), "wb");
    if (s.recordFile == nullptr)
      RefuseRecording(settings.record, std::string("cannot be written (") + strerror(errno) + ")");
    s.header.framework = VORNEL_FRAMEWORK_VERSION;
    bool ok = NoThrow(false, [&] {
      s.writer.out = RecordingWriter::HeaderBytes(s.header);
      return true;
    });
    if (!ok) RefuseRecording(settings.record, "no memory to record");
    WriteOut(s, true);
    s.recording = true;
  }
  if (!settings.frameLog.empty()) {
    s.frameLog = fopen(settings.frameLog.c_str(), "w");
    if (s.frameLog == nullptr)
      RefuseRecording(settings.frameLog, std::string("cannot be written (") + strerror(errno) + ")");
  }
}

}  // namespace

void ReplayStart() {
  if (State.IfStarted() != nullptr) return;
  if (EnvironmentRead) {
    State.Start();  // started once from the environment: later runs in the process are plain
    return;
  }
  // Set before the start, so that a later start in this process can't reopen the VORNEL_RECORD
  // file and empty it.
  EnvironmentRead = true;
  ReplaySettings settings;
  bool ok = NoThrow(false, [&] {
    if (const char* v = getenv("VORNEL_RECORD")) settings.record = v;
    if (const char* v = getenv("VORNEL_REPLAY")) settings.replay = v;
    if (const char* v = getenv("VORNEL_FRAME_LOG")) settings.frameLog = v;
    return true;
  });
  const char* fast = getenv("VORNEL_REPLAY_FAST");
  // Unset or "0" keeps the real waits; "1" drops them.
  settings.fast = fast != nullptr && strcmp(fast, "") != 0 && strcmp(fast, "0") != 0;
  if (!ok) {
    fprintf(stderr, "replay: no memory for the settings\n");
    exit(2);
  }
  StartWith(settings);
}

void ReplayStartWith(const ReplaySettings& settings) {
  EnvironmentRead = true;
  StartWith(settings);
}

namespace {

int RemoveOne(const char* path, const struct stat*, int, struct FTW*) {
  // The result is ignored and 0 returned, because any other value would end the walk at the first
  // entry that can't be removed.
  remove(path);
  return 0;
}

// A replay's saved files live in a folder of its own: the player's are never read or changed.
void RemovePrivateFolder(ReplayState* s) {
  if (s->privateFolder.empty()) return;
  // FTW_DEPTH visits a folder after its contents, when it is empty and can be removed. FTW_PHYS
  // doesn't follow symbolic links, so a link is removed and its target left alone. At most 16
  // descriptors are open at once.
  nftw(s->privateFolder.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
  s->privateFolder.clear();
}

}  // namespace

void ReplayStop() {
  ReplayState* s = State.IfStarted();
  if (s == nullptr) return;
  RemovePrivateFolder(s);
  if (s->recordFile != nullptr) {
    NoThrow(false, [&] {
      s->writer.Finish();
      return true;
    });
    WriteOut(*s, true);
    if (fclose(s->recordFile) != 0 && !s->writeFailed)
      fprintf(stderr, "replay: %s: cannot be written; the recording is lost\n", s->recordPath.c_str());
    s->recordFile = nullptr;
  }
  if (s->frameLog != nullptr) {
    fclose(s->frameLog);
    s->frameLog = nullptr;
  }
  // What the verdict needs is copied out here, because State.Stop ends the state it comes from.
  // EndProgram clears replaying beforehand, so a replay that it ends is not judged.
  bool unfinished = s->replaying && s->next.kind != RECORD_END;
  std::string holds = RecordCallName(s->next.kind);
  uint32_t frames = s->frames;
  State.Stop();
  if (unfinished) {
    fprintf(stderr, "replay: the game ended at frame %u, where the recording holds %s\n", frames, holds.c_str());
    fflush(stderr);
    exit(3);
  }
}

bool Recording() { return S().recording; }
bool Replaying() { return S().replaying; }
bool ReplayFast() { return S().fast; }

void RecordValue(const Record& r) {
  ReplayState& s = S();
  if (!s.recording || s.writeFailed) return;
  NoThrow(false, [&] {
    s.writer.Append(r);
    return true;
  });
  // A frame writes the buffer and flushes it. Between frames it is written only once it passes
  // 65536 bytes, which bounds its size in a long stretch without frames.
  if (r.kind == RECORD_FRAME || s.writer.out.size() > 65536) WriteOut(s, r.kind == RECORD_FRAME);
}

uint8_t NextRecordKind() { return S().next.kind; }

Record TakeRecord(uint8_t kind) {
  ReplayState& s = S();
  // Only the kind is compared here; checking the values is up to the caller, as
  // NoteSavedFileOpened does with the path. If the game calls GetTickCount (2) where the recording
  // holds timeGetTime (3), the program ends with status 3.
  if (s.next.kind != kind) {
    if (s.next.kind == RECORD_END) EndProgram(0);
    ReplayMismatch(RecordCallName(kind), RecordCallName(s.next.kind));
  }
  Record taken = s.next;
  if (!s.reader.Next(&s.next)) s.next = Record();
  RecordValue(taken);
  return taken;
}

void ReplayMismatch(const std::string& call, const std::string& recorded) {
  fprintf(stderr, "replay: at frame %u the game called %s, where the recording holds %s\n", State.Get().frames,
          call.c_str(), recorded.c_str());
  EndProgram(3);
}

void ReplayInterrupted() {
  fprintf(stderr, "replay: stopped at frame %u\n", State.Get().frames);
  EndProgram(0);
}

void NoteFramePresented(const PixelBuffer& screen) {
  ReplayState& s = S();
  s.frames++;
  if (s.frameLog != nullptr) {
    fprintf(s.frameLog, "%u %016llx\n", s.frames, (unsigned long long)ScreenHash(screen));
    // Flushed at each line, so the log is complete up to the last frame even if the run is cut
    // short.
    fflush(s.frameLog);
  }
  Record frame;
  frame.kind = RECORD_FRAME;
  // TakeRecord also records the frame when this replay is being recorded, so RecordValue is called
  // only in the other branch; calling both would record it twice.
  if (s.replaying) {
    s.frames--;  // the mismatch names the frame before this one
    TakeRecord(RECORD_FRAME);
    s.frames++;
  } else {
    RecordValue(frame);
  }
}

uint32_t FramesPresented() { return S().frames; }

void PaceReplayedMilliseconds(uint32_t ms) {
  ReplayState& s = S();
  if (s.fast) return;
  long long now = MonotonicNanoseconds();
  if (!s.paced) {
    s.paced = true;
    s.paceNs = now;
  } else {
    // The signed 32-bit difference survives the clock's wrap: from 0xFFFFFFF0 to 0x00000010 it is
    // 32 ms. It is added to the previous due time and not to the present, so a late wake-up
    // shortens the next wait and delays don't add up.
    s.paceNs += (long long)(int32_t)(ms - s.lastPacedMs) * 1000000LL;
    if (s.paceNs > now) SleepUntilNanoseconds(s.paceNs);
  }
  s.lastPacedMs = ms;
}

void PaceReplayedCounter(int64_t count) {
  ReplayState& s = S();
  if (s.fast) return;
  long long now = MonotonicNanoseconds();
  if (!s.counterPaced) {
    s.counterPaced = true;
    s.counterPaceNs = now;
  } else {
    // Counts to nanoseconds in whole seconds and the rest, so that nothing overflows.
    int64_t counts = count - s.lastCount;
    // At 10000000 counts a second, 25000000 counts give 2 whole seconds and a rest of 5000000,
    // which is 500000000 ns, so 2.5 seconds in all.
    s.counterPaceNs += (long long)(counts / s.frequency * 1000000000LL) +
                       (long long)((double)(counts % s.frequency) * 1e9 / (double)s.frequency);
    if (s.counterPaceNs > now) SleepUntilNanoseconds(s.counterPaceNs);
  }
  s.lastCount = count;
}

void NoteReplayedFrequency(int64_t countsPerSecond) {
  // The frequency is a divisor in PaceReplayedCounter, so zero and negative values are ignored.
  if (countsPerSecond > 0) S().frequency = countsPerSecond;
}

void NoteScreenMode(uint32_t width, uint32_t height, uint32_t bits) {
  ReplayState& s = S();
  if (!s.recording || s.modeNoted || s.writeFailed) return;
  s.modeNoted = true;
  s.header.width = width;
  s.header.height = height;
  s.header.bits = bits;
  // Pending records go out first, so that the end position taken below lies after them. The header
  // is then rewritten at the start with the same framework string, hence the same size, and the
  // position is put back for the records that follow.
  WriteOut(s, false);
  std::vector<uint8_t> header;
  if (!NoThrow(false, [&] {
        header = RecordingWriter::HeaderBytes(s.header);
        return true;
      }))
    return;
  long end = ftell(s.recordFile);
  if (end < 0 || fseek(s.recordFile, 0, SEEK_SET) != 0 ||
      fwrite(header.data(), 1, header.size(), s.recordFile) != header.size() || fseek(s.recordFile, end, SEEK_SET) != 0) {
    fprintf(stderr, "replay: %s: cannot be written; the recording is lost\n", s.recordPath.c_str());
    s.writeFailed = true;
  }
}

void NoteDataFolderGiven(const char* folder) {
  ReplayState& s = S();
  if (s.recording)
    NoThrow(false, [&] {
      s.dataFolder = folder;
      return true;
    });
}

const char* ReplayDataFolder() {
  ReplayState& s = S();
  // Made once and kept until the stop, so the returned pointer stays valid for the run.
  if (!s.privateFolder.empty()) return s.privateFolder.c_str();
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vornel-replay-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable, zero-terminated copy of the
  // pattern.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    fprintf(stderr, "replay: no folder for the replay's saved files in %s (%s)\n", tmp ? tmp : "/tmp", strerror(errno));
    EndProgram(2);
  }
  s.privateFolder = name.data();
  return s.privateFolder.c_str();
}

namespace {

// The part of a path below a folder, or false when it is not below it.
bool Below(const std::string& folder, const std::string& path, std::string* part) {
  // With the folder "/data/app", the path "/data/app/saves/1.dat" gives "saves/1.dat".
  // "/data/apple/x" begins with the same letters but has no '/' after them, so it is refused, and
  // so is the folder itself.
  if (folder.empty() || path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 ||
      path[folder.size()] != '/')
    return false;
  *part = path.substr(folder.size() + 1);
  return part->size() <= MaxSavedPathBytes;
}

// The folders of a relative path below the private folder, each made if missing.
void MakeParents(const std::string& root, const std::string& part) {
  // For "a/b/c.dat" this makes "a" and "a/b" but not the last part. A folder that exists already
  // just makes mkdir fail, which is ignored.
  for (size_t at = part.find('/'); at != std::string::npos; at = part.find('/', at + 1))
    mkdir((root + "/" + part.substr(0, at)).c_str(), 0755);
}

}  // namespace

// Must run before the file is opened: recording has to read the old contents before an open can
// truncate them, and a replay has to put them in place first.
void NoteSavedFileOpened(const std::string& path) {
  ReplayState& s = S();
  std::string part;
  if (s.replaying) {
    // Files outside the private folder take no record here, just as files outside the data folder
    // add none while recording.
    if (!Below(s.privateFolder, path, &part)) return;
    Record r = TakeRecord(RECORD_SAVED_FILE);
    size_t zero = r.bytes.find('\0');
    if (r.bytes.compare(0, zero, part) != 0)
      ReplayMismatch("CreateFileA(" + part + ")", "CreateFileA(" + r.bytes.substr(0, zero) + ")");
    // The file (or folder) as the recorded run found it.
    std::string full = s.privateFolder + "/" + part;
    if (r.flags & 2) {
      if (r.flags & 1) {
        // The added '/' makes MakeParents create the last part too, which is the folder itself.
        MakeParents(s.privateFolder, part + "/");
      } else {
        rmdir(full.c_str());
      }
    } else if (r.flags & 1) {
      MakeParents(s.privateFolder, part);
      // "wb" replaces whatever the game wrote there earlier in the replay. The contents start
      // after the zero byte: "a.sav" with 10 bytes held makes 16 in all, zero is 5, and 10 are
      // written.
      FILE* f = fopen(full.c_str(), "wb");
      bool written = f != nullptr && fwrite(r.bytes.data() + zero + 1, 1, r.bytes.size() - zero - 1, f) ==
                                         r.bytes.size() - zero - 1;
      if (f != nullptr && fclose(f) != 0) written = false;
      if (!written) fprintf(stderr, "replay: %s cannot be written for the replay\n", full.c_str());
    } else {
      // The game may have made the file earlier in the replay; it goes away again, because the
      // recorded run didn't find it at this point.
      remove(full.c_str());
    }
    return;
  }
  if (!s.recording || !Below(s.dataFolder, path, &part)) return;
  NoThrow(false, [&] {
    Record r;
    r.kind = RECORD_SAVED_FILE;
    r.bytes = part + std::string(1, '\0');
    struct stat info;
    bool there = stat(path.c_str(), &info) == 0;
    if (there && S_ISDIR(info.st_mode)) r.flags = 3;  // a folder that was there
    // A special file, one that is too large or one that can't be opened leaves flags at 0, so the
    // replay treats it as not there.
    FILE* f = there && S_ISREG(info.st_mode) && (size_t)info.st_size <= MaxSavedFileBytes ? fopen(path.c_str(), "rb")
                                                                                         : nullptr;
    if (f != nullptr) {
      char chunk[4096];
      size_t n;
      // The contents so far are the bytes less the path and its zero byte: for "a.sav", 4102 bytes
      // mean 4096 of contents.
      while ((n = fread(chunk, 1, sizeof chunk, f)) > 0 && r.bytes.size() - part.size() - 1 + n <= MaxSavedFileBytes)
        r.bytes.append(chunk, n);
      fclose(f);
      r.flags = 1;
    }
    RecordValue(r);
    return true;
  });
}
