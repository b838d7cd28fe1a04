/*
 * Builds cart models from JSON replies with toSelf, hands them to TLFSCInfoPlugModel and checks
 * the cart it composes. Two replies are added up into a new model, while a reply whose
 * isZhuoyaInterface is exactly "Y" is used itself and the second one is left out. Each shop then
 * gets a row list, and shops, row lists and aryShopMainGoodsCount correspond by index. The
 * selection checks work on such rows, so their tests build rows by hand. The last test takes an
 * editing copy of the row lists, removes rows and recounts.
 */
#include "src/cart/TLFSCInfoPlugModel.h"

#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCPinLeiModel.h"
#include "src/cart/TLMSCShopInfoModel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Row = TLFSCGoodsPlugModel;

Ref<TLMSCInfoModel> cart(const Json& reply)
{
    auto model = std::make_shared<TLMSCInfoModel>();
    model->toSelf(reply);
    return model;
}

// A line counts as selected and selectable unless the test says otherwise, so only the flags that
// matter to a case appear in it.
Json line(const std::string& sku, const std::string& selected = "Y", const std::string& canSelect = "Y")
{
    return { { "skuID", sku }, { "goodIsSelected", selected }, { "canSelect", canSelect } };
}

// Extra marks such as isHaiwaiShop belong inside shopInfo, next to the name. The object is taken
// by value, so writing the name leaves a constant shared by several cases unchanged. The shop's
// own flag is "Y" whatever its lines say, which lets a test tell the two levels apart.
Json shop(const std::string& name, Json lines, Json shopInfo = Json::object())
{
    shopInfo["bbcShopName"] = name;
    return { { "shopInfo", shopInfo }, { "shopIsAllSelected", "Y" },
        { "normalCartGroups", Json::array({ { { "itemList", std::move(lines) } } }) } };
}

// Reduces a row list to its kind numbers in order, so that one comparison covers which rows exist,
// how many there are and where they stand.
std::vector<unsigned long> kinds(const TLFSCShopRowList& list)
{
    std::vector<unsigned long> result;
    for (const auto& row : list.rows)
        result.push_back(row->enumModelType);
    return result;
}

