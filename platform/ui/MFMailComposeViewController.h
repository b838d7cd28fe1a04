#pragma once

#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIViewController.h"

#include <string>
#include <vector>

class MFMailComposeViewController;

// How the mail composer ended, as the platform numbers it.
enum class MFMailComposeResult : long { Cancelled = 0, Saved = 1, Sent = 2, Failed = 3 };

// Told once when the person sends, saves or cancels the mail, or the send fails; the delegate dismisses the composer.
class MFMailComposeViewControllerDelegate {
public:
    virtual ~MFMailComposeViewControllerDelegate() = default;
    virtual void mailComposeController(MFMailComposeViewController& controller, MFMailComposeResult result) = 0;
};

// The system's mail composer: a screen showing the recipients, the subject, the body and the attachments, with "取消"
// (which asks whether to delete or keep the draft) and "发送". Nothing leaves the device; the outcome goes to the
// delegate (held weakly). Main thread only.
class MFMailComposeViewController final : public UIViewController, public UIActionSheetDelegate {
    TULO_OBJECT(MFMailComposeViewController, UIViewController)
public:
    // Whether the device has a mail account: the device profile's canSendMail.
    static bool canSendMail();
    // The composer on screen (between its appearing and its disappearing), for the runner's "compose".
    static Ref<MFMailComposeViewController> shownComposer();
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void setSubject(const std::string& text) { subject = text; }
    void addAttachmentData(const std::string& data, const std::string& mimeType, const std::string& fileName)
    {
        attachments.push_back({ data, mimeType, fileName });
    }
    // What the person would do on the composer: send (which may fail), save a draft or cancel. Tells the delegate.
    void finishWithResult(MFMailComposeResult result);

    std::string subject;
    std::string body;
    std::vector<std::string> toRecipients;
    struct Attachment {
        std::string data;
        std::string mimeType;
        std::string fileName;
    };
    std::vector<Attachment> attachments;
    WeakRef<MFMailComposeViewControllerDelegate> mailComposeDelegate;

    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;

private:
    void askBeforeDroppingTheDraft();
};
