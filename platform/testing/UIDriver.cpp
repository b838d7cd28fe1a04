#include "platform/testing/UIDriver.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/ScreenLook.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/AttributedLinkLabel.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIToolbar.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIViewControllerTransitioning.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>

namespace {

// What a person sees through, by the strength of what is drawn: a fill's alpha, or a picture's, times the alphas of
// the view and its holders. Below the first a view is invisible and takes no touches, as on the platform; from the
// second it is seen over what lies beneath it (a guide dimming the screen, a sheet's shade), which the finger meets;
// from the third nobody reads what lies beneath it (a panel at 95 %, a picture laid over words): that is out of sight.
constexpr double invisibleAlpha = 0.01;
constexpr double seenAlpha = 0.2;
constexpr double hidingAlpha = UIDriver::hidingAlpha;

void visit(const Ref<UIView>& view, const std::function<void(const Ref<UIView>&)>& visitor)
{
    visitor(view);
    for (auto& subview : view->subviews())
        visit(subview, visitor);
}

std::vector<Ref<UIView>> collect(const Ref<UIView>& root, const std::function<bool(const UIView&)>& matches)
{
    std::vector<Ref<UIView>> found;
    if (!root)
        return found;
    visit(root, [&](const Ref<UIView>& view) {
        if (matches(*view))
            found.push_back(view);
    });
    return found;
}

CGRect rectInWindow(const UIView& view) { return windowRectOf(view); }

// The title label of a button shows the button's own text: it is read once, as the button's.
bool isButtonTitleLabel(const Ref<UIView>& parent, const Ref<UIView>& subview)
{
    auto button = std::dynamic_pointer_cast<UIButton>(parent);
    return button && subview == button->titleLabel();
}

void collectVisibleTexts(const Ref<UIView>& view, std::optional<CGRect> clip, std::vector<std::string>& texts)
{
    if (view->isHidden() || view->alpha() < invisibleAlpha)
        return;
    auto rect = rectInWindow(*view);
    if (dynamic_cast<const UIWindow*>(view.get()))
        clip = rect;
    auto shown = clip ? CGRectIntersection(rect, *clip) : rect;
    if (!CGRectIsEmpty(shown)) {
        if (auto text = UIDriver::textOf(view); !text.empty() && !UIDriver::isOutOfSight(view))
            texts.push_back(std::move(text));
    }
    if (view->clipsToBounds())
        clip = clip ? CGRectIntersection(*clip, rect) : rect;
    for (auto& subview : view->subviews()) {
        if (!isButtonTitleLabel(view, subview))
            collectVisibleTexts(subview, clip, texts);
    }
}

void dumpView(const Ref<UIView>& view, int depth, std::string& output)
{
    output += std::string(static_cast<size_t>(depth) * 2, ' ') + view->className() + " "
        + NSStringFromCGRect(view->frame());
    if (auto text = UIDriver::textOf(view); !text.empty())
        output += " \"" + text + "\"";
    if (view->isHidden())
        output += " hidden";
    output += "\n";
    for (auto& subview : view->subviews())
        dumpView(subview, depth + 1, output);
}

// The view of a visible window in front of `window` that would take a touch at the point (in `window`'s
// coordinates), or nullptr. Windows share the screen's coordinates through their frames.
Ref<UIView> coveringWindow(const UIWindow& window, CGPoint location)
{
    auto windows = UIApplication::sharedApplication()->windows();
    auto found = std::find_if(
        windows.begin(), windows.end(), [&](const Ref<UIWindow>& each) { return each.get() == &window; });
    if (found == windows.end())
        return nullptr;
    auto onScreen = CGPointMake(location.x + window.frame().origin.x, location.y + window.frame().origin.y);
    for (auto above = found + 1; above != windows.end(); ++above) {
        auto& front = *above;
        front->layoutIfNeeded();
        auto point = CGPointMake(onScreen.x - front->frame().origin.x, onScreen.y - front->frame().origin.y);
        if (auto hit = front->hitTest(point, nullptr))
            return hit;
    }
    return nullptr;
}

Error failure(std::string message) { return Error { ErrorKind::NotFound, std::move(message) }; }

// True when the shown keyboard lies over the point of the window (its coordinates): a finger there presses a key,
// not what the window shows beneath. The keyboard stands at the status bar's level, so a window there or higher lies
// on it or in front (the bar over its keys, a button laid on the keys, an alert's window) and is reached.
bool keyboardCovers(const UIWindow& window, CGPoint location)
{
    auto& keyboard = Keyboard::shared();
    if (!keyboard.isVisible() || window.windowLevel >= UIWindowLevelStatusBar)
        return false;
    auto onScreen = CGPointMake(location.x + window.frame().origin.x, location.y + window.frame().origin.y);
    return CGRectContainsPoint(keyboard.frame(), onScreen);
}

// The outermost view under the window that holds the view: a panel, a sheet, a pop-up as a person tells it apart.
Ref<UIView> layerHoldingTheHit(const Ref<UIView>& view)
{
    auto layer = view;
    while (layer->superview() && !std::dynamic_pointer_cast<UIWindow>(layer->superview()))
        layer = layer->superview();
    return layer;
}

// Whether a failure names the views in its way as a person sees them, or only says that it failed: the questions that
// want no message (whether a view takes a tap, asked of every picture each time the screen is listed) skip the naming,
// which reads the texts and pictures of what it names.
enum class FailureNames { AsSeen, None };

std::string seenIn(FailureNames names, const Ref<UIView>& view)
{
    return names == FailureNames::AsSeen ? UIDriver::seenAs(view) : std::string();
}

// Why a finger at the point of the window (its coordinates) would not reach `target` there: the keyboard, or a
// window in front, lies over it. Both are named as a person sees them.
std::optional<Error> coverAt(
    const UIWindow& window, CGPoint location, const Ref<UIView>& target, FailureNames names = FailureNames::AsSeen)
{
    if (keyboardCovers(window, location))
        return failure(seenIn(names, target) + " lies under the keyboard: close the keyboard first");
    if (auto cover = coveringWindow(window, location))
        return failure(
            seenIn(names, layerHoldingTheHit(cover)) + " in a window above lies over " + seenIn(names, target));
    return std::nullopt;
}

// A system alert on screen takes every touch until one of its buttons answers it, as a phone's does: nothing under
// it is reached. The failure names the alert and its buttons.
std::optional<Error> alertTakingTouches()
{
    auto alert = AlertPresenter::shared().topAlert();
    if (!alert)
        return std::nullopt;
    auto name = alert->alertTitle().empty() ? alert->alertMessage() : alert->alertTitle();
    std::string buttons;
    for (const auto& title : alert->alertButtonTitles())
        buttons += (buttons.empty() ? "" : ", ") + title;
    return failure("the alert \"" + name + "\" is in the way until it is answered (" + buttons + ")");
}

// The controller whose screen holds the view: the first controller up the responder chain.
Ref<UIViewController> controllerHolding(const Ref<UIView>& view)
{
    for (Ref<UIResponder> responder = view; responder; responder = responder->nextResponder()) {
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(responder))
            return controller;
    }
    return nullptr;
}

