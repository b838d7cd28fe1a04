/*
 * Loads one application's progress and lays it out as sections of string keys. A reply enters
 * through initData, which resets the fold and the company choice, and createTableCellKey then
 * turns the model into maryKey. The row counts, cells and heights are all looked up in that list,
 * so it has to be rebuilt before the table reloads whenever the model or trackState changes.
 * Submitting a waybill checks the form, sends a second request and, on success, loads the detail
 * again. Each request is held in a field, and its reply counts only while that field still holds
 * it.
 */
#include "src/orders/returns/TLFWdtlTHHProgressDetailVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/orders/returns/TLFWdtlTHHProgAddressCell.h"
#include "src/orders/returns/TLFWdtlTHHProgFundCell.h"
#include "src/orders/returns/TLFWdtlTHHProgHeaderCell.h"
#include "src/orders/returns/TLFWdtlTHHProgLookLogisticsCell.h"
#include "src/orders/returns/TLFWdtlTHHProgMoreCell.h"
#include "src/orders/returns/TLFWdtlTHHProgReturnTypeCell.h"
#include "src/orders/returns/TLFWdtlTHHProgTrackCell.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
#include "src/orders/returns/TLRWdtlTHHProgSubmitExpress.h"
#include "src/orders/returns/TLRWdtlTHHProgressDetail.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFWdtlTHHProgressDetailVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strReturnRequestId),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLFWdtlTHHProgressDetailVC, &TLFWdtlTHHProgressDetailVC::prop27>)),
    TULO_METHOD("setStrReturnRequestId:",
        (NamedSetters::setText<TLFWdtlTHHProgressDetailVC, &TLFWdtlTHHProgressDetailVC::strReturnRequestId>)))

void TLFWdtlTHHProgressDetailVC::viewDidLoad()
{
    // strReturnRequestId and prop27 have to be set before the view loads, because the request and
    // the analytics event below read them. The table is built before the request goes out, since
    // initData reloads it when the reply arrives.
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
    req_URL_ProgressDetail();
    TLMyTuloBCL::sendMaiMaTHHProgressDetailWithProp27(Json(prop27));
}

void TLFWdtlTHHProgressDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Repeated on each appearance and not just at load, since another screen may have shown the
    // bottom view in between.
    TLBUITools::showBottomView(false);
}

void TLFWdtlTHHProgressDetailVC::initVariable()
{
    isfirstBCL = true;
    maryKey.clear();
}

void TLFWdtlTHHProgressDetailVC::initViews()
{
    auto me = self<TLFWdtlTHHProgressDetailVC>();
    createNavBarViewWithTitle(std::string("进度查询"));
    createNavLeftBtnWithItem(std::string(), { me, &TLFWdtlTHHProgressDetailVC::btnClickBack });
    // The height gives up the same 64 points that the origin moves down, so the table ends at the
    // bottom of the screen: 667 points high leaves 603.
    createTableViewWithFrame(
        CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), UITableViewStyle::Grouped);
    // The waybill field stays above the keyboard.
    sbTableView->setFuncIsKeyBoardResponse(true);
}

void TLFWdtlTHHProgressDetailVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFWdtlTHHProgressDetailVC::req_URL_ProgressDetail()
{
    hiddenWarningView();
    // At most one detail request counts at a time. A retry, or the reload after a submitted
    // waybill, calls off the one before it and takes over the field.
    if (reqProgressDetail)
        reqProgressDetail->cancelRequest();
    auto request = std::make_shared<TLRWdtlTHHProgressDetail>();
    reqProgressDetail = request;
    request->setNetHUDShowView(view());
    request->strReturnRequestId = strReturnRequestId;
    // The screen owns the request and the request holds these callbacks, so strong captures would
    // form a cycle and neither would be released.
    auto weakSelf = this->weakSelf<TLFWdtlTHHProgressDetailVC>();
    WeakRef<TLRWdtlTHHProgressDetail> weakRequest = request;
    // Gives the screen only if it still exists and this request is still the one in the field. If
    // request A was replaced by B, a late reply to A gets null here and cannot overwrite B's data.
    auto current = [weakSelf, weakRequest]() -> Ref<TLFWdtlTHHProgressDetailVC> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        return strongSelf && sent && strongSelf->reqProgressDetail == sent ? strongSelf : nullptr;
    };
    request->reqSuccess(
        [current, weakRequest](TLBaseDataRequest&, long long) {
            auto sent = weakRequest.lock();
            if (auto strongSelf = current(); strongSelf && sent)
                strongSelf->initData(sent->modelProgDetail);
        },
        [current](TLBaseDataRequest&, long long) {
            auto strongSelf = current();
            if (!strongSelf)
                return;
            // The retry block outlives this callback, as it waits for a tap, so it takes a weak
            // reference of its own and not the strong one in hand.
            auto weakScreen = strongSelf->weakSelf<TLFWdtlTHHProgressDetailVC>();
            strongSelf->showNoNetWithTitle(std::nullopt, std::nullopt, strongSelf->view(), [weakScreen](long) {
                if (auto screen = weakScreen.lock())
                    screen->req_URL_ProgressDetail();
            });
        },
        [](TLBaseDataRequest&) {});
}

