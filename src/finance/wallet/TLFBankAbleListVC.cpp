/*
 * Loads the supported banks page by page into maryBanks, which the table methods read directly.
 * Pulls and the retry view set intCurrentPage and call loadPage; its reply replaces the list on
 * page 1 and appends on later pages. A tapped row starts a second request that completes the
 * chosen bank's record before it goes to BlockBankSelected. Replies hold the screen weakly, so one
 * that comes after the screen is gone does nothing.
 */
#include "src/finance/wallet/TLFBankAbleListVC.h"

#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLFWQDBindCardReq.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCBankAbleCell)
TULO_REGISTER_CLASS(TLFBankAbleListVC, TULO_PROPERTY(prop27), TULO_PROPERTY(intCurrentPage))

void TLCBankAbleCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    imgvBankIcon = std::make_shared<TLBImageView>();
    imgvBankIcon->initWithFrame(CGRect { 15, 10, 25, 25 });
    // Name and limits each get half of the row: at width 320 the name spans 55 to 160 and the
    // limits 160 to 305.
    labBankName = TLBLabel::getWithFrame(
        CGRect { 55, 14, width / 2 - 55, 15 }, "", UIColor::blackColor(), UIFont::systemFontOfSize(15));
    labLimit = TLBLabel::getWithFrame(CGRect { width / 2, 0, width / 2 - 15, 44 }, "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    // The limit text may wrap once within the 44-point row.
    labLimit->numberOfLines = 2;
    contentView()->addSubview(imgvBankIcon);
    contentView()->addSubview(labBankName);
    contentView()->addSubview(labLimit);
}

void TLCBankAbleCell::setModBankInf(const Ref<TLMBankCardInfMod>& bank)
{
    modBankInf = bank;
    // Set before the URL so that a reused cell does not keep the former bank's logo; it stays when
    // the bank has no icon address.
    imgvBankIcon->setImage(UIImage::imageNamed("YB_Pay_Icon"));
    if (bank && !bank->bankIcon.empty())
        imgvBankIcon->setImageURL(bank->bankIcon);
    labBankName->setText(bank ? bank->bankName : std::string());
    labLimit->setText(bank ? bank->limitedAmountDesc : std::string());
}

void TLFBankAbleListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Pages count from 1, and loadPage sends whatever this holds, so it is set before the first
    // call.
    intCurrentPage = 1;
    maryBanks.clear();
    createNavBarViewWithTitle("支持储蓄卡类型");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFBankAbleListVC>(), &TLFBankAbleListVC::btnClickBack });
    createTableViewWithIsPullDownValid(true, true);
    loadPage();
}

void TLFBankAbleListVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFBankAbleListVC::loadPage()
{
    // One request object serves every page; its page number is written again before each send.
    if (!reqWQDSupportBank)
        reqWQDSupportBank = std::make_shared<TLFWQDBankAbleReq>();
    auto request = reqWQDSupportBank;
    request->enumWQDReqType = 1;
    request->intCurrentPage = intCurrentPage;
    request->setNetHUDShowView(view());
    // Ties the guard to this request. While it is held, didBeginLoadData turns pull-ups away.
    request->holdUntilEnded(_pageGuard);
    // The screen owns the request, so a strong capture in its callbacks could keep both alive in a
    // cycle.
    WeakRef<TLFBankAbleListVC> weakSelf = self<TLFBankAbleListVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The cast relies on the reply being passed the same TLFWQDBankAbleReq that reqSuccess
            // was called on.
            auto banks = static_cast<TLFWQDBankAbleReq&>(done).modWQDBank;
            if (strongSelf->intCurrentPage == 1) {
                TLFWQDMaiMa::stateWQDMaiMaBankCardChooseTypeProp27(Json(strongSelf->prop27));
                // The old rows go only when a new first page has arrived, so they stay visible
                // during a refresh.
                strongSelf->maryBanks.clear();
            }
            // Null entries are left out here, which is why the row tap can use its bank without a
            // null check.
            if (banks)
                for (const auto& bank : banks->avaliableBankList)
                    if (bank)
                        strongSelf->maryBanks.push_back(bank);
            // The empty view is for a first page without banks; a later page that brings none
            // leaves the rows in place.
            if (strongSelf->intCurrentPage == 1 && strongSelf->maryBanks.empty())
                strongSelf->showEmptyViewOnSelf();
            else
                strongSelf->hiddenWarningView();
            auto& table = strongSelf->sbTableView;
            if (table)
                table->reloadData();
            strongSelf->didLoadFinishTableView();
            // More pages remain while the current number is below the total: with 3 pages, 1 and 2
            // allow another pull-up and 3 ends it. A reply without data ends it as well.
            if (table && table->pullUpView)
                table->pullUpView->setHasMore(
                    banks && strongSelf->intCurrentPage < JsonDescription::intValue(Json(banks->totalPageCnt)));
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->didLoadFinishTableView();
            // With the first page there is a retry view, which starts again from page 1 and also
            // holds the screen weakly.
            if (strongSelf->intCurrentPage == 1) {
                WeakRef<TLFBankAbleListVC> retrySelf = strongSelf;
                strongSelf->showNoNetOnSelfWithRrefresh([retrySelf](long) {
                    if (auto list = retrySelf.lock()) {
                        list->intCurrentPage = 1;
                        list->loadPage();
                    }
                });
            } else {
                // Takes back the pull-up's increment: if page 3 fails the number returns to 2, and
                // the next pull-up asks for 3 again.
                --strongSelf->intCurrentPage;
            }
        },
        nullptr);
}

void TLFBankAbleListVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        intCurrentPage = 1;
    } else if (view.pullType() == PullRefreshView::pullUp) {
        // Checked before the increment, so a pull-up that is turned away leaves the page number as
        // it was.
        if (view.finishIfHeld(_pageGuard))
            return;
        ++intCurrentPage;
    } else {
        // Other pull types load nothing.
        return;
    }
    loadPage();
}

std::optional<long> TLFBankAbleListVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLFBankAbleListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryBanks.size());
}

Ref<UITableViewCell> TLFBankAbleListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // The cast gives null both when there is no cell to reuse and when it is of another class;
    // either way a new one is made.
    auto cell = std::dynamic_pointer_cast<TLCBankAbleCell>(tableView.dequeueReusableCellWithIdentifier("BankAbleIden"));
    if (!cell) {
        cell = std::make_shared<TLCBankAbleCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "BankAbleIden");
    }
    auto row = static_cast<size_t>(indexPath.row());
    // A row beyond the list gets a null bank, which setModBankInf shows as blank texts.
    cell->setModBankInf(row < maryBanks.size() ? maryBanks[row] : nullptr);
    cell->setIndexPath(indexPath);
    return cell;
}

std::optional<CGFloat> TLFBankAbleListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 44;
}

std::optional<CGFloat> TLFBankAbleListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.001; }

void TLFBankAbleListVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= maryBanks.size())
        return;
    // This reference keeps the bank alive if a refresh clears maryBanks while its details are on
    // their way.
    modBankSelected = maryBanks[row];
    if (!reqWQDBankInf)
        reqWQDBankInf = std::make_shared<TLFWQDBankInfReq>();
    reqWQDBankInf->strBankId = modBankSelected->bankId;
    reqWQDBankInf->setNetHUDShowView(view());
    WeakRef<TLFBankAbleListVC> weakSelf = self<TLFBankAbleListVC>();
    // Weak, so a reply is dropped if its bank has since left the list and another tap has replaced
    // modBankSelected.
    WeakRef<TLMBankCardInfMod> weakBank = modBankSelected;
    reqWQDBankInf->reqSuccess(
        [weakSelf, weakBank](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            auto bank = weakBank.lock();
            if (!strongSelf || !bank)
                return;
            auto& detail = static_cast<TLFWQDBankInfReq&>(done);
            // The codes are written into the shared bank object before it is handed over, so the
            // receiver finds them filled in.
            bank->strPlatformCode = detail.strPlatformCode;
            bank->strFundCode = detail.strFundCode;
            // The screen is popped first and the block called afterwards; strongSelf keeps the
            // screen alive until the block returns.
            if (auto nav = strongSelf->navigationController())
                nav->popViewControllerAnimated(true);
            if (auto block = strongSelf->BlockBankSelected)
                block(bank);
        },
        nullptr, nullptr);
}