// True when what a touch on the view's point hits is a bar of a container laid over part of its child's scrolling
// screen (a tab bar over a list's last rows): the view is scrolled out of sight beneath the bar, not covered by a
// control of its own screen, and a finger there presses the bar.
bool isScrolledBeneath(const Ref<UIView>& view, const Ref<UIView>& hit, const Ref<UIView>& receiver)
{
    auto scroller = view->superview();
    while (scroller && !scroller->isKindOfClass("UIScrollView"))
        scroller = scroller->superview();
    if (!scroller || hit == scroller || hit->isDescendantOfView(scroller))
        return false;
    auto own = controllerHolding(view);
    auto hitOwner = controllerHolding(hit);
    if (!own || !hitOwner || own == hitOwner)
        return false;
    // What lies over the whole list (a full-screen picture viewer that any tap closes) is what the person sees and
    // taps, not a bar.
    if (CGRectContainsRect(rectInWindow(*receiver), rectInWindow(*scroller)))
        return false;
    for (auto parent = own->parentViewController(); parent; parent = parent->parentViewController()) {
        if (parent == hitOwner)
            return true;
    }
    return false;
}


// The view laid over `view` at a touch that hit `hit` that a person sees as a layer over it, rather than a
// transparent control: a view between the hit and the nearest view holding both, in front of the view, over the whole
// window and filled visibly. Nothing when the hit is the view, inside it or holds it, or lies behind it (the button
// beneath its own label, which takes no touches).
Ref<UIView> shadingCover(const Ref<UIView>& view, const Ref<UIView>& hit)
{
    if (hit->isDescendantOfView(view) || view->isDescendantOfView(hit))
        return nullptr;
    auto branch = hit;
    while (branch->superview() && !view->isDescendantOfView(branch->superview()))
        branch = branch->superview();
    auto holder = branch->superview();
    if (!holder)
        return nullptr;
    auto viewBranch = view;
    while (viewBranch->superview() != holder)
        viewBranch = viewBranch->superview();
    const auto& siblings = holder->subviews();
    if (std::find(siblings.begin(), siblings.end(), branch) < std::find(siblings.begin(), siblings.end(), viewBranch))
        return nullptr;
    auto window = hit->window();
    for (auto each = hit;; each = each->superview()) {
        auto fill = each->backgroundColor();
        // Only a layer over the whole screen is one: a filled control in a row is a control of the row.
        if (fill && fill->alpha() * each->alpha() >= seenAlpha && window
            && CGRectContainsRect(rectInWindow(*each), window->bounds()))
            return each;
        if (each == branch)
            return nullptr;
    }
}

// The filled view that holds `receiver` (what took a touch that hit `hit`) and lies over `view` without holding it: a
// panel laid over the screen, whose controls are the panel's. A finger on the view's text meets the panel, which hides
// the text, rather than a transparent control laid over the text (the button over a search bar's placeholder, in the
// bar that holds both). Nothing when what took the touch holds the view or lies on it in a common holder unfilled.
Ref<UIView> panelHolding(const Ref<UIView>& view, const Ref<UIView>& hit, const Ref<UIView>& receiver)
{
    if (!receiver || hit->isDescendantOfView(view) || view->isDescendantOfView(receiver))
        return nullptr;
    for (auto each = receiver->superview(); each && !view->isDescendantOfView(each); each = each->superview()) {
        auto fill = each->backgroundColor();
        if (fill && fill->alpha() * each->alpha() >= seenAlpha)
            return each;
    }
    return nullptr;
}

// A drag's moves are this far apart on the clock (seconds) and at most this long (points).
constexpr double dragStepSeconds = 0.01;
constexpr double dragStepPoints = 10;

void deliver(UIWindow& window, const Ref<UITouch>& touch, UITouchPhase phase, CGPoint location)
{
    // What the touch sets off may change the screen past what a look's counters see.
    ScreenLook::forgetWhatWasSeen();
    touch->setPhase(phase);
    touch->setLocationInWindow(location);
    touch->setTimestamp(Clock::monotonicNow());
    UIEvent event { touch->timestamp(), { touch } };
    window.sendEvent(event);
}

// Where the last tap landed, for tapAgain.
struct LandedTap {
    WeakRef<UIWindow> window;
    CGPoint location;
};

std::optional<LandedTap>& lastLandedTap()
{
    static std::optional<LandedTap> landed;
    return landed;
}

// A finger aimed while a screen is still moving in or out (an animated push, pop, presentation or dismissal, which
// takes UIViewController::transitionDuration of the clock) meets the moving screen, which takes no touch.
std::optional<Status> screenStillMoving(const std::string& aimedAt)
{
    if (!ViewControllerTransitions::isAnyInFlight())
        return std::nullopt;
    return Status(failure(aimedAt + " is on a screen still moving: a finger meets the moving screen until it rests"));
}

// A finger down and up on the view that hit testing found at the location (window coordinates), unless a
// window in front would take it; `target` names what was meant in the failure.
Status touchDownAndUp(const Ref<UIWindow>& window, const Ref<UIView>& hit, CGPoint location, const Ref<UIView>& target)
{
    if (auto cover = coverAt(*window, location, target))
        return *cover;
    auto touch = std::make_shared<UITouch>();
    touch->setWindow(window);
    touch->setView(hit);
    lastLandedTap() = LandedTap { window, location };
    deliver(*window, touch, UITouchPhase::Began, location);
    deliver(*window, touch, UITouchPhase::Ended, location);
    return Status::success();
}

}

std::string UIDriver::textOf(const Ref<UIView>& view)
{
    if (auto button = std::dynamic_pointer_cast<UIButton>(view))
        return button->displayedTitle();
    if (auto field = std::dynamic_pointer_cast<UITextField>(view))
        return field->displayedText();
    if (auto textView = std::dynamic_pointer_cast<UITextView>(view))
        return textView->text();
    if (auto label = std::dynamic_pointer_cast<UILabel>(view)) {
        if (auto attributed = label->attributedText())
            return attributed->string();
        return label->text();
    }
    return {};
}

std::vector<Ref<UIView>> UIDriver::findAllByText(const Ref<UIView>& root, std::string_view text)
{
    std::vector<Ref<UIView>> found;
    if (!root)
        return found;
    visit(root, [&](const Ref<UIView>& view) {
        if (textOf(view) == text)
            found.push_back(view);
    });
    return found;
}

Ref<UIView> UIDriver::findByText(const Ref<UIView>& root, std::string_view text)
{
    auto found = findAllByText(root, text);
    return found.empty() ? nullptr : found.front();
}

Ref<UIView> UIDriver::findByAccessibilityLabel(const Ref<UIView>& root, std::string_view label)
{
    auto found = collect(root, [&](const UIView& view) { return view.accessibilityLabel == label; });
    return found.empty() ? nullptr : found.front();
}

Ref<UIView> UIDriver::findByTag(const Ref<UIView>& root, long long tag)
{
    return root ? root->viewWithTag(tag) : nullptr;
}

std::vector<Ref<UIView>> UIDriver::findAllByClass(const Ref<UIView>& root, std::string_view className)
{
    // A screen has a few dozen classes over its thousands of views: each class is asked about once.
    std::unordered_map<const char*, bool> isOfTheClass;
    auto isOfClass = [&](const UIView& view) {
        auto [kind, isNew] = isOfTheClass.try_emplace(view.className());
        if (isNew)
            kind->second = view.className() == className || view.isKindOfClass(className);
        return kind->second;
    };
    auto* look = root ? ScreenLook::current() : nullptr;
    if (!look)
        return collect(root, isOfClass);
    // A listing looks for several classes in the same tree: the tree is walked once for the look.
    auto [kept, isNew] = look->treeViews.try_emplace(root.get());
    if (isNew)
        kept->second = collect(root, [](const UIView&) { return true; });
    std::vector<Ref<UIView>> found;
    std::copy_if(kept->second.begin(), kept->second.end(), std::back_inserter(found),
        [&](const Ref<UIView>& view) { return isOfClass(*view); });
    return found;
}

Ref<UIView> UIDriver::findByClass(const Ref<UIView>& root, std::string_view className)
{
    auto found = findAllByClass(root, className);
    return found.empty() ? nullptr : found.front();
}

namespace {

// The part of the view its clipping ancestors leave in sight, in window coordinates; empty when it is hidden.
CGRect shownPartInWindow(const Ref<UIView>& view)
{
    auto shown = rectInWindow(*view);
    for (auto ancestor = view; ancestor; ancestor = ancestor->superview()) {
        if (ancestor->isHidden() || ancestor->alpha() < invisibleAlpha)
            return CGRectZero;
        // Nothing is seen past the edge of the window, the screen's (a bar moved up off it while a search shows).
        if ((ancestor != view && ancestor->clipsToBounds()) || dynamic_cast<const UIWindow*>(ancestor.get()))
            shown = CGRectIntersection(shown, rectInWindow(*ancestor));
    }
    return shown;
}

// Where a finger presses a view: its centre, or the centre of the part in sight when a list has scrolled the
// centre out beneath its edge (a finger there would press the bar below the list instead). A sliver thinner than a
// fingertip is no place to press: its centre stands, and whatever lies over it takes the touch.
CGPoint aimInWindow(const Ref<UIView>& view)
{
    constexpr double fingertip = 10; // Points.
    auto bounds = view->bounds();
    auto centre = view->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), nullptr);
    auto shown = shownPartInWindow(view);
    if (CGRectGetWidth(shown) < fingertip || CGRectGetHeight(shown) < fingertip || CGRectContainsPoint(shown, centre))
        return centre;
    return CGPointMake(CGRectGetMidX(shown), CGRectGetMidY(shown));
}

}

namespace {

// A picture as big as the window, which a sheet shows of the screen it lies over (a snapshot it shrinks or dims).
bool isPictureOfTheScreen(const UIView& view)
{
    auto* picture = dynamic_cast<const UIImageView*>(&view);
    auto window = view.window();
    return picture && picture->image() && !view.isHidden() && window
        && view.bounds().size == window->bounds().size;
}

// The decoded pixels of a picture, kept while the picture lives: each is read again at every listing of its screen.
std::shared_ptr<const Bitmap> keptPixelsOf(const Ref<UIImage>& image)
{
    struct Kept {
        WeakRef<UIImage> image;
        std::shared_ptr<const Bitmap> pixels;
    };
    static std::map<const UIImage*, Kept> kept;
    auto found = kept.find(image.get());
    if (found != kept.end() && found->second.image.lock() == image)
        return found->second.pixels;
    // Pictures come and go with their screens: the ones gone are dropped now and then.
    constexpr size_t keptPictures = 256;
    if (kept.size() >= keptPictures)
        std::erase_if(kept, [](auto& entry) { return entry.second.image.expired(); });
    auto pixels = image->decodedPixels();
    kept[image.get()] = Kept { image, pixels };
    return pixels;
}

// Whether the picture of the image view, drawn at `strength`, hides all of `part` (window coordinates, inside the
// view): a picture that fills the view (stretched, or filling it at its own proportions) and is opaque wherever the
// part lies under it, as a person sees it. A picture with clear places (a guide's arrow and bubble over a dimmed
// screen) lets what lies beneath show through them.
bool pictureHides(const UIImageView& view, double strength, CGRect part)
{
    auto image = view.displayedImage();
    bool fills = view.contentMode == UIViewContentMode::ScaleToFill
        || view.contentMode == UIViewContentMode::ScaleAspectFill;
    if (!image || !fills || strength < hidingAlpha)
        return false;
    if (auto colour = image->fillColor())
        return colour->alpha() * strength >= hidingAlpha;
    auto pixels = keptPixelsOf(image);
    if (!pixels || pixels->isEmpty())
        return false;
    auto rect = rectInWindow(view);
    double width = pixels->width();
    double height = pixels->height();
    auto scaleX = CGRectGetWidth(rect) / width;
    auto scaleY = CGRectGetHeight(rect) / height;
    if (view.contentMode == UIViewContentMode::ScaleAspectFill)
        scaleX = scaleY = std::max(scaleX, scaleY);
    auto originX = CGRectGetMidX(rect) - width * scaleX / 2;
    auto originY = CGRectGetMidY(rect) - height * scaleY / 2;
    // A grid of places over the part, each read where it lies in the picture.
    constexpr int samples = 8;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            auto x = CGRectGetMinX(part) + CGRectGetWidth(part) * (column + 0.5) / samples;
            auto y = CGRectGetMinY(part) + CGRectGetHeight(part) * (row + 0.5) / samples;
            auto pixel = pixels->pixel(static_cast<int>((x - originX) / scaleX), static_cast<int>((y - originY) / scaleY));
            if (pixel.alpha / 255.0 * strength < hidingAlpha)
                return false;
        }
    }
    return true;
}

// The part of the view that hides `shown` (window coordinates) at the strength it is drawn with (the alphas of the
// view and of its holders in the branch, multiplied), in window coordinates, or nothing: a fill nobody sees through,
// a frosted bar, or a picture opaque where `shown` lies. A picture of the screen, and what holds one, show the person
// what they lie over.
std::optional<CGRect> hidingPart(const UIView& view, double strength, CGRect shown)
{
    if (isPictureOfTheScreen(view))
        return std::nullopt;
    auto rect = rectInWindow(view);
    if (auto* picture = dynamic_cast<const UIImageView*>(&view)) {
        if (CGRectContainsRect(rect, shown) && pictureHides(*picture, strength, shown))
            return rect;
    }
    // A frosted bar blurs the words beneath it past reading.
    if (UIDriver::drawsFrost(view) && strength >= hidingAlpha)
        return rect;
    auto fill = view.backgroundColor();
    if (!fill || fill->patternImage() || fill->alpha() * strength < hidingAlpha)
        return std::nullopt;
    const auto& subviews = view.subviews();
    if (std::any_of(subviews.begin(), subviews.end(), [](auto& subview) { return isPictureOfTheScreen(*subview); }))
        return std::nullopt;
    return rect;
}

// Whether the view may hide what lies beneath it at some strength: a fill, a frosted bar or a picture (what
// hidingPart reads further).
bool mayHide(const UIView& view)
{
    return view.backgroundColor() || dynamic_cast<const UIImageView*>(&view) || UIDriver::drawsFrost(view);
}

// Whether opaqueCoverInBranch leaves the view and all it holds out before anything else is asked of them: hidden, or
// drawn at no strength whatever its holders' (a layer's opacity is not kept within 1 as a view's alpha is).
bool isPassedOverForCovers(const UIView& view) { return view.isHidden() || view.alpha() <= 0; }

bool holdsAnyHider(const UIView& branch)
{
    if (isPassedOverForCovers(branch))
        return false;
    if (mayHide(branch))
        return true;
    const auto& subviews = branch.subviews();
    return std::any_of(subviews.begin(), subviews.end(), [](auto& subview) { return holdsAnyHider(*subview); });
}

// A rectangle in window coordinates that holds whatever of the branch may hide what lies beneath it, a hair wider
// (what rounding of sums may take off an edge); null when nothing may. A part it does not hold is hidden by nothing
// in the branch. What a branch that clips holds hides nothing outside it. Kept for the look: the cover of every text
// asks it of the same later branches.
CGRect hidersExtentOf(const Ref<UIView>& branch)
{
    auto* look = ScreenLook::current();
    if (look) {
        if (auto kept = look->hidersExtents.find(branch.get()); kept != look->hidersExtents.end())
            return kept->second;
    }
    // Points: far below any place a view is put at, far above what rounding of a sum of places loses.
    constexpr double hair = 1e-6;
    auto extent = CGRectNull;
    if (branch->clipsToBounds() ? holdsAnyHider(*branch) : !isPassedOverForCovers(*branch) && mayHide(*branch))
        extent = CGRectInset(rectInWindow(*branch), -hair, -hair);
    if (!branch->clipsToBounds() && !isPassedOverForCovers(*branch)) {
        for (auto& subview : branch->subviews())
            extent = CGRectUnion(extent, hidersExtentOf(subview));
    }
    if (look)
        look->hidersExtents.emplace(branch.get(), extent);
    return extent;
}

