/*
 * Runs a claim screen as a table whose rows depend on the claim's status. viewDidLoad builds the
 * table and starts req_CashBack; the reply stores the model, rebuilds the company records, picks
 * the row keys and reloads, and the table callbacks turn each key into a cell and a height.
 * btnClickSubmit checks the entered values, req_CashBackSubmit sends them, and success loads the
 * page again. reqCashBack and reqCashBackSubmit hold the current request of each kind, and replies
 * from an older one are ignored.
 */
#include "src/orders/returns/TLFWdtlTHHCashBackVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/orders/returns/THHPhotoSlots.h"
#include "src/orders/returns/TLFWdtlTHHCashBackFillExpress.h"
#include "src/orders/returns/TLFWdtlTHHCashBackOrder.h"
#include "src/orders/returns/TLFWdtlTHHCashBackShowExpress.h"
#include "src/orders/returns/TLFWdtlTHHCashBackShowPicture.h"
#include "src/orders/returns/TLFWdtlTHHCashBackSubmit.h"
#include "src/orders/returns/TLMWdtlTHHCashBack.h"
#include "src/orders/returns/TLRWdtlTHHCashBack.h"
#include "src/orders/returns/TLRWdtlTHHCashBackSubmit.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// Both texts are registered with setters so that they can be set by name. strReturnRequestId has
// to be set before the view loads, because viewDidLoad sends the first request with it.
TULO_REGISTER_CLASS(TLFWdtlTHHCashBackVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strReturnRequestId),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLFWdtlTHHCashBackVC, &TLFWdtlTHHCashBackVC::prop27>)),
    TULO_METHOD("setStrReturnRequestId:",
        (NamedSetters::setText<TLFWdtlTHHCashBackVC, &TLFWdtlTHHCashBackVC::strReturnRequestId>)))

void TLFWdtlTHHCashBackVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    maryCellKey.clear();
    maryServerImageUrl.clear();
    auto me = self<TLFWdtlTHHCashBackVC>();
    createNavBarViewWithTitle(std::string("邮费返现"));
    createNavLeftBtnWithItem(std::string(), { me, &TLFWdtlTHHCashBackVC::btnClickBack });
    auto width = ControlStyle::screenWidth();
    createTableViewWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64), UITableViewStyle::Grouped);
    sbTableView->setFuncIsKeyBoardResponse(true);
    // Starts with no height; updateViews sizes the header and its label once the tip text is
    // known.
    viewHeaderTip = TLBView::getWithFrame(CGRectMake(0, 0, width, 0));
    viewHeaderTip->setBackgroundColor(ControlStyle::rgbColor(254, 252, 241));
    labTip = TLBLabel::getWithFrame(
        CGRectMake(15, 7, width - 30, 0), "", ControlStyle::rgbColor(255, 128, 0), UIFont::systemFontOfSize(12));
    // Zero lifts the line limit, so a long tip wraps instead of being cut to one line.
    labTip->numberOfLines = 0;
    viewHeaderTip->addSubview(labTip);
    // A grouped table puts its own gap at the top when it has no header or one of zero height, so
    // the empty header is 0.01 high.
    viewHeaderNon = TLBView::getWithFrame(CGRectMake(0, 0, width, 0.01));
    viewHeaderNon->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    // Sent last, because both outcomes use the table and the header views made above.
    req_CashBack();
    TLMyTuloBCL::sendMaiMaTHHCashBackWithProp27(Json(prop27));
}

void TLFWdtlTHHCashBackVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFWdtlTHHCashBackVC::req_CashBack()
{
    // A retry or a reload after submitting can come while a load is still running; the newer one
    // replaces it.
    if (reqCashBack)
        reqCashBack->cancelRequest();
    auto request = std::make_shared<TLRWdtlTHHCashBack>();
    reqCashBack = request;
    request->setNetHUDShowView(view());
    request->strReturnRequestId = strReturnRequestId;
    auto weakSelf = this->weakSelf<TLFWdtlTHHCashBackVC>();
    // The request keeps these callbacks, so a strong reference to it in them would make it keep
    // itself alive.
    WeakRef<TLRWdtlTHHCashBack> weakRequest = request;
    auto current = [weakSelf, weakRequest]() -> std::pair<Ref<TLFWdtlTHHCashBackVC>, Ref<TLRWdtlTHHCashBack>> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // A request that has been replaced no longer equals reqCashBack, so its late reply cannot
        // overwrite newer data. The empty pair tells the caller to do nothing.
        if (!strongSelf || !sent || strongSelf->reqCashBack != sent)
            return {};
        return { strongSelf, sent };
    };
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            if (auto [strongSelf, sent] = current(); strongSelf)
                strongSelf->reqSucc_CashBack(sent->modelCashBack);
        },
        [current](TLBaseDataRequest&, long long) {
            if (auto [strongSelf, sent] = current(); strongSelf)
                strongSelf->reqFail_CashBack();
        },
        [](TLBaseDataRequest&) {});
}

void TLFWdtlTHHCashBackVC::reqSucc_CashBack(const Ref<TLMWdtlTHHCashBack>& model)
{
    // The calls below touch members throughout, so the screen is kept alive until they are done.
    auto protectedSelf = self<TLFWdtlTHHCashBackVC>();
    modelCashBack = model;
    // The order matters: the records and the row keys are derived from the model just stored, and
    // updateViews reloads the table, which reads them.
    updateDataExpressMap();
    createCellKey();
    updateViews();
}

void TLFWdtlTHHCashBackVC::reqFail_CashBack()
{
    auto weakSelf = this->weakSelf<TLFWdtlTHHCashBackVC>();
    showNoNetWithTitle(std::nullopt, std::nullopt, sbTableView, [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_CashBack();
    });
}

void TLFWdtlTHHCashBackVC::updateDataExpressMap()
{
    // Built afresh for each reply, so a company picked before a reload is no longer picked. A
    // missing model or a list that is not an array leaves no companies, and submitting then stops
    // at the company check.
    maryExpressInfo.clear();
    if (!modelCashBack || !modelCashBack->expressCompanyList.is_array())
        return;
    for (auto& entry : modelCashBack->expressCompanyList) {
        // Entries that are not strings or are empty are skipped, so each record has a name and an
        // empty strExpressName can mean that nothing was chosen.
        if (!entry.is_string() || entry.get<std::string>().empty())
            continue;
        auto record = std::make_shared<TLMWdtlTHHCashBackExpressInfo>();
        record->name = entry.get<std::string>();
        record->isSelected = "N";
        maryExpressInfo.push_back(record);
    }
}

void TLFWdtlTHHCashBackVC::showLoadFailed()
{
    showLoadDataFailedOnSelfAndReload(
        reloadWhileAlive(self<TLFWdtlTHHCashBackVC>(), &TLFWdtlTHHCashBackVC::req_CashBack));
    if (superViewWarning)
        superViewWarning->setWarningViewType(1);
}

void TLFWdtlTHHCashBackVC::createCellKey()
{
    // A null model is treated like an empty status. Past this point a non-empty status implies a
    // model, which is why the branch for 1 to 3 uses it without a check.
    auto status = modelCashBack ? modelCashBack->status : std::string();
    if (status == "0") {
        maryCellKey = { "order", "fillExpress", "uploadPicture", "Submit" };
    } else if (status == "1" || status == "2" || status == "3") {
        // These statuses show the claim without input rows. The photo row is added only when there
        // is at least one image, so a claim without images has two sections.
        maryCellKey = { "order", "showExpress" };
        auto& photos = modelCashBack->csrExchImages;
        if (photos.is_array() && !photos.empty())
            maryCellKey.emplace_back("showPicture");
    } else if (!status.empty()) {
        // An unknown status has no layout, so the rows are dropped before the failure view is
        // shown.
        maryCellKey.clear();
        showLoadFailed();
    } else {
        showLoadFailed();
    }
}

