// The page's backend starts with the page and lasts as long as it: its canvas, audio and
// listeners are the page's, kept across a stop, so its start and stop have nothing to do.
#include "host/host_backend.h"

void HostStart() {}

void HostStop() {}