// The first view of the branch, in drawing order, whose part in sight (within `clip`, the branch's clipping holders
// above it, in window coordinates) hides all of `shown`; `strength` is the alpha the branch's holders are drawn with.
// The branch's root lies in front of what `shown` belongs to.
Ref<UIView> opaqueCoverInBranch(const Ref<UIView>& branch, CGRect clip, CGRect shown, double strength = 1)
{
    strength *= branch->alpha();
    if (branch->isHidden() || strength < hidingAlpha || !CGRectContainsRect(hidersExtentOf(branch), shown))
        return nullptr;
    auto rect = rectInWindow(*branch);
    auto inSight = CGRectIntersection(rect, clip);
    if (auto hiding = hidingPart(*branch, strength, shown);
        hiding && CGRectContainsRect(CGRectIntersection(*hiding, clip), shown))
        return branch;
    if (branch->clipsToBounds()) {
        if (!CGRectContainsRect(inSight, shown))
            return nullptr;
        clip = inSight;
    }
    for (auto& subview : branch->subviews()) {
        if (auto cover = opaqueCoverInBranch(subview, clip, shown, strength))
            return cover;
    }
    return nullptr;
}

// The part of the window that the holder and its own holders leave in sight by clipping, in window coordinates: the
// holder's own clip, kept for the look, narrowed by its own bounds when it clips.
CGRect clipOfHolder(const Ref<UIView>& holder)
{
    auto* look = ScreenLook::current();
    if (look) {
        if (auto kept = look->clips.find(holder.get()); kept != look->clips.end())
            return kept->second;
    }
    // Points: far past any screen.
    constexpr double unbounded = 1e9;
    auto parent = holder->superview();
    auto clip = parent ? clipOfHolder(parent) : CGRectMake(-unbounded, -unbounded, 2 * unbounded, 2 * unbounded);
    if (holder->clipsToBounds())
        clip = CGRectIntersection(clip, rectInWindow(*holder));
    if (look)
        look->clips.emplace(holder.get(), clip);
    return clip;
}

}

namespace {

// The part of what is in sight of the view (window coordinates) where it shows what a person reads: a label's words,
// in the band across its width where it centres them in its height (a tall label whose words lie under a row drawn
// over its upper part), else all of it.
CGRect readPartOf(const Ref<UIView>& view, CGRect shown)
{
    auto label = std::dynamic_pointer_cast<UILabel>(view);
    if (!label || UIDriver::textOf(view).empty())
        return shown;
    auto bounds = label->bounds();
    double height = std::min(bounds.size.height, std::ceil(label->layoutInBounds().size().height));
    auto words = CGRectMake(
        bounds.origin.x, bounds.origin.y + (bounds.size.height - height) / 2, bounds.size.width, height);
    auto part = CGRectIntersection(label->convertRectToView(words, nullptr), shown);
    return CGRectIsEmpty(part) ? shown : part;
}

}

namespace {

Ref<UIView> opaqueCoverDrawnOver(const Ref<UIView>& view)
{
    auto shown = shownPartInWindow(view);
    if (CGRectIsEmpty(shown))
        return nullptr;
    shown = readPartOf(view, shown);
    // Whatever is drawn after the view and its holders: the later subviews of each holder, up to the window.
    // The holder is kept outside the loop's condition: a variable declared there ends its life before the increment
    // reads it.
    Ref<UIView> holder;
    for (auto child = view; (holder = child->superview()); child = holder) {
        const auto& siblings = holder->subviews();
        auto later = std::find(siblings.begin(), siblings.end(), child);
        if (later == siblings.end())
            continue;
        std::optional<CGRect> clip;
        for (++later; later != siblings.end(); ++later) {
            if (!clip)
                clip = clipOfHolder(holder);
            if (auto cover = opaqueCoverInBranch(*later, *clip, shown))
                return cover;
        }
    }
    return nullptr;
}

}

Ref<UIView> UIDriver::opaqueCoverOf(const Ref<UIView>& view)
{
    if (!view || !view->window())
        return nullptr;
    // A text's cover is asked when it is listed, when it is tapped and when it names what it lies under.
    ScreenLook look;
    auto& covers = ScreenLook::current()->covers;
    if (auto kept = covers.find(view.get()); kept != covers.end())
        return kept->second;
    auto cover = opaqueCoverDrawnOver(view);
    covers.emplace(view.get(), cover);
    return cover;
}

namespace {

// True when all of the view that its window shows lies under the shown keyboard. The keys stand over the windows
// below the status bar's level; the bar over them and an alert's window lie on top.
bool isAllUnderTheKeyboard(const Ref<UIView>& view)
{
    auto& keyboard = Keyboard::shared();
    auto window = view->window();
    if (!keyboard.isVisible() || !window || window->windowLevel >= UIWindowLevelStatusBar)
        return false;
    auto shown = shownPartInWindow(view);
    shown.origin = CGPointMake(shown.origin.x + window->frame().origin.x, shown.origin.y + window->frame().origin.y);
    return !CGRectIsEmpty(shown) && CGRectContainsRect(keyboard.frame(), shown);
}

}

bool UIDriver::drawsFrost(const UIView& view)
{
    if (auto* toolbar = dynamic_cast<const UIToolbar*>(&view))
        return toolbar->translucent;
    for (auto& layer : view.layer()->sublayers()) {
        auto* toolbar = dynamic_cast<UIToolbar*>(layer->view());
        if (toolbar && toolbar->translucent && !layer->hidden && toolbar->superview().get() != &view)
            return true;
    }
    return false;
}

bool UIDriver::isOutOfSight(const Ref<UIView>& view) { return opaqueCoverOf(view) || isAllUnderTheKeyboard(view); }

bool UIDriver::isInSight(const Ref<UIView>& view)
{
    ScreenLook look;
    return isVisible(view) && !isOutOfSight(view);
}

bool UIDriver::isVisible(const Ref<UIView>& view)
{
    if (!view)
        return false;
    if (!view->window())
        return false;
    layOutWindowOf(view);
    return !CGRectIsEmpty(shownPartInWindow(view));
}

