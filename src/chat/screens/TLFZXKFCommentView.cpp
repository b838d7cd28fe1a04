/*
 * Fills a table with a company's options through one request that starts while the view is being
 * set up. Success replaces the array with the request's result, failure falls back to the saved
 * options, and both reload the table, whose methods only read aryDataSourse. A tap passes the
 * chosen element to blockSelect.
 */
#include "src/chat/screens/TLFZXKFCommentView.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetManYiDuRequest.h"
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

TULO_REGISTER_CLASS(TLFZXKFCommentView, TULO_PROPERTY(strCompmayId))

TLFZXKFCommentView::~TLFZXKFCommentView()
{
    // Stops a load that is still running when the view goes; the request exists only once
    // loadOptions has run.
    if (reqMmanYiDu)
        reqMmanYiDu->cancelRequest();
}

void TLFZXKFCommentView::initWithFrame(const CGRect& frame, const std::string& companyId)
{
    UIView::initWithFrame(frame);
    // The id and the table must be in place before the load starts: the request takes the id, and
    // its callbacks reload the table.
    strCompmayId = companyId;
    tabvList = TLBTableView::getWithFrame(bounds(), self<TLFZXKFCommentView>(), UITableViewStyle::Plain);
    addSubview(tabvList);
    loadOptions();
}

void TLFZXKFCommentView::loadOptions()
{
    if (!reqMmanYiDu)
        reqMmanYiDu = std::make_shared<TLFZXKFGetManYiDuRequest>();
    reqMmanYiDu->strCompanyID = strCompmayId;
    // Without an enclosing controller the request is started with a null view.
    auto screen = ViewController::viewController(*this);
    WeakRef<TLFZXKFCommentView> weakSelf = self<TLFZXKFCommentView>();
    // Both callbacks hold the view weakly: the view owns the request, so a strong capture could
    // close a cycle.
    reqMmanYiDu->reqWithView(
        screen ? screen->view() : nullptr,
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->aryDataSourse = strongSelf->reqMmanYiDu->aryManYiDu;
                strongSelf->tabvList->reloadData();
            }
        },
        [weakSelf](TLBaseDataRequest& failed) {
            if (auto strongSelf = weakSelf.lock()) {
                // Saved options count only as a non-empty array; otherwise aryDataSourse keeps
                // what it had, which on a first load is the empty array it starts with.
                auto saved = TLFZXKFEMRegistUtil::getManYiDuAry();
                if (saved.is_array() && !saved.empty())
                    strongSelf->aryDataSourse = saved;
                strongSelf->tabvList->reloadData();
                // Nothing saved from before either: an empty sheet gives no way to rate and no word why.
                if (!strongSelf->aryDataSourse.is_array() || strongSelf->aryDataSourse.empty())
                    TLBUITools::showToastWithMessage(failed.failure().message());
            }
        });
}

long TLFZXKFCommentView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The type is tested first because size() of a JSON string or number is 1, which would
    // announce a row that cannot be read.
    return aryDataSourse.is_array() ? static_cast<long>(aryDataSourse.size()) : 0;
}

Ref<UITableViewCell> TLFZXKFCommentView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<SBTableViewCell>(tableView.dequeueReusableCellWithIdentifier("cellId"));
    if (!cell) {
        cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellId");
        cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
        cell->textLabel()->setTextColor(UIColor::colorWithRed(0x66 / 255.0, 0x66 / 255.0, 0x66 / 255.0, 1));
    }
    cell->tableViewCell(tableView, indexPath, false);
    cell->setIndexPath(indexPath);
    const auto& option = aryDataSourse.at(static_cast<size_t>(indexPath.row()));
    // An option that is no object, or whose description is missing or not text, gives an empty
    // row. Without the tests value() would throw on a non-object and get() on another type.
    auto description = option.is_object() ? option.value("description", Json()) : Json();
    cell->textLabel()->setText(description.is_string() ? description.get<std::string>() : std::string());
    return cell;
}

void TLFZXKFCommentView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // The block receives a reference into aryDataSourse, so a block that keeps the option beyond
    // the call has to copy it.
    if (blockSelect)
        blockSelect(aryDataSourse.at(static_cast<size_t>(indexPath.row())));
}
