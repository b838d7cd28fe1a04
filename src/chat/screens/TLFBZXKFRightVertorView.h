#pragma once

#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBButton;
class UIControl;
class UIColor;
class UIPanGestureRecognizer;
class UITableView;
class UITableViewCell;

// A side panel over the whole screen: a dimmed mask and a white column of a fixed width that slides in from the
// right edge. A tap on the mask, or a drag that leaves the column more than half closed, dismisses the panel,
// which then takes itself out of its superview. Main thread only.
class TLFBZXKFRightVertorView : public UIView {
    TULO_OBJECT(TLFBZXKFRightVertorView, UIView)
public:
    static constexpr double slideDuration = 0.3; // Seconds.

    // The frame is not used: the panel always covers the screen. The width is the column's, in points. The panel
    // puts itself on the app's window; an owner that adds it to its own view takes it from there.
    virtual void initWithFrameContentWidth(const CGRect& frame, double contentWidth);
    void show();
    void disMiss();
    void addSubVIewInBg(const Ref<UIView>& view);
    void gespanClick(UIPanGestureRecognizer& pan);
    void btnKongBaiClicked(UIControl& sender);

    // Told once the panel has slid out and left its superview.
    std::function<void()> blockDidDismiss;
    double fltBgViewWhith { 0 }; // Points.
    Ref<UIView> viewBg;

protected:
    // Hands the text to the screen that holds the panel, when that screen sends texts; otherwise nothing.
    void sendTextToOwningScreen(const std::string& text);
    // The column's title bar: the title, the close button and the line along its bottom, 64 points high.
    void addTitleBar(const std::string& title);
    // The single row of an empty list: the text centred in grey, without selection.
    static Ref<UITableViewCell> emptyCell(
        UITableView& tableView, const std::string& text, double fontSize, const Ref<UIColor>& colour);

private:
    double openX() const;
    Ref<TLBButton> _btnKongBai;
};
