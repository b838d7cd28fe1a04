#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ScreenListing {
struct Screen;
}

class BookingLog;
class DemoStore;
class RunnerAppDelegate;
class RunnerFaultRoutes;
class RunnerSlowRoutes;

// What the runner's window shows at start.
enum class AppRunnerRoot {
    Shell, // The app launched by its own delegate: the tab bar, home first.
    Specimens, // The control specimen menu, under a delegate of the runner's own.
};

// The headless app as a person meets it from a terminal: the app launched by its delegate (or the control
// specimen menu), driven one command a line. Every command's output ends with a line "---",
// so a program reading up to it never waits for more. The runner works on the manual clock, which only the commands
// that let time pass move (`wait`, `pull` and the other drags, `hold`, `background`). Against the demo store the
// network is paced by that clock as the timers are: a reply reaches the app when the clock passes the moment it was
// sent plus its latency, and background work posts to the main thread at its moment, so that a walk's transcript
// depends on its script alone. Against a back end of its own (TULO_MOBILE_HOST), replies come in real time while a
// `wait` turns the loop for them. Main thread only.
class AppRunner {
public:
    // The demo store of a run, started and installed in the app's HTTP client (DemoStore::installInTransferEngine);
    // nothing when TULO_MOBILE_HOST is set (the app then talks to that origin) or when the store could not
    // start (then `problem` says so).
    static std::unique_ptr<DemoStore> startDemoStore(std::string& problem);
    // The person's answer "allow" to the system's question for a permission (camera, photos, location, contacts,
    // microphone, notifications), given ahead of the question, as `grant` gives it; the problem, or nothing.
    static std::string grantPermission(std::string_view name);

    // Launches the app (or installs the specimen menu's delegate) and makes its window key and visible. Output
    // goes to `out`. `store`, when given, is the demo store the app talks to (the caller keeps it running); its
    // received calls are what `requests` lists.
    // `beforeLaunch` runs once the network is paced, before the app sends anything: what it sets (a bookings log, a
    // route made slow) sees the launch's sends too.
    explicit AppRunner(std::ostream& out, AppRunnerRoot root = AppRunnerRoot::Specimens, DemoStore* store = nullptr,
        const std::function<void(AppRunner&)>& beforeLaunch = {});
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    // The texts on screen, then "---"; with Yes also a "[picture NAME]" line for each picture that takes a tap.
    enum class ListsPictures { No, Yes };
    void printTexts(ListsPictures listsPictures = ListsPictures::No);
    // Runs one command line; answers false for quit.
    bool run(std::string_view line);
    // Whether a command has failed (an "error:" line; a "refused:" line is no failure) since the start.
    bool hasFailed() const { return _hasFailed; }
    // With true, a command that did not fit the screen (nothing shows the text tapped, a cover takes the touch, no
    // list to scroll) says so on a "refused: " line, and "error: " is left to the app's own faults, a clock that
    // cannot move on and commands the runner does not know; off, all are "error: " lines, as the walks' transcripts
    // have them.
    void setSaysRefusalsApart(bool saysApart) { _saysRefusalsApart = saysApart; }
    // Paces the network and background work by the app's clock, as a runner with the demo store does from its start
    // (for a runner over another loopback back end), and gives the device a phone's processors, memory and storage in
    // place of the machine's. Needs the manual clock.
    void paceNetwork();
    // Keeps, in that file, the touches and looks of the run and every call of it that changed the demo store's records
    // (BookingLog); the problem, or "".
    std::string logBookingsTo(const std::string& path);
    // As `slow PATH SECONDS` does; the problem, or nothing.
    std::string slowRoute(std::string_view pathAndSeconds) { return slow(pathAndSeconds); }
    // As `fault PATH 500|text` does; the problem, or nothing.
    std::string faultRoute(std::string_view pathAndFault) { return fault(pathAndFault); }

    // The longest `wait` in seconds of the app's clock; longer waits are written in days ("wait 31d").
    static constexpr double longestWaitSeconds = 600;
    // The longest stay in the background, in seconds of the app's clock: a year of 366 days.
    static constexpr double longestBackgroundSeconds = 366.0 * 24 * 3600;

