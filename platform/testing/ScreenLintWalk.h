#pragma once

#include "platform/testing/ScreenLint.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class UILabel;
class UIView;

// What one pass of the lint gathers of a screen (its texts, pictures, veils, grounds and frames in painting order) and
// the helpers its rules share, for the files that hold the rules: ScreenLint.cpp (the pass, the texts' own rules,
// contrast and pictures) and ScreenLintScreenRules.cpp (the rules over the whole screen). Not for use outside the lint.
namespace ScreenLintWalk {

// Points: how far two texts must run into each other, or a view past the screen's edge, to count; less is a
// rounding of frames, not something a person sees.
inline constexpr double slack = 1;

struct Text {
    Ref<UILabel> label;
    CGRect shown; // In screen points, cut to what the clipping ancestors let show.
    std::string path;
    size_t order; // Place in the painting order of the walk's views.
    bool isPlacedElsewhere { false }; // Drawn away from its frame for now (a panel sliding in or out).
};

// A view that draws a picture of its own: an image view showing one, or a button with a picture.
struct Picture {
    Ref<UIView> view;
    CGRect shown;
    std::string path;
    size_t order;
    // Drawn elsewhere than its frame says (a transform, an animation in flight): where it lies is not known here.
    bool isPlacedElsewhere;
};

struct Walk {
    CGRect screen;
    std::vector<LintFinding> findings;
    std::vector<Text> texts;
    std::vector<Picture> pictures;
    // Views whose translucent ground veils what lies under them (a sheet's dimming), in painting order.
    std::vector<Picture> veils;
    // Views painting an opaque ground of their own, in painting order.
    std::vector<Picture> grounds;
    // Views that draw a border and nothing of their own inside it, in painting order.
    std::vector<Picture> frames;
    // Buttons that show a title, in painting order.
    std::vector<Picture> titledButtons;
    // Views that draw a frosted, translucent bar ground (a toolbar's blur, borrowed by its layer or its own), in
    // painting order: what lies under them is blurred and veiled out of reading.
    std::vector<Picture> frosted;
    // Views that span the screen's width at its foot as a bar of controls would, in painting order.
    std::vector<Picture> footBars;
    // The text fields being typed into.
    std::vector<Picture> inputs;
    // How many text inputs show on the screen.
    size_t fieldsShown { 0 };
    // Where progress indicators show, in screen points.
    std::vector<CGRect> indicators;
    // The texts judged for contrast, by their index in `texts`.
    std::vector<size_t> textsToJudge;
    // The screen drawn without its texts at a pixel a point, with some views left out, made the first time a rule
    // needs to see what a text or a picture lies on.
    std::function<Bitmap(const std::vector<const UIView*>&)> draw;
    std::optional<Bitmap> ground;
    size_t order { 0 };
    // A web page is on screen: what it shows comes from the page as it loads, not from the app's views.
    bool holdsPage { false };
    // A text box is being typed into.
    bool holdsInput { false };
    // Some view is drawn away from its frame for now (an animation in flight, a transform).
    bool isMoving { false };
    // A screen is being pushed, popped, presented or dismissed: what it shows where it lands is drawn, but what is done
    // once it has appeared (a bar it hides, a bar it builds) is still to come, and no finger reaches it meanwhile.
    bool isInTransition { false };

    const Bitmap& groundPicture()
    {
        if (!ground)
            ground = draw ? draw({}) : Bitmap();
        return *ground;
    }
};

// Helpers of ScreenLint.cpp the screen's rules use.
std::string describe(const CGRect& rect);
bool isDrawn(const UIView& view);
// The list cell a view lies in (a table's row, a collection's item), if any.
const UIView* cellOf(const UIView& view);
// Where a label's ink lies on the screen, line by line.
std::vector<CGRect> inkOf(const UILabel& label);
CGRect textBox(const UILabel& label);
// The pixels of a picture from left to right and top to bottom (excluded), in a picture of their own.
Bitmap areaOf(const Bitmap& picture, int left, int top, int right, int bottom);
// Whether every pixel of a picture shows one colour (or none at all).
bool isOneColour(const Bitmap& pixels);
// How many pixels of a view's own drawing (texts left out) lie in a region of the screen, and of how many: those drawn
// at least half opaque, or at least `leastAlpha` (of 255).
std::pair<int, int> inkedPixelsOf(UIView& view, const CGRect& region, int leastAlpha = 128);
// Whether a view lies in a passing toast or progress indicator, which passes over whatever shows.
bool isInToast(const UIView& view);
// Whether what a view draws over `box` (window points, at `order` in the painting order) is out of sight for now.
bool isOutOfSight(const Walk& walk, const UIView& view, size_t order, const CGRect& box);

// The rules over the whole screen (ScreenLintScreenRules.cpp), each adding its findings to the walk's.
void lintOverlaps(Walk& walk);
void lintCoveredTexts(Walk& walk);
void lintCoveredButtons(Walk& walk);
void lintEmptyFrames(Walk& walk);
void lintSamePictures(Walk& walk);
void lintBlankPictures(Walk& walk);
void lintAboveVeils(Walk& walk);
void lintAlerts(Walk& walk);
void lintBlankScreen(Walk& walk);
// The rules of faults a person meets on the way (ScreenLintFaultRules.cpp): texts under a frosted bar (which are then
// not judged for contrast), a list's rows seen through a bar at the foot, the caret of the field typed into out of
// sight, a pay control left live on an order the screen shows lapsed, a screen's one message too faint to read
// (after lintContrast), a page that says one small thing and nothing else, and a toast that repeats the screen.
void lintFrostedBars(Walk& walk);
void lintRowsThroughBars(Walk& walk);
void lintCaretOutOfSight(Walk& walk);
void lintLivePayOnLapsed(Walk& walk);
void lintFaintMessage(Walk& walk);
void lintBarePage(Walk& walk);
void lintToastRepeats(Walk& walk);

}
