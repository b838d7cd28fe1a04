/*
 * Drives the SKU sheet of the goods page in a window, by taps and scrolling, and checks what they
 * leave in the page model, the bottom bar and the hosting page. The fixture builds the model from
 * JSON, hosts the sheet on a page that records its calls, and fetches cells scrolled into view.
 * Sheet and test share that one model, so a choice made by a tap can be read straight back from
 * it. Sections go by number: 0 holds the attribute view, 1 the contract plan, 3 the phone number,
 * 4 the warranties and 5 the suits.
 */
#include "src/product/TLFPTGDSkuSelectView.h"
#include "src/product/TLFPTGDBottomManager.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLPTGDCellPhoneNumberView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "tests/product/GoodsWidgetTest.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UICollectionView.h"

namespace {

// The goods page as the sheet sees it: it records the bar's tags and, like the page, reloads the sheet when a
// SKU resolves.
class RecordingGoodsPage : public TLFPTGoodsDetailController {
    TULO_OBJECT(RecordingGoodsPage, TLFPTGoodsDetailController)
public:
    // The sheet's host only: the page loads nothing.
    void viewDidLoad() override { SBViewController::viewDidLoad(); }
    // Records without calling the base, so a tap on the bar starts no cart or order request of the
    // page's own.
    void goodsDetailBottomBtnClickWithTag(long long tag) override { tags.push_back(tag); }
    void skuSelectView(TLFPTGDSkuSelectView& sheet, const std::string& skuId) override
    {
        // The SKU is noted before the reload, so the record holds even if the reload changes the
        // sheet's data. The sheet gets its own mdicSkuView back, which lets the tests see what a
        // reload keeps of the choice.
        skus.push_back(skuId);
        sheet.reloadDataWithModel(sheet.modelPTGD, sheet.mdicSkuView);
    }
    std::vector<long long> tags;
    std::vector<std::string> skus;
};

// Two colours and two sizes but three SKUs: A is 黑色 S, B is 黑色 M and C is 白色 S. The combination 白色
// M does not exist, so choosing 白色 while M is lit must leave the size open.
Json sheetSkuData()
{
    auto attribute = [](const char* name, std::initializer_list<const char*> titles) {
        Json values = Json::array();
        for (const auto* title : titles)
            values.push_back({ { "title", title } });
        return Json { { "attrName", name }, { "attrList", values } };
    };
    auto sku = [](const char* id, const char* colour, const char* size) {
        return Json { { "skuID", id }, { "onSale", "Y" },
            { "attributeList",
                Json::array({ { { "saName", "颜色" }, { "saValue", colour } },
                    { { "saName", "尺码" }, { "saValue", size } } }) } };
    };
    return { { "salesPropertyList",
                 Json::array({ attribute("颜色", { "黑色", "白色" }), attribute("尺码", { "S", "M" }) }) },
        { "skuList", Json::array({ sku("A", "黑色", "S"), sku("B", "黑色", "M"), sku("C", "白色", "S") }) } };
}

// Tests call model first and open second: the model must be complete when the sheet is filled from
// it.
class SkuSelectViewTest : public GoodsWidgetTest {
protected:
    // The inventory's item, its warranties and suits, the product reply being sheetSkuData.
    Ref<TLMPTGDModel> model(const Json& item, const Json& warranties = Json::array(), const Json& suits = Json::array())
    {
        Json inventory = { { "isSuccess", "Y" }, { "itemInfo", item }, { "extras", { { "quickBuy", "Y" } } },
            { "featureInfo", { { "warrantyList", warranties } } }, { "promotionBundle", { { "suits", suits } } } };
        // A is also the skuId that open puts on the page, so model and page begin on the same SKU,
        // 黑色 S.
        return pageModel(sheetSkuData(), inventory, "A");
    }

