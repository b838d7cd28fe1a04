#include "app/AppRunner.h"

#include "app/BookingLog.h"
#include "app/ContactVerb.h"
#include "app/PayKitVerb.h"
#include "app/PhotoVerb.h"
#include "app/RunnerFaultRoutes.h"
#include "app/RunnerSupport.h"
#include "app/ShareKitVerb.h"
#include "app/ShotVerb.h"
#include "demo/store/DemoChatPeer.h"
#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"

#include "platform/core/PacedWork.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/TestApp.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIMenuController.h"
#include "platform/ui/UIMotionEvents.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIViewControllerTransitioning.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

using RunnerSupport::failure;
using RunnerSupport::trimmed;

// What a command leaves on the output after its own lines.
enum class AppRunner::VerbEnd {
    ShowsTheScreen, // The screen's texts, then "---".
    ListsPictures, // The screen's texts with the pictures that take a tap, then "---".
    ShowsNothing, // "---" alone.
    EndsTheRun, // "---" alone, and the run ends.
};

// Whether a command needs the app in front: a finger on the screen (a touch, a key) does, while another app is open
// over it.
enum class AppRunner::VerbReach {
    Anywhere,
    TheScreen,
};

// One command: its word; the forms of its argument as `help` lists them, each after the word (none for another word
// of the command before it, which `help` leaves out); what it lacks when given no argument, for the commands that
// need one; what it does, answering the problem or "".
struct AppRunner::Verb {
    std::string_view name;
    std::vector<std::string_view> forms;
    std::string_view needs;
    VerbReach reach;
    std::string (*handler)(AppRunner& runner, std::string_view argument);
    VerbEnd end { VerbEnd::ShowsTheScreen };
};

namespace {

// Where the location stand-ins put the device from their next start on: "LAT LON", or "fail" for no fix.
std::string locateVerb(std::string_view argument)
{
    if (argument == "fail") {
        CLLocationManager::setAutomaticFix(std::nullopt);
        return "";
    }
    double latitude = 0;
    double longitude = 0;
    char rest = 0;
    if (std::sscanf(std::string(argument).c_str(), "%lf %lf %c", &latitude, &longitude, &rest) != 2)
        return "locate needs LAT LON or fail";
    // A place on the earth: a latitude beyond a pole or a longitude past the date line is no position a device has.
    if (!(std::abs(latitude) <= 90) || !(std::abs(longitude) <= 180))
        return "locate needs a latitude from -90 to 90 and a longitude from -180 to 180";
    CLLocationManager::setAutomaticFix(CLLocationCoordinate2D { latitude, longitude });
    return "";
}

// The demo customer service sends the logged-in chat account a command ("im system TEXT" a system notice).
std::string imVerb(std::string_view argument)
{
    auto peer = std::dynamic_pointer_cast<DemoChatPeer>(EaseMob::sharedInstance()->peer());
    if (!peer)
        return "no chat service runs";
    auto space = argument.find(' ');
    std::string kind(argument.substr(0, space));
    std::string text(space == std::string_view::npos ? std::string_view() : argument.substr(space + 1));
    if (kind == "system" && text.empty())
        return "im system needs a text";
    if (!peer->sendServiceCommand(kind, text))
        return "im busy|offline|end|evaluate|system TEXT, while the chat account is logged in";
    return "";
}

// The pasteboard's text on one line: breaks are written as "\r" and "\n".
std::string pasteboardLine()
{
    std::string text;
    for (char c : UIPasteboard::generalPasteboard()->string().value_or(""))
        text += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return "[pasteboard] " + text + "\n";
}

// The text inputs a person sees, the screen's window first, then a panel's over it, each in the order of its tree.
std::vector<Ref<UIView>> shownInputs(const std::vector<Ref<UIWindow>>& windows)
{
    std::vector<Ref<UIView>> inputs;
    for (auto& root : windows) {
        if (!root)
            continue;
        for (auto& view : UIDriver::findAllByClass(root, "UIView")) {
            if ((view->isKindOfClass("UITextField") || view->isKindOfClass("UITextView")) && UIDriver::isVisible(view))
                inputs.push_back(view);
        }
    }
    return inputs;
}

// The label at the left of an input in its row, as a person reads what the field is for.
std::string headingOf(const Ref<UIView>& input)
{
    auto rect = input->convertRectToView(input->bounds(), nullptr);
    double middle = CGRectGetMidY(rect);
    std::string heading;
    double nearest = 0;
    auto container = input->superview();
    for (int level = 0; container && level < 2 && heading.empty(); ++level, container = container->superview()) {
        for (auto& view : UIDriver::findAllByClass(container, "UILabel")) {
            auto text = trimmed(std::static_pointer_cast<UILabel>(view)->text());
            if (text.empty() || !UIDriver::isVisible(view) || view->isDescendantOfView(input))
                continue;
            auto labelRect = view->convertRectToView(view->bounds(), nullptr);
            double distance = CGRectGetMinX(rect) - CGRectGetMinX(labelRect);
            if (middle < CGRectGetMinY(labelRect) || middle > CGRectGetMaxY(labelRect) || distance <= 0)
                continue;
            if (heading.empty() || distance < nearest) {
                heading = std::string(text);
                nearest = distance;
            }
        }
    }
    return heading;
}

// One line per input, its parts apart by tabs: its number, the label heading it, its placeholder, its text (breaks as
// "\n"), and "focused" for the one the keys go to.
std::string fieldLines(const std::vector<Ref<UIView>>& inputs)
{
    auto oneLine = [](const std::string& text) {
        std::string line;
        for (char c : text)
            line += c == '\n' ? std::string("\\n") : c == '\t' ? std::string(" ") : std::string(1, c);
        return line;
    };
    std::string lines;
    for (size_t index = 0; index < inputs.size(); ++index) {
        auto& input = inputs[index];
        std::string placeholder, text;
        if (auto field = std::dynamic_pointer_cast<UITextField>(input)) {
            placeholder = field->placeholder();
            text = field->text();
        } else if (auto view = std::dynamic_pointer_cast<UITextView>(input)) {
            text = view->text();
        }
        lines += "[field " + std::to_string(index + 1) + "]\t" + oneLine(headingOf(input)) + "\t" + oneLine(placeholder)
            + "\t" + oneLine(text) + (input->isFirstResponder() ? "\tfocused" : "") + "\n";
    }
    return lines;
}

}

