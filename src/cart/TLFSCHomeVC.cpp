#include "src/cart/TLFSCHomeVC.h"

#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLFSCInfoPlugModel.h"
#include "src/cart/views/TLCSCHomeGuessLikeView.h"
#include "src/cart/views/TLCSCHomeZongJiView.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFSCHomeVC, TULO_PROPERTY(intFlag), TULO_PROPERTY(strCouDanSkuId),
    TULO_METHOD("superPageName:data:", [](TLFSCHomeVC& self, const Values& arguments) {
        auto* type = arguments.empty() ? nullptr : arguments[0].json();
        auto data = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
        self.superPageName(type && type->is_number() ? type->get<long long>() : -1, data);
        return Value();
    }))

TLFSCHomeVC::TLFSCHomeVC() = default;

TLFSCHomeVC::~TLFSCHomeVC() = default;

void TLFSCHomeVC::viewDidLoad() { SBViewController::viewDidLoad(); }
void TLFSCHomeVC::viewWillAppear(bool animated) { SBViewController::viewWillAppear(animated); }
void TLFSCHomeVC::viewDidAppear(bool animated) { SBViewController::viewDidAppear(animated); }
void TLFSCHomeVC::viewWillDisappear(bool animated) { SBViewController::viewWillDisappear(animated); }
void TLFSCHomeVC::viewDidDisappear(bool animated) { SBViewController::viewDidDisappear(animated); }
void TLFSCHomeVC::didReceiveMemoryWarning() { }
void TLFSCHomeVC::initVariable() { }
void TLFSCHomeVC::initViews() { }
void TLFSCHomeVC::initNavView() { }
void TLFSCHomeVC::initMainViews() { }

void TLFSCHomeVC::superPageName(long long type, const Json& data)
{
    if (type == 0)
        dict_superPageName = data;
}

void TLFSCHomeVC::btnBackClick(UIControl*) { }
void TLFSCHomeVC::btnEditShopCart(UIControl*) { }
std::optional<long> TLFSCHomeVC::numberOfSectionsInTableView(UITableView&) { return 1; }
long TLFSCHomeVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 0; }
Ref<UITableViewCell> TLFSCHomeVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    return SBViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
}
std::optional<CGFloat> TLFSCHomeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) { return 0; }
std::optional<CGFloat> TLFSCHomeVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.0001; }
Ref<UIView> TLFSCHomeVC::tableViewViewForHeaderInSection(UITableView&, long) { return nullptr; }
std::optional<CGFloat> TLFSCHomeVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.0001; }
Ref<UIView> TLFSCHomeVC::tableViewViewForFooterInSection(UITableView&, long) { return nullptr; }
void TLFSCHomeVC::didBeginLoadData(PullRefreshView&) { }
void TLFSCHomeVC::maimaDataQueryHandle() { }
void TLFSCHomeVC::requestSimultaneously4Normal_HaiWaiGou() { }
void TLFSCHomeVC::requestSimultaneously4Normal_HaiWaiGouWithView(bool) { }
void TLFSCHomeVC::addSCModel(const Ref<TLMSCInfoModel>&, bool) { }
void TLFSCHomeVC::reloadData() { reloadDataWithSelected(false); }
void TLFSCHomeVC::reloadDataWithSelected(bool) { }
void TLFSCHomeVC::updateTableViewVisualScope(bool) { }
void TLFSCHomeVC::updateTableViewVisualScope4CouDanAddNewGoods() { }
void TLFSCHomeVC::controlPushLoadFinish() { }
Ref<UITableViewCell> TLFSCHomeVC::getCellWithModelType(const Ref<TLFSCGoodsPlugModel>&, UITableView&, const NSIndexPath&)
{
    return nullptr;
}
double TLFSCHomeVC::heightForEmptyCell() { return 310; }
double TLFSCHomeVC::heightForLastFooterView() { return 192; }
double TLFSCHomeVC::heightForCellWithGoodsPlugModel(const TLFSCGoodsPlugModel& model) const { return model.cellHeight(); }
double TLFSCHomeVC::heightForAllCells() const { return 0; }
void TLFSCHomeVC::resetTVEdgeInset() { }
void TLFSCHomeVC::showIndicator(bool show) { showIndicator(show, false); }
void TLFSCHomeVC::showIndicator(bool, bool) { }
void TLFSCHomeVC::hudWasHidden(MBProgressHUD&) { }
void TLFSCHomeVC::showNoNetWarningView() { }
void TLFSCHomeVC::hiddenNoNetWarningView() { }
Json TLFSCHomeVC::paramsForRequestAddGoods2CollectionOrDelete(bool) { return Json::object(); }
void TLFSCHomeVC::login() { }
bool TLFSCHomeVC::isGouWuCheVc() const { return false; }
void TLFSCHomeVC::quJieSuan() { }
void TLFSCHomeVC::quJieSuanCheck(const std::string&, bool) { }
void TLFSCHomeVC::quJieSuanWithCond(const Json&, bool) { }
void TLFSCHomeVC::setModelSCInfoComposed(const Ref<TLFSCInfoPlugModel>& model) { _modelSCInfoComposed = model; }
Ref<TLFSCHomeRequest> TLFSCHomeVC::reqSCNetInfo() { return _reqSCNetInfo; }
Ref<TLFSCHomeRequest> TLFSCHomeVC::reqHWGSCNetInfo() { return _reqHWGSCNetInfo; }
Ref<SBRequest> TLFSCHomeVC::reqCheckQuJieSuan() { return _reqCheckQuJieSuan; }
Ref<TLCSCHomeZongJiView> TLFSCHomeVC::viewZongJi() { return _viewZongJi.lock(); }
Ref<TLCSCHomeGuessLikeView> TLFSCHomeVC::viewGuessView() { return _viewGuessView; }
const std::vector<TLFSCShopRowList>& TLFSCHomeVC::shownList() const { return aryModelSCInfo; }
const std::vector<Ref<TLFSCGoodsPlugModel>>& TLFSCHomeVC::rowsInSection(long) const
{
    static const std::vector<Ref<TLFSCGoodsPlugModel>> none;
    return none;
}
std::size_t TLFSCHomeVC::operationsInFlight() const { return 0; }
bool TLFSCHomeVC::isLoggedIn() const { return false; }
bool TLFSCHomeVC::isTabCart() const { return false; }
