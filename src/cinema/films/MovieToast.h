#pragma once

#include <string>

// The film screens' one-second notices, on the app's window.
namespace MovieToast {
void show(const std::string& text);
}
