/*
 * Checks the freight row and its detail view, the row of shop services and the paged strip of
 * special services. Builders make the smallest data each needs, and the tests call handleData and
 * the collection view's methods directly, then read frames, icons and texts. Many expected sizes
 * are worked out from a width of 320 and from fixed character widths, so a change of font or
 * margin moves several numbers together.
 */
#include "src/checkout/area/TLAddressModel.h"
#include "src/product/TLFPTGDFuWuCell.h"
#include "src/product/TLFPTGDTeSeFuWuCell.h"
#include "src/product/TLFPTGDYunFeiCell.h"
#include "src/product/TLMPTGDFuWuData.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDYunFeiData.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPageControl.h"

#include <gtest/gtest.h>

namespace {

// Without a description the detail view falls back on the fee text, which the last check of the
// address test relies on.
Ref<TLMPTGDYunFeiData> freight(const std::string& fee, const std::string& desc = "")
{
    auto model = std::make_shared<TLMPTGDYunFeiData>();
    model->strFee = fee;
    model->strFeeDesc = desc;
    return model;
}

TEST(GoodsFreightRows, FreeShippingHidesTheDetailIconAndLongTextsAreCapped)
{
    auto row = std::make_shared<TLFPTGDYunFeiCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    row->handleData(freight("免运费"));
    EXPECT_TRUE(row->imgvDetail_->isHidden());
    row->handleData(freight("运费10元"));
    EXPECT_FALSE(row->imgvDetail_->isHidden());
    EXPECT_EQ(row->labFee_->frame().size.width, 52); // 3 × 13 + 2 × 6.5.
    // The icon follows the text: the label starts at 45, is 52 wide and leaves a gap of 7, so the
    // icon sits at 104.
    EXPECT_EQ(row->imgvDetail_->frame().origin.x, 45 + 52 + 7);
    row->handleData(freight(std::string(60, 'x')));
    // The text is far wider than the row, so the label gets what is left of 320 after its start,
    // the gap, the icon and the margin: 242.
    EXPECT_EQ(row->labFee_->frame().size.width, 320 - 45 - 7 - 16 - 10);
    // The height is the same for any fee, so it must be available without a model.
    EXPECT_EQ(row->cellHeightWithModel(nullptr), 40);
}

TEST(GoodsFreightRows, AddressLeavesOutAMunicipalitysCityAndEmptyLevels)
{
    struct Case {
        std::optional<std::string> province, city, district, town;
        std::string expected;
    };
    // A city equal to its province is written once, and levels that are empty or unset are skipped
    // together with their separator: the second case drops both the repeated city and the empty
    // town and leaves no trailing "＞".
    const Case cases[] = {
        { "北京市", "北京市", "朝阳区", "三环以内", "北京市＞朝阳区＞三环以内" },
        { "重庆市", "重庆市", "渝中区", "", "重庆市＞渝中区" },
        { "江苏省", "南京市", "鼓楼区", std::nullopt, "江苏省＞南京市＞鼓楼区" },
        { "", std::nullopt, "", "", "" },
    };
    for (const auto& c : cases) {
        TLAddressModel address;
        address.addressLevelName1 = c.province;
        address.addressLevelName2 = c.city;
        address.addressLevelName3 = c.district;
        address.addressLevelName4 = c.town;
        EXPECT_EQ(TLFPTGDYunFeiDetailView::addressText(&address), c.expected);
    }
    EXPECT_EQ(TLFPTGDYunFeiDetailView::addressText(nullptr), "暂无地址");

    // An address object without names differs from no address at all: this one gives no address
    // line, while a null address gives a line with the placeholder text.
    auto empty = std::make_shared<TLAddressModel>();
    auto view = std::make_shared<TLFPTGDYunFeiDetailView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 340), empty, freight("运费10元", std::string(400, 'w')));
    ASSERT_EQ(view->subviews().size(), 1u) << "no address line for an address without names";
    // The width is 320 less 15 on either side. The description of 400 letters would need far more
    // room, so the height stops at 150.
    EXPECT_EQ(view->subviews()[0]->frame(), CGRectMake(15, 45, 290, 150));
    auto withFee = std::make_shared<TLFPTGDYunFeiDetailView>();
    withFee->initWithFrame(CGRectMake(0, 0, 320, 340), nullptr, freight("运费10元"));
    EXPECT_EQ(UIDriver::visibleTexts(withFee), (std::vector<std::string> { "送至: 暂无地址", "运费10元" }));
}