// Amounts arrive as text and leave as text with six decimals, for example "12.5" + "3.10" =
// "15.600000". The value 199999.99 is there for precision: a 32-bit float holds it as
// 199999.984375, which would show up in the printed digits.
TEST(TLFSCInfoPlugModel, SeparateCartsAddUpExactly)
{
    struct Case {
        std::string name;
        Json ordinary;
        Json haiWaiGou; // Null: no overseas reply yet.
        std::string totalAmount;
        std::string orderAmount;
        std::string cartDiscountAmount;
        long long totalCount;
    };
    // A missing amount adds 0, and so does one that can't be read as a whole: "12,5" gives 0 and
    // not 12. 0.0000005 is rounded up to "0.000001" instead of being cut off. Counts may come as a
    // number or as text, so 3 and "2" make 5.
    const Case cases[] = {
        { "both", { { "totalAmount", "12.5" }, { "orderAmount", "199999.99" }, { "totalCount", 3 } },
            { { "totalAmount", "3.10" }, { "orderAmount", "0.01" }, { "cartDiscountAmount", "2" },
                { "totalCount", "2" } },
            "15.600000", "200000.000000", "2.000000", 5 },
        { "no overseas reply", { { "totalAmount", "199999.99" }, { "cartDiscountAmount", "0.125" } }, nullptr,
            "199999.990000", "0.000000", "0.125000", 0 },
        { "unreadable amounts are 0", { { "totalAmount", "abc" }, { "orderAmount", "" } },
            { { "totalAmount", "1.5" }, { "orderAmount", "12,5" } }, "1.500000", "0.000000", "0.000000", 0 },
        { "more decimals than six", { { "totalAmount", "0.0000005" } }, nullptr, "0.000001", "0.000000", "0.000000",
            0 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A null JSON value has to become a null model here, because an absent reply is a
        // different input from a reply without fields.
        auto composed = TLFSCInfoPlugModel::composeSCInfoModel(
            cart(row.ordinary), row.haiWaiGou.is_null() ? nullptr : cart(row.haiWaiGou));
        auto& model = *composed->modelSCInfo();
        EXPECT_EQ(model.totalAmount, row.totalAmount);
        EXPECT_EQ(model.orderAmount, row.orderAmount);
        EXPECT_EQ(model.cartDiscountAmount, row.cartDiscountAmount);
        EXPECT_EQ(model.totalCount, row.totalCount);
        // The sum must not carry the mark of a combined reply, or composing it again would take
        // the other route.
        EXPECT_NE(model.isZhuoyaInterface, "Y");
    }
    // With no reply at all there is still a model to read, with zero amounts and no shops, so
    // callers can dereference modelSCInfo().
    auto empty = TLFSCInfoPlugModel::composeSCInfoModel(nullptr, nullptr);
    EXPECT_EQ(empty->modelSCInfo()->totalAmount, "0.000000");
    EXPECT_TRUE(empty->shopInfoList.empty());
}

// Ordinary shops come first and overseas shops follow. Selected counts are added (2 + 1 = 3), but
// the tariff is the overseas one alone: "3.20" is expected although the ordinary reply carries
// "9".
TEST(TLFSCInfoPlugModel, SeparateCartsJoinTheirShops)
{
    auto ordinary = cart({ { "cartIsAllSelected", "Y" }, { "selectTotalCount", 2 }, { "totalTariff", "9" },
        { "shopCartInfoList", Json::array({ shop("自营", Json::array({ line("a", "N") })) }) } });
    // The third overseas shop has neither shopInfo nor groups. It checks that such a shop keeps
    // its place in the lists instead of being dropped.
    auto haiWaiGou = cart({ { "selectTotalCount", 1 }, { "totalTariff", "3.20" },
        { "shopCartInfoList",
            Json::array({ shop("海外一店", Json::array({ line("b", "Y") })),
                shop("海外二店", Json::array({ line("c", "N") })), { { "shopIsAllSelected", "N" } } }) } });
    auto composed = TLFSCInfoPlugModel::composeSCInfoModel(ordinary, haiWaiGou);
    auto& model = *composed->modelSCInfo();
    EXPECT_NE(composed->modelSCInfo(), ordinary);
    EXPECT_EQ(model.selectTotalCount, 3);
    EXPECT_EQ(model.cartIsAllSelected, "Y");
    EXPECT_EQ(model.strTotalTariff, "3.20");
    // Line b in the first overseas shop is selected and line c in the second is not, so the name
    // stays with the first.
    EXPECT_EQ(model.strHaiWaiGouShopname, "海外一店") << "the shop of the last selected overseas line";
    ASSERT_EQ(model.shopCartInfoList.size(), 4u);
    // This compares pointers, not contents: marks written to this shop during composition are also
    // visible through the ordinary reply.
    EXPECT_EQ(model.shopCartInfoList[0], ordinary->shopCartInfoList[0]) << "shops are shared with the replies";
    EXPECT_FALSE(model.shopCartInfoList[0]->isHaiWaiGou);
    for (size_t index = 1; index < 4; ++index)
        EXPECT_TRUE(model.shopCartInfoList[index]->isHaiWaiGou);
    // Saved copies of the server's selection.
    auto& saved = *model.shopCartInfoList[1];
    EXPECT_EQ(saved.strOriginShopIsAllSelected, "Y");
    EXPECT_EQ(saved.normalCartGroups[0]->itemList[0]->strGoodIsSelected, "Y");
    // The line keeps its own "N" although its shop and the whole cart say "Y"; the saved value is
    // taken per line and not derived from the level above.
    EXPECT_EQ(model.shopCartInfoList[0]->normalCartGroups[0]->itemList[0]->strGoodIsSelected, "N");
    EXPECT_EQ(model.shopCartInfoList[3]->strOriginShopIsAllSelected, "N");
    // Row lists stay paired with the shops, a shop without groups included.
    ASSERT_EQ(composed->shopInfoList.size(), 4u);
    for (size_t index = 0; index < 4; ++index)
        EXPECT_EQ(composed->shopInfoList[index].shop, model.shopCartInfoList[index]);
    EXPECT_TRUE(composed->shopInfoList[3].rows.empty());
    // The shop without groups must add a 0, since leaving it out would shorten the list and break
    // the match by index. The total is 1 + 1 + 1 + 0 = 3.
    EXPECT_EQ(composed->aryShopMainGoodsCount, (std::vector<long> { 1, 1, 1, 0 }));
    EXPECT_EQ(composed->intMainItemsInSC, 3u);
    EXPECT_EQ(composed->intMainItemsInSCOfEditing, 3u);

    // The same ordinary reply is composed a second time. One shop in the result shows that the
    // earlier composition did not append the overseas shops to the reply's own list, and the
    // tariff is empty instead of "9".
    auto ordinaryOnly = TLFSCInfoPlugModel::composeSCInfoModel(ordinary, nullptr);
    EXPECT_EQ(ordinaryOnly->modelSCInfo()->strTotalTariff, "");
    EXPECT_EQ(ordinaryOnly->modelSCInfo()->strHaiWaiGouShopname, "");
    EXPECT_EQ(ordinaryOnly->shopInfoList.size(), 1u);
}

// In a combined reply the shops are told apart by isHaiwaiShop in shopInfo. Composition writes its
// results into the reply itself, so the checks below read the reply.
TEST(TLFSCInfoPlugModel, CombinedCartMarksItsOverseasShops)
{
    const Json overseas = { { "isHaiwaiShop", "Y" } };
    // Only a shop with the second mark supplies strHaiWaiGouShopname.
    const Json toCheckout = { { "isHaiwaiShop", "Y" }, { "isMoveTOCheckoutShop", "Y" } };
    struct Case {
        std::string name;
        Json reply;
        bool isHiddenQuanXuan;
        std::string shopName;
        std::vector<bool> isHaiWaiGou;
    };
    // With several checkout shops the last one gives the name, even if its line is unselected as
    // in the first case. isHiddenQuanXuan needs at least one shop and all of them overseas: one
    // ordinary shop makes it false, and so does an empty cart.
    const Case cases[] = {
        { "overseas shops only",
            { { "isZhuoyaInterface", "Y" }, { "totalTariff", "6.5" },
                { "shopCartInfoList",
                    Json::array({ shop("海外一店", Json::array({ line("a") }), toCheckout),
                        shop("海外二店", Json::array(), overseas),
                        shop("海外三店", Json::array({ line("c", "N") }), toCheckout) }) } },
            true, "海外三店", { true, true, true } },
        { "with an ordinary shop",
            { { "isZhuoyaInterface", "Y" },
                { "shopCartInfoList",
                    Json::array(
                        { shop("自营", Json::array({ line("a") })), shop("海外一店", Json::array(), toCheckout) }) } },
            false, "海外一店", { false, true } },
        { "a lower-case mark is no mark",
            { { "isZhuoyaInterface", "Y" },
                { "shopCartInfoList", Json::array({ shop("店", Json::array(), { { "isHaiwaiShop", "y" } }) }) } },
            false, "", { false } },
        { "no shops", { { "isZhuoyaInterface", "Y" } }, false, "", {} },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto reply = cart(row.reply);
        // Carries an amount and a shop of its own, so that merging it by mistake would make the
        // list one shop longer than the case expects.
        auto ignored
            = cart({ { "totalAmount", "99" }, { "shopCartInfoList", Json::array({ shop("x", Json::array()) }) } });
        auto composed = TLFSCInfoPlugModel::composeSCInfoModel(reply, ignored);
        ASSERT_EQ(composed->modelSCInfo(), reply) << "the combined reply itself is shown";
        EXPECT_EQ(reply->isHiddenQuanXuan, row.isHiddenQuanXuan);
        EXPECT_EQ(reply->strHaiWaiGouShopname, row.shopName);
        EXPECT_EQ(reply->strTotalTariff, reply->totalTariff);
        std::vector<bool> flags;
        for (const auto& shop : reply->shopCartInfoList)
            flags.push_back(shop->isHaiWaiGou);
        EXPECT_EQ(flags, row.isHaiWaiGou);
        EXPECT_EQ(composed->shopInfoList.size(), row.isHaiWaiGou.size());
    }
    // A combined flag that is not "Y" composes as separate carts.
    auto lower = cart({ { "isZhuoyaInterface", "y" }, { "totalAmount", "1" } });
    EXPECT_NE(TLFSCInfoPlugModel::composeSCInfoModel(lower, nullptr)->modelSCInfo(), lower);
}

// Covers the row order within a shop, the links between rows, their heights and the counts. The
// first shop has every kind of row, the second has an empty tip and no promotions, and the third
// has isTulo "N".
TEST(TLFSCInfoPlugModel, RowsOfAShopInOrder)
{
    auto reply = cart(Json::parse(R"({"isZhuoyaInterface": "Y", "shopCartInfoList": [
        {"isTulo": "Y", "freeMailTip": "再买10元免运费", "shopPromList": [{"promLabel": "满减", "promDesc": "满99减5"}],
         "normalCartGroups": [
            {"generalPromotions": [{"promLabel": "换购", "promDesc": "加1元换购"}],
             "itemList": [
                {"skuID": "a", "peijianGoodsList": [{"skuID": "a1"}, {"skuID": "a2", "isHaiWaiGoods": "Y"}]},
                {"skuID": "b"},
                {"skuID": "h", "type": "huangouItem"}]},
            {"itemList": [{"skuID": "c"}]}]},
        {"isTulo": "Y", "freeMailTip": "", "normalCartGroups": [{"itemList": [{"skuID": "d"}]}]},
        {"isTulo": "N", "freeMailTip": "不显示", "shopOrderPromList": [{"promLabel": "满赠", "promDesc": "满200赠"}],
         "normalCartGroups": [{"itemList": [{"skuID": "e", "isHaiWaiGoods": "Y", "tariffDesc": "免税"}]}]}
    ]})"));
    auto composed = TLFSCInfoPlugModel::scInfoPlugWithModel(reply);
    ASSERT_EQ(composed->shopInfoList.size(), 3u);

    auto& own = composed->shopInfoList[0];
    // Read in order: 0 is the free mail tip, 2 the shop promotions and 3 the category row of the
    // first group. Then come line a (4) with its accessories a1 and a2 (5, 5), lines b and h (4,
    // 4), a separator (1) before the second group, and line c (4).
    EXPECT_EQ(kinds(own), (std::vector<unsigned long> { 0, 2, 3, 4, 5, 5, 4, 4, 1, 4 }));
    EXPECT_TRUE(own.shop->isNeedShortSeparateLine);
    EXPECT_EQ(own.rows[0]->strFreeMailTip, "再买10元免运费");
    EXPECT_TRUE(own.rows[0]->isNeedShortSeparateLine);
    EXPECT_TRUE(own.rows[1]->isTuloProm);
    auto& category = own.rows[2];
    // A goods row points to the category row of its own group, while line c below has none because
    // its group has no generalPromotions.
    EXPECT_EQ(own.rows[3]->modelGoodsPinLei, category);
    EXPECT_EQ(own.rows[3]->intDaPeiGoodsCountInMainGoods, 2);
    EXPECT_EQ(own.rows[4]->modelSCGoods()->skuID, "a1");
    EXPECT_TRUE(own.rows[5]->isHaiWaiGou) << "an accessory's own overseas flag";
    // Connector: a, b connected with the end on b; the exchange-buy line unconnected but marked as an end.
    const std::pair<bool, bool> connectors[] = { { true, false }, { true, true }, { false, true } };
    // Positions of lines a, b and h in the row list; 4 and 5 in between are the accessories of a.
    const size_t goodsRows[] = { 3, 6, 7 };
    for (size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(own.rows[goodsRows[index]]->isNeedLine4Promotion, connectors[index].first);
        EXPECT_EQ(own.rows[goodsRows[index]]->isNeedLine4PromotionLast, connectors[index].second);
    }
    EXPECT_FALSE(own.rows[9]->isNeedLine4Promotion) << "a group without a category row has no connector";
    EXPECT_EQ(own.rows[9]->modelGoodsPinLei, nullptr);
    // The overseas accessory shows its (empty) tariff line.
    EXPECT_GT(own.rows[5]->fltHeightOfStaticView, 10);
    // Fixed heights are 33 for the tip, 45 for shop promotions, 100 for goods and accessories and
    // 2 for a separator. The category row brings its own height, and a2 adds its text block to the
    // 100.
    const double heights[] = { 33, 45, category->fltDianPuPromNormal, 100, 100,
        100 + own.rows[5]->fltHeightOfStaticView, 100, 100, 2, 100 };
    for (size_t index = 0; index < own.rows.size(); ++index)
        EXPECT_EQ(own.rows[index]->cellHeight(), heights[index]) << "row " << index;
    // The loop compares the category row with this same field, so it would also pass at 0; this
    // check rules that out.
    EXPECT_GT(category->fltDianPuPromNormal, 0);

    auto& plain = composed->shopInfoList[1];
    // An empty tip makes no row, and without promotions above the goods the shop needs no short
    // separator line.
    EXPECT_EQ(kinds(plain), (std::vector<unsigned long> { 4 }));
    EXPECT_FALSE(plain.shop->isNeedShortSeparateLine);

    auto& marketplace = composed->shopInfoList[2];
    // With isTulo "N" the tip gets no row although it has text, and the promotions come from
    // shopOrderPromList instead of shopPromList.
    EXPECT_EQ(kinds(marketplace), (std::vector<unsigned long> { 2, 4 }));
    EXPECT_FALSE(marketplace.rows[0]->isTuloProm);
    EXPECT_TRUE(marketplace.shop->isNeedShortSeparateLine);
    EXPECT_EQ(marketplace.rows[1]->strWarrantyAndPromInfo, "[税费] 免税");
    EXPECT_GT(marketplace.rows[1]->cellHeight(), 110);

    // Only kind 4 rows count. The first shop has a, b, h and c, which makes 4 without its two
    // accessories, and the cart has 4 + 1 + 1 = 6.
    EXPECT_EQ(composed->aryShopMainGoodsCount, (std::vector<long> { 4, 1, 1 }));
    EXPECT_EQ(own.shop->mainItemCount, 4);
    EXPECT_EQ(composed->intMainItemsInSC, 6u);
}