void TLFWdtlTHHProgressDetailVC::initData(const Ref<TLMWdtlTHHProgDetailInfo>& model)
{
    auto protectedSelf = self<TLFWdtlTHHProgressDetailVC>();
    modelProgDetailInfo = model;
    // Each reply folds the history again, also the one that follows a submitted waybill. This has
    // to precede createTableCellKey, which reads the state to decide how many steps to list.
    trackState = 1;
    updateDataExpressMap();
    createTableCellKey();
    sbTableView->reloadData();
}

void TLFWdtlTHHProgressDetailVC::updateDataExpressMap()
{
    auto* companies = modelProgDetailInfo ? modelProgDetailInfo->companies() : nullptr;
    if (!companies)
        return;
    // btnClickedSubmit accepts only a company marked "Y", so after a reply the user has to choose
    // again before sending.
    for (auto& company : *companies)
        if (company)
            company->isSelected = "N";
}

void TLFWdtlTHHProgressDetailVC::createTableCellKey()
{
    maryKey.clear();
    // This section and the after-sales one are added even without a model. A null model thus gives
    // two sections: the state header, and the after-sales header with the empty-address row.
    maryKey.push_back({ "State" });
    auto* model = modelProgDetailInfo.get();
    auto count = model ? model->returnRequestHistoryList.size() : 0;
    if (count > 0) {
        std::vector<std::string> history;
        // Five entries give three track rows while folded and five when unfolded, followed by
        // track_more in both states. With three or fewer there is nothing to fold and no such row.
        // The track keys must stay at the start of the section, because the cell and height
        // methods use the row number directly as the index into the history.
        for (size_t row = 0; row < count && (trackState != 1 || row < foldedHistoryRows); ++row)
            history.emplace_back("track");
        if (count > foldedHistoryRows)
            history.emplace_back("track_more");
        maryKey.push_back(history);
    }
    auto* ext = model ? model->roHistoryExtInfo.get() : nullptr;
    // "N" in isSetRSNumber brings the form and "Y" the shipment already set. With any other value,
    // or without the "Y" in isShowFillInRSNumberButton, the section is left out.
    if (ext && !ext->isShowFillInRSNumberButton.empty() && !ext->isSetRSNumber.empty()
        && ext->isShowFillInRSNumberButton == "Y") {
        if (ext->isSetRSNumber == "N")
            maryKey.push_back({ "header_fill_logistic", "fill_logistic" });
        else if (ext->isSetRSNumber == "Y")
            maryKey.push_back({ "header_Show_logistic", "show_logistic" });
    }
    std::vector<std::string> afterSales { "Header_SaleAfter" };
    bool approved = model && model->isApproved();
    auto type = model ? model->headerText(&TLMWdtlTHHProgHeaderInfo::returnRequestTypeCode) : std::string();
    // Only these two type codes get a refund row: a text row until approval, the refund cell after
    // it. An approved application without refund data gets neither.
    if (type == "1" || type == "3") {
        if (!approved)
            afterSales.emplace_back("ReturnType_Empty_Refund");
        else if (model->refund())
            afterSales.emplace_back("Header_Refund");
    }
    if (model && !model->commonText(&TLMWdtlTHHProgRightCommonInfo::returnShipMethod).empty())
        afterSales.emplace_back("ReturnType");
    // Past this test the model is known to exist, since approved can be true only with one, so the
    // next branch uses it without checking. An address detail or a name alone is enough for the
    // address row.
    if (!approved)
        afterSales.emplace_back("ReturnType_Empty_Address");
    else if (!model->addressText(&TLMWdtlTHHProgRightAddress::addressDetial).empty()
        || !model->addressText(&TLMWdtlTHHProgRightAddress::name).empty())
        afterSales.emplace_back("Address");
    else
        afterSales.emplace_back("Invalidate_Address");
    maryKey.push_back(afterSales);
}

