/*
 * Registers the data types of the return application form with their properties, copies the
 * address types and turns a filled-in submission into request parameters. The copies go down level
 * by level: an overall address copies its county and town units through their own copy().
 * TLMWdtlTHHApplySubmit::parameters() reads the fields as they stand at the time of the call and
 * leaves out the empty ones, so a submission has to be filled in before it is called.
 */
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// Every property is given by the field's own identifier, so renaming a field means changing its
// entry here too. For TLMWdtlTHHApplySubmit the key strings in parameters() are spelled separately
// and do not follow such a rename.
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailSelectKV, TULO_PROPERTY(code), TULO_PROPERTY(name))
TULO_REGISTER_CLASS(
    TLMWdtlTHHApplyReturnMethod, TULO_PROPERTY(isSelected), TULO_PROPERTY(returnMethod), TULO_PROPERTY(isCanSelected))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailPageHideParam, TULO_PROPERTY(mailByUserAddress), TULO_PROPERTY(maslocType),
    TULO_PROPERTY(warrantType), TULO_PROPERTY(returnProdDetailAddress), TULO_PROPERTY(returnProdConsignee),
    TULO_PROPERTY(returnProdPhone), TULO_PROPERTY(returnProdPostCode), TULO_PROPERTY(orderId),
    TULO_PROPERTY(shippingGroupId), TULO_PROPERTY(commerceItemId), TULO_PROPERTY(itemDetailId))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailAddressKV, TULO_PROPERTY(addressCode), TULO_PROPERTY(addressName))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailAddressUnit, TULO_PROPERTY(addressLevel), TULO_PROPERTY(selectedAddressName),
    TULO_PROPERTY(selectedAddressCode), TULO_PROPERTY(selectedAddressInfoList))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailAddressOverall, TULO_PROPERTY(stateCode), TULO_PROPERTY(stateName),
    TULO_PROPERTY(cityCode), TULO_PROPERTY(cityName), TULO_PROPERTY(countyAddressInfo), TULO_PROPERTY(townAddressInfo),
    TULO_PROPERTY(strDetailAddress), TULO_PROPERTY(strName), TULO_PROPERTY(strTelephone))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetail, TULO_PROPERTY(userid), TULO_PROPERTY(md5str), TULO_PROPERTY(pageType),
    TULO_PROPERTY(tips), TULO_PROPERTY(returnType), TULO_PROPERTY(invoiceNum), TULO_PROPERTY(roReturnReason),
    TULO_PROPERTY(prodAppearance), TULO_PROPERTY(prodwrapper), TULO_PROPERTY(returnMethodInfoList),
    TULO_PROPERTY(baseAddressInfo), TULO_PROPERTY(replShipDeliveryAddressInfo), TULO_PROPERTY(pageHideParam))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailPromotion, TULO_PROPERTY(promotionTypeNo), TULO_PROPERTY(promotionTypeName),
    TULO_PROPERTY(promotionName), TULO_PROPERTY(promotionAmount), TULO_PROPERTY(quantity), TULO_PROPERTY(promotionDesc))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailProductUnit, TULO_PROPERTY(skuid), TULO_PROPERTY(prodName),
    TULO_PROPERTY(productid), TULO_PROPERTY(quantity), TULO_PROPERTY(imageurl), TULO_PROPERTY(proddetailurl),
    TULO_PROPERTY(salePrice), TULO_PROPERTY(colour), TULO_PROPERTY(returnItemRemindInfo), TULO_PROPERTY(maslocType))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailProduct, TULO_PROPERTY(returnItemPromotion), TULO_PROPERTY(returnItemBaseInfo))
TULO_REGISTER_CLASS(TLMWdtlTHHApplyDetailProductOverall, TULO_PROPERTY(returnItemOrderPromotionList),
    TULO_PROPERTY(returnItemList), TULO_PROPERTY(returnItemFreeItemList))
TULO_REGISTER_CLASS(TLMWdtlTHHApplySubmit, TULO_PROPERTY(returnType), TULO_PROPERTY(problemDesc),
    TULO_PROPERTY(attachment), TULO_PROPERTY(orderId), TULO_PROPERTY(shippingGroupId), TULO_PROPERTY(commerceItemId),
    TULO_PROPERTY(itemDetailId), TULO_PROPERTY(mailByUserAddress), TULO_PROPERTY(maslocType),
    TULO_PROPERTY(returnReason), TULO_PROPERTY(prodAppearance), TULO_PROPERTY(prodwrapper), TULO_PROPERTY(hasInvoice),
    TULO_PROPERTY(invoiceNum), TULO_PROPERTY(hasInspectionReport), TULO_PROPERTY(roUploadImageUrls),
    TULO_PROPERTY(returnMethod), TULO_PROPERTY(warrantType), TULO_PROPERTY(returnProdState),
    TULO_PROPERTY(returnProdCity), TULO_PROPERTY(returnProdCounty), TULO_PROPERTY(returnProdTown),
    TULO_PROPERTY(returnProdDetailAddress), TULO_PROPERTY(returnProdPostCode), TULO_PROPERTY(returnProdConsignee),
    TULO_PROPERTY(returnProdPhone), TULO_PROPERTY(replShipState), TULO_PROPERTY(replShipCity),
    TULO_PROPERTY(replShipCounty), TULO_PROPERTY(replShipTown), TULO_PROPERTY(replShipDetailAddress),
    TULO_PROPERTY(replShipPostCode), TULO_PROPERTY(replShipConsignee), TULO_PROPERTY(replShipPhone),
    TULO_PROPERTY(invokeFrom), TULO_PROPERTY(md5str))

