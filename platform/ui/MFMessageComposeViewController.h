#pragma once

#include "platform/ui/UIViewController.h"

#include <string>
#include <vector>

class MFMessageComposeViewController;

// How the message composer ended, as the platform numbers it.
enum class MessageComposeResult : long { Cancelled = 0, Sent = 1, Failed = 2 };

// Told once when the person sends or cancels the message, or the send fails; the delegate dismisses the composer.
class MFMessageComposeViewControllerDelegate {
public:
    virtual ~MFMessageComposeViewControllerDelegate() = default;
    virtual void messageComposeViewController(MFMessageComposeViewController& controller, MessageComposeResult result)
        = 0;
};

// The system's text message composer: a screen showing the recipients and the body, with "取消" and "发送". Nothing
// leaves the device; the outcome goes to the delegate (held weakly). Whether the device can send text messages is
// the device profile's canSendText. Main thread only.
class MFMessageComposeViewController final : public UIViewController {
    TULO_OBJECT(MFMessageComposeViewController, UIViewController)
public:
    static bool canSendText();
    // The composer on screen (between its appearance and its disappearance), for the runner and tests; nullptr
    // when none shows.
    static Ref<MFMessageComposeViewController> shownComposer();

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // What the person would do on the composer: send (which may fail) or cancel. Tells the delegate.
    void finishWithResult(MessageComposeResult result);

    std::string body;
    std::vector<std::string> recipients;
    WeakRef<MFMessageComposeViewControllerDelegate> messageComposeDelegate;

private:
    void cancelTapped(UIControl& sender);
    void sendTapped(UIControl& sender);
};
