/*
 * Registers the models that make up the inventory reply: price and stock, presale and reservation,
 * freight and services, features, activities, promotions, bundles and extras. TLMPTGDInventory is
 * the root, and the other models hang below it as nested objects or list elements. Constructors
 * seed the list members with one blank element, so a new object's lists are not empty.
 */
#include "src/product/TLMPTGDInventory.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// A presale holds a list of price steps, each with its own number of people, price and current
// mark. The list starts with one blank step, so its size is 1 before any data is filled in.
TULO_REGISTER_CLASS(
    TLMPTGDPreSellPriceStep, TULO_PROPERTY(personNum), TULO_PROPERTY(prePrice), TULO_PROPERTY(isCurrent))

TULO_REGISTER_CLASS(TLMPTGDPreSellInfo, TULO_PROPERTY(presellId), TULO_PROPERTY(prePrice), TULO_PROPERTY(preState),
    TULO_PROPERTY(startDateBegin), TULO_PROPERTY(preSellServerDate), TULO_PROPERTY(residueStartDate),
    TULO_PROPERTY(residueEndDate), TULO_PROPERTY(shipmentsDate), TULO_PROPERTY(deposit), TULO_PROPERTY(preSellNum),
    TULO_PROPERTY(presellPriceStep))

TLMPTGDPreSellInfo::TLMPTGDPreSellInfo() { presellPriceStep = { std::make_shared<TLMPTGDPreSellPriceStep>() }; }

// Presale and reservation are separate nested objects of the item info. The smart buy sheet reads
// skuPriceDesc from that item info and passes it on as text.
TULO_REGISTER_CLASS(TLMPTGDReserveInfo, TULO_PROPERTY(reservePrice), TULO_PROPERTY(reservePriceDesc),
    TULO_PROPERTY(reserveState), TULO_PROPERTY(userReserveState), TULO_PROPERTY(rushBuyDelayEndTime),
    TULO_PROPERTY(reserveDelayEndTime), TULO_PROPERTY(reserveRushBuyServerDate))

TULO_REGISTER_CLASS(TLMPTGDInventoryItemInfo, TULO_PROPERTY(cpsUrl), TULO_PROPERTY(goodsNo), TULO_PROPERTY(goodsType),
    TULO_PROPERTY(skuID), TULO_PROPERTY(stockNum), TULO_PROPERTY(stockNumDesc), TULO_PROPERTY(stockState),
    TULO_PROPERTY(stockStateDesc), TULO_PROPERTY(goodsMaxCount), TULO_PROPERTY(favoriteId), TULO_PROPERTY(istlp),
    TULO_PROPERTY(skuPrice), TULO_PROPERTY(skuPriceDesc), TULO_PROPERTY(skuPriceType), TULO_PROPERTY(mobilePriceRatio),
    TULO_PROPERTY(preSellInfo), TULO_PROPERTY(reserveInfo), TULO_PROPERTY(promDesc), TULO_PROPERTY(teleId),
    TULO_PROPERTY(teleInfo))

TULO_REGISTER_CLASS(TLMPTGDSupportService, TULO_PROPERTY(serviceType), TULO_PROPERTY(serviceName),
    TULO_PROPERTY(serviceDesc), TULO_PROPERTY(serviceSort))

TULO_REGISTER_CLASS(TLMPTGDExpressInfo, TULO_PROPERTY(fee), TULO_PROPERTY(feeDesc), TULO_PROPERTY(freightUH),
    TULO_PROPERTY(freightLH), TULO_PROPERTY(supportService))

TLMPTGDExpressInfo::TLMPTGDExpressInfo() { supportService = { std::make_shared<TLMPTGDSupportService>() }; }

// The three models registered here have no constructor in this group; only TLMPTGDFeatureInfo,
// which owns the lists, seeds blank elements.
TULO_REGISTER_CLASS(TLMPTGDFeaInfoList, TULO_PROPERTY(feaType), TULO_PROPERTY(feaDesc))

