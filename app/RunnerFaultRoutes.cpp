#include "app/RunnerFaultRoutes.h"

#include "app/AppRunner.h"
#include "app/BookingLog.h"
#include "app/RunnerSupport.h"
#include "src/ui/base/MBProgressHUD.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Sandbox.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/ParsedURL.h"
#include "platform/testing/ScreenLook.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/LayoutPasses.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// What a broken back end sends instead of the reply: a server's error page, or a page that is not JSON with a success
// status (a gateway's sign-in or a maintenance page between the app and the store).
HTTPTransferResult faultReplyTo(const HTTPTransfer& transfer, RunnerFaultRoutes::Fault fault)
{
    bool isServerError = fault == RunnerFaultRoutes::Fault::ServerError;
    std::string body = isServerError
        ? "<html><head><title>500 Internal Server Error</title></head><body><h1>Internal Server "
          "Error</h1></body></html>"
        : "<!DOCTYPE html><html><head><title>Gateway</title></head><body><p>Gateway</p></body></html>";
    HTTPTransferResult result;
    result.response.URL = transfer.URL;
    result.response.statusCode = isServerError ? 500 : 200;
    result.response.allHeaderFields.add("Content-Type", "text/html; charset=utf-8");
    result.response.allHeaderFields.add("Content-Length", std::to_string(body.size()));
    result.bytesReceived = static_cast<long long>(body.size());
    result.body = std::move(body);
    return result;
}

}

std::optional<RunnerFaultRoutes::Fault> RunnerFaultRoutes::faultNamed(std::string_view word)
{
    if (word == "500")
        return Fault::ServerError;
    if (word == "text")
        return Fault::NotJSON;
    return std::nullopt;
}

void RunnerFaultRoutes::set(std::string path, std::optional<Fault> fault)
{
    std::lock_guard lock(_mutex);
    if (fault)
        _faults[std::move(path)] = *fault;
    else
        _faults.erase(path);
    if (!_isInstalled)
        installLocked();
}

void RunnerFaultRoutes::installLocked()
{
    _isInstalled = true;
    auto& engine = HTTPTransferEngine::shared();
    engine.setLocalResponder([this, answerElse = engine.localResponder()](
                                 const HTTPTransfer& transfer) -> std::optional<HTTPTransferResult> {
        std::optional<Fault> fault;
        if (auto url = ParsedURL::parse(transfer.URL)) {
            std::lock_guard lock(_mutex);
            if (auto found = _faults.find(url->path); found != _faults.end())
                fault = found->second;
        }
        if (fault)
            return faultReplyTo(transfer, *fault);
        return answerElse ? answerElse(transfer) : std::nullopt;
    });
}

std::string AppRunner::fault(std::string_view argument)
{
    // "file NAME": a file the app keeps, damaged as a full disk or a crash mid-write leaves one.
    if (argument.starts_with("file ")) {
        auto name = RunnerSupport::trimmed(argument.substr(5));
        bool isWithin = !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
        auto path = Sandbox::homePath() + "/" + std::string(name);
        if (!isWithin)
            return "fault file needs a file of the app's folders, such as \"fault file "
                   "Documents/fjp_citylistdic.plist\"";
        if (!std::filesystem::is_regular_file(path))
            return "the app keeps no file " + std::string(name);
        return FileIO::writeFileAtomically(path, "not a property list") ? std::string()
                                                                        : "cannot write " + std::string(name);
    }
    auto space = argument.rfind(' ');
    auto word
        = space == std::string_view::npos ? std::string_view() : RunnerSupport::trimmed(argument.substr(space + 1));
    auto path
        = space == std::string_view::npos ? std::string_view() : RunnerSupport::trimmed(argument.substr(0, space));
    auto fault = RunnerFaultRoutes::faultNamed(word);
    if (path.empty() || path.front() != '/' || (!fault && word != "off"))
        return "fault needs a path and what it answers, 500 or text (or off), such as \"fault /mobile/login.jsp 500\", "
               "or a file of the app's to damage, \"fault file NAME\"";
    if (!_store)
        return "fault needs the demo store: a back end of its own answers as it answers";
    if (!_faultRoutes)
        _faultRoutes = std::make_shared<RunnerFaultRoutes>();
    _faultRoutes->set(std::string(path), fault);
    return {};
}

