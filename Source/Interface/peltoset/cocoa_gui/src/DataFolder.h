#pragma once
// The editor's data folder: the images, fonts and shader sources that the build prepares, in the
// folder "data" beside the folder of the executable. The drawing layer and the resource pool open
// them relative to the working directory, so the program works from the data folder whoever
// started it from wherever.

#include <string>

// The folder of the running executable.
std::string ExecutableFolder();
// Finds the data folder and makes it the working directory. Its absolute path, or empty with the
// reason.
std::string FindDataFolder(std::string* why);
// The same for a given executable folder (tests).
std::string FindDataFolderBeside(const std::string& executableFolder, std::string* why);
