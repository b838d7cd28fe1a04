#pragma once

#include "platform/core/NSDate.h"
#include "platform/core/Result.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Drives the headless screen as a user would: finds views, taps them through hit testing, reads what is
// visible, taps alert buttons. Searches run depth first from the given view, the view itself first, then its
// subviews back to front. Main thread only.
class UIDriver {
public:
    // The text a view shows: a label's text, a button's current title, a text view's text, a text field's
    // text as a person sees it (bullets for secure entry; the placeholder while empty); empty for views that
    // show none.
    static std::string textOf(const Ref<UIView>& view);

    static std::vector<Ref<UIView>> findAllByText(const Ref<UIView>& root, std::string_view text);
    // The first view that shows exactly this text, or nullptr.
    static Ref<UIView> findByText(const Ref<UIView>& root, std::string_view text);
    static Ref<UIView> findByAccessibilityLabel(const Ref<UIView>& root, std::string_view label);
    static Ref<UIView> findByTag(const Ref<UIView>& root, long long tag);
    // Views of the class or of a subclass of it.
    static std::vector<Ref<UIView>> findAllByClass(const Ref<UIView>& root, std::string_view className);
    static Ref<UIView> findByClass(const Ref<UIView>& root, std::string_view className);
    // Visible views showing the bundle image of that name (an image view's image, a button's current image or
    // background image), in tree order.
    static std::vector<Ref<UIView>> findAllByImageName(const Ref<UIView>& root, std::string_view name);

    // A picture that takes a tap and shows no text, or one that shows words, by the name a person would give it.
    struct Picture {
        std::string name;
        Ref<UIView> view;
        // Named by the words it shows.
        bool showsWords { false };
    };
    // The visible pictures under the root that take a tap whose receiver shows no text (a banner's page, a floor's
    // picture, an icon button, a map's pin), in tree order: image views, buttons without a title, and views drawn with
    // a picture of their own, that show a bundle image or a downloaded picture. A picture is named by the words it
    // shows, else by its bundle image's name, else by the last part of the address it was downloaded from (without the
    // query); a name that several share is followed by " 2", " 3" … after the first. One picture stands for each view
    // that takes the tap; a picture that shows words is read wherever it is in sight, as a text is, beside texts or
    // over what takes its tap (a guide's bubble).
    static std::vector<Picture> tappablePictures(const Ref<UIView>& root);
    // The view as a person sees it, to name it in a failure: by the texts it shows (`what shows "分享到", "微信好友",
    // "朋友圈" …`, a text on several lines as its lines joined by a space), else by the pictures it shows (`what shows
    // the pictures pop.png, guanbi`), else by its accessibility label, else by the title of the screen it is; a view
    // that shows none of these is "a blank part of the screen" it lies on, by that screen's title where it has one,
    // never by its class. A view that cannot be seen is named by what it would show.
    static std::string seenAs(const Ref<UIView>& view);
    // A kind of view a person knows by a name of its own, whatever it shows (the app's tab bar: "the tab bar"):
    // seenAs names it, and what lies in it, so. For the app's own classes, which the driver does not know.
    static void knowKindAs(std::string className, std::string name);
    // The words a bundle picture shows (a button's picture that reads 立即登录), by its bundle name, or "" for none:
    // a picture showing words is named by them, as a person reads it, rather than by its bundle name.
    static void readPicturesBy(std::function<std::string(std::string_view bundleName)> words);

