/*
 * Shows a list of questions in a table and passes the tapped one to blockSelect. initWithFrame
 * starts the request and builds the table; when the request ends, its result or the cached list
 * goes into aryData and the table reloads. The row methods read aryData alone, so a change to it
 * needs a reload to keep rows and data in step.
 */
#include "src/chat/core/TLFZXKFUsualWordView.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetUsualWordRequest.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFUsualWordView)

TLFZXKFUsualWordView::~TLFZXKFUsualWordView()
{
    // The request may still be running when the view goes; its result would have no table to fill.
    if (reqUsualWord)
        reqUsualWord->cancelRequest();
}

void TLFZXKFUsualWordView::initWithFrame(const CGRect& frame, double footHeight)
{
    UIView::initWithFrame(frame);
    fltFootHeight = footHeight;
    reqUsualWord = std::make_shared<TLFZXKFGetUsualWordRequest>();
    // Not yet in a screen: the request shows no indicator.
    auto screen = ViewController::viewController(*this);
    // The view owns the request, so a callback that held the view strongly could keep both alive.
    WeakRef<TLFZXKFUsualWordView> weakSelf = self<TLFZXKFUsualWordView>();
    reqUsualWord->reqWithView(
        screen ? screen->view() : nullptr,
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The success path takes the list as it comes, even an empty one.
            strongSelf->aryData = strongSelf->reqUsualWord->aryWord;
            strongSelf->tabvList->reloadData();
        },
        [weakSelf](TLBaseDataRequest& failed) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto cached = TLFZXKFEMRegistUtil::getUsualWordAry();
            // An empty or malformed cache does not replace aryData, which starts as an empty
            // array.
            if (cached.is_array() && !cached.empty())
                strongSelf->aryData = cached;
            strongSelf->tabvList->reloadData();
            // Nothing kept from before either: an empty sheet would read as no questions at all.
            if (!strongSelf->aryData.is_array() || strongSelf->aryData.empty())
                TLBUITools::showToastWithMessage(failed.failure().message());
        });
    // The table gives up the foot's height: a frame 400 high with a foot of 50 leaves it 350.
    tabvList = TLBTableView::getWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height - footHeight),
        self<TLFZXKFUsualWordView>(), UITableViewStyle::Plain);
    addSubview(tabvList);
}

long TLFZXKFUsualWordView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // Anything but an array gives no rows, so the unchecked conversions of the row index below are
    // not reached for it.
    return aryData.is_array() ? static_cast<long>(aryData.size()) : 0;
}

Ref<UITableViewCell> TLFZXKFUsualWordView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<SBTableViewCell>(tableView.dequeueReusableCellWithIdentifier("cellId"));
    // Font and colour are set once per cell and survive reuse; the text and divider are set on
    // each pass because they belong to the row.
    if (!cell) {
        cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellId");
        cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
        cell->textLabel()->setTextColor(UIColor::colorWithRed(0.4, 0.4, 0.4, 1));
    }
    cell->tableViewCell(tableView, indexPath, false);
    cell->setIsDivider(false);
    const auto& question = aryData.at(static_cast<size_t>(indexPath.row()));
    // An entry that is not text keeps its row, shown empty, so that row numbers go on matching
    // positions in aryData.
    cell->textLabel()->setText(question.is_string() ? question.get<std::string>() : std::string());
    return cell;
}

void TLFZXKFUsualWordView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    const auto& question = aryData.at(static_cast<size_t>(indexPath.row()));
    // Such an entry reaches the block as an empty string, so the owner has to cope with one.
    if (blockSelect)
        blockSelect(question.is_string() ? question.get<std::string>() : std::string());
}
