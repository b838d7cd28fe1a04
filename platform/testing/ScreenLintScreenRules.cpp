#include "platform/testing/ScreenLintWalk.h"

#include "platform/core/Text.h"
#include "platform/ui/AlertPainter.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CAGradientLayer.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/HTMLText.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

// The rules over the whole screen: texts run into each other or covered, buttons covered, empty frames, one picture
// on rows that say different things, blank pictures, what lies above a veil, alerts and a blank screen.
namespace ScreenLintWalk {

// Whether a view is a ground that hides what lies under it: a colour mostly opaque, a button's picture, or a bar or a
// card drawn as a picture (a totals bar's stretched ground, a ticket's stub).
bool isGround(const UIView& view)
{
    auto colour = view.backgroundColor();
    auto* button = dynamic_cast<const UIButton*>(&view);
    auto* picture = dynamic_cast<const UIImageView*>(&view);
    return (colour && colour->alpha() >= 0.7) || (button && button->currentBackgroundImage())
        || (picture && picture->image() && picture->image()->size().width > 0);
}

// Whether the later text lies on a ground of its own (a dialog, a toast, a sheet, a bar's or a button's picture, or a
// ground laid under it as a view of its own: a sheet's bar under its buttons, a ticket's stub beside its words) drawn
// over the earlier one where they meet: the earlier text is hidden there, not run into. Mostly opaque counts, as a
// person reads only the text on top.
bool isCoveredBy(const UILabel& earlier, const UIView& later, const CGRect& overlap, bool countsLater = true)
{
    auto covers = [&overlap](const UIView& view) {
        return isDrawn(view) && isGround(view)
            && CGRectContainsRect(view.convertRectToView(view.bounds(), nullptr), overlap);
    };
    for (auto* above = static_cast<const UIView*>(&later); above; above = above->superview().get()) {
        if (earlier.isDescendantOfView(std::const_pointer_cast<UIView>(above->self<UIView>())))
            return false;
        if ((above != &later || countsLater) && covers(*above))
            return true;
        auto parent = above->superview();
        if (!parent)
            break;
        // Grounds drawn before this branch and after the earlier text's: under the later text, over the earlier.
        bool isAfterEarlier = !earlier.isDescendantOfView(parent);
        for (auto& sibling : parent->subviews()) {
            if (sibling.get() == above)
                break;
            if (!isAfterEarlier) {
                isAfterEarlier = earlier.isDescendantOfView(sibling);
                continue;
            }
            if (covers(*sibling))
                return true;
        }
    }
    return false;
}

// A text's ink cut to what its clipping ancestors let show.
std::vector<CGRect> inkedLines(const Text& text)
{
    std::vector<CGRect> shown;
    for (auto& line : inkOf(*text.label)) {
        auto inked = CGRectIntersection(line, text.shown);
        if (!CGRectIsNull(inked) && !CGRectIsEmpty(inked))
            shown.push_back(inked);
    }
    return shown;
}

// Where two texts' lines run into each other by more than a rounding, or the null rect.
CGRect overlapOf(const std::vector<CGRect>& one, const std::vector<CGRect>& other)
{
    for (auto& line : one) {
        for (auto& otherLine : other) {
            auto overlap = CGRectIntersection(line, otherLine);
            if (!CGRectIsNull(overlap) && overlap.size.width > slack && overlap.size.height > slack)
                return overlap;
        }
    }
    return CGRectNull;
}

void lintOverlaps(Walk& walk)
{
    std::vector<std::vector<CGRect>> lines;
    lines.reserve(walk.texts.size());
    for (auto& text : walk.texts)
        lines.push_back(inkedLines(text));
    for (size_t first = 0; first < walk.texts.size(); ++first) {
        for (size_t second = first + 1; second < walk.texts.size(); ++second) {
            auto& one = walk.texts[first];
            auto& other = walk.texts[second];
            if (one.label->isDescendantOfView(other.label) || other.label->isDescendantOfView(one.label))
                continue;
            // The texts' own ink, line by line, not their frames' empty ends.
            auto overlap = overlapOf(lines[first], lines[second]);
            if (!CGRectIsNull(overlap) && !isCoveredBy(*one.label, *other.label, overlap))
                walk.findings.push_back({ "overlapping-texts", other.path, "over " + one.path });
        }
    }
}

// Whether a picture belongs to a bar, a panel or a backdrop laid across the screen over the text's branch (a tab bar's
// icons over a list scrolled under it, a totals bar's button, a sheet's panel): the text runs under that ground, which
// hides it as the bar does. A band across a list cell that holds the text too (the grey gap a cell ends with before
// the next section) scrolls with the text: the words run into it where the cell's content was laid too low.
bool isInBarOver(const UILabel& text, const UIView& picture, const CGRect& screen)
{
    if (auto* cell = cellOf(text); cell && cellOf(picture) == cell)
        return false;
    for (auto* branch = &picture; branch; branch = branch->superview().get()) {
        if (branch->convertRectToView(branch->bounds(), nullptr).size.width >= screen.size.width * 0.9)
            return true;
        auto parent = branch->superview();
        if (parent && text.isDescendantOfView(parent))
            return false;
    }
    return false;
}

// A picture drawn over part of a text (a stamp over a card's words, a tick over a chip's title): where the picture's
// own pixels lie on the text's ink, a person reads neither. A picture drawn wholly over the text hides it, as an opaque
// view would, and a text that a later ground (a dialog, a sheet) covers there is not read at all.
void lintCoveredTexts(Walk& walk)
{
    auto isInIndicator = [](const UIView& view) {
        for (auto* above = &view; above; above = above->superview().get()) {
            if (std::string_view(above->className()) == "MBProgressHUD")
                return true;
        }
        return false;
    };
    for (auto& text : walk.texts) {
        auto lines = inkedLines(text);
        if (lines.empty())
            continue;
        CGRect ink = CGRectNull;
        for (auto& line : lines)
            ink = CGRectUnion(ink, line);
        // A plain view or a panel drawn later over part of the text, in a colour of its own: the words run under it.
        for (auto& ground : walk.grounds) {
            if (ground.order <= text.order || text.label->isDescendantOfView(ground.view) || ground.isPlacedElsewhere
                || isInIndicator(*ground.view) || isInBarOver(*text.label, *ground.view, walk.screen)
                || CGRectContainsRect(ground.shown, ink) || !ground.view->subviews().empty())
                continue;
            bool runsUnder = std::any_of(lines.begin(), lines.end(), [&](const CGRect& line) {
                auto overlap = CGRectIntersection(line, ground.shown);
                return !CGRectIsNull(overlap) && overlap.size.width > slack && overlap.size.height > slack
                    && !isCoveredBy(*text.label, *ground.view, overlap, false);
            });
            if (runsUnder) {
                walk.findings.push_back({ "covered-text", text.path, "under " + ground.path });
                break;
            }
        }
        for (auto& picture : walk.pictures) {
            // A sign laid beside the text in the same parent and drawn before it (a chosen chip's tick in its corner,
            // a tag before a name) lies under part of the words: the text is drawn across the sign and a person
            // reads neither. A picture under all of the text is its ground.
            // A ground a little shorter than the line, across all of it, is still the text's ground.
            if (picture.order < text.order && !picture.isPlacedElsewhere
                && picture.view->superview() == text.label->superview()) {
                for (auto& line : lines) {
                    auto overlap = CGRectIntersection(line, picture.shown);
                    if (CGRectIsNull(overlap) || overlap.size.width <= slack || overlap.size.height <= slack
                        || overlap.size.width >= line.size.width - slack)
                        continue;
                    auto [inked, area] = inkedPixelsOf(*picture.view, overlap);
                    if (inked < std::max(2, area / 10))
                        continue;
                    walk.findings.push_back({ "covered-text", text.path, "drawn across " + picture.path });
                    break;
                }
                continue;
            }
            // A bar's or a backdrop's picture across the screen is a ground that content scrolls under, a progress
            // indicator passes over a screen while it loads, and a panel drawn as a picture that holds views of its
            // own (a menu's rows) hides the page under it, as a plain panel does.
            bool holdsViews = dynamic_cast<UIImageView*>(picture.view.get())
                && std::any_of(picture.view->subviews().begin(), picture.view->subviews().end(),
                    [](const Ref<UIView>& subview) { return isDrawn(*subview); });
            if (picture.order <= text.order || text.label->isDescendantOfView(picture.view) || picture.isPlacedElsewhere
                || isInIndicator(*picture.view) || isInBarOver(*text.label, *picture.view, walk.screen) || holdsViews)
                continue;
            // A picture opaque over all of the text hides it, as a bar or a card laid over it does.
            if (CGRectContainsRect(picture.shown, ink)) {
                auto [inked, area] = inkedPixelsOf(*picture.view, ink);
                if (inked >= area)
                    continue;
            }
            for (auto& line : lines) {
                auto overlap = CGRectIntersection(line, picture.shown);
                if (CGRectIsNull(overlap) || overlap.size.width <= slack || overlap.size.height <= slack)
                    continue;
                auto [inked, area] = inkedPixelsOf(*picture.view, overlap);
                if (inked < std::max(2, area / 10) || isCoveredBy(*text.label, *picture.view, overlap, false))
                    continue;
                walk.findings.push_back({ "covered-text", text.path, "under " + picture.path });
                break;
            }
        }
    }
}

// A small view of another part of the screen (a tab's count badge standing out of its bar) laid over part of a button
// that shows a title: the button reads as covered, or the badge as its own. A tag a screen sets on its own button, in
// the button's parent, is the button's design. A screen still sliding in is judged once it lands: the tab bar a
// pushed screen hides as it appears stands over its foot only while it moves.
void lintCoveredButtons(Walk& walk)
{
    constexpr double smallest = 44;
    if (walk.isInTransition)
        return;
    auto judge = [&](const Picture& button, const Picture& over) {
        auto overlap = CGRectIntersection(over.shown, button.shown);
        if (over.order <= button.order || over.isPlacedElsewhere || button.isPlacedElsewhere
            || over.view->isDescendantOfView(button.view) || button.view->isDescendantOfView(over.view)
            || over.shown.size.width > smallest || over.shown.size.height > smallest || CGRectIsNull(overlap)
            || overlap.size.width <= slack || overlap.size.height <= slack
            || CGRectContainsRect(CGRectInset(over.shown, -slack, -slack), button.shown))
            return false;
        // Where the two branches meet: in the button's own parent, or in the badge's, the tag is the button's own.
        for (auto* above = over.view->superview().get(); above; above = above->superview().get()) {
            if (button.view->isDescendantOfView(std::const_pointer_cast<UIView>(above->self<UIView>())))
                return above != button.view->superview().get() && above != over.view->superview().get();
        }
        return false;
    };
    // A button that a later veil, ground or picture lies over whole (a sheet's dimming, a panel) is not read, nor what
    // lies over it; a hairline along its edge (a bar's top line) hides nothing.
    auto isUnderLater = [&](const Picture& button) {
        for (auto* group : { &walk.veils, &walk.grounds, &walk.pictures }) {
            for (auto& later : *group) {
                if (later.order > button.order && !button.view->isDescendantOfView(later.view)
                    && !later.view->isDescendantOfView(button.view)
                    && CGRectContainsRect(CGRectInset(later.shown, -slack, -slack), button.shown))
                    return true;
            }
        }
        return false;
    };
    for (auto& button : walk.titledButtons) {
        if (isUnderLater(button))
            continue;
        bool isFound = false;
        for (auto* group : { &walk.grounds, &walk.pictures }) {
            for (auto& over : *group) {
                if (isFound || !judge(button, over))
                    continue;
                walk.findings.push_back({ "covered-button", button.path, "under " + over.path });
                isFound = true;
            }
        }
    }
}

// Whether a frame belongs to a text box or lies around one: the border of a field, or a box drawn around a text view
// laid over it.
bool isAroundTextInput(const UIView& frame, const CGRect& inside)
{
    auto isInput = [](const UIView& view) {
        return dynamic_cast<const UITextField*>(&view) || dynamic_cast<const UITextView*>(&view);
    };
    for (auto* above = frame.superview().get(); above; above = above->superview().get()) {
        if (isInput(*above))
            return true;
    }
    std::function<bool(const UIView&)> holdsInput = [&](const UIView& view) {
        for (auto& subview : view.subviews()) {
            if (!isDrawn(*subview))
                continue;
            auto place = subview->convertRectToView(subview->bounds(), nullptr);
            if (isInput(*subview) && CGRectIntersectsRect(place, inside))
                return true;
            if (holdsInput(*subview))
                return true;
        }
        return false;
    };
    auto parent = frame.superview();
    return parent && holdsInput(*parent);
}

// A bordered frame around nothing (a seat map's overview box with no thumbnail of the hall under it, a tag's outline
// with its word left out): what its parent draws inside the border, texts aside, is one colour or none, and no text
// lies inside. A person reads the frame as marking what shows through it.
void lintEmptyFrames(Walk& walk)
{
    for (auto& frame : walk.frames) {
        auto parent = frame.view->superview();
        if (!parent || frame.isPlacedElsewhere || isOutOfSight(walk, *frame.view, frame.order, frame.shown))
            continue;
        double border = frame.view->layer()->borderWidth + 1;
        auto inside = CGRectInset(frame.view->convertRectToView(frame.view->bounds(), nullptr), border, border);
        if (CGRectIsEmpty(inside))
            continue;
        bool holdsText = std::any_of(walk.texts.begin(), walk.texts.end(), [&inside](const Text& text) {
            auto overlap = CGRectIntersection(CGRectIntersection(textBox(*text.label), text.shown), inside);
            return !CGRectIsNull(overlap) && overlap.size.width > slack && overlap.size.height > slack;
        });
        // A box around a place to type in frames that place, empty until the person types.
        if (holdsText || isAroundTextInput(*frame.view, inside))
            continue;
        auto drawn = LayerRenderer::renderView(*parent, 1, LayerRenderer::Texts::Left, { frame.view.get() });
        auto place = parent->convertRectToView(parent->bounds(), nullptr);
        int left = std::max(0, static_cast<int>(std::ceil(inside.origin.x - place.origin.x)));
        int top = std::max(0, static_cast<int>(std::ceil(inside.origin.y - place.origin.y)));
        int right = std::min(drawn.width(), static_cast<int>(std::floor(CGRectGetMaxX(inside) - place.origin.x)));
        int bottom = std::min(drawn.height(), static_cast<int>(std::floor(CGRectGetMaxY(inside) - place.origin.y)));
        if (right <= left || bottom <= top)
            continue;
        if (isOneColour(areaOf(drawn, left, top, right, bottom)))
            walk.findings.push_back(
                { "empty-frame", frame.path, "a border around nothing at " + describe(frame.shown) });
    }
}

// The same picture, pixel for pixel, in rows of one list that say different things (two gifts in one generic bag,
// customer photos all one camera sign, a post's goods all one fridge): a stand-in a person reads as what each row
// shows. Small signs repeated down a list (a tick, a shop's badge) are a list's design.
void lintSamePictures(Walk& walk)
{
    constexpr double smallest = 30;
    struct Seen {
        std::string words;
        const Picture* picture;
        bool isFound;
    };
    std::map<std::pair<const UIView*, size_t>, Seen> seen;
    for (auto& picture : walk.pictures) {
        auto* imageView = dynamic_cast<UIImageView*>(picture.view.get());
        auto* cell = cellOf(*picture.view);
        if (!imageView || !cell || !cell->superview() || !imageView->subviews().empty() || picture.isPlacedElsewhere
            || picture.shown.size.width < smallest || picture.shown.size.height < smallest)
            continue;
        auto image = imageView->displayedImage();
        if (!image || image->fillColor() || image->snapshotView())
            continue;
        auto pixels = ImagePixels::pixelsOf(*image);
        if (isOneColour(pixels))
            continue;
        size_t hash = 1469598103934665603ull;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                auto pixel = pixels.pixel(x, y);
                for (auto byte : { pixel.red, pixel.green, pixel.blue, pixel.alpha })
                    hash = (hash ^ byte) * 1099511628211ull;
            }
        }
        std::string words;
        for (auto& text : walk.texts) {
            if (cellOf(*text.label) == cell)
                words += text.label->text() + "\n";
        }
        auto key = std::pair { cell->superview().get(), hash };
        auto found = seen.find(key);
        if (found == seen.end()) {
            seen.emplace(key, Seen { words, &picture, false });
        } else if (!found->second.isFound && found->second.words != words && !words.empty()) {
            found->second.isFound = true;
            walk.findings.push_back({ "same-picture", picture.path, "the picture of " + found->second.picture->path });
        }
    }
}

