#pragma once

#include "src/shell/Forward.h"
#include "src/shell/TPFootBar.h"

#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <vector>

// Decides every selection of a tab (tags 100 to 104): the tag to select and the tag selected so far.
class TPTabBarManagerDelegate {
public:
    virtual ~TPTabBarManagerDelegate() = default;
    // True lets the selection happen.
    virtual bool selectIndex(long tag, long lastTag) = 0;
};

// The one window of the app, the five navigation controllers of its tabs and the bottom bar laid over them.
// One tab's navigation view at a time lies in the window's root view, below the bar; a selection swaps it.
// The app has no system tab bar controller. Made on first use and kept for the whole process; main thread only.
class TPTabBarManager : public NSObject, public APPBottomViewIndexDelegate {
    TULO_OBJECT(TPTabBarManager, NSObject)
public:
    static Ref<TPTabBarManager> share();
    // Hides the window and forgets the manager, so the next share() starts anew.
    static void resetForTesting();

    // Which bar setToorBarTitleAry builds: 1 the app's bar, any other a plain bar 49 points high.
    void setBottomType(unsigned long type) { bottomType = type; }
    // Ignored when empty. Keeps the controllers and gives the window a new plain root controller holding the
    // first controller's view; the others' views enter when their tab is selected.
    void setVCArray(const std::vector<Ref<UINavigationController>>& navigationControllers);
    // Builds the bar of the bottom type with the arrays (each may be missing), lays it over the tabs and
    // selects tab 100 by program.
    void setToorBarTitleAry(const std::optional<std::vector<std::string>>& titles,
        const std::optional<std::vector<std::string>>& unSelectImages,
        const std::optional<std::vector<std::string>>& selectImages);
    // The background of the bar's background image view.
    void setToorBarBackForColor(const Ref<UIColor>& color);
    void setToorBarBackForImage(const Ref<UIImage>& image);

    // The application window, made with the main screen's bounds, key and visible, on first use.
    Ref<UIWindow> delegateWindow();
    // The controller of the tab shown; nothing when the index is out of range.
    Ref<UINavigationController> curNavController() const;
    // The controller of a tab by tag; nothing outside 100 to 104 or the list.
    Ref<UINavigationController> getNavControllerByIndex(long tag) const;
    // Selects a tab by program, as if the bar had (a tag outside 100 to 104 selects the first tab).
    void jumpToNav(long tag);
    // Shows or hides the bar: shown at once, then it moves to the bottom edge, or 20 points below the screen
    // when hiding (over 0.3 seconds when animated); when the move ends, it is hidden exactly when the latest
    // call was a hide.
    void showBottomView(bool show, bool animated);
    // The app delegate's own repeated-tap handling acts instead.
    void repeatClick(long position) { }

    // The bar's report of a selection.
    void bottomViewIndexDelegate(long tag, long lastSelectedTabIndex) override;

    // Puts the controller's view below the bar in place of the current tab's, with their appearance calls
    // while the tabs are on screen. Does not change curNavControllerIndex.
    void showNavControllerView(const Ref<UINavigationController>& navigationController);
    // Lays a screen's pop-up over it. A screen of the tab shown has it over the tab and the bar alike, so its dimming
    // veil dims the bar too: just above the bar, where what already lies over the bar (the first-use hint, the start
    // advert) stays above it. Any other screen has it on its own view, as large as the view.
    void layPopUpOver(const Ref<UIView>& popUp, const Ref<UIView>& screenView);
    // The window's root controller, whose view holds the tab view and the bar; nothing before setVCArray.
    Ref<UIViewController> rootViewController() const { return _rootViewController; }

    unsigned long bottomType { 0 };
    WeakRef<TPTabBarManagerDelegate> delegate;
    Ref<TPFootBar> toorBarView;
    // The screen login sheets and app-wide alerts are presented from: every screen sets itself here as it is
    // about to appear.
    Ref<SBViewController> pushRootVC;
    // The five navigation controllers, in tab order.
    std::vector<Ref<UINavigationController>> controllers;
    // Position (0 to 4) of the tab shown; changes only when a selection is accepted.
    long curNavControllerIndex { 0 };
    // Position of the tab selected before the latest selection, refused ones included.
    long lastSelectedTabIndex { 0 };

private:
    Ref<UIWindow> _window;
    Ref<UIViewController> _rootViewController;
    // Counts the bar's moves, so only the latest one decides whether it ends hidden.
    unsigned long _bottomViewMoves { 0 };
};