// Gift text is joined onto the promotion's description. All three rounds use one reply, so if the
// joined text were stored back into the source, the second round would show the gift twice.
TEST(TLFSCInfoPlugModel, GiftTextStaysTheSameWhenComposedAgain)
{
    auto reply = cart(Json::parse(R"({"isZhuoyaInterface": "Y", "shopCartInfoList": [{"isTulo": "N",
        "shopOrderPromList": [
            {"promLabel": "满赠", "promDesc": "满200赠", "shopGiftList": [{"promLabel": "赠品", "promDesc": "杯子"}]},
            {"promLabel": "满赠", "promDesc": "", "shopGiftList": [{"promLabel": "赠品", "promDesc": "雨伞"}]}]}]})"));
    for (int composition = 0; composition < 3; ++composition) {
        auto composed = TLFSCInfoPlugModel::composeSCInfoModel(reply, nullptr);
        auto& promotions = composed->shopInfoList[0].rows[0]->aryDianPuManZengProm();
        ASSERT_EQ(promotions.size(), 2u);
        EXPECT_EQ(promotions[0]["promDesc"], "满200赠\n赠品 杯子");
        // With an empty description the gift text stands alone, without a leading line break.
        EXPECT_EQ(promotions[1]["promDesc"], "赠品 雨伞");
    }
}