    Ref<UIWindow> window() const;
    // A panel that shows in a window of its own over the app (the key window, when it is another visible
    // window than the app's), or nothing.
    Ref<UIWindow> panelWindow() const;
    // The visible views showing the text, front first: the panel over the app, then the screen.
    std::vector<Ref<UIView>> visibleShowing(std::string_view text) const;
    // The navigation of the screen in front: the specimen menu's or the selected tab's, or that of a sheet presented
    // over them; nullptr when a presented screen without one is in front.
    Ref<UINavigationController> navigation() const;

private:
    // The commands, in the order `help` lists them (AppRunnerVerbs.cpp).
    enum class VerbEnd;
    struct Verb;
    static const std::vector<Verb>& verbs();
    static std::string helpText();
    enum class VerbReach;
    // `kit`: the other app's answer to the payment, share or login waiting in it, or the end of a call.
    std::string answerOtherApp(std::string_view argument);
    // A hand-off to another app (a pay app, a share's or a login's, the dialler) sends the app to the background, as a
    // phone does: it stays there, and the screen's texts name the app that is open, until `kit` answers that app or
    // the person comes back (`background`). Every hand-off brings its app to the front, also over one the person left
    // waiting; a share or payment the person came back from without an answer sends the app away no more.
    void noticeHandOff();
    void noteInTheBookingLog(const Verb& verb, std::string_view line);
    void returnFromTheOtherApp();
    // "ACTION [APP]": the answer of the app in front, or of the app named (one the person goes back to).
    std::string answerOtherAppsKit(std::string_view argument);