const std::vector<AppRunner::Verb>& AppRunner::verbs()
{
    using Runner = AppRunner;
    using Argument = std::string_view;
    static const std::vector<Verb> table {
        { "dump", { "" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument) {
                runner.settle();
                runner._out << UIDriver::dump(runner.window());
                return std::string();
            } },
        { "fields", { "" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument) {
                runner.settle();
                auto front = runner.navigation() ? runner.navigation()->topViewController() : nullptr;
                runner._out << "[screen " << (front ? front->className() : std::string()) << "]\n"
                            << fieldLines(shownInputs({ runner.window(), runner.panelWindow() }));
                return std::string();
            } },
        { "field", { "N" }, "a number", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) {
                auto inputs = shownInputs({ runner.window(), runner.panelWindow() });
                auto number = RunnerSupport::parseNumber(argument);
                if (!number || *number < 1 || *number > static_cast<double>(inputs.size()) || *number != std::floor(*number))
                    return "the screen shows " + std::to_string(inputs.size()) + " fields, not " + std::string(argument);
                return runner.settledAfter(failure(UIDriver::tap(inputs[static_cast<size_t>(*number) - 1])));
            } },
        { "texts", { "" }, "", VerbReach::Anywhere, [](Runner&, Argument) { return std::string(); },
            VerbEnd::ListsPictures },
        { "tap", { "TEXT", "TEXT N", "backdrop", "#TAG" }, "a text", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) {
                if (argument.size() > 1 && argument.front() == '#')
                    return runner.tapTag(argument.substr(1));
                return runner.tap(argument);
            } },
        { "doubletap", { "TEXT" }, "a text", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.doubleTap(argument); } },
        { "tapat", { "CLASS X Y" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.tapAt(argument); } },
        { "hold", { "TEXT" }, "a text", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.hold(argument); } },
        { "index", { "TITLE" }, "a title", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.chooseIndex(argument); } },
        { "type", { "TEXT" }, "a text", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.type(argument); } },
        { "paste", { "TEXT" }, "a text", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.paste(argument); } },
        { "delete", { "[N]" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.deleteBackward(argument); } },
        { "return", { "" }, "", VerbReach::TheScreen, [](Runner& runner, Argument) { return runner.pressReturn(); } },
        { "scroll", { "DY" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.scroll(argument); } },
        { "pull", { "up|down [POINTS]" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.pull(argument); } },
        { "back", { "" }, "", VerbReach::TheScreen, [](Runner& runner, Argument) { return runner.back(); } },
        { "swipe", { "", "ROW" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) {
                return argument.empty() ? runner.swipe() : runner.swipeRow(argument);
            } },
        { "pan", { "CLASS X,Y X,Y ..." }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.pan(argument); } },
        { "wait", { "SECONDS [TEXT]", "DAYSd" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.wait(argument); } },
        { "slow", { "PATH SECONDS" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.slow(argument); } },
        { "fault", { "PATH 500|text|off", "file NAME" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.fault(argument); } },
        { "background", { "SECONDS" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.background(argument); } },
        { "alert", { "BUTTON" }, "a button title", VerbReach::TheScreen,
            [](Runner&, Argument argument) { return failure(AlertPresenter::shared().tapButton(argument)); } },
        { "tabs", { "" }, "", VerbReach::Anywhere, [](Runner& runner, Argument) { return runner.tabs(); } },
        { "tab", { "N" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.tab(argument); } },
        { "requests", { "" }, "", VerbReach::Anywhere, [](Runner& runner, Argument) { return runner.requests(); } },
        { "open", { "URL" }, "a URL", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.openURL(argument); } },
        { "push", { "JSON" }, "a JSON payload", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.push(argument); } },
        { "widget", { "JSON" }, "a JSON item", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.widget(argument); } },
        { "grant", { "PERMISSION" }, "", VerbReach::Anywhere,
            [](Runner&, Argument argument) { return grantPermission(argument); } },
        { "kit", { "pay|claim|ok|cancel|fail [APP]" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.answerOtherApp(argument); } },
        { "compose", { "send|cancel|fail" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.settledAfter(answerMessageComposer(argument)); } },
        { "pasteboard", { "" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument) {
                runner._out << pasteboardLine();
                return std::string();
            } },
        { "shake", { "" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument) {
                return runner.settledAfter(
                    UIMotionEvents::deliverShake(runner.window()) ? std::string() : "nothing on screen takes a shake");
            } },
        { "scan", { "TEXT|FILE" }, "a text", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) { return runner.scan(argument); } },
        { "photo", { "take|pick N|cancel" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) {
                auto shown = runner.window();
                auto pickOnTheScreen = [&runner](size_t number) { return runner.pickPhotoOnTheScreen(number); };
                return runner.settledAfter(shown ? photoVerb(argument, *shown, pickOnTheScreen) : "no window shows");
            } },
        { "crop", { "" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument) {
                auto shown = runner.window();
                return runner.settledAfter(shown ? cropVerb(*shown) : "no window shows");
            } },
        { "contact", { "NAME|cancel" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) {
                auto shown = runner.window();
                return runner.settledAfter(shown ? contactVerb(argument, *shown) : "no window shows");
            } },
        { "shot", { "FILE [#TAG]" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) {
                runner.settle();
                return takeShot(argument, runner._out);
            } },
        { "im", { "busy|offline|end|evaluate|system TEXT" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.settledAfter(imVerb(argument)); } },
        { "menu", { "TITLE" }, "", VerbReach::TheScreen,
            [](Runner& runner, Argument argument) {
                // An item of the edit menu a long press showed.
                std::string title(argument);
                bool chosen = UIMenuController::sharedMenuController()->chooseItem(title);
                return runner.settledAfter(chosen ? std::string() : "no shown menu has the item \"" + title + "\"");
            } },
        { "locate", { "LAT LON|fail" }, "", VerbReach::Anywhere,
            [](Runner&, Argument argument) { return locateVerb(argument); } },
        { "orderstate", { "MODULE paid|unpaid|expired|cancelled|off" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument argument) { return runner.orderStateVerb(argument); } },
        { "expire", { "" }, "", VerbReach::Anywhere, [](Runner& runner, Argument) { return runner.expireVerb(); } },
        { "help", { "" }, "", VerbReach::Anywhere,
            [](Runner& runner, Argument) {
                runner._out << helpText() << '\n';
                return std::string();
            },
            VerbEnd::ShowsNothing },
        { "quit", { "" }, "", VerbReach::Anywhere, [](Runner&, Argument) { return std::string(); },
            VerbEnd::EndsTheRun },
        { "exit", {}, "", VerbReach::Anywhere, [](Runner&, Argument) { return std::string(); }, VerbEnd::EndsTheRun },
    };
    return table;
}