namespace {

struct TapTarget {
    Ref<UIWindow> window;
    Ref<UIView> hit;
    // Where the finger presses, in window coordinates.
    CGPoint location;
};

// Where a touch at the point of the view (its coordinates) lands, or why it would not reach the view.
std::variant<TapTarget, Status> touchTargetOf(
    const Ref<UIView>& view, std::optional<CGPoint> point, FailureNames names = FailureNames::AsSeen)
{
    if (!view)
        return Status(Error { ErrorKind::InvalidInput, "no view to touch" });
    if (point && (!std::isfinite(point->x) || !std::isfinite(point->y)))
        return Status(Error { ErrorKind::InvalidInput, "the point is not a number" });
    if (auto alert = alertTakingTouches())
        return Status(*alert);
    if (auto moving = screenStillMoving(seenIn(names, view)))
        return *moving;
    auto window = view->window();
    if (!window)
        return Status(failure(UIDriver::seenAs(view) + " is on no screen"));
    if (!UIDriver::isVisible(view))
        return Status(failure(seenIn(names, view) + " cannot be seen"));
    if (auto cover = UIDriver::opaqueCoverOf(view))
        return Status(failure(seenIn(names, view) + " lies out of sight under " + seenIn(names, cover)));
    if (point && !view->pointInside(*point, nullptr))
        return Status(failure("the point lies outside " + seenIn(names, view)));
    auto location = point ? view->convertPointToView(*point, nullptr) : aimInWindow(view);
    auto hit = window->hitTest(location, nullptr);
    if (!hit)
        return Status(failure("nothing takes touches at the point of " + seenIn(names, view)));
    auto reachesView = hit == view || hit->isDescendantOfView(view)
        || (!view->userInteractionEnabled && view->isDescendantOfView(hit));
    if (!reachesView) {
        if (names == FailureNames::None)
            return Status(failure("something lies over the view"));
        auto layer = UIDriver::whatLiesOver(view, point);
        return Status(failure(UIDriver::seenAs(layer ? layer : hit) + " lies over " + UIDriver::seenAs(view)));
    }
    if (auto cover = coverAt(*window, location, view, names))
        return Status(*cover);
    return TapTarget { window, hit, location };
}

// Where a tap on the view's centre lands, or why it would not reach the view.
std::variant<TapTarget, Status> tapTargetOf(const Ref<UIView>& view) { return touchTargetOf(view, std::nullopt); }
}

Status UIDriver::tap(const Ref<UIView>& view)
{
    auto target = tapTargetOf(view);
    if (auto* status = std::get_if<Status>(&target))
        return *status;
    auto& found = std::get<TapTarget>(target);
    return touchDownAndUp(found.window, found.hit, found.location, view);
}

Status UIDriver::tapAt(const Ref<UIView>& view, CGPoint point)
{
    auto target = touchTargetOf(view, point);
    if (auto* status = std::get_if<Status>(&target))
        return *status;
    auto& found = std::get<TapTarget>(target);
    return touchDownAndUp(found.window, found.hit, found.location, view);
}

Status UIDriver::pan(const Ref<UIView>& view, const std::vector<CGPoint>& points)
{
    if (points.empty())
        return Error { ErrorKind::InvalidInput, "a pan needs at least one point" };
    for (auto& point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return Error { ErrorKind::InvalidInput, "the pan's points are not numbers" };
    }
    auto target = touchTargetOf(view, points.front());
    if (auto* status = std::get_if<Status>(&target))
        return *status;
    auto& found = std::get<TapTarget>(target);
    auto protectedView = view;
    auto touch = std::make_shared<UITouch>();
    touch->setWindow(found.window);
    touch->setView(found.hit);
    deliver(*found.window, touch, UITouchPhase::Began, found.location);
    auto location = found.location;
    for (size_t index = 1; index < points.size(); ++index) {
        NSRunLoop::mainRunLoop().runMode(RunLoopMode::Tracking, dragStepSeconds);
        location = protectedView->convertPointToView(points[index], nullptr);
        deliver(*found.window, touch, UITouchPhase::Moved, location);
    }
    deliver(*found.window, touch, UITouchPhase::Ended, location);
    found.window->layoutIfNeeded();
    return Status::success();
}

Status UIDriver::longPress(const Ref<UIView>& view, double seconds)
{
    auto target = tapTargetOf(view);
    if (auto* status = std::get_if<Status>(&target))
        return *status;
    auto& found = std::get<TapTarget>(target);
    if (auto cover = coverAt(*found.window, found.location, view))
        return *cover;
    auto touch = std::make_shared<UITouch>();
    touch->setWindow(found.window);
    touch->setView(found.hit);
    deliver(*found.window, touch, UITouchPhase::Began, found.location);
    Clock::advance(std::max(0.0, seconds));
    deliver(*found.window, touch, UITouchPhase::Ended, found.location);
    found.window->layoutIfNeeded();
    return Status::success();
}

namespace {

// The finger that touchDown put down and release lifts.
struct HeldTouch {
    WeakRef<UIWindow> window;
    WeakRef<UIView> view;
    Ref<UITouch> touch;
    CGPoint location;
};

HeldTouch& heldTouch()
{
    static HeldTouch held;
    return held;
}

}

Status UIDriver::touchDown(const Ref<UIView>& view)
{
    if (heldTouch().touch)
        release();
    auto target = tapTargetOf(view);
    if (auto* status = std::get_if<Status>(&target))
        return *status;
    auto& found = std::get<TapTarget>(target);
    auto touch = std::make_shared<UITouch>();
    touch->setWindow(found.window);
    touch->setView(found.hit);
    heldTouch() = HeldTouch { found.window, view, touch, found.location };
    deliver(*found.window, touch, UITouchPhase::Began, found.location);
    found.window->layoutIfNeeded();
    return Status::success();
}

Status UIDriver::dragOut()
{
    auto& held = heldTouch();
    auto window = held.window.lock();
    auto view = held.view.lock();
    if (!held.touch || !window)
        return failure("no finger is down");
    if (view) {
        auto bounds = view->bounds();
        held.location
            = view->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMaxY(bounds) + 100), nullptr);
    } else {
        held.location.y += 100;
    }
    NSRunLoop::mainRunLoop().runMode(RunLoopMode::Tracking, dragStepSeconds);
    deliver(*window, held.touch, UITouchPhase::Moved, held.location);
    window->layoutIfNeeded();
    return Status::success();
}

Status UIDriver::release()
{
    auto held = std::exchange(heldTouch(), HeldTouch {});
    auto window = held.window.lock();
    if (!held.touch || !window)
        return failure("no finger is down");
    deliver(*window, held.touch, UITouchPhase::Ended, held.location);
    window->layoutIfNeeded();
    return Status::success();
}

bool UIDriver::takesTap(const Ref<UIView>& view) { return tapReceiver(view) != nullptr; }

// The view from `hit` up that takes a tap: an enabled control, a cell, a text view, a view with an enabled tap
// gesture; nullptr when the first control on the way is disabled or none takes it.
Ref<UIView> UIDriver::receiverOfHit(const Ref<UIView>& hit)
{
    for (auto each = hit; each; each = each->superview()) {
        if (auto control = std::dynamic_pointer_cast<UIControl>(each))
            return control->isEnabled() ? each : nullptr;
        if (each->isKindOfClass("UITableViewCell") || each->isKindOfClass("UICollectionViewCell"))
            return each;
        // A text view takes a tap to begin editing, as a person taps it to type.
        if (each->isKindOfClass("UITextView"))
            return each;
        for (auto& recognizer : each->gestureRecognizers()) {
            if (recognizer->isEnabled() && recognizer->isKindOfClass("UITapGestureRecognizer"))
                return each;
        }
    }
    return nullptr;
}

Ref<UIView> UIDriver::receiverThrough(const Ref<UIView>& view)
{
    auto window = view ? view->window() : nullptr;
    if (!window || !isVisible(view))
        return nullptr;
    auto bounds = view->bounds();
    auto location = view->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), nullptr);
    if (coverAt(*window, location, view, FailureNames::None))
        return nullptr;
    auto hit = window->hitTest(location, nullptr);
    return hit ? receiverOfHit(hit) : nullptr;
}

Ref<UIView> UIDriver::tapReceiver(const Ref<UIView>& view)
{
    // A listing asks it of a picture, of the control that speaks for it and of what covers it, again and again.
    ScreenLook look;
    auto& receivers = ScreenLook::current()->receivers;
    if (auto kept = receivers.find(view.get()); view && kept != receivers.end())
        return kept->second;
    auto target = touchTargetOf(view, std::nullopt, FailureNames::None);
    auto* found = std::get_if<TapTarget>(&target);
    auto receiver = found ? receiverOfHit(found->hit) : nullptr;
    if (view)
        receivers.emplace(view.get(), receiver);
    return receiver;
}

