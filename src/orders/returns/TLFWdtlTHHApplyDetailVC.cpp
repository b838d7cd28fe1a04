/*
 * Builds the after-sales form as a table whose sections come from a list of keys, then turns the
 * filled form into one record and sends it. A page reply runs through initData and updateData,
 * which derive the address layout from type and method, rebuild the keys and reload the table.
 * Cells get the controller as superVC, while the state they show lives here, because rows are
 * rebuilt on reload. On submit, the picture URLs are gathered first, then the record is filled,
 * checked and sent, in that order. Both requests are matched against the stored one, so a late
 * reply from a replaced request changes nothing.
 */
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"

#include "src/ShareModule/TLFAddPhotoImgv.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/orders/detail/OrderDetailActions.h"
#include "src/orders/returns/THHPhotoSlots.h"
#include "src/orders/returns/TLFWdtlTHHADAddressCells.h"
#include "src/orders/returns/TLFWdtlTHHADProblemCell.h"
#include "src/orders/returns/TLFWdtlTHHADProductCell.h"
#include "src/orders/returns/TLFWdtlTHHADReasonCell.h"
#include "src/orders/returns/TLFWdtlTHHADReturnCell.h"
#include "src/orders/returns/TLFWdtlTHHADTypeCell.h"
#include "src/orders/returns/TLFWdtlTHHApplyListVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/orders/returns/TLRWdtlTHHApplyDetail.h"
#include "src/orders/returns/TLRWdtlTHHApplySubmit.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cmath>

// Makes the inputs settable by selector name, so an opener can fill the form without its type.
// They have to be set before the view loads, because viewDidLoad already sends the page request
// with the ids.
TULO_REGISTER_CLASS(TLFWdtlTHHApplyDetailVC, TULO_PROPERTY(prop27),
    TULO_METHOD("setStrSkuID:", (NamedSetters::setText<TLFWdtlTHHApplyDetailVC, &TLFWdtlTHHApplyDetailVC::strSkuID>)),
    TULO_METHOD(
        "setStrOrderId:", (NamedSetters::setText<TLFWdtlTHHApplyDetailVC, &TLFWdtlTHHApplyDetailVC::strOrderId>)),
    TULO_METHOD("setStrShipId:", (NamedSetters::setText<TLFWdtlTHHApplyDetailVC, &TLFWdtlTHHApplyDetailVC::strShipId>)),
    TULO_METHOD("setStrCommerceItemId:",
        (NamedSetters::setText<TLFWdtlTHHApplyDetailVC, &TLFWdtlTHHApplyDetailVC::strCommerceItemId>)),
    TULO_METHOD(
        "setStrDetailId:", (NamedSetters::setText<TLFWdtlTHHApplyDetailVC, &TLFWdtlTHHApplyDetailVC::strDetailId>)),
    TULO_METHOD("setIntProductCount:",
        [](TLFWdtlTHHApplyDetailVC& self, const Values& arguments) {
            // Without a JSON argument the count becomes 0, which keeps the tips banner hidden,
            // since that needs at least 2.
            auto* count = arguments.empty() ? nullptr : arguments[0].json();
            self.intProductCount = count ? JsonNumber::integerOr<long long>(*count, 0) : 0;
            return Value();
        }),
    TULO_METHOD("setSuperListVC:",
        [](TLFWdtlTHHApplyDetailVC& self, const Values& arguments) {
            // Held weakly, so the form does not keep the list that opened it alive.
            self.superListVC = arguments.empty() ? nullptr : dynamicCast<TLFWdtlTHHApplyListVC>(arguments[0].object());
            return Value();
        }),
    TULO_METHOD("setSubmitReturnBlock:", [](TLFWdtlTHHApplyDetailVC& self, const Values& arguments) {
        // An argument without a callback clears the stored block; the success path tests the block
        // before calling it.
        auto* block = arguments.empty() ? nullptr : arguments[0].callback();
        self.submitReturnBlock = block ? *block : Value::Callback();
        return Value();
    }))

