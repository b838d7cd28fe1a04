// The AlertView group of TLBUITools: system alerts and toasts, handed to the main queue.

#include "src/ui/controls/TLBUITools.h"

#include "src/network/RequestFailure.h"
#include "src/ui/base/TLToast.h"

#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

namespace {

constexpr const char* defaultTitle = "提示";
constexpr const char* defaultButtonTitle = "确定";
// A reply's empty reason is no reason: the toast says what went wrong rather than nothing. Inside a failure callback
// that is the failure it reports (the network, when nothing came); elsewhere an answer came that says nothing usable.
std::string toastText(const std::optional<std::string>& message)
{
    if (message && !message->empty())
        return *message;
    auto failure = RequestFailure::beingReported();
    auto text = failure.message();
    return text.empty() ? std::string(RequestFailure::unreadableMessage) : text;
}

// Main thread only.
void presentToast(const Ref<UIView>& view, const std::string& text, float durationSeconds, bool isOfNetworkFailure)
{
    if (!view)
        return;
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(view, text, durationSeconds);
    toast->isOfNetworkFailure = isOfNetworkFailure;
    toast->show();
}

// Read where the toast is asked for, inside the failure callback: the toast itself shows on a later turn.
bool isAskedForNetworkFailure() { return RequestFailure::beingReported().kind == RequestFailure::Kind::Network; }
}

void TLBUITools::showAlertWithMessage(const std::string& message)
{
    showAlertWithTitle(defaultTitle, message, {}, noTag, std::string(defaultButtonTitle), std::nullopt);
}

void TLBUITools::showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate)
{
    showAlertWithTitle(defaultTitle, message, delegate, noTag, std::string(defaultButtonTitle), std::nullopt);
}

void TLBUITools::showAlertWithMessage(
    const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag)
{
    showAlertWithTitle(defaultTitle, message, delegate, tag, std::string(defaultButtonTitle), std::nullopt);
}

void TLBUITools::showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate,
    const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& otherButtonTitle)
{
    showAlertWithTitle(defaultTitle, message, delegate, noTag, cancelButtonTitle, otherButtonTitle);
}

void TLBUITools::showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate,
    long tag, const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& otherButtonTitle)
{
    showAlertWithTitle(defaultTitle, message, delegate, tag, cancelButtonTitle, otherButtonTitle);
}

void TLBUITools::showAlertWithTitle(const std::string& title, const std::string& message)
{
    showAlertWithTitle(title, message, {}, noTag, std::string(defaultButtonTitle), std::nullopt);
}

void TLBUITools::showAlertWithTitle(
    const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate)
{
    showAlertWithTitle(title, message, delegate, noTag, std::string(defaultButtonTitle), std::nullopt);
}

void TLBUITools::showAlertWithTitle(
    const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag)
{
    showAlertWithTitle(title, message, delegate, tag, std::string(defaultButtonTitle), std::nullopt);
}

void TLBUITools::showAlertWithTitle(const std::string& title, const std::string& message,
    const WeakRef<UIAlertViewDelegate>& delegate, const std::optional<std::string>& cancelButtonTitle,
    const std::optional<std::string>& otherButtonTitle)
{
    showAlertWithTitle(title, message, delegate, noTag, cancelButtonTitle, otherButtonTitle);
}

void TLBUITools::showAlertWithTitle(const std::string& title, const std::string& message,
    const WeakRef<UIAlertViewDelegate>& delegate, long tag, const std::optional<std::string>& cancelButtonTitle,
    const std::optional<std::string>& otherButtonTitle)
{
    std::string shownTitle = title.empty() ? defaultTitle : title;
    // Always later, also from the main thread, so that the caller's current work ends first.
    DispatchQueue::main()->async([shownTitle, message, delegate, tag, cancelButtonTitle, otherButtonTitle] {
        auto alert = std::make_shared<UIAlertView>();
        std::vector<std::string> otherTitles;
        if (otherButtonTitle)
            otherTitles.push_back(*otherButtonTitle);
        alert->initWithTitle(shownTitle, message, delegate, cancelButtonTitle, otherTitles);
        if (tag != noTag)
            alert->tag = tag;
        alert->show();
    });
}

void TLBUITools::showToastWithMessage(const std::optional<std::string>& message)
{
    // The key window is looked up on the main thread, where the application lives.
    std::string text = toastText(message);
    DispatchQueue::main()->async([text, isOfNetworkFailure = isAskedForNetworkFailure()] {
        presentToast(UIApplication::sharedApplication()->keyWindow(), text, toastDuration, isOfNetworkFailure);
    });
}

void TLBUITools::showToastWithView(const Ref<UIView>& view, const std::optional<std::string>& message)
{
    showToastWithView(view, message, toastDuration);
}

void TLBUITools::showToastWithView(
    const Ref<UIView>& view, const std::optional<std::string>& message, float durationSeconds)
{
    WeakRef<UIView> weakView = view;
    std::string text = toastText(message);
    DispatchQueue::main()->async([weakView, text, durationSeconds, isOfNetworkFailure = isAskedForNetworkFailure()] {
        presentToast(weakView.lock(), text, durationSeconds, isOfNetworkFailure);
    });
}