void TLFWdtlTHHCashBackVC::updateViews()
{
    auto tip = modelCashBack ? modelCashBack->returnDesc : std::string();
    auto width = ControlStyle::screenWidth();
    if (!tip.empty()) {
        // The text is measured in the same font and width the label uses, with 100 as the height
        // limit. The header adds 7 above and 7 below: a tip 30 high gives a header of 44.
        auto height
            = TLBExtension::tlSizeWithFont(tip, UIFont::systemFontOfSize(12), CGSizeMake(width - 30, 100), 0).height;
        viewHeaderTip->setFrame(CGRectMake(0, 0, width, height + 14));
        labTip->setFrame(CGRectMake(15, 7, width - 30, height));
        labTip->setText(tip);
        // Set after the frame has changed, because UITableView takes a header's height when the
        // header is assigned.
        sbTableView->setTableHeaderView(viewHeaderTip);
    } else {
        sbTableView->setTableHeaderView(viewHeaderNon);
    }
    updateTableView();
}

void TLFWdtlTHHCashBackVC::updateTableView()
{
    if (sbTableView)
        sbTableView->reloadData();
}

std::vector<Ref<TLFAddPhotoImgv>> TLFWdtlTHHCashBackVC::imageSlots() const { return THHPhotoSlots::of(uploadImgvCell); }

void TLFWdtlTHHCashBackVC::btnClickSubmit(UIControl*)
{
    auto protectedSelf = self<TLFWdtlTHHCashBackVC>();
    // Ends editing first, which closes the keyboard before a toast appears.
    view()->endEditing(true);
    // A claim on its way is not sent twice: calling it off would not stop the store from taking it.
    if (reqCashBackSubmit)
        return;
    // Worked out again on each tap from the records, so a changed choice does not leave the old
    // name behind. The first record marked "Y" wins.
    strExpressName.clear();
    for (auto& company : maryExpressInfo) {
        if (company && company->isSelected == "Y") {
            strExpressName = company->name;
            break;
        }
    }
    if (strExpressName.empty()) {
        showToastWithMessage(std::string("请选择快递公司"));
        return;
    }
    // Length is counted in UTF-16 units: 15 pass, 16 are refused.
    if (strExpressNO.empty() || Text::utf16Length(strExpressNO) > 15) {
        showToastWithMessage(std::string("请输入正确快递单号"));
        return;
    }
    if (strExpressFree.empty()) {
        showToastWithMessage(std::string("请输入快递费用"));
        return;
    }
    // Postage of nothing is no claim.
    if (auto fee = Decimal::fromString(strExpressFree); fee.isNaN() || fee <= Decimal::zero()) {
        // Zero, negative amounts and text that does not parse as a number end here; 0.5 goes on.
        showToastWithMessage(std::string("请输入正确快递费用"));
        return;
    }
    // The photo row is kept when the table first builds it, so until then there are no slots to
    // read.
    if (!uploadImgvCell) {
        showToastWithMessage(std::string("数据出错，请重新申请"));
        return;
    }
    auto slots = imageSlots();
    // The slots get to object before their addresses are collected; the text they return is shown
    // as it is.
    if (auto refusal = THHPhotoSlots::refusalToSend(slots)) {
        showToastWithMessage(*refusal);
        return;
    }
    // Replaces the list of any earlier attempt, so addresses do not pile up over repeated taps.
    maryServerImageUrl = THHPhotoSlots::uploadedURLs(slots);
    if (maryServerImageUrl.empty()) {
        showToastWithMessage(std::string("请上传快递面单照片"));
        return;
    }
    req_CashBackSubmit();
}