namespace {

// One key stands for one section with a single row. A new row needs its key in
// createTableViewKeyIsSeccess, in the height method and in the cell method; with the last two left
// out it would be an empty cell of height 0.
constexpr const char* keyProduct = "Key_Product";
constexpr const char* keyType = "Key_Type";
constexpr const char* keyReason = "Key_Reason";
constexpr const char* keyProblem = "Key_Problem";
constexpr const char* keyAttach = "Key_Attach";
constexpr const char* keyImage = "Key_Image";
constexpr const char* keyMethod = "Key_Method";
constexpr const char* keyPick = "Key_Pick";
constexpr const char* keyReceipt = "Key_Receipt";
constexpr const char* keySubmit = "Key_Submit";

// Height of one line of 14-point text, measured from a sample string, so the row heights built on
// it follow the real font metrics.
double lineOf14()
{
    return TLBExtension::tlSizeWithFont(
        "测试字体14", UIFont::systemFontOfSize(14), CGSizeMake(ControlStyle::screenWidth(), 18.2), 0)
        .height;
}

// Takes a recycled cell if it has the wanted class, otherwise makes one. initWithStyle runs only
// for new cells, so callers must set all row-specific state again, or a recycled cell shows what
// it held before.
template <class Cell> Ref<Cell> dequeue(UITableView& tableView, const std::string& identifier)
{
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    return cell;
}

// A region not yet picked gives an empty code, which validationFailure reads as a missing region.
std::string unitCode(const Ref<TLMWdtlTHHApplyDetailAddressUnit>& unit)
{
    return unit ? unit->selectedAddressCode : std::string();
}

// The code of the first choice of that name, if any.
std::optional<std::string> codeOfName(
    const std::vector<Ref<TLMWdtlTHHApplyDetailSelectKV>>& choices, const std::optional<std::string>& name)
{
    // No name means no code, and createSubmitData then leaves the record's field as it was.
    if (!name)
        return std::nullopt;
    for (auto& choice : choices)
        if (choice && choice->name == *name)
            return choice->code;
    return std::nullopt;
}

}

void TLFWdtlTHHApplyDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto me = self<TLFWdtlTHHApplyDetailVC>();
    // setCurrentReturnType and createSubmitData write through this pointer without a check, so the
    // record must exist before the first page reply.
    modelApplySubmit = std::make_shared<TLMWdtlTHHApplySubmit>();
    createNavBarViewWithTitle(std::string("申请售后服务"));
    // Both bar buttons share one handler, so either way out asks first when pictures have been
    // uploaded.
    createNavLeftBtnWithItem(std::string(), { me, &TLFWdtlTHHApplyDetailVC::btnClickBack });
    createNavRightBtnWithItem(std::string("取消"), { me, &TLFWdtlTHHApplyDetailVC::btnClickBack });
    auto width = ControlStyle::screenWidth();
    // The table starts 64 points down and is 64 points shorter than the screen, so its lower edge
    // meets the screen's.
    createTableViewWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64));
    sbTableView->setFuncIsKeyBoardResponse(true);
    viewHeaderBack = TLBView::getWithFrame(CGRectMake(0, 0, width, 25));
    viewHeaderBack->setBackgroundColor(ControlStyle::rgbColor(254, 252, 241));
    labTips = TLBLabel::getWithFrame(
        CGRectMake(15, 0, width - 30, 25), "", ControlStyle::rgbColor(255, 128, 0), UIFont::systemFontOfSize(12));
    viewHeaderBack->addSubview(labTips);
    // Header used while there are no tips to show: 0.01 points high, so it takes up practically no
    // room. reqSucc_URL_ApplyDetail switches between the two headers.
    viewHeaderNon = TLBView::getWithFrame(CGRectMake(0, 0, width, 0.01));
    viewHeaderNon->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    sbTableView->setTableHeaderView(viewHeaderNon);
    // Sent last, because the reply handlers use the table, both headers and the record created
    // above.
    req_URL_ApplyDetail();
    TLMyTuloBCL::sendMaiMaTHHAplyDetailWithProp27(prop27);
}

void TLFWdtlTHHApplyDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// Method 1 adds the pick-up address and type 2 adds the receipt address. So type 1 with method 1
// gives 2, type 2 with method 3 gives 3, and type 2 with method 1 gives 4. Any other type or
// method gives 0.
long long TLFWdtlTHHApplyDetailVC::addressLayout(long long type, long long method)
{
    if (type == 1)
        return method == 1 ? 2 : method == 2 || method == 3 ? 1 : 0;
    if (type == 2)
        return method == 1 ? 4 : method == 2 || method == 3 ? 3 : 0;
    return 0;
}

// Number of address sections in a layout; it has to agree with the keys
// createTableViewKeyIsSeccess adds, for example two for layout 4.
long TLFWdtlTHHApplyDetailVC::getAddressCellCountByType(long long layout)
{
    return layout == 2 || layout == 3 ? 1 : layout == 4 ? 2 : 0;
}

