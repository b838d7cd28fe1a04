#include "src/cart/TLFSCHomeVC.h"

#include "src/cart/TLFSCHomeRequest.h"

// FIXME: placeholder bodies so that the screen links; the cart operations replace them.

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(unsigned long type, const Json& params, bool isHaiWaiGou)
{
    req_SCQueryInfo_URL_Type(type, params, Json(), nullptr, view(), isHaiWaiGou);
}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(unsigned long type, const Ref<UIView>& inView, bool isHaiWaiGou)
{
    req_SCQueryInfo_URL_Type(type, Json(), Json(), nullptr, inView, isHaiWaiGou);
}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(unsigned long type, const Json& params, Completion completion, bool isHaiWaiGou)
{
    req_SCQueryInfo_URL_Type(type, params, Json(), std::move(completion), view(), isHaiWaiGou);
}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(
    unsigned long type, const Json& params, const Json& otherDict, Completion completion, bool isHaiWaiGou)
{
    req_SCQueryInfo_URL_Type(type, params, otherDict, std::move(completion), view(), isHaiWaiGou);
}

void TLFSCHomeVC::req_SCQueryInfo_URL_Type(
    unsigned long, const Json&, const Json&, Completion, const Ref<UIView>&, bool)
{
}

void TLFSCHomeVC::handleReqSuccessEvent(TLFSCHomeRequest&) { }
void TLFSCHomeVC::handleReqSuccessEventOfCollection(TLFSCHomeRequest&, Completion) { }
void TLFSCHomeVC::handleReqSuccessEventOfDelete(TLFSCHomeRequest&, Completion) { }
void TLFSCHomeVC::handleReqFailedEvent(TLFSCHomeRequest&, Completion) { }
void TLFSCHomeVC::handleReqFailedEvent(TLFSCHomeRequest& request) { handleReqFailedEvent(request, nullptr); }
