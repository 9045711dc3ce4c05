/*
 * Drives the joystick layer through set-up, reading, loss and release, with the test seam
 * attaching virtual sticks, feeding raw axis and button values, failing chosen calls and logging
 * the DirectInput calls made. The results are read back from the layer's global Joy variables,
 * which outlive a test, so the base fixture clears them before each one. A test attaches a stick,
 * sets up input, places the axes and then reads. The screen size counts twice: at set-up it fixes
 * the axis ranges, and at each read it gives the centre for positions and direction flags. The
 * parameterized suites add tables of cases to the same fixture.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <ostream>
#include <string>
#include <vector>

#include "input/joystick.h"
#include "testing/seam.h"
#include "tests/support/real_joysticks.h"

namespace {

// The address of a static serves as a non-null handle that stays the same for the whole run.
HWND SomeWindow() {
  static int window;
  return (HWND)&window;
}

// The calls that use or release a device, and the release of the input object. Creation,
// enumeration and the set-up steps before the acquisition are left out, so a filtered log shows
// only what reads, acquisitions and releases did.
const std::vector<std::string> DeviceCalls = {
    "IDirectInputDevice7A::Acquire", "IDirectInputDevice7A::Unacquire", "IDirectInputDevice7A::Poll",
    "IDirectInputDevice7A::GetDeviceState", "IDirectInputDevice7A::Release", "IDirectInput7A::Release"};

class Joystick : public testing::Test {
 protected:
  // A real joystick would be enumerated beside the virtual ones and upset the expected values, so
  // the test is skipped then.
  void SetUp() override {
    SKIP_IF_A_REAL_JOYSTICK_IS_ATTACHED();
    // What the last read left, as the program starts (an earlier test may have read a joystick).
    JoyGuid = GUID{};
    JoyFound = 0;
    JoyX = JoyY = 0;
    JoyLeft = JoyRight = JoyUp = JoyDown = 0;
    memset(JoyButton, 0, sizeof JoyButton);
    memset(JoyError, 0, sizeof JoyError);
  }
  // This also runs after tests that have already released or never set up, so it relies on a
  // release without objects doing nothing.
  void TearDown() override { ReleaseDirectInput(); }

  // A joystick set up at the given screen size; the frames then run at 800 by 600.
  void SetUpAt(int width, int height) {
    // The stick must be attached before the set-up, which fails when it enumerates none. The given
    // size has to be in place during InitDirectInput, since the axis ranges come from it; only
    // afterwards is it replaced by the frames' size.
    stick = TestAttachJoystick();
    ScreenWidth = width;
    ScreenHeight = height;
    ASSERT_EQ(InitDirectInput(SomeWindow()), 1);
    ScreenWidth = 800;
    ScreenHeight = 600;
  }

  // Axis 0 is X and axis 1 is Y. Both are placed before the one read, so a single state carries
  // the pair.
  void Read(int x, int y) {
    TestSetJoystickAxis(stick, 0, x);
    TestSetJoystickAxis(stick, 1, y);
    ReadJoystick();
  }

  // The letters come in the fixed order L, R, U, D, so a diagonal has one spelling: left and down
  // is "LD". A centred stick gives an empty string.
  std::string Flags() {
    return std::string(JoyLeft ? "L" : "") + (JoyRight ? "R" : "") + (JoyUp ? "U" : "") + (JoyDown ? "D" : "");
  }

  // Stays -1 until SetUpAt attaches a stick; tests that attach their own keep the numbers
  // themselves.
  int stick = -1;
};

// Raw SDL values and the axis values they give after calibration: a 10 % dead zone and 90 %
// saturation, rounded to the nearest value.
struct FlagCase {
  // For example raw X -13492 at width 1024: the dead zone ends at 3276.8 and saturation starts at
  // 29491.2, so (13492 - 3276.8) / 26214.4 * 512 = 199.5, rounded to 200. In the frame that is 400
  // - 200 = 200, not yet past the threshold; raw -13543 gives 201 and sets the left flag.
  int width, height;  // at calibration
  int rawX, rawY;
  int joyX, joyY;  // in frames at 800 by 600
  const char* flags;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height << " raw " << c.rawX << "," << c.rawY;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class JoystickFlags : public Joystick, public testing::WithParamInterface<FlagCase> {};

TEST_P(JoystickFlags, PositionAndDirectionsFollowTheStick) {
  const FlagCase& c = GetParam();
  SetUpAt(c.width, c.height);
  Read(c.rawX, c.rawY);
  EXPECT_EQ(JoyX, c.joyX);
  EXPECT_EQ(JoyY, c.joyY);
  EXPECT_EQ(Flags(), c.flags);
}

// Calibrated at start-up to 1024 by 768, the axes report -512 to 512 and -384 to 384 around
// the frames' centre of 400, 300: each flag is set once its axis passes 200 from the centre.
INSTANTIATE_TEST_SUITE_P(
    StartUpSize, JoystickFlags,
    testing::Values(FlagCase{1024, 768, 0, 0, 400, 300, ""}, FlagCase{1024, 768, -32768, -32768, -112, -84, "LU"},
                    FlagCase{1024, 768, 32767, 32767, 912, 684, "RD"},
                    FlagCase{1024, 768, -13492, -16897, 200, 100, ""},   // 200 from the centre
                    FlagCase{1024, 768, -13543, -16965, 199, 99, "LU"},  // 201
                    FlagCase{1024, 768, 13491, 16896, 600, 500, ""},
                    FlagCase{1024, 768, 13542, 16964, 601, 501, "RD"}));

// At 800 by 600 the thresholds lie 200 from the centre both ways, a quarter of the width.
INSTANTIATE_TEST_SUITE_P(
    FrameSize, JoystickFlags,
    testing::Values(FlagCase{800, 600, -16352, -20710, 200, 100, ""},   // -200: on the threshold
                    FlagCase{800, 600, -16417, -20797, 199, 99, "LU"},  // -201
                    FlagCase{800, 600, 16351, 20709, 600, 500, ""}, FlagCase{800, 600, 16417, 20797, 601, 501, "RD"},
                    FlagCase{800, 600, -16417, 20797, 199, 501, "LD"},
                    // An odd width gives the X range -400 to 400.
                    FlagCase{801, 600, -32768, 0, 0, 300, "L"}, FlagCase{801, 600, 32767, 0, 800, 300, "R"}));

TEST_F(Joystick, ButtonsZeroToTenAreRead) {
  SetUpAt(1024, 768);
  // Button 11 is held as well, one past the eleven entries that are checked.
  for (int button : {0, 4, 10, 11}) TestSetJoystickButton(stick, button, true);
  ReadJoystick();
  for (int i = 0; i < 11; i++) EXPECT_EQ(JoyButton[i], (i == 0 || i == 4 || i == 10) ? 1 : 0) << i;
  // A released button must be written back to 0 by the next read, while button 10, still held,
  // keeps its 1.
  TestSetJoystickButton(stick, 4, false);
  ReadJoystick();
  EXPECT_EQ(JoyButton[4], 0);
  EXPECT_EQ(JoyButton[10], 1);
}

GUID FirstReported;

// Stopping at the first device keeps a later one from overwriting the GUID.
BOOL CALLBACK KeepFirst(LPCDIDEVICEINSTANCEA device, LPVOID) {
  FirstReported = device->guidInstance;
  return DIENUM_STOP;
}

TEST_F(Joystick, OnlyTheFirstJoystickIsUsed) {
  int first = TestAttachJoystick(), second = TestAttachJoystick();
  ASSERT_EQ(InitDirectInput(SomeWindow()), 1);
  EXPECT_EQ(JoyFound, 1);
  ASSERT_EQ(pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, KeepFirst, NULL, DIEDFL_ATTACHEDONLY), DI_OK);
  EXPECT_EQ(memcmp(&JoyGuid, &FirstReported, sizeof(GUID)), 0);
  // The two sticks are pushed to opposite ends, so reading the wrong one would set the left flag
  // instead of the right.
  TestSetJoystickAxis(first, 0, 32767);
  TestSetJoystickAxis(second, 0, -32768);
  ReadJoystick();
  EXPECT_EQ(JoyRight, 1);
  EXPECT_EQ(JoyLeft, 0);
}

TEST_F(Joystick, NoJoystickFailsAndKeepsTheInputObjectUntilRelease) {
  TestRecordCalls();
  EXPECT_EQ(InitDirectInput(SomeWindow()), 0);
  EXPECT_EQ(JoyFound, 0);
  EXPECT_NE(pDirectInput, nullptr);
  EXPECT_EQ(pJoystick, nullptr);
  ReadJoystick();  // without a device nothing is read
  AcquireJoystick(1);
  EXPECT_TRUE(TestCallsAmong(DeviceCalls).empty());
  ReleaseDirectInput();
  EXPECT_EQ(pDirectInput, nullptr);
  // No device was created, so the release log holds the input object alone, without an Unacquire
  // or a device Release.
  EXPECT_EQ(TestCallsAmong(DeviceCalls), std::vector<std::string>{"IDirectInput7A::Release"});
}

// Every set-up step stops the set-up when its result is not zero, a success code too; only
// the final acquisition may fail.
struct StepCase {
  // The call made to return S_FALSE, how many calls of that name succeed first, and the set-up's
  // expected result.
  const char* call;
  int skip;
  int expected;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.call << " after " << c.skip; }

class SetUpSteps : public Joystick, public testing::WithParamInterface<StepCase> {};

TEST_P(SetUpSteps, AnyResultButZeroFails) {
  TestAttachJoystick();
  TestRecordCalls();
  TestFailCall(GetParam().call, S_FALSE, GetParam().skip, 1);
  EXPECT_EQ(InitDirectInput(SomeWindow()), GetParam().expected);
  // A failed step must be the last call logged, which shows that nothing ran after it. The
  // acquisition ends the set-up either way, so there the result is still 1.
  const char* last = GetParam().expected ? "IDirectInputDevice7A::Acquire" : GetParam().call;
  EXPECT_EQ(TestCalls().back(), last);
}

// SetProperty skips five calls so that the sixth and last one fails; the Calibration suite takes
// each of the six in turn.
INSTANTIATE_TEST_SUITE_P(Calls, SetUpSteps,
                         testing::Values(StepCase{"DirectInputCreateEx", 0, 0},
                                         StepCase{"IDirectInput7A::EnumDevices", 0, 0},
                                         StepCase{"IDirectInput7A::CreateDeviceEx", 0, 0},
                                         StepCase{"IDirectInputDevice7A::SetCooperativeLevel", 0, 0},
                                         StepCase{"IDirectInputDevice7A::SetDataFormat", 0, 0},
                                         StepCase{"IDirectInputDevice7A::SetProperty", 5, 0},
                                         StepCase{"IDirectInputDevice7A::Acquire", 0, 1}));

TEST_F(Joystick, SetUpRunsTheStepsInOrder) {
  TestAttachJoystick();
  TestRecordCalls();
  ASSERT_EQ(InitDirectInput(SomeWindow()), 1);
  std::vector<std::string> expected = {"DirectInputCreateEx",
                                       "IDirectInput7A::EnumDevices",
                                       "IDirectInput7A::CreateDeviceEx",
                                       "IDirectInputDevice7A::SetCooperativeLevel",
                                       "IDirectInputDevice7A::SetDataFormat"};
  // Six properties: range, dead zone and saturation, each for two axes.
  expected.insert(expected.end(), 6, "IDirectInputDevice7A::SetProperty");
  expected.push_back("IDirectInputDevice7A::Acquire");
  EXPECT_EQ(TestCalls(), expected);
}

struct CalibrationCase {
  // Counted from zero, so it is also the number of SetProperty calls that succeed before the
  // failure; the printed name counts from one.
  int failingStep;
  const char* text;
};

void PrintTo(const CalibrationCase& c, std::ostream* out) { *out << "step " << c.failingStep + 1; }

class Calibration : public Joystick, public testing::WithParamInterface<CalibrationCase> {};

TEST_P(Calibration, AFailedStepLeavesItsText) {
  TestAttachJoystick();
  TestRecordCalls();
  TestFailCall("IDirectInputDevice7A::SetProperty", DIERR_INVALIDPARAM, GetParam().failingStep, 1);
  EXPECT_EQ(InitDirectInput(SomeWindow()), 0);
  EXPECT_STREQ(JoyError, GetParam().text);
  // The failed call is logged too: with step 4 failing, four succeed, the fifth fails and five are
  // counted, so no later property was tried.
  EXPECT_EQ(TestCallsAmong({"IDirectInputDevice7A::SetProperty"}).size(), (size_t)GetParam().failingStep + 1);
  EXPECT_TRUE(TestCallsAmong({"IDirectInputDevice7A::Acquire"}).empty());
  EXPECT_NE(pJoystick, nullptr);  // kept for the release
}

INSTANTIATE_TEST_SUITE_P(Steps, Calibration,
                         testing::Values(CalibrationCase{0, "Calibrate X error"}, CalibrationCase{1, "Calibrate Y error"},
                                         CalibrationCase{2, "Dead zone X error"}, CalibrationCase{3, "Dead zone Y error"},
                                         CalibrationCase{4, "Saturation Error"}, CalibrationCase{5, "Saturation Error"}));

TEST_F(Joystick, ASuccessfulCalibrationLeavesTheTextAlone) {
  // The fixture empties the text, so a marker is needed to tell an untouched text from one cleared
  // by the set-up.
  wsprintfA(JoyError, "%s", "earlier");
  SetUpAt(1024, 768);
  EXPECT_STREQ(JoyError, "earlier");
}

// The device calls logged since the given length of the log.
std::vector<std::string> DeviceCallsSince(size_t mark) {
  // The log keeps growing, so a caller notes its length first and gets only what came later, in
  // call order. The mark must not exceed the log's length.
  std::vector<std::string> since(TestCalls().begin() + (long)mark, TestCalls().end()), picked;
  for (const std::string& call : since)
    for (const std::string& name : DeviceCalls)
      if (call == name) picked.push_back(call);
  return picked;
}

TEST_F(Joystick, ALostJoystickIsReacquiredOncePerReadAndTheLastReadStands) {
  SetUpAt(1024, 768);
  Read(-32768, 32767);
  ASSERT_EQ(Flags(), "LD");
  TestDetachJoystick(stick);
  TestRecordCalls();
  // The first GetDeviceState fails, one Acquire is tried, and the state is asked for once more
  // whether or not that helped.
  const std::vector<std::string> lostRead = {"IDirectInputDevice7A::Poll", "IDirectInputDevice7A::GetDeviceState",
                                             "IDirectInputDevice7A::Acquire", "IDirectInputDevice7A::GetDeviceState"};
  // The second round shows that a failed re-acquisition is tried again on the next read.
  for (int read = 0; read < 2; read++) {
    size_t mark = TestCalls().size();
    ReadJoystick();
    EXPECT_EQ(DeviceCallsSince(mark), lostRead);
    EXPECT_EQ(JoyX, -112);
    EXPECT_EQ(JoyY, 684);
    EXPECT_EQ(Flags(), "LD");
  }

  // Plugged back in, the same model is taken up again by the re-acquisition.
  stick = TestAttachJoystick();
  TestSetJoystickAxis(stick, 0, 32767);
  size_t mark = TestCalls().size();
  ReadJoystick();
  // The calls are the same as for a lost stick, but now the second GetDeviceState delivers. Down
  // was set before the loss and the new stick's Y axis is centred, so "R" alone shows that the old
  // state was replaced.
  EXPECT_EQ(DeviceCallsSince(mark), lostRead);
  EXPECT_EQ(JoyX, 912);
  EXPECT_EQ(Flags(), "R");
}

TEST_F(Joystick, AGivenUpJoystickIsNotReacquiredByReads) {
  SetUpAt(1024, 768);
  Read(32767, 0);
  AcquireJoystick(0);
  TestRecordCalls();
  // The stick moves to the far left while given up; the read fails without an Acquire and the
  // right flag stands. The new position shows only after AcquireJoystick(1) and another read.
  Read(-32768, 0);
  EXPECT_EQ(DeviceCallsSince(0),
            (std::vector<std::string>{"IDirectInputDevice7A::Poll", "IDirectInputDevice7A::GetDeviceState"}));
  EXPECT_EQ(Flags(), "R");
  AcquireJoystick(1);
  ReadJoystick();
  EXPECT_EQ(Flags(), "L");
}

TEST_F(Joystick, ReleaseRunsOnceAndAcquiringAfterwardsDoesNothing) {
  SetUpAt(1024, 768);
  TestRecordCalls();
  ReleaseDirectInput();
  EXPECT_EQ(pJoystick, nullptr);
  EXPECT_EQ(pDirectInput, nullptr);
  // The device is given up before its release, and the input object that created it goes last.
  EXPECT_EQ(DeviceCallsSince(0), (std::vector<std::string>{"IDirectInputDevice7A::Unacquire",
                                                           "IDirectInputDevice7A::Release", "IDirectInput7A::Release"}));
  ReleaseDirectInput();
  AcquireJoystick(1);
  AcquireJoystick(0);
  ReadJoystick();
  // Counted from the same mark as above, so three means that the second release, both acquire
  // calls and the read added nothing.
  EXPECT_EQ(DeviceCallsSince(0).size(), 3u);
}

TEST_F(Joystick, NothingHappensBeforeSetUp) {
  TestRecordCalls();
  AcquireJoystick(1);
  AcquireJoystick(0);
  ReadJoystick();
  ReleaseDirectInput();
  // The whole log is checked here, not just the device calls, so creating or enumerating anything
  // would fail too.
  EXPECT_TRUE(TestCalls().empty());
  EXPECT_EQ(Flags(), "");
}

}  // namespace
