#pragma once

#include <string>

class SBViewController;

// Dials the number after the system's prompt; on a device that cannot call, the screen's toast says so.
void dialWithPrompt(SBViewController& screen, const std::string& number);
