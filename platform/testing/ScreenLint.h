#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <vector>

// What a person would see as wrong on a screen, read from the view tree rather than from pixels: a text cut by its
// label's frame, two texts drawn over each other, a visible view running past the screen's edge, an image view that
// shows no picture, text too faint against the colour under it (a contrast ratio below 3:1, a picture under it read off
// the screen drawn without its texts), a text cut by a parent that clips it where nothing scrolls, a picture
// stretched with caps that leave it no middle to stretch or a shaped
// picture stretched out of proportion without caps, a picture drawn over part of a text, a sign or photo of one
// colour, and a screen blank between its bar and its foot.
struct LintFinding {
    // "cut-text", "overlapping-texts", "past-the-edge", "missing-picture", "low-contrast", "broken-stretch",
    // "stretched-frame", "covered-text", "clipped-text", "blank-picture" or "blank-screen".
    std::string rule;
    // The view's path from its window: class names with their index among their siblings, and a label's text.
    std::string path;
    std::string detail;
};

namespace ScreenLint {

// The findings of every visible window of the app, front-most last, in points of a screen of the given size.
std::vector<LintFinding> findingsOfScreen();
// The findings of one view tree, its root taken as filling the screen at the origin (a whole screen's blankness is
// judged only of the screen).
std::vector<LintFinding> findingsOf(const Ref<UIView>& root, CGSize screen);

// WCAG's contrast ratio of two opaque colours given as 0…1 components (1 to 21).
double contrastRatio(const double first[3], const double second[3]);

}