// A masked number is judged by its length alone, as its digits are hidden: "138****0000" has 3 + 4
// + 4 = 11 characters and passes, one character less fails. An unmasked number goes through the
// mobile number rule.
bool TLFWdtlTHHApplyDetailVC::isValidPhone(const std::string& phone)
{
    if (phone.empty())
        return false;
    if (phone.find("****") != std::string::npos)
        return phone.size() == 11;
    return TLBCheckRule::tlCheckMobileNumber(phone);
}

// Rebuilds the section list from combinationTypeMethod. Seven sections are fixed and submit comes
// last, so layout 1 gives 8 sections, layouts 2 and 3 give 9, and layout 4 gives 10. The table
// reads its section count from this list, so callers reload it afterwards.
void TLFWdtlTHHApplyDetailVC::createTableViewKeyIsSeccess(bool success)
{
    // Clearing first lets the method run repeatedly without doubling rows, and leaves a table with
    // no sections after a failed load.
    maryTableCellKey.clear();
    if (!success)
        return;
    maryTableCellKey = { keyProduct, keyType, keyReason, keyProblem, keyAttach, keyImage, keyMethod };
    if (combinationTypeMethod == 4) {
        maryTableCellKey.emplace_back(keyPick);
        maryTableCellKey.emplace_back(keyReceipt);
    } else if (combinationTypeMethod == 3) {
        maryTableCellKey.emplace_back(keyReceipt);
    } else if (combinationTypeMethod == 2) {
        maryTableCellKey.emplace_back(keyPick);
    }
    maryTableCellKey.emplace_back(keySubmit);
}

void TLFWdtlTHHApplyDetailVC::req_URL_ApplyDetail()
{
    hiddenWarningView();
    // A retry replaces the request still under way, so only one page reply can fill the form.
    if (reqApplyDetail)
        reqApplyDetail->cancelRequest();
    auto request = std::make_shared<TLRWdtlTHHApplyDetail>();
    reqApplyDetail = request;
    request->setNetHUDShowView(view());
    request->strOrderId = strOrderId;
    request->strShipId = strShipId;
    request->strCommerceItemId = strCommerceItemId;
    request->strDetailId = strDetailId;
    request->strSkuID = strSkuID;
    WeakRef<TLFWdtlTHHApplyDetailVC> weakSelf = self<TLFWdtlTHHApplyDetailVC>();
    // The request is captured weakly, since a strong reference to it inside its own callbacks
    // could keep it alive.
    WeakRef<TLRWdtlTHHApplyDetail> weakRequest = request;
    auto current = [weakSelf, weakRequest]() -> Ref<TLFWdtlTHHApplyDetailVC> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // A reply counts only while its request is still the stored one. If request A was replaced
        // by B, a late reply to A compares A with B, gets null and is dropped.
        return strongSelf && sent && strongSelf->reqApplyDetail == sent ? strongSelf : nullptr;
    };
    // Both failure callbacks end in the same retry view; only a success reads data from the
    // request.
    request->reqSuccess(
        [current, weakRequest](TLBaseDataRequest&, long long) {
            auto sent = weakRequest.lock();
            if (auto strongSelf = current(); strongSelf && sent)
                strongSelf->reqSucc_URL_ApplyDetail(*sent);
        },
        [current](TLBaseDataRequest&, long long) {
            if (auto strongSelf = current())
                strongSelf->reqFail_URL_ApplyDetail();
        },
        [current](TLBaseDataRequest&) {
            if (auto strongSelf = current())
                strongSelf->reqFail_URL_ApplyDetail();
        });
}

void TLFWdtlTHHApplyDetailVC::reqSucc_URL_ApplyDetail(TLRWdtlTHHApplyDetail& request)
{
    auto protectedSelf = self<TLFWdtlTHHApplyDetailVC>();
    modelDetail = request.modelDetail;
    modelProduct = request.modelProduct;
    // True once one return method is marked "Y" as selectable. A reply without a detail model, or
    // with an empty method list, counts as not selectable.
    bool selectable = false;
    if (modelDetail) {
        for (auto& method : modelDetail->returnMethodInfoList)
            selectable = selectable || (method && method->isCanSelected == "Y");
    }
    // There is no return here: the form is still laid out below while the message shows, and the
    // form leaves after the same number of seconds.
    if (!selectable) {
        auto window = UIApplication::sharedApplication()->keyWindow();
        TLBUITools::showToastWithView(window, "很抱歉，您的售后申请单存在异常，请联系客服处理", abnormalLeaveSeconds);
        // Only this form leaves, and only while it is still the one on top.
        WeakRef<TLFWdtlTHHApplyDetailVC> weakSelf = protectedSelf;
        // Leaving goes through btnClickBack, so pictures uploaded during the wait still bring up
        // the question first.
        DispatchQueue::main()->after(abnormalLeaveSeconds, [weakSelf] {
            auto strongSelf = weakSelf.lock();
            auto navigation = strongSelf ? strongSelf->navigationController() : nullptr;
            if (navigation && navigation->topViewController() == strongSelf)
                strongSelf->btnClickBack(*std::make_shared<UIControl>());
        });
    }
    initData();
    auto tips = modelDetail ? modelDetail->tips : std::string();
    // The banner needs both a text and a count of 2 or more; with a count of 1 the thin header
    // stays even if the page sent tips.
    if (!tips.empty() && intProductCount >= 2) {
        labTips->setText(tips);
        sbTableView->setTableHeaderView(viewHeaderBack);
    } else {
        sbTableView->setTableHeaderView(viewHeaderNon);
    }
    sbTableView->reloadData();
}

