#pragma once
#include <string>
// Install path prefixes: where preferences, logs and helper programs live. The Preferences folder
// is $XDG_CONFIG_HOME (default ~/.config) and the Logs folder $XDG_STATE_HOME (default
// ~/.local/state), so the console's fixed paths land under the user's own folders. Each prefix is
// computed on its first request and kept for the life of the process.
//
// The Add... operations return a new array holding prefix + tail; the caller owns it and
// releases it with delete[].

const char* GetOptPrefix();    // <Preferences>/tavik
const char* GetLogPrefix();    // <Logs>/tavik
const char* GetBinPrefix();    // <opt prefix>/bin
const char* GetCBMAPrefix();   // <opt prefix>/disc-on-chip
const char* GetPrefsDir();     // <Preferences>/tavik/preferences

char* AddOptPathPrefix(const char* tail);
char* AddLogPathPrefix(const char* tail);
char* AddBinPathPrefix(const char* tail);
char* AddCBMAPathPrefix(const char* tail);

// A fixed console path as this desktop run uses it: repeated slashes collapse to one, "/opt/tavik/..."
// moves under the opt prefix and "/var/..." under "<opt prefix>/var/...", so that nothing is read
// or written in /opt or /var; any other path is returned with its slashes collapsed.
std::string MapConsolePath(const char* path);

// Creates a folder and its missing parents (mode 0755); true when it exists afterwards.
bool CreateFolderPath(const char* path);

// Test seam: forget the kept prefixes so the next request reads the environment again.
void ResetPathPrefixes();
