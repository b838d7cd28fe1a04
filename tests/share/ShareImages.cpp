/*
 * Makes PNG bytes in memory with an image writer compiled privately into this unit, and puts a
 * fake back end in the place of the mobile host so that the share logo comes from the test.
 */
#include "tests/share/ShareImages.h"

#include "platform/testing/FakeBackEnd.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdlib>
#include <random>
#include <vector>

std::string sharePNG(int width, int height, bool isNoisy)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 200);
    // The fixed seed gives the same noise, hence the same picture, for calls with the same size.
    std::mt19937 noise(7);
    if (isNoisy)
        for (auto& pixel : pixels)
            pixel = static_cast<unsigned char>(noise());
    std::string bytes;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &bytes, width, height, 3, pixels.data(), width * 3);
    return bytes;
}

bool serveShareLogo(FakeBackEnd& backEnd, const std::string& logo)
{
    if (!backEnd.start())
        return false;
    // Set only after a successful start, so a failure leaves the environment as it was.
    setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    backEnd.route("GET", "/mobile/images/logo/share/logo.png", FakeReply { .contentType = "image/png", .body = logo });
    return true;
}