    // True when the view could be seen: in a visible window, neither it nor an ancestor hidden or fully
    // transparent, not empty, and not wholly outside a clipping ancestor or its window's edge.
    static bool isVisible(const Ref<UIView>& view);
    // What is drawn at least this strong (a fill's or a picture's alpha times the alphas of the view and its holders)
    // hides what lies beneath it: nobody reads through a panel at 95 %.
    static constexpr double hidingAlpha = 0.9;
    // True when a person sees some of the view: it could be seen (isVisible), and what of it lies on the screen is
    // neither hidden by what is drawn in front of it (opaqueCoverOf) nor all under the shown keyboard. The one rule of
    // what is out of sight: the texts, pictures and buttons listed are those in sight.
    static bool isInSight(const Ref<UIView>& view);
    // True when what of the view lies on the screen is hidden, as isInSight tells: by what is drawn in front of it, or
    // by the keyboard. A view that cannot be seen at all is not "out of sight" in this sense (isVisible says so).
    static bool isOutOfSight(const Ref<UIView>& view);
    // Whether a view draws a translucent toolbar's frost: a toolbar itself, or a view that borrowed one's layer (a blur
    // view at a tab bar's back). What lies beneath it is blurred past reading.
    static bool drawsFrost(const UIView& view);
    // The view drawn in front of the view, in its window, that hides all of it that is in sight, neither holding the
    // view nor held by it: a fill or a picture that fills its view, drawn at least 90 % strong with the alphas of the
    // holders below the common one (a row's content over the buttons its swipe shows, a card over a control, a panel
    // at 95 %, the tab bar's picture over a list's last rows, a picture laid over a label). nullptr when some of the view is in sight. A person sees
    // nothing of a view so covered: its texts are not listed and no finger is aimed at it.
    static Ref<UIView> opaqueCoverOf(const Ref<UIView>& view);