// Puts up the no-network view, whose tap repeats the page request. The closure holds the form
// weakly, so a retry view that outlives the form does nothing.
void TLFWdtlTHHApplyDetailVC::reqFail_URL_ApplyDetail()
{
    WeakRef<TLFWdtlTHHApplyDetailVC> weakSelf = self<TLFWdtlTHHApplyDetailVC>();
    showNoNetWithTitle(std::nullopt, std::nullopt, sbTableView, [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_ApplyDetail();
    });
    // Emptying the keys removes the rows, submit included, until a reload succeeds.
    createTableViewKeyIsSeccess(false);
    sbTableView->reloadData();
}

void TLFWdtlTHHApplyDetailVC::initData()
{
    if (!modelDetail)
        return;
    // Guarantees an address object, so the lines below and later copies have something to work on.
    if (!modelDetail->baseAddressInfo)
        modelDetail->baseAddressInfo = std::make_shared<TLMWdtlTHHApplyDetailAddressOverall>();
    auto& base = *modelDetail->baseAddressInfo;
    // Detail address, name and phone come from the hidden page parameters and replace what the
    // address object held; without those parameters they are emptied. The region codes are left
    // alone.
    auto& hidden = modelDetail->pageHideParam;
    base.strDetailAddress = hidden ? hidden->returnProdDetailAddress : std::string();
    base.strName = hidden ? hidden->returnProdConsignee : std::string();
    base.strTelephone = hidden ? hidden->returnProdPhone : std::string();
    // "3" is treated like "2". Any other value keeps the current type, which is 0 on a new form
    // and leads to layout 0, without address rows.
    auto& type = modelDetail->returnType;
    if (type == "1")
        setCurrentReturnType(1);
    else if (type == "2" || type == "3")
        setCurrentReturnType(2);
    // Runs after the type is set, because the layout is worked out from type and method together.
    updateData();
    // The receipt address starts as a copy of the pick-up address, not the same object, so the two
    // can differ later.
    modelDetail->replShipDeliveryAddressInfo = base.copy();
    // updateData returns before building the keys when no method is chosen, so they are built here
    // as well and the form appears in either case.
    createTableViewKeyIsSeccess(true);
}

// Stores the type in the form, and in the record when it is 1 or 2. The layout is not refreshed
// here: updateData has to follow for the address rows to match.
void TLFWdtlTHHApplyDetailVC::setCurrentReturnType(long long type)
{
    currentReturnType = type;
    if (type == 1)
        modelApplySubmit->returnType = "1";
    else if (type == 2)
        modelApplySubmit->returnType = "2";
}

bool TLFWdtlTHHApplyDetailVC::updateData()
{
    if (modelDetail) {
        for (auto& method : modelDetail->returnMethodInfoList) {
            if (!method || method->isCanSelected != "Y" || method->isSelected != "Y")
                continue;
            // Comparing with the three known values first means std::stoll never sees text it
            // would throw on.
            if (method->returnMethod == "1" || method->returnMethod == "2" || method->returnMethod == "3")
                currentReturnMethod = std::stoll(method->returnMethod);
        }
    }
    // Still 0 when no method has been chosen so far; the table is then left as it is. A method
    // found by an earlier call stays in force if the page now marks none.
    if (currentReturnMethod < 1 || currentReturnMethod > 3)
        return false;
    combinationTypeMethod = addressLayout(currentReturnType, currentReturnMethod);
    // Layout 4 accepts receipt types 2 and 8 and keeps the user's choice between them; layout 3
    // always uses 4. Going from layout 3 to 4 therefore turns a 4 into 2. Layouts without a
    // receipt row leave the value alone.
    if (combinationTypeMethod == 4 && receiptCellType != 2 && receiptCellType != 8)
        receiptCellType = 2;
    else if (combinationTypeMethod == 3)
        receiptCellType = 4;
    createTableViewKeyIsSeccess(true);
    sbTableView->reloadData();
    return true;
}

