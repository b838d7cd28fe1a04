/*
 * Shows the goods recommended for one interest tag and opens the product page of the row tapped.
 * The screen sends its request when the view loads; a success copies the first returned list into
 * maryDataSource, which the table callbacks read, and a failure ends in a toast or in a view with
 * a retry. reqGoodList is both the running request and the mark by which an answer is recognised
 * as current, so it has to be set before sending. The table reuses its cells, so refreshData fills
 * them anew for the row at hand.
 */
#include "src/discovery/TLFShopingCircleListVC.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/discovery/TLMShopingCircleModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFShopingCircleCell)
TULO_REGISTER_CLASS(TLFShopingCircleListVC, TULO_PROPERTY(prop27),
    TULO_METHOD("initWithShopingCircleModel:", [](TLFShopingCircleListVC& screen, const Values& arguments) {
        // The tag may come as a model object or as its JSON dictionary, which is parsed here. With
        // neither, the tag stays null and the screen still opens, with an empty title and an empty
        // tag id in the request.
        auto tag = arguments.empty() ? nullptr : arguments[0].objectAs<TLMShopingCircleModel>();
        if (!tag && !arguments.empty() && arguments[0].json()) {
            tag = std::make_shared<TLMShopingCircleModel>();
            tag->toSelf(*arguments[0].json());
        }
        screen.initWithShopingCircleModel(tag);
        return Value(screen.self());
    }))

void TLFShopingCircleCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initMainViews();
    selectionStyle = UITableViewCellSelectionStyle::None;
}

void TLFShopingCircleCell::initMainViews()
{
    double width = ControlStyle::screenWidth();
    // The frame is 104 points wide at (8, 10) and the picture 100 at (10, 12), which leaves 2
    // points on each side for the 1-point border.
    auto frame = std::make_shared<UIView>();
    frame->initWithFrame(CGRectMake(8, 10, 104, 104));
    frame->setBackgroundColor(UIColor::clearColor());
    frame->layer()->borderWidth = 1;
    frame->layer()->borderColor = TLBExtension::tlColorWithHexString("e5e5e5");
    contentView()->addSubview(frame);
    imgvThrum = TLBImageView::getTypeI20WithFrame(CGRectMake(10, 12, 100, 100));
    contentView()->addSubview(imgvThrum);
    labName = TLBLabel::getWithFrame(CGRectMake(126, 8, width - 140, 40));
    labName->setText("");
    labName->setTextColor(TLBExtension::tlColorWithHexString("666666"));
    labName->setFont(UIFont::systemFontOfSize(14));
    labName->numberOfLines = 0;
    contentView()->addSubview(labName);
    labPrice = TLBLabel::getWithFrame(CGRectMake(122, 60, width - 170, 20));
    labPrice->setText("");
    labPrice->setTextColor(TLBExtension::tlColorWithHexString("EF3030"));
    labPrice->setFont(UIFont::systemFontOfSize(17));
    imgvZSZX = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("goodListPromoType_2"));
    imgvZSZX->setHidden(true);
    contentView()->addSubview(imgvZSZX);
    contentView()->addSubview(labPrice);
}

// Fills a new or reused cell. The badge is hidden first because a reused cell may still show the
// one of its previous product; only price type 1 brings it back.
void TLFShopingCircleCell::refreshData(const Ref<TLMBigDataProductInfo>& product)
{
    modelRecommondShangPing = product;
    imgvZSZX->setHidden(true);
    if (!product)
        return;
    imgvThrum->setImageURL(product->iurl);
    labName->setText(product->pn);
    labPrice->setText("￥" + product->price);
    // The label shrinks to its text so that its right edge can place the badge. A price 60 points
    // wide starting at x 122 ends at 182, so the badge goes to x 187 and, with the label at y 60,
    // to y 63.
    labPrice->sizeToFit();
    if (product->PriceType != "1")
        return;
    auto price = labPrice->frame();
    imgvZSZX->setFrame(
        CGRectMake(std::ceil(float(CGRectGetMaxX(price) + 5)), std::ceil(float(price.origin.y + 3)), 57, 14));
    imgvZSZX->setHidden(false);
}

TLFShopingCircleListVC::~TLFShopingCircleListVC()
{
    if (reqGoodList)
        reqGoodList->cancelAllRequest();
}

void TLFShopingCircleListVC::initWithShopingCircleModel(const Ref<TLMShopingCircleModel>& tag) { modelTag = tag; }

void TLFShopingCircleListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
    req_URL_GoodList();
}

void TLFShopingCircleListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFShopingCircleListVC::initViews()
{
    auto protectedSelf = self<TLFShopingCircleListVC>();
    createNavBarViewWithTitle(modelTag ? modelTag->tagName : std::string());
    createNavLeftBtnWithItem(std::string(), TLBControlAction { protectedSelf, &TLFShopingCircleListVC::btnClickBack });
    createTableViewWithIsPullDownValid(false, false, false);
    sbTableView->setRowHeight(rowHeight);
}

void TLFShopingCircleListVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFShopingCircleListVC::didBeginLoadData(PullRefreshView&) { }

// Asks for page 1 of the tag's goods, on loading and again from the retry view. An earlier request
// is cancelled and dropped first, so that only one is current.
void TLFShopingCircleListVC::req_URL_GoodList()
{
    if (reqGoodList) {
        reqGoodList->cancelAllRequest();
        reqGoodList.reset();
    }
    auto parameters = std::make_shared<TLMBigDataRequestParam>();
    parameters->boxid = box;
    parameters->uni = box;
    parameters->currentpage = "1";
    parameters->tag = modelTag ? modelTag->tagId : std::string();
    parameters->pagesize = "40";
    auto request = std::make_shared<TLRBigDataRecommend>();
    request->modelReqParam = parameters;
    // Stored before sending, since both callbacks compare the sender with this field. If a second
    // request replaces it, a late answer to the first no longer matches and is ignored. The
    // callbacks hold the screen weakly, so they do not prolong its life.
    reqGoodList = request;
    WeakRef<TLFShopingCircleListVC> weakSelf = self<TLFShopingCircleListVC>();
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && sent == strongSelf->reqGoodList)
                strongSelf->reqSucc_URL_GoodList();
        },
        [weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || sent != strongSelf->reqGoodList)
                return;
            // The goods shown stay, told that the page did not come.
            if (!strongSelf->maryDataSource.empty()) {
                strongSelf->showReportedFailureToast();
                return;
            }
            // With no rows to keep, the failure takes over the screen, and its reload runs this
            // same request again.
            strongSelf->showNoNetOnSelfWithReload(&TLFShopingCircleListVC::req_URL_GoodList);
        });
}

// Called for the current request, so reqGoodList is set here. The old rows are replaced, not
// extended, and just the first list of the answer is used; a missing, empty or null one leaves no
// rows and brings up the empty view.
void TLFShopingCircleListVC::reqSucc_URL_GoodList()
{
    maryDataSource.clear();
    auto& lists = reqGoodList->maryProductList;
    if (lists && !lists->empty() && lists->front()) {
        for (auto& product : lists->front()->lst)
            maryDataSource.push_back(product);
    }
    if (maryDataSource.empty()) {
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string("暂时没有相关内容，过会儿来看看吧"));
        if (superViewWarning)
            superViewWarning->setWarningViewType(1);
    }
    // Reloaded in the empty case too, so that the table drops rows that maryDataSource no longer
    // holds.
    sbTableView->reloadData();
}

long TLFShopingCircleListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryDataSource.size());
}

Ref<UITableViewCell> TLFShopingCircleListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFShopingCircleCell>(tableView, TLFShopingCircleCell::reuseIdentifier);
    auto row = static_cast<size_t>(indexPath.row());
    cell->refreshData(row < maryDataSource.size() ? maryDataSource[row] : nullptr);
    return cell;
}

void TLFShopingCircleListVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // Rows count from 0 in the table but from 1 in the position string, so the top row is passed
    // on as 1.
    if (row < maryDataSource.size())
        pushGoodsDetailVCWithModel(maryDataSource[row], static_cast<long>(row) + 1);
}

void TLFShopingCircleListVC::pushGoodsDetailVCWithModel(const Ref<TLMBigDataProductInfo>& product, long row)
{
    if (!product)
        return;
    GoodsPageLink link { .goodsNo = product->pid };
    if (!product->sid.empty())
        link.skuId = product->sid;
    if (!prop27.empty())
        link.prop27 = prop27;
    // The position of the tap, made of box, tag id, group id and row. Tag 12, group 3 and the top
    // row give box207tag12-3-0_1.
    link.strRecommendPostion = std::string(box) + "tag" + (modelTag ? modelTag->tagId : std::string()) + "-"
        + product->strGroupID() + "-0_" + std::to_string(row);
    GoodsPage::open(navigationController(), link);
}