// A picture of one colour, or of none, where a screen shows a sign or a photo (no text laid over it, not a ground
// stretched by its caps, not a backdrop across the screen): a person sees a blank box where something was meant.
void lintBlankPictures(Walk& walk)
{
    for (auto& picture : walk.pictures) {
        auto* imageView = dynamic_cast<UIImageView*>(picture.view.get());
        if (!imageView || !imageView->subviews().empty())
            continue;
        auto image = imageView->displayedImage();
        auto caps = image->capInsets();
        auto size = picture.shown.size;
        if (image->fillColor() || image->snapshotView() || caps.left > 0 || caps.right > 0 || caps.top > 0
            || caps.bottom > 0 || size.width < 8 || size.height < 8 || size.width > 200 || size.height > 200)
            continue;
        bool holdsText = std::any_of(walk.texts.begin(), walk.texts.end(),
            [&picture](const Text& text) { return CGRectIntersectsRect(textBox(*text.label), picture.shown); });
        if (!holdsText && isOneColour(ImagePixels::pixelsOf(*image)))
            walk.findings.push_back({ "blank-picture", picture.path,
                (image->name().empty() ? std::string() : image->name() + " ") + "at " + describe(picture.shown) });
    }
}

// A modal veil (a translucent dark view over the screen that holds its pop-up) dims all that lies under it: a view
// of the page laid after it (a floating ball, a badge added later) shows bright above the veil and its pop-up, as if
// it answered while the pop-up waits. A toast or a progress indicator passes over whatever shows.
void lintAboveVeils(Walk& walk)
{
    double screenArea = walk.screen.size.width * walk.screen.size.height;
    for (auto& veil : walk.veils) {
        auto colour = veil.view->backgroundColor();
        bool isDark = colour && colour->red() < 0.3 && colour->green() < 0.3 && colour->blue() < 0.3;
        // A button's own title and picture are no pop-up: a backdrop that closes at a tap lays its pop-up beside it.
        bool holdsPopUp = !dynamic_cast<UIButton*>(veil.view.get())
            && std::any_of(veil.view->subviews().begin(), veil.view->subviews().end(),
                [](const Ref<UIView>& subview) { return isDrawn(*subview); });
        if (!isDark || !holdsPopUp || veil.isPlacedElsewhere
            || veil.shown.size.width * veil.shown.size.height < screenArea * 0.9)
            continue;
        auto parent = veil.view->superview();
        // A veil laid first in a layer of its own (a share sheet's dimming, its panel beside it) dims what lies under
        // that layer: what the layer draws after it is the pop-up. A veil laid over a page's own views is judged.
        bool isOverPage = false;
        if (parent) {
            for (auto& sibling : parent->subviews()) {
                if (sibling == veil.view)
                    break;
                isOverPage = isOverPage || isDrawn(*sibling);
            }
        }
        if (!isOverPage)
            continue;
        // A layer laid over the whole screen after the veil (a first-use guide over every pop-up) is a screen of its
        // own over both, not a float. A view beside the page the veil lies on is judged as well: a tab bar laid over
        // the tab's screen shows bright beside a veil that dims the screen alone.
        auto isOverAll = [&](const UIView& view) {
            for (auto* branch = &view; branch && branch->superview(); branch = branch->superview().get()) {
                if (veil.view->isDescendantOfView(branch->superview())) {
                    auto place = branch->convertRectToView(branch->bounds(), nullptr);
                    return place.size.width * place.size.height >= screenArea * 0.9;
                }
            }
            return false;
        };
        // A view under a shade of its own drawn after it (a tab bar dimmed with the veil beside it) is dimmed too.
        auto isShaded = [&](const UIView& view, size_t order, const CGRect& shown) {
            return std::any_of(walk.veils.begin(), walk.veils.end(), [&](const Picture& shade) {
                auto colour = shade.view->backgroundColor();
                return shade.order > order && !view.isDescendantOfView(shade.view) && !shade.isPlacedElsewhere
                    && colour->red() < 0.3 && colour->green() < 0.3 && colour->blue() < 0.3
                    && CGRectContainsRect(CGRectInset(shade.shown, -slack, -slack), shown);
            });
        };
        auto judge = [&](const UIView& view, size_t order, const CGRect& shown, const std::string& path) {
            if (order <= veil.order || view.isDescendantOfView(veil.view) || !parent
                || view.window() != veil.view->window() || isInToast(view) || !CGRectIntersectsRect(shown, veil.shown)
                || isOverAll(view) || isShaded(view, order, shown))
                return false;
            walk.findings.push_back({ "above-veil", path, "drawn over the veil " + veil.path });
            return true;
        };
        // One finding a veil: the first view seen over it.
        bool isFound = false;
        for (auto& picture : walk.pictures)
            isFound = isFound
                || (!picture.isPlacedElsewhere && judge(*picture.view, picture.order, picture.shown, picture.path));
        for (auto& text : walk.texts)
            isFound = isFound || (!text.isPlacedElsewhere && judge(*text.label, text.order, text.shown, text.path));
    }
}

