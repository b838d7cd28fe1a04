/*
 * Builds the exchange's address from the mobile API base and its path.
 */
#include "src/account/points/TLRMDJFConvertReq.h"

#include "src/account/funds/FundsSupport.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLRMDJFConvertReq)

std::string TLRMDJFConvertReq::getStrRequestURL() { return FundsSupport::mobileAPIBase() + path; }
