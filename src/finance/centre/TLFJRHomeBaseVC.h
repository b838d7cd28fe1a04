#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class UIControl;

// The base of the finance centre's tab pages (and of a few finance pages outside it): a navigation bar with a
// back arrow, the centre's own bar shown while the page is on screen and hidden before it pushes a page. Inside
// no centre the bar operations do nothing. Subclasses override initVariable, initMainViews and, where they need
// it, btnClickBack. Main thread.
class TLFJRHomeBaseVC : public SBViewController {
    TULO_OBJECT(TLFJRHomeBaseVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    virtual void initVariable() { }
    virtual void initViews();
    virtual void initNavView();
    virtual void initMainViews() { }
    virtual void btnClickBack(UIControl& sender);

    void showTabBar(bool show);
    void isShowBottomTabBar(bool show);
    // Hides the centre's bar, then pushes the screen (animated) on this page's navigation stack.
    void pushToSubVC(const Ref<UIViewController>& screen);
    // The back of a tab root: the featured tab of the centre, with the page name as its referrer; elsewhere (the
    // bar hidden, or no centre) one page back.
    void popToLastVC(const std::string& pageName);

    // Nothing (null) shows an empty title.
    void setStrNavTitle(const std::string& title);
    const std::string& strNavTitle() const { return _strNavTitle; }
    // The centre's came-from-home flag and referrer; NO and an empty text outside a centre.
    bool isFromSY() const;
    std::string strLastName() const;

    std::string strPageName;

private:
    std::string _strNavTitle;
};
