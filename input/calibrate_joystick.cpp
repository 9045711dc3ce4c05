// Fitting the joystick's X and Y axes to the screen: the range is the screen's size around
// its centre, with a 10 % dead zone and 90 % saturation.
#include "input/joystick.h"

namespace {

struct CalibrationStep {
  const GUID* property;
  DWORD axis;
  int range;   // for DIPROP_RANGE: the size whose half gives lMin and lMax
  DWORD data;  // for the other properties
  const char* error;
};

bool SetAxisRange(DWORD axis, int size) {
  DIPROPRANGE range;
  range.diph.dwSize = sizeof(DIPROPRANGE);
  range.diph.dwHeaderSize = sizeof(DIPROPHEADER);
  range.diph.dwObj = axis;
  range.diph.dwHow = DIPH_BYOFFSET;
  range.lMin = -(size / 2);
  range.lMax = size / 2;
  return pJoystick->SetProperty(DIPROP_RANGE, &range.diph) == DI_OK;
}

bool SetAxisValue(REFGUID property, DWORD axis, DWORD data) {
  DIPROPDWORD value;
  value.diph.dwSize = sizeof(DIPROPDWORD);
  value.diph.dwHeaderSize = sizeof(DIPROPHEADER);
  value.diph.dwObj = axis;
  value.diph.dwHow = DIPH_BYOFFSET;
  value.dwData = data;
  return pJoystick->SetProperty(property, &value.diph) == DI_OK;
}

}  // namespace

int CalibrateJoystick() {
  const CalibrationStep steps[] = {
      {&DIPROP_RANGE, DIJOFS_X, ScreenWidth, 0, "Calibrate X error"},
      {&DIPROP_RANGE, DIJOFS_Y, ScreenHeight, 0, "Calibrate Y error"},
      {&DIPROP_DEADZONE, DIJOFS_X, 0, 1000, "Dead zone X error"},
      {&DIPROP_DEADZONE, DIJOFS_Y, 0, 1000, "Dead zone Y error"},
      {&DIPROP_SATURATION, DIJOFS_X, 0, 9000, "Saturation Error"},
      {&DIPROP_SATURATION, DIJOFS_Y, 0, 9000, "Saturation Error"},
  };
  for (const CalibrationStep& step : steps) {
    bool done = step.property == &DIPROP_RANGE ? SetAxisRange(step.axis, step.range)
                                               : SetAxisValue(*step.property, step.axis, step.data);
    if (!done) {
      wsprintfA(JoyError, "%s", step.error);
      return 0;
    }
  }
  return 1;
}
