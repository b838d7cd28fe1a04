#pragma once

#include <optional>
#include <string>

// The money-rain campaign's schedule on the app's clock: a newcomer's round in the half hour after the phone's first
// home page, then two rounds a day. The home pop-up offers the round that is falling, the lucky-draw service draws
// only in it, and the rules page names the times.
namespace DemoMoneyRain {

// The newcomer's round, one per member, also the game the walks ask for by name.
inline constexpr const char* newcomerGame = "MR1";

// The game of the round falling now, or nothing between rounds. `firstHome` is when the phone first asked for its
// home pop-up (seconds since 1970 on the app's clock); that first ask itself meets the welcome picture.
std::optional<std::string> gameAt(double now, double firstHome, bool isFirstHome);
// Whether a game id is one of the daily rounds' and that round is falling now.
bool isDailyGameFalling(const std::string& game, double now);
// The rules page's words on when the rain falls.
std::string scheduleRules();

}