    void settle();
    // After a touch that brought the keyboard up (a tap on a field), the clock moves by the keyboard's rise.
    void letTheKeyboardArrive();
    // What a command answered, once what it started has run (settle).
    std::string settledAfter(std::string problem);
    // A command's problem, if any. A refusal is a command that did not fit the screen; the others are the app's faults
    // (RunnerSupport::appFault) or the runner's own (an unknown command, the clock held).
    enum class Problem { Refusal, NotARefusal };
    void report(const std::string& problem, Problem kind = Problem::NotARefusal);
    // A tap by what the screen shows; when what takes it is not the view showing the text as its own (a control laid
    // over the text, a row holding it among others), a line "[tapped …]" names it before the screen's texts.
    std::string tap(std::string_view text);
    std::string tapShown(std::string_view text);
    // "TEXT N": the N-th view in sight showing TEXT, in the order `texts` lists them (a result row that repeats what was
    // typed into the search field above it); nullopt when the argument is no such form or no view shows TEXT.
    std::optional<std::string> tapNthShowing(std::string_view argument);
    // Two quick taps of one finger: the second comes before anything the first started has answered, at the place the
    // first landed, whatever the first made that place show (a like's count in place of 赞).
    std::string doubleTap(std::string_view text);
    // What takes the tap about to be made at the shown text, as the line names it (nothing for the text's own view).
    void noteWhatTakesTheTap(std::string_view text, const Ref<UIView>& shown, const Ref<UIView>& taker);
    // The ways `tap` reaches what a person sees but no control shows as its own text, in the order tap tries them.
    // Each answers nullopt when it finds nothing, else what the tap gave.
    std::optional<std::string> tapThroughCover(std::string_view text);
    std::optional<std::string> coverOver(std::string_view text);
    bool isInTheTabBar(const Ref<UIView>& view) const;
    // Lays out the app's window and a panel's, as the screen is laid out at every turn of a phone's run loop.
    void layOutScreen();
    std::optional<std::string> tapFieldByPlaceholderOrLabel(std::string_view text);
    std::optional<std::string> tapPicture(std::string_view name);
    // The keyboard's accessory bar ("完成" …) lies in a window of its own at the top of the keyboard while the
    // keyboard shows for an input that has one, so it is listed and tapped as the rest of the screen is.
    void placeKeyboardAccessory();
    // The window, the panel over it and the tab bar, as ScreenListing reads them.
    ScreenListing::Screen listedScreen() const;
    // The pictures on screen that take a tap and show no text, as `texts` lists them; the tab bar's, which `tab`
    // takes, and those with an accessibility label, which `tap LABEL` takes, are left out.
    std::vector<std::pair<std::string, Ref<UIView>>> listedPictures();
    // The visible selected controls that carry an accessibility label, in tree order and the tab bar's aside: each
    // label with the names of the pictures shown in the control.
    std::vector<std::pair<std::string, std::vector<std::string>>> selectedControls();
    // The controls that show no text and answer to an accessibility label (a close cross, the camera's shutter, the
    // account tab's gear), by that label, as `texts` lists them and `tap LABEL` presses them; the back arrow, which
    // `back` presses, is left out.
    std::vector<std::pair<std::string, Ref<UIView>>> listedLabelledControls();
    // `photo pick N` on a photo grid of the app's own: a finger on the N-th of the library's photos `texts` lists
    // ("asset.JPG", "asset.JPG 2" …), on its selection circle where it has one (a tap elsewhere on the photo opens it).
    std::string pickPhotoOnTheScreen(size_t number);
    // A long press: a finger held on the first visible view showing the text.
    std::string hold(std::string_view text);
    std::string chooseIndex(std::string_view title);
    std::string scan(std::string_view argument);
    std::string orderStateVerb(std::string_view argument);
    std::string expireVerb();
    std::string type(std::string_view text);
    // Text copied in another app (a contacts card) pasted into the focused field, as its edit menu's 粘贴 does.
    std::string paste(std::string_view text);
    std::string deleteBackward(std::string_view argument);
    std::string pressReturn();
    std::string scroll(std::string_view argument);
    // A drag past the top ("down") or the end ("up") of the first visible list, by 100 points unless given, released
    // there.
    std::string pull(std::string_view argument);
    // A finger swiping left across the frontmost scroll view that pages sideways.
    std::string swipe();
    // A thumb's swipe to the left across the scroll view, at a thumb's speed, and the glide it sets off, to its rest.
    std::string flickLeft(const Ref<UIScrollView>& scrollView);
    // A finger swiping left across the row of a list that shows the text (a list's swipe to delete).
    std::string swipeRow(std::string_view text);
    // A finger drawn through the points of the frontmost view of the class.
    std::string pan(std::string_view argument);
    std::string back();
    // A finger on the back arrow; the problem, naming what lies over it, or nothing.
    std::string pressBackArrow(const Ref<UIView>& button);
    // The problem when something lies over the way back (the arrow, or the screen's edge a swipe starts at), naming
    // it; nothing when the way is free.
    std::string coverOverTheWayBack(const Ref<UIView>& wayBack, std::optional<CGPoint> point = std::nullopt);
    // The app's URL entry, as another app opens it.
    std::string openURL(std::string_view url);
    // A remote notification arriving while the app runs.
    std::string push(std::string_view payload);
    // The home-screen widget's tap on an item: the item goes where the widget keeps it, then the widget's entry opens.
    std::string widget(std::string_view item);
    std::string wait(std::string_view argument);
    void waitOnTheClock(double seconds);
    void waitInRealTime(double seconds);
    // "PATH SECONDS": the replies of that path take that long on the clock from now on.
    std::string slow(std::string_view argument);
    // "PATH 500|text|off": that path answers as a broken back end does from now on (app/RunnerFaultRoutes.cpp).
    std::string fault(std::string_view argument);
    // The clock moved, half a second at a time, until the screen shows the text or a picture of that name (as
    // `texts` lists them), at most `seconds`; fails when it never does.
    std::string waitFor(std::string_view seconds, std::string_view text);
    // "31d": that many days of the app's clock, passed in one jump.
    std::string waitDays(std::string_view argument);
    // The app's stay in the background for that many seconds of its clock.
    std::string background(std::string_view argument);
    std::string tapTag(std::string_view argument);
    std::string tapAt(std::string_view argument);
    std::string tabs();
    std::string tab(std::string_view argument);
    std::string requests();

    std::ostream& _out;
    const AppRunnerRoot _root;
    DemoStore* _store;
    Ref<UIApplicationDelegate> _delegate;
    Ref<UINavigationController> _navigation;
    Ref<UIWindow> _keyboardBar;
    bool _hasFailed { false };
    bool _saysRefusalsApart { false };
    std::shared_ptr<RunnerSlowRoutes> _slowRoutes;
    std::shared_ptr<RunnerFaultRoutes> _faultRoutes; // made by the first `fault`
    // The app a hand-off opened, as the phone names it; "" while the app is in front.
    std::string _openApp;
    // Whether the app in front is a pay app with a payment waiting, rather than a share or a login.
    bool _isOpenAppPaying { false };
    // The hand-offs each kit had made by the last command, pay apps first (payKitHandOffs, shareKitHandOffs).
    std::vector<size_t> _handOffSends;
    size_t _placedCallCount { 0 };
    // What took the tap under way, when the screen's texts say so; "" when the text's own view takes it.
    std::string _tookTheTap;
    std::shared_ptr<BookingLog> _bookingLog;
    int _lineNumber { 0 };
};
