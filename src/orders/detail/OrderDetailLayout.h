#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <string_view>

// What the order detail rows share: reading loose reply texts, their colours and fonts, and text measuring.
// Sizes are points. Main thread only.
namespace OrderDetailLayout {

// A width or height without limit.
inline constexpr double unlimited = 3.4e38;

// The platform's longLongValue and doubleValue of a text: the leading number after leading whitespace, 0
// when there is none.
long long longLongValue(std::string_view text);
double doubleValue(std::string_view text);

double screenWidth();
// One pixel of the main screen.
double onePixel();
Ref<UIColor> rgb(double red, double green, double blue);
Ref<UIFont> systemFont(double pointSize);

// The text laid out in the font within the size (lines wrap at the width), unrounded; and raised to whole
// points.
CGSize measure(const std::string& text, const Ref<UIFont>& font, double width, double height = unlimited);
CGSize measureCeil(const std::string& text, const Ref<UIFont>& font, double width, double height = unlimited);

// A label of the system font in one colour, with its text.
Ref<TLBLabel> label(const CGRect& frame, const std::string& text, const Ref<UIColor>& color, double fontSize);
// Makes the label wrap words over any number of lines, and as high as its text at its width (whole points).
void fitToText(TLBLabel& label);
// The size of a 13-point row title within an unlimited width and a height of 20, in whole points: its width
// is the title column, its height the line.
CGSize titleSize(const std::string& title);
// A grey 13-point title at the frame and, 8 points right of it at its top, the dark 13-point content wrapped
// within the screen less 10 and sized to it; both added to the container. Answers the content label.
Ref<TLBLabel> addTitledContent(
    UIView& container, const CGRect& titleFrame, const std::string& title, const std::string& content);

// The older detail rows' measure: the "height" of the text cut to two rows of the system font at the width (0
// for an empty text).
double twoRowHeight(const std::string& text, double width, double fontSize = 13);
// The height of one line of the system font at that size, in whole points.
double oneLineHeight(double fontSize);
// A plain view of one colour at the frame.
Ref<UIView> plainView(const CGRect& frame, const Ref<UIColor>& color);
// Removes every subview of the view.
void removeAllSubviews(UIView& view);
// A row that redraws into its background at each configuration: with a model the background spans the row
// and is emptied, without one it gets an empty frame. Answers whether there is something to draw.
bool clearBackground(UIView& background, bool hasModel, double rowHeight);
// The bold 15-point dark title of an older detail row at (14, 17, 60, 15).
Ref<TLBLabel> rowTitle(const std::string& title);
// A hair line: an image view of the bundle picture "line" at the frame.
Ref<UIImageView> hairLine(const CGRect& frame);
// A gap-grey strip at the frame with a hair line along its top and its bottom.
Ref<UIView> gapStrip(const CGRect& frame);

}
