#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class UIControl;

// The base of the rush-buy channel's screens: the channel look (the "zore" bar with a back arrow on a grey view)
// and the channel's bottom bar, shown while a column root is on screen and slid away while a sub-screen is. The
// channel tab bar is reached by class name. Main thread.
class TLFQGSYBaseVC : public SBViewController {
    TULO_OBJECT(TLFQGSYBaseVC, SBViewController)
public:
    static constexpr const char* tabBarClassName = "TLFQGSYTabBarVC";
    static constexpr const char* hideTabBarSelector = "setIsHiddenTabBar:";

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    virtual void initVariable() { }
    virtual void initViews();
    virtual void initNavView();
    virtual void initMainViews();
    virtual void btnClickBack(UIControl& sender);

    // Shows or hides the channel's bottom bar; the platform tab bar stays hidden either way.
    void showTabBar(bool show);
    // Hides the bottom bar, then pushes the screen animated onto this screen's navigation stack.
    void pushToSubVC(const Ref<UIViewController>& screen);

    std::string strPageName; // The tracking page name; the channel's jumps set it.
};
