#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

// The bottom sheet of the app: it covers a host view (by default the app's window), dims it and slides a white
// panel up from the bottom edge. The panel holds a top bar (a title or the caller's view, an optional divider
// and close button) over a main area with the caller's view; together they fill a share of the screen height.
// The animation type says how the sheet comes and goes: 0 slides, 1 tilts the host's snapshot back, 2 shrinks
// it, 3 darkens it (any other value behaves as 0). Build it in this order: create, top bar, main area, close
// button and settings, then show. Main thread only.
class TLCActionSheet : public UIView {
    TULO_OBJECT(TLCActionSheet, UIView)
public:
    // Receives what close() was given: the cover, the close button or the caller's object.
    using CloseBlock = std::function<void(const Ref<NSObject>& sender)>;
    using Completion = std::function<void()>;

    TLCActionSheet();
    ~TLCActionSheet() override;

    // Sets the defaults and makes the cover and the panel.
    void initWithFrame(const CGRect& frame) override;
    // initWithFrame with a zero frame.
    void init();

    // A white top bar, with a black 18-point title unless the title is empty; a height of 0 means 44. Also makes
    // the divider.
    void initTopViewWithTitle(const std::string& title, double topHeight);
    // The caller's view as top bar, its height the bar's height. Also makes the divider.
    void initTopViewWithView(const Ref<UIView>& view);
    // The caller's view as main area, made as high as the share of the screen left below the top bar.
    void initMainViewWithView(const Ref<UIView>& view);
    // The close button at the right end of the top bar.
    void initRightBtnWithImage(const Ref<UIImage>& image);
    void initRightBtnWithTitle(const std::string& title);
    // The divider under the top bar, when a top bar exists and isShowTopLine.
    void initLineView();
    void showTopDivider(bool show);
    void setTitleTextAlignment(NSTextAlignment alignment);
    void setTitleTextFont(const Ref<UIFont>& font);
    // The share of the main screen height that the top bar and main area fill; resizes the main area.
    void setTotalHeightPercent(double percent);
    // A nil block keeps the block set before.
    void setBlockCloseCompletion(CloseBlock block);
    const CloseBlock& blockCloseCompletion() const { return _blockCloseCompletion; }

    // Puts the sheet over the host (the app's window when none) and slides the panel up. The completion runs once
    // the panel has arrived (or the animation was cut short), for type 1 as the animation starts. A sheet over the
    // app's window, outside every screen, goes with the screen in front.
    void showInView(const Ref<UIView>& host, Completion completion);
    // Slides the panel down; once it is down the sheet leaves its host and the close block hears the sender.
    void close(const Ref<NSObject>& sender);
    // Takes the sheet away at once when the screen it lay over goes, telling no one.
    void closeWithScreen();
    void layout();
    // A picture of the view as it is now, at scale 1.
    static Ref<UIImage> cutImage(const Ref<UIView>& view);

    bool isCloseWhenTouch { true };
    bool isShowTopLine { true };
    // 0 to 3.
    unsigned long enumAnimationType { 0 };
    void setEnumAnimationType(unsigned long type) { enumAnimationType = type; }
    // Points.
    double fltTopHeight { 0 };
    double fltBottomHeight { 0 };
    double fltTotalHPercent { 0.6 };
    // From showInView until close, whatever the animations do.
    bool isVisible { false };

    Ref<UIControl> ctrlAlpha;
    Ref<UIImageView> imgvMask;
    Ref<UIView> viewContent;
    Ref<UIView> viewTop;
    Ref<UIView> viewMain;
    Ref<TLBLabel> labTitle;
    Ref<UIImageView> viewLine;
    Ref<UIButton> btnRight;

private:
    void addRightButton(const Ref<UIButton>& button);
    void coverTapped(UIControl& cover);
    void rightButtonTapped(UIControl& button);
    // The animation type, with any unknown value read as the slide.
    unsigned long animationType() const;
    void animateShow(double height, Completion completion);
    void animateClose(const Ref<NSObject>& sender);
    void closeDidFinish(const Ref<NSObject>& sender, unsigned long long showCount);
    void setPanelY(double y);

    CloseBlock _blockCloseCompletion;
    // Counts shows, so that a close whose panel arrives after a new show leaves the sheet in place.
    unsigned long long _showCount { 0 };
};
