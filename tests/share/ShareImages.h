#pragma once

#include <string>

class FakeBackEnd;

// Encoded pictures for the share tests: PNG bytes of that size, plain or filled with noise (which compresses
// badly, so the bytes stay large).
std::string sharePNG(int width, int height, bool isNoisy);

// Starts the loopback store as the mobile API host, serving this picture as the default share logo; false when it
// did not start. The caller stops it and unsets TULO_MOBILE_HOST.
bool serveShareLogo(FakeBackEnd& backEnd, const std::string& logo);