void TLFWdtlTHHCashBackVC::req_CashBackSubmit()
{
    auto request = std::make_shared<TLRWdtlTHHCashBackSubmit>();
    // Stored before sending: this is what makes btnClickSubmit ignore further taps, and what the
    // callbacks compare themselves with.
    reqCashBackSubmit = request;
    request->setNetHUDShowView(view());
    request->strReturnRequestId = strReturnRequestId;
    // The store takes the member from the login, not from this field.
    request->strUserId = TLFUserInfo::shared() ? TLFUserInfo::shared()->profileID : std::string();
    request->strExpressCompany = strExpressName;
    request->strExpressNo = strExpressNO;
    // Passes back the value that came with the loaded page, so the claim goes out with the md5str
    // of the model on screen.
    request->strMd5str = modelCashBack ? modelCashBack->md5str : std::string();
    std::string joined;
    // The comma goes in front of each address but the first: a and b become "a,b", and a single
    // address has no comma.
    for (auto& url : maryServerImageUrl)
        joined += (joined.empty() ? "" : ",") + url;
    request->strCsrExchImagesStr = joined;
    request->strExpressFee = strExpressFree;
    auto weakSelf = this->weakSelf<TLFWdtlTHHCashBackVC>();
    WeakRef<TLRWdtlTHHCashBackSubmit> weakRequest = request;
    // Several callbacks can report the end of one send, and the first to call this clears
    // reqCashBackSubmit and gets the screen. Later calls, and those after the screen has gone, get
    // null. The success step therefore runs only if the success callback comes first.
    auto finished = [weakSelf, weakRequest]() -> Ref<TLFWdtlTHHCashBackVC> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        if (!strongSelf || !sent || strongSelf->reqCashBackSubmit != sent)
            return nullptr;
        strongSelf->reqCashBackSubmit = nullptr;
        return strongSelf;
    };
    // However the send ends, an expired session included, the next tap may send again.
    request->addBlockRequestEnded([finished] { finished(); });
    request->reqSuccess(
        [finished](TLBaseDataRequest&, long long) {
            if (auto strongSelf = finished())
                strongSelf->reqSucc_CashBackSubmit();
        },
        [finished](TLBaseDataRequest&, long long) { finished(); }, [finished](TLBaseDataRequest&) { finished(); });
}

void TLFWdtlTHHCashBackVC::reqSucc_CashBackSubmit()
{
    showToastWithMessage(std::string("提交成功"));
    // The screen may be left meanwhile: the reload holds it weakly.
    auto weakSelf = this->weakSelf<TLFWdtlTHHCashBackVC>();
    // The form is not switched over locally: the claim is fetched again, and the status in the
    // reply decides which rows appear.
    DispatchQueue::main()->after(reloadDelaySeconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_CashBack();
    });
}

void TLFWdtlTHHCashBackVC::btnClickBack(UIControl&)
{
    // Asks only when a photo has been uploaded; typed text alone does not hold the member back.
    // Before the photo row exists there are no slots, so the screen closes at once.
    if (!THHPhotoSlots::anyUploaded(imageSlots())) {
        leave();
        return;
    }
    showAlertWithTitle("确认放弃操作？", "",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFWdtlTHHCashBackVC>()), giveUpAlertTag, std::string("否"),
        std::string("是"));
}

void TLFWdtlTHHCashBackVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // The tag tells this alert from others that share the delegate. Index 0 is "否" and index 1 is
    // "是", so only a yes leaves.
    if (alert.tag == giveUpAlertTag && buttonIndex == 1)
        leave();
}