void TLFWdtlTHHApplyDetailVC::updateTableView() { sbTableView->reloadData(); }

// Receipt type 2 means the receipt address follows the pick-up address, so choosing it overwrites
// what the receipt address held. The table is not reloaded here.
void TLFWdtlTHHApplyDetailVC::setReceiptCellType(long long type)
{
    receiptCellType = type;
    if (type == 2 && modelDetail && modelDetail->baseAddressInfo)
        modelDetail->replShipDeliveryAddressInfo = modelDetail->baseAddressInfo->copy();
}

// The receipt address is a separate copy, so a change to the pick-up address reaches it only
// through this call, and only for receipt type 2. Other types keep their own address.
void TLFWdtlTHHApplyDetailVC::updateAddressWhenConsistent()
{
    if (receiptCellType == 2 && modelDetail && modelDetail->baseAddressInfo)
        modelDetail->replShipDeliveryAddressInfo = modelDetail->baseAddressInfo->copy();
}

// Reports at most once per form; the flag is cleared before sending, so repeated calls do nothing.
void TLFWdtlTHHApplyDetailVC::addressBCL()
{
    if (!isfirstBCL)
        return;
    isfirstBCL = false;
    TLMyTuloBCL::sendMaiMaTHHAplyDetailAddressWithProp27(prop27);
}

std::optional<long> TLFWdtlTHHApplyDetailVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryTableCellKey.size());
}

// Draws the gap between sections; its height of 10 matches the footer height the table is told.
Ref<UIView> TLFWdtlTHHApplyDetailVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto footer = TLBView::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    footer->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    return footer;
}

std::optional<CGFloat> TLFWdtlTHHApplyDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // An index beyond the list gives an empty key, which matches no row and ends in height 0.
    auto section = static_cast<size_t>(indexPath.section());
    auto key = section < maryTableCellKey.size() ? maryTableCellKey[section] : std::string();
    if (key == keyProduct)
        return std::ceil(TLFWdtlTHHADProductCell::getCellHeightWithProductModel(modelProduct.get()));
    if (key == keyType)
        return 53;
    if (key == keyReason)
        return 196;
    if (key == keyProblem || key == keyAttach)
        return std::ceil(104 + lineOf14());
    // A fifth of the width left after 70 points, plus the title line and 40 points. On a screen
    // 375 wide that is (375 - 70) / 5 = 61, so 101 plus the line height, rounded up.
    if (key == keyImage)
        return std::ceil(lineOf14() + 40 + (ControlStyle::screenWidth() - 70) / 5);
    // Depends on the current type as well as the page, so a change of type needs a reload for the
    // height to fit.
    if (key == keyMethod)
        return std::ceil(TLFWdtlTHHADReturnCell::getCellHeightWithModel(modelDetail.get(), currentReturnType));
    if (key == keyPick)
        return 197;
    if (key == keyReceipt)
        return std::ceil(TLFWdtlTHHADReceiptAddressCell::getCellHeightWithType(receiptCellType));
    if (key == keySubmit)
        return 46;
    return 0;
}

