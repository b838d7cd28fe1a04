/*
 * Registers the models of the product show reply and gives their lists a starting element. The
 * constructors nest: a new TLMPTGDProductShow holds one SKU, which in turn holds one picture text
 * and one attribute, and one sales property with one value. A list of length one in a fresh object
 * is therefore no sign that a reply was read.
 */
#include "src/product/TLMPTGDProductShow.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMPTGDProdctItemInfo, TULO_PROPERTY(goodsName), TULO_PROPERTY(goodsNo), TULO_PROPERTY(skuID),
    TULO_PROPERTY(brandName), TULO_PROPERTY(brandId), TULO_PROPERTY(firstCategoryName),
    TULO_PROPERTY(secondCategoryName), TULO_PROPERTY(thirdCategoryName), TULO_PROPERTY(firstCategoryId),
    TULO_PROPERTY(secondCategoryId), TULO_PROPERTY(thirdCategoryID), TULO_PROPERTY(state), TULO_PROPERTY(isBbc))

TULO_REGISTER_CLASS(TLMPTGDBbcShopInfo, TULO_PROPERTY(bbcShopId), TULO_PROPERTY(bbcShopName),
    TULO_PROPERTY(bbcShopImgURL), TULO_PROPERTY(shopLevel), TULO_PROPERTY(shopHeat), TULO_PROPERTY(shopType),
    TULO_PROPERTY(supplierNo), TULO_PROPERTY(productScore), TULO_PROPERTY(serviceScore), TULO_PROPERTY(deliverySpeed),
    TULO_PROPERTY(fnShopUrl), TULO_PROPERTY(isOn), TULO_PROPERTY(shopGoodsNum))

TULO_REGISTER_CLASS(TLMPTGDAttribute, TULO_PROPERTY(saName), TULO_PROPERTY(saValue))

TULO_REGISTER_CLASS(TLMPTGDSkuItem, TULO_PROPERTY(skuID), TULO_PROPERTY(skuName), TULO_PROPERTY(onSale),
    TULO_PROPERTY_CLASS(goodsImgUrlList, "NSArray"), TULO_PROPERTY(attributeList))

TLMPTGDSkuItem::TLMPTGDSkuItem()
{
    // The picture list is plain Json, so its prototype is an empty text where the typed lists hold
    // an object.
    goodsImgUrlList = Json::array({ "" });
    attributeList = { std::make_shared<TLMPTGDAttribute>() };
}

TULO_REGISTER_CLASS(
    TLMPTGDPEntryItem, TULO_PROPERTY(pTitle), TULO_PROPERTY(icon), TULO_PROPERTY(title), TULO_PROPERTY(url))

TULO_REGISTER_CLASS(TLMPTGDSaleAttr, TULO_PROPERTY(title), TULO_PROPERTY(target), TULO_PROPERTY(src),
    TULO_PROPERTY(weight), TULO_PROPERTY(teleInfo))

TULO_REGISTER_CLASS(TLMPTGDSalesProperty, TULO_PROPERTY(attrName), TULO_PROPERTY(attrID), TULO_PROPERTY(attrList))

TLMPTGDSalesProperty::TLMPTGDSalesProperty() { attrList = { std::make_shared<TLMPTGDSaleAttr>() }; }

TULO_REGISTER_CLASS(TLMPTGDProductShow, TULO_PROPERTY(itemInfo), TULO_PROPERTY(bbcShopInfo), TULO_PROPERTY(skuList),
    TULO_PROPERTY(pEntryList), TULO_PROPERTY(salesPropertyList))

TLMPTGDProductShow::TLMPTGDProductShow()
{
    // Only the lists are seeded; itemInfo and bbcShopInfo stay null until set, so code that builds
    // this model by hand has to replace these elements, not append to them.
    skuList = { std::make_shared<TLMPTGDSkuItem>() };
    pEntryList = { std::make_shared<TLMPTGDPEntryItem>() };
    salesPropertyList = { std::make_shared<TLMPTGDSalesProperty>() };
}