bool UIDriver::liesUnderALayer(const Ref<UIView>& view)
{
    auto window = view ? view->window() : nullptr;
    if (!window || !isVisible(view))
        return false;
    auto bounds = view->bounds();
    auto location = view->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), nullptr);
    auto hit = window->hitTest(location, nullptr);
    return hit && shadingCover(view, hit);
}

bool UIDriver::liesUnderTheKeyboard(const Ref<UIView>& view)
{
    auto window = view ? view->window() : nullptr;
    return window && isVisible(view) && keyboardCovers(*window, aimInWindow(view));
}

Ref<UIView> UIDriver::coverOf(const Ref<UIView>& view)
{
    auto receiver = receiverThrough(view);
    if (!receiver || receiver->isDescendantOfView(view) || view->isDescendantOfView(receiver))
        return nullptr;
    return receiver;
}

Ref<UIView> UIDriver::disabledControlAt(const Ref<UIView>& view)
{
    auto window = view ? view->window() : nullptr;
    if (!window || !isVisible(view))
        return nullptr;
    for (auto each = window->hitTest(aimInWindow(view), nullptr); each; each = each->superview()) {
        if (auto control = std::dynamic_pointer_cast<UIControl>(each))
            return control->isEnabled() ? nullptr : each;
    }
    return nullptr;
}

Ref<UIView> UIDriver::whatLiesOver(const Ref<UIView>& view, std::optional<CGPoint> point)
{
    auto window = view ? view->window() : nullptr;
    if (!window || !isVisible(view))
        return nullptr;
    auto location = point ? view->convertPointToView(*point, nullptr) : aimInWindow(view);
    if (auto cover = coveringWindow(*window, location)) {
        auto front = cover;
        while (front->superview())
            front = front->superview();
        return front;
    }
    auto hit = window->hitTest(location, nullptr);
    if (!hit || hit == view || hit->isDescendantOfView(view)
        || (!view->userInteractionEnabled && view->isDescendantOfView(hit)))
        return nullptr;
    // The view itself takes touches and hit testing stops at what holds it: that holder lies over it.
    if (view->isDescendantOfView(hit))
        return hit;
    auto branch = hit;
    while (branch->superview() && !view->isDescendantOfView(branch->superview()))
        branch = branch->superview();
    return branch;
}

Status UIDriver::tapThrough(const Ref<UIView>& view)
{
    if (!view)
        return Error { ErrorKind::InvalidInput, "no view to touch" };
    // A finger through a cover meets an alert first, as every other touch does.
    if (auto alert = alertTakingTouches())
        return *alert;
    if (auto moving = screenStillMoving(seenAs(view)))
        return *moving;
    auto window = view->window();
    if (!window)
        return failure(seenAs(view) + " is on no screen");
    if (!isVisible(view))
        return failure(seenAs(view) + " cannot be seen");
    if (auto cover = opaqueCoverOf(view))
        return failure(seenAs(view) + " lies out of sight under " + seenAs(cover));
    auto location = aimInWindow(view);
    auto hit = window->hitTest(location, nullptr);
    if (!hit || !receiverOfHit(hit)) {
        auto layer = hit ? whatLiesOver(view) : nullptr;
        return failure(seenAs(layer ? layer : hit) + " over " + seenAs(view) + " takes no tap");
    }
    // A guide or a shade over the screen is what the finger meets; the view beneath it is not reached.
    if (auto cover = shadingCover(view, hit))
        return failure(seenAs(cover) + " lies over " + seenAs(view) + " and takes the tap");
    if (auto panel = panelHolding(view, hit, receiverOfHit(hit)))
        return failure(seenAs(panel) + " lies over " + seenAs(view) + " and takes the tap");
    // A finger there would press the bar over the content instead.
    if (isScrolledBeneath(view, hit, receiverOfHit(hit)))
        return failure(seenAs(hit) + " lies over " + seenAs(view) + ", scrolled out of sight beneath it");
    return touchDownAndUp(window, hit, location, view);
}

Status UIDriver::doubleTap(const Ref<UIView>& view)
{
    auto target = tapTargetOf(view);
    if (auto* status = std::get_if<Status>(&target))
        return *status;
    auto& found = std::get<TapTarget>(target);
    auto first = touchDownAndUp(found.window, found.hit, found.location, view);
    if (!first)
        return first;
    return touchDownAndUp(found.window, found.hit, found.location, view);
}

Status UIDriver::tapAgain()
{
    auto landed = lastLandedTap();
    auto first = landed ? landed->window.lock() : nullptr;
    if (!first)
        return Error { ErrorKind::InvalidInput, "no tap landed to tap again" };
    if (auto alert = alertTakingTouches())
        return *alert;
    // A screen still moving in or out lies under the finger now: the touch lands on it and reaches nothing.
    if (ViewControllerTransitions::isAnyInFlight()) {
        auto touch = std::make_shared<UITouch>();
        touch->setWindow(first);
        deliver(*first, touch, UITouchPhase::Began, landed->location);
        deliver(*first, touch, UITouchPhase::Ended, landed->location);
        return Status::success();
    }
    // The finger comes down at the same place of the screen: the window in front there takes it.
    auto onScreen
        = CGPointMake(landed->location.x + first->frame().origin.x, landed->location.y + first->frame().origin.y);
    auto windows = UIApplication::sharedApplication()->windows();
    for (auto each = windows.rbegin(); each != windows.rend(); ++each) {
        auto& window = *each;
        if (!window || window->isHidden())
            continue;
        window->layoutIfNeeded();
        auto location = CGPointMake(onScreen.x - window->frame().origin.x, onScreen.y - window->frame().origin.y);
        auto hit = window->hitTest(location, nullptr);
        if (!hit)
            continue;
        if (keyboardCovers(*window, location))
            return failure("the place of the first tap lies under the keyboard now");
        return touchDownAndUp(window, hit, location, hit);
    }
    return failure("nothing takes touches where the first tap landed");
}

void UIDriver::forgetLastTap() { lastLandedTap().reset(); }

Status UIDriver::twoFingerTap(const Ref<UIView>& view)
{
    auto target = tapTargetOf(view);
    if (auto* status = std::get_if<Status>(&target))
        return *status;
    auto& found = std::get<TapTarget>(target);
    UITouchSet touches;
    for (double dx : { -10.0, 10.0 }) {
        auto touch = std::make_shared<UITouch>();
        touch->setWindow(found.window);
        touch->setView(found.hit);
        touch->setLocationInWindow(CGPointMake(found.location.x + dx, found.location.y));
        touches.push_back(touch);
    }
    ScreenLook::forgetWhatWasSeen();
    for (auto phase : { UITouchPhase::Began, UITouchPhase::Ended }) {
        for (auto& touch : touches) {
            touch->setPhase(phase);
            touch->setTimestamp(Clock::monotonicNow());
        }
        UIEvent event { Clock::monotonicNow(), touches };
        found.window->sendEvent(event);
    }
    return Status::success();
}

Status UIDriver::zoom(const Ref<UIScrollView>& scrollView, double factor)
{
    if (!scrollView)
        return Error { ErrorKind::InvalidInput, "no scroll view to zoom" };
    if (auto alert = alertTakingTouches())
        return *alert;
    if (!isVisible(scrollView))
        return failure(seenAs(scrollView) + " cannot be seen");
    auto bounds = scrollView->bounds();
    scrollView->pinch(factor, CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)));
    return Status::success();
}