// Selection rows: kind 4 goods lines and a kind 5 accessory, as the checks read them.
TLFSCShopRowList selectionRows(const std::vector<std::pair<std::string, std::string>>& lines)
{
    TLFSCShopRowList list;
    for (const auto& [selected, canSelect] : lines) {
        auto goods = std::make_shared<TLMSCGoodsModel>();
        goods->goodIsSelected = selected;
        goods->canSelect = canSelect;
        auto row = Row::goodsPlugWithModel(goods, false);
        // The selection checks pick rows by kind, so the kind is set here by hand instead of by
        // composing a cart.
        row->enumModelType = Row::goodsRow;
        list.rows.push_back(row);
    }
    return list;
}

// The last argument decides the answer for a shop in which no line can be selected. That is the
// only case here where withNo and withYes differ.
TEST(TLFSCInfoPlugModel, ShopSelectionTruthTable)
{
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> lines;
        bool withNo;
        bool withYes;
    };
    // The count passed in includes unselectable lines. With one line selected and one
    // unselectable, count is 2 and the shop still counts as all selected, so the unselectable line
    // is taken off first.
    const Case cases[] = {
        { "all selected", { { "Y", "Y" }, { "Y", "Y" } }, true, true },
        { "one unselected", { { "Y", "Y" }, { "N", "Y" } }, false, false },
        { "unselectable lines are not needed", { { "Y", "Y" }, { "N", "N" } }, true, true },
        { "a selected flag on an unselectable line does not count", { { "Y", "N" }, { "N", "Y" } }, false, false },
        { "every line unselectable", { { "N", "N" }, { "Y", "N" } }, false, true },
        { "lower-case flags are no", { { "y", "Y" } }, false, false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto list = selectionRows(row.lines);
        auto count = static_cast<long>(row.lines.size());
        EXPECT_EQ(TLFSCInfoPlugModel::checkShopGoodsIsAllSelected(list, count, false, false), row.withNo);
        EXPECT_EQ(TLFSCInfoPlugModel::checkShopGoodsIsAllSelected(list, count, false, true), row.withYes);
    }

    // Both lines are unselected and unselectable for the server, so the result can change only
    // through the ticks: one of two is not enough, two of two are.
    auto editing = selectionRows({ { "N", "N" }, { "N", "N" } });
    EXPECT_FALSE(TLFSCInfoPlugModel::checkShopGoodsIsAllSelected(editing, 2, true, false));
    editing.rows[0]->isSelectedCell = true;
    EXPECT_FALSE(TLFSCInfoPlugModel::checkShopGoodsIsAllSelected(editing, 2, true, false));
    editing.rows[1]->isSelectedCell = true;
    EXPECT_TRUE(TLFSCInfoPlugModel::checkShopGoodsIsAllSelected(editing, 2, true, false))
        << "editing ticks count whatever the server's flags";
}

