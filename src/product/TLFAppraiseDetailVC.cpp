/*
 * Runs the review form from its opening to the reply. viewDidLoad chooses the row keys from the
 * item, the table asks for a cell per key, and the cells write grades and text into this screen's
 * fields. submitComment checks those fields and the picture uploads, submitParameters turns them
 * into the request, and an accepted reply tells the delegate and closes the screen. The picture
 * row is the exception: its state stays in the cell, which the screen keeps when the table first
 * asks for it.
 */
#include "src/product/TLFAppraiseDetailVC.h"
#include "src/network/RequestFailure.h"

#include "src/ShareModule/TLFAddPhotoImgv.h"
#include "src/ShareModule/TLFAlbumPhotoTool.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLFAppraiseImgvCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRAppraiseSubmit, TULO_PROPERTY(strIsComment))
TULO_REGISTER_CLASS(TLFAppraiseDetailVC, TULO_PROPERTY(prop27),
    TULO_METHOD("setModelAppraise:",
        [](TLFAppraiseDetailVC& self, const Values& arguments) {
            // Called without arguments, this clears the item.
            self.modelAppraise = arguments.empty() ? nullptr : arguments[0].objectAs<TLMAppraise>();
            return Value();
        }),
    TULO_METHOD("setDelegateAppraiseSucess:", [](TLFAppraiseDetailVC& self, const Values& arguments) {
        auto object = arguments.empty() ? nullptr : arguments[0].object();
        // An object that does not implement the interface casts to null, and then no one is told
        // of an accepted review.
        self.delegateAppraiseSucess = std::dynamic_pointer_cast<TLDAppraiseSuccess>(object);
        return Value();
    }))

namespace {

constexpr float resultToastSeconds = 2;

}

std::string TLRAppraiseSubmit::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

void TLRAppraiseSubmit::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Cleared before reading, so a reply without "isComment", or with one that is not a string,
    // counts as not accepted and can't inherit an earlier answer.
    strIsComment.clear();
    auto& reply = idHandleredResult;
    if (reply.is_object()) {
        if (auto found = reply.find("isComment"); found != reply.end() && found->is_string())
            strIsComment = found->get<std::string>();
    }
}

void TLFAppraiseDetailVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    auto me = self<TLFAppraiseDetailVC>();
    // The order of the keys is the order of the rows. The shop row depends on the item, so
    // modelAppraise must be set before the view loads; set later, the row would be missing while
    // submitParameters still sent the shop scores.
    maryTblCellKey = { TLFAppraiseCell::productKey, TLFAppraiseCell::contentKey, TLFAppraiseCell::imageKey };
    if (isMarketplace())
        maryTblCellKey.emplace_back(TLFAppraiseCell::shopKey);
    maryServerImageUrl.clear();
    // A grade the shopper leaves alone is submitted as 5.
    intProductScore = intShopBriefScore = intShopServiceScore = intShopSpeedScore = 5;
    isAnonymous = true;

    createNavBarViewWithTitle(std::string("商品评价"));
    createNavLeftBtnWithItem(std::string(), { me, &TLFAppraiseDetailVC::btnClickBack });
    createNavRightBtnWithItem(std::string("提交"), { me, &TLFAppraiseDetailVC::btnClickSubmit });
    createTableViewWithIsKeyBoardResponse(true);
    sbTableView->setFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    sbTableView->reloadData();
    TLMyTuloBCL::sendMaiMaPublishPingJiaWithProp27(prop27);
}

void TLFAppraiseDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

long TLFAppraiseDetailVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryTblCellKey.size());
}

std::optional<CGFloat> TLFAppraiseDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return TLFAppraiseCell::heightForIndexPath(indexPath, maryTblCellKey);
}

Ref<UITableViewCell> TLFAppraiseDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    auto key = row < maryTblCellKey.size() ? maryTblCellKey[row] : std::string();
    auto cell = TLFAppraiseCell::cellForTableView(tableView, key, modelAppraise, self<TLFAppraiseDetailVC>());
    // Only the picture row passes this cast. The strong reference keeps its upload slots within
    // reach of the submit and back buttons even when the row is scrolled away. The order details
    // are written on each pass, as the cell may be new or reused.
    if (auto pictures = std::dynamic_pointer_cast<TLFAppraiseImgvCell>(cell)) {
        appraiseImgvCell = pictures;
        pictures->superVC = self<SBViewController>();
        pictures->strShippingID = modelAppraise ? modelAppraise->shippingID : std::string();
        pictures->strOrderID = modelAppraise ? modelAppraise->orderID : std::string();
    }
    return cell;
}

Ref<TLFAddPhotoImgv> TLFAppraiseDetailVC::obtainImgvByTag(long long tag) const
{
    return appraiseImgvCell ? appraiseImgvCell->obtainImgvByTag(tag) : nullptr;
}

// Null means that no slot has this status or that the picture row has not been built yet.
Ref<TLFAddPhotoImgv> TLFAppraiseDetailVC::obtainImgvByStatus(long long status) const
{
    return appraiseImgvCell ? appraiseImgvCell->obtainImgvByStatus(status) : nullptr;
}