namespace {

// Whether views of a class are toasts and whether they are indicators, by the name each class gives: a screen has a
// few dozen classes over its thousands of views.
using ToastClasses = std::unordered_map<const char*, std::pair<bool, bool>>;

// The toasts and the indicators of the tree, each kind in drawing order: the tree is walked before every wait, once
// for both.
void collectToastsAndIndicators(const Ref<UIView>& view, ToastClasses& classes, std::vector<Ref<UIView>>& toasts,
    std::vector<Ref<UIView>>& indicators)
{
    auto [kind, isNew] = classes.try_emplace(view->className());
    if (isNew)
        kind->second = { view->isKindOfClass("TLToast"), view->isKindOfClass("MBProgressHUD") };
    if (kind->second.first)
        toasts.push_back(view);
    if (kind->second.second)
        indicators.push_back(view);
    for (auto& subview : view->subviews())
        collectToastsAndIndicators(subview, classes, toasts, indicators);
}

// The toasts and the indicators of a window as last walked: while no subview has come, gone or moved anywhere since,
// the walk would find the same.
struct WalkedWindow {
    WeakRef<UIWindow> window;
    std::uint64_t subviewChanges { 0 };
    std::vector<WeakRef<UIView>> toasts;
    std::vector<WeakRef<UIView>> indicators;
};

// The views, or nothing when one of them has gone.
std::optional<std::vector<Ref<UIView>>> lockedAll(const std::vector<WeakRef<UIView>>& views)
{
    std::vector<Ref<UIView>> locked;
    for (auto& view : views) {
        locked.push_back(view.lock());
        if (!locked.back())
            return std::nullopt;
    }
    return locked;
}

std::vector<WeakRef<UIView>> weakAll(const std::vector<Ref<UIView>>& views) { return { views.begin(), views.end() }; }

// The toasts and the indicators of the window, walked again only when subviews have changed since it was last walked.
std::pair<std::vector<Ref<UIView>>, std::vector<Ref<UIView>>> toastsAndIndicatorsOf(
    const Ref<UIWindow>& window, std::vector<WalkedWindow>& walked, ToastClasses& classes)
{
    auto changes = subviewChangesSoFar();
    std::erase_if(walked, [](const WalkedWindow& each) { return each.window.expired(); });
    auto kept = std::find_if(
        walked.begin(), walked.end(), [&](const WalkedWindow& each) { return each.window.lock() == window; });
    if (kept != walked.end() && kept->subviewChanges == changes) {
        auto toasts = lockedAll(kept->toasts);
        auto indicators = lockedAll(kept->indicators);
        if (toasts && indicators)
            return { std::move(*toasts), std::move(*indicators) };
    }
    std::vector<Ref<UIView>> toasts;
    std::vector<Ref<UIView>> indicators;
    collectToastsAndIndicators(window, classes, toasts, indicators);
    WalkedWindow walk { window, changes, weakAll(toasts), weakAll(indicators) };
    if (kept != walked.end())
        *kept = std::move(walk);
    else
        walked.push_back(std::move(walk));
    return { std::move(toasts), std::move(indicators) };
}

}

void watchToastsFor(const std::shared_ptr<BookingLog>& log)
{
    struct Noted {
        WeakRef<UIView> view;
        std::string text;
    };
    auto noted = std::make_shared<std::vector<Noted>>();
    auto walked = std::make_shared<std::vector<WalkedWindow>>();
    std::weak_ptr<BookingLog> weakLog = log;
    auto observer = CFRunLoopObserver::createWithHandler(true, [weakLog, noted, walked](CFRunLoopObserver& observer) {
        auto log = weakLog.lock();
        if (!log) {
            observer.invalidate();
            return;
        }
        std::erase_if(*noted, [](const Noted& entry) { return entry.view.expired(); });
        // Each toast's window is laid out and read once for all toasts of the turn.
        ScreenLook look;
        auto note = [&](const Ref<UIView>& view) {
            if (!UIDriver::isVisible(view))
                return;
            std::string text;
            for (auto& line : UIDriver::visibleTexts(view))
                text += (text.empty() ? "" : " ") + line;
            if (text.empty())
                return;
            bool isNoted = std::any_of(noted->begin(), noted->end(),
                [&](const Noted& entry) { return entry.view.lock() == view && entry.text == text; });
            if (isNoted)
                return;
            noted->push_back({ view, text });
            log->noteToast(text);
        };
        ToastClasses classes;
        for (auto& window : UIApplication::sharedApplication()->windows()) {
            for (auto& view : toastsAndIndicatorsOf(window, *walked, classes).first)
                note(view);
            // Noting a toast may lay the window out, which may take indicators away or bring new ones.
            for (auto& view : toastsAndIndicatorsOf(window, *walked, classes).second) {
                // A text-only indicator is a hint that goes by itself, as `texts` lists it.
                if (std::static_pointer_cast<MBProgressHUD>(view)->mode() == MBProgressHUDMode::Text)
                    note(view);
            }
        }
    });
    NSRunLoop::mainRunLoop().addObserver(observer, RunLoopMode::Common);
}
