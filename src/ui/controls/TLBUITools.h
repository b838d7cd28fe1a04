#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSParagraphStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MBProgressHUD;

// Class operations that screens call instead of the platform: alerts titled "提示" with the button "确定",
// toasts with the default duration and failure text, the progress indicator, the bottom tab bar, picture
// address checks and text measuring. Alerts and toasts may be asked for from any thread: they are shown on a
// later turn of the main loop. Everything else runs on the main thread.
class TLBUITools : public NSObject {
    TULO_OBJECT(TLBUITools, NSObject)
public:
    // The tag value that stands for "no tag".
    static constexpr long noTag = 2147483647;
    // Seconds.
    static constexpr float toastDuration = 1.5f;

    // Alerts (the AlertView group). A missing or empty title becomes "提示"; the cancel button has index 0 and
    // the other button index 1; the delegate is held weakly and tells alerts apart by their tag.
    static void showAlertWithMessage(const std::string& message);
    static void showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate);
    static void showAlertWithMessage(
        const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag);
    static void showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate,
        const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& otherButtonTitle);
    static void showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag,
        const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& otherButtonTitle);
    static void showAlertWithTitle(const std::string& title, const std::string& message);
    static void showAlertWithTitle(
        const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate);
    static void showAlertWithTitle(
        const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag);
    static void showAlertWithTitle(const std::string& title, const std::string& message,
        const WeakRef<UIAlertViewDelegate>& delegate, const std::optional<std::string>& cancelButtonTitle,
        const std::optional<std::string>& otherButtonTitle);
    static void showAlertWithTitle(const std::string& title, const std::string& message,
        const WeakRef<UIAlertViewDelegate>& delegate, long tag, const std::optional<std::string>& cancelButtonTitle,
        const std::optional<std::string>& otherButtonTitle);

    // Toasts (the AlertView group). Without a message, or with an empty one (a failure reply without its reason),
    // the toast says the failure a failure callback is reporting, else the text for a reply that could not be
    // used (RequestFailure). A view that has gone by the time the toast is shown gets none.
    static void showToastWithMessage(const std::optional<std::string>& message);
    static void showToastWithView(const Ref<UIView>& view, const std::optional<std::string>& message);
    static void showToastWithView(
        const Ref<UIView>& view, const std::optional<std::string>& message, float durationSeconds);

    // The progress indicator: shown at once, animated, with the text and a box of black at 70 %.
    static Ref<MBProgressHUD> showHud(const Ref<UIView>& view, const std::string& text);
    static void hideHUDForView(const Ref<UIView>& view);

    // The bottom tab bar of the tab bar manager slides in or out (over 0.3 seconds when animated).
    static void showBottomView(bool show, bool animated);
    static void showBottomView(bool show);

    // Web addresses.
    static bool tlCheckURL(std::string_view text);
    // An http or https address with a non-empty path once percent-escaped.
    static bool tlCheckImageURL(std::string_view text);

    // Pixels to points: 0 stays 0, anything else at least one pixel, divided by the screen's scale.
    static double scaleAdaptWidth(double pixels);
    // The size the text needs within the constraint, whole points.
    static CGSize getTextFrameWithText(
        const std::string& text, const Ref<UIFont>& font, CGSize constraint, NSLineBreakMode lineBreakMode);
    static long getTextAllRowWithText(
        const std::string& text, const Ref<UIFont>& font, CGSize constraint, NSLineBreakMode lineBreakMode);
    // The text cut to the row limit with "..." before the suffix: a dictionary of texts "str", "height" (whole
    // points written "%.2f"), "rows" and "iSoverMaxRow" ("Y" when cut to the limit, else "N").
    static Json getTrunkStringForMore(
        const std::string& text, const std::string& suffix, double width, double fontSize, long maxRows);
    // Blanks as wide as the image plus a margin, to leave room for an image drawn at the start of a text.
    static std::string spaceStringWithImage(const Ref<UIImage>& image, const Ref<UIFont>& font);
    // The size scaled by one factor against the bounding size.
    static CGSize size(CGSize size, CGSize boundingSize);

    // Ready-made views.
    static Ref<UILabel> getCellCommonLabelWithSize(
        const CGRect& frame, const Ref<UIColor>& textColor, double fontSize, const std::string& text);
    static Ref<UIButton> getBlackBackButton(const std::string& title);
    // "first second", part i (first, blank, second) in colour i and font i; entries past the third are ignored.
    static Ref<NSAttributedString> attributedthestring(const std::string& first, const std::string& second,
        const std::vector<Ref<UIColor>>& colors, const std::vector<Ref<UIFont>>& fonts);

    // The controller that owns the view, found from its superview up; nothing without one.
    static Ref<UIViewController> getCurVCWithView(const Ref<UIView>& view);
    // True for a base screen or a hybrid page screen that does not allow the swipe-back gesture.
    static bool notAllowUseHandleBack(const Ref<NSObject>& controller);
};
