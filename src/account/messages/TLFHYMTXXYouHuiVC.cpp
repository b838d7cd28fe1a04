#include "src/account/messages/TLFHYMTXXYouHuiVC.h"

#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/account/messages/TLFHYMTXXYouHuiCell.h"
#include "src/account/messages/TLFHYMTXXYouHuiRequest.h"
#include "src/account/messages/TLMHYMTXXYouHuiModel.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/ui/base/RefreshTableView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFHYMTXXYouHuiVC, TULO_PROPERTY(prop27), TULO_PROPERTY(intCurrentPage))

namespace {

constexpr double promotionHeaderHeight = 40;
constexpr const char* promotionEmptyText = "暂时没有相关内容";

long long promotionPageCount(const std::string& text)
{
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (...) {
        return 0;
    }
}

}

Json TLFHYMTXXYouHuiVC::pushPayload(const std::string& content)
{
    auto parsed = JsonDescription::parse(content);
    Json payload = parsed && parsed->is_object() ? std::move(*parsed) : Json::object();
    auto parameters = payload.find("sP");
    if (parameters != payload.end() && parameters->is_object()) {
        Json copied = *parameters;
        if (copied.contains("id"))
            payload["spid"] = copied["id"];
        if (copied.contains("t"))
            payload["spt"] = copied["t"];
    }
    return payload;
}

void TLFHYMTXXYouHuiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    intCurrentPage = 1;
    maryYouhui.clear();
    createNavBarViewWithTitle("优惠促销");
    createNavLeftBtnWithItem(std::string(), { self<TLFHYMTXXYouHuiVC>(), &TLFHYMTXXYouHuiVC::btnClickBack });
    auto size = UIScreen::mainScreen()->bounds().size;
    createTableViewWithFrame(
        CGRectMake(0, 64, size.width - 15, size.height - 64), UITableViewStyle::Grouped, false, true, false);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    req_URL_HYYouhui();
}

void TLFHYMTXXYouHuiVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFHYMTXXYouHuiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFHYMTXXYouHuiVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    if (sbTableView)
        sbTableView->endEditing(true);
}

void TLFHYMTXXYouHuiVC::req_URL_HYYouhui()
{
    if (!reqYouhui)
        reqYouhui = std::make_shared<TLFHYMTXXYouHuiRequest>();
    reqYouhui->setNetHUDShowView(view());
    reqYouhui->setCanCanCelForHUD(false);
    reqYouhui->setIsMask(false);
    reqYouhui->setHttpReqType(2);
    reqYouhui->intPageindex = intCurrentPage;
    reqYouhui->strToken = TLRXiaoXiHuoQv::pushToken();
    reqYouhui->intType = 1;
    reqYouhui->holdUntilEnded(_pageGuard);
    WeakRef<TLFHYMTXXYouHuiVC> weakSelf = self<TLFHYMTXXYouHuiVC>();
    reqYouhui->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& request = static_cast<TLFHYMTXXYouHuiRequest&>(finished);
            for (auto& item : request.maryYouhui)
                strongSelf->maryYouhui.push_back(item);
            if (!strongSelf->maryYouhui.empty())
                strongSelf->hiddenWarningView();
            else
                strongSelf->showEmptyViewWithImg(
                    UIImage::imageNamed("MT_Empty_tongzhi"), promotionEmptyText, strongSelf->sbTableView);
            auto& table = strongSelf->sbTableView;
            if (table->pullUpView)
                table->pullUpView->setHasMore(strongSelf->intCurrentPage < promotionPageCount(request.strPagecount));
            strongSelf->didLoadFinishTableView();
            table->reloadData();
            TLMyTuloBCL::sendMaiMaYouHuiCuXiaoWithProp27(Json(strongSelf->prop27), Json("优惠促销"));
        },
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (static_cast<TLFHYMTXXYouHuiRequest&>(finished).strError == TLFHYMTXXYouHuiRequest::noTokenError) {
                strongSelf->showEmptyViewWithImg(nullptr, promotionEmptyText);
                return;
            }
            strongSelf->hiddenWarningView();
            strongSelf->didLoadFinishTableView();
            // The promotions shown stay, told that the page did not come; the next pull asks for it again.
            if (!strongSelf->maryYouhui.empty()) {
                if (strongSelf->intCurrentPage > 1)
                    --strongSelf->intCurrentPage;
                strongSelf->showReportedFailureToast();
                return;
            }
            // The retry asks again for the page that failed.
            strongSelf->showNoNetOnSelfWithReload(&TLFHYMTXXYouHuiVC::req_URL_HYYouhui);
        },
        nullptr);
}

void TLFHYMTXXYouHuiVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == 1) {
        if (view.finishIfHeld(_pageGuard))
            return;
        ++intCurrentPage;
    }
    req_URL_HYYouhui();
}

std::optional<long> TLFHYMTXXYouHuiVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryYouhui.size());
}

long TLFHYMTXXYouHuiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFHYMTXXYouHuiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFHYMTXXYouHuiCell::rowHeight;
}

std::optional<CGFloat> TLFHYMTXXYouHuiVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return promotionHeaderHeight;
}

std::optional<CGFloat> TLFHYMTXXYouHuiVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.1; }

Ref<UIView> TLFHYMTXXYouHuiVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, promotionHeaderHeight));
    auto item = section >= 0 && static_cast<size_t>(section) < maryYouhui.size() ? maryYouhui[section] : nullptr;
    labTime = TLBLabel::getWithFrame(CGRectMake(0, 0, width, promotionHeaderHeight), item ? item->time : std::string(),
        UIColor::colorWithWhite(51 / 255.0, 1), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    header->addSubview(labTime);
    return header;
}

Ref<UITableViewCell> TLFHYMTXXYouHuiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFHYMTXXYouHuiCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFHYMTXXYouHuiCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFHYMTXXYouHuiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFHYMTXXYouHuiCell::reuseIdentifier);
    }
    auto section = static_cast<size_t>(indexPath.section());
    modelList = section < maryYouhui.size() ? maryYouhui[section] : nullptr;
    cell->setCellContent(modelList);
    return cell;
}

void TLFHYMTXXYouHuiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (section >= maryYouhui.size() || !maryYouhui[section])
        return;
    modelList = maryYouhui[section];
    auto payload = pushPayload(modelList->content);
    // The push dispatch belongs to the app shell, which lies above the message screens.
    ClassRegistry::shared().perform("TLRemoteNotificationLogic", "handlePushNotify:pushData:",
        { Value(std::static_pointer_cast<NSObject>(navigationController())), Value(payload) });
}
