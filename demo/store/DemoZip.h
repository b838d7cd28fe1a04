#pragma once

#include "demo/store/DemoStore.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Zip archives the demo store makes on request from files it holds (plug-in packages, skins).
namespace DemoZip {

// The bytes of an archive of the named files (name, contents), in order; "" when it could not be made.
std::string archiveOf(const std::vector<std::pair<std::string, std::string>>& files);
// The reply of an archive download: the whole archive, or from the first byte the "Range" field asks for (206), so
// that a broken download resumes.
DemoReply archiveReply(const std::string& bytes, const std::optional<std::string>& range);

}
