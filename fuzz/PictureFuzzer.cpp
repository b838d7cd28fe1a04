// Pictures as downloads deliver them: decoded as a still image and frame by frame. Whatever the bytes (a header
// claiming a huge size, a cut file, a GIF of many frames), nothing crashes and a picture knows a sane size.
#include "fuzz/FuzzInput.h"

#include "platform/ui/UIImage.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(FuzzInput::text(data, size));
    if (auto image = UIImage::imageWithData(bytes, 2)) {
        auto picture = image->size();
        if (!(picture.width >= 0 && picture.height >= 0))
            std::abort();
    }
    (void)UIImage::framesWithData(bytes);
    return 0;
}
