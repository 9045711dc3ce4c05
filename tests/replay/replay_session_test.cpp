// A session of layer calls recorded while the seam plays the player, the host and the clock,
// then replayed while the seam plays someone else entirely (other keys, clicks and times, no
// joystick, a sound that never ends): the replay hands the game the recorded values at every
// call. A replay that meets another call, or that runs past its recording, ends the program
// with the status and message a person needs.
#include <gtest/gtest.h>
#include <stdio.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform.h"
#include "platform_entry.h"
#include "replay/recording_file.h"
#include "replay/replay.h"
#include "testing/seam.h"
#include "tests/support/real_joysticks.h"

namespace {

// A death test's child runs the test again from its start and never reaches TearDown, so it
// names its files by its parent, which removes them.
std::string TempPath(const char* name) {
  bool deathTestChild = !GTEST_FLAG_GET(internal_run_death_test).empty();
  int owner = deathTestChild ? getppid() : getpid();
  return std::string(testing::TempDir()) + "replay_" + std::to_string(owner) + "_" + name;
}

LRESULT CALLBACK IgnoringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow() {
  WNDCLASSA c = {};
  c.lpfnWndProc = IgnoringProc;
  c.hInstance = (HINSTANCE)GetModuleHandleA(NULL);
  c.lpszClassName = "replayed";
  RegisterClassA(&c);
  HWND window = CreateWindowExA(0, "replayed", "replayed", WS_POPUP, 0, 0, 640, 480, NULL, NULL, c.hInstance, NULL);
  ShowWindow(window, SW_SHOW);
  return window;
}

BOOL CALLBACK TakeFirstJoystick(LPCDIDEVICEINSTANCEA device, LPVOID context) {
  *static_cast<GUID*>(context) = device->guidInstance;
  return DIENUM_STOP;
}

// What a player does between the game's turns; a replay's player is another one.
struct Player {
  virtual void Turn(HWND window, int turn, int joystick) = 0;
  virtual ~Player() = default;
};

// The game: each turn reads the clocks, two keys, every message (translated), the
// joystick and a sound's status; everything it receives is listed in order.
std::vector<int64_t> PlaySession(Player& player, int joystick) {
  std::vector<int64_t> got;
  HWND window = MakeWindow();
  LPDIRECTINPUT7A input = NULL;
  EXPECT_EQ(DI_OK, DirectInputCreateEx(GetModuleHandleA(NULL), DIRECTINPUT_VERSION, IID_IDirectInput7A,
                                       (LPVOID*)&input, NULL));
  GUID stick = {};
  got.push_back(input->EnumDevices(DIDEVTYPE_JOYSTICK, TakeFirstJoystick, &stick, DIEDFL_ATTACHEDONLY));
  LPDIRECTINPUTDEVICE7A device = NULL;
  HRESULT made = input->CreateDeviceEx(stick, IID_IDirectInputDevice7A, (LPVOID*)&device, NULL);
  got.push_back(made);
  if (made == DI_OK) {
    device->SetDataFormat(&c_dfDIJoystick);
    device->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
    got.push_back(device->Acquire());
  }
  LPDIRECTSOUND sound = NULL;
  EXPECT_EQ(DS_OK, DirectSoundCreate(NULL, &sound, NULL));
  sound->SetCooperativeLevel(window, DSSCL_PRIORITY);
  WAVEFORMATEX format = {WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
  DSBUFFERDESC description = {};
  description.dwSize = sizeof description;
  description.dwFlags = DSBCAPS_STATIC;
  description.dwBufferBytes = 2000;
  description.lpwfxFormat = &format;
  LPDIRECTSOUNDBUFFER buffer = NULL;
  EXPECT_EQ(DS_OK, sound->CreateSoundBuffer(&description, &buffer, NULL));
  buffer->Play(0, 0, 0);
  LARGE_INTEGER frequency = {};
  got.push_back(QueryPerformanceFrequency(&frequency));
  got.push_back(frequency.QuadPart);

  for (int turn = 0; turn < 8; turn++) {
    player.Turn(window, turn, joystick);
    got.push_back(GetTickCount());
    got.push_back(timeGetTime());
    LARGE_INTEGER count = {};
    got.push_back(QueryPerformanceCounter(&count));
    got.push_back(count.QuadPart);
    got.push_back(GetAsyncKeyState(VK_LEFT));
    got.push_back(GetAsyncKeyState('A'));
    MSG m;
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
      for (int64_t v : {(int64_t)m.message, (int64_t)m.wParam, (int64_t)m.lParam, (int64_t)m.time}) got.push_back(v);
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (device) {
      got.push_back(device->Poll());
      DIJOYSTATE state = {};
      got.push_back(device->GetDeviceState(sizeof state, &state));
      for (int64_t v : {(int64_t)state.lX, (int64_t)state.lY, (int64_t)state.rgbButtons[1]}) got.push_back(v);
    }
    DWORD status = 0xDEAD;
    got.push_back(buffer->GetStatus(&status));
    got.push_back(status);
  }
  buffer->Release();
  sound->Release();
  if (device) device->Release();
  input->Release();
  DestroyWindow(window);
  return got;
}

// The recorded player: holds Left, types "a" (and the key's release), moves, clicks and
// double-clicks, minimises and restores the window, moves the stick and lets the sound end.
struct RecordedPlayer : Player {
  void Turn(HWND window, int turn, int joystick) override {
    TestAdvanceClock(7 + turn);
    switch (turn) {
      case 1:
        TestSetKeyHeld(VK_LEFT, true);
        TestInjectKey(window, 'A', true);
        TestInjectText(window, "a");
        break;
      case 2:
        TestInjectKey(window, 'A', false);
        TestInjectMouseMove(window, 100, 120);
        TestInjectButton(window, VK_LBUTTON, true);
        TestInjectButton(window, VK_LBUTTON, false);
        TestSetJoystickAxis(joystick, 0, 32767);
        TestSetJoystickButton(joystick, 1, true);
        break;
      case 3:
        TestInjectMinimise(window);
        TestMixSound(4000);  // past the sound's 1000 frames: it stops
        break;
      case 4: TestInjectRestore(window); break;
      case 5:
        TestSetKeyHeld(VK_LEFT, false);
        TestInjectButton(window, VK_RBUTTON, true, 2);
        break;
    }
  }
};

// Someone else at the keys during the replay: other keys, text and clicks, a clock far off.
struct OtherPlayer : Player {
  void Turn(HWND window, int turn, int) override {
    TestAdvanceClock(1000);
    TestSetKeyHeld('A', turn % 2 == 0);
    TestInjectKey(window, VK_SPACE, turn % 2 == 0);
    TestInjectText(window, "zz");
    TestInjectButton(window, VK_RBUTTON, true);
  }
};

class ReplaySession : public testing::Test {
 protected:
  void SetUp() override {
    TestSetClock(5000);
    TestSetKeyHeld(VK_LEFT, false);
    TestSetKeyHeld('A', false);
    SKIP_IF_A_REAL_JOYSTICK_IS_ATTACHED();
    TestDriveSoundMix();
  }
  void TearDown() override {
    TestStopDrivingSoundMix();
    for (const std::string& path : files_) remove(path.c_str());
  }
  std::string File(const char* name) {
    files_.push_back(TempPath(name));
    return files_.back();
  }
  std::vector<std::string> files_;
};

TEST_F(ReplaySession, AReplayHandsTheGameTheRecordedValuesWhateverThePlayerDoes) {
  ReplaySettings recording;
  recording.record = File("session.vrec");
  ReplayStartWith(recording);
  int joystick = TestAttachJoystick(2, 4, 0, "Recorded pad");
  RecordedPlayer player;
  std::vector<int64_t> recorded = PlaySession(player, joystick);
  TestDetachJoystick(joystick);
  PlatformStop();

  // What the recorded player did reached the game: Left held, the typed 'a', the joystick
  // pushed right with button 1, the sound's end.
  auto has = [&](std::initializer_list<int64_t> run) {
    return std::search(recorded.begin(), recorded.end(), run.begin(), run.end()) != recorded.end();
  };
  EXPECT_TRUE(has({(int64_t)(SHORT)0x8000, 0, WM_KEYDOWN, 'A'}));
  EXPECT_TRUE(has({WM_CHAR, 'a'}));
  EXPECT_TRUE(has({DI_OK, DI_OK, 65535, 32768, 0x80}));  // pushed right, centred, pressed
  EXPECT_TRUE(has({DS_OK, DSBSTATUS_PLAYING}));
  EXPECT_TRUE(has({DS_OK, 0}));
  EXPECT_TRUE(has({WM_ACTIVATE}));

  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE("replay " + std::to_string(round + 1));
    TestSetClock(90000 + round);
    ReplaySettings replay;
    replay.replay = recording.record;
    replay.fast = true;
    ReplayStartWith(replay);
    OtherPlayer other;
    std::vector<int64_t> replayed = PlaySession(other, -1);
    PlatformStop();  // the whole recording was taken: the program goes on
    EXPECT_EQ(recorded, replayed);
  }
}

// The game's saved data: its folder made below the application-data folder, the scores file
// read, then written anew. Returns what it read, and the folder it was given.
std::string ReadAndWriteScores(const std::string& written, std::string* folderGiven) {
  char folder[MAX_PATH];
  if (SHGetFolderPathA(NULL, CSIDL_APPDATA | CSIDL_FLAG_CREATE, NULL, 0, folder) != S_OK) return "no folder";
  *folderGiven = folder;
  std::string mine = std::string(folder) + "\\game";
  std::string result = CreateDirectoryA(mine.c_str(), NULL) ? "made;" : "was there;";
  std::string scores = mine + "\\scores.txt";
  HANDLE f = CreateFileA(scores.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
  if (f != INVALID_HANDLE_VALUE) {
    char text[64];
    DWORD n = 0;
    ReadFile(f, text, sizeof text, &n, NULL);
    result.append(text, n);
    CloseHandle(f);
  } else {
    result += "none";
  }
  f = CreateFileA(scores.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  DWORD n = 0;
  WriteFile(f, written.data(), (DWORD)written.size(), &n, NULL);
  CloseHandle(f);
  return result;
}

std::string FileText(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (f == NULL) return "(none)";
  char text[64];
  size_t n = fread(text, 1, sizeof text, f);
  fclose(f);
  return std::string(text, n);
}

// A replay reads the saved data the recorded run found, and never reads or changes the
// player's own: it gets a folder of its own, gone when it ends.
TEST_F(ReplaySession, AReplaysSavedDataIsTheRecordedRunsAndThePlayersIsLeftAlone) {
  std::string home = TempPath("data");
  ASSERT_EQ(0, mkdir(home.c_str(), 0755));
  ASSERT_EQ(0, mkdir((home + "/game").c_str(), 0755));
  std::string scores = home + "/game/scores.txt";
  FILE* f = fopen(scores.c_str(), "wb");
  fputs("100", f);
  fclose(f);
  const char* before = getenv("XDG_DATA_HOME");
  std::string kept = before ? before : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);

  ReplaySettings recording;
  recording.record = File("saved.vrec");
  ReplayStartWith(recording);
  std::string folder;
  EXPECT_EQ("was there;100", ReadAndWriteScores("200", &folder));
  EXPECT_EQ(home, folder);
  PlatformStop();
  EXPECT_EQ("200", FileText(scores));

  // The player plays on; the replay still finds the recorded run's scores.
  f = fopen(scores.c_str(), "wb");
  fputs("999", f);
  fclose(f);
  for (int round = 0; round < 2; round++) {
    ReplaySettings replay;
    replay.replay = recording.record;
    replay.fast = true;
    ReplayStartWith(replay);
    std::string replayFolder;
    EXPECT_EQ("was there;100", ReadAndWriteScores("200", &replayFolder));
    EXPECT_NE(home, replayFolder);
    EXPECT_EQ("200", FileText(replayFolder + "/game/scores.txt"));
    PlatformStop();
    EXPECT_EQ("999", FileText(scores)) << "the replay changed the player's file";
    struct stat gone;
    EXPECT_NE(0, stat(replayFolder.c_str(), &gone)) << "the replay's folder is left behind";
  }
  if (before) setenv("XDG_DATA_HOME", kept.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  remove(scores.c_str());
  rmdir((home + "/game").c_str());
  rmdir(home.c_str());
}

// A recording written record by record, as a test wants it.
std::string WriteRecording(const std::string& path, const std::vector<Record>& records) {
  RecordingHeader header;
  header.framework = "test";
  std::vector<uint8_t> file = RecordingWriter::HeaderBytes(header);
  RecordingWriter writer;
  for (const Record& r : records) writer.Append(r);
  writer.Finish();
  file.insert(file.end(), writer.out.begin(), writer.out.end());
  FILE* f = fopen(path.c_str(), "wb");
  EXPECT_NE(nullptr, f);
  fwrite(file.data(), 1, file.size(), f);
  fclose(f);
  return path;
}

Record Of(uint8_t kind, int64_t v0 = 0, int64_t v1 = 0) {
  Record r;
  r.kind = kind;
  r.v[0] = v0;
  r.v[1] = v1;
  return r;
}

void ReplayFast(const std::string& path) {
  ReplaySettings settings;
  settings.replay = path;
  settings.fast = true;
  ReplayStartWith(settings);
}

using ReplaySessionDeathTest = ReplaySession;

void TwoFramesThenTheOtherClock(const std::string& path) {
  ReplayFast(path);
  GetTickCount();
  uint16_t pixels[4] = {1, 2, 3, 4};
  PixelBuffer screen = {(uint8_t*)pixels, 2, 2, 4, 16, NULL};
  NoteFramePresented(screen);
  NoteFramePresented(screen);
  timeGetTime();
}

TEST_F(ReplaySessionDeathTest, AnotherCallThanTheRecordingsEndsTheReplayNamingBothAndTheFrame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string path = WriteRecording(File("order.vrec"), {Of(RECORD_TICK_COUNT, 5), Of(RECORD_FRAME),
                                                         Of(RECORD_FRAME), Of(RECORD_TICK_COUNT, 9)});
  EXPECT_EXIT(
      {
        ReplayFast(path);
        GetTickCount();
        GetAsyncKeyState(VK_LEFT);
      },
      testing::ExitedWithCode(3), "replay: at frame 0 the game called GetAsyncKeyState, where the recording holds a presented frame");
  EXPECT_EXIT(TwoFramesThenTheOtherClock(path), testing::ExitedWithCode(3),
              "replay: at frame 2 the game called timeGetTime, where the recording holds GetTickCount");
  std::string keys = WriteRecording(File("keys.vrec"), {Of(RECORD_KEY_STATE, VK_RIGHT, 0x8000)});
  EXPECT_EXIT(
      {
        ReplayFast(keys);
        GetAsyncKeyState(VK_LEFT);
      },
      testing::ExitedWithCode(3), "the game called GetAsyncKeyState\\(37\\), where the recording holds GetAsyncKeyState\\(39\\)");
}

// Without VORNEL_REPLAY_FAST a replay keeps the recorded pace: the clocks' readings 300 ms
// apart, and the counter's 200 ms apart, are served no sooner than that after the first.
TEST_F(ReplaySession, AReplayThatIsNotFastWaitsForEachReadingsTime) {
  Record frequency = Of(RECORD_PERFORMANCE_FREQUENCY, 1, 1000);
  std::string path = WriteRecording(File("pace.vrec"), {Of(RECORD_TICK_COUNT, 1000), Of(RECORD_TICK_COUNT, 1300),
                                                        frequency, Of(RECORD_PERFORMANCE_COUNTER, 1, 50),
                                                        Of(RECORD_PERFORMANCE_COUNTER, 1, 250)});
  ReplaySettings settings;
  settings.replay = path;
  ReplayStartWith(settings);
  auto now = [] {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
  };
  double start = now();
  EXPECT_EQ(1000u, GetTickCount());
  EXPECT_EQ(1300u, GetTickCount());
  EXPECT_GE(now() - start, 300.0);
  LARGE_INTEGER value;
  EXPECT_TRUE(QueryPerformanceFrequency(&value));
  EXPECT_EQ(1000, value.QuadPart);
  double counted = now();
  EXPECT_TRUE(QueryPerformanceCounter(&value));
  EXPECT_EQ(50, value.QuadPart);
  EXPECT_TRUE(QueryPerformanceCounter(&value));
  EXPECT_EQ(250, value.QuadPart);
  EXPECT_GE(now() - counted, 200.0);
  PlatformStop();
}

TEST_F(ReplaySessionDeathTest, ARecordingThatEndsEndsTheProgramWithStatusZeroAfterTheLastValue) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string path = WriteRecording(File("end.vrec"), {Of(RECORD_TICK_COUNT, 5), Of(RECORD_KEY_STATE, VK_LEFT, 0x8000)});
  EXPECT_EXIT(
      {
        ReplayFast(path);
        if (GetTickCount() != 5 || GetAsyncKeyState(VK_LEFT) != (SHORT)0x8000) exit(1);
        fprintf(stderr, "all served\n");
        GetTickCount();
        exit(1);
      },
      testing::ExitedWithCode(0), "all served");
}

void CloseDuringReplay(const std::string& path) {
  HWND window = MakeWindow();
  ReplayFast(path);
  MSG m;
  PeekMessageA(&m, NULL, 0, 0, PM_REMOVE);
  TestInjectClose(window);
  PeekMessageA(&m, NULL, 0, 0, PM_REMOVE);
  exit(1);  // never reached: the close ends the replay
}

void SignalDuringReplay(const std::string& path) {
  MakeWindow();
  ReplayFast(path);
  MSG m;
  PeekMessageA(&m, NULL, 0, 0, PM_REMOVE);
  TestInjectQuit();
  PeekMessageA(&m, NULL, 0, 0, PM_REMOVE);
  exit(1);
}

// The player's input is left out of a replay, but closing its window (or a signal) ends it.
TEST_F(ReplaySessionDeathTest, ClosingTheWindowOrASignalEndsAReplay) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Record emptyPeek = Of(RECORD_PEEK);
  emptyPeek.flags = RecordPeekRemoved;
  std::string path = WriteRecording(File("peeks.vrec"), {emptyPeek, emptyPeek, emptyPeek});
  EXPECT_EXIT(CloseDuringReplay(path), testing::ExitedWithCode(0), "replay: stopped at frame 0");
  EXPECT_EXIT(SignalDuringReplay(path), testing::ExitedWithCode(0), "replay: stopped at frame 0");
}

TEST_F(ReplaySessionDeathTest, AGameThatEndsBeforeItsRecordingEndsWithStatusThree) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string path = WriteRecording(File("longer.vrec"), {Of(RECORD_TICK_COUNT, 5), Of(RECORD_TICK_COUNT, 6)});
  EXPECT_EXIT(
      {
        ReplayFast(path);
        GetTickCount();
        PlatformStop();
        exit(0);
      },
      testing::ExitedWithCode(3), "the game ended at frame 0, where the recording holds GetTickCount");
}

TEST_F(ReplaySessionDeathTest, ARecordingThatCannotBeReadEndsTheProgramWithStatusTwoBeforeAnyValue) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string path = WriteRecording(File("cut.vrec"), {Of(RECORD_TICK_COUNT, 5), Of(RECORD_TICK_COUNT, 6)});
  if (truncate(path.c_str(), 30) != 0) FAIL() << "cannot cut the file";
  EXPECT_EXIT(ReplayFast(path), testing::ExitedWithCode(2), "replay: .*cut.vrec: truncated");
  EXPECT_EXIT(ReplayFast(File("missing.vrec")), testing::ExitedWithCode(2), "replay: .*missing.vrec: cannot be opened");
}

}  // namespace