std::string AppRunner::helpText()
{
    std::string text = "commands:";
    const char* separator = " ";
    for (auto& verb : verbs()) {
        for (auto form : verb.forms) {
            text.append(separator).append(verb.name);
            if (!form.empty())
                text.append(" ").append(form);
            separator = " | ";
        }
    }
    return text;
}

bool AppRunner::run(std::string_view line)
{
    ++_lineNumber;
    line = trimmed(line);
    if (line.empty() || line.front() == '#') {
        _out << "---" << std::endl;
        return true;
    }
    auto space = line.find(' ');
    auto word = line.substr(0, space);
    auto argument = space == std::string_view::npos ? std::string_view() : trimmed(line.substr(space + 1));

    auto& table = verbs();
    auto verb = std::find_if(table.begin(), table.end(), [word](const Verb& each) { return each.name == word; });
    if (verb == table.end())
        report("unknown command \"" + std::string(word) + "\"; " + helpText());
    else if (!verb->needs.empty() && argument.empty())
        report(std::string(word) + " needs " + std::string(verb->needs));
    else if (verb->reach == VerbReach::TheScreen && !_openApp.empty())
        report(_openApp + " is open over the app: kit answers it, or background SECONDS comes back to the app",
            Problem::Refusal);
    else if (verb->reach == VerbReach::TheScreen && verb->name != "alert" && ViewControllerTransitions::isAnyInFlight())
        // A screen change takes its animation's time on the clock; a finger meanwhile meets the moving screen. An
        // alert stands above it and takes its own touches.
        report("the screen is still moving in or out, and a finger meets the moving screen: wait for it to rest",
            Problem::Refusal);
    else {
        noteInTheBookingLog(*verb, line);
        report(verb->handler(*this, argument), Problem::Refusal);
        if (verb->reach == VerbReach::TheScreen)
            letTheKeyboardArrive();
    }
    noticeHandOff();
    auto end = verb == table.end() ? VerbEnd::ShowsTheScreen : verb->end;
    if (end == VerbEnd::ShowsNothing || end == VerbEnd::EndsTheRun) {
        _out << "---" << std::endl;
        return end != VerbEnd::EndsTheRun;
    }
    for (auto& stall : PacedWork::takeStalls())
        report("the clock cannot move on: " + stall);
    // A look at the screen (`texts`) also names the pictures that take a tap; after other commands they would
    // only repeat.
    printTexts(end == VerbEnd::ListsPictures ? ListsPictures::Yes : ListsPictures::No);
    return true;
}

