/*
 * Shows the warranties offered for a goods line and turns the user's tick into at most one request
 * per OK. Each record carries two marks: selected is what it arrived with, strSelected is the tick
 * on screen, and a tap changes just the second. setAryWanns copies the first mark into the second
 * and computes the row heights that the table callbacks and the cell read back later. OK compares
 * the two marks and sends an add or a removal, and blockOK2Purchase runs once the reply has been
 * handled, or at once when no reply is awaited.
 */
#include "src/cart/views/TLCSCHomeYanBaoView.h"

#include "src/cart/TLMSCWarrantyInfosModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <limits>

TULO_REGISTER_CLASS(TLCSCYanBaoCell)
TULO_REGISTER_CLASS(TLCSCHomeYanBaoView)

using namespace CartViewSupport;

Ref<TLCSCYanBaoCell> TLCSCYanBaoCell::yanbaoCell(UITableView& tableView, const Ref<TLMSCWarrantyInfosModel>& warranty)
{
    auto cell = reusableCell<TLCSCYanBaoCell>(tableView, identifier());
    cell->setModel(warranty);
    return cell;
}

// Like the other view getters here, builds its view on the first call and keeps it, so a reused
// cell adds each subview once and setModel just updates it.
Ref<TLBImageView> TLCSCYanBaoCell::imgIcon()
{
    if (!_imgIcon) {
        _imgIcon = TLBImageView::getWithFrame(CGRect {});
        _imgIcon->contentMode = UIViewContentMode::Center;
        contentView()->addSubview(_imgIcon);
    }
    return _imgIcon;
}

Ref<TLBLabel> TLCSCYanBaoCell::labPrice()
{
    if (!_labPrice) {
        _labPrice = TLBLabel::getWithFrame(CGRect {}, "", cartRGB(51, 51, 51), cartFont(13));
        contentView()->addSubview(_labPrice);
    }
    return _labPrice;
}

Ref<TLBLabel> TLCSCYanBaoCell::labDesc()
{
    if (!_labDesc) {
        _labDesc = TLBLabel::getWithFrame(CGRect {}, "", cartRGB(153, 153, 153), cartFont(13));
        // Zero lifts the line limit, so a long name wraps as far as the height worked out in
        // setAryWanns allows.
        _labDesc->numberOfLines = 0;
        _labDesc->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        contentView()->addSubview(_labDesc);
    }
    return _labDesc;
}

Ref<TLBImageView> TLCSCYanBaoCell::imgLabelTip()
{
    if (!_imgLabelTip) {
        _imgLabelTip = TLBImageView::getWithFrame(CGRect {});
        _imgLabelTip->contentMode = UIViewContentMode::Center;
        _imgLabelTip->setImage(UIImage::imageNamed("detail_yanbao_tehui"));
        contentView()->addSubview(_imgLabelTip);
    }
    return _imgLabelTip;
}

// Reads strSelected and both heights from the record, so setAryWanns must have filled them first.
// A null record returns before any view is touched.
void TLCSCYanBaoCell::setModel(const Ref<TLMSCWarrantyInfosModel>& warranty)
{
    _model = warranty;
    if (!warranty)
        return;
    double width = cartScreenWidth();
    // Centres the 22-point tick in the row: a row of 50 puts it at y = 14.
    imgIcon()->setFrame(CGRectMake(18.5, (warranty->fltCellH - 22) / 2, 22, 22));
    imgIcon()->setImage(UIImage::imageNamed(warranty->strSelected == "Y" ? "icon_duigou0102" : "icon_duigou0101"));
    std::string price = "¥ " + warranty->price;
    // The measured width places the offer tag right after the price: a price 40 wide puts the tag
    // at x = 59 + 40 + 5 = 104. The 69 is the left edge of 59 plus a right margin of 10.
    auto priceSize = TLBUITools::getTextFrameWithText(
        price, cartFont(13), CGSize { width - 69, std::numeric_limits<float>::max() }, NSLineBreakMode::ByCharWrapping);
    labPrice()->setText(price);
    labPrice()->setFrame(CGRectMake(59, 10, width - 69, priceSize.height));
    labDesc()->setText(warranty->displayName);
    labDesc()->setFrame(CGRectMake(59, cartBottomOf(labPrice()->frame()), width - 69, warranty->fltDescLabelH));
    imgLabelTip()->setFrame(CGRectMake(59 + priceSize.width + 5, 12, 23, 12));
    // Set on each fill, since a reused cell may still show or hide the tag for its previous
    // record.
    imgLabelTip()->setHidden(warranty->warrantyType != "1");
}

