#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

// The runner's `shot FILE` and `shot FILE #TAG`: a picture of the screen (every visible window with its tab bar,
// navigation bar, overlays and toasts, and the alert on top), or of the front-most visible view with the tag, written
// as a PNG at the device's scale; the path is printed. Answers the problem, or "" when the picture was written. Main
// thread.
std::string takeShot(std::string_view argument, std::ostream& out);

// The screen as `shot FILE` writes it; answers the problem, or "".
std::string writeScreenShot(const std::string& path);

enum class ShotPlace { File, Folder };

// Pictures are written anywhere but inside the work tree the runner was built from, except below its top-level build
// folders (the ones git ignores): one written there by a relative name lies among the sources, ready to be committed.
// Answers the refusal for a picture file or a folder of pictures, or "" when it may be written there.
std::string shotPlaceProblem(const std::filesystem::path& path, ShotPlace place);
