#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

// The headless app runner: one window whose root is the control specimen menu, driven one command a line
// from stdin or a script file. The runner keeps the manual clock so that `wait` moves time exactly; network
// replies still arrive in real time while it turns the run loop.
namespace {

constexpr const char* helpText = "commands: dump | texts | tap TEXT | type TEXT | scroll DY | back | "
                                 "wait SECONDS | alert BUTTON | help | quit";

// Real time the loop turns for each tenth of a second that `wait` moves the clock, so that network replies and
// background work can arrive.
constexpr double realSecondsPerStep = 0.02;
constexpr double clockStepSeconds = 0.1;

std::string_view trimmed(std::string_view text)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

class AppRunner {
public:
    AppRunner()
    {
        auto bounds = UIScreen::mainScreen()->bounds();
        _window = std::make_shared<UIWindow>();
        _window->initWithFrame(bounds);
        _navigation = std::make_shared<SBNavigationController>();
        _navigation->initWithRootViewController(makeRootScreen());
        _window->setRootViewController(_navigation);
        _window->makeKeyAndVisible();
        settle();
    }

    void printTexts()
    {
        settle();
        for (auto& text : UIDriver::visibleTexts(_window))
            std::cout << text << '\n';
        if (auto alert = AlertPresenter::shared().topAlert()) {
            std::cout << "[alert] " << alert->alertTitle();
            if (!alert->alertMessage().empty())
                std::cout << ": " << alert->alertMessage();
            for (auto& button : alert->alertButtonTitles())
                std::cout << " [" << button << "]";
            std::cout << '\n';
        }
        std::cout << "---" << std::endl;
    }

    // Answers false for quit.
    bool run(std::string_view line)
    {
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            return true;
        auto space = line.find(' ');
        auto verb = line.substr(0, space);
        auto argument = space == std::string_view::npos ? std::string_view() : trimmed(line.substr(space + 1));

        if (verb == "quit" || verb == "exit")
            return false;
        if (verb == "help") {
            std::cout << helpText << std::endl;
            return true;
        }
        if (verb == "dump") {
            settle();
            std::cout << UIDriver::dump(_window);
            printTexts();
            return true;
        }
        if (verb == "texts") {
            printTexts();
            return true;
        }
        if (verb == "tap")
            report(argument.empty() ? "tap needs a text" : failure(UIDriver::tapText(_window, argument)));
        else if (verb == "type")
            report(argument.empty() ? "type needs a text" : type(argument));
        else if (verb == "scroll")
            report(scroll(argument));
        else if (verb == "back")
            report(back());
        else if (verb == "wait")
            report(wait(argument));
        else if (verb == "alert")
            report(argument.empty() ? "alert needs a button title"
                                    : failure(AlertPresenter::shared().tapButton(argument)));
        else
            report("unknown command \"" + std::string(verb) + "\"; " + helpText);
        printTexts();
        return true;
    }

private:
    static Ref<UIViewController> makeRootScreen()
    {
        if (auto menu = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFYSMainVC")))
            return menu;
        return std::make_shared<SBViewController>();
    }

    // Runs what is pending now (blocks posted to the main queue, transitions), without moving the clock.
    void settle()
    {
        NSRunLoop::mainRunLoop().runOnce();
        UIViewController::finishTransitionsInFlight();
        NSRunLoop::mainRunLoop().runOnce();
    }

    static std::string failure(const Status& status) { return status ? std::string() : status.error().message; }

    static void report(const std::string& problem)
    {
        if (!problem.empty())
            std::cout << "error: " << problem << '\n';
    }

    std::string type(std::string_view text)
    {
        Ref<UIView> input = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
        if (!input) {
            for (auto& candidate : UIDriver::findAllByClass(_window, "UITextField")) {
                if (UIDriver::isVisible(candidate)) {
                    input = candidate;
                    break;
                }
            }
        }
        if (!input)
            return "no text field or text view to type into";
        return failure(UIDriver::typeText(input, text));
    }

    std::string scroll(std::string_view argument)
    {
        auto dy = parseNumber(argument);
        if (!dy)
            return "scroll needs a number of points, such as \"scroll 200\"";
        for (auto& view : UIDriver::findAllByClass(_window, "UIScrollView")) {
            if (!UIDriver::isVisible(view))
                continue;
            auto scrollView = std::static_pointer_cast<UIScrollView>(view);
            auto offset = scrollView->contentOffset();
            auto inset = scrollView->contentInset();
            double lowest = -inset.top;
            double highest
                = std::max(lowest, scrollView->contentSize().height + inset.bottom - scrollView->bounds().size.height);
            offset.y = std::clamp(offset.y + *dy, lowest, highest);
            return failure(UIDriver::scrollTo(scrollView, offset));
        }
        return "no scroll view on screen";
    }

    std::string back()
    {
        if (_navigation->viewControllers().size() < 2)
            return "already at the first screen";
        _navigation->popViewControllerAnimated(true);
        return {};
    }

    std::string wait(std::string_view argument)
    {
        auto seconds = parseNumber(argument);
        if (!seconds || *seconds < 0)
            return "wait needs a number of seconds, such as \"wait 1.5\"";
        double left = *seconds;
        while (left > 0) {
            double step = std::min(left, clockStepSeconds);
            NSRunLoop::mainRunLoop().runUntil([] { return false; }, realSecondsPerStep);
            Clock::advance(step);
            left -= step;
        }
        return {};
    }

    Ref<UIWindow> _window;
    Ref<SBNavigationController> _navigation;
};

}

int main(int argc, char** argv)
{
    std::optional<std::string> scriptPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            scriptPath = argv[++i];
        } else {
            std::cerr << "usage: tulo_app [--script FILE]\n";
            return 2;
        }
    }

    std::ifstream script;
    if (scriptPath) {
        script.open(*scriptPath);
        if (!script) {
            std::cerr << "tulo_app: cannot read " << *scriptPath << '\n';
            return 1;
        }
    }
    std::istream& input = scriptPath ? static_cast<std::istream&>(script) : std::cin;

    Clock::useManual();
    AppRunner runner;
    runner.printTexts();
    std::string line;
    while (std::getline(input, line)) {
        if (scriptPath)
            std::cout << "> " << line << '\n';
        if (!runner.run(line))
            break;
    }
    return 0;
}