TEST(TLFSCInfoPlugModel, CartSelectionAndAnythingSelected)
{
    auto allSelected = selectionRows({ { "Y", "Y" } });
    auto unselectable = selectionRows({ { "N", "N" } });
    auto unselected = selectionRows({ { "N", "Y" } });
    TLFSCShopRowList empty;
    EXPECT_TRUE(TLFSCInfoPlugModel::checkSCGoodsIsAllSelectedInArray({}, {}, false)) << "an empty cart";
    // Row lists and counts are passed in the same order. A shop with only unselectable lines and a
    // shop without rows do not stop the cart from being all selected.
    EXPECT_TRUE(
        TLFSCInfoPlugModel::checkSCGoodsIsAllSelectedInArray({ allSelected, unselectable, empty }, { 1, 1, 0 }, false));
    EXPECT_FALSE(TLFSCInfoPlugModel::checkSCGoodsIsAllSelectedInArray(
        { allSelected, unselected, unselectable }, { 1, 1, 1 }, false));

    EXPECT_FALSE(TLFSCInfoPlugModel::checkSCGoodsIsAnyoneSelectedInArray({ unselected, empty }, false));
    EXPECT_TRUE(
        TLFSCInfoPlugModel::checkSCGoodsIsAnyoneSelectedInArray({ unselected, selectionRows({ { "Y", "N" } }) }, false))
        << "outside editing the server's flag counts, selectable or not";

    // The second row becomes an accessory and gets the only tick, so the first result must come
    // from it.
    auto withAccessory = selectionRows({ { "N", "Y" }, { "N", "Y" } });
    withAccessory.rows[1]->enumModelType = Row::accessoryRow;
    withAccessory.rows[1]->isSelectedCell = true;
    EXPECT_TRUE(TLFSCInfoPlugModel::checkSCGoodsIsAnyoneSelectedInArray({ withAccessory }, true));
    // Tick and server flag are now swapped: editing mode ignores the flag, and outside editing the
    // accessory row is ignored altogether.
    withAccessory.rows[1]->modelSCGoods()->goodIsSelected = "Y";
    withAccessory.rows[1]->isSelectedCell = false;
    EXPECT_FALSE(TLFSCInfoPlugModel::checkSCGoodsIsAnyoneSelectedInArray({ withAccessory }, true));
    EXPECT_FALSE(TLFSCInfoPlugModel::checkSCGoodsIsAnyoneSelectedInArray({ withAccessory }, false))
        << "accessory rows count only in editing mode";
}

