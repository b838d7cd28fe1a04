/*
 * Feeds hand-written JSON to product reply models through toSelf, without sending a request. The
 * first test follows a list from the one element it holds when the model is built to what mapping
 * leaves in it. The second covers conversion between text and numbers, and what a missing key
 * reads as.
 */
#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDHistoryModel.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGoodsDetailTicket.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(ProductReplyModels, FreshModelsHoldOnePrototypeEachThatMappingReplaces)
{
    auto smartBuy = std::make_shared<TLMPTGDSmartBuyList>();
    auto tickets = std::make_shared<TLMPTGoodsDetailTicket>();
    auto appraise = std::make_shared<TLMPTGDAppraise>();
    auto sku = std::make_shared<TLMPTGDSkuItem>();
    auto inventory = std::make_shared<TLMPTGDInventory>();
    // These sizes have to be read before the first toSelf call, because mapping replaces the
    // lists.
    EXPECT_EQ(smartBuy->smartBuyList.size(), 1u);
    EXPECT_EQ(tickets->tickets.size(), 1u);
    EXPECT_EQ(appraise->showPictureList.size(), 1u);
    EXPECT_EQ(appraise->showPictureList[0]->imageUrl, Json({ "" }));
    EXPECT_EQ(sku->goodsImgUrlList, Json({ "" }));
    EXPECT_EQ(inventory->promList.size(), 1u);

    smartBuy->toSelf(Json::parse(R"({"totalCount":2,"smartBuyList":[{"sbOriginName":"甲"},{"sbOriginName":"乙"}]})"));
    ASSERT_EQ(smartBuy->smartBuyList.size(), 2u);
    EXPECT_EQ(smartBuy->smartBuyList[1]->sbOriginName, "乙");
    tickets->toSelf(Json::parse(R"({"ticketType":2,"merchantName":null})"));
    EXPECT_TRUE(tickets->tickets.empty()) << "a missing list is empty, never the prototype";
    EXPECT_EQ(tickets->ticketType, 2);

    // A source that is no dictionary empties the lists and keeps the rest.
    appraise->appraiseNum = 7;
    // An array has no keys to look up. Setting 7 by hand beforehand tells a field that was left
    // alone from one reset to 0.
    appraise->toSelf(Json::array());
    EXPECT_TRUE(appraise->showPictureList.empty());
    EXPECT_EQ(appraise->appraiseNum, 7);
}

TEST(ProductReplyModels, TextsTakeNumbersAndIntegersAre64Bit)
{
    auto ticket = std::make_shared<TLMPTGoodsDetailTicketItem>();
    // Two types are crossed here: the number 50 has to arrive as the text "50", and the text "2"
    // as the integer 2.
    ticket->toSelf(Json::parse(R"({"denomination":50,"ticketState":"2","code":"C-1"})"));
    EXPECT_EQ(ticket->denomination, "50");
    EXPECT_EQ(ticket->ticketState, 2);

    auto entry = std::make_shared<TLMPTGDEntryInfo>();
    entry->toSelf(Json::parse(R"({"activityDate":4102444800000})"));
    EXPECT_EQ(entry->activityDate, 4102444800000LL) << "milliseconds beyond 32 bits";
    entry->toSelf(Json::object());
    EXPECT_EQ(entry->activityType, 0) << "a missing integer is 0, never the 32-bit maximum";

    auto history = std::make_shared<TLMPTGDHistoryModel>();
    // GOODSNAME is left out of the source, so the check on it covers a text without a key.
    history->toSelf(Json::parse(R"({"GOODSID":"A1","SALEPRICE":"99.5","SKUID":"S1"})"));
    EXPECT_EQ(history->GOODSID, "A1");
    EXPECT_EQ(history->GOODSNAME, "");
    EXPECT_EQ(history->SALEPRICE, "99.5");
}

}
