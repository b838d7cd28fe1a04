#pragma once

#include "platform/core/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// JSON files that screens read back on every visit (page caches): each file's value is kept with the stamp of the
// file it came from and used while the file keeps that stamp, so an unchanged file is neither read nor parsed again,
// and a value the file already holds is not written again.
namespace JsonFile {

// The file's value; nothing when it cannot be read or is not JSON (JsonDescription::parse).
std::shared_ptr<const Json> read(const std::string& path);
// Writes the value's compact text to the file atomically, as a cache (not flushed to disk), unless the file is the
// one last read or written here and holds that very value. Answers whether the file holds the value.
bool write(const std::string& path, const Json& value);
// The same for a value parsed from `text` (a reply as it came), which is written as it is: writing the value's own
// text again costs more than the reply's parsing. An empty text writes the value's.
bool write(const std::string& path, const Json& value, std::string_view text);
// The same for a value the caller hands over: it is kept as it is, where the others keep a copy (a page reply of
// thousands of values made as many allocations again).
bool write(const std::string& path, std::shared_ptr<const Json> value, std::string_view text);
// The same for a value that is `base` with what `change` does to it, whose text is `text`: when `base` is the value
// kept for the file and nothing else holds it, that value is changed in place and kept, else a copy of `base` is (a
// page sent again but for its time cost a whole copy of the page).
bool writeChanged(const std::string& path, std::shared_ptr<const Json> base, const std::function<void(Json&)>& change,
    std::string_view text);
}
