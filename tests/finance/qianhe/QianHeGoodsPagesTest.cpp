// The QianHe catalogue sells the store's goods as their goods pages sell them: each product's SKUs, their sales
// attributes and their prices are the goods page's.
#include "demo/store/routes/DemoCatalogue.h"
#include "src/finance/qianhe/TLMQHDetail.h"
#include "src/finance/qianhe/TLMQHGoodInf.h"
#include "src/finance/qianhe/TLMQHHomeList.h"
#include "src/finance/qianhe/TLRQHDetail.h"
#include "src/finance/qianhe/TLRQHHomeList.h"
#include "tests/finance/qianhe/QianHeServiceFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Walks the service's product list and holds each product against its goods page: first the list
// price of the SKU it names, then, through the detail request, every SKU the product offers.
// DemoCatalogue supplies the goods page side and the QianHe requests the other, so a change to
// either set of data shows up here.
class QianHeGoodsPages : public QianHeServiceTest { };

// A SKU's sales attributes as "name=value;" pairs, in their order.
std::string attributesText(const Json& attributes, const char* nameKey, const char* valueKey)
{
    // Flattening to one text lets a single comparison cover names, values and their order. Two
    // attributes a=1 and b=2 give "a=1;b=2;", and a key that is absent leaves its side of the "="
    // empty.
    std::string text;
    for (const auto& attribute : attributes)
        text += attribute.value(nameKey, "") + "=" + attribute.value(valueKey, "") + ";";
    return text;
}

}

TEST_F(QianHeGoodsPages, EveryProductsSkusAndPricesAreItsGoodsPages)
{
    size_t products = 0;
    for (long long page = 1; page <= 2; ++page) {
        auto list = std::make_shared<TLRQHHomeList>();
        list->intStartIndex = page;
        ASSERT_TRUE(start(*list));
        for (const auto& product : list->modQHList->proList) {
            ++products;
            SCOPED_TRACE(product->productId + " " + product->skuId);
            auto shown = DemoCatalogue::goodsPageSku(product->productId, product->skuId);
            ASSERT_TRUE(shown.is_object()) << "its goods page sells that SKU";
            EXPECT_EQ(product->proPrice, shown.value("price", "?"));

            // The goods page's own SKUs (where it defines them) with their attributes, by id.
            std::map<std::string, std::string> pageSkus;
            // A SKU marked unsellable, or with no mark at all, stays out of the map, so a detail
            // that offers it fails below.
            for (const auto& sku : DemoCatalogue::goodsPageSkus(product->productId))
                if (sku.value("isSellable", false))
                    pageSkus[sku.value("skuID", "")] = attributesText(sku["attributes"], "name", "value");

            auto detail = std::make_shared<TLRQHDetail>();
            detail->strProductId = product->productId;
            ASSERT_TRUE(start(*detail));
            // The detail is asked for again with each SKU chosen, because proPrice belongs to the
            // chosen SKU and the first reply speaks for one choice only.
            for (const auto& sku : detail->modQHGoonInf->skuList) {
                auto skuID = sku.value("skuID", "");
                auto chosen = std::make_shared<TLRQHDetail>();
                chosen->strProductId = product->productId;
                chosen->strSkuId = skuID;
                ASSERT_TRUE(start(*chosen));
                EXPECT_EQ(chosen->modQHGoonInf->proPrice,
                    DemoCatalogue::goodsPageSku(product->productId, skuID).value("price", "?"))
                    << skuID;
                // With no sellable SKUs defined on the goods page there are no attributes to
                // compare, and the price check above is all that applies.
                if (pageSkus.empty())
                    continue;
                ASSERT_TRUE(pageSkus.contains(skuID)) << skuID << " is not sold on its goods page";
                EXPECT_EQ(attributesText(sku.value("attributeList", Json::array()), "saName", "saValue"),
                    pageSkus[skuID]);
            }
        }
    }
    // Guards against a pass over empty lists: page 1 brings 10 products and page 2 the other 3.
    EXPECT_EQ(products, 13u);
}
