#pragma once

#include "src/airtickets/lists/TLFJPTuiQianV.h"

class UIControl;

// The order detail's change and refund rules of one ticket: the rules sheet in a panel that slides up from the
// bottom of the app's window over a dimmed background, which takes touches but does not close it; only the close
// button does. The panel puts itself on the window and takes itself off after closing. Main thread.
class TLFJPTuiGaIQianView : public TLFJPTuiQianV, public TuiQianDelegate {
    TULO_OBJECT(TLFJPTuiGaIQianView, TLFJPTuiQianV)
public:
    // Seconds a slide takes.
    static constexpr double slideDuration = 0.37;

    void init();
    // The frame is always the standard one: below the screen, full width, 275 of 568 points of the screen high.
    void initWithFrame(const CGRect& frame) override;
    // Keeps the rules (nothing gives an empty table), shows the panel and slides it in.
    void showTuiGaIQianViewWith(const Ref<TLFJPTuiQianMod>& rules);
    void close(UIControl& sender);
    void closeView() override;
    // Rows are as high as their rule text with its line spacing, and 15 points below it (60 for no text).
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    Ref<TLFJPTuiQianMod> tuiGaiQianModel;
    Ref<UIView> bottomAlphaView;
};
