#include "src/product/TLPuTongGoodXinXiVC.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPuTongGoodXinXiVC, TULO_PROPERTY(dataDict), TULO_PROPERTY(strIsTuanGou),
    TULO_PROPERTY(strImagUrl), TULO_PROPERTY(strIsYuYuePrice))

namespace {

constexpr double xinXiNavBarHeight = 64;

}

void TLPuTongGoodXinXiVC::viewDidLoad()
{
    GoodsSummaryScreen::viewDidLoad();
    initVariable();
    initNecessaryViews();
    post_productSummaryInfo_URL();
}

void TLPuTongGoodXinXiVC::viewWillAppear(bool animated)
{
    GoodsSummaryScreen::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLPuTongGoodXinXiVC::initVariable()
{
    goodMingChengStr = JsonField::text(dataDict, "skuName");
    if (!strIsYuYuePrice.empty())
        goodJiaGe = strIsYuYuePrice == "非预约" ? JsonField::text(dataDict, "skuPriceDesc") : strIsYuYuePrice;
    else
        goodJiaGe = JsonField::text(dataDict, strIsTuanGou.empty() ? "skuPriceDesc" : "skuGrouponPriceDesc");
    goodCuXiaoYu = JsonField::text(dataDict, "ad");
    goodPicUrl = !strImagUrl.empty() ? strImagUrl : JsonField::text(dataDict, "skuThumbImgUrl");
    _isAutoScrollTableView = true;
    adHeight = -1;
}

void TLPuTongGoodXinXiVC::initNecessaryViews()
{
    createNavBarViewWithTitle("商品信息");
    createNavLeftBtnWithItem(std::string(), { self<TLPuTongGoodXinXiVC>(), &TLPuTongGoodXinXiVC::btnClickBack });
}

void TLPuTongGoodXinXiVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

double TLPuTongGoodXinXiVC::webRowHeight() const { return ControlStyle::screenHeight() - xinXiNavBarHeight; }

double TLPuTongGoodXinXiVC::htmlViewHeight() const { return ControlStyle::screenHeight() - xinXiNavBarHeight - 40; }

void TLPuTongGoodXinXiVC::initTableView()
{
    if (_tableView)
        return;
    resetMeasurementsForCurrentValues();
    double w = ControlStyle::screenWidth();
    double h = ControlStyle::screenHeight();
    _tableView = std::make_shared<UITableView>();
    _tableView->initWithFrame(CGRectMake(0, xinXiNavBarHeight, w, h - xinXiNavBarHeight), UITableViewStyle::Plain);
    _tableView->setBackgroundColor(UIColor::clearColor());
    _tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    _tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLPuTongGoodXinXiVC>()));
    _tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLPuTongGoodXinXiVC>()));
    view()->addSubview(_tableView);
}
