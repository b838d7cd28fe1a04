#pragma once

#include <string>

// Encoded pictures for the share tests: PNG bytes of that size, plain or filled with noise (which compresses
// badly, so the bytes stay large).
std::string sharePNG(int width, int height, bool isNoisy);