Ref<TLCSCHomeYanBaoView> TLCSCHomeYanBaoView::scHomeYanBaoView(
    const std::vector<Ref<TLMSCWarrantyInfosModel>>& warranties, const std::string& mainCommID)
{
    auto sheet
        = TLBView::getWithFrame<TLCSCHomeYanBaoView>(CGRectMake(0, 0, cartScreenWidth(), 0.6 * cartScreenHeight()));
    sheet->strCommID = mainCommID;
    // setAryWanns reloads tviewContent, so the list has to exist by now; initWithFrame is what
    // builds it.
    sheet->setAryWanns(std::vector<Ref<NSObject>>(warranties.begin(), warranties.end()));
    return sheet;
}

void TLCSCHomeYanBaoView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    auto parts = cartSheetListAndOK(*this, self<TLCSCHomeYanBaoView>(),
        TLBControlAction { self<TLCSCHomeYanBaoView>(), &TLCSCHomeYanBaoView::btnClickOK });
    tviewContent = parts.list;
    btnOK = parts.ok;
}

void TLCSCHomeYanBaoView::setAryWanns(const std::vector<Ref<NSObject>>& warranties)
{
    _aryWanns.clear();
    for (auto& element : warranties) {
        auto warranty = std::dynamic_pointer_cast<TLMSCWarrantyInfosModel>(element);
        // Null elements and other types are skipped, so row numbers count positions in _aryWanns
        // and not in the list passed in.
        if (!warranty)
            continue;
        // The records are shared with the caller, so a tick left over from an earlier sheet is
        // reset here to the mark the record arrived with.
        warranty->strSelected = warranty->selected;
        double height = cartSheetTextHeight(warranty->displayName);
        // A name up to 16 high gives a row of 50 with a 16-high label; a name 32 high gives a row
        // of 32 + 28 + 10 = 70 with a 32-high label.
        warranty->fltCellH = height <= 16 ? 50 : height + 28 + 10;
        warranty->fltDescLabelH = height <= 16 ? 16 : height;
        _aryWanns.push_back(warranty);
    }
    tviewContent->reloadData();
}

void TLCSCHomeYanBaoView::refreshNetData() { tviewContent->reloadData(); }

long TLCSCHomeYanBaoView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(_aryWanns.size());
}

Ref<UITableViewCell> TLCSCHomeYanBaoView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = TLCSCYanBaoCell::yanbaoCell(table, _aryWanns.at(static_cast<size_t>(indexPath.row())));
    cell->setIsDivider(indexPath.row() != 0);
    return cell;
}

std::optional<CGFloat> TLCSCHomeYanBaoView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return _aryWanns.at(static_cast<size_t>(indexPath.row()))->fltCellH;
}

// Tapping the ticked row unticks it, which is how a warranty is taken off. The other rows are
// cleared on each tap, so at most one stays ticked. Nothing is sent before OK.
void TLCSCHomeYanBaoView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    for (size_t index = 0; index < _aryWanns.size(); ++index) {
        auto& warranty = *_aryWanns[index];
        if (index == row)
            warranty.strSelected = warranty.strSelected == "Y" ? "N" : "Y";
        else
            warranty.strSelected = "N";
    }
    table.reloadData();
}

