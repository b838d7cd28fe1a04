#pragma once

#include "src/account/TLDLoginViewDelegate.h"

#include "platform/ui/UIControl.h"
#include "platform/ui/UITabBarController.h"

#include <string>
#include <vector>

class SBNavigationBarView;
class TLBImageView;
class TLBLabel;
class TLCWarningView;
class TLFQGSYTabBarVC;
class TLFQGSYViewModel;
class TLMBottomColumnItem;
class TLMCommonBottomColumnTemplet;
class TLMPromsCMS;
class UIView;

// One item of the channel's own bottom bar: an icon over a name, in the templet's colours. The reminders item
// needs a logged-in user; the login sheet's success repeats the tap. Its tag is itemTagBase + its column.
class TLCQGTabBarItem : public UIControl {
    TULO_OBJECT(TLCQGTabBarItem, UIControl)
public:
    static constexpr long itemTagBase = 100000;
    static constexpr const char* remindTitle = "我的提醒";

    // A templet that is missing leaves the item empty (no icon, no title, no action).
    void initWithFrame(const CGRect& frame, const Ref<TLMCommonBottomColumnTemplet>& bottomItem,
        const std::vector<Ref<TLMBottomColumnItem>>& bottomColumnList, long index, const Ref<TLFQGSYTabBarVC>& target);
    using UIControl::initWithFrame;

    // An http(s) address loads from the network; any other non-empty text names a bundle image; an empty text
    // changes nothing.
    void setImageWithStrUrl(const std::string& url);
    void setSelected(bool selected) override;
    void btnSelectedClick(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss();

    WeakRef<TLFQGSYTabBarVC> vcSuper;
    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labTitle;
    std::string strNormalImg;
    std::string strSelectImg;
    std::string defaultFontColor;
    std::string selectFontColor;
};

// The rush-buy channel: it loads the channel content page, makes one column per content column (the channel
// home, 52; brand sales, 53; at most four) and always the reminders column last, each in its own navigation
// stack, and draws its own bottom bar over the hidden platform bar. Openers set curPageIndex and prop27 before
// it loads. Main thread.
class TLFQGSYTabBarVC : public UITabBarController {
    TULO_OBJECT(TLFQGSYTabBarVC, UITabBarController)
public:
    static constexpr double barHeight = 49;
    static constexpr long maxContentColumns = 4;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadRequest();
    void initMainViews();
    void initAllVCs();
    void initBottomBar();
    // An index past the columns selects the last (the reminders column).
    void setSelectedVCWithIndex(long index);
    void trackStateBCL(long index);
    // Slides the bottom bar out of sight (YES) or back.
    void setIsHiddenTabBar(bool hidden);
    void btnClickBack(UIControl& sender);

    std::string prop27;
    std::string strPageName;
    long curPageIndex { 0 };
    Ref<SBNavigationBarView> superNavBarView;
    Ref<TLBImageView> viewBG;
    Ref<TLCWarningView> warningView;
    Ref<UIView> viewLine;
    Ref<TLFQGSYViewModel> viewModel;
    Ref<TLMPromsCMS> modelCMS;
    Ref<TLMCommonBottomColumnTemplet> bottomColumnTemplet;
    std::vector<Ref<TLMBottomColumnItem>> bottomColumnList;
    std::string backImgUrl;

private:
    void pageArrived(const Ref<TLMPromsCMS>& page);
    void showWarningView();
    Ref<TLCQGTabBarItem> itemAtIndex(long index) const;
};
