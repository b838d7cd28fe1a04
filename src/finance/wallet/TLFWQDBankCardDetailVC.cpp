/*
 * Loads one bound card by its id, shows it as a header above four one-row sections, and unbinds it
 * after a confirmation. Control runs from viewDidLoad to loadDetail, whose reply stores
 * modelCardDetail and calls showDetail; that works out strLimit and sizeLimit before the table
 * reads them for its last row. Unbinding goes from the navigation button through the alert's
 * delegate call to a request of its own, gated by _unbinding. Reply handlers hold the screen
 * weakly, so a reply that arrives after it is gone does nothing.
 */
#include "src/finance/wallet/TLFWQDBankCardDetailVC.h"

#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCWQDCardCustomHeader.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// The card list opens this screen by its class name and passes strCardId and prop27 by name, so
// renaming any of them has to be matched there.
TULO_REGISTER_CLASS(TLCWQDCardDetailCell)
TULO_REGISTER_CLASS(TLFWQDBankCardDetailVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strCardId), TULO_PROPERTY(strLimit))

std::string walletCardDetailLimitText(const std::string& timesLimit, const std::string& dayLimit)
{
    // One negative value is enough to drop both figures: "-1" with "5" gives the bank sentence,
    // not a half-filled one.
    if (JsonDescription::intValue(Json(timesLimit)) < 0 || JsonDescription::intValue(Json(dayLimit)) < 0)
        return "具体限额以银行为准";
    // The values already are in units of 10,000 yuan, so nothing is divided: "5" and "20" give
    // "单笔限额5.00万元，单日限额20.00万元".
    return "单笔限额" + TLBMoneyCompute::twoPlaces(walletPlainNumber(timesLimit)) + "万元，单日限额"
        + TLBMoneyCompute::twoPlaces(walletPlainNumber(dayLimit)) + "万元";
}

void TLCWQDCardDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labLeft = TLBLabel::getWithFrame(CGRect { 10, 0, 60, 44 }, "", ControlStyle::rgbColor(51, 51, 51),
        UIFont::fontWithName("Arial", 15), NSTextAlignment::Right);
    // The column starts at 90 and ends at screen width minus 30, which leaves 10 points inside a
    // table that is screen width minus 20 wide.
    labRight = TLBLabel::getWithFrame(CGRect { 90, 0, financeScreenWidth() - 120, 44 }, "",
        ControlStyle::rgbColor(102, 102, 102), UIFont::fontWithName("Arial", 13));
    // Zero lifts the line limit, so the payment limit text can wrap.
    labRight->numberOfLines = 0;
    contentView()->addSubview(labLeft);
    contentView()->addSubview(labRight);
}

void TLFWQDBankCardDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    TLFWQDMaiMa::stateWQDMaiMaBankCardDetailProp27(Json(prop27));
    createNavBarViewWithTitle("银行卡详情");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFWQDBankCardDetailVC>(), &TLFWQDBankCardDetailVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("解绑")),
        TLBControlAction { self<TLFWQDBankCardDetailVC>(), &TLFWQDBankCardDetailVC::btnJieBangClick });
    // The header must exist before loadDetail runs, because showDetail fills it and places the
    // table from its frame.
    viewHeader = std::make_shared<TLCWQDCardCustomHeader>();
    viewHeader->initWithFrame(CGRect { 0, 64, financeScreenWidth(), 85 });
    view()->addSubview(viewHeader);
    loadDetail();
}

void TLFWQDBankCardDetailVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    // A confirmation still open is taken down whenever the screen leaves, also when another screen
    // covers it.
    if (alertPromp && alertPromp->isVisible())
        alertPromp->dismiss();
}

void TLFWQDBankCardDetailVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFWQDBankCardDetailVC::loadDetail()
{
    // One request object serves the first load and each retry from the no-network view; the card
    // id is set again every time.
    if (!reqCardDetail) {
        reqCardDetail = std::make_shared<TLRWQDCardDetailRequest>();
        reqCardDetail->setNetHUDShowView(view());
    }
    reqCardDetail->strCardID = strCardId;
    WeakRef<TLFWQDBankCardDetailVC> weakSelf = self<TLFWQDBankCardDetailVC>();
    reqCardDetail->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock()) {
                // After a failed load the no-network view is still up, so it goes before the
                // detail is shown.
                strongSelf->hiddenWarningView();
                strongSelf->modelCardDetail = static_cast<TLRWQDCardDetailRequest&>(done).model;
                strongSelf->showDetail();
            }
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->showNoNetOnSelfWithReload(&TLFWQDBankCardDetailVC::loadDetail);
        },
        nullptr);
}

