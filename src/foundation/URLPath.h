#pragma once

#include <string>
#include <string_view>

namespace URLPath {

// The path of a URL text as the platform's URL type reads it: after the scheme and authority, before the
// query and fragment, percent-decoded, without a trailing "/" (except a path of "/" alone); "" when the URL
// has none.
std::string pathOfURL(std::string_view url);

}
