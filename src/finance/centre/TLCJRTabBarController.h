#pragma once

#include "platform/ui/UIButton.h"
#include "platform/ui/UITabBarController.h"

#include <string>
#include <vector>

class TLCJRTabBarController;
class UIImage;

// One button of the finance centre's bar. Its tag is itemTagBase + its tab. The mine tab needs a logged-in user:
// the item presents the login sheet as its delegate, and a successful login repeats the tap.
class TLCJRTabBarItem : public UIButton {
    TULO_OBJECT(TLCJRTabBarItem, UIButton)
public:
    static constexpr long itemTagBase = 1000;

    void initWithFrame(const CGRect& frame, const Ref<UIImage>& icon, const Ref<UIImage>& iconSelected, long index,
        const Ref<TLCJRTabBarController>& target);
    using UIButton::initWithFrame;

    void btnSelectedClick(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss();

    WeakRef<TLCJRTabBarController> vcSuper;
};

// The finance centre: five tab pages (featured, wealth list, QianHe products, one-yuan draw, mine), each the root
// of its own navigation stack, under a bar of its own drawn over the hidden system bar. Pages are made by class
// name; one that is not there is a plain finance page, so the bar always has five tabs. Openers show a tab with
// selectVC; the tab being left becomes the referrer of the tab being shown. Main thread.
class TLCJRTabBarController : public UITabBarController {
    TULO_OBJECT(TLCJRTabBarController, UITabBarController)
public:
    static constexpr double barHeight = 49;
    static constexpr long tabCount = 5;
    static constexpr long mineIndex = 4;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Selects the tab (loading the centre's view on a new centre), then keeps the page name as the referrer.
    void selectVC(long index, const std::string& pro27);
    void setSelectedVCWithIndex(long index);
    void setIsHiddenTabBar(bool hidden);
    // Whether the centre's own bar is showing.
    bool isShowTabBar() const;
    // Rebuilds the bar's items, one per icon (a selected icon missing leaves none); no icons change nothing.
    void setIconArray(const std::vector<Ref<UIImage>>& iconArray, const std::vector<Ref<UIImage>>& iconSelectedArray);
    static Ref<UIImage> jrGetObjectWithIndex(size_t index, const std::vector<Ref<UIImage>>& array);
    // The tab's page view with the current referrer; other indexes send nothing.
    void stateJinRongMaiMaWithIndex(long index);
    // The item of a tab; nothing before the bar is built.
    Ref<TLCJRTabBarItem> itemAtIndex(long index) const;

    bool isFromSY { false };
    std::string prop27;
    std::string strPageName;
    Ref<UIView> viewBG;
    Ref<UIView> viewLine;
    CGRect tmpRect {};
};
