#pragma once

#include <string>

class TLCTimer;

// Restarts the timer's one countdown from the server's begin time in the format; a begin time that is missing or
// does not read would never advance, so the countdown then starts now.
void walletStartCountdown(TLCTimer& timer, const std::string& beginTime, const std::string& format);
