/*
 * Fetches the banks from the service and lists them in a read-only table, one row per bank. The
 * screen builds its table, sends a request, and on a good reply redraws; the table callbacks then
 * read the list through banks(). The list lives only in the request the screen holds, so a new
 * request means no rows until its reply has been mapped. Both reply callbacks stop when the guard
 * made by financeWhileCurrent yields no screen.
 */
#include "src/finance/cashier/TLFYBPBankCardTypeVC.h"

#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLMBankOptionModel, TULO_PROPERTY(bankCode), TULO_PROPERTY(bankName), TULO_PROPERTY(logoBigUrl),
    TULO_PROPERTY(logoSmallUrl))
TULO_REGISTER_CLASS(TLMSupportBankModel, TULO_PROPERTY(bankList))
TULO_REGISTER_CLASS(TLFSupportBankRequest, TULO_PROPERTY(modelBanks))
TULO_REGISTER_CLASS(TLFYBPBankCardTypeCell)
TULO_REGISTER_CLASS(TLFYBPBankCardTypeVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strCashierCode),
    TULO_PROPERTY(strOrderType), TULO_PROPERTY(strSiteAccount), TULO_PROPERTY(strPayModel))

// One empty bank tells the mapping which class the list holds.
TLMSupportBankModel::TLMSupportBankModel()
    : bankList { std::make_shared<TLMBankOptionModel>() }
{
}

std::string TLFSupportBankRequest::path() const { return "/quickbankqueryapi/queryquickbank.dhtml"; }

// strSiteAccount is inherited, while the other two values are fields of this class. The service's
// key for strPayModel is "payMode".
std::vector<std::string> TLFSupportBankRequest::pairs() const
{
    std::vector<std::string> list;
    TLFYBPPublicUnit::maryAddObject(list, "version", "0.1");
    TLFYBPPublicUnit::maryAddObject(list, "siteAccount", strSiteAccount);
    TLFYBPPublicUnit::maryAddObject(list, "cashierCode", strCashierCode);
    TLFYBPPublicUnit::maryAddObject(list, "payMode", strPayModel);
    return list;
}

void TLFSupportBankRequest::handleReqSuccResult()
{
    TLFWQDPayBaseReq::handleReqSuccResult();
    // Returning early leaves modelBanks untouched. The screen makes a new request for each load,
    // so there it is still null and banks() comes out empty.
    auto fields = checkedReply({ "bankList", "rtnTime" });
    if (!fields)
        return;
    auto model = std::make_shared<TLMSupportBankModel>();
    model->toSelf(*fields);
    // The mapping's prototype is no bank.
    std::erase_if(model->bankList, [](const Ref<TLMBankOptionModel>& bank) { return !bank || bank->bankName.empty(); });
    // Assigned only after the filtering, so no reader sees a null entry or a bank without a name.
    modelBanks = model;
}

void TLFYBPBankCardTypeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    imgvBankIcon = TLBImageView::getTypeI00WithFrame(CGRect { 15, 10, 25, 25 });
    imgvBankIcon->setPlaceholderImage(UIImage::imageNamed("YB_Pay_Icon"));
    // The icon ends at 15 + 25 = 40, so the name starts at 55. Its width stays 0 until
    // setModelBank has a text to measure.
    labBankName = TLBLabel::getWithFrame(CGRect { CGRectGetMaxX(imgvBankIcon->frame()) + 15, 14, 0, 16 }, "",
        UIColor::blackColor(), UIFont::systemFontOfSize(15));
    contentView()->addSubview(imgvBankIcon);
    contentView()->addSubview(labBankName);
}

// A null bank clears both the logo address and the name. sizeToFit has to follow setText, because
// the label was created with no width.
void TLFYBPBankCardTypeCell::setModelBank(const Ref<TLMBankOptionModel>& bank)
{
    modelBank = bank;
    imgvBankIcon->setImageURL(bank ? bank->logoSmallUrl : std::string());
    labBankName->setText(bank ? bank->bankName : std::string());
    labBankName->sizeToFit();
}

void TLFYBPBankCardTypeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("支持储蓄卡类型");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFYBPBankCardTypeVC>(), &TLFYBPBankCardTypeVC::btnClickBack });
    auto bounds = UIScreen::mainScreen()->bounds();
    // The 79 points left free at the top are taken off the height too, so the table ends at the
    // screen's bottom edge: a 667 point screen gives a table of 588.
    createTableViewWithFrame(CGRect { 0, 79, bounds.size.width, bounds.size.height - 79 });
    req_URL_SupportBanks();
}

void TLFYBPBankCardTypeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYBPBankCardTypeVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFYBPBankCardTypeVC::req_URL_SupportBanks()
{
    // This method also serves as the retry after a network failure, so an earlier request may
    // still be running and is cancelled before it is replaced.
    if (reqSupportBank)
        reqSupportBank->cancelRequest();
    auto request = std::make_shared<TLFSupportBankRequest>();
    request->setHttpReqType(1);
    request->setNetHUDShowView(view());
    // The success callback shows strFailReason itself, so the request is told not to show a toast
    // of its own.
    request->setIsNotShowToastView(true);
    request->strCashierCode = strCashierCode;
    request->strSiteAccount = strSiteAccount;
    request->strPayModel = strPayModel;
    // Stored before send, because the callbacks read the failure text and the banks through this
    // member.
    reqSupportBank = request;
    auto current = financeWhileCurrent(self<TLFYBPBankCardTypeVC>(), &TLFYBPBankCardTypeVC::reqSupportBank, request);
    request->send(
        [current](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            // The failure text is tested before the list. A rejected reply also leaves no banks,
            // and in the other order it would show the empty view instead of its message.
            if (!screen->reqSupportBank->strFailReason.empty()) {
                screen->showToastWithMessage(screen->reqSupportBank->strFailReason);
                return;
            }
            if (screen->banks().empty())
                screen->showEmptyViewOnSelf();
            else
                screen->updateDefaultTableView();
        },
        [current](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            // The request method is handed over so that the load can be started again from the
            // no-network view.
            financeShowNoNet(screen, &TLFYBPBankCardTypeVC::req_URL_SupportBanks);
        },
        nullptr);
}

// Returns a copy of the list, and an empty one when there is no request or it has no model yet, so
// callers need no null checks.
std::vector<Ref<TLMBankOptionModel>> TLFYBPBankCardTypeVC::banks() const
{
    auto model = reqSupportBank ? reqSupportBank->modelBanks : nullptr;
    return model ? model->bankList : std::vector<Ref<TLMBankOptionModel>> {};
}

long TLFYBPBankCardTypeVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(banks().size());
}

Ref<UITableViewCell> TLFYBPBankCardTypeVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // Each call makes a new cell, so nothing from another row can linger in it.
    auto cell = std::make_shared<TLFYBPBankCardTypeCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFYBPBankCardTypeCell");
    auto list = banks();
    // A row past the end of the list keeps the placeholder icon and an empty name instead of
    // reading out of bounds.
    if (indexPath.row() < static_cast<long>(list.size()))
        cell->setModelBank(list[static_cast<size_t>(indexPath.row())]);
    cell->tableViewCell(tableView, indexPath, false);
    return cell;
}

std::optional<CGFloat> TLFYBPBankCardTypeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 44;
}

std::optional<CGFloat> TLFYBPBankCardTypeVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }
