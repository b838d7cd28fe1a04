/*
 * Takes an incoming call's screen from set-up to dismissal. initCallInWithSession stores the
 * session and registers the screen with the call kit, viewDidLoad builds the views, and
 * callSessionStatusChanged then moves labels, buttons and the one-second timer along and writes
 * the record. An ended call, the hang-up button, a dismissed error alert and an arriving phone
 * call all finish in close. The session has to be set before the view loads, because nameLabel
 * copies the chatter only then.
 */
#include "src/chat/screens/CallSessionViewController.h"

#include "platform/core/CTCallCenter.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/kits/EMMessage.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(CallSessionViewController,
    TULO_METHOD("initCallInWithSession:", [](CallSessionViewController& self, const Values& arguments) {
        // The call itself, or the chatter of the kit's current call.
        auto session = arguments.empty() ? nullptr : arguments[0].objectAs<EMCallSession>();
        // The argument may also be plain text naming the chatter; with neither a session nor text,
        // the screen is set up with a null session and an empty chatter.
        auto* chatter = arguments.empty() ? nullptr : arguments[0].json();
        if (!session && chatter && chatter->is_string())
            session = EaseMob::sharedInstance()->callSessionWithChatter(chatter->get<std::string>());
        // The kit knows no call with this chatter, so a bare session holding just the name is used
        // and the screen can still show it.
        if (!session && chatter && chatter->is_string()) {
            session = std::make_shared<EMCallSession>();
            session->sessionChatter = chatter->get<std::string>();
        }
        self.initCallInWithSession(session);
        return Value();
    }))

namespace {

Ref<UILabel> callLabel(const CGRect& frame, double fontSize, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(UIColor::whiteColor());
    label->setTextAlignment(NSTextAlignment::Center);
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(text);
    return label;
}

}

CallSessionViewController::~CallSessionViewController()
{
    // The timer's block holds the screen weakly, so the screen can be destroyed while the timer is
    // still scheduled. Both clean-ups are needed here for a screen that goes away without passing
    // through close.
    if (timer)
        timer->invalidate();
    EaseMob::sharedInstance()->removeCallDelegate(this);
}

void CallSessionViewController::initCallInWithSession(const Ref<EMCallSession>& session)
{
    callType = incomingCallType;
    callSession = session;
    chatter = session ? session->sessionChatter : std::string();
    callCenter = std::make_shared<CTCallCenter>();
    // The screen owns callCenter and callCenter owns the handler, so a strong capture would form a
    // cycle and keep the screen alive.
    WeakRef<CallSessionViewController> weakSelf = self<CallSessionViewController>();
    callCenter->callEventHandler = [weakSelf](const CTCall& call) {
        if (call.callState != CTCallStateIncoming)
            return;
        // The hang-up touches views and so is moved to the main queue, where the screen may
        // already be gone. The button is null until viewDidLoad has run, and a phone call arriving
        // before that is ignored.
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->hangupButton)
                strongSelf->hangupAction(*strongSelf->hangupButton);
        });
    };
    // Registered before the view exists, so a status change can arrive while the labels and
    // buttons are still null; callSessionStatusChanged deals with that by asking for the view
    // first.
    EaseMob::sharedInstance()->addCallDelegate(
        std::static_pointer_cast<EMCallManagerDelegate>(self<CallSessionViewController>()));
}

void CallSessionViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto size = UIScreen::mainScreen()->bounds().size;
    // Added first so that it lies behind everything else.
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(0, 0, size.width, size.height));
    background->setImage(UIImage::imageNamed("callBg.png"));
    view()->addSubview(background);
    statusLabel = callLabel(CGRectMake(0, 60, size.width, 20), 15, "等待接听...");
    view()->addSubview(statusLabel);
    timeLabel = callLabel(CGRectMake(0, 85, size.width, 15), 12, "");
    view()->addSubview(timeLabel);
    headerImageView = std::make_shared<UIImageView>();
    headerImageView->initWithFrame(CGRectMake((size.width - 50) / 2, 120, 50, 50));
    headerImageView->setImage(UIImage::imageNamed("chatListCellHead"));
    view()->addSubview(headerImageView);
    nameLabel = callLabel(CGRectMake(0, 180, size.width, 20), 14, chatter);
    view()->addSubview(nameLabel);

    auto target = self<CallSessionViewController>();
    // Creates a button, wires its tap to the given method and adds it to the view, leaving only
    // its look to the caller.
    auto makeButton = [&](const CGRect& frame, void (CallSessionViewController::*method)(UIControl&)) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(frame);
        button->addTarget(target, method, UIControlEvents::TouchUpInside);
        view()->addSubview(button);
        return button;
    };
    // The two switches are centred on the quarter lines: at a width of 320 they start at 60 and
    // 220, with centres at 80 and 240.
    double buttonsY = size.height - 230;
    silenceButton = makeButton(CGRectMake(size.width / 4 - 20, buttonsY, 40, 40), &CallSessionViewController::silenceAction);
    silenceButton->setImage(UIImage::imageNamed("call_silence"), UIControlState::Normal);
    silenceButton->setImage(UIImage::imageNamed("call_silence_h"), UIControlState::Selected);
    silenceButton->accessibilityLabel = "静音";
    silenceLabel = callLabel(CGRectMake(size.width / 4 - 30, buttonsY + 45, 60, 20), 13, "静音");
    view()->addSubview(silenceLabel);
    speakerOutButton
        = makeButton(CGRectMake(size.width * 3 / 4 - 20, buttonsY, 40, 40), &CallSessionViewController::speakerOutAction);
    speakerOutButton->setImage(UIImage::imageNamed("call_out"), UIControlState::Normal);
    speakerOutButton->setImage(UIImage::imageNamed("call_out_h"), UIControlState::Selected);
    speakerOutButton->accessibilityLabel = "免提";
    outLabel = callLabel(CGRectMake(size.width * 3 / 4 - 30, buttonsY + 45, 60, 20), 13, "免提");
    view()->addSubview(outLabel);
    // Mute and speaker have no use before the call is accepted, so the accepted state reveals
    // them.
    for (const auto& hidden : std::vector<Ref<UIView>> { silenceButton, silenceLabel, speakerOutButton, outLabel })
        hidden->setHidden(true);

    // These sit on the same quarter lines, 100 wide: at a width of 320 hang-up covers 30 to 130
    // and answer 190 to 290.
    double callButtonsY = size.height - 120;
    // Color components are fractions from 0 to 1, hence the floating-point division by 255.
    auto red = UIColor::colorWithRed(191 / 255.0, 48 / 255.0, 49 / 255.0, 1);
    hangupButton = makeButton(CGRectMake(size.width / 4 - 50, callButtonsY, 100, 40), &CallSessionViewController::hangupAction);
    answerButton
        = makeButton(CGRectMake(size.width * 3 / 4 - 50, callButtonsY, 100, 40), &CallSessionViewController::answerAction);
    for (auto [button, title] : { std::pair { hangupButton, "挂断" }, std::pair { answerButton, "接听" } }) {
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        button->setBackgroundColor(red);
    }
    callLength = 0;
}

void CallSessionViewController::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    stopTimer();
}

// Only times under a minute are padded: 5 gives "00:05", 75 gives "1:15". For 3725 the hour is 1
// and the rest 125, giving "1:2:5".
std::string CallSessionViewController::callTimeText(long long seconds)
{
    if (seconds < 60)
        return (seconds < 10 ? "00:0" : "00:") + std::to_string(seconds);
    if (seconds < 3600)
        return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
    long long rest = seconds % 3600;
    return std::to_string(seconds / 3600) + ":" + std::to_string(rest / 60) + ":" + std::to_string(rest % 60);
}

