/*
 * Builds the coupon list's address by appending its fixed path to the mobile API base.
 */
#include "src/account/points/TLRMDJFConvertCouponListReq.h"

#include "src/account/funds/FundsSupport.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLRMDJFConvertCouponListReq)

std::string TLRMDJFConvertCouponListReq::getStrRequestURL() { return FundsSupport::mobileAPIBase() + path; }
