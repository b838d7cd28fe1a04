// Checks the runner's pictures: each file exists, is a PNG of the given pixel size, and is not one flat colour.
//   runner_shot_check WIDTH HEIGHT FILE...

#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

#include <cstdlib>
#include <iostream>
#include <string>

// Exits with 0 when all pictures pass, 1 when at least one fails and 2 on too few arguments. A
// failing picture is reported and the loop goes on, so one run lists them all.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: runner_shot_check WIDTH HEIGHT FILE...\n";
        return 2;
    }
    int width = std::atoi(argv[1]);
    int height = std::atoi(argv[2]);
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        std::string path = argv[i];
        auto image = UIImage::imageWithContentsOfFile(path);
        // A file that cannot be loaded and one that cannot be decoded both end as null here.
        auto pixels = image ? image->decodedPixels() : nullptr;
        if (!pixels) {
            std::cerr << path << ": missing or not a picture\n";
            ++failures;
            continue;
        }
        // Must precede the colour scan, which uses the expected width and height as its bounds.
        if (pixels->width() != width || pixels->height() != height) {
            std::cerr << path << ": " << pixels->width() << " × " << pixels->height() << " pixels, not " << width
                      << " × " << height << '\n';
            ++failures;
            continue;
        }
        RGBA first = pixels->pixel(0, 0);
        // Stays true until a pixel differs from the top left one, which ends both loops; a 1 × 1
        // picture therefore counts as flat.
        bool flat = true;
        for (int y = 0; flat && y < height; ++y) {
            for (int x = 0; flat && x < width; ++x)
                flat = pixels->pixel(x, y) == first;
        }
        if (flat) {
            std::cerr << path << ": one flat colour\n";
            ++failures;
            continue;
        }
        std::cout << path << ": " << width << " × " << height << " pixels\n";
    }
    return failures ? 1 : 0;
}