Status UIDriver::tapText(const Ref<UIView>& root, std::string_view text)
{
    // Rows and items that scrolled into view exist only after a layout pass.
    if (auto window = root ? root->window() : nullptr)
        window->layoutIfNeeded();
    std::optional<Status> firstFailure;
    for (auto& view : findAllByText(root, text)) {
        if (!isVisible(view))
            continue;
        auto status = tap(view);
        if (status)
            return status;
        if (!firstFailure)
            firstFailure = status;
    }
    if (firstFailure)
        return *firstFailure;
    return failure("no visible view shows \"" + std::string(text) + "\"");
}

Status UIDriver::tapLink(const Ref<UIView>& label, std::string_view linkText)
{
    auto linkLabel = std::dynamic_pointer_cast<AttributedLinkLabel>(label);
    auto textView = std::dynamic_pointer_cast<UITextView>(label);
    if (!linkLabel && !textView)
        return Error { ErrorKind::InvalidInput, "no attributed-text label or text view to tap a link of" };
    if (auto alert = alertTakingTouches())
        return *alert;
    auto window = label->window();
    if (!window)
        return failure("the label is in no window");
    window->layoutIfNeeded();
    if (!isVisible(label))
        return failure("the label cannot be seen");
    auto range = Text::rangeOfString(linkLabel ? linkLabel->text() : textView->text(), linkText);
    if (range.location == NSNotFound)
        return failure("the label does not show \"" + std::string(linkText) + "\"");
    auto middle = range.location + range.length / 2;
    auto centre = linkLabel ? linkLabel->centreOfCharacter(middle) : textView->centreOfCharacter(middle);
    if (!centre)
        return failure("\"" + std::string(linkText) + "\" is not laid out in the label");
    auto location = label->convertPointToView(*centre, nullptr);
    auto hit = window->hitTest(location, nullptr);
    if (hit != label) {
        auto layer = hit ? whatLiesOver(label, *centre) : nullptr;
        return failure(seenAs(layer ? layer : hit) + " takes the touch over the link");
    }
    return touchDownAndUp(window, hit, location, label);
}

Status UIDriver::tapAlertButton(std::string_view title) { return AlertPresenter::shared().tapButton(title); }

Status UIDriver::alertInTheWay()
{
    if (auto alert = alertTakingTouches())
        return *alert;
    return Status::success();
}

std::vector<std::string> UIDriver::visibleTexts(const Ref<UIView>& root)
{
    std::vector<std::string> texts;
    if (!root)
        return texts;
    for (auto ancestor = root->superview(); ancestor; ancestor = ancestor->superview()) {
        if (ancestor->isHidden() || ancestor->alpha() < invisibleAlpha)
            return texts;
    }
    ScreenLook look;
    layOutWindowOf(root);
    // Nothing is seen past the window's edge, nor past the clipping holders above the root.
    std::optional<CGRect> clip;
    if (auto window = root->window()) {
        for (auto holder = root->superview(); holder; holder = holder->superview()) {
            if (holder->clipsToBounds() || holder == window)
                clip = clip ? CGRectIntersection(*clip, rectInWindow(*holder)) : rectInWindow(*holder);
        }
    }
    collectVisibleTexts(root, clip, texts);
    return texts;
}

std::string UIDriver::dump(const Ref<UIView>& root)
{
    std::string output;
    if (!root)
        return output;
    if (auto window = root->window())
        window->layoutIfNeeded();
    else
        root->layoutIfNeeded();
    dumpView(root, 0, output);
    return output;
}

Status UIDriver::scrollTo(const Ref<UIScrollView>& scrollView, CGPoint offset)
{
    if (!scrollView)
        return Error { ErrorKind::InvalidInput, "no scroll view to scroll" };
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        return Error { ErrorKind::InvalidInput, "the offset is not a number" };
    scrollView->setContentOffset(offset, false);
    if (auto window = scrollView->window())
        window->layoutIfNeeded();
    else
        scrollView->layoutIfNeeded();
    return Status::success();
}

Status UIDriver::drag(const Ref<UIScrollView>& scrollView, CGPoint translation, CGPoint velocity)
{
    if (!scrollView)
        return Error { ErrorKind::InvalidInput, "no scroll view to drag" };
    if (!std::isfinite(translation.x) || !std::isfinite(translation.y) || !std::isfinite(velocity.x)
        || !std::isfinite(velocity.y))
        return Error { ErrorKind::InvalidInput, "the drag is not a number" };
    if (auto moving = screenStillMoving(seenAs(scrollView)))
        return *moving;
    auto window = scrollView->window();
    if (!window)
        return failure(seenAs(scrollView) + " is on no screen");
    if (!isVisible(scrollView))
        return failure(seenAs(scrollView) + " cannot be seen");
    // The centre of the part that clipping ancestors leave visible.
    auto shown = rectInWindow(*scrollView);
    for (auto ancestor = scrollView->superview(); ancestor; ancestor = ancestor->superview()) {
        if (ancestor->clipsToBounds())
            shown = CGRectIntersection(shown, rectInWindow(*ancestor));
    }
    auto start = CGPointMake(CGRectGetMidX(shown), CGRectGetMidY(shown));
    if (auto alert = alertTakingTouches())
        return *alert;
    auto hit = window->hitTest(start, nullptr);
    if (!hit || !hit->isDescendantOfView(scrollView)) {
        auto layer = hit ? whatLiesOver(scrollView) : nullptr;
        return failure(seenAs(layer ? layer : hit) + " takes the touch over " + seenAs(scrollView));
    }
    if (auto cover = coverAt(*window, start, scrollView))
        return *cover;

    auto protectedScrollView = scrollView;
    auto touch = std::make_shared<UITouch>();
    touch->setWindow(window);
    touch->setView(hit);
    deliver(*window, touch, UITouchPhase::Began, start);

    auto finalStep = CGPointMake(velocity.x * dragStepSeconds, velocity.y * dragStepSeconds);
    auto approach = CGPointMake(translation.x - finalStep.x, translation.y - finalStep.y);
    auto steps = std::max(1.0, std::ceil(std::hypot(approach.x, approach.y) / dragStepPoints));
    auto moveTo = [&](CGPoint location, double seconds) {
        NSRunLoop::mainRunLoop().runMode(RunLoopMode::Tracking, seconds);
        deliver(*window, touch, UITouchPhase::Moved, location);
    };
    for (double step = 1; step <= steps; ++step)
        moveTo(CGPointMake(start.x + approach.x * step / steps, start.y + approach.y * step / steps), dragStepSeconds);
    // The last step sets the release velocity; without one the finger rests in place long enough for the pan to
    // see it at rest, so it lifts with no velocity.
    auto end = CGPointMake(start.x + translation.x, start.y + translation.y);
    bool rests = velocity == CGPointZero;
    moveTo(end, rests ? UIPanGestureRecognizer::restInterval + dragStepSeconds : dragStepSeconds);
    deliver(*window, touch, UITouchPhase::Ended, end);
    window->layoutIfNeeded();
    return Status::success();
}

Status UIDriver::selectRow(const Ref<UITableView>& table, const NSIndexPath& indexPath)
{
    if (!table)
        return Error { ErrorKind::InvalidInput, "no table to select in" };
    if (auto alert = alertTakingTouches())
        return *alert;
    if (!isVisible(table))
        return failure("the table cannot be seen");
    if (indexPath.row() < 0 || indexPath.row() >= table->numberOfRowsInSection(indexPath.section()))
        return failure("the table has no row " + indexPath.description());
    auto protectedTable = table;
    table->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::None, false);
    table->window()->layoutIfNeeded();
    table->handleTapOnRow(indexPath);
    if (auto window = table->window())
        window->layoutIfNeeded();
    return Status::success();
}

