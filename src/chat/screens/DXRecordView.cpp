/*
 * Draws the hint for a voice recording and moves its level picture while a repeating timer runs.
 * Touch down starts the timer, and a release inside or outside stops it; drags change only the
 * label. Each tick reads the recorder's meter, turns the level into a picture name and swaps the
 * image. The views are made in initWithFrame and used without a check, so it has to run first.
 */
#include "src/chat/screens/DXRecordView.h"

#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cstdio>

namespace {

constexpr const char* recordHoldHint = " 手指上滑，取消发送 ";
constexpr const char* recordReleaseHint = " 松开手指，取消发送 ";
constexpr double recordLevelStepSeconds = 0.05;

}

TULO_REGISTER_CLASS(DXRecordView)

DXRecordView::~DXRecordView() { stopTimer(); }

void DXRecordView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = frame.size.width;
    double height = frame.size.height;
    // A view of its own carries the transparency, because alpha set on the whole hint would fade
    // the picture and the text as well.
    auto background = std::make_shared<UIView>();
    background->initWithFrame(bounds());
    background->setBackgroundColor(UIColor::grayColor());
    background->layer()->cornerRadius = 5;
    background->setAlpha(0.6);
    addSubview(background);

    recordAnimationView = std::make_shared<UIImageView>();
    recordAnimationView->initWithFrame(CGRectMake(10, 0, width - 20, height - 10));
    recordAnimationView->setImage(UIImage::imageNamed("VoiceSearchFeedback001"));
    addSubview(recordAnimationView);

    // Added last so that it lies over the picture, whose lowest 20 points it overlaps.
    textLabel = std::make_shared<UILabel>();
    textLabel->initWithFrame(CGRectMake(5, height - 30, width - 10, 25));
    textLabel->setTextAlignment(NSTextAlignment::Center);
    textLabel->setFont(UIFont::systemFontOfSize(13));
    textLabel->setTextColor(UIColor::whiteColor());
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->layer()->cornerRadius = 5;
    textLabel->setText(recordHoldHint);
    addSubview(textLabel);
}

void DXRecordView::stopTimer()
{
    // The timer has to be invalidated before the reference goes, as a scheduled repeating timer is
    // also held by its run loop and would go on firing. With no timer this does nothing, so
    // repeated calls are harmless.
    if (_timer)
        _timer->invalidate();
    _timer = nullptr;
}

void DXRecordView::recordButtonTouchDown()
{
    textLabel->setText(recordHoldHint);
    textLabel->setBackgroundColor(UIColor::clearColor());
    // Ends a timer left from an earlier press, since only the newest one is held and could be
    // stopped later.
    stopTimer();
    // Weak, because the view holds the timer and the timer holds the block; a strong reference
    // would keep the destructor from running.
    WeakRef<DXRecordView> weakSelf = self<DXRecordView>();
    _timer = NSTimer::scheduledTimerWithTimeInterval(recordLevelStepSeconds, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setVoiceImage();
    });
}

void DXRecordView::recordButtonTouchUpInside() { stopTimer(); }

void DXRecordView::recordButtonTouchUpOutside() { stopTimer(); }

void DXRecordView::recordButtonDragInside()
{
    textLabel->setText(recordHoldHint);
    textLabel->setBackgroundColor(UIColor::clearColor());
}

void DXRecordView::recordButtonDragOutside()
{
    textLabel->setText(recordReleaseHint);
    textLabel->setBackgroundColor(UIColor::redColor());
}

// Zero or less gives picture 1, above 0.9 gives 20, and the bands between give 2 to 19. A level of
// 0.12 passes 0.05 and 0.10, stops at 0.15 (step 3) and gets picture 4.
std::string DXRecordView::imageNameForLevel(double level)
{
    int picture = 1;
    if (level > 0.9) {
        picture = 20;
    } else if (level > 0) {
        for (int step = 1; step <= 18; ++step) {
            // A small allowance keeps the exact multiples of 0.05 on their own picture.
            if (level <= recordLevelStepSeconds * step + 1e-9) {
                picture = step + 1;
                break;
            }
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "VoiceSearchFeedback%03d", picture);
    return name;
}

void DXRecordView::setVoiceImage()
{
    recordAnimationView->setImage(
        UIImage::imageNamed(imageNameForLevel(EaseMob::sharedInstance()->peekRecorderVoiceMeter())));
}
