// Axis properties of a joystick: its range, dead zone and saturation.
#include <math.h>

#include "dinput/dinput_objects.h"
#include "seam_points.h"

LONG MapAxis(int raw, const AxisProperties& p) {
  double travel = raw >= 0 ? raw / 32767.0 : raw / 32768.0;  // -1 to 1 from the centre
  double distance = fabs(travel);
  double deadZone = p.deadZone / 10000.0, saturation = p.saturation / 10000.0;
  double part;  // of the way from the centre of the range to its end
  if (distance <= deadZone)
    part = 0;
  else if (distance >= saturation || saturation <= deadZone)
    part = 1;
  else
    part = (distance - deadZone) / (saturation - deadZone);
  double centre = ((double)p.min + p.max) / 2;
  double end = travel < 0 ? p.min : p.max;
  return (LONG)floor(centre + part * (end - centre) + 0.5);
}

namespace {

// The axes a property names: one by its offset in the joystick record, or all of them.
HRESULT AxesNamed(const JoystickDevice* device, LPCDIPROPHEADER header, int* first, int* last) {
  if (header->dwHow == DIPH_DEVICE) {
    if (header->dwObj != 0) return DIERR_INVALIDPARAM;
    *first = 0;
    *last = device->axisCount - 1;
    return DI_OK;
  }
  if (header->dwHow == DIPH_BYID) return DIERR_UNSUPPORTED;
  if (header->dwHow != DIPH_BYOFFSET) return DIERR_INVALIDPARAM;
  // Offsets count in the data format, so there is none before it is set.
  DWORD offset = header->dwObj;
  if (!device->formatSet || offset % sizeof(LONG) != 0 || offset / sizeof(LONG) >= (DWORD)device->axisCount)
    return DIERR_OBJECTNOTFOUND;
  *first = *last = (int)(offset / sizeof(LONG));
  return DI_OK;
}

}  // namespace

HRESULT IDirectInputDevice7A::SetProperty(REFGUID property, LPCDIPROPHEADER header) {
  LONG hr;
  if (SeamCallFails("IDirectInputDevice7A::SetProperty", &hr)) return hr;
  JoystickDevice* device = ObjectOf(this);
  if (header == NULL || header->dwHeaderSize != sizeof(DIPROPHEADER)) return DIERR_INVALIDPARAM;
  bool range = &property == &DIPROP_RANGE;
  bool deadZone = &property == &DIPROP_DEADZONE;
  if (!range && !deadZone && &property != &DIPROP_SATURATION) return DIERR_UNSUPPORTED;
  if (header->dwSize != (range ? sizeof(DIPROPRANGE) : sizeof(DIPROPDWORD))) return DIERR_INVALIDPARAM;
  int first, last;
  hr = AxesNamed(device, header, &first, &last);
  if (hr != DI_OK) return hr;

  if (range) {
    const DIPROPRANGE* value = (const DIPROPRANGE*)header;
    if (value->lMin > value->lMax) return DIERR_INVALIDPARAM;
    for (int i = first; i <= last; i++) {
      device->axes[i].min = value->lMin;
      device->axes[i].max = value->lMax;
    }
    return DI_OK;
  }
  DWORD data = ((const DIPROPDWORD*)header)->dwData;
  if (data > 10000) return DIERR_INVALIDPARAM;
  for (int i = first; i <= last; i++) (deadZone ? device->axes[i].deadZone : device->axes[i].saturation) = data;
  return DI_OK;
}