TLFWdtlTHHProgressDetailVC::TrackFlags TLFWdtlTHHProgressDetailVC::trackFlags(size_t count, size_t row, long state)
{
    TrackFlags flags;
    flags.isFirstCell = row == 0;
    // A single entry is first and only, but not flagged last; isHaveOneCell stands for that case.
    if (count == 1) {
        flags.isHaveOneCell = true;
        return flags;
    }
    // The last flag goes to the last visible step. With five entries that is row 2 while folded
    // and row 4 when unfolded; with two entries it is row 1 in either state. The literal 2 equals
    // foldedHistoryRows - 1, so the conditions here have to change together with that constant.
    flags.isLastCell = (count == 2 && row == 1) || (count >= 3 && state == 2 && row == count - 1)
        || (count >= 3 && state == 1 && row == 2);
    return flags;
}

void TLFWdtlTHHProgressDetailVC::updateDataTrackMore()
{
    auto protectedSelf = self<TLFWdtlTHHProgressDetailVC>();
    // The event is sent for the first toggle after loading only. A new reply folds the history but
    // does not set this flag again.
    if (isfirstBCL) {
        TLMyTuloBCL::sendMaiMaTHHProgressDetailMoreWithProp27(Json(prop27));
        isfirstBCL = false;
    }
    // 1 is folded and 2 unfolded. The keys are rebuilt before the reload so that the row count and
    // the last-step flag follow the new state.
    trackState = trackState == 1 ? 2 : 1;
    createTableCellKey();
    sbTableView->reloadData();
}

// The name is not used: the reload configures the form again from the model. A choice therefore
// has to be marked in the company's isSelected, which is also where btnClickedSubmit looks for it.
void TLFWdtlTHHProgressDetailVC::btnClickedExpressName(const std::string&) { sbTableView->reloadData(); }

void TLFWdtlTHHProgressDetailVC::btnClickedSubmit(const std::string& expressName, const std::string& expressNo)
{
    auto protectedSelf = self<TLFWdtlTHHProgressDetailVC>();
    view()->endEditing(true);
    auto* companies = modelProgDetailInfo ? modelProgDetailInfo->companies() : nullptr;
    if (!companies || companies->empty() || expressName.empty()) {
        showToastWithMessage(std::string("请选择物流公司"));
        return;
    }
    std::string code;
    bool found = false;
    // The name from the form and the mark in the model must agree. If several companies match, the
    // code of the last one is taken.
    for (auto& company : *companies) {
        if (company && company->isSelected == "Y" && company->name == expressName) {
            code = company->code;
            found = true;
        }
    }
    // A chosen company without a code is treated like no choice, as the request needs the code.
    if (!found || code.empty()) {
        showToastWithMessage(std::string("请选择物流公司"));
        return;
    }
    // Accepts 1 to 15 UTF-16 units: a number of 15 passes, one of 16 is refused.
    if (expressNo.empty() || Text::utf16Length(expressNo) >= 16) {
        showToastWithMessage(std::string("请输入正确运单号码"));
        return;
    }
    req_URL_SubmitExpress(expressName, code, expressNo);
}

void TLFWdtlTHHProgressDetailVC::req_URL_SubmitExpress(
    const std::string& name, const std::string& code, const std::string& number)
{
    // A shipment on its way is not sent twice: calling it off would not stop the store from taking it.
    if (reqSubmitExpress)
        return;
    hiddenWarningView();
    auto request = std::make_shared<TLRWdtlTHHProgSubmitExpress>();
    reqSubmitExpress = request;
    request->setNetHUDShowView(view());
    request->strReturnRequestId = strReturnRequestId;
    request->strExpressCompaneyName = name;
    request->strExpressCompaneyCode = code;
    request->strExpressNo = number;
    auto weakSelf = this->weakSelf<TLFWdtlTHHProgressDetailVC>();
    WeakRef<TLRWdtlTHHProgSubmitExpress> weakRequest = request;
    // Several callbacks may report the same ending. The first to call this clears the field and
    // gets the screen; later ones get null and do nothing. The success block therefore has to run
    // before the ended block for the toast and the reload to happen.
    auto finished = [weakSelf, weakRequest]() -> Ref<TLFWdtlTHHProgressDetailVC> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        if (!strongSelf || !sent || strongSelf->reqSubmitExpress != sent)
            return nullptr;
        strongSelf->reqSubmitExpress = nullptr;
        return strongSelf;
    };
    // However the send ends, an expired session included, the next tap may send again.
    request->addBlockRequestEnded([finished] { finished(); });
    request->reqSuccess(
        [finished](TLBaseDataRequest&, long long) {
            if (auto strongSelf = finished()) {
                strongSelf->showToastWithMessage(std::string("提交成功"));
                // The new reply decides what replaces the form: once it carries "Y" in
                // isSetRSNumber, the section shows the shipment instead.
                strongSelf->req_URL_ProgressDetail();
            }
        },
        [finished](TLBaseDataRequest&, long long) { finished(); }, [finished](TLBaseDataRequest&) { finished(); });
}

