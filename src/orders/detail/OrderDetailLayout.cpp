/*
 * Turns loose texts into numbers, measures text and builds the small views from which the detail
 * rows are drawn. The measuring functions rest on one call to the platform's text layout, and the
 * rounded sizes feed the frames of labels and titled pairs. Widths come from the main screen and
 * not from the container, so the rows are taken to span the whole screen.
 */
#include "src/orders/detail/OrderDetailLayout.h"

#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace OrderDetailLayout {

namespace {

    // Answers a part of the given text, without copying: "  12.5kg" gives "12.5" with a fraction
    // allowed and "12" without. A lone sign or point may come back too, which the callers'
    // conversion turns into 0.
    std::string_view leadingNumber(std::string_view text, bool allowFraction)
    {
        size_t start = 0;
        while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n'))
            ++start;
        size_t end = start;
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
            ++end;
        bool seenPoint = false;
        while (end < text.size()) {
            char character = text[end];
            if (character >= '0' && character <= '9') {
                ++end;
            } else if (allowFraction && character == '.' && !seenPoint) {
                seenPoint = true;
                ++end;
            } else {
                break;
            }
        }
        return text.substr(start, end - start);
    }

}

long long longLongValue(std::string_view text)
{
    // Copied because strtoll needs a terminated text, which a string view does not promise.
    auto number = std::string(leadingNumber(text, false));
    if (number.empty())
        return 0;
    errno = 0;
    // A number beyond the range comes back as the largest or smallest long long.
    long long value = std::strtoll(number.c_str(), nullptr, 10);
    return value;
}

// Exponents are not read: "1e3" gives 1, as the scan stops at the letter.
double doubleValue(std::string_view text)
{
    auto number = std::string(leadingNumber(text, true));
    if (number.empty())
        return 0;
    return std::strtod(number.c_str(), nullptr);
}

double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// On a screen of scale 2 this is 0.5 points.
double onePixel() { return 1 / UIScreen::mainScreen()->scale(); }

Ref<UIColor> rgb(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

Ref<UIFont> systemFont(double pointSize) { return UIFont::systemFontOfSize(pointSize); }

CGSize measure(const std::string& text, const Ref<UIFont>& font, double width, double height)
{
    NSAttributes attributes;
    attributes[NSFontAttributeName] = Value(font);
    auto options = NSStringDrawingUsesLineFragmentOrigin;
    // Only a limited height asks for the last visible line to be cut; an unlimited one measures
    // the full text.
    if (height < unlimited)
        options = options | NSStringDrawingTruncatesLastVisibleLine;
    return TextMetrics::boundingRectWithSize(text, CGSizeMake(width, height), options, attributes).size;
}

// Rounds up, since a label even a fraction of a point smaller than its text could wrap or cut it.
CGSize measureCeil(const std::string& text, const Ref<UIFont>& font, double width, double height)
{
    auto size = measure(text, font, width, height);
    return CGSizeMake(std::ceil(size.width), std::ceil(size.height));
}

Ref<TLBLabel> label(const CGRect& frame, const std::string& text, const Ref<UIColor>& color, double fontSize)
{
    return TLBLabel::getWithFrame(frame, text, color, systemFont(fontSize));
}

// Text, font and width must be set beforehand, as the height follows from them; a later change of
// any needs another call. Origin and width stay.
void fitToText(TLBLabel& label)
{
    label.numberOfLines = 0;
    label.setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    auto frame = label.frame();
    frame.size.height = measureCeil(label.text(), label.font(), frame.size.width).height;
    label.setFrame(frame);
}

CGSize titleSize(const std::string& title)
{
    return TLBUITools::getTextFrameWithText(
        title, systemFont(13), CGSizeMake(unlimited, 20), NSLineBreakMode::ByWordWrapping);
}

Ref<TLBLabel> addTitledContent(
    UIView& container, const CGRect& titleFrame, const std::string& title, const std::string& content)
{
    container.addSubview(label(titleFrame, title, rgb(153, 153, 153), 13));
    // A title from x 10 with a width of 60 puts the content at 78; on a screen 320 wide it wraps
    // within 232 points.
    double x = CGRectGetMaxX(titleFrame) + 8;
    auto size = measureCeil(content, systemFont(13), screenWidth() - 10 - x);
    // The next pair starts below this content: an empty one still keeps its title's line, or the titles run into
    // each other.
    auto contentLabel
        = label(CGRectMake(x, titleFrame.origin.y, size.width, std::max(size.height, titleFrame.size.height)), content,
            rgb(51, 51, 51), 13);
    contentLabel->numberOfLines = 0;
    contentLabel->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    container.addSubview(contentLabel);
    return contentLabel;
}

// The cut answers a JSON object whose height may be text or number, so it is read as text and then
// parsed; a missing number gives 0.
double twoRowHeight(const std::string& text, double width, double fontSize)
{
    auto cut = TLBUITools::getTrunkStringForMore(text, {}, width, fontSize, 2);
    return doubleValue(JsonField::textOrNumber(cut, "height"));
}

// The character serves only as a sample for the line's height, which is measured within 20 points.
double oneLineHeight(double fontSize) { return measureCeil("空", systemFont(fontSize), unlimited, 20).height; }

Ref<UIImageView> hairLine(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    line->setImage(UIImage::imageNamed("line"));
    return line;
}

// The lines are placed in the strip's own coordinates: in a strip 10 high the lower one lies at y
// 9, just inside the edge.
Ref<UIView> gapStrip(const CGRect& frame)
{
    auto strip = plainView(frame, rgb(242, 242, 242));
    strip->addSubview(hairLine(CGRectMake(0, 0, frame.size.width, 1)));
    strip->addSubview(hairLine(CGRectMake(0, frame.size.height - 1, frame.size.width, 1)));
    return strip;
}

Ref<UIView> plainView(const CGRect& frame, const Ref<UIColor>& color)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(color);
    return view;
}

// Walks a list taken beforehand, because each removal changes the view's own list of subviews.
void removeAllSubviews(UIView& view)
{
    auto subviews = view.subviews();
    for (auto& subview : subviews)
        subview->removeFromSuperview();
}

Ref<TLBLabel> rowTitle(const std::string& title)
{
    auto titleLabel = label(CGRectMake(14, 17, 60, 15), title, rgb(51, 51, 51), 15);
    titleLabel->setFont(UIFont::boldSystemFontOfSize(15));
    return titleLabel;
}

// Must run before the row draws, as it removes what the last configuration added. On false the
// caller has nothing to draw and should stop.
bool clearBackground(UIView& background, bool hasModel, double rowHeight)
{
    if (!hasModel) {
        background.setFrame(CGRectZero);
        return false;
    }
    background.setFrame(CGRectMake(0, 0, screenWidth(), rowHeight));
    removeAllSubviews(background);
    return true;
}

}