void TLCSCHomeYanBaoView::btnClickOK(UIControl&)
{
    // Holds the sheet until the method ends, as the block may drop the last outside reference to
    // it.
    auto protectedSelf = self<TLCSCHomeYanBaoView>();
    bool isChanged = ok2PostData();
    // A change that went out is reported with its reply, so that the cart's reload sees it.
    if (!_isAwaitingReply)
        finishOK(isChanged);
}

void TLCSCHomeYanBaoView::finishOK(bool isChanged)
{
    if (blockOK2Purchase)
        blockOK2Purchase(isChanged);
}

// A newly ticked warranty wins over a removed one, so the loop stops there. If A arrived selected
// and the user ticks B, A may be noted as removed, but only the add for B is sent. If A is just
// unticked, its removal is sent. With both marks equal on every record the answer is false.
bool TLCSCHomeYanBaoView::ok2PostData()
{
    Ref<TLMSCWarrantyInfosModel> added;
    Ref<TLMSCWarrantyInfosModel> removed;
    for (auto& warranty : _aryWanns) {
        if (warranty->strSelected == "Y" && warranty->selected == "N") {
            added = warranty;
            break;
        }
        if (warranty->strSelected == "N" && warranty->selected == "Y")
            removed = warranty;
    }
    if (added) {
        addWarranty(added);
        return true;
    }
    if (removed) {
        canceWarranty(removed->commerceItemId);
        return true;
    }
    return false;
}

void TLCSCHomeYanBaoView::addWarranty(const Ref<TLMSCWarrantyInfosModel>& warranty)
{
    if (strCommID.empty() || !warranty)
        return;
    // strCommID names the goods line that the warranty is added to; without it nothing is sent.
    send(Json { { "warrantyProId", warranty->warrantyProId }, { "warrantySkuId", warranty->warrantySkuId },
        { "warrantyQuantity", warranty->warrantyQuantity }, { "mainItemId", strCommID }, { "businessType", "1" } });
}

void TLCSCHomeYanBaoView::canceWarranty(const std::string& commerceItemId)
{
    if (commerceItemId.empty())
        return;
    // A removal goes to the same path as an add and differs only in its parameters.
    send(Json { { "deleteItemId", commerceItemId } });
}

void TLCSCHomeYanBaoView::send(const Json& params)
{
    // A new change takes the place of one still under way, and reqYanBao then refers to the latest
    // request.
    if (reqYanBao)
        reqYanBao->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    // The sheet shows its own failure toast on the app window.
    request->setIsNotShowToastView(true);
    reqYanBao = request;
    _isAwaitingReply = true;
    // The sheet holds the request, so a strong capture in the callback could make the two keep
    // each other alive. If the sheet is gone when the reply comes, nothing is shown or reported.
    std::weak_ptr<TLCSCHomeYanBaoView> weakSelf = self<TLCSCHomeYanBaoView>();
    auto finished = [weakSelf](TLBaseDataRequest& done) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The waiting state is cleared before the block runs, so code called from it finds the
        // sheet idle. A failure toast is raised first, and finishOK(true) follows on failure too:
        // true means that a change was sent, not that the server accepted it.
        strongSelf->_isAwaitingReply = false;
        strongSelf->reqYanBao = nullptr;
        strongSelf->postCartAddWarranty(done.idHandleredResult);
        strongSelf->finishOK(true);
    };
    // The same callback is passed for both outcomes; postCartAddWarranty tells them apart by the
    // reply's isSuccess.
    request->reqWithViewParamsUrl(
        viewSuper.lock(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path, finished, finished);
}

void TLCSCHomeYanBaoView::postCartAddWarranty(const Json& reply)
{
    if (JsonField::text(reply, "isSuccess") == "Y")
        return;
    auto reason = JsonField::text(reply, "failReason");
    TLBUITools::showToastWithView(
        cartAppWindow(), reason.empty() ? std::nullopt : std::optional<std::string>(reason), 1.5f);
}
