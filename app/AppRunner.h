#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <iosfwd>
#include <string>
#include <string_view>

class RunnerAppDelegate;
class SBNavigationController;

// The headless app as a person meets it from a terminal: an application delegate that owns one window whose
// root is the control specimen menu, driven one command a line. Every command's output ends with a line "---",
// so a program reading up to it never waits for more. The runner works on the manual clock: `wait` moves it,
// and network replies arrive in real time while the loop turns for them. Main thread only.
class AppRunner {
public:
    // Installs the application delegate and makes its window key and visible. Output goes to `out`.
    explicit AppRunner(std::ostream& out);
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    // The texts on screen, then "---".
    void printTexts();
    // Runs one command line; answers false for quit.
    bool run(std::string_view line);
    // Whether a command has failed (an "error:" line) since the start.
    bool hasFailed() const { return _hasFailed; }

    // The longest `wait` (seconds of the app's clock).
    static constexpr double longestWaitSeconds = 600;

    Ref<UIWindow> window() const;
    Ref<SBNavigationController> navigation() const { return _navigation; }

private:
    void settle();
    void report(const std::string& problem);
    std::string tap(std::string_view text);
    std::string type(std::string_view text);
    std::string scroll(std::string_view argument);
    std::string back();
    std::string wait(std::string_view argument);

    std::ostream& _out;
    Ref<RunnerAppDelegate> _delegate;
    Ref<SBNavigationController> _navigation;
    bool _hasFailed { false };
};