void AppRunner::letTheKeyboardArrive()
{
    // The keyboard a touch brought up rises for its animation's time, as a person sees it come, and the list holding
    // the field moves it above the keys on its arrival: the next command meets the screen a person types into.
    auto& keyboard = Keyboard::shared();
    if (!keyboard.isVisible() || !keyboard.isMoving())
        return;
    if (PacedWork::isOn())
        waitOnTheClock(Keyboard::animationDuration);
    else
        waitInRealTime(Keyboard::animationDuration);
}

void AppRunner::noteInTheBookingLog(const Verb& verb, std::string_view line)
{
    if (!_bookingLog)
        return;
    _bookingLog->noteCommandLine(_lineNumber);
    std::string screen;
    if (auto front = navigation() ? navigation()->topViewController() : nullptr)
        screen = front->className();
    // A touch of the screen, or of the other app in front, may send what the store books; a look reads what it holds.
    if (verb.reach == VerbReach::TheScreen || verb.name == "kit")
        _bookingLog->notePress(_lineNumber, std::string(line), screen);
    else if (verb.name == "texts" || verb.name == "requests")
        _bookingLog->noteLook(_lineNumber, std::string(line), screen);
}

std::string AppRunner::logBookingsTo(const std::string& path)
{
    if (!_store)
        return "the bookings are the demo store's: none runs";
    _bookingLog = BookingLog::open(path);
    if (!_bookingLog)
        return "cannot write " + path;
    _store->setBookingObserver([log = _bookingLog](const std::string& call, const std::vector<std::string>& sections) {
        log->noteBooking(call, sections);
    });
    _slowRoutes->setSendObserver([log = _bookingLog](const std::string& hostAndPath, double timeoutSeconds) {
        log->noteSend(hostAndPath, timeoutSeconds);
    });
    watchToastsFor(_bookingLog);
    return {};
}