    Ref<TLFPTGDSkuSelectView> open(const Ref<TLMPTGDModel>& pageModel, const Json& skuData)
    {
        page = std::make_shared<RecordingGoodsPage>();
        page->goodsNo = "G1";
        page->skuId = "A";
        show(page->view());
        auto sheet = std::make_shared<TLFPTGDSkuSelectView>();
        sheet->initWithFrame(CGRectMake(0, 0, 320, 426));
        // The sheet is filled before its delegate is set, so the first fill cannot add to the
        // page's records: skus holds only what later taps cause.
        sheet->reloadDataWithModel(pageModel, skuData);
        sheet->delegate = std::static_pointer_cast<TLDPTGDSkuSelectView>(page);
        sheet->vcGoodsDetail = std::static_pointer_cast<TLFPTGoodsDetailController>(page);
        page->view()->addSubview(sheet);
        // Cells come into being in the layout pass; before it there is nothing to find or tap.
        window()->layoutIfNeeded();
        return sheet;
    }

    static std::vector<long> items(const Ref<TLFPTGDSkuSelectView>& sheet)
    {
        // One count per section up to SectionCount, so comparing with a list of six also fails
        // when a section is added or taken away.
        std::vector<long> counts;
        for (long section = 0; section < TLFPTGDSkuSelectView::SectionCount; ++section)
            counts.push_back(sheet->collectionView->numberOfItemsInSection(section));
        return counts;
    }

    // The item's cell, scrolled into view.
    Ref<UICollectionViewCell> cell(const Ref<TLFPTGDSkuSelectView>& sheet, long section, long item)
    {
        // The first layout gives the content size that the scroll needs, the second makes the
        // cells at the new offset. Without them a row out of sight would come back as null.
        // Callers fetch the cell again after each change and keep no pointer, since a reload can
        // put another cell in its place.
        window()->layoutIfNeeded();
        sheet->collectionView->scrollToItemAtIndexPath(
            NSIndexPath(section, item), UICollectionViewScrollPosition::CenteredVertically, false);
        window()->layoutIfNeeded();
        return sheet->collectionView->cellForItemAtIndexPath(NSIndexPath(section, item));
    }

