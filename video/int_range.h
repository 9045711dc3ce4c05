// Rectangle edges are worked out in 64 bits and cut to the 32-bit range. An edge past either
// end of that range lies off every surface, so the device refuses the cut rectangle just as
// it would the true one, and no sum of a position and a size wraps around onto a surface.
#pragma once

#include "platform.h"

inline LONG EdgeInRange(long long edge) {
  const long long lowest = -2147483647ll - 1, highest = 2147483647ll;
  return (LONG)(edge < lowest ? lowest : edge > highest ? highest : edge);
}