Ref<TLMWdtlTHHApplyDetailAddressKV> TLMWdtlTHHApplyDetailAddressKV::copy() const
{
    // Makes an independent object: both strings are copied by value, so editing the copy leaves
    // the source as it was.
    auto made = std::make_shared<TLMWdtlTHHApplyDetailAddressKV>();
    made->addressCode = addressCode;
    made->addressName = addressName;
    return made;
}

// A field added to the type must be added here by hand, or copies will silently carry its default.
Ref<TLMWdtlTHHApplyDetailAddressUnit> TLMWdtlTHHApplyDetailAddressUnit::copy() const
{
    auto made = std::make_shared<TLMWdtlTHHApplyDetailAddressUnit>();
    made->addressLevel = addressLevel;
    made->selectedAddressName = selectedAddressName;
    made->selectedAddressCode = selectedAddressCode;
    // The list is assigned as it is, without calling copy() on its entries, unlike the units
    // inside an overall address.
    made->selectedAddressInfoList = selectedAddressInfoList;
    return made;
}

// Gives an address that can be edited apart from its source. The state, city and contact fields
// are plain assignments, while the county and town are objects of their own and need a copy each.
Ref<TLMWdtlTHHApplyDetailAddressOverall> TLMWdtlTHHApplyDetailAddressOverall::copy() const
{
    auto made = std::make_shared<TLMWdtlTHHApplyDetailAddressOverall>();
    made->stateCode = stateCode;
    made->stateName = stateName;
    made->cityCode = cityCode;
    made->cityName = cityName;
    // Assigning the reference itself would leave both addresses sharing one unit, so that choosing
    // another county in the copy would also change the source. With copy(), a new
    // selectedAddressCode in one stays there. A unit that is not set stays null in the copy.
    made->countyAddressInfo = countyAddressInfo ? countyAddressInfo->copy() : nullptr;
    made->townAddressInfo = townAddressInfo ? townAddressInfo->copy() : nullptr;
    made->strDetailAddress = strDetailAddress;
    made->strName = strName;
    made->strTelephone = strTelephone;
    return made;
}

// Builds a JSON object with one string entry for each field that is not empty. Nothing is checked,
// converted or computed on the way, and md5str goes in like any other field, so whoever fills in
// the object is responsible for its values.
Json TLMWdtlTHHApplySubmit::parameters() const
{
    // Pairs each parameter name with the address of its field, which avoids copying the strings;
    // the pointers are used only during this call. Since all fields have the same type, a name
    // paired with the wrong field still compiles. A new field needs an entry here as well as in
    // the registration above, or it is never sent.
    const std::pair<const char*, const std::string*> fields[] = { { "returnType", &returnType },
        { "problemDesc", &problemDesc }, { "attachment", &attachment }, { "orderId", &orderId },
        { "shippingGroupId", &shippingGroupId }, { "commerceItemId", &commerceItemId },
        { "itemDetailId", &itemDetailId }, { "mailByUserAddress", &mailByUserAddress }, { "maslocType", &maslocType },
        { "returnReason", &returnReason }, { "prodAppearance", &prodAppearance }, { "prodwrapper", &prodwrapper },
        { "hasInvoice", &hasInvoice }, { "invoiceNum", &invoiceNum }, { "hasInspectionReport", &hasInspectionReport },
        { "roUploadImageUrls", &roUploadImageUrls }, { "returnMethod", &returnMethod }, { "warrantType", &warrantType },
        { "returnProdState", &returnProdState }, { "returnProdCity", &returnProdCity },
        { "returnProdCounty", &returnProdCounty }, { "returnProdTown", &returnProdTown },
        { "returnProdDetailAddress", &returnProdDetailAddress }, { "returnProdPostCode", &returnProdPostCode },
        { "returnProdConsignee", &returnProdConsignee }, { "returnProdPhone", &returnProdPhone },
        { "replShipState", &replShipState }, { "replShipCity", &replShipCity }, { "replShipCounty", &replShipCounty },
        { "replShipTown", &replShipTown }, { "replShipDetailAddress", &replShipDetailAddress },
        { "replShipPostCode", &replShipPostCode }, { "replShipConsignee", &replShipConsignee },
        { "replShipPhone", &replShipPhone }, { "invokeFrom", &invokeFrom }, { "md5str", &md5str } };
    // Starting from an explicit object makes a submission with no filled field come out as {}; a
    // default Json would stay null.
    Json params = Json::object();
    // An empty field is omitted, not sent as "". With returnType "1", invoiceNum "0" and the rest
    // empty, the result holds just those two, because "0" is a value and not an empty string.
    for (auto& [name, value] : fields)
        if (!value->empty())
            params[name] = *value;
    return params;
}
