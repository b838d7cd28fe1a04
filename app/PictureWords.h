#pragma once

#include <string>
#include <string_view>

// The words a bundle picture shows, as a person reads them (the money rain's "btn_load_up" is 立即登录): the words the
// work tree's artwork table draws into it, its lines joined by a space; empty for a picture that shows none, or when
// the table cannot be read.
namespace PictureWords {

std::string wordsOf(std::string_view pictureName);

}
