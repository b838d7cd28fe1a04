#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the runner lists of the screen, as a person reads it: its texts, toasts and loading, and the pictures and
// controls that show no text.
namespace ScreenListing {

// The app's window, a panel in a window of its own over it (or nothing), and the tab bar, whose pictures and labels
// `tab` takes (or nothing).
struct Screen {
    Ref<UIWindow> window;
    Ref<UIWindow> panel;
    Ref<UIView> tabBar;
};

// The texts a person sees, one a line (a text on several lines as one, ShownText::asListed), of the part of the window
// in front and of the panel; then "[loading]" while a progress indicator shows, and a "[toast] TEXT" line per toast
// (identical toasts stacked at one place as one line with "×N").
void printTexts(std::ostream& out, const Screen& screen);
// The pictures on screen that take a tap and show no text, as `texts` lists them; the tab bar's, and those a labelled
// control speaks for, are left out.
std::vector<std::pair<std::string, Ref<UIView>>> pictures(const Screen& screen);
// The controls that show no text and answer to an accessibility label (a close cross, the camera's shutter), by that
// label, numbered where several share it; the back arrow and the tab bar's are left out.
std::vector<std::pair<std::string, Ref<UIView>>> labelledControls(const Screen& screen);
// The dimmed ground of a sheet, a drawer or a card over the screen, which closes it at a tap, and where a finger meets
// it (in its coordinates): a control or a view taking taps that covers the whole window over what lies beneath, and
// shows no text, picture or label of its own. The panel's first, then the window's, front first.
struct Backdrop {
    Ref<UIView> view;
    CGPoint place;
};
std::optional<Backdrop> backdrop(const Screen& screen);
// The name `texts` lists the backdrop by, and `tap` takes.
inline constexpr std::string_view backdropName = "backdrop";
// The switches in sight, in tree order and the tab bar's aside: each by the label heading its row (else its
// accessibility label), with whether it is on, as its place and colour show.
std::vector<std::pair<std::string, bool>> switches(const Screen& screen);
// The visible selected controls that carry an accessibility label, in tree order and the tab bar's aside: each label
// with the names of the pictures shown in the control.
std::vector<std::pair<std::string, std::vector<std::string>>> selectedControls(const Screen& screen);

}
