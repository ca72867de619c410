// The program's folders on this port. Every folder is answered with a
// trailing "/", so that folder + file name is a path (as the original's
// ExtractFilePath(ParamStr(0)) + name).
//
// | Folder               | Chosen from, first match wins                                        |
// |----------------------|----------------------------------------------------------------------|
// | ExecutableFolder     | /proc/self/exe                                                       |
// | UserDataFolder       | $QUILLON_DATA_DIR, $XDG_DATA_HOME/quillon, ~/.local/share/quillon     |
// | UserConfigFolder     | $QUILLON_CONFIG_DIR, $XDG_CONFIG_HOME/quillon, ~/.config/quillon      |
// | SystemConfigFolder   | $QUILLON_SYSTEM_CONFIG_DIR, /etc/quillon                              |
// | ShippedDataFolder    | $QUILLON_SHARE_DIR, <prefix>/share/quillon (<prefix>/bin holds the    |
// |                      | executable)                                                           |
// | TempFolder           | $TMPDIR, /tmp                                                         |
//
// "Beside the executable" means UserDataFolder for the files
// the program writes (users base, traces, logs): the install folder is
// read-only. Read-only files shipped with the program (language module,
// skin) are looked for beside the executable first, then in
// ShippedDataFolder (FindShippedFile).
//
// Empty variables count as unset; XDG variables must hold absolute paths
// (as the XDG base-directory convention requires). The user's folders are created on demand,
// readable by the user only (0700): settings may hold an encoded password.
#pragma once

#include <string>

// The executable's full file name and its folder.
std::string ExecutableFileName();
std::string ExecutableFolder();
std::string UserDataFolder();
std::string UserConfigFolder();
// Not created: it belongs to the administrator.
std::string SystemConfigFolder();
std::string ShippedDataFolder();
// The first existing file among ExecutableFolder() + name and
// ShippedDataFolder() + name; "" when neither exists.
std::string FindShippedFile(const std::string& name);
std::string TempFolder();
