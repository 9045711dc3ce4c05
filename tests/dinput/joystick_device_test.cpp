/*
 * Drives the DirectInput 7 calls on joysticks that the tests attach, move and unplug, and checks
 * the result codes and the values read. The fixture goes from input object to enumeration, which
 * leaves instance GUIDs in a list shared by the tests, then to a device on the first GUID. Order
 * matters: the data format is set before Acquire, and a changed axis is seen through Poll and then
 * GetDeviceState. Two parameterised suites build on the fixture, one for axis mapping and one for
 * property requests.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <ostream>
#include <vector>

#include "platform.h"
#include "platform_entry.h"
#include "testing/seam.h"
#include "tests/support/real_joysticks.h"

namespace {

// The address of a static gives a handle that is not NULL and stays the same, with no window
// created.
HWND SomeWindow() {
  static int window;
  return (HWND)&window;
}

// Global because the enumerations pass no context to the callbacks. It keeps its contents between
// enumerations and tests, so it is cleared before each count.
std::vector<GUID> Found;

BOOL CALLBACK KeepAll(LPCDIDEVICEINSTANCEA device, LPVOID) {
  EXPECT_EQ(device->dwSize, sizeof(DIDEVICEINSTANCEA));
  EXPECT_EQ(device->dwDevType & 0xFF, (DWORD)DIDEVTYPE_JOYSTICK);
  Found.push_back(device->guidInstance);
  return DIENUM_CONTINUE;
}

BOOL CALLBACK KeepFirst(LPCDIDEVICEINSTANCEA device, LPVOID context) {
  KeepAll(device, context);
  return DIENUM_STOP;
}

bool operator==(const GUID& a, const GUID& b) { return memcmp(&a, &b, sizeof a) == 0; }

DIPROPRANGE RangeOf(DWORD axis, LONG min, LONG max) {
  DIPROPRANGE range;
  // dwSize covers the whole structure, dwHeaderSize the header alone. With DIPH_BYOFFSET the axis
  // is its byte offset in the data format. The limits go in unchecked, so a test can pass them
  // upside down.
  range.diph = DIPROPHEADER{sizeof(DIPROPRANGE), sizeof(DIPROPHEADER), axis, DIPH_BYOFFSET};
  range.lMin = min;
  range.lMax = max;
  return range;
}

DIPROPDWORD ValueOf(DWORD axis, DWORD data) {
  DIPROPDWORD value;
  value.diph = DIPROPHEADER{sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), axis, DIPH_BYOFFSET};
  value.dwData = data;
  return value;
}

// The input object and one device on the first attached joystick, in the joystick format.
class JoystickDevice : public testing::Test {
 protected:
  // The tests count what enumeration finds and open the first entry; a real joystick would change
  // both.
  void SetUp() override { SKIP_IF_A_REAL_JOYSTICK_IS_ATTACHED(); }

  // Runs after a skip or a failed assertion too, when either pointer may still be NULL. A test
  // that releases an object itself must clear its pointer, or it is released twice.
  void TearDown() override {
    if (device) device->Release();
    if (input) input->Release();
  }

  void Create() {
    ASSERT_EQ(DirectInputCreateEx(NULL, DIRECTINPUT_VERSION, IID_IDirectInput7A, (LPVOID*)&input, NULL), DI_OK);
    Found.clear();
    ASSERT_EQ(input->EnumDevices(DIDEVTYPE_JOYSTICK, KeepAll, NULL, DIEDFL_ATTACHEDONLY), DI_OK);
  }

  void Open(bool acquire = true) {
    Create();
    ASSERT_FALSE(Found.empty());
    ASSERT_EQ(input->CreateDeviceEx(Found[0], IID_IDirectInputDevice7A, (LPVOID*)&device, NULL), DI_OK);
    ASSERT_EQ(device->SetCooperativeLevel(SomeWindow(), DISCL_EXCLUSIVE | DISCL_FOREGROUND), DI_OK);
    ASSERT_EQ(device->SetDataFormat(&c_dfDIJoystick), DI_OK);
    if (acquire) {
      ASSERT_EQ(device->Acquire(), DI_OK);
    }
  }

  HRESULT SetRange(DWORD axis, LONG min, LONG max) {
    DIPROPRANGE range = RangeOf(axis, min, max);
    return device->SetProperty(DIPROP_RANGE, &range.diph);
  }

  HRESULT SetValue(REFGUID property, DWORD axis, DWORD data) {
    DIPROPDWORD value = ValueOf(axis, data);
    return device->SetProperty(property, &value.diph);
  }

  // Dead zone and saturation are in ten-thousandths of the travel from the centre to an end: 1000
  // is 10 %. Y keeps its defaults, so one reading can show both mappings.
  void CalibrateX(LONG half, DWORD deadZone, DWORD saturation) {
    ASSERT_EQ(SetRange(DIJOFS_X, -half, half), DI_OK);
    ASSERT_EQ(SetValue(DIPROP_DEADZONE, DIJOFS_X, deadZone), DI_OK);
    ASSERT_EQ(SetValue(DIPROP_SATURATION, DIJOFS_X, saturation), DI_OK);
  }

  // Both axes of the joystick at the raw value, polled and read.
  void ReadAt(int joystick, int raw) {
    TestSetJoystickAxis(joystick, 0, raw);
    TestSetJoystickAxis(joystick, 1, raw);
    ASSERT_EQ(device->Poll(), DI_OK);
    ASSERT_EQ(Read(), DI_OK);
  }

  HRESULT Read() {
    // Without this fill, a field the call failed to write could still hold a plausible value from
    // an earlier read, or a 0.
    memset(&state, 0xCC, sizeof state);
    return device->GetDeviceState(sizeof state, &state);
  }

  LPDIRECTINPUT7A input = NULL;
  LPDIRECTINPUTDEVICE7A device = NULL;
  DIJOYSTATE state;
};

TEST_F(JoystickDevice, CreatedWithNoJoystickFindsNone) {
  Create();
  EXPECT_TRUE(Found.empty());
  GUID nothing = {};
  EXPECT_EQ(input->CreateDeviceEx(nothing, IID_IDirectInputDevice7A, (LPVOID*)&device, NULL), DIERR_DEVICENOTREG);
  EXPECT_EQ(device, nullptr);
}


TEST_F(JoystickDevice, EnumerationReportsJoysticksInOrderUntilStopped) {
  TestAttachJoystick();
  TestAttachJoystick();
  Create();
  ASSERT_EQ(Found.size(), 2u);
  EXPECT_FALSE(Found[0] == Found[1]);
  std::vector<GUID> all = Found;

  Found.clear();
  EXPECT_EQ(input->EnumDevices(DIDEVTYPE_JOYSTICK, KeepFirst, NULL, DIEDFL_ATTACHEDONLY), DI_OK);
  ASSERT_EQ(Found.size(), 1u);
  EXPECT_TRUE(Found[0] == all[0]);

  Found.clear();
  EXPECT_EQ(input->EnumDevices(DIDEVTYPE_KEYBOARD, KeepAll, NULL, DIEDFL_ATTACHEDONLY), DI_OK);
  EXPECT_TRUE(Found.empty());
  EXPECT_EQ(input->EnumDevices(DIDEVTYPE_JOYSTICK, NULL, NULL, DIEDFL_ATTACHEDONLY), DIERR_INVALIDPARAM);
}

TEST_F(JoystickDevice, AnUnpluggedJoystickCannotBeOpened) {
  int joystick = TestAttachJoystick();
  Create();
  ASSERT_EQ(Found.size(), 1u);
  // The GUID was listed while the joystick was attached; opening has to notice that it has gone
  // since.
  TestDetachJoystick(joystick);
  EXPECT_EQ(input->CreateDeviceEx(Found[0], IID_IDirectInputDevice7A, (LPVOID*)&device, NULL), DIERR_DEVICENOTREG);
  EXPECT_EQ(device, nullptr);
}

TEST_F(JoystickDevice, ReadsOnlyWhileAcquired) {
  TestAttachJoystick();
  Open(false);
  EXPECT_EQ(device->Poll(), DIERR_NOTACQUIRED);
  EXPECT_EQ(Read(), DIERR_NOTACQUIRED);
  EXPECT_EQ(device->Acquire(), DI_OK);
  // DI_NOEFFECT is a success code: repeating Acquire or Unacquire changes nothing and is no error.
  EXPECT_EQ(device->Acquire(), DI_NOEFFECT);
  EXPECT_EQ(device->SetDataFormat(&c_dfDIJoystick), DIERR_ACQUIRED);
  EXPECT_EQ(device->Poll(), DI_OK);
  EXPECT_EQ(Read(), DI_OK);
  // The size has to match the data format; 4 bytes short is refused, even while acquired.
  EXPECT_EQ(device->GetDeviceState(sizeof state - 4, &state), DIERR_INVALIDPARAM);
  EXPECT_EQ(device->Unacquire(), DI_OK);
  EXPECT_EQ(device->Unacquire(), DI_NOEFFECT);
  EXPECT_EQ(Read(), DIERR_NOTACQUIRED);
}

TEST_F(JoystickDevice, AcquisitionNeedsTheDataFormat) {
  TestAttachJoystick();
  Create();
  ASSERT_EQ(input->CreateDeviceEx(Found[0], IID_IDirectInputDevice7A, (LPVOID*)&device, NULL), DI_OK);
  EXPECT_EQ(device->Acquire(), DIERR_INVALIDPARAM);
  // Equal contents are not enough: the format is recognised by its address, so a copy is refused.
  DIDATAFORMAT other = c_dfDIJoystick;
  EXPECT_EQ(device->SetDataFormat(&other), DIERR_INVALIDPARAM);
  // Exclusive or not is half of the level; foreground or background must be given too. The next
  // call has both halves but no window.
  EXPECT_EQ(device->SetCooperativeLevel(SomeWindow(), DISCL_EXCLUSIVE), DIERR_INVALIDPARAM);
  EXPECT_EQ(device->SetCooperativeLevel(NULL, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND), DIERR_INVALIDPARAM);
}

// A new axis value is seen from the next Poll on, not before.
TEST_F(JoystickDevice, StateChangesAtPoll) {
  int joystick = TestAttachJoystick(3, 12, 1);
  Open();
  ASSERT_EQ(SetRange(DIJOFS_X, -100, 100), DI_OK);
  TestSetJoystickAxis(joystick, 0, 32767);
  TestSetJoystickButton(joystick, 3, true);
  TestSetJoystickHat(joystick, 0, 2 | 4);
  // Still the state from before the changes: X at the centre of -100 to 100, the button up, the
  // hat centred.
  ASSERT_EQ(Read(), DI_OK);
  EXPECT_EQ(state.lX, 0);
  EXPECT_EQ(state.rgbButtons[3], 0);
  EXPECT_EQ(state.rgdwPOV[0], 0xFFFFFFFFu);

  ASSERT_EQ(device->Poll(), DI_OK);
  ASSERT_EQ(Read(), DI_OK);
  EXPECT_EQ(state.lX, 100);
  EXPECT_EQ(state.lY, 32768);  // the default range, centred
  EXPECT_EQ(state.lRx, 0);     // an axis the joystick lacks
  EXPECT_EQ(state.rgbButtons[3], 0x80);
  EXPECT_EQ(state.rgbButtons[2], 0);
  // The 12 buttons are numbered 0 to 11; an entry past them reads as released.
  EXPECT_EQ(state.rgbButtons[12], 0);
  EXPECT_EQ(state.rgdwPOV[0], 13500u);  // down and right
  EXPECT_EQ(state.rgdwPOV[1], 0xFFFFFFFFu);
}

// One raw value goes to both axes: X is calibrated, Y is left alone and expected at raw + 32768.
struct AxisCase {
  int raw;
  LONG calibrated;  // range -512 to 512, dead zone 10 %, saturation 90 %
  LONG plain;       // no property set: range 0 to 65535
};

void PrintTo(const AxisCase& c, std::ostream* out) { *out << "raw " << c.raw; }

class AxisMapping : public JoystickDevice, public testing::WithParamInterface<AxisCase> {};

TEST_P(AxisMapping, MapsTravelOntoTheRange) {
  int joystick = TestAttachJoystick();
  Open();
  CalibrateX(512, 1000, 9000);
  ReadAt(joystick, GetParam().raw);
  EXPECT_EQ(state.lX, GetParam().calibrated);
  EXPECT_EQ(state.lY, GetParam().plain);
}

// Between dead zone and saturation the value follows a straight line, rounded to the nearest step.
// The positive travel is 32767, so the line runs from about 3277 to 29490: raw 20000 gives (20000
// - 3277) / (29490 - 3277) * 512 = 326.6, hence 327. Neighbours such as 3302 and 3303 sit on
// either side of a rounding step. The negative travel is one longer, so -512 is expected at -29466
// where 512 comes at 29465.
INSTANTIATE_TEST_SUITE_P(RawValues, AxisMapping,
                         testing::Values(AxisCase{-32768, -512, 0}, AxisCase{-29466, -512, 3302},
                                         AxisCase{-16384, -256, 16384}, AxisCase{-3303, -1, 29465},
                                         AxisCase{-3276, 0, 29492}, AxisCase{0, 0, 32768}, AxisCase{3302, 0, 36070},
                                         AxisCase{3303, 1, 36071}, AxisCase{16384, 256, 49152},
                                         AxisCase{20000, 327, 52768}, AxisCase{29464, 511, 62232},
                                         AxisCase{29465, 512, 62233}, AxisCase{32767, 512, 65535}));

// The first four numbers go straight into the property header. The text in what also picks the
// property: with "range" in it the request is DIPROP_RANGE, otherwise DIPROP_DEADZONE, so a new
// case must be worded to match.
struct PropertyCase {
  const char* what;
  DWORD size;
  DWORD headerSize;
  DWORD object;
  DWORD how;
  LONG min;  // the range, or the value in min for the other properties
  LONG max;
  HRESULT expected;
};

void PrintTo(const PropertyCase& c, std::ostream* out) { *out << c.what; }

class PropertyChecks : public JoystickDevice, public testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyChecks, RefusesMalformedRequests) {
  TestAttachJoystick();
  Open();
  const PropertyCase& c = GetParam();
  DIPROPRANGE range = RangeOf(c.object, c.min, c.max);
  range.diph = DIPROPHEADER{c.size, c.headerSize, c.object, c.how};
  DIPROPDWORD value = ValueOf(c.object, (DWORD)c.min);
  value.diph = range.diph;
  bool isRange = strstr(c.what, "range") != NULL;
  HRESULT hr = isRange ? device->SetProperty(DIPROP_RANGE, &range.diph) : device->SetProperty(DIPROP_DEADZONE, &value.diph);
  EXPECT_EQ(hr, c.expected) << c.what;
}

const DWORD RangeSize = sizeof(DIPROPRANGE), DwordSize = sizeof(DIPROPDWORD), Header = sizeof(DIPROPHEADER);

// Offset 2 lies between X at 0 and Y at 4 and names no axis; Z has a place in the format but not
// on this joystick. The dead zone is tried at its limit, 10000, and one past it.
INSTANTIATE_TEST_SUITE_P(
    Requests, PropertyChecks,
    testing::Values(PropertyCase{"range on X", RangeSize, Header, DIJOFS_X, DIPH_BYOFFSET, -5, 5, DI_OK},
                    PropertyCase{"range on the device", RangeSize, Header, 0, DIPH_DEVICE, -5, 5, DI_OK},
                    PropertyCase{"range of the wrong size", DwordSize, Header, DIJOFS_X, DIPH_BYOFFSET, -5, 5,
                                 DIERR_INVALIDPARAM},
                    PropertyCase{"range with a wrong header size", RangeSize, 12, DIJOFS_X, DIPH_BYOFFSET, -5, 5,
                                 DIERR_INVALIDPARAM},
                    PropertyCase{"range upside down", RangeSize, Header, DIJOFS_Y, DIPH_BYOFFSET, 5, -5,
                                 DIERR_INVALIDPARAM},
                    PropertyCase{"range on an axis the joystick lacks", RangeSize, Header, DIJOFS_Z, DIPH_BYOFFSET,
                                 -5, 5, DIERR_OBJECTNOTFOUND},
                    PropertyCase{"range between two axes", RangeSize, Header, 2, DIPH_BYOFFSET, -5, 5,
                                 DIERR_OBJECTNOTFOUND},
                    PropertyCase{"dead zone on Y", DwordSize, Header, DIJOFS_Y, DIPH_BYOFFSET, 10000, 0, DI_OK},
                    PropertyCase{"dead zone past the whole travel", DwordSize, Header, DIJOFS_Y, DIPH_BYOFFSET,
                                 10001, 0, DIERR_INVALIDPARAM},
                    PropertyCase{"dead zone of the wrong size", RangeSize, Header, DIJOFS_Y, DIPH_BYOFFSET, 10, 0,
                                 DIERR_INVALIDPARAM}));

// Like the data format, a property is recognised by the address of its GUID, not by its contents.
TEST_F(JoystickDevice, UnknownPropertiesAreRefused) {
  TestAttachJoystick();
  Open();
  GUID other = DIPROP_RANGE;  // the same contents at another address
  DIPROPRANGE range = RangeOf(DIJOFS_X, -5, 5);
  EXPECT_EQ(device->SetProperty(other, &range.diph), DIERR_UNSUPPORTED);
  EXPECT_EQ(device->SetProperty(DIPROP_RANGE, NULL), DIERR_INVALIDPARAM);
}

// A property with no dead zone left between it and the saturation reads the ends only.
TEST_F(JoystickDevice, SaturationWithinTheDeadZoneReadsCentreOrEnd) {
  int joystick = TestAttachJoystick();
  Open();
  // A dead zone of 50 % and a saturation of 20 % leave no slope between them. Half the positive
  // travel is 32767 / 2 = 16383.5, so 16383 is inside and 16384 reads the end; half the negative
  // travel is exactly 16384, which still counts as inside.
  CalibrateX(10, 5000, 2000);
  const int raw[] = {16383, 16384, -16385, -16384};
  const LONG expected[] = {0, 10, -10, 0};
  for (int i = 0; i < 4; i++) {
    ReadAt(joystick, raw[i]);
    EXPECT_EQ(state.lX, expected[i]) << raw[i];
  }
}

TEST_F(JoystickDevice, AnUnpluggedJoystickIsLostUntilPluggedBackIn) {
  int joystick = TestAttachJoystick(2, 12, 0, "Stick");
  Open();
  ASSERT_EQ(SetRange(DIJOFS_X, -100, 100), DI_OK);
  TestDetachJoystick(joystick);
  EXPECT_EQ(device->Poll(), DIERR_INPUTLOST);
  EXPECT_EQ(Read(), DIERR_INPUTLOST);
  EXPECT_EQ(device->Acquire(), DIERR_INPUTLOST);
  EXPECT_EQ(Read(), DIERR_INPUTLOST);

  // Another model does not stand in for it; the same model does, with the properties kept.
  TestAttachJoystick(4, 12, 0, "Other stick");
  EXPECT_EQ(device->Acquire(), DIERR_INPUTLOST);
  int again = TestAttachJoystick(2, 12, 0, "Stick");
  TestSetJoystickAxis(again, 0, -32768);
  EXPECT_EQ(device->Acquire(), DI_OK);
  // With no Poll in between, Acquire itself must take in the axis position; -100 shows that the
  // range set earlier still holds.
  ASSERT_EQ(Read(), DI_OK);
  EXPECT_EQ(state.lX, -100);
}

TEST_F(JoystickDevice, GivingUpALostJoystickReportsItNotAcquired) {
  int joystick = TestAttachJoystick();
  Open();
  TestDetachJoystick(joystick);
  EXPECT_EQ(Read(), DIERR_INPUTLOST);
  // A lost device still counts as acquired, so this returns DI_OK and not DI_NOEFFECT, and the
  // read error changes after it.
  EXPECT_EQ(device->Unacquire(), DI_OK);
  EXPECT_EQ(Read(), DIERR_NOTACQUIRED);
}

// The device keeps the input object, and SDL's joysticks, until both are released.
TEST_F(JoystickDevice, TheDeviceOutlivesTheInputObject) {
  int joystick = TestAttachJoystick();
  Open();
  // The one reference left is the device's. Clearing the pointer keeps TearDown from releasing it
  // again.
  EXPECT_EQ(input->Release(), 1u);
  input = NULL;
  ReadAt(joystick, 32767);
  EXPECT_EQ(state.lX, 65535);
  EXPECT_EQ(device->Release(), 0u);
  device = NULL;
}

// Left acquired, the device and its input object go with PlatformStop, closing the joystick;
// the same joystick opens and reads again afterwards.
TEST_F(JoystickDevice, PlatformStopReleasesTheDeviceAndTheJoystickOpensAgain) {
  int joystick = TestAttachJoystick();
  Open();
  PlatformStop();
  // Both objects are already gone, so the pointers are dropped without a Release; Open then
  // creates new ones.
  device = NULL;
  input = NULL;
  Open();
  ReadAt(joystick, -32768);
  EXPECT_EQ(state.lX, 0);
}

TEST_F(JoystickDevice, CallsThatAllocateFailCleanlyWhenMemoryRunsOut) {
  TestAttachJoystick();
  LPDIRECTINPUT7A made = NULL;
  // An attempt must either succeed or report DIERR_OUTOFMEMORY. The second function releases what
  // a successful attempt made, so that no object is left over from it.
  EXPECT_GT(TestSweepAllocationFailures(
                [&] {
                  HRESULT hr = DirectInputCreateEx(NULL, DIRECTINPUT_VERSION, IID_IDirectInput7A, (LPVOID*)&made, NULL);
                  if (hr != DI_OK) {
                    EXPECT_EQ(hr, DIERR_OUTOFMEMORY);
                  }
                  return hr == DI_OK;
                },
                [&](bool ok) {
                  if (ok) made->Release();
                }),
            0);
  Create();
  ASSERT_FALSE(Found.empty());
  LPDIRECTINPUTDEVICE7A opened = NULL;
  EXPECT_GT(TestSweepAllocationFailures(
                [&] {
                  HRESULT hr = input->CreateDeviceEx(Found[0], IID_IDirectInputDevice7A, (LPVOID*)&opened, NULL);
                  if (hr != DI_OK) {
                    EXPECT_EQ(hr, DIERR_OUTOFMEMORY);
                  }
                  return hr == DI_OK;
                },
                [&](bool ok) {
                  if (ok) opened->Release();
                }),
            0);
  EXPECT_EQ(input->Release(), 0u);  // no failed run kept a reference to it
  input = NULL;
}

}  // namespace