TEST(TLFSCInfoPlugModel, EditingCopyAndRecount)
{
    auto reply = cart(Json::parse(R"({"isZhuoyaInterface": "Y", "shopCartInfoList": [
        {"isTulo": "Y", "freeMailTip": "免运费", "shopPromList": [{"promLabel": "满减", "promDesc": "满99减5"}],
         "normalCartGroups": [
            {"generalPromotions": [{"promLabel": "换购", "promDesc": "加1元换购"}],
             "itemList": [{"skuID": "a", "itemPromList": [{"promLabel": "直降", "promDesc": "直降100"}],
                           "peijianGoodsList": [{"skuID": "a1"}]}]},
            {"itemList": [{"skuID": "b"}]}]},
        {"isTulo": "N", "normalCartGroups": [{"itemList": [{"skuID": "c"}, {"skuID": "d"}]}]}]})"));
    auto composed = TLFSCInfoPlugModel::scInfoPlugWithModel(reply);
    // Row 3 is line a, after the tip, shop promotions and category row. It is ticked before the
    // copy to show that the copy starts without ticks.
    composed->shopInfoList[0].rows[3]->isSelectedCell = true;

    auto editing = Row::goodsPlugAryWithModelArray(composed->shopInfoList);
    ASSERT_EQ(editing.size(), 2u);
    // The copy drops kinds 0, 2 and 3 and keeps goods, accessories and separators, still in order.
    EXPECT_EQ(kinds(editing[0]), (std::vector<unsigned long> { 4, 5, 1, 4 }));
    EXPECT_EQ(editing[0].shop, composed->shopInfoList[0].shop);
    for (const auto& row : editing[0].rows) {
        if (row->enumModelType == Row::separatorRow)
            continue;
        EXPECT_TRUE(row->isEditingCell);
        EXPECT_FALSE(row->isSelectedCell);
        EXPECT_EQ(row->cellHeight(), 100) << "no info block while editing";
    }
    // The copy must hold new row objects. With shared ones, the editing marks and the reset tick
    // would reach the rows on display.
    EXPECT_NE(editing[0].rows[0], composed->shopInfoList[0].rows[3]);
    EXPECT_GT(composed->shopInfoList[0].rows[3]->cellHeight(), 100) << "the shown rows are untouched";

    // Acts as a deletion of line a and the whole second shop. What remains of the first shop is
    // a1, a separator and b, so its count is 1, and the emptied shop keeps its place with 0. The
    // total outside editing stays at 4.
    editing[1].rows.clear();
    editing[0].rows.erase(editing[0].rows.begin());
    TLFSCInfoPlugModel::updateMainItemsOfEditingStatusInArray(editing, *composed);
    EXPECT_EQ(composed->aryShopMainGoodsCount, (std::vector<long> { 1, 0 }));
    EXPECT_EQ(composed->intMainItemsInSCOfEditing, 1u);
    EXPECT_EQ(composed->intMainItemsInSC, 4u);
}

}
