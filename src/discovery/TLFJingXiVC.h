#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIScrollView.h"

#include <vector>

class TLBButton;
class TLFSearchWapVC;
class UIButton;

// The root of the discovery tab. Natively a top bar with the titles "新发现" and "都在晒" over a two-page pager
// of the new-discovery page and the shared-orders feed; when the downloaded tab-bar skin announces an activity
// page for this tab (type 10, its two tab pictures present), that web page fills the tab instead. The form is
// chosen before every appearance; a change of form rebuilds it. Main thread.
class TLFJingXiVC : public SBViewController {
    TULO_OBJECT(TLFJingXiVC, SBViewController)
public:
    // The activity type of a skin that takes the tab over.
    static constexpr long long webActivityType = 10;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initMainViews();
    void createScrollView();
    void addSubVC();
    void btnNewFoundClick(UIControl& sender);
    void btnDouZaiShaiClick(UIControl& sender);

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;

    Ref<UIButton> btnSelected;
    Ref<UIScrollView> scrv() const { return _scrv.lock(); }
    std::vector<Ref<UIButton>> maryBtn;
    // The two pages; the second is empty while the app has no shared-orders feed.
    std::vector<Ref<UIViewController>> maryVC;
    Ref<TLFSearchWapVC> vcSearchWap;
    Ref<UIView> viewCategary;

private:
    // Whether the skin asks for the web form: its address, when it does.
    std::optional<std::pair<std::string, std::string>> webFormPage() const;
    void select(const Ref<UIButton>& button);
    // Adds the page resting in the pager to it, which loads the page the first time.
    void showPageAtRest(UIScrollView& pager);

    WeakRef<UIScrollView> _scrv; // The view tree owns the pager.
};
