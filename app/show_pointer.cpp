// The pointer shown or hidden whatever the display count stands at: the platform shows it while
// its count is 0 or more.
#include "app/app.h"

void ShowPointer(bool shown) {
  // The count moves by one a call; a bound keeps a platform that refuses from looping on.
  for (int i = 0; i < 64; i++) {
    int count = ShowCursor(shown ? TRUE : FALSE);
    if (shown ? count >= 0 : count < 0) return;
  }
}
