#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <vector>

// What a person would see as wrong on a screen, read from the view tree rather than from pixels: a text cut by its
// label's frame (a button's title whatever its truncation mode), a line wrapped before a closing mark or inside a
// number or after an opening mark, two texts drawn over each other, a visible view running past the screen's edge or
// words below a screen that does not scroll, an image view that shows no picture, still shows the stand-in for one or
// stays empty beside pictures, text too faint against the pixels under it (WCAG's ratio for its size, read off the
// screen drawn without its texts; a hint or a disabled title only when it cannot be seen at all), a text cut by a
// parent that clips it where nothing scrolls, a picture stretched with caps that leave it no middle to stretch, a
// shaped picture stretched out of proportion without caps or a sign or word stretched to several times its size, a
// picture or a plain view drawn over part of a text (a band of its own cell included) or a text drawn across part of a
// sign beside it, a list cell's text running past the cell, a view laid bright over a modal veil, a sign or photo of
// one colour, a picture drawn out of its shape or past twice its pixels, a badge of another part of the screen over a
// titled button, a bordered frame around nothing, one picture on list rows that say different things, a disabled
// button drawn as when enabled, a web page that draws fewer pictures than it holds, a system alert that asks for a
// text without a field to be seen, and a screen blank between its bar and its foot.
struct LintFinding {
    // "cut-text", "broken-line", "overlapping-texts", "past-the-edge", "past-its-cell", "missing-picture",
    // "stand-in-picture", "low-contrast", "broken-stretch", "stretched-frame", "stretched-glyph", "covered-text",
    // "clipped-text", "blank-picture", "faint-sign", "disabled-looks-live", "page-pictures", "above-veil",
    // "alert-without-field", "blank-screen", "below-the-screen", "empty-picture", "stretched-picture", "covered-button",
    // "empty-frame" or "same-picture"; and those of ScreenLintLayoutRules.h.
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

// A view's step in a finding's path: its class name and index among its siblings, and a label's text.
std::string pathStepOf(const UIView& view, size_t index);

// WCAG's contrast ratio of two opaque colours given as 0…1 components (1 to 21).
double contrastRatio(const double first[3], const double second[3]);

}