std::string TLFWdtlTHHProgressDetailVC::keyAt(const NSIndexPath& indexPath) const
{
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    // A path outside the list gives an empty key, which matches no row kind: the cell method then
    // returns a plain cell and the height method 0.
    if (indexPath.section() < 0 || indexPath.row() < 0 || section >= maryKey.size() || row >= maryKey[section].size())
        return {};
    return maryKey[section][row];
}

std::optional<long> TLFWdtlTHHProgressDetailVC::numberOfSectionsInTableView(UITableView&)
{
    // Zero until the first reply, because initVariable empties the list and only initData or a
    // fold toggle fills it.
    return static_cast<long>(maryKey.size());
}

long TLFWdtlTHHProgressDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section >= 0 && static_cast<size_t>(section) < maryKey.size()
        ? static_cast<long>(maryKey[static_cast<size_t>(section)].size())
        : 0;
}

Ref<UITableViewCell> TLFWdtlTHHProgressDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto me = self<TLFWdtlTHHProgressDetailVC>();
    auto key = keyAt(indexPath);
    auto model = modelProgDetailInfo;
    // A reused cell still has the type of its former row, so the type is assigned on each pass.
    // The numbers 1 to 4 have to agree with those given to getCellHeightWithType in the height
    // method.
    auto header = [&](long type) {
        auto cell = reusableCell<TLFWdtlTHHProgHeaderCell>(tableView, "TLFWdtlTHHProgHeaderCell");
        cell->headerType = type;
        cell->setModelProgDetailInfo(model);
        return std::static_pointer_cast<UITableViewCell>(cell);
    };
    // Types 1 to 3 have a fixed height of 43 points. Type 4, the invalid address, is measured from
    // its text, so the height method has to treat it separately.
    auto textRow = [&](long type) {
        auto cell = reusableCell<TLFWdtlTHHProgReturnTypeCell>(tableView, "TLFWdtlTHHProgReturnTypeCell");
        cell->infoType = type;
        cell->setIndexPath(indexPath);
        cell->setModelProgDetailInfo(model);
        return std::static_pointer_cast<UITableViewCell>(cell);
    };
    if (key == "State")
        return header(1);
    if (key == "header_fill_logistic")
        return header(2);
    if (key == "Header_SaleAfter")
        return header(3);
    if (key == "header_Show_logistic")
        return header(4);
    if (key == "track") {
        auto cell = reusableCell<TLFWdtlTHHProgTrackCell>(tableView, "TLFWdtlTHHProgTrackCell");
        auto count = model ? model->returnRequestHistoryList.size() : 0;
        auto row = static_cast<size_t>(indexPath.row());
        // Computed from the full history size and not from the visible rows; trackFlags accounts
        // for the fold through trackState.
        auto flags = trackFlags(count, row, trackState);
        cell->superVC = me;
        cell->setIndexPath(indexPath);
        // All three flags are written each time, even when false, so that a reused cell does not
        // keep the line ends or the highlight of another step.
        cell->isFirstCell = flags.isFirstCell;
        cell->isHaveOneCell = flags.isHaveOneCell;
        cell->isLastCell = flags.isLastCell;
        cell->setModelHistory(row < count ? model->returnRequestHistoryList[row] : nullptr);
        return cell;
    }
    if (key == "track_more") {
        auto cell = reusableCell<TLFWdtlTHHProgMoreCell>(tableView, "TLFWdtlTHHProgMoreCell");
        cell->superVC = me;
        cell->setIndexPath(indexPath);
        cell->setTrackState(trackState);
        return cell;
    }
    if (key == "fill_logistic") {
        auto cell = reusableCell<TLFWdtlTHHProgSubmitLogisticsCell>(tableView, "TLFWdtlTHHProgSubmitLogisticsCell");
        cell->delegetExpress = std::static_pointer_cast<TLDWdtlTHHProgDetailDelegate>(me);
        cell->superVC = me;
        cell->setIndexPath(indexPath);
        cell->setModelProgDetailInfo(model);
        return cell;
    }
    if (key == "show_logistic") {
        auto cell = reusableCell<TLFWdtlTHHProgLookLogisticsCell>(tableView, "TLFWdtlTHHProgLookLogisticsCell");
        cell->setIndexPath(indexPath);
        cell->setModelProgDetailInfo(model);
        return cell;
    }
    if (key == "Header_Refund") {
        auto cell = reusableCell<TLFWdtlTHHProgFundCell>(tableView, "TLFWdtlTHHProgFundCell");
        cell->setIndexPath(indexPath);
        cell->setModelProgDetailInfo(model);
        return cell;
    }
    if (key == "ReturnType_Empty_Refund")
        return textRow(1);
    if (key == "ReturnType")
        return textRow(2);
    if (key == "ReturnType_Empty_Address")
        return textRow(3);
    if (key == "Invalidate_Address")
        return textRow(4);
    if (key == "Address") {
        auto cell = reusableCell<TLFWdtlTHHProgAddressCell>(tableView, "TLFWdtlTHHProgAddressCell");
        cell->setIndexPath(indexPath);
        cell->setModelProgDetailInfo(model);
        return cell;
    }
    // The table needs a cell for each row it asks about, so an unknown key still gets an empty
    // one.
    return reusableCell<SBTableViewCell>(tableView, "SBTableViewCell");
}

