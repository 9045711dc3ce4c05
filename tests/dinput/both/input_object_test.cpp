// The input object: the versions and interfaces it is made for, and the devices and callbacks
// it refuses.
#include <gtest/gtest.h>

#include "../../support/on_both.h"

namespace {

// Checks how the input object refuses bad requests: a wrong interface, an unsupported version, no
// place for the result, an unregistered device and an enumeration without a callback. Each refusal
// must give its own error code, and where there is a pointer to fill, that pointer must end up
// null. This callback counts the devices it is given and asks for the next.
BOOL CALLBACK Count(LPCDIDEVICEINSTANCEA, LPVOID counted) {
  ++*static_cast<int*>(counted);
  return DIENUM_CONTINUE;
}

TEST(DirectInput, CreationRefusesOtherVersionsAndInterfaces) {
  HINSTANCE instance = (HINSTANCE)GetModuleHandleA(NULL);
  // Starts as a non-null value, so the first check for null proves that the refusal cleared it.
  LPVOID object = &object;
  EXPECT_EQ(DirectInputCreateEx(instance, DIRECTINPUT_VERSION, IID_IDirectInputDevice7A, &object, NULL),
            DIERR_NOINTERFACE);
  DIFFERS_UNDER_WINE("its refusal leaves the pointer as it was; it makes the object for version 0x0500, "
                     "answers 0x0800 as an old version and no place for the object with E_POINTER");
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(DirectInputCreateEx(instance, 0x0800, IID_IDirectInput7A, &object, NULL), DIERR_BETADIRECTINPUTVERSION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(DirectInputCreateEx(instance, 0x0500, IID_IDirectInput7A, &object, NULL), DIERR_OLDDIRECTINPUTVERSION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(DirectInputCreateEx(instance, DIRECTINPUT_VERSION, IID_IDirectInput7A, NULL, NULL), DIERR_INVALIDPARAM);
}

TEST(DirectInput, RefusesAnUnknownDeviceAndAnEnumerationWithoutACallback) {
  LPDIRECTINPUT7A input = NULL;
  ASSERT_EQ(DirectInputCreateEx((HINSTANCE)GetModuleHandleA(NULL), DIRECTINPUT_VERSION, IID_IDirectInput7A,
                                (LPVOID*)&input, NULL),
            DI_OK);
  ASSERT_NE(input, nullptr);
  int counted = 0;
  // The same call with a callback succeeds, so the next refusal can only come from the missing
  // one.
  EXPECT_EQ(input->EnumDevices(DIDEVTYPE_JOYSTICK, Count, &counted, DIEDFL_ATTACHEDONLY), DI_OK);
  EXPECT_EQ(input->EnumDevices(DIDEVTYPE_JOYSTICK, NULL, NULL, DIEDFL_ATTACHEDONLY), DIERR_INVALIDPARAM);
  GUID nothing = {};
  LPDIRECTINPUTDEVICE7A device = NULL;
  EXPECT_EQ(input->CreateDeviceEx(nothing, IID_IDirectInputDevice7A, (LPVOID*)&device, NULL), DIERR_DEVICENOTREG);
  EXPECT_EQ(device, nullptr);
  // A count of zero shows that the refused calls left no reference on the object.
  EXPECT_EQ(input->Release(), 0u);
}

}  // namespace
