// Where the host keeps a user's application data.
#pragma once

// The folder for programs' own data, without a trailing separator, into path (size bytes with
// the terminating zero): on the desktop $XDG_DATA_HOME, else ~/.local/share; in the page a
// folder kept in the browser's storage. False when there is none, or it does not fit.
bool HostDataFolder(char* path, int size);