void AppRunner::noticeHandOff()
{
    // A kit that has handed off once more, and waits, has brought its app to the front: the newest such, pay apps
    // first.
    auto payKits = payKitHandOffs();
    auto kits = shareKitHandOffs();
    size_t payKitCount = payKits.size();
    kits.insert(kits.begin(), payKits.begin(), payKits.end());
    std::optional<size_t> opened;
    for (size_t index = 0; index < kits.size(); ++index) {
        bool isNew = index >= _handOffSends.size() || kits[index].sends > _handOffSends[index];
        if (isNew && kits[index].sends > 0 && kits[index].isWaiting && !opened)
            opened = index;
    }
    _handOffSends.clear();
    for (auto& kit : kits)
        _handOffSends.push_back(kit.sends);
    // A call the person confirmed opens the dialler.
    auto calls = UIApplication::sharedApplication()->placedCalls().size();
    bool isDialling = calls > _placedCallCount;
    _placedCallCount = calls;
    if (!isDialling && !opened)
        return;
    bool wasInFront = _openApp.empty();
    _openApp = isDialling ? std::string("电话") : kits[*opened].app;
    _isOpenAppPaying = !isDialling && *opened < payKitCount;
    if (!wasInFront)
        return;
    TestApp::enterBackground();
    settle();
}

void AppRunner::returnFromTheOtherApp()
{
    if (_openApp.empty())
        return;
    _openApp.clear();
    TestApp::enterForeground();
    settle();
}

std::string AppRunner::settledAfter(std::string problem)
{
    settle();
    return problem;
}

std::string AppRunner::answerOtherApp(std::string_view argument)
{
    // The call ends, and the person is back in the app.
    if (_openApp == "电话") {
        if (argument != "ok" && argument != "cancel" && argument != "fail")
            return "kit needs ok, cancel or fail to end the call";
        returnFromTheOtherApp();
        return {};
    }
    // The other app hands its answer back through the app's URL, which brings the app to the front.
    auto problem = answerOtherAppsKit(argument);
    if (problem.empty())
        returnFromTheOtherApp();
    return problem;
}

std::string AppRunner::answerOtherAppsKit(std::string_view argument)
{
    auto space = argument.find(' ');
    auto action = argument.substr(0, space);
    auto named = space == std::string_view::npos ? std::string_view() : trimmed(argument.substr(space + 1));
    auto openWith = [this](const char* sourceApp) {
        return [this, sourceApp](const std::string& url) {
            auto answer = TestApp::openURL(url, sourceApp);
            settle();
            return answer;
        };
    };
    auto isWaitingIn = [](const std::vector<KitHandOff>& kits, std::string_view app) {
        return std::any_of(kits.begin(), kits.end(),
            [app](const KitHandOff& kit) { return kit.isWaiting && (app.empty() || kit.app == app); });
    };
    auto payKits = payKitHandOffs();
    auto shareKits = shareKitHandOffs();
    // Only the app in front hears the person; one left behind is answered by going back to it, which names it.
    bool isPayment = false;
    std::string app(named);
    if (app.empty()) {
        if (_openApp.empty()) {
            for (auto* kits : { &payKits, &shareKits }) {
                for (auto& kit : *kits) {
                    if (kit.isWaiting)
                        return "no other app is open: " + kit.app + " waits behind the app, and kit "
                            + std::string(action) + " " + kit.app + " answers there";
                }
            }
            return "no other app is open, and nothing waits in one";
        }
        app = _openApp;
        isPayment = _isOpenAppPaying;
    } else if (app == _openApp) {
        isPayment = _isOpenAppPaying;
    } else {
        // An app of both kinds (微信, 支付宝) behind the app: a payment waiting there, unless only a share or login
        // does, or the answer is a share's own.
        isPayment = isWaitingIn(payKits, app) && (action != "ok" || !isWaitingIn(shareKits, app));
        if (!isPayment && !isWaitingIn(shareKits, app))
            return "nothing waits in " + app;
    }
    if (isPayment)
        return answerPendingPayment(action, _store, openWith("com.demo.payapp"), app);
    auto answered = answerWaitingShareOrLogin(action, openWith("com.demo.socialapp"), app);
    return answered.value_or("no share or login is waiting in " + app);
}

// The demo store answers a module's orders in that state from now on ("off": as the run left them).
std::string AppRunner::orderStateVerb(std::string_view argument)
{
    if (!_store)
        return "orderstate needs the demo store";
    auto space = argument.find(' ');
    if (space == std::string_view::npos)
        return "orderstate needs MODULE and paid, unpaid, expired, cancelled or off";
    std::string module(argument.substr(0, space));
    std::string word(argument.substr(space + 1));
    std::optional<std::string> problem;
    _store->changeState([&](DemoState& state) { problem = DemoOrderStates::set(state, module, word); });
    return problem.value_or("");
}

// The demo store ends the session: the next call that needs a login is answered as an expired session.
std::string AppRunner::expireVerb()
{
    if (!_store)
        return "expire needs the demo store";
    _store->changeState([](DemoState& state) { state.logOut(); });
    return "";
}