Status UIDriver::chooseSectionIndexTitle(const Ref<UITableView>& table, std::string_view title)
{
    if (!table)
        return Error { ErrorKind::InvalidInput, "no table to choose in" };
    if (auto alert = alertTakingTouches())
        return *alert;
    if (!isVisible(table))
        return failure("the table cannot be seen");
    auto titles = table->sectionIndexTitles();
    auto found = std::find(titles.begin(), titles.end(), title);
    if (found == titles.end())
        return failure("the table's index has no title \"" + std::string(title) + "\"");
    auto protectedTable = table;
    if (!table->touchSectionIndexTitle(static_cast<long>(found - titles.begin())))
        return failure("the index title \"" + std::string(title) + "\" names no section");
    if (auto window = table->window())
        window->layoutIfNeeded();
    return Status::success();
}

Status UIDriver::deleteRow(const Ref<UITableView>& table, const NSIndexPath& indexPath)
{
    if (!table)
        return Error { ErrorKind::InvalidInput, "no table to delete in" };
    if (auto alert = alertTakingTouches())
        return *alert;
    if (!isVisible(table))
        return failure("the table cannot be seen");
    if (indexPath.row() < 0 || indexPath.row() >= table->numberOfRowsInSection(indexPath.section()))
        return failure("the table has no row " + indexPath.description());
    auto protectedTable = table;
    auto dataSource = table->dataSource();
    if (!dataSource || !dataSource->tableViewCanEditRowAtIndexPath(*table, indexPath).value_or(true))
        return failure("row " + indexPath.description() + " cannot be edited");
    auto style = UITableViewCellEditingStyle::Delete;
    if (auto delegate = table->delegate())
        style = delegate->tableViewEditingStyleForRowAtIndexPath(*table, indexPath).value_or(style);
    if (style != UITableViewCellEditingStyle::Delete)
        return failure("row " + indexPath.description() + " cannot be deleted");
    dataSource->tableViewCommitEditingStyle(*table, UITableViewCellEditingStyle::Delete, indexPath);
    if (auto window = table->window())
        window->layoutIfNeeded();
    return Status::success();
}

namespace {

// The view as a text input, focused as a person would focus it; the failure says why it cannot be typed into.
Result<TextInput*> focusedInput(const Ref<UIView>& view)
{
    auto* input = dynamic_cast<TextInput*>(view.get());
    if (!input)
        return Error { ErrorKind::InvalidInput,
            view ? UIDriver::seenAs(view) + " takes no typing" : "no view to type into" };
    if (view->isFirstResponder())
        return input;
    if (!UIDriver::isVisible(view))
        return failure(UIDriver::seenAs(view) + " cannot be seen");
    if (!view->becomeFirstResponder())
        return Error { ErrorKind::InvalidInput, UIDriver::seenAs(view) + " refused to begin editing" };
    return input;
}

Status stillEditing(const Ref<UIView>& view)
{
    if (view->isFirstResponder())
        return Status::success();
    return Error { ErrorKind::InvalidInput, UIDriver::seenAs(view) + " stopped editing" };
}

// The text cut into characters as keys type them: one code point each, a surrogate pair kept whole.
std::vector<std::string> keystrokes(std::string_view text)
{
    std::vector<std::string> keys;
    auto units = Text::toUtf16(text);
    for (size_t index = 0; index < units.size(); ++index) {
        size_t length = 1;
        if (units[index] >= 0xD800 && units[index] <= 0xDBFF && index + 1 < units.size() && units[index + 1] >= 0xDC00
            && units[index + 1] <= 0xDFFF)
            length = 2;
        keys.push_back(Text::fromUtf16(std::u16string_view(units).substr(index, length)));
        index += length - 1;
    }
    return keys;
}

}

Status UIDriver::typeText(const Ref<UIView>& input, std::string_view text)
{
    auto focused = focusedInput(input);
    if (!focused)
        return focused.error();
    for (auto& key : keystrokes(text)) {
        if (auto status = stillEditing(input); !status)
            return status;
        (*focused)->insertText(key);
    }
    return Status::success();
}

Status UIDriver::paste(const Ref<UIView>& input, std::string_view text)
{
    auto focused = focusedInput(input);
    if (!focused)
        return focused.error();
    if (!(*focused)->canPerformAction("paste:", nullptr))
        return Error { ErrorKind::InvalidInput, seenAs(input) + " does not offer paste" };
    (*focused)->insertText(std::string(text));
    return Status::success();
}

Status UIDriver::deleteBackward(const Ref<UIView>& input, int times)
{
    auto focused = focusedInput(input);
    if (!focused)
        return focused.error();
    // A negative count holds the key down until nothing is left before the cursor.
    for (int count = 0; times < 0 || count < times; ++count) {
        if (auto status = stillEditing(input); !status)
            return status;
        if (times < 0 && (*focused)->selectedRange().location == 0 && (*focused)->selectedRange().length == 0)
            break;
        (*focused)->deleteBackward();
    }
    return Status::success();
}

Status UIDriver::pressReturn(const Ref<UIView>& input)
{
    auto focused = focusedInput(input);
    if (!focused)
        return focused.error();
    (*focused)->pressReturnKey();
    return Status::success();
}

Status UIDriver::tapClearButton(const Ref<UIView>& field)
{
    auto textField = std::dynamic_pointer_cast<UITextField>(field);
    if (!textField)
        return Error { ErrorKind::InvalidInput, "no text field to clear" };
    if (!isVisible(textField->clearButton()))
        return failure("the clear button of " + seenAs(field) + " is not shown");
    return tap(textField->clearButton());
}

Status UIDriver::showKeyboard(const Ref<UIView>& input)
{
    auto focused = focusedInput(input);
    if (!focused)
        return focused.error();
    return Status::success();
}

Status UIDriver::hideKeyboard()
{
    auto responder = UIResponder::currentFirstResponder();
    if (!responder)
        return failure("nothing is editing");
    if (!responder->resignFirstResponder())
        return Error { ErrorKind::InvalidInput, "the focused field kept editing" };
    return Status::success();
}

Status UIDriver::selectPickerRow(const Ref<UIView>& picker, long row, long component)
{
    auto pickerView = std::dynamic_pointer_cast<UIPickerView>(picker);
    if (!pickerView)
        return Error { ErrorKind::InvalidInput, "no picker view" };
    if (auto alert = alertTakingTouches())
        return *alert;
    if (!isVisible(pickerView))
        return failure("the picker view cannot be seen");
    if (!pickerView->selectRowAsUser(row, component))
        return failure(
            "the picker view has no row " + std::to_string(row) + " in component " + std::to_string(component));
    return Status::success();
}

Status UIDriver::pickDate(const Ref<UIView>& datePicker, const NSDate& date)
{
    auto picker = std::dynamic_pointer_cast<UIDatePicker>(datePicker);
    if (!picker)
        return Error { ErrorKind::InvalidInput, "no date picker" };
    if (auto alert = alertTakingTouches())
        return *alert;
    if (!isVisible(picker))
        return failure("the date picker cannot be seen");
    picker->selectDateAsUser(date);
    return Status::success();
}

std::vector<CGDrawCommand> UIDriver::drawing(const Ref<UIView>& view)
{
    if (!view)
        return {};
    if (auto window = view->window())
        window->layoutIfNeeded();
    else
        view->layoutIfNeeded();
    return view->displayIfNeeded()->commands();
}