void CallSessionViewController::callSessionStatusChanged(
    const Ref<EMCallSession>& session, EMCallStatusChangedReason reason, const std::optional<EMError>& error)
{
    // The kit reports on every session to its delegates, so changes of another call are dropped by
    // comparing ids.
    if (!session || !callSession || session->sessionId != callSession->sessionId)
        return;
    // close can release the last outside reference to the screen; this one keeps it alive until
    // the method returns.
    auto protectedSelf = self<CallSessionViewController>();
    // The result is not used: asking for the view loads it if needed, so the labels and buttons
    // used below exist.
    view();
    // An error wins over the session's status. The screen stays open behind the alert and closes
    // when the alert is answered.
    if (error) {
        statusLabel->setText("连接失败");
        writeCallRecord("语音通话失败");
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("错误", error->description,
            std::static_pointer_cast<UIAlertViewDelegate>(protectedSelf), std::string("确定"), {});
        alert->tag = errorAlertTag;
        alert->show();
        return;
    }
    if (session->status == EMCallSession::Disconnected) {
        std::string record = "语音通话结束";
        // The reason matters only while no second has been counted. A Reject at 0 seconds gives
        // "对方取消语音通话", while the same reason after 12 seconds leaves "语音通话结束". Reasons not listed
        // here keep the general text too.
        if (callLength <= 0) {
            if (reason == EMCallStatusChangedReason::Busy)
                record = "对方正在通话中";
            else if (reason == EMCallStatusChangedReason::Reject)
                record = "对方取消语音通话";
            else if (reason == EMCallStatusChangedReason::Hangup)
                record = "取消语音通话";
        }
        writeCallRecord(record);
        statusLabel->setText("通话已挂断");
        answerButton->removeFromSuperview();
        hangupButton->removeFromSuperview();
        close();
        return;
    }
    if (session->status == EMCallSession::Accepted) {
        tuloShowHUD(false);
        statusLabel->setText("可以通话了...");
        callLength = 0;
        // A second accepted notice would otherwise leave two timers running and count each second
        // twice.
        stopTimer();
        // The repeating timer must not own the screen, or the two would keep each other alive.
        WeakRef<CallSessionViewController> weakSelf = protectedSelf;
        timer = NSTimer::scheduledTimerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->timerAction();
        });
        answerButton->removeFromSuperview();
        double width = view()->bounds().size.width;
        // With answer gone, hang-up grows to 200 and moves to the middle, keeping its height and
        // vertical place: at a width of 320 it starts at 60.
        auto frame = hangupButton->frame();
        hangupButton->setFrame(CGRectMake((width - 200) / 2, frame.origin.y, 200, frame.size.height));
        for (const auto& shown : std::vector<Ref<UIView>> { silenceButton, silenceLabel, speakerOutButton, outLabel })
            shown->setHidden(false);
    }
}

// Stores the text as a message in the local database without sending it to the other party. It is
// marked read and delivered so that it does not count as unread or pending, and the notification
// carries it to listeners.
void CallSessionViewController::writeCallRecord(const std::string& text)
{
    auto message = EMMessage::make(chatter, { IEMMessageBody::textBody(text) });
    message->conversationChatter = chatter;
    message->isRead = true;
    message->deliveryState = eMessageDeliveryState_Delivered;
    EaseMob::sharedInstance()->insertMessageToDB(message);
    NSNotificationCenter::defaultCenter().postNotificationName("insertCallMessage", message);
}

// The talk time is the number of timer ticks since the call was accepted, not a difference of
// clock times.
void CallSessionViewController::timerAction()
{
    ++callLength;
    if (timeLabel)
        timeLabel->setText(callTimeText(callLength));
}

void CallSessionViewController::silenceAction(UIControl&) { silenceButton->setSelected(!silenceButton->isSelected()); }

void CallSessionViewController::speakerOutAction(UIControl&)
{
    speakerOutButton->setSelected(!speakerOutButton->isSelected());
}

void CallSessionViewController::hangupAction(UIControl&)
{
    auto protectedSelf = self<CallSessionViewController>();
    // close does not touch the timer, so counting is ended here.
    stopTimer();
    tuloShowHUD(true, false, "正在挂断语音通话...");
    close();
}

void CallSessionViewController::answerAction(UIControl&) { tuloShowHUD(true, false, "正在初始化语音通话..."); }

void CallSessionViewController::alertViewClickedButtonAtIndex(UIAlertView& alert, long)
{
    // The tag singles out the error alert; its only button needs no index check.
    if (alert.tag == errorAlertTag)
        close();
}

void CallSessionViewController::stopTimer()
{
    if (timer)
        timer->invalidate();
    // Cleared so that a repeated stop does nothing and a new timer can take its place.
    timer = nullptr;
}

void CallSessionViewController::close()
{
    // Dismissal may drop the last owner of the screen while this method is still running.
    auto protectedSelf = self<CallSessionViewController>();
    tuloShowHUD(false);
    callCenter = nullptr;
    // Unregistered before the dismissal, so later status changes do not reach a screen that is
    // going away.
    EaseMob::sharedInstance()->removeCallDelegate(this);
    // Posting is synchronous: observers run before the dismissal starts.
    NSNotificationCenter::defaultCenter().postNotificationName("callControllerClose");
    dismissViewControllerAnimated(true);
}
