/*
 * Takes the request's parameters from the submit record, or an empty object when no record is set.
 * Reply handling stays with SBRequest.
 */
#include "src/orders/returns/TLRWdtlTHHApplySubmit.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHApplySubmit)

std::string TLRWdtlTHHApplySubmit::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRWdtlTHHApplySubmit::getDicParam() { return modelSubmit ? modelSubmit->parameters() : Json::object(); }