    // A screen change takes its animation's time on the clock (UIViewController::transitionDuration): while one runs,
    // a finger meets the moving screen, which takes no touch. The touches below that aim at a view fail then, saying
    // so; tapAgain lands on the moving screen and reaches nothing, as a second tap of a double tap does.
    //
    // A finger down and up at the view's centre, delivered by its window through hit testing. Fails, and
    // delivers nothing, when the view cannot be seen or something else would take the touch: the view that
    // hit testing finds must be the view, inside it, or, for a view that takes no touches itself (a label),
    // the ancestor that holds it; no visible window in front of the view's window may take the touch; and the
    // shown keyboard may not lie there (a finger there presses a key) unless the view's window stands at the
    // keyboard's level or higher (the status bar's: the bar over the keys, an alert's window).
    static Status tap(const Ref<UIView>& view);
    // A finger down and up at the point (the view's coordinates), delivered through hit testing. Fails as tap, and
    // when the point lies outside the view.
    static Status tapAt(const Ref<UIView>& view, CGPoint point);
    // A finger put down at the first point (the view's coordinates), moved through the others in turn, 0.01 s of
    // tracking time apart, and lifted at the last. The first point must reach the view as for tapAt; the later
    // ones may leave it.
    static Status pan(const Ref<UIView>& view, const std::vector<CGPoint>& points);
    // Taps the first visible view that shows the text and can be tapped.
    static Status tapText(const Ref<UIView>& root, std::string_view text);
    // A finger in three steps, so that what a view shows while it is pressed can be read between them. touchDown
    // puts it on the view's centre (failing as tap does); dragOut moves it to a point 100 points below the view,
    // outside it; release lifts it where it is. A finger already down is lifted first by touchDown; dragOut and
    // release fail while none is down.
    static Status touchDown(const Ref<UIView>& view);
    static Status dragOut();
    static Status release();
    // Whether a finger on the view's centre would reach something that takes a tap: an enabled control, a table
    // or collection cell, or a view with an enabled tap gesture, being the view hit testing finds there or one
    // of its ancestors. False when the view cannot be seen or the touch would not reach it (as tap fails).
    static bool takesTap(const Ref<UIView>& view);
    // The view that a finger on the view's centre would reach and that takes the tap (the one takesTap looks for),
    // or nullptr when none would.
    static Ref<UIView> tapReceiver(const Ref<UIView>& view);
    // A finger on the centre of a view that something lies over, as a finger reaches whatever is on top there: a
    // label under a transparent button, a field a button covers. The touch goes to the view hit testing finds, when
    // that or an ancestor takes a tap. Fails, delivering nothing, when the view cannot be seen, a window above covers
    // it, what lies on top takes no tap, or what lies on top is seen over it (a visible fill: a dimmed guide, a
    // shade, a panel whose controls those are), as a finger there presses the layer rather than anything beneath it.
    static Status tapThrough(const Ref<UIView>& view);
    // True when the shown keyboard lies where a finger would press the view (its centre, or the centre of the part
    // in sight), so that the finger presses a key instead. Every touch above fails there, naming the keyboard.
    static bool liesUnderTheKeyboard(const Ref<UIView>& view);
    // What a finger on the view's centre would press in its place: the view outside it, not holding it, that takes
    // the tap there (a guide laid over the screen). nullptr when the finger reaches the view or what holds it, a
    // window above covers it, or nothing there takes a tap.
    static Ref<UIView> coverOf(const Ref<UIView>& view);
    // The disabled control that a finger on the view's centre would press (a button that waits for its form to be
    // filled in), which takes no tap; nullptr when what lies there is no control or an enabled one.
    static Ref<UIView> disabledControlAt(const Ref<UIView>& view);
    // What a finger put on the view's centre (or at the point, in the view's coordinates) would land on instead of
    // it, whether or not that takes a tap: the window in front that the finger meets there (a panel of its own), or
    // else the outermost view of the branch hit testing finds that does not hold the view (a dialog laid over the
    // screen). nullptr when the finger reaches the view, or what holds it when the view takes no touches itself.
    static Ref<UIView> whatLiesOver(const Ref<UIView>& view, std::optional<CGPoint> point = std::nullopt);
    // Taps a link of an attributed-text label (AttributedLinkLabel) or a text view where it shows `linkText`: a
    // finger down and up on the middle character of the first place the view's text holds it, through hit
    // testing. The view decides which link that is. Fails, delivering nothing, when the view cannot be seen, does
    // not show the text, or something else would take the touch.
    static Status tapLink(const Ref<UIView>& label, std::string_view linkText);
    // A finger held down at the view's centre for `seconds` of the clock (Clock::advance, so a long press
    // recognises on the way), then lifted. Fails as tap.
    static Status longPress(const Ref<UIView>& view, double seconds = 1);
    // Two taps of one finger at the view's centre, in quick succession (the clock does not move). Fails as tap.
    static Status doubleTap(const Ref<UIView>& view);
    // A finger down and up again where the last tap (tap, tapAt, tapThrough, tapLink, tapAgain) landed, on whatever
    // lies there now in the front-most window that takes the touch (a like's count in place of its 赞, the row that
    // moved up into a deleted row's place). Fails, delivering nothing, when no tap landed since forgetLastTap or its
    // window has gone (as InvalidInput), while an alert takes every touch, or where the keyboard lies.
    static Status tapAgain();
    static void forgetLastTap();
    // Two fingers down together near the view's centre (10 points either side of it) and lifted together.
    // Fails as tap.
    static Status twoFingerTap(const Ref<UIView>& view);
    // A two-finger pinch about the centre of the scroll view's visible part that multiplies its zoom scale by
    // `factor` (UIScrollView::pinch). Fails when the scroll view cannot be seen.
    static Status zoom(const Ref<UIScrollView>& scrollView, double factor);
    // Taps the button with that title on the topmost system alert or action sheet.
    static Status tapAlertButton(std::string_view title);
    // Fails, naming the alert and its buttons, while a system alert is on screen: it takes every touch until it is
    // answered, so no touch reaches what lies under it.
    static Status alertInTheWay();

    // Every text that can be seen, whole (not cut to the lines shown), in tree order, after a layout pass. A
    // hidden or fully transparent view hides its whole tree; a view outside its clipping ancestors' bounds
    // shows nothing of itself.
    static std::vector<std::string> visibleTexts(const Ref<UIView>& root);
    // The view's draw pass, as the screen would paint it now: after a layout pass, drawRect of its bounds when
    // it was marked (setNeedsDisplay, a new size) or never drew; answers what the pass recorded, in order.
    static std::vector<CGDrawCommand> drawing(const Ref<UIView>& view);
    // The tree as indented text, one view a line: class, frame as "{{x, y}, {w, h}}", the text in quotes,
    // "hidden" for a hidden view.
    static std::string dump(const Ref<UIView>& root);