void TLFWdtlTHHCashBackVC::leave()
{
    // Popping may drop the navigation stack's reference to this screen, so one is held until the
    // call returns.
    auto protectedSelf = self<TLFWdtlTHHCashBackVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<long> TLFWdtlTHHCashBackVC::numberOfSectionsInTableView(UITableView&)
{
    // Each key is a section of its own with a single row, which lets the footer strips separate
    // the rows.
    return static_cast<long>(maryCellKey.size());
}

Ref<UITableViewCell> TLFWdtlTHHCashBackVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto me = self<TLFWdtlTHHCashBackVC>();
    auto section = static_cast<size_t>(indexPath.section());
    // The sign is tested on the original value, since a negative section cast to size_t would be
    // huge. Anything out of range gives an empty key and falls through to the plain cell.
    auto key = indexPath.section() >= 0 && section < maryCellKey.size() ? maryCellKey[section] : std::string();
    if (key == "order") {
        auto cell = reusableCell<TLFWdtlTHHCashBackOrder>(tableView, "TLFWdtlTHHCashBackOrder");
        cell->setIndexPath(indexPath);
        cell->setModelCashBack(modelCashBack);
        return cell;
    }
    if (key == "fillExpress") {
        auto cell = reusableCell<TLFWdtlTHHCashBackFillExpress>(tableView, "TLFWdtlTHHCashBackFillExpress");
        // Set on each pass, as a reused cell may not have it yet; the input row reports to the
        // screen through it.
        cell->superVC = me;
        cell->setIndexPath(indexPath);
        cell->setModelCashBack(modelCashBack);
        return cell;
    }
    if (key == "showExpress") {
        auto cell = reusableCell<TLFWdtlTHHCashBackShowExpress>(tableView, "TLFWdtlTHHCashBackShowExpress");
        cell->setIndexPath(indexPath);
        cell->setModelCashBack(modelCashBack);
        return cell;
    }
    if (key == "showPicture") {
        auto cell = reusableCell<TLFWdtlTHHCashBackShowPicture>(tableView, "TLFWdtlTHHCashBackShowPicture");
        cell->superVC = me;
        cell->setIndexPath(indexPath);
        cell->setModelCashBack(modelCashBack);
        return cell;
    }
    if (key == "Submit") {
        auto cell = reusableCell<TLFWdtlTHHCashBackSubmit>(tableView, "TLFWdtlTHHCashBackSubmit");
        cell->superVC = me;
        cell->setIndexPath(indexPath);
        return cell;
    }
    if (key == "uploadPicture") {
        auto cell = THHPhotoSlots::uploadRow(tableView, 3);
        // The table must be given a cell, so a plain one stands in when the photo row cannot be
        // made.
        if (!cell)
            return reusableCell<SBTableViewCell>(tableView, "SBTableViewCell");
        // The photo row is known here only as a general table cell, so its fields and superVC are
        // set by name.
        NamedSetters::setKey(
            *cell, "strReturnRequestId", Value(modelCashBack ? modelCashBack->returnRequestId : std::string()));
        NamedSetters::setKey(*cell, "strMd5str", Value(modelCashBack ? modelCashBack->md5str : std::string()));
        if (auto base = dynamicCast<SBTableViewCell>(cell))
            base->setIndexPath(indexPath);
        ClassRegistry::shared().performOn(*cell, "setSuperVC:", { Value(std::static_pointer_cast<NSObject>(me)) });
        // Kept so that imageSlots can read the uploads later, when submitting or going back.
        uploadImgvCell = cell;
        return cell;
    }
    return reusableCell<SBTableViewCell>(tableView, "SBTableViewCell");
}

std::optional<CGFloat> TLFWdtlTHHCashBackVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    // Same key lookup as for the cells: a new key needs a branch in both methods, or its row gets
    // the height 0 below.
    auto key = indexPath.section() >= 0 && section < maryCellKey.size() ? maryCellKey[section] : std::string();
    if (key == "order")
        return TLFWdtlTHHCashBackOrder::rowHeight;
    if (key == "fillExpress")
        return TLFWdtlTHHCashBackFillExpress::rowHeight;
    // The upload row and the read-only photo row share one height.
    if (key == "uploadPicture" || key == "showPicture")
        return TLFWdtlTHHCashBackShowPicture::photoRowHeight();
    if (key == "Submit")
        return TLFWdtlTHHCashBackSubmit::rowHeight;
    if (key == "showExpress")
        return TLFWdtlTHHCashBackShowExpress::rowHeight;
    return 0;
}

Ref<UIView> TLFWdtlTHHCashBackVC::tableViewViewForFooterInSection(UITableView&, long)
{
    // 10 high, the same as the footer height the table is given, so the grey fills the gap between
    // sections.
    auto strip = TLBView::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    strip->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    return strip;
}
