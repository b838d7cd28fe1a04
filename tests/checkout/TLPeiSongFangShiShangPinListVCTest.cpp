/*
 * Checks the goods list that opens from the checkout: its sections, row heights and cells, and the
 * query that fetches its shops. The fixture's builders make shop and goods records, and its list
 * helper pushes a screen holding them. Most checks then call the table's data source methods
 * directly and inspect the returned views. The last two tests put replies in the fake back end and
 * wait for the request or its answer before reading the result. Class registrations, recorded page
 * views and recorded requests outlive one step, so tests restore or clear them where a later check
 * depends on them.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/options/TLFShopCartQueryRequest.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListCell.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/checkout/overseas/TLFHaiWaiGouShangPinListCell.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <thread>

// The overseas goods row as a later module brings it: records what the list gives it.
class RecordingOverseasGoodsCell : public TLPeiSongFangShiShangPinListCell {
    TULO_OBJECT(RecordingOverseasGoodsCell, TLPeiSongFangShiShangPinListCell)
public:
    void initCell(const Json& goods, double height) override
    {
        calls().push_back({ { "goods", goods }, { "height", height } });
        TLPeiSongFangShiShangPinListCell::initCell(goods, height);
    }
    // The list creates the cell itself, so a test has no instance to ask. The record is therefore
    // shared by all instances and has to be emptied before the step being measured.
    static Json& calls()
    {
        static Json recorded = Json::array();
        return recorded;
    }
};

namespace {

class TLPeiSongFangShiShangPinListVCTest : public DeliveryScreenTest {
protected:
    // Fields in extra replace the defaults of the same name and add the rest. For example, an
    // extra originalPrice of "0" takes the place of "199", while goodsCount stays 1.
    static Json goods(const std::string& name, const Json& extra = Json::object())
    {
        Json entry { { "skuName", name }, { "originalPrice", "199" }, { "goodsCount", 1 } };
        entry.update(extra);
        return entry;
    }

    // The label and text are the same for every type, so a test tells shown from hidden promotions
    // by counting labels, not by their wording.
    static Json promotion(int type)
    {
        return { { "promType", type }, { "promLabel", "赠品" }, { "promDesc", "赠送精品饭勺一把" } };
    }

    // The screen is created by its class name through the registry. Shops and kind are set before
    // the push, so the screen already has them when it opens.
    Ref<TLPeiSongFangShiShangPinListVC> list(const Json& shops, long fromType = 0)
    {
        auto screen = dynamicCast<TLPeiSongFangShiShangPinListVC>(
            ClassRegistry::shared().create("TLPeiSongFangShiShangPinListVC"));
        screen->shopCartInfoList = shops;
        screen->fromTypeVC = fromType;
        push(screen);
        return screen;
    }

    // Asks the data source for the cell directly, so a row can be inspected without being scrolled
    // into view. Row 0 of a section is the shop header, and goods start at row 1.
    static Ref<UITableViewCell> row(TLPeiSongFangShiShangPinListVC& screen, long section, long row)
    {
        return screen.tableViewCellForRowAtIndexPath(*screen.tableView, NSIndexPath::indexPathForRow(row, section));
    }

    // Lists image names in the order the driver finds the views. A view without an image still
    // gives an entry, the empty string, so the size of the result counts views and not pictures.
    static std::vector<std::string> images(const Ref<UIView>& root)
    {
        std::vector<std::string> names;
        for (auto& view : UIDriver::findAllByClass(root, "UIImageView")) {
            auto image = dynamicCast<UIImageView>(view)->image();
            names.push_back(image ? image->name() : "");
        }
        return names;
    }
};

TEST_F(TLPeiSongFangShiShangPinListVCTest, ShopsHeadersAndRowHeights)
{
    // One more than the 50 type-5 lines that count towards a row's height, so the last one must
    // add nothing.
    Json many = Json::array();
    for (int index = 0; index < 51; ++index)
        many.push_back(promotion(5));
    Json shops = Json::array({
        { { "shopName", "空店" }, { "isTulo", "Y" }, { "shopGoodsList", Json::array() } },
        { { "shopName", "合作店" }, { "isTulo", "N" }, { "isFnShop", "Y" },
            { "shopGoodsList",
                Json::array(
                    { goods("甲"), goods("乙", { { "itemPromList", Json::array({ promotion(5), promotion(3) }) } }),
                        goods("丙", { { "itemPromList", Json::array({ promotion(3) }) } }),
                        goods("丁",
                            { { "itemPromList", many }, { "supportService", Json::array({ Json::object() }) } }) }) } },
        { { "isTulo", "N" }, { "shopGoodsList", Json::array({ goods("戊") }) } },
    });
    // One type-5 line at font 12 is 14 high, plus 5.
    std::vector<double> ordinary { 97 + 10, 97 + 19 + 7 + 10, 97 + 7 + 10, 97 + 50 * 19 + 7 + 14 + 10 };
    // The four expected heights are 107, 133, 114 and 1078. A type-3 promotion adds no line of 19,
    // yet a list holding only that type still costs the 7 points of spacing. Kind 2 adds 20 to
    // every goods row, with or without a tariff, which gives 127, 153, 134 and 1098.
    for (long fromType : { 0L, 2L }) {
        SCOPED_TRACE(fromType);
        auto screen = list(shops, fromType);
        auto& table = *screen->tableView;
        EXPECT_EQ(screen->numberOfSectionsInTableView(table), 3);
        // A shop without goods has no rows at all, not even its header. Four goods give five rows
        // because of the header.
        EXPECT_EQ(std::vector<long>({ table.numberOfRowsInSection(0), table.numberOfRowsInSection(1) }),
            std::vector<long>({ 0, 5 }));
        // Goods are counted from 0 here but sit one row lower in the table, below the header.
        for (long item = 0; item < 4; ++item) {
            EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(item + 1, 1)),
                ordinary[static_cast<size_t>(item)] + (fromType == 2 ? 20 : 0));
        }
        EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1)), 44);
        // A null record gives the bare 97 for both kinds. The 10 points of a plain row, and the 20
        // of kind 2, come on top of this method's result.
        EXPECT_EQ(screen->goodsRowHeight(Json()), 97);
        navigation->popToRootViewControllerAnimated(false);
    }

    auto screen = list(shops);
    auto header = row(*screen, 1, 0);
    // This shop has isTulo "N" but isFnShop "Y", and the second flag is enough for the tuluo icon.
    // The next shop lacks that flag and gets the plain one.
    EXPECT_EQ(images(header), (std::vector<std::string> { "icon_dianpu_tuluo", "line" }));
    EXPECT_TRUE(UIDriver::findByText(header, "合作店"));
    auto nameless = row(*screen, 2, 0);
    EXPECT_EQ(images(nameless), (std::vector<std::string> { "icon_dianpu", "line" }));
    // A shop record without shopName gets no label at all, not an empty one.
    EXPECT_EQ(UIDriver::findAllByClass(nameless, "UILabel").size(), 0u);
    // Dashed lines between goods, the solid one after the shop's last.
    EXPECT_EQ(images(row(*screen, 1, 1)).back(), "xuline");
    EXPECT_EQ(images(row(*screen, 1, 4)).back(), "line");
}

TEST_F(TLPeiSongFangShiShangPinListVCTest, AGoodsRowShowsItsPriceAttributesPromotionsAndService)
{
    struct Case {
        Json price;
        std::string shown; // Empty: no price.
    };
    // Strings and numbers are both accepted and shown with two decimals, so "12.345" rounds to
    // 12.35. Zero, text that is no number, and null leave the label empty, not "¥0.00".
    for (auto& entry : std::vector<Case> { { "199", "¥199.00" }, { 0.5, "¥0.50" }, { "12.345", "¥12.35" }, { "0", "" },
             { "abc", "" }, { Json(), "" } }) {
        SCOPED_TRACE(entry.price.dump());
        auto cell = std::make_shared<TLPeiSongFangShiShangPinListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "goods");
        cell->initCell(goods("电饭煲", { { "originalPrice", entry.price } }), 107);
        EXPECT_EQ(cell->originalPrice->text(), entry.shown);
        EXPECT_EQ(cell->goodsCount->text(), "x1");
    }

    auto cell = std::make_shared<TLPeiSongFangShiShangPinListCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "goods");
    cell->initCell(
        goods("电饭煲",
            { { "warrantyLable", "延保" },
                { "attributes",
                    Json::array({ { { "value", "白色" } }, { { "name", "无值" } }, { { "value", "4L" } } }) },
                { "itemPromList", Json::array({ promotion(5), promotion(3) }) },
                { "supportService", Json::array({ { { "serviceType", "6" }, { "serviceDesc", "七天无理由" } } }) } }),
        140);
    // The attribute without a value is skipped and leaves no extra separator between the other
    // two.
    for (auto expected : { "延保", "白色；4L", "[赠品]", "赠送精品饭勺一把", "七天无理由", "¥199.00" })
        EXPECT_TRUE(UIDriver::findByText(cell, expected)) << expected;
    // Two promotions carry this label, but only the type-5 one is drawn.
    EXPECT_EQ(UIDriver::findAllByText(cell, "[赠品]").size(), 1u);
    // The name starts after the tag: blanks as wide as the tag and 5 more.
    EXPECT_TRUE(cell->shopName->text().starts_with("         电饭煲"));
    EXPECT_EQ(images(cell).back(), "Details_Tag_Service_7day");

    struct Service {
        Json record;
        std::string icon; // "-" when nothing of the service shows.
    };
    // Type "7" has an icon of its own. Type "9" has none, but its image view is still added, so
    // its name reads as empty. A null type adds no image view.
    for (auto& entry : std::vector<Service> {
             { { { "serviceType", "7" }, { "serviceDesc", "不支持" } }, "Details_Tag_Service_no7day" },
             { { { "serviceType", "9" }, { "serviceDesc", "其他" } }, "" }, { { { "serviceType", nullptr } }, "-" } }) {
        SCOPED_TRACE(entry.record.dump());
        auto serviceCell = std::make_shared<TLPeiSongFangShiShangPinListCell>();
        serviceCell->initWithStyle(UITableViewCellStyle::Default, "goods");
        serviceCell->initCell(goods("电饭煲", { { "supportService", Json::array({ entry.record }) } }), 121);
        auto shown = images(serviceCell);
        // Exactly two image views mean that the service is shown, and the second is its icon.
        // Other counts become "-", which keeps a missing view apart from a view without an image.
        EXPECT_EQ(shown.size() == 2 ? shown.back() : std::string("-"), entry.icon);
    }
}

TEST_F(TLPeiSongFangShiShangPinListVCTest, OverseasRowsAreMadeByName)
{
    Json taxed = goods("奶粉", { { "tariff", "23.94元" }, { "itemPromList", Json::array({ promotion(5) }) } });
    Json shops
        = Json::array({ { { "shopName", "海外店" }, { "shopGoodsList", Json::array({ goods("奶粉"), taxed }) } } });
    // Kind 2 is what makes the list choose the overseas cell class.
    auto screen = list(shops, 2);
    auto plain = std::dynamic_pointer_cast<TLFHaiWaiGouShangPinListCell>(row(*screen, 0, 1));
    ASSERT_TRUE(plain);
    // Without a tariff in the record the tax label is never created, so code that uses it must
    // check for null.
    EXPECT_FALSE(plain->labGuanShui);
    // The tax line sits 7 points under the price and pushes the promotions 20 points down.
    auto withTax = std::dynamic_pointer_cast<TLFHaiWaiGouShangPinListCell>(row(*screen, 0, 2));
    ASSERT_TRUE(withTax && withTax->labGuanShui);
    EXPECT_EQ(withTax->labGuanShui->text(), "税费: 23.94元");
    auto priceFrame = withTax->originalPrice->frame();
    EXPECT_EQ(withTax->labGuanShui->frame().origin.y, priceFrame.origin.y + priceFrame.size.height + 7);
    auto promotionLabel = UIDriver::findByText(withTax, "[" + promotion(5)["promLabel"].get<std::string>() + "]");
    ASSERT_TRUE(promotionLabel);
    EXPECT_EQ(promotionLabel->frame().origin.y, withTax->labGuanShui->frame().origin.y + 20);

    // The real row goes back afterwards, so that a later test (or a repeat of this one) makes it again.
    auto real = *ClassRegistry::shared().find("TLFHaiWaiGouShangPinListCell");
    ClassInfo standIn;
    standIn.name = "TLFHaiWaiGouShangPinListCell";
    standIn.superclassName = "TLPeiSongFangShiShangPinListCell";
    standIn.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<RecordingOverseasGoodsCell>()); };
    ClassRegistry::shared().replaceForTesting(standIn);
    RecordingOverseasGoodsCell::calls() = Json::array();
    row(*screen, 0, 1);
    ClassRegistry::shared().replaceForTesting(real);
    // Exactly one call is expected, with the untouched goods record and the full row height of
    // kind 2: 97 + 10 + 20 = 127.
    EXPECT_EQ(
        RecordingOverseasGoodsCell::calls(), (Json::array({ { { "goods", goods("奶粉") }, { "height", 127 } } })));
}

TEST_F(TLPeiSongFangShiShangPinListVCTest, TheQueryAsksByKindAndAnswersOnTheMainThread)
{
    for (auto path : { "/order/checkout/shopCartQuery.jsp", "/presell/checkout/shopCartQuery.jsp",
             "/haiwaigou/checkout/shopCartQuery.jsp" })
        reply(path, R"({"isSuccess":"Y","shopCartInfoList":[{"shopName":"店"}]})");
    // The callbacks write here without a lock, which relies on the rule checked below that answers
    // arrive on the thread running this test.
    std::vector<std::thread::id> threads;
    std::vector<Ref<TLFShopCartQueryRequest>> requests;
    // Only kind 1 passes the g3pp flag, and that flag puts shippingId into the body. Kind 3 has no
    // path: it sends nothing and never calls back, hence three answers for four requests.
    for (long fromType : { 0L, 1L, 2L, 3L })
        requests.push_back(TLFShopCartQueryRequest::getRequestWithFromType(
            fromType, fromType == 1, [&] { threads.push_back(std::this_thread::get_id()); }));
    EXPECT_TRUE(TestSupport::runUntil([&] { return threads.size() == 3; }, 3));
    // Leaves time for an unexpected fourth request to arrive before the paths are compared.
    TestSupport::settleNetwork();
    auto sent = paths();
    // The requests run side by side, so their order of arrival is not fixed.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent,
        (std::vector<std::string> { "/mobile/haiwaigou/checkout/shopCartQuery.jsp",
            "/mobile/order/checkout/shopCartQuery.jsp", "/mobile/presell/checkout/shopCartQuery.jsp" }));
    for (auto& request : backEnd.requests()) {
        // A request without a body field parses as null, which differs from the empty object
        // expected for the kinds without the flag.
        auto body = Json::parse(request.field("body").value_or("null"));
        Json expected
            = request.path.find("presell") != std::string::npos ? Json { { "shippingId", "G3PP" } } : Json::object();
        EXPECT_EQ(body, expected);
    }
    for (auto& thread : threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(requests[0]->maryShopCartInfoList, Json::parse(R"([{"shopName":"店"}])"));
    EXPECT_EQ(pageViews(), std::vector<std::string>(3, "购物流程:普通:填写订单:商品清单"));
}

TEST_F(TLPeiSongFangShiShangPinListVCTest, PresaleModeQueriesItsGoodsAndScrollsToTheGroup)
{
    Json shops = Json::array();
    for (int shop = 0; shop < 4; ++shop)
        shops.push_back({ { "shopName", "店" + std::to_string(shop) },
            { "shopGoodsList", Json::array({ goods("甲"), goods("乙"), goods("丙") }) } });
    reply("/presell/checkout/shopCartQuery.jsp", Json { { "isSuccess", "Y" }, { "shopCartInfoList", shops } }.dump());
    auto screen = std::make_shared<TLPeiSongFangShiShangPinListVC>();
    screen->fromTypeVC = 1;
    // The target group has to be set before the push, because the screen scrolls to it once the
    // queried shops are in place.
    screen->index = NSIndexPath::indexPathForRow(0, 3);
    push(screen);
    EXPECT_TRUE(TestSupport::runUntil([&] { return screen->shopCartInfoList.size() == 4; }, 3));
    // Presale kind alone sends an empty object. Only isG3PP, set in the loop below, adds the
    // shippingId.
    EXPECT_EQ(bodies(), std::vector<Json> { Json::object() });
    EXPECT_GT(screen->tableView->contentOffset().y, 0);
    EXPECT_EQ(pageViews().size(), 1u);

    // A failed query, or one without groups, keeps what is shown.
    for (auto answer :
        { R"({"isSuccess":"N","failReason":"稍后再试"})", R"({"isSuccess":"Y","shopCartInfoList":[]})" }) {
        SCOPED_TRACE(answer);
        // Page views and requests of the earlier screens would otherwise be counted in this round.
        RecordingAnalyticsKit::shared().resetForTesting();
        reply("/presell/checkout/shopCartQuery.jsp", answer);
        backEnd.clearRequests();
        auto again = std::make_shared<TLPeiSongFangShiShangPinListVC>();
        again->fromTypeVC = 1;
        again->isG3PP = true;
        again->shopCartInfoList = shops;
        push(again);
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requests().size() == 1; }, 3));
        // The wait above ends when the request is sent. The answer has to be handled too, or the
        // shops would look unchanged simply because nothing had happened yet.
        TestSupport::settleNetwork();
        EXPECT_EQ(again->shopCartInfoList, shops);
        std::vector<Json> expected { Json { { "shippingId", "G3PP" } } };
        EXPECT_EQ(bodies(), expected);
        // The page view depends on isSuccess alone: an empty but successful answer still records
        // one, a failed answer none.
        EXPECT_EQ(pageViews().size(), std::string(answer).find("\"Y\"") != std::string::npos ? 1u : 0u);
    }
}

}
