#pragma once

// The kind of checkout, carried as "businessType" by the checkout requests; 0 means never set and reads as 1.
// The address screens add their own values on top of the fill orders'.
enum TLFillOrderBusinessType : unsigned long {
    TLFillOrderBusinessTypeUnset = 0,
    TLFillOrderBusinessTypeNormal = 1,
    TLFillOrderBusinessTypeGroupBuy = 2,
    TLFillOrderBusinessTypeFlashSale = 3,
    TLFillOrderBusinessTypePresale = 4,
    TLFillOrderBusinessTypeOverseas = 7,
    TLFillOrderBusinessTypeBuyNow = 8,
    TLFillOrderBusinessTypePhysicalCard = 9,
    // Electronic prepaid cards; for the address editor, the invoice mailing address of that order.
    TLFillOrderBusinessTypeElectronicCard = 10,
    TLFillOrderBusinessTypeContractPhone = 11,
    // The energy-subsidy order's delivery address.
    TLFillOrderBusinessTypeSubsidyAddress = 100,
    // The consignee of an unshipped order being modified.
    TLFillOrderBusinessTypeOrderModify = 200,
    // The account-centre address list; 202 while it serves the air-ticket fill order.
    TLFillOrderBusinessTypeAccountList = 201,
    TLFillOrderBusinessTypeAirTicketList = 202,
};

// The stored value of a business type: an unset one becomes ordinary.
inline unsigned long tlFillOrderBusinessTypeOrNormal(unsigned long type)
{
    return type == TLFillOrderBusinessTypeUnset ? TLFillOrderBusinessTypeNormal : type;
}
