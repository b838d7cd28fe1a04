#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/web/UIWebView.h"

#include <string>
#include <vector>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLCLoopPageScrollView;
class TLFWQDHomeReq;
class TLFWQDHomeVC;
class TLFWQDPublicUnit;
class TLMWQDHomeAdMod;
class TLMWQDHomeMod;

// The wallet home's banner: the service's ads under a close button.
class TLCWQDAdView : public UIView {
    TULO_OBJECT(TLCWQDAdView, UIView)
public:
    void initWithWQDHome(const Ref<TLFWQDHomeVC>& home);
    void setMaryImgs(const std::vector<Ref<TLMWQDHomeAdMod>>& items);
    void loopScrollViewDidSelectIndex(long index);

    std::vector<Ref<TLMWQDHomeAdMod>> maryImgs;
    WeakRef<TLFWQDHomeVC> vcWQD;
    Ref<TLBButton> btnClose;
    Ref<TLCLoopPageScrollView> viewAds;
};

// The bar under the wallet home: deposit, withdrawal and statements for an open wallet; "开始赚钱" otherwise.
class TLCWQDBottomView : public UIView {
    TULO_OBJECT(TLCWQDBottomView, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<TLFWQDHomeVC>& home, bool isHasWQD);

    Ref<TLBButton> btnCharge;
    Ref<TLBButton> btnTX;
    Ref<TLBButton> btnMingXi;
};

// The earnings on the brand red: yesterday's, the total and the accumulated, and the available and frozen amounts
// when money is frozen; without a wallet, the product's headline figures.
class TLCWQDSYCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDSYCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModWQDHome(const Ref<TLMWQDHomeMod>& home);
    void initNoWQD_InfViews();
    void initHasWQD_InfViews();
    void removeAllInfViews();

    Ref<TLMWQDHomeMod> modWQDHome;
    Ref<TLBImageView> imgvSYIcon;
    Ref<TLBLabel> labSYTitle;
    Ref<TLBLabel> labLX;
    Ref<TLBLabel> labSYInfTitle;
    Ref<TLBLabel> labSYInf;
    Ref<TLBLabel> labAllSYTitle;
    Ref<TLBLabel> labAllSY;
    Ref<UIView> viewLine;
    Ref<UIView> viewLongLine;
    Ref<TLBLabel> labAvailable;
    Ref<TLBLabel> labFreeze;
};

// The two charts of the wallet, 7-day yield and income per 10,000 units, under two tabs.
class TLCWQDSYMapCell : public SBTableViewCell, public UIWebViewDelegate {
    TULO_OBJECT(TLCWQDSYMapCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void btnSevenMapClick(UIControl& sender);
    void btnMillonMapClick(UIControl& sender);

    Ref<TLBButton> btnSeven;
    Ref<TLBButton> btnMillon;
    Ref<UIWebView> webVSeven;
    Ref<UIWebView> webVMillon;

private:
    void select(bool seven);
};

// "稳钱袋": the user's wallet, or the invitation to open one, with its charts, banner and bottom bar; guarded by the
// gesture lock, which runs again each time the app becomes active. Main thread.
class TLFWQDHomeVC : public SBViewController {
    TULO_OBJECT(TLFWQDHomeVC, SBViewController)
public:
    ~TLFWQDHomeVC() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void initViews();
    void initNavView();
    void initMainViews();
    void req_URL_WQDHome();
    void reqSucc_URL_WQDHome(TLFWQDHomeReq& request);
    void reqFail_URL_WQDHome(TLFWQDHomeReq& request);
    void didBeginLoadData(PullRefreshView& view) override;
    void applicationDidBecomeActive();
    bool isOpen() const;
    // Points of the earnings row: 185 without a wallet, 222 with money frozen, else 170.
    double earningsHeight() const;

    void btnClickBack(UIControl& sender);
    void btnToSetVC(UIControl& sender);
    void btnKaiHuClick(UIControl& sender);
    void btnWQDChargeClick(UIControl& sender);
    void btnWQDTiXianClick(UIControl& sender);
    void btnWQDMingXiClick(UIControl& sender);
    void btnCloseAdViews(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    Ref<TLFWQDPublicUnit> modWQDTool;
    bool isFormSY { false };
    Ref<TLFWQDHomeReq> reqWQDHome;
    Ref<TLCWQDBottomView> viewBottom;
    std::string strPageName;

private:
    Ref<TLMWQDHomeMod> home() const;
    void pushCardList(long long kind);

    bool _observing { false };
    // Set when another screen is pushed over the home: its return may have moved money or bound a card.
    bool _isCoveredByPush { false };
};