    // Replaced by each open, so the recorded tags and SKUs start empty with every new sheet.
    Ref<RecordingGoodsPage> page;
};

TEST_F(SkuSelectViewTest, SectionsFollowTheGoodsKindAndTheHeaderTheStock)
{
    Json warranties = Json::array({ { { "displayName", "延保1年" }, { "price", "99" }, { "type", 1 } } });
    Json suits = Json::array({ { { "name", "耳机" }, { "savePrice", "5" } } });
    struct Case {
        const char* name;
        Json item;
        bool withAttributes;
        // Expected item counts for sections 0 to 5, in that order.
        std::vector<long> items;
        const char* stock;
    };
    // Each case gets one warranty and one suit, so sections 4 and 5 stay at 1 and the differences
    // come from the item. Without attributes section 0 is empty; teleId and teleInfo fill 1 and 3.
    // Four in stock keeps the reply's text 有货, two turns it into 仅剩2件, and none keeps 无货.
    const Case cases[] = {
        { "plain", { { "stockNum", 4 }, { "stockStateDesc", "有货" } }, false, { 0, 0, 1, 0, 1, 1 }, "有货" },
        { "contract phone",
            { { "stockNum", 2 }, { "stockStateDesc", "有货" }, { "teleId", "T1" }, { "teleInfo", "合约套餐" } }, true,
            { 1, 1, 1, 1, 1, 1 }, "仅剩2件" },
        { "sold out", { { "stockNum", 0 }, { "stockStateDesc", "无货" } }, true, { 1, 0, 1, 0, 1, 1 }, "无货" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto sheet = open(model(test.item, warranties, suits), test.withAttributes ? sheetSkuData() : Json::object());
        EXPECT_EQ(items(sheet), test.items);
        EXPECT_EQ(sheet->viewHeader->labStock->text(), test.stock);
        if (test.items[1]) {
            EXPECT_TRUE(UIDriver::findByText(sheet, "合约套餐"));
        }
        sheet->removeFromSuperview();
    }

    auto offSale = model({ { "stockNum", 2 }, { "stockStateDesc", "有货" } });
    // Changed on the finished model because sheetSkuData marks all its SKUs as on sale. Two in
    // stock would read 仅剩2件, so 已下架 shows that being off sale outranks low stock.
    offSale->modelCurrentSku->onSale = "N";
    auto sheet = open(offSale, sheetSkuData());
    EXPECT_EQ(sheet->viewHeader->labStock->text(), "已下架");
}

TEST_F(SkuSelectViewTest, WarrantyAndSuitsAreChoicesOfThePageModel)
{
    // The second warranty has no type, so choosing it also covers an entry with that field left
    // out.
    Json warranties = Json::array({ { { "displayName", "延保1年" }, { "price", "99" }, { "type", 1 } },
        { { "displayName", "延保2年" }, { "price", "159" } } });
    Json suits = Json::array({ { { "name", "耳机" }, { "savePrice", "5.20" }, { "savePriceDesc", "￥5.20" } },
        { { "name", "手环" }, { "savePrice", "7.30" }, { "savePriceDesc", "￥7.30" } } });
    auto pageModel = model({ { "stockNum", 9 } }, warranties, suits);
    auto sheet = open(pageModel, sheetSkuData());
    int posted = 0;
    // The callback writes to a local variable, so the observer is removed before the test ends; a
    // later post would otherwise reach a variable that is gone.
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        observer, "PTGDUpdateBottomViewNotiName", nullptr, [&](const NSNotification&) { ++posted; });
    // The bar with nothing chosen, as the baseline for the 80 expected once a warranty is picked.
    EXPECT_EQ(sheet->viewBottom->bottomBtnType, 48);

    // Fetches both cells anew at each call, so the flags are those on show after the last tap and
    // not those of a cell already replaced.
    auto checked = [&] {
        std::vector<bool> flags;
        for (long item = 0; item < 2; ++item)
            flags.push_back(std::static_pointer_cast<TLFPTGDSkuSelectWarrantyCell>(cell(sheet, 4, item))->isChecked);
        return flags;
    };
    // Three taps go through choosing, switching and cancelling. Warranties exclude one another, so
    // the second tap also clears the first choice, and tapping the chosen one again leaves none,
    // which the model keeps as index -1.
    ASSERT_TRUE(UIDriver::tap(cell(sheet, 4, 0)));
    EXPECT_EQ(checked(), (std::vector<bool> { true, false }));
    ASSERT_TRUE(UIDriver::tap(cell(sheet, 4, 1)));
    EXPECT_EQ(checked(), (std::vector<bool> { false, true }));
    EXPECT_EQ(pageModel->modelSelectWarranty->displayName, "延保2年");
    EXPECT_EQ(sheet->viewBottom->bottomBtnType, 80) << "buy now waits while a warranty is chosen";
    ASSERT_TRUE(UIDriver::tap(cell(sheet, 4, 1)));
    EXPECT_EQ(checked(), (std::vector<bool> { false, false }));
    EXPECT_EQ(pageModel->intSelectWarrantyIndex, -1);

    // Suits add up instead of replacing one another: 5.20 + 7.30 gives 12.50 for two, and taking
    // the first away leaves 7.30 for one.
    ASSERT_TRUE(UIDriver::tap(cell(sheet, 5, 0)));
    ASSERT_TRUE(UIDriver::tap(cell(sheet, 5, 1)));
    window()->layoutIfNeeded();
    EXPECT_TRUE(UIDriver::findByText(sheet, "已选 2 件 已省￥12.50"));
    // The model holds the sum as a Decimal, equal to 12.5 whatever the trailing zeros, while the
    // text on show keeps two places.
    EXPECT_EQ(pageModel->fltSuitSavePrice, Decimal::fromString("12.5"));
    ASSERT_TRUE(UIDriver::tap(cell(sheet, 5, 0)));
    window()->layoutIfNeeded();
    EXPECT_TRUE(UIDriver::findByText(sheet, "已选 1 件 已省￥7.30"));
    EXPECT_TRUE(std::static_pointer_cast<TLFPTGDSkuSelectSuitCell>(cell(sheet, 5, 1))->isChecked);
    // One post per tap, three on warranties and three on suits, with cancelling taps counted like
    // the others.
    EXPECT_EQ(posted, 6);
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
}

TEST_F(SkuSelectViewTest, OnlyAResolvedSkuReachesThePageAndTheChoiceSurvivesItsReload)
{
    auto pageModel = model({ { "stockNum", 9 } });
    auto sheet = open(pageModel, sheetSkuData());
    window()->layoutIfNeeded();
    // Kept across the reload so that the later comparison is one of identity: a new view with the
    // same chips lit would fail it.
    auto attributes = sheet->skuView;
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->superview(), cell(sheet, 0, 0)->contentView());