Ref<UITableViewCell> TLFWdtlTHHApplyDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto me = self<TLFWdtlTHHApplyDetailVC>();
    auto section = static_cast<size_t>(indexPath.section());
    auto key = section < maryTableCellKey.size() ? maryTableCellKey[section] : std::string();
    if (key == keyProduct) {
        auto cell = dequeue<TLFWdtlTHHADProductCell>(tableView, "TLFWdtlTHHADProductCell");
        cell->setModelProduct(modelProduct);
        return cell;
    }
    if (key == keyType) {
        auto cell = dequeue<TLFWdtlTHHADTypeCell>(tableView, "TLFWdtlTHHADTypeCell");
        // The type cell keeps its own copy of the type, so it is refreshed whenever the row is
        // built. Type and owner go in before the model, so they are in place when setModelDetail
        // runs.
        cell->currentReturnType = currentReturnType;
        cell->superVC = me;
        cell->setModelDetail(modelDetail);
        return cell;
    }
    if (key == keyReason) {
        auto cell = dequeue<TLFWdtlTHHADReasonCell>(tableView, "TLFWdtlTHHADReasonCell");
        cell->superVC = me;
        cell->setModelDetail(modelDetail);
        return cell;
    }
    if (key == keyProblem || key == keyAttach) {
        // One cell class serves both text rows. Separate identifiers keep their recycled cells
        // apart, so the description row is not handed a cell used for attachments.
        bool problem = key == keyProblem;
        auto cell = dequeue<TLFWdtlTHHADProblemCell>(
            tableView, problem ? "TLFWdtlTHHADProblemCell" : "TLFWdtlTHHAttachedCell");
        cell->superVC = me;
        cell->setStrTitle(problem ? "问题描述" : "附件情况");
        cell->setStrPlaceHolder(problem ? "请您在此处描述详细问题"
                                        : "以某手机为例：双电（800毫安）、充电器、数据线、耳机、1G内存卡、手写笔");
        return cell;
    }
    if (key == keyImage) {
        auto cell = THHPhotoSlots::uploadRow(tableView, 2);
        if (!cell)
            return dequeue<SBTableViewCell>(tableView, "empty");
        auto hidden = modelDetail ? modelDetail->pageHideParam : nullptr;
        // Reads one field of the hidden parameters by member pointer, giving an empty string when
        // the page sent none.
        auto text = [&hidden](std::string TLMWdtlTHHApplyDetailPageHideParam::*field) {
            return hidden ? (*hidden).*field : std::string();
        };
        NamedSetters::setKey(*cell, "strShippingID", Value(text(&TLMWdtlTHHApplyDetailPageHideParam::shippingGroupId)));
        NamedSetters::setKey(*cell, "strOrderID", Value(text(&TLMWdtlTHHApplyDetailPageHideParam::orderId)));
        NamedSetters::setKey(
            *cell, "strCommerceItemId", Value(text(&TLMWdtlTHHApplyDetailPageHideParam::commerceItemId)));
        NamedSetters::setKey(
            *cell, "strCommerceItemDetailId", Value(text(&TLMWdtlTHHApplyDetailPageHideParam::itemDetailId)));
        NamedSetters::setKey(*cell, "strMd5str", Value(modelDetail ? modelDetail->md5str : std::string()));
        ClassRegistry::shared().performOn(*cell, "setSuperVC:", { Value(std::static_pointer_cast<NSObject>(me)) });
        // Kept strongly because imageSlots finds the pictures through this cell; submitting and
        // going back both need them even when the row is scrolled out of sight.
        uploadImgvCell = cell;
        return cell;
    }
    if (key == keyMethod) {
        auto cell = dequeue<TLFWdtlTHHADReturnCell>(tableView, "TLFWdtlTHHADReturnCell");
        cell->superVC = me;
        cell->setModelDetail(modelDetail);
        return cell;
    }
    if (key == keyPick) {
        auto cell = dequeue<TLFWdtlTHHADPickUpAddressCell>(tableView, "TLFWdtlTHHADPickUpAddressCell");
        cell->superVC = me;
        cell->setModelDetail(modelDetail);
        return cell;
    }
    if (key == keyReceipt) {
        auto cell = dequeue<TLFWdtlTHHADReceiptAddressCell>(tableView, "TLFWdtlTHHADReceiptAddressCell");
        cell->superVC = me;
        // The same value decides the row height, so cell and height have to be refreshed together
        // by a reload.
        cell->receiptAddressCellType = receiptCellType;
        cell->setModelDetail(modelDetail);
        return cell;
    }
    if (key == keySubmit) {
        auto cell = dequeue<TLFWdtlTHHADSubmitCell>(tableView, "TLFWdtlTHHADSubmitCell");
        cell->superVC = me;
        return cell;
    }
    return dequeue<SBTableViewCell>(tableView, "empty");
}

std::vector<Ref<TLFAddPhotoImgv>> TLFWdtlTHHApplyDetailVC::imageSlots() const
{
    return THHPhotoSlots::of(uploadImgvCell);
}

