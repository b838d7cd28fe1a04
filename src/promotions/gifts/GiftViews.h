#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>

// What the gift screens share in drawing their rows: labels, pictures of the bundle, the row texts of the
// platform's measure. Sizes are points. Main thread only.
namespace GiftViews {

// A label of the system font (bold when asked) with a clear background.
Ref<TLBLabel> label(
    const CGRect& frame, const std::string& text, const Ref<UIColor>& color, double fontSize, bool isBold = false);
// A "png" picture of the bundle read from its path; nothing when there is none.
Ref<UIImage> bundlePNG(const std::string& name);
// The text cut to the rows with "..." ("str") and its height ("height") at the width.
struct TrunkText {
    std::string text;
    double height { 0 };
};
TrunkText trunk(const std::string& text, const std::string& suffix, double width, double fontSize, long maxRows);
// One line of the text in the font: its size without a width limit.
CGSize oneLine(const std::string& text, const Ref<UIFont>& font);

}
