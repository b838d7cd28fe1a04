#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <string>

// Cancels a cinema order of the logged-in user ("order_cancel"); " " stands for no user. `userID` is not sent.
class TLCancelOrderRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLCancelOrderRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::string orderID;
    std::string userID;
};

// Asks the cinema service to send an order's codes to a phone by SMS ("order_SMSDeliveryNotify"). All three must be
// set. The phone number is never logged.
class TLSendOrderSMSDeliveryNotifyRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLSendOrderSMSDeliveryNotifyRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::string phone;
    std::string orderID;
    std::string siteOrderNo;
};
