// Makes the system's calls fail as a worn or a full disk makes them fail, for the files in one folder,
// so that the tests can see what a save does then. The linker sends the game's read, write and fsync
// through here (tests/CMakeLists.txt); the others' calls go on as they are.
#pragma once

#include <string>

enum class FailingCall { read, write, sync };

// Until healed, each such call on a file in the folder, or on the folder itself, fails with the error.
void failCalls(FailingCall call, int error, const std::string& folder);
void healCalls();
