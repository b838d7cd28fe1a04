/*
 * Sets up a similar-goods screen with a table of two sections: the first has a clear gap below it,
 * the second the shared header above it. The product arrives through initWithDic, normally before
 * the view loads. The height methods and the view methods for headers and footers have to agree
 * with each other.
 */
#include "src/catalog/recommend/SimilarGoodsScreen.h"

#include "src/catalog/recommend/SimilarGoodsLayout.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(SimilarGoodsScreen)

void SimilarGoodsScreen::initWithDic(const Json& product)
{
    // Anything but an object is replaced by an empty one, so later lookups by key always have an
    // object to work on.
    _dicBaseData = std::make_unique<Json>(product.is_object() ? product : Json::object());
}

void SimilarGoodsScreen::viewDidLoad()
{
    // Covers a screen shown without a product, and comes before the base class loads so that the
    // data already exists by then.
    if (!_dicBaseData)
        initWithDic(Json::object());
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("相似商品");
    createNavLeftBtnWithItem(std::string(), { self<SimilarGoodsScreen>(), &SimilarGoodsScreen::btnClickBack });
}

void SimilarGoodsScreen::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Repeated at each appearance, since another screen may have shown the bottom view in the
    // meantime.
    TLBUITools::showBottomView(false);
}

void SimilarGoodsScreen::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<long> SimilarGoodsScreen::numberOfSectionsInTableView(UITableView&) { return 2; }

std::optional<CGFloat> SimilarGoodsScreen::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return SimilarGoodsLayout::rowHeight;
}

std::optional<CGFloat> SimilarGoodsScreen::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The 30 matches the height sectionHeader gives its view.
    return section == 0 ? 0 : 30;
}

std::optional<CGFloat> SimilarGoodsScreen::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section == 0 ? 10 : 0;
}

Ref<UIView> SimilarGoodsScreen::tableViewViewForHeaderInSection(UITableView&, long section)
{
    return section == 1 ? SimilarGoodsLayout::sectionHeader() : nullptr;
}

Ref<UIView> SimilarGoodsScreen::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (section != 0)
        return nullptr;
    auto footer = std::make_shared<UIView>();
    // As high as the footer height reported for section 0.
    footer->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    footer->setBackgroundColor(UIColor::clearColor());
    return footer;
}