// The system alerts over the screen, as they are drawn: an alert that asks for a text shows the field it takes the
// text in, with room to be seen and clear of the keyboard.
void lintAlerts(Walk& walk)
{
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    for (size_t index = 0; index < alerts.size(); ++index) {
        auto& alert = alerts[index];
        auto field = alert->alertTextField();
        if (!field)
            continue;
        auto layout = LayerPainting::AlertPainter::layoutOf(*alert, walk.screen.size, index + 1 == alerts.size());
        bool isSeen = !CGRectIsNull(layout.field) && layout.field.size.width > slack && layout.field.size.height > slack
            && CGRectContainsRect(walk.screen, layout.field)
            && (CGRectIsNull(layout.keyboard) || !CGRectIntersectsRect(layout.keyboard, layout.field));
        if (!isSeen)
            walk.findings.push_back(
                { "alert-without-field", "alert[" + std::to_string(index) + "] \"" + alert->alertTitle() + "\"",
                    "asks for a text and shows no field for it" });
    }
}

// A screen that shows nothing between its bar and its foot: no text, and one colour all over.
void lintBlankScreen(Walk& walk)
{
    constexpr double barHeight = 64;
    constexpr double footHeight = 49;
    auto content = CGRectMake(
        walk.screen.origin.x, barHeight, walk.screen.size.width, walk.screen.size.height - barHeight - footHeight);
    bool holdsText = std::any_of(walk.texts.begin(), walk.texts.end(), [&content](const Text& text) {
        return CGRectIntersectsRect(CGRectIntersection(textBox(*text.label), text.shown), content);
    });
    // A page sliding in or out (an animation in flight) shows its end only when it lands, and a system alert over the
    // screen is what the person reads.
    if (holdsText || walk.holdsPage || walk.holdsInput || walk.isMoving
        || !AlertPresenter::shared().visibleAlerts().empty())
        return;
    auto& ground = walk.groundPicture();
    int left = static_cast<int>(content.origin.x);
    int top = static_cast<int>(content.origin.y);
    int right = std::min(ground.width(), static_cast<int>(CGRectGetMaxX(content)));
    int bottom = std::min(ground.height(), static_cast<int>(CGRectGetMaxY(content)));
    if (right <= left || bottom <= top)
        return;
    if (isOneColour(areaOf(ground, left, top, right, bottom)))
        walk.findings.push_back({ "blank-screen", "", "nothing shows between the bar and the foot" });
}

}
