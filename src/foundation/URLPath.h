#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace URLPath {

// The path of a URL text as the platform's URL type reads it: after the scheme and authority, before the
// query and fragment, percent-decoded, without a trailing "/" (except a path of "/" alone); "" when the URL
// has none.
std::string pathOfURL(std::string_view url);

// What names a cached picture's file: scheme, host (with a port the URL names) and path, so that pictures of
// the same path on different hosts never share a file, and neither query nor fragment matters. Nothing for
// text that is not an absolute URL with a host.
std::optional<std::string> imageCacheKey(std::string_view url);

}
