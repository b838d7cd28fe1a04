/*
 * Shows one base product and, below it, the products a recommendation service returns for it.
 * Loading the view builds the table and sends the request; the reply fills maryXiangSiData.
 * Section 0 is drawn from dicBaseData(), any other section from that list. reqGuessUrLik holds the
 * request in force, and both reply handlers drop an answer from a different one. A failure offers
 * a retry that sends the request again. A tapped row ends in openProductPage, with a
 * recommendation position only for the similar products.
 */
#include "src/catalog/recommend/TLXiangSiSPVC.h"

#include "src/catalog/recommend/SimilarGoodsLayout.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/catalog/recommend/TLXiangSiSPCell.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLXiangSiSPVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strBoxid),
    TULO_METHOD("initWithDic:", [](TLXiangSiSPVC& self, const Values& arguments) {
        self.initWithDic(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value(self.self<TLXiangSiSPVC>());
    }))

namespace {

constexpr const char* similarDefaultBox = "box205";
constexpr const char* similarCellIdentifier = "TLXiangSiSPCell";

// Looks through the direct subviews only and returns the first warning view, or null when the host
// is null or holds none.
Ref<TLCWarningView> warningViewIn(const Ref<UIView>& host)
{
    if (!host)
        return nullptr;
    for (const auto& subview : host->subviews()) {
        if (auto warning = std::dynamic_pointer_cast<TLCWarningView>(subview))
            return warning;
    }
    return nullptr;
}

}

TLXiangSiSPVC::~TLXiangSiSPVC()
{
    // The callbacks hold the screen weakly, so it can go away while a request is still running;
    // that request is cancelled here.
    if (reqGuessUrLik)
        reqGuessUrLik->cancelAllRequest();
}

void TLXiangSiSPVC::viewDidLoad()
{
    SimilarGoodsScreen::viewDidLoad();
    double width = ControlStyle::screenWidth();
    // The table starts at y 64 and gives up the same 64 in height, so its bottom meets the
    // screen's: on a height of 667 it is 603 tall.
    tbvFootprint = TLBTableView::getWithFrame(
        CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64), self<TLXiangSiSPVC>(), UITableViewStyle::Plain);
    tbvFootprint->showsVerticalScrollIndicator = true;
    view()->addSubview(tbvFootprint);
    maryXiangSiData.clear();
    req_GuessUrLik_URL();
}

void TLXiangSiSPVC::req_GuessUrLik_URL()
{
    if (reqGuessUrLik) {
        reqGuessUrLik->cancelAllRequest();
        reqGuessUrLik = nullptr;
    }
    // The default goes into the member, not just into the parameters, because
    // pushGoodsDetailVCWithModel later builds the recommendation position from strBoxid.
    if (strBoxid.empty())
        strBoxid = similarDefaultBox;
    auto parameters = std::make_shared<TLMBigDataRequestParam>();
    parameters->boxid = strBoxid;
    parameters->uni = strBoxid;
    parameters->currentpage = "1";
    parameters->pagesize = "40";
    parameters->pid = JsonField::text(dicBaseData(), "goodsNo");
    parameters->sid = JsonField::text(dicBaseData(), "skuID");
    auto request = std::make_shared<TLRBigDataRecommend>();
    request->modelReqParam = parameters;
    // Stored before sending, so that the identity test in the reply handlers already has the right
    // request to compare with.
    reqGuessUrLik = request;
    // The screen owns the request and the request is given these callbacks; capturing the screen
    // strongly could make the two keep each other alive.
    WeakRef<TLXiangSiSPVC> weakSelf = self<TLXiangSiSPVC>();
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->replyArrived(std::dynamic_pointer_cast<TLRBigDataRecommend>(sent));
        },
        [weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestFailed(std::dynamic_pointer_cast<TLRBigDataRecommend>(sent));
        });
}

void TLXiangSiSPVC::replyArrived(const Ref<TLRBigDataRecommend>& request)
{
    // A reply that failed the cast is null and is dropped together with the replies of replaced
    // requests.
    if (!request || request != reqGuessUrLik)
        return;
    // Only the first product list of the reply is read. If it is missing, empty or starts with
    // null, the array keeps what it had, and the test below judges that.
    if (request->maryProductList && !request->maryProductList->empty() && request->maryProductList->front())
        maryXiangSiData = request->maryProductList->front()->lst;
    if (maryXiangSiData.empty()) {
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string("暂时没有相关内容，过会儿来看看吧"));
        if (auto warning = warningViewIn(view()))
            warning->setWarningViewType(1);
    }
    tbvFootprint->reloadData();
}

void TLXiangSiSPVC::requestFailed(const Ref<TLRBigDataRecommend>& request)
{
    if (!request || request != reqGuessUrLik)
        return;
    WeakRef<TLXiangSiSPVC> weakSelf = self<TLXiangSiSPVC>();
    showNoNetWithTitle(std::nullopt, std::nullopt, tbvFootprint, [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_GuessUrLik_URL();
    });
}

long TLXiangSiSPVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The base product has its row before any reply has come.
    return section == 0 ? 1 : static_cast<long>(maryXiangSiData.size());
}

Ref<UITableViewCell> TLXiangSiSPVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLXiangSiSPCell>(table, similarCellIdentifier);
    SimilarGoodsLayout::styleDivider(*cell, indexPath);
    auto row = static_cast<size_t>(indexPath.row());
    if (indexPath.section() == 0)
        cell->setContent(dicBaseData());
    else if (row < maryXiangSiData.size() && maryXiangSiData[row])
        cell->setContentWithModel(*maryXiangSiData[row]);
    return cell;
}

void TLXiangSiSPVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // The page opened below may cause this controller to be released; the local reference keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLXiangSiSPVC>();
    table.deselectRowAtIndexPath(indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    if (indexPath.section() == 0)
        pushGoodsDetailVCWithDic(dicBaseData());
    else if (row < maryXiangSiData.size() && maryXiangSiData[row])
        pushGoodsDetailVCWithModel(*maryXiangSiData[row], indexPath.row());
}

void TLXiangSiSPVC::pushGoodsDetailVCWithDic(const Json& product)
{
    openProductPage(JsonField::text(product, "goodsNo"), JsonField::text(product, "skuID"), std::nullopt);
}

void TLXiangSiSPVC::pushGoodsDetailVCWithModel(const TLMBigDataProductInfo& product, long index)
{
    // Positions count from 1, so the product in row 0 is passed as 1.
    openProductPage(
        product.pid, product.sid, SimilarGoodsLayout::recommendPosition(strBoxid, product.strGroupID(), index + 1));
}

void TLXiangSiSPVC::openProductPage(
    const std::string& goodsNo, const std::string& skuID, const std::optional<std::string>& position)
{
    GoodsPageLink link { .goodsNo = goodsNo, .skuId = skuID, .strRecommendPostion = position };
    // A prop27 of "home" becomes "home:相似商品"; an empty one leaves the link's own default
    // untouched.
    if (!prop27.empty())
        link.prop27 = prop27 + ":相似商品";
    GoodsPage::open(navigationController(), link);
}
