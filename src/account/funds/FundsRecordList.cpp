/*
 * Lays out a grouped table, loads it through one request object and picks what to show when a load
 * fails or brings nothing. A subclass calls loadPath, which hands a successful reply to
 * recordsArrived and a failure to loadFailed. That method asks recordCount whether rows are on
 * screen before it chooses between a toast and the no-network view.
 */
#include "src/account/funds/FundsRecordList.h"

#include "src/account/funds/TLFAccountYuEVC.h"
#include "src/account/funds/TLRAccoundRecordRequest.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(FundsRecordList)

namespace {

// Both heights are taken off the screen height for the table and again for the empty view, so the
// two stay the same size: a 667-point screen leaves 667 - 202 - 45 = 420.
constexpr double recordHeaderHeight = 202;
constexpr double recordTabBarHeight = 45;

CGSize recordListScreenSize() { return UIScreen::mainScreen()->bounds().size; }

}

void FundsRecordList::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto size = recordListScreenSize();
    createTableViewWithFrame(CGRectMake(0, 0, size.width, size.height - recordHeaderHeight - recordTabBarHeight),
        UITableViewStyle::Grouped, false, false, false);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->setContentInset(UIEdgeInsetsMake(-35, 0, 0, 0));
}

void FundsRecordList::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// Practically no footer; in UIKit a grouped table takes 0 as a request for its default height.
std::optional<CGFloat> FundsRecordList::tableViewHeightForFooterInSection(UITableView&, long) { return 0.01; }

void FundsRecordList::loadPath(const std::string& path)
{
    // A warning view left by an earlier load must go before the new one starts.
    hiddenWarningView();
    if (!reqAccountRecord)
        reqAccountRecord = std::make_shared<TLRAccoundRecordRequest>();
    auto screen = superVC.lock();
    Ref<UIView> indicatorView = screen && screen->scrb ? std::static_pointer_cast<UIView>(screen->scrb) : view();
    WeakRef<FundsRecordList> weakSelf = self<FundsRecordList>();
    reqAccountRecord->sendForPath(
        path, indicatorView,
        [weakSelf](TLBaseDataRequest& request) {
            // The list owns the request, so its callbacks hold the list weakly to avoid a cycle.
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->didLoadFinishTableView();
                strongSelf->recordsArrived(static_cast<TLRAccoundRecordRequest&>(request));
            }
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loadFailed();
        });
}

void FundsRecordList::loadFailed()
{
    didLoadFinishTableView();
    // The records shown stay, told that the page did not come.
    if (recordCount() > 0) {
        showReportedFailureToast();
        return;
    }
    auto height = sbTableView ? sbTableView->frame().size.height : 0;
    showNoNetOnSelfWithFrame(CGRectMake(0, -54, recordListScreenSize().width, height),
        reloadWhileAlive(self<FundsRecordList>(), &FundsRecordList::reload));
}

// Shows the empty history, not a failed load; that is loadFailed.
void FundsRecordList::LoadFail()
{
    showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_jinrong"), "您还没有相关记录", sbTableView);
    if (superViewWarning) {
        superViewWarning->setWarningViewType(1);
        superViewWarning->setFrame(CGRectMake(0, 0, recordListScreenSize().width,
            recordListScreenSize().height - recordHeaderHeight - recordTabBarHeight));
    }
}
