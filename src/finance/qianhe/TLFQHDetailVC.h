#pragma once

#include "src/ui/base/SBViewController.h"

#include <optional>
#include <string>

struct RequestFailure;
class TLBLabel;
class TLCQHDetailBottomV;
class TLCQHDetailImgV;
class TLCQHPopView;
class TLMFloorImg;
class TLMQHDetail;
class TLMQHDetailTZTimeDB;
class TLMQHTZFS;
class TLMQHWebDetailDB;
class TLRQHDetail;
class TLRQHDetailAD;
class TLShareHelper;

// One QianHe product: its pictures, name, chosen SKU, deposit amount and period, rate, service note, rules and a
// picture floor, above a bottom bar that goes to the fill order (logging in first, choosing the SKU first where
// the goods have variants and the SKU sheet has not yet been shown). Pulling past the end slides in the product's
// web detail. The opener sets strProductId, strSkuid and prop27 before it is shown. Main thread.
class TLFQHDetailVC : public SBViewController {
    TULO_OBJECT(TLFQHDetailVC, SBViewController)
public:
    static constexpr double bottomBarHeight = 47;

    ~TLFQHDetailVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initVariable();
    void initMainViews();
    void initNavView();

    // The product; a reload after a SKU choice when isCheck.
    void req_URL_QHGoodInf(bool isCheck);
    void req_URL_QHDetailFloorAD();
    void changeTZTimeAndUpdatePriceInf(const Ref<TLMQHTZFS>& period);
    void toImgAndContentDetailVC();
    void btnLookQHRuleDetail(UIControl* sender);
    void btnQHTouZi(UIControl* sender);
    void chooseTouZiDateAction(UIControl& sender);
    void showQHMoreSkuInf();
    void btnRightShare(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();
    // Through the finance plug-in's web page, with a close button; only an http(s) address opens.
    void jumpWebViewWithTitle(const std::string& title, const std::string& URL);
    // Points.
    double getCellHeightSection0WithIndex(long row) const;
    // The share sheet's body of the loaded product.
    Json shareBody() const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::string strProductId;
    std::string strSkuid;
    std::string strPageName;
    Ref<TLRQHDetail> reqQHDetail;
    Ref<TLRQHDetailAD> reqQHFloorInf;
    // The product of the last answer; nothing before the first.
    Ref<TLMQHDetail> modQHGoonInf;
    Ref<TLMQHTZFS> modShowTZInf;
    Ref<TLMQHDetailTZTimeDB> modTZTimeDB;
    Ref<TLMQHWebDetailDB> modWebDetailDB;
    Ref<TLMFloorImg> modFloorImgs;
    std::string strFloorTitle;
    Ref<TLCQHDetailImgV> viewImgs;
    Ref<TLCQHDetailBottomV> viewBottom;
    Ref<TLCQHPopView> viewPop;
    // The values the SKU sheet holds while its choice names no SKU; nothing once it names one or closes.
    std::optional<std::string> strSheetChoice;
    void showSheetChoice(const std::optional<std::string>& values);
    Ref<TLBLabel> labTS;
    Ref<TLShareHelper> shareDB;

private:
    void productAnswered(bool isCheck);
    // The page's product could not be had: the store's refusal in its words, else the reload.
    void productFailed(bool isCheck, const RequestFailure& failure);
    bool floorHasPictures() const;

    // A login sheet this page opened is waiting: one login, however often reported, goes on once.
    bool _isWaitingForLogin { false };
};