// Fills the one record the form keeps for its lifetime, so fields not assigned in a call retain
// their earlier value. maryServerImageUrl must be up to date beforehand. The return type is not
// set here; setCurrentReturnType has already written it.
void TLFWdtlTHHApplyDetailVC::createSubmitData()
{
    auto& record = *modelApplySubmit;
    record.problemDesc = strProblem.value_or("");
    if (strAttachment)
        record.attachment = *strAttachment;
    if (!modelDetail)
        return;
    if (auto& hidden = modelDetail->pageHideParam) {
        record.orderId = hidden->orderId;
        record.shippingGroupId = hidden->shippingGroupId;
        record.commerceItemId = hidden->commerceItemId;
        record.itemDetailId = hidden->itemDetailId;
        record.mailByUserAddress = hidden->mailByUserAddress;
        record.maslocType = hidden->maslocType;
        record.warrantType = hidden->warrantType;
    }
    // The form remembers the displayed names, while the record carries codes, so each name is
    // looked up in the page's choices. The preset appearance and wrapping texts go through the
    // same lookup.
    if (auto code = codeOfName(modelDetail->roReturnReason, strReason))
        record.returnReason = *code;
    if (auto code = codeOfName(modelDetail->prodAppearance, strApprease))
        record.prodAppearance = *code;
    if (auto code = codeOfName(modelDetail->prodwrapper, strWrap))
        record.prodwrapper = *code;
    record.hasInvoice = strInvoice;
    record.invoiceNum = "";
    record.hasInspectionReport = strCheckReport;
    // Joins the URLs with commas and no trailing one: two entries u1 and u2 become "u1,u2", and no
    // pictures give an empty string.
    std::string urls;
    for (auto& url : maryServerImageUrl)
        urls += (urls.empty() ? "" : ",") + url;
    record.roUploadImageUrls = urls;
    for (auto& method : modelDetail->returnMethodInfoList) {
        if (method && method->isSelected == "Y") {
            record.returnMethod = method->returnMethod;
            break;
        }
    }
    // A blank address stands in for a missing one, so the copying below needs no null checks.
    auto base = modelDetail->baseAddressInfo ? modelDetail->baseAddressInfo
                                             : std::make_shared<TLMWdtlTHHApplyDetailAddressOverall>();
    record.returnProdState = base->stateCode;
    record.returnProdCity = base->cityCode;
    record.returnProdCounty = unitCode(base->countyAddressInfo);
    record.returnProdTown = unitCode(base->townAddressInfo);
    record.returnProdDetailAddress = base->strDetailAddress;
    record.returnProdPostCode = "";
    record.returnProdConsignee = base->strName;
    record.returnProdPhone = base->strTelephone;
    // Only these two layouts show a receipt section, so only they write the replacement address.
    if (combinationTypeMethod == 3 || combinationTypeMethod == 4) {
        auto receipt = modelDetail->replShipDeliveryAddressInfo
            ? modelDetail->replShipDeliveryAddressInfo
            : std::make_shared<TLMWdtlTHHApplyDetailAddressOverall>();
        record.replShipState = receipt->stateCode;
        record.replShipCity = receipt->cityCode;
        record.replShipCounty = unitCode(receipt->countyAddressInfo);
        record.replShipTown = unitCode(receipt->townAddressInfo);
        record.replShipDetailAddress = receipt->strDetailAddress;
        record.replShipPostCode = "";
        record.replShipConsignee = receipt->strName;
        record.replShipPhone = receipt->strTelephone;
    }
    record.invokeFrom = "ESTORE";
    record.md5str = modelDetail->md5str;
}

// Checks the record, not the form's own fields, so createSubmitData has to run first. Stops at the
// first failure, in the order of the rows on screen, and nullopt means the record may be sent.
std::optional<std::string> TLFWdtlTHHApplyDetailVC::validationFailure() const
{
    auto& record = *modelApplySubmit;
    if (record.returnReason.empty())
        return "请选择售后原因";
    if (record.problemDesc.empty())
        return "请输入问题描述";
    if (record.attachment.empty())
        return "请输入附件情况";
    // All four region codes are required. The region message is passed in, so the user can tell
    // whether the pick-up or the receipt address is incomplete; the other messages are shared.
    auto address = [](const std::string& state, const std::string& city, const std::string& county,
                       const std::string& town, const std::string& detail, const std::string& name,
                       const std::string& phone, const char* regionText) -> std::optional<std::string> {
        if (state.empty() || city.empty() || county.empty() || town.empty())
            return regionText;
        if (detail.empty())
            return "请输入详细地址";
        if (name.empty())
            return "请输入联系人";
        if (!isValidPhone(phone))
            return "请输入正确手机号码";
        return std::nullopt;
    };
    if (combinationTypeMethod == 2 || combinationTypeMethod == 4)
        return address(record.returnProdState, record.returnProdCity, record.returnProdCounty, record.returnProdTown,
            record.returnProdDetailAddress, record.returnProdConsignee, record.returnProdPhone, "请输入取货地址");
    if (combinationTypeMethod == 3)
        return address(record.replShipState, record.replShipCity, record.replShipCounty, record.replShipTown,
            record.replShipDetailAddress, record.replShipConsignee, record.replShipPhone, "请输入收货地址");
    // Layouts 0 and 1 have no address section, so nothing more is checked.
    return std::nullopt;
}

