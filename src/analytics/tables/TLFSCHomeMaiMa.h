#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <vector>

// The tracking table of the cart and the start of the shopping flow. An instance turns the rows of the last
// cart reply into product entries, kept in five lists for the checkout screens, and sends page states and
// actions from records in the table's own form ("pageName", "channel", "prop1"..., "events", "products");
// the class methods send the cart's actions. Main thread.
class TLFSCHomeMaiMa final : public NSObject {
    TULO_OBJECT(TLFSCHomeMaiMa, NSObject)
public:
    // One shop's cart rows, in display order. The rows are the cart's row models, read by name ("enumModelType",
    // "modelSCGoods" and the goods' "skuID", "goodsCount", "totalPrice", "isHaiWaiGoods", "goodIsSelected"),
    // since the cart sits above this layer.
    using ShopRows = std::vector<Ref<NSObject>>;
    // What the lists keep of one goods row, for a caller that has the cart's models at hand: the same lists
    // without reading every row by name.
    struct GoodsLine {
        std::string skuID;
        long long goodsCount { 0 };
        std::string totalPrice; // Decimal text.
        bool isSelected { false };
        bool isOverseas { false };
    };
    using ShopGoodsLines = std::vector<GoodsLine>;

    // Rebuilds the five lists from the goods rows (kinds 4 and 5) of the cart; other rows are passed over.
    void parserMaiMa(const std::vector<ShopRows>& shopInfoList);
    // The same from the goods rows alone, in display order.
    void parserMaiMa(const std::vector<ShopGoodsLines>& shopGoodsLines);
    // Type 1 page keys with "&&events" and "&&products", type 2 the page keys alone, type 3 also "eVar5",
    // "eVar6" and "eVar11"; nothing for another type or a null record.
    void sendState(const Json& record, int type);
    // An action named by the record's "events", carrying it and its "products"; nothing for a null record.
    void sendEvents(const Json& ignored, const Json& record);
    // The dictionary unchanged under the name ("" when null); nothing unless it is a non-empty dictionary.
    void sendAction(const Json& name, const Json& dictionary);
    // One full entry per goods dictionary ("skuID", "goodsCount", "totalPrice").
    Json parserMaiMaDataTXDD(const Json& goodsList);
    // Full and short entries of every item of a raw cart reply's "normalCartGroups"/"itemList".
    Json parserMaiMaData(const Json& replyGroups);
    Json parserMaiMaDataSkuID(const Json& replyGroups);

    // The cart page record in the table's form, listing the short entries, with the "prop27" of the second
    // argument. Builds, does not send.
    static Json appCountSendState(const Json& shortEntries, const Json& superPageName);

    // The warranty button: "购买延保" or "修改延保"; any other title sends an empty name.
    static void sendMaiMaForYanBao(const Json& title);
    static void sendMaiMaFor2LingQuan();
    static void sendMaiMaFor2LingQuanSuccess();
    static void sendMaiMaForGoToThirdShop(const Json& ignored);
    static void sendMaiMaForGuessLikeShowButton();
    static void sendMaiMaForGuessLikeGoToGoodsDetail();
    static void sendMaiMaForXiuGaiYouHui(const Json& promFlag);
    static void sendMaiMaForHuanGou(const Json& huangouFlag);
    // After moving a goods to the favourites and after deleting it: the dictionary's "maima" is its SKU id.
    static void sendMaimaDataCollectionHandle(const Json& dictionary);
    static void sendMaimaDeleteGoodsHandle(const Json& dictionary);
    // After a count change, with the request's parameters; nothing unless "cartModifyList" is a list.
    static void sendMaimaDataModifyHandle(const Json& parameters);

    // Null until the first parse, then arrays of entry texts.
    Json aryMaiMaSkuID4SC;
    Json aryMaiMaSkuID4Order;
    Json aryMaiMa4SYT;
    Json aryHWGMaiMaSkuID4Order;
    Json aryHWGMaiMa4SYT;
};