void TLFWQDBankCardDetailVC::showDetail()
{
    // An empty card stands in for a missing model so the header and the limit text can still be
    // filled; the table then stays without sections, since that count tests modelCardDetail
    // itself.
    auto card = modelCardDetail ? modelCardDetail : std::make_shared<TLMWQDCardDetailModel>();
    strLimit = walletCardDetailLimitText(card->timesLimitedAmount, card->dayLimitedAmount);
    auto width = financeScreenWidth();
    // Measured at the value label's width. The height feeds the table frame, the last row and its
    // label, so it has to be known before reloadData.
    sizeLimit = TextMetrics::sizeWithFont(
        strLimit, UIFont::systemFontOfSize(13), CGSize { width - 120, 10000 }, NSLineBreakMode::ByWordWrapping);
    viewHeader->updateBankInfoWithImageString(card->bankIcon, card->bankName, card->bankTypeName, card->tailNo);
    // 162 is three rows of 44 plus the 30 points of padding in the limits row; a text 16 points
    // high gives a table of 178. With the header at 64 the table starts at 64 + 85 + 20 = 169.
    auto frame = CGRect { 10, viewHeader->frame().origin.y + 85 + 20, width - 20, sizeLimit.height + 162 };
    if (!sbTableView)
        createTableViewWithFrame(frame, UITableViewStyle::Plain);
    sbTableView->setFrame(frame);
    // The frame is exactly as high as its rows, so there is nothing to scroll.
    sbTableView->scrollEnabled = false;
    sbTableView->layer()->borderWidth = 1;
    sbTableView->layer()->borderColor = ControlStyle::rgbColor(227, 227, 227);
    sbTableView->layer()->cornerRadius = 5;
    sbTableView->reloadData();
}

void TLFWQDBankCardDetailVC::btnJieBangClick(UIControl&)
{
    TLFWQDMaiMa::actionWQDMaiMaJieBangCard();
    alertPromp = std::make_shared<TLCusomAlertView>();
    alertPromp->initWithContentView(nullptr, std::string("解绑银行卡"),
        std::string("亲，您确定要解绑当前的银行卡？\n解绑后可以重新绑定银行卡。"), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFWQDBankCardDetailVC>()), std::string("取消"),
        { "确定" });
    alertPromp->setMessageTextAlignment(NSTextAlignment::Center);
    // Index 1 is the button that customAlertViewClickedButtonAtIndex acts on; it gets the red
    // title.
    alertPromp->setButtonTitleColor(ControlStyle::rgbColor(239, 48, 48), 1);
    alertPromp->show();
}

void TLFWQDBankCardDetailVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // One unbinding at a time: a tap while one runs sends nothing.
    if (buttonIndex != 1 || strCardId.empty() || _unbinding)
        return;
    if (!reqJieBang) {
        reqJieBang = std::make_shared<TLRWQDCardJieBangRequest>();
        reqJieBang->setNetHUDShowView(view());
    }
    reqJieBang->strCardID = strCardId;
    // Raised before the request is sent because the handlers below lower it again. Both must do
    // so, or a failed unbinding would block every later attempt on this screen.
    _unbinding = true;
    WeakRef<TLFWQDBankCardDetailVC> weakSelf = self<TLFWQDBankCardDetailVC>();
    reqJieBang->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->_unbinding = false;
            strongSelf->showToastWithMessage("解绑成功！");
            // The card list asks for its first page again when it reappears, so the card need not
            // be removed from it here.
            if (auto nav = strongSelf->navigationController())
                nav->popViewControllerAnimated(true);
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->_unbinding = false;
            // A failure shows the request's own error text and stays on the screen, where the user
            // can try again.
            strongSelf->showToastWithView(strongSelf->view(), static_cast<TLRWQDCardJieBangRequest&>(done).strError);
        },
        nullptr);
}

std::optional<long> TLFWQDBankCardDetailVC::numberOfSectionsInTableView(UITableView&)
{
    // No sections until a model has arrived; then four, in the order of the switch in
    // tableViewCellForRowAtIndexPath.
    return modelCardDetail ? 4 : 0;
}

long TLFWQDBankCardDetailVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFWQDBankCardDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCWQDCardDetailCell>(tableView.dequeueReusableCellWithIdentifier("detail"));
    if (!cell) {
        cell = std::make_shared<TLCWQDCardDetailCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "detail");
    }
    auto card = modelCardDetail ? modelCardDetail : std::make_shared<TLMWQDCardDetailModel>();
    auto width = financeScreenWidth();
    // Cells are reused and the limits row changes both frame and colour, so both are reset before
    // the switch; otherwise another row could inherit them.
    cell->labRight->setFrame(CGRect { 90, 0, width - 120, 44 });
    cell->labRight->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    switch (indexPath.section()) {
    case 0:
        cell->labLeft->setText("姓名");
        cell->labRight->setText(card->userName);
        break;
    case 1:
        cell->labLeft->setText("身份证号");
        // The label receives the masked number; the full one stays in the model.
        cell->labRight->setText(PersonalNumberMask::identity(card->idCardNo));
        break;
    case 2:
        cell->labLeft->setText("绑卡时间");
        cell->labRight->setText(card->bundingDate);
        break;
    // Section 3, the last one, lands here.
    default:
        cell->labLeft->setText("支付限额");
        cell->labRight->setText(strLimit);
        // Starting at 15 in a row of text height plus 30 leaves 15 points above and below the
        // text.
        cell->labRight->setFrame(CGRect { 90, 15, width - 120, sizeLimit.height });
        cell->labRight->setTextColor(ControlStyle::rgbColor(51, 51, 51));
        break;
    }
    return cell;
}

std::optional<CGFloat> TLFWQDBankCardDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Must agree with the 162 in showDetail: three rows of 44, and the limits row at text height
    // plus 30.
    return indexPath.section() == 3 ? sizeLimit.height + 30 : 44;
}

void TLFWQDBankCardDetailVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}