    // From 黑色 S the tap on M completes B, so the delegate is called once and the page reloads the
    // sheet from within that call.
    ASSERT_TRUE(UIDriver::tapText(sheet, "M"));
    window()->layoutIfNeeded();
    EXPECT_EQ(page->skus, std::vector<std::string> { "B" });
    EXPECT_EQ(sheet->skuView, attributes) << "the reload keeps the attribute view";
    // The id is optional; the dash makes an unresolved choice fail with a readable difference.
    EXPECT_EQ(attributes->currentSkuId().value_or("-"), "B");
    EXPECT_EQ(sheet->mdicSkuView["skuID"], "B");
    EXPECT_EQ(pageModel->strCurrentAttributeValue, "黑色 M");
    EXPECT_FALSE(pageModel->isNeedValue);

    ASSERT_TRUE(UIDriver::tapText(sheet, "白色")) << "white comes in S only: the size is cleared";
    // Still only B: an incomplete choice is not reported to the delegate. It shows in the page
    // model alone, as isNeedValue with the name of the open attribute.
    EXPECT_EQ(page->skus, std::vector<std::string> { "B" });
    EXPECT_TRUE(pageModel->isNeedValue);
    EXPECT_EQ(pageModel->strNeedValue, "尺码");
    EXPECT_EQ(pageModel->strCurrentAttributeValue, "白色") << "the page's 已选 follows the chips that are lit";

    ASSERT_TRUE(UIDriver::tapText(sheet, "加入购物车"));
    EXPECT_EQ(page->tags, std::vector<long long> { 16 }) << "the bar's taps go to the page";
}

TEST_F(SkuSelectViewTest, TheConfirmedPhoneNumberLandsInThePageModel)
{
    // Both numbers come on a single page of results, with currentPage equal to totalPage.
    backEnd.route("POST", "/mobile/productUrl/getTelePackageNums.jsp",
        FakeReply { .body
            = R"({"isSuccess":"Y","currentPage":1,"totalPage":1,"totalCount":2,"numList":["18600000001","18600000002"]})" });
    auto pageModel = model({ { "stockNum", 9 }, { "teleId", "T1" }, { "teleInfo", "合约套餐" } });
    auto sheet = open(pageModel, sheetSkuData());
    // This row exists because the item carries a teleId and teleInfo; for other goods section 3 is
    // empty.
    ASSERT_TRUE(UIDriver::tap(cell(sheet, 3, 0)));
    // First the request must reach the back end, then the loop runs for a second so that the
    // picker can come up.
    ASSERT_TRUE(arrivals(1));
    let(1);
    auto picker = std::static_pointer_cast<TLPTGDCellPhoneNumberView>(
        UIDriver::findByClass(window(), "TLPTGDCellPhoneNumberView"));
    ASSERT_TRUE(picker);
    // The query names the contract by the item's teleId, and the goods by the goodsNo that open
    // set on the page.
    EXPECT_EQ(lastBody().value("saleId", ""), "T1");
    EXPECT_EQ(lastBody().value("goodsNo", ""), "G1");
    // The numbers appear only after the reply has been handled and the list laid out, so each turn
    // of the wait does a layout pass before it looks.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        window()->layoutIfNeeded();
        return UIDriver::findByText(picker, "18600000002") != nullptr;
    }));
    window()->layoutIfNeeded();
    auto tapped = UIDriver::tapText(picker, "18600000002");
    ASSERT_TRUE(tapped) << tapped.error().message;
    // The number is picked by one tap and handed over by a second on 确认; the model is read after
    // that.
    ASSERT_TRUE(UIDriver::tapText(picker, "确认"));
    let(1);
    EXPECT_EQ(pageModel->strTeleNum, "18600000002");
    EXPECT_FALSE(UIDriver::findByClass(window(), "TLPTGDCellPhoneNumberView")) << "the picker's sheet closed";
    window()->layoutIfNeeded();
    EXPECT_EQ(UIDriver::textOf(std::static_pointer_cast<TLFPTGDSkuSelectTeleNumCell>(cell(sheet, 3, 0))->textTele),
        "18600000002");
}