// The shop type and each service's sort value together choose the icons, and the shop type also
// changes the height of the row.
Ref<TLMPTGDFuWuData> services(long long shopType, std::vector<std::pair<std::string, long long>> names)
{
    auto data = std::make_shared<TLMPTGDFuWuData>();
    data->enumShopType = shopType;
    data->aryService.clear();
    for (auto& [name, sort] : names) {
        auto service = std::make_shared<TLMPTGDSupportService>();
        service->serviceName = name;
        service->serviceSort = sort;
        data->aryService.push_back(service);
    }
    return data;
}

TEST(GoodsFreightRows, ServicesWrapAndTakeTheirIconsAndHeights)
{
    auto row = std::make_shared<TLFPTGDFuWuCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    // Each "七天无理由退货" is 77 wide in font 11: 17 + 77 + 10 = 104 per service; a line of 320 holds two.
    const std::string name = "七天无理由退货";
    struct Case {
        long long shopType;
        size_t count;
        double height;
    };
    // Two services share a line, so the counts 1, 2, 3 and 5 need 1, 1, 2 and 3 lines. The first
    // line gives 24 and each further one adds 17: three services take 24 + 17 = 41. Shop type 1
    // adds 35 more, so five services take 35 + 24 + 2 × 17 = 93.
    for (auto [shop, count, height] :
        { Case { 0, 1, 24 }, Case { 0, 2, 24 }, Case { 0, 3, 41 }, Case { 1, 1, 59 }, Case { 1, 5, 93 } }) {
        auto data = services(shop, std::vector<std::pair<std::string, long long>>(count, { name, 1 }));
        // Measured before the row has been given this data, then compared with the height stored
        // by handleData: the table and the shown row must agree.
        EXPECT_EQ(row->cellHeightWithModel(data), height) << shop << " " << count;
        row->handleData(data);
        EXPECT_EQ(row->fltCellHeight, height);
    }
    auto mixed = services(0, { { "正品", 0 }, { "包邮", 1 } });
    row->handleData(mixed);
    std::vector<Ref<UIImage>> icons;
    // The labels are subviews too, so the images are picked out by type; their order is the order
    // of the services.
    for (const auto& view : row->contentView()->subviews()) {
        if (auto image = std::dynamic_pointer_cast<UIImageView>(view))
            icons.push_back(image->image());
    }
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0], UIImage::imageNamed("icon_xiaoxi"));
    EXPECT_EQ(icons[1], UIImage::imageNamed("icon_duigou_small"));
    auto market = services(1, { { "包邮", 1 } });
    row->handleData(market);
    // The same sort value 1 as above gets another icon under shop type 1. The image is the second
    // subview here, and at() throws when there are fewer, so a missing view cannot be read past
    // the end.
    EXPECT_EQ(std::dynamic_pointer_cast<UIImageView>(row->contentView()->subviews().at(1))->image(),
        UIImage::imageNamed("icon_duigou_small2"));
}

}