void TLFWdtlTHHApplyDetailVC::btnClickSubmit(UIControl*)
{
    // Ends editing before the form is read, so a field still being typed in gets its
    // end-of-editing event first.
    view()->endEditing(true);
    // A submission already on its way is not sent twice: calling it off would not undo it at the store.
    if (reqSubmitApply)
        return;
    auto slots = imageSlots();
    // Gives a message when the pictures are not ready to be sent; nothing has been written to the
    // record by then.
    if (auto refusal = THHPhotoSlots::refusalToSend(slots)) {
        showToastWithMessage(*refusal);
        return;
    }
    // Must come before createSubmitData, which joins these URLs into the record. It is rebuilt on
    // each attempt, so URLs from an earlier try do not linger.
    maryServerImageUrl = THHPhotoSlots::uploadedURLs(slots);
    createSubmitData();
    if (auto failure = validationFailure()) {
        showToastWithMessage(*failure);
        return;
    }
    req_URL_ApplySubmit();
}

void TLFWdtlTHHApplyDetailVC::req_URL_ApplySubmit()
{
    hiddenWarningView();
    auto request = std::make_shared<TLRWdtlTHHApplySubmit>();
    // Doubles as the lock against a second tap: btnClickSubmit returns early while this is set.
    reqSubmitApply = request;
    request->setNetHUDShowView(view());
    request->modelSubmit = modelApplySubmit;
    WeakRef<TLFWdtlTHHApplyDetailVC> weakSelf = self<TLFWdtlTHHApplyDetailVC>();
    WeakRef<TLRWdtlTHHApplySubmit> weakRequest = request;
    // Works once per request: the first call clears reqSubmitApply and gets the form, later calls
    // find no match and get null. After a success the ended block thus does nothing. This relies
    // on the success callback running before the ended block; the other way round, the success
    // would be swallowed.
    auto finished = [weakSelf, weakRequest]() -> Ref<TLFWdtlTHHApplyDetailVC> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        if (!strongSelf || !sent || strongSelf->reqSubmitApply != sent)
            return nullptr;
        strongSelf->reqSubmitApply = nullptr;
        return strongSelf;
    };
    // However the submission ends, an expired session included, the next tap may submit again.
    request->addBlockRequestEnded([finished] { finished(); });
    request->reqSuccess(
        [finished](TLBaseDataRequest&, long long) {
            if (auto strongSelf = finished())
                strongSelf->reqSucc_URL_ApplySubmit();
        },
        [finished](TLBaseDataRequest&, long long) { finished(); }, [finished](TLBaseDataRequest&) { finished(); });
}

void TLFWdtlTHHApplyDetailVC::reqSucc_URL_ApplySubmit()
{
    // The list or the callback may drop the last reference to the form, so it is held until the
    // method returns.
    auto protectedSelf = self<TLFWdtlTHHApplyDetailVC>();
    showToastWithMessage("提交成功");
    // The opener is told before the form is popped; a list that is already gone is skipped.
    if (auto list = superListVC.lock())
        list->gotoProgress();
    if (submitReturnBlock)
        submitReturnBlock({ Value(NullMarker {}) });
    leave();
}

// Leaves at once unless a picture has been uploaded; then the user has to confirm. Also used for
// the timed exit after an abnormal page.
void TLFWdtlTHHApplyDetailVC::btnClickBack(UIControl&)
{
    if (!THHPhotoSlots::anyUploaded(imageSlots())) {
        leave();
        return;
    }
    // "否" is button 0 and "是" is button 1, the index alertViewClickedButtonAtIndex acts on.
    showAlertWithTitle("提示", "确认放弃操作？",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFWdtlTHHApplyDetailVC>()), giveUpAlertTag,
        std::string("否"), std::string("是"));
}

void TLFWdtlTHHApplyDetailVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // The tag keeps answers to other alerts from closing the form.
    if (alert.tag == giveUpAlertTag && buttonIndex == 1)
        leave();
}

void TLFWdtlTHHApplyDetailVC::leave()
{
    // Popping can release the navigation stack's reference, so the form holds itself until the
    // call is over. Without a navigation controller nothing happens.
    auto protectedSelf = self<TLFWdtlTHHApplyDetailVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
