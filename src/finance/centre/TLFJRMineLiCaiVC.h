#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLCategaryScrollBar;
class TLFJRLiCaiInfView;
class UIControl;

// "我的理财": the user's holdings of three finance families (bill, P2P, fixed income), each shown by its family's own
// holdings list under a category bar, below one summary header that the family on show fills in. The screen's
// filter button and pull-down go to the family on show. Scrolling the screen up collapses the header and hands
// scrolling to the family lists; a family list pulled down hands it back. A family list not in the program is an
// empty page. Main thread.
class TLFJRMineLiCaiVC : public SBViewController {
    TULO_OBJECT(TLFJRMineLiCaiVC, SBViewController)
public:
    static constexpr double headerHeight = 90;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setStrMyLiCaiMoney(const std::string& text);
    void setStrAllSY(const std::string& text);
    void setStrYQSY(const std::string& text);
    void setEnumSubVC(long family) { enumSubVC = family; }
    // YES gives scrolling to the family lists; NO gives it back to the screen and shows the header again.
    void resetCategaryAllVCScrollEnable(bool enable);
    void btnRightClick(UIControl& sender);
    void btnClickBack(UIControl& sender);

    void didBeginLoadData(PullRefreshView& view) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strMyLiCaiMoney;
    std::string strAllSY;
    std::string strYQSY;
    long enumSubVC { 0 };
    Ref<TLFJRLiCaiInfView> viewHeader;
    Ref<TLCategaryScrollBar> categaryBarVC;
    Ref<UIViewController> vcPJ;
    Ref<UIViewController> vcP2P;
    Ref<UIViewController> vcGuShou;

private:
    Ref<UIViewController> familyOnShow() const;
};
