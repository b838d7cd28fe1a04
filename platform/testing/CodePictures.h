#pragma once

#include "platform/core/Forward.h"

#include <string>
#include <string_view>

class UIImage;

// Pictures of codes, as a camera would see them held in front of it: black modules on white with a quiet zone
// around them, a few pixels to a module. For tests and the runner's "scan" verb.
namespace CodePictures {

// A QR code of the text's bytes (as UTF-8, byte mode); nullptr when the text is too long for a QR code or the
// encoder's library cannot be loaded.
Ref<UIImage> qrCode(std::string_view text);
// An EAN-13 bar code of twelve digits, the check digit added; nullptr for anything but twelve digits.
Ref<UIImage> ean13(std::string_view twelveDigits);
// An Interleaved 2 of 5 bar code of an even number of digits; nullptr for anything else.
Ref<UIImage> interleaved2of5(std::string_view digits);

}