std::optional<CGFloat> TLFWdtlTHHProgressDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Each key that createTableCellKey can add needs a branch here as well as in the cell method;
    // one missing here would give a row of height 0.
    auto key = keyAt(indexPath);
    auto* model = modelProgDetailInfo.get();
    if (key == "State")
        return std::ceil(TLFWdtlTHHProgHeaderCell::getCellHeightWithType(1));
    if (key == "header_fill_logistic")
        return std::ceil(TLFWdtlTHHProgHeaderCell::getCellHeightWithType(2));
    if (key == "Header_SaleAfter")
        return std::ceil(TLFWdtlTHHProgHeaderCell::getCellHeightWithType(3));
    if (key == "header_Show_logistic")
        return std::ceil(TLFWdtlTHHProgHeaderCell::getCellHeightWithType(4));
    if (key == "track") {
        auto row = static_cast<size_t>(indexPath.row());
        if (!model || row >= model->returnRequestHistoryList.size())
            return 0;
        // Measured heights are rounded up to whole points so that a fraction does not cut off the
        // text: 41.2 becomes 42.
        return std::ceil(TLFWdtlTHHProgTrackCell::getCellHeightWithModel(model->returnRequestHistoryList[row].get()));
    }
    if (key == "track_more")
        return TLFWdtlTHHProgMoreCell::rowHeight;
    if (key == "fill_logistic")
        return TLFWdtlTHHProgSubmitLogisticsCell::rowHeight;
    if (key == "show_logistic")
        return TLFWdtlTHHProgLookLogisticsCell::rowHeight;
    if (key == "Header_Refund")
        return std::ceil(TLFWdtlTHHProgFundCell::getCellHeightWithModel(model));
    if (key == "ReturnType_Empty_Refund" || key == "ReturnType" || key == "ReturnType_Empty_Address")
        return 43;
    if (key == "Invalidate_Address") {
        // The description is optional in the reply; without it the row is measured for an empty
        // text.
        auto text
            = model && model->returnRequestRightInfo ? model->returnRequestRightInfo->returnAddressDesc : std::string();
        return std::ceil(TLFWdtlTHHProgReturnTypeCell::getCellHeightWithType(4, text));
    }
    if (key == "Address")
        return std::ceil(TLFWdtlTHHProgAddressCell::getCellHeightWithModel(model));
    return 0;
}

Ref<UIView> TLFWdtlTHHProgressDetailVC::tableViewViewForFooterInSection(UITableView&, long)
{
    // The strip's 10 points match the footer height declared in the header and form the grey gap
    // below each section.
    auto strip = TLBView::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    strip->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    return strip;
}