namespace {

// The type is repeated in the description ("说明3" for type 3), which lets a misplaced service be
// told from its text.
Ref<TLMPTGDFeatureInfo> features(std::vector<long long> types)
{
    auto info = std::make_shared<TLMPTGDFeatureInfo>();
    info->feaInfoList.clear();
    for (long long type : types) {
        auto service = std::make_shared<TLMPTGDFeaInfoList>();
        service->feaType = type;
        service->feaDesc = "说明" + std::to_string(type);
        info->feaInfoList.push_back(service);
    }
    return info;
}

// Four services need two pages of three, so the strip reports six items, two of them fillers, and
// is 2 × 320 = 640 wide.
TEST(GoodsFreightRows, SpecialServicesComeThreeAPageAndFillersReportNothing)
{
    auto row = std::make_shared<TLFPTGDTeSeFuWuCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    // A reference into the view the row holds; it serves for both sets of data because the row
    // keeps the same strip.
    auto& strip = *row->collectionView_;
    row->handleData(features({ 1, 2, 3, 1 }));
    EXPECT_EQ(row->collectionViewNumberOfItemsInSection(strip, 0), 6);
    EXPECT_FALSE(row->pageCtrl_->isHidden());
    EXPECT_EQ(row->pageCtrl_->numberOfPages(), 2);
    EXPECT_EQ(strip.contentSize().width, 640);
    EXPECT_TRUE(strip.scrollEnabled);
    std::vector<long long> taps;
    row->blockTapAction = [&](long long index) { taps.push_back(index); };
    // Item 3 is the fourth service and the first item of the second page. It reports its index in
    // the whole list, not its place on the page; items 4 and 5 are fillers.
    for (long item : { 3L, 4L, 5L })
        row->collectionViewDidSelectItemAtIndexPath(strip, NSIndexPath::indexPathForItem(item, 0));
    EXPECT_EQ(taps, std::vector<long long> { 3 }) << "filler items report nothing";
    auto first = std::dynamic_pointer_cast<TLFPTGDTeSeFuWuCollectionCell>(
        row->collectionViewCellForItemAtIndexPath(strip, NSIndexPath::indexPathForItem(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labTitle_->text(), "以旧换新");
    EXPECT_TRUE(first->imgvArrow_->isHidden()) << "several services: no arrow";
    EXPECT_EQ(first->labDesc_->textAlignment(), NSTextAlignment::Center);

    // A single service is not padded to three. It leaves nothing to page or scroll, and its cell
    // takes the other layout, with the icon at the left and an arrow.
    row->handleData(features({ 3 }));
    EXPECT_EQ(row->collectionViewNumberOfItemsInSection(strip, 0), 1);
    EXPECT_TRUE(row->pageCtrl_->isHidden());
    EXPECT_FALSE(strip.scrollEnabled);
    auto only = std::dynamic_pointer_cast<TLFPTGDTeSeFuWuCollectionCell>(
        row->collectionViewCellForItemAtIndexPath(strip, NSIndexPath::indexPathForItem(0, 0)));
    EXPECT_EQ(only->labTitle_->text(), "延保服务");
    EXPECT_FALSE(only->imgvArrow_->isHidden());
    EXPECT_EQ(only->imgvIcon_->frame().origin.x, 10);
    EXPECT_TRUE(only->viewLine_->isHidden()) << "the last service has no separator";
    EXPECT_EQ(row->cellHeightWithModel(nullptr), 56);
}

// Three to a screen leave each description under 90 points: a figure cut off would say less than the service gives.
TEST(GoodsFreightRows, ASpecialServicesDescriptionShrinksToShowWholeBeforeItEndsInAnEllipsis)
{
    struct Case {
        const char* description;
        bool isWhole;
    } cases[] = {
        { "以旧换新", true },
        { "旧机最高抵800元", true },
        { "延保服务，买贵必赔", true },
        { "延保服务，买贵必赔，全国联保，上门服务", false },
    };
    auto row = std::make_shared<TLFPTGDTeSeFuWuCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    for (auto& item : cases) {
        SCOPED_TRACE(item.description);
        // Three services give the narrow layout, a third of the strip each. Only the first
        // description is replaced, and only cell 0 is read.
        auto info = features({ 1, 2, 3 });
        info->feaInfoList[0]->feaDesc = item.description;
        row->handleData(info);
        auto cell = std::dynamic_pointer_cast<TLFPTGDTeSeFuWuCollectionCell>(
            row->collectionViewCellForItemAtIndexPath(*row->collectionView_, NSIndexPath::indexPathForItem(0, 0)));
        ASSERT_TRUE(cell);
        // Asks how the text is really set within the label's bounds, since the label's text
        // property stays whole even when the end is cut off on screen.
        auto layout = cell->labDesc_->layoutInBounds();
        EXPECT_EQ(layout.isTruncated(), !item.isWhole) << layout.displayedText();
        if (!item.isWhole) {
            EXPECT_TRUE(cell->labDesc_->truncatesOnPurpose());
        }
        // Holds for every case: shrinking stops at 9 points, and only a text too long even for
        // that may be cut.
        EXPECT_GE(cell->labDesc_->displayedFont()->pointSize(), 9);
    }
}

}