Json TLFAppraiseDetailVC::submitParameters()
{
    // Reads one field of the item, or gives an empty string when there is no item, so the keys are
    // present in the request either way.
    auto text = [](const Ref<TLMAppraise>& item, std::string TLMAppraise::*field) {
        return item ? (*item).*field : std::string();
    };
    Json params = Json::object();
    params["userReviewId"] = text(modelAppraise, &TLMAppraise::userReviewId);
    params["skuID"] = text(modelAppraise, &TLMAppraise::skuID);
    params["goodsNo"] = text(modelAppraise, &TLMAppraise::goodsNo);
    params["score"] = std::to_string(intProductScore);
    params["summary"] = strAppraiseContent.value_or("");
    // Rebuilt on each call; otherwise a second try after a failed submission would send the
    // pictures twice.
    maryServerImageUrl.clear();
    if (appraiseImgvCell) {
        for (auto& slot : appraiseImgvCell->maryImgv)
            if (slot->statusOfImgv() == TLFAddPhotoImgv::uploaded && !slot->strImageServerUrl.empty())
                maryServerImageUrl.push_back(slot->strImageServerUrl);
    }
    // Addresses are joined in slot order with "|" between them: two pictures give "a|b", one gives
    // "a" and none gives an empty string.
    std::string pictures;
    for (size_t index = 0; index < maryServerImageUrl.size(); ++index)
        pictures += (index == 0 ? "" : "|") + maryServerImageUrl[index];
    params["sharePicturePath"] = pictures;
    if (isMarketplace()) {
        params["shopLevel"] = std::to_string(intShopBriefScore);
        params["deliverySpeed"] = std::to_string(intShopSpeedScore);
        params["serviceScore"] = std::to_string(intShopServiceScore);
    }
    return params;
}

void TLFAppraiseDetailVC::btnClickSubmit(UIControl&) { submitComment(); }

void TLFAppraiseDetailVC::submitComment()
{
    // Ending editing makes the text row hand over its text, so this must come before the length is
    // read.
    view()->endEditing(true);
    // Counted in UTF-16 units like the row's counter, so an emoji outside the basic plane takes
    // two of the 500. Text never entered counts as 0.
    auto length = strAppraiseContent ? Text::utf16Length(*strAppraiseContent) : 0;
    if (length == 0 || length > maxContentLength) {
        showToastWithMessage("请输入1-500个字评价哦");
        return;
    }
    if (!appraiseImgvCell)
        return;
    // Pictures must be settled before sending, since submitParameters takes only uploaded ones and
    // would silently leave out the rest.
    if (obtainImgvByStatus(TLFAddPhotoImgv::waiting) || obtainImgvByStatus(TLFAddPhotoImgv::uploading)) {
        showToastWithMessage("您有未上传完成的图片，请稍后");
        return;
    }
    if (obtainImgvByStatus(TLFAddPhotoImgv::failed)) {
        showToastWithMessage(TLFAddPhotoImgv::failedUploadMessage);
        return;
    }
    auto params = submitParameters();
    auto request = std::make_shared<TLRAppraiseSubmit>();
    reqSubmit = request;
    request->setIsNotShowToastView(true);
    // The screen keeps the request and the request its blocks: they hold the screen weakly.
    auto weakSelf = this->weakSelf<TLFAppraiseDetailVC>();
    request->reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view(), std::string(), params, request->getStrRequestURL(), 0, 0, 30,
        [weakSelf](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A reply that arrives can still refuse the review. The form then stays open with its
            // text and pictures for another try, as it does when the request fails.
            if (!static_cast<TLRAppraiseSubmit&>(sent).isAccepted()) {
                strongSelf->showWindowToast(RequestFailure::ofAnswer(sent.idHandleredResult).messageOr("评论发表失败"));
                return;
            }
            strongSelf->showWindowToast("评价成功");
            TLFAlbumPhotoTool::deleteCaptureImage();
            // The delegate is held weakly and may be gone. It is told before the screen is popped.
            if (auto list = strongSelf->delegateAppraiseSucess.lock())
                list->appraiseSuccess(strongSelf->modelAppraise);
            strongSelf->leave();
        },
        [weakSelf](TLBaseDataRequest& failed) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showWindowToast(failed.failure().messageOr("评论发表失败"));
        });
}

void TLFAppraiseDetailVC::showWindowToast(const std::string& text)
{
    // On the app's window: the form may be gone before the toast is.
    showToastWithMessage(text, resultToastSeconds);
}

// Asks first only when there is text or an uploaded picture. Changed grades alone, or pictures
// still waiting or failed, don't hold the screen open.
void TLFAppraiseDetailVC::btnClickBack(UIControl&)
{
    // The back button leaves editing as it is: text typed since the keyboard came up is not yet the form's.
    if ((strAppraiseContent && !strAppraiseContent->empty()) || obtainImgvByStatus(TLFAddPhotoImgv::uploaded)) {
        showAlertWithTitle("提示", "确认要放弃评价么",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLFAppraiseDetailVC>()), giveUpAlertTag,
            std::string("取消"), std::string("确定"));
        return;
    }
    TLFAlbumPhotoTool::deleteCaptureImage();
    leave();
}

void TLFAppraiseDetailVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // Button 0 is cancel and 1 is confirm, in the order the titles were passed to the alert.
    if (alert.tag != giveUpAlertTag || buttonIndex != 1)
        return;
    TLFAlbumPhotoTool::deleteCaptureImage();
    leave();
}

void TLFAppraiseDetailVC::leave()
{
    // Popping may release the last other reference to this screen; the local one keeps it alive
    // until the method returns.
    auto protectedSelf = self<TLFAppraiseDetailVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
