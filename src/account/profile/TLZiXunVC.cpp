#include "src/account/profile/TLZiXunVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLZiXunCell.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLZiXunVC, TULO_PROPERTY(prop27))

namespace {

constexpr const char* loadingIdentifier = "MyCell";

}

TLZiXunVC::~TLZiXunVC()
{
    if (reqZiXun)
        reqZiXun->cancelRequest();
}

void TLZiXunVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initData();
    double width = ControlStyle::screenWidth();
    createNavBarViewWithTitle(std::string("咨询回复"));
    createNavLeftBtnWithItem(std::string(), TLBControlAction { self<TLZiXunVC>(), &TLZiXunVC::btnClickBack });
    barSelectView = std::make_shared<TLCBarSelectView>();
    barSelectView->initWithFrame(CGRectMake(0, 64, width, 45));
    barSelectView->setMaryTitle(maryCategory);
    barSelectView->setMarySelecIndex({ 0, 0 });
    barSelectView->setDelegate(self<TLZiXunVC>());
    view()->addSubview(barSelectView);
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, 109, width, 10));
    strip->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    view()->addSubview(strip);
    createTableViewWithFrame(
        CGRectMake(0, 109, width, ControlStyle::screenHeight() - 64 - 45), UITableViewStyle::Grouped);
    requestData();
    // The bar's lists open over the table.
    view()->bringSubviewToFront(barSelectView);
}

void TLZiXunVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLZiXunVC::initData() { maryCategory = { { "全部类型" }, { "全部状态", "已回复", "未回复" } }; }

void TLZiXunVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Json TLZiXunVC::body() const
{
    return { { "pageSize", pageSize }, { "currentPage", pageIndex }, { "questionDate", questionDate },
        { "categoryId", categoryId }, { "returnStatus", returnStatus } };
}

void TLZiXunVC::requestData()
{
    loading = true;
    pageIndex = 1;
    hiddenWarningView();
    send(true);
}

void TLZiXunVC::requestMoreData()
{
    hiddenWarningView();
    loading = true;
    ++pageIndex;
    send(false);
}

void TLZiXunVC::send(bool isFirstPage)
{
    if (reqZiXun)
        reqZiXun->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqZiXun = request;
    if (isFirstPage)
        request->setNetHUDShowView(view());
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + path);
    request->setReqParams(body());
    WeakRef<TLZiXunVC> weakSelf = self<TLZiXunVC>();
    request->reqSuccess(
        [weakSelf, isFirstPage](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& reply = finished.idHandleredResult;
            Json questions = reply.is_object() && reply.contains("quesArray") ? reply["quesArray"] : Json();
            Json types = reply.is_object() && reply.contains("quesTypeArray") ? reply["quesTypeArray"] : Json();
            bool hasQuestions = questions.is_array() && !questions.empty();
            if (isFirstPage) {
                TLMyTuloBCL::sendMaiMaZiXunHuiFuWithProp27(Json(strongSelf->prop27), Json("咨询回复"));
                if (hasQuestions) {
                    strongSelf->showIndicator = questions.size() > 9;
                    strongSelf->dataArray = questions;
                } else {
                    strongSelf->dataArray = Json::array();
                    strongSelf->showIndicator = false;
                    strongSelf->showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_tongzhi"),
                        std::string("您还没有相关信息"), strongSelf->sbTableView);
                    if (strongSelf->superViewWarning)
                        strongSelf->superViewWarning->setWarningViewType(1);
                }
                if (types.is_array() && !types.empty())
                    strongSelf->takeTypes(types);
            } else {
                if (hasQuestions) {
                    for (auto& question : questions)
                        strongSelf->dataArray.push_back(question);
                    strongSelf->showIndicator = questions.size() > 9;
                } else {
                    strongSelf->showIndicator = false;
                }
                if (types.is_array())
                    strongSelf->takeTypes(types);
            }
            strongSelf->loading = false;
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        [weakSelf, isFirstPage](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->loading = false;
            if (!isFirstPage && strongSelf->pageIndex > 1)
                --strongSelf->pageIndex;
            strongSelf->showNoNet();
        },
        [](TLBaseDataRequest&) {});
}