TULO_REGISTER_CLASS(TLMPTGDWithOutPayInfo, TULO_PROPERTY(isWithOutPay), TULO_PROPERTY(withOutPayDesc))

TULO_REGISTER_CLASS(TLMPTGDWarranty, TULO_PROPERTY(displayName), TULO_PROPERTY(warrantyProId),
    TULO_PROPERTY(warrantySkuId), TULO_PROPERTY(warrantyQuantity), TULO_PROPERTY(warrantyYears), TULO_PROPERTY(price),
    TULO_PROPERTY(type))

TULO_REGISTER_CLASS(TLMPTGDFeatureInfo, TULO_PROPERTY(feaInfoList), TULO_PROPERTY(pEntryUrl),
    TULO_PROPERTY(WithOutPayInfo), TULO_PROPERTY(warrantyList))

TLMPTGDFeatureInfo::TLMPTGDFeatureInfo()
{
    // Each list gets an element of its own class, so a new list member added to this model needs
    // its own seed to start out like these two.
    feaInfoList = { std::make_shared<TLMPTGDFeaInfoList>() };
    warrantyList = { std::make_shared<TLMPTGDWarranty>() };
}

// giftArray is raw JSON and is registered with its array class. It starts as one empty text, so a
// promotion that was never filled still reports one gift entry.
TULO_REGISTER_CLASS(TLMPTGDEntryInfo, TULO_PROPERTY(activityType), TULO_PROPERTY(activityId),
    TULO_PROPERTY(skuActivityPrice), TULO_PROPERTY(activityDate), TULO_PROPERTY(state), TULO_PROPERTY(activityDesc))

TULO_REGISTER_CLASS(TLMPTGDProm, TULO_PROPERTY(promId), TULO_PROPERTY(promType), TULO_PROPERTY(promTitle),
    TULO_PROPERTY(promDesc), TULO_PROPERTY(promLabel), TULO_PROPERTY_CLASS(giftArray, "NSArray"),
    TULO_PROPERTY(skuThumbImgUrl))

TLMPTGDProm::TLMPTGDProm() { giftArray = Json::array({ "" }); }

// The registered names must match the members exactly, spelling included, because the macro takes
// the member's identifier; renaming one means changing both places.
TULO_REGISTER_CLASS(TLMPTGDSuit, TULO_PROPERTY(categroyID), TULO_PROPERTY(productID), TULO_PROPERTY(skuID),
    TULO_PROPERTY(name), TULO_PROPERTY(imgUrl), TULO_PROPERTY(listPrice), TULO_PROPERTY(matchprice),
    TULO_PROPERTY(matchpriceDesc), TULO_PROPERTY(savePrice), TULO_PROPERTY(savePriceDesc))

TULO_REGISTER_CLASS(TLMPTGDPromotionBundle, TULO_PROPERTY(pid), TULO_PROPERTY(suits))

TLMPTGDPromotionBundle::TLMPTGDPromotionBundle() { suits = { std::make_shared<TLMPTGDSuit>() }; }

// The extras group the quick buy value with the subsidy object. At the root only promList is
// seeded; the page checks itemInfo for null before reading it, and new users of the inventory need
// the same check.
TULO_REGISTER_CLASS(TLMPTGDSubsidyInfo, TULO_PROPERTY(isBuTie), TULO_PROPERTY(buTieDesc), TULO_PROPERTY(buTieUrl))

TULO_REGISTER_CLASS(TLMPTGDInventoryExtras, TULO_PROPERTY(quickBuy), TULO_PROPERTY(subsidyInfo))

TULO_REGISTER_CLASS(TLMPTGDInventory, TULO_PROPERTY(itemInfo), TULO_PROPERTY(expressInfo), TULO_PROPERTY(featureInfo),
    TULO_PROPERTY(entryInfo), TULO_PROPERTY(promList), TULO_PROPERTY(promotionBundle), TULO_PROPERTY(extras))

TLMPTGDInventory::TLMPTGDInventory() { promList = { std::make_shared<TLMPTGDProm>() }; }
