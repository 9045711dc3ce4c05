// The host's modal message box.
#pragma once

#include "host/host_window.h"

// Shows UTF-8 text until the user closes the box; false when no box could be shown.
bool HostShowMessageBox(HostWindow owner, const char* text, const char* caption);
