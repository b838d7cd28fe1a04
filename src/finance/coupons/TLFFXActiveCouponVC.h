#pragma once

#include "src/ShareModule/scan/TLCreditsScannerViewController.h"
#include "src/ui/base/SBViewController.h"

#include <functional>
#include <string>

class TLBButton;
class TLBLabel;
class TLCFXActiveCouponCell;
class TLRFXActiveCheckCode;
class TLRFXActiveCoupon;

// "激活理财券": turns an exchange code (typed or scanned) into a coupon of the user, with the text of a
// verification picture; under the form, the service's note on where codes come from. Leaving, by back or after a
// successful activation, runs the opener's block. A second "提交" while an activation runs is ignored. Main thread.
class TLFFXActiveCouponVC : public SBViewController, public CreditsScannerDelegate {
    TULO_OBJECT(TLFFXActiveCouponVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void setStrDHQ(const std::string& code);
    // The row's text when its field ends editing; `isCheckCode` for the verification row.
    void getCellContentWith(bool isCheckCode, const std::string& text);
    void creditsScannerWithCode(const std::optional<std::string>& code) override;
    void upDateCouponGetMethodReadTitle(const std::string& title, const std::string& content);
    void req_URL_GetCheckCode(bool isImg);
    void req_URL_ActiveFXCoupon();
    void btnToZbarScanner(UIControl& sender);
    void btnGetYanZhengMa(UIControl& sender);
    void btnTiJiaoClick(UIControl& sender);
    void btnClickBack(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    std::function<void()> blockActiveSuccess;
    Ref<TLBButton> btnTJ;
    Ref<TLBLabel> labYHQReaderTitle;
    Ref<TLBLabel> labYHQReaderContent;
    std::string strDHQ;
    Ref<TLRFXActiveCheckCode> reqCheckCode;
    Ref<TLRFXActiveCoupon> reqActive;
    std::string strCheckCode;
    // True while an activation is on its way.
    bool isActivating { false };

private:
    Ref<TLCFXActiveCouponCell> rowOf(long section);
    void updateSubmit();

    Ref<UIView> _submitFooter;
    Ref<UIView> _noteFooter;
    Ref<UIImage> _picture;
};