    // Scrolling lists. Tables and collection views build the rows that come into view at the layout pass that
    // follows each of these, so visibleTexts and dump show them.

    // Moves the content offset as a program would (didScroll and the offset observers, no drag), then lays the
    // window out.
    static Status scrollTo(const Ref<UIScrollView>& scrollView, CGPoint offset);
    // A finger drag through the window's touches: down at the centre of the scroll view's visible part, moved
    // by `translation` in steps of at most 10 points, 0.01 s of tracking time apart (the run loop's tracking
    // mode, as during a real drag), and lifted with `velocity` (points per second): the last step is the
    // velocity's 0.01 s of travel, or for no velocity a rest in place (longer than the pan's restInterval), so
    // the finger lifts at rest and the content does not decelerate. Both are in window coordinates: a
    // finger moving up (negative y) scrolls the content down. The delegate hears the drag in the platform's
    // order; a deceleration ends when the clock passes its end (Clock::advance). Fails, and touches nothing,
    // when the scroll view cannot be seen or something else would take the touch.
    static Status drag(const Ref<UIScrollView>& scrollView, CGPoint translation, CGPoint velocity = {});
    // Taps the row as a user would: scrolls it into view, then the table's tap selection (shouldHighlight,
    // willSelect, didDeselect, didSelect). Fails when the table cannot be seen or has no such row; a
    // selection the delegate refuses is not a failure.
    static Status selectRow(const Ref<UITableView>& table, const NSIndexPath& indexPath);
    // A finger on the table's section index at the title: the table shows the section the data source names.
    // Fails when the table cannot be seen, has no such title or names no section.
    static Status chooseSectionIndexTitle(const Ref<UITableView>& table, std::string_view title);
    // Confirms a swipe-to-delete of the row: fails when the data source says it cannot be edited or the
    // delegate's editing style is not Delete, else hands the delete to the data source.
    static Status deleteRow(const Ref<UITableView>& table, const NSIndexPath& indexPath);

    // Text input, as a person at the keyboard, into a text field or text view. Each first focuses the input
    // when it is not first responder (it must be visible, and may refuse), and fails for other views.
    // One key per character (code point): one delegate question each; each allowed change is applied and
    // reported (EditingChanged and the change notification). Stops, failing, if the input stops editing.
    static Status typeText(const Ref<UIView>& input, std::string_view text);
    // The whole text in one change, as the edit menu's paste; fails when the input does not offer paste.
    static Status paste(const Ref<UIView>& input, std::string_view text);
    static Status deleteBackward(const Ref<UIView>& input, int times = 1);
    static Status pressReturn(const Ref<UIView>& input);
    // Taps a text field's clear button through its window; fails when the button is not shown.
    static Status tapClearButton(const Ref<UIView>& field);
    // The input becomes first responder, which brings the keyboard up.
    static Status showKeyboard(const Ref<UIView>& input);
    // The first responder resigns, which takes the keyboard down; fails when its delegate keeps it editing.
    static Status hideKeyboard();

    // Pickers, as a person turning the wheels: the delegate hears of the row, the date picker sends
    // ValueChanged when its date changed. Fail for a row out of range or a picker that cannot be seen.
    static Status selectPickerRow(const Ref<UIView>& picker, long row, long component);
    static Status pickDate(const Ref<UIView>& datePicker, const NSDate& date);

private:
    // True when a layer a person sees (a visible fill in front of it: a guide, a picture viewer) lies over the view's
    // centre: the view beneath is not reached, neither directly nor through it.
    static bool liesUnderALayer(const Ref<UIView>& view);
    // What takes a tap that lands on `hit`: the view itself or the first ancestor that takes taps, nullptr for none.
    static Ref<UIView> receiverOfHit(const Ref<UIView>& hit);
    // What a finger on the view's centre reaches through whatever lies on top of it, taking the tap; nullptr for none.
    static Ref<UIView> receiverThrough(const Ref<UIView>& view);
};