TEST_F(SkuSelectViewTest, TheWarrantyHeaderStaysPinnedWhileItsSectionScrolls)
{
    // Six warranties and six suits make the content taller than the sheet's 426 points, so there
    // is room to scroll through both sections.
    Json warranties = Json::array();
    for (int i = 0; i < 6; ++i)
        warranties.push_back({ { "displayName", "延保" + std::to_string(i + 1) + "年" }, { "price", "99" } });
    Json suits = Json::array();
    for (int i = 0; i < 6; ++i)
        suits.push_back({ { "name", "配件" + std::to_string(i + 1) }, { "savePrice", "5" } });
    auto sheet = open(model({ { "stockNum", 9 } }, warranties, suits), sheetSkuData());
    auto collection = sheet->collectionView;
    window()->layoutIfNeeded();
    auto warrantyTop = collection->layoutAttributesForItemAtIndexPath(NSIndexPath(4, 0))->frame.origin.y;

    sheet->scrollToWarrantyPosition();
    let(1);
    window()->layoutIfNeeded();
    double offset = collection->contentOffset().y;
    // The offset is the top of the first row, which lies past the header's own place. The header
    // can therefore be in view only if it is pinned.
    EXPECT_EQ(offset, warrantyTop) << "the first warranty at the top";
    auto service = UIDriver::findByText(collection, "服务")->superview();
    EXPECT_EQ(service->frame().origin.y, offset) << "pinned at the top of the visible area";

    // Looks the header up afresh, as scrolling can replace header views. The result is null when
    // the title is not there, hence the assertion before each use of its frame.
    auto header = [&](const char* title) {
        auto label = UIDriver::findByText(collection, title);
        return label ? label->superview() : nullptr;
    };
    auto lastWarranty = collection->layoutAttributesForItemAtIndexPath(NSIndexPath(4, 5))->frame;
    // The section reaches 10 points below its last row.
    double sectionEnd = CGRectGetMaxY(lastWarranty) + 10;
    // Leaves 25 points of the warranty section in view, fewer than the header's 44. Its bottom
    // edge stops at the section's end, so its top lies 19 points above the visible area, while 搭配购
    // sits 25 points below the top in its normal place.
    ASSERT_TRUE(UIDriver::scrollTo(collection, CGPointMake(0, sectionEnd - 25)));
    ASSERT_TRUE(header("服务"));
    EXPECT_EQ(header("服务")->frame().origin.y, sectionEnd - 44) << "pushed up by its section's end";
    ASSERT_TRUE(header("搭配购"));
    EXPECT_EQ(header("搭配购")->frame().origin.y, sectionEnd) << "the next header in its place";

    // The furthest the content can scroll. Here 搭配购 has left its normal place and is pinned in
    // turn, so the pinning is not special to the warranties.
    auto maxOffset = collection->contentSize().height - collection->bounds().size.height;
    ASSERT_TRUE(UIDriver::scrollTo(collection, CGPointMake(0, maxOffset)));
    ASSERT_TRUE(header("搭配购"));
    EXPECT_EQ(header("搭配购")->frame().origin.y, maxOffset);
}

}