void TLZiXunVC::takeTypes(const Json& types)
{
    ziXunTypeMAry = types;
    std::vector<std::string> titles;
    for (auto& type : types)
        titles.push_back(JsonField::textOrNumber(type, "categoryName"));
    if (maryCategory.empty())
        initData();
    maryCategory[0] = titles;
    if (barSelectView)
        barSelectView->setMaryTitle(maryCategory);
}

void TLZiXunVC::showNoNet()
{
    WeakRef<TLZiXunVC> weakSelf = self<TLZiXunVC>();
    showNoNetWithTitle(std::nullopt, std::nullopt, sbTableView, [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->requestData();
    });
}

void TLZiXunVC::selectViewSelectIndex(TLCBarSelectView&, const std::vector<long>& selectIndexes)
{
    if (selectIndexes.size() == 2) {
        long type = selectIndexes[0];
        if (!maryCategory.empty() && type >= 0 && type < static_cast<long>(maryCategory[0].size())) {
            auto& title = maryCategory[0][static_cast<size_t>(type)];
            if (ziXunTypeMAry.is_array()) {
                for (auto& entry : ziXunTypeMAry) {
                    if (JsonField::textOrNumber(entry, "categoryName") == title) {
                        categoryId = JsonField::longLongValue(entry, "categoryId");
                        break;
                    }
                }
            }
        }
        returnStatus = selectIndexes[1];
    }
    requestData();
}

std::optional<long> TLZiXunVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLZiXunVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    if (!dataArray.is_array() || dataArray.empty())
        return 0;
    return static_cast<long>(dataArray.size()) + (showIndicator ? 1 : 0);
}

std::optional<CGFloat> TLZiXunVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    if (!dataArray.is_array() || row >= dataArray.size())
        return 58;
    return TLZiXunCell::heightOfCell(dataArray[row]);
}

std::optional<CGFloat> TLZiXunVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

Ref<UITableViewCell> TLZiXunVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    if (!dataArray.is_array() || row >= dataArray.size()) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(loadingIdentifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, loadingIdentifier);
            cell->setBackgroundColor(UIColor::clearColor());
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            auto text = std::make_shared<UILabel>();
            text->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 58));
            text->setText("加载中");
            text->setTextAlignment(NSTextAlignment::Center);
            text->setFont(UIFont::systemFontOfSize(15));
            text->setTextColor(ControlStyle::rgbColor(153, 153, 153));
            cell->contentView()->addSubview(text);
            auto spinner = std::make_shared<UIActivityIndicatorView>();
            spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
            spinner->setCenter(CGPointMake(ControlStyle::screenWidth() / 2, 29));
            auto frame = spinner->frame();
            frame.origin.x = 50;
            spinner->setFrame(frame);
            spinner->startAnimating();
            cell->contentView()->addSubview(spinner);
        }
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLZiXunCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) {
        cell = std::make_shared<TLZiXunCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    }
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setCellDict(dataArray[row]);
    WeakRef<TLZiXunVC> weakSelf = self<TLZiXunVC>();
    cell->setLookGoods([weakSelf](const Json& question) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        GoodsPage::open(strongSelf->navigationController(),
            { .goodsNo = JsonField::textOrNumber(question, "goodsNo"),
                .skuId = JsonField::textOrNumber(question, "skuID") });
    });
    return cell;
}

void TLZiXunVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    if (!showIndicator || loading || !dataArray.is_array())
        return;
    if (indexPath.row() != static_cast<long>(dataArray.size()))
        return;
    WeakRef<TLZiXunVC> weakSelf = self<TLZiXunVC>();
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->showIndicator && !strongSelf->loading)
            strongSelf->requestMoreData();
    });
}
