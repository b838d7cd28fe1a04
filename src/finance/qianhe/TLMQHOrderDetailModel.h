#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// One QianHe order: its state, consignee, goods, investment, order and invoice facts.
class TLMQHOrderDetailModel : public SBModel {
    TULO_OBJECT(TLMQHOrderDetailModel, SBModel)
public:
    std::string orderStatus;
    std::string orderStatus_column;
    std::string proOrderId;
    std::string orderId;
    std::string p2pOrderId;
    std::string orderCreateTime;
    std::string packageNm;
    std::string packageRate;
    std::string investPeriod;
    std::string investPeriodUnit;
    std::string payAmount_column;
    std::string userProfit;
    std::string rateStopTm;
    std::string paybankcode_colunm;
    std::string buyMoney;
    std::string buyMoney_column;
    std::string consignee;
    std::string phone;
    std::string address;
    std::string proNm;
    Json mainProImages; // Texts.
    std::string shopIcon;
    std::string shopName;
    std::string serviceTel;
    std::string isInvoice;
    std::string invoiceType;
    std::string head;
    std::string invoiceContent;
    std::string payExpireTime;
    std::string proId;
    std::string productId;
    std::string skuId;
    std::string proDesc;
    std::string proStat;
    std::string proUptime;
    Json subProImages; // Texts.
    std::string proPrice;
    std::string serverMessage;
    std::string payAmount;
    std::string userNo;
    std::string tuloAccount;
    Json statusHistories; // Texts.
    // Heights in points of the multi-line texts, measured when the reply is read; not part of the reply.
    double fltAddress { 0 };
    double fltGoodsName { 0 };
    double fltPackageNm { 0 };
    double fltOrderID { 0 };
    double fltDate { 0 };
    double fltHead { 0 };
    double fltQHOrderID { 0 };
};
