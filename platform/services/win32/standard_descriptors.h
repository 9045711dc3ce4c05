// The layer's own start of the process, not a platform call: descriptors 0, 1 and 2 are
// opened on /dev/null where they are closed. The file services do it before anything else
// runs; tests call it themselves.
#pragma once

void OpenStandardDescriptors();
