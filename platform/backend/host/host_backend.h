// The backend's own start and stop, around the program's run: PlatformStart starts it before
// any service, PlatformStop stops it after every service has given back what it held. A stop
// leaves the backend as at its start, so a program that goes on after one starts afresh.
#pragma once

void HostStart();
void HostStop();
