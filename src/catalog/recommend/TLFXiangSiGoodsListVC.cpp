#include "src/catalog/recommend/TLFXiangSiGoodsListVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/catalog/recommend/SimilarGoodsLayout.h"
#include "src/catalog/recommend/TLFXiangsiGoodsCell.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/ReplyList.h"
#include "src/foundation/TLBTool.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLNetRequestModel.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFXiangSiGoodsListVC, TULO_PROPERTY(pageType), TULO_PROPERTY(boxid),
    TULO_METHOD("initWithDic:", [](TLFXiangSiGoodsListVC& self, const Values& arguments) {
        self.initWithDic(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value(self.self<TLFXiangSiGoodsListVC>());
    }))

namespace {

constexpr const char* similarListCellIdentifier = "TLFXiangsiGoodsCell";
constexpr const char* flashSaleBox = "box217";

std::string districtCode(const Ref<TLAddressModel>& area)
{
    return area && area->addressLevelCode3 ? *area->addressLevelCode3 : std::string();
}

}

void TLFXiangSiGoodsListVC::viewDidLoad()
{
    SimilarGoodsScreen::viewDidLoad();
    tabView
        = TLBTableView::getWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
            self<TLFXiangSiGoodsListVC>(), UITableViewStyle::Plain);
    tabView->setFuncIsPullDownValid(false, true);
    tabView->showsVerticalScrollIndicator = true;
    view()->addSubview(tabView);
    page = 1;
    _muData = std::make_unique<Json>(Json::array());
    req_GuessUrLik_URL();
}

void TLFXiangSiGoodsListVC::req_GuessUrLik_URL()
{
    if (pageType == 2)
        boxid = flashSaleBox;
    if (!TLLocationManager::getPrefrenceAddressDict().is_null()) {
        sendPage(districtCode(TLLocationManager::getPrefreceAddressModel()));
        return;
    }
    // With no preferred area stored, the page waits for the lookup, which stores the area it finds.
    tuloShowHUD(true);
    auto lookup = std::make_shared<TLLocationManager>();
    WeakRef<TLFXiangSiGoodsListVC> weakSelf = self<TLFXiangSiGoodsListVC>();
    lookup->getAddressWithGps(Json(), false, [weakSelf, lookup](const Ref<TLAddressModel>&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->tuloShowHUD(false);
        std::string area;
        if (!TLLocationManager::getPrefrenceAddressDict().is_null())
            area = districtCode(TLLocationManager::getPrefreceAddressModel());
        strongSelf->sendPage(area);
    });
}

void TLFXiangSiGoodsListVC::sendPage(const std::string& area)
{
    auto user = TLFUserInfo::shared();
    Json parameters { { "cid", TLBTool::getIDFA() }, { "from", "app" }, { "area", area }, { "boxid", boxid },
        { "uni", boxid }, { "imagesize", "160" }, { "currentpage", std::to_string(page) }, { "pagesize", "20" },
        { "pid", JsonField::text(dicBaseData(), "pid") }, { "sid", JsonField::text(dicBaseData(), "sid") },
        { "uid", user->profileID }, { "mg", user->gradeName } };
    WeakRef<TLFXiangSiGoodsListVC> weakSelf = self<TLFXiangSiGoodsListVC>();
    TLNetRequestModel::defaultModel()
        ->url(ServiceHosts::setting(TLRBigDataRecommend::hostSetting) + TLRBigDataRecommend::path)
        ->params(parameters)
        ->Indicator(view())
        ->ended(_pageGuard.holdAfresh())
        ->success([weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && sent)
                strongSelf->pageArrived(sent->responseObject());
        })
        ->failed([weakSelf](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->pageFailed();
        })
        ->request();
}

void TLFXiangSiGoodsListVC::pageArrived(const Json& reply)
{
    totalPage = JsonField::longLongValue(reply, "totalPage");
    Json goods = Json::array();
    if (reply.is_object()) {
        auto lists = reply.find("lst");
        if (lists != reply.end() && lists->is_array() && !lists->empty() && lists->back().is_object()) {
            auto last = lists->back().find("lst");
            if (last != lists->back().end() && last->is_array())
                goods = *last;
        }
    }
    updateTable(goods);
}

void TLFXiangSiGoodsListVC::pageFailed()
{
    tabView->didLoadFinish();
    WeakRef<TLFXiangSiGoodsListVC> weakSelf = self<TLFXiangSiGoodsListVC>();
    showNoNetWithTitle(std::nullopt, std::nullopt, tabView, [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_GuessUrLik_URL();
    });
}

void TLFXiangSiGoodsListVC::updateTable(const Json& goods)
{
    if (page == 1)
        *_muData = Json::array();
    for (const auto& entry : ReplyList::objectsOf(goods))
        _muData->push_back(entry);
    // The empty view belongs to a list with nothing in it: a later empty page leaves the goods shown.
    if (_muData->empty()) {
        showEmptyViewWithImg(
            UIImage::imageNamed("MT_Empty_dingdan"), std::string("暂时没有相关内容，过会儿来看看吧"), tabView);
        for (const auto& subview : tabView->subviews()) {
            if (auto warning = std::dynamic_pointer_cast<TLCWarningView>(subview))
                warning->setWarningViewType(1);
        }
    }
    if (tabView->pullUpView)
        tabView->pullUpView->setHasMore(page < totalPage);
    tabView->reloadData();
    tabView->didLoadFinish();
    ++page;
}

void TLFXiangSiGoodsListVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == 1) {
        // The page number rises only when a page arrives: a second ask meanwhile would fetch the same page twice.
        if (view.finishIfHeld(_pageGuard))
            return;
        req_GuessUrLik_URL();
    } else if (view.pullType() == 0) {
        page = 1;
        req_GuessUrLik_URL();
    }
}

std::string TLFXiangSiGoodsListVC::getGroupIDWithMaima_param(const Json& goods)
{
    std::string fields = JsonField::text(goods, "maima_param");
    if (fields.empty())
        return "";
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        auto bar = fields.find('|', start);
        parts.push_back(fields.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return parts.size() > 13 ? parts[13] : std::string();
}

long TLFXiangSiGoodsListVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? 1 : static_cast<long>(_muData ? _muData->size() : 0);
}

Ref<UITableViewCell> TLFXiangSiGoodsListVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFXiangsiGoodsCell>(table, similarListCellIdentifier);
    SimilarGoodsLayout::styleDivider(*cell, indexPath);
    auto row = static_cast<size_t>(indexPath.row());
    if (indexPath.section() == 0)
        cell->setContent(dicBaseData());
    else if (row < _muData->size())
        cell->setContent((*_muData)[row]);
    return cell;
}

void TLFXiangSiGoodsListVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFXiangSiGoodsListVC>();
    table.deselectRowAtIndexPath(indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    if (indexPath.section() == 0)
        pushGoodsDetailVCWithDic(dicBaseData(), -1);
    else if (row < _muData->size())
        pushGoodsDetailVCWithDic((*_muData)[row], indexPath.row());
}

void TLFXiangSiGoodsListVC::pushGoodsDetailVCWithDic(const Json& goods, long index)
{
    GoodsPageLink link { .goodsNo = JsonField::text(goods, "pid"), .prop27 = "相似商品" };
    auto sku = JsonField::text(goods, "sid");
    if (!sku.empty())
        link.skuId = sku;
    if (index >= 0)
        link.strRecommendPostion
            = SimilarGoodsLayout::recommendPosition(boxid, getGroupIDWithMaima_param(goods), index + 1);
    GoodsPage::open(navigationController(), link);
}
