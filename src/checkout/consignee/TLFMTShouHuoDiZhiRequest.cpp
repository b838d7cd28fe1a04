/*
 * Gives each address request its URL and, for deleting and setting the default, its parameters.
 * The two account-list requests also turn a successful reply into records: a wrapper model reads
 * idHandleredResult and its list replaces maryDiZhi. The checkout list leaves its reply for the
 * caller to read.
 */
#include "src/checkout/consignee/TLFMTShouHuoDiZhiRequest.h"

#include "src/checkout/area/TLFAddressViewShouHuoDiZhiModel.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFMTShouHuoDiZhiRequest)
TULO_REGISTER_CLASS(TLFProfileAddressListRq)
TULO_REGISTER_CLASS(TLFAddressListRequest)
TULO_REGISTER_CLASS(TLFMTDelShouHuoDiZhiRequest)
TULO_REGISTER_CLASS(TLFMTSaveShouHuoDiZhiRequest)

namespace {

// The default URL is asked for at each call, so a change of it reaches the next request.
std::string consigneeURL(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

}

std::string TLFMTShouHuoDiZhiRequest::getStrRequestURL() { return consigneeURL("/profile/addressList.jsp"); }

void TLFMTShouHuoDiZhiRequest::handleReqSuccResult()
{
    // The base handling runs first, because the lines below read idHandleredResult.
    SBRequest::handleReqSuccResult();
    auto wrapper = std::make_shared<TLMMTShouHuoDiZhiModel>();
    wrapper->toSelf(idHandleredResult);
    maryDiZhi = wrapper->addressList;
}

std::string TLFProfileAddressListRq::getStrRequestURL() { return consigneeURL("/profile/addressList.jsp"); }

void TLFProfileAddressListRq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A new wrapper for each reply keeps records of an earlier one from mixing in.
    auto wrapper = std::make_shared<TLFAddressViewShouHuoDiZhiModel>();
    wrapper->toSelf(idHandleredResult);
    maryDiZhi = wrapper->addressList;
}

std::string TLFAddressListRequest::getStrRequestURL() { return consigneeURL("/order/checkout/addressList.jsp"); }

std::string TLFMTDelShouHuoDiZhiRequest::getStrRequestURL() { return consigneeURL("/profile/removeAddress.jsp"); }

Json TLFMTDelShouHuoDiZhiRequest::getDicParam() { return Json { { "id", strId.value_or("") } }; }

std::string TLFMTSaveShouHuoDiZhiRequest::getStrRequestURL() { return consigneeURL("/profile/saveDefaultAddress.jsp"); }

Json TLFMTSaveShouHuoDiZhiRequest::getDicParam() { return Json { { "nikename", strId.value_or("") } }; }
