#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>

// The invoice choices of the checkout. The lists and records are the reply's own mutable records: the invoice
// screen keeps the buyer's whole choice in them ("selected", typed titles, mailing data).
class TLFQueryUnionInvoiceV2Model : public SBModel {
    TULO_OBJECT(TLFQueryUnionInvoiceV2Model, SBModel)
public:
    // "Y": the order may go without an invoice.
    std::string isSuportNoInvoice;
    // Need-invoice choices: code "0" an invoice, "1" none.
    Json invoiceBox = Json::array();
    // Invoice types: "0" ordinary, "1" electronic, "2" VAT; with "invoiceHead" titles and a "declare".
    Json invoiceTypeBox = Json::array();
    std::string eleInvoiceMobile;
    // "vatInvoiceAptitude" (read only) and "vatInvoiceShipingInfo" (the mailing data).
    Json vatInvoiceInfo;
    Json invoiceClasses = Json::array();
    Json vatInvoiceClasses = Json::array();
    // Not empty: the shop issues the invoice.
    std::string shopInvoiceContext;
    std::string invoiceDeclare;
    Json declareInfos = Json::array();
    Json currentAddress;
};

// The invoice choices of the checkout ("businessType"); a success leaves the reply's model in
// modelQueryUnionInvoice.
class TLFQueryUnionInvoiceV2Request : public SBRequest {
    TULO_OBJECT(TLFQueryUnionInvoiceV2Request, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    Ref<TLFQueryUnionInvoiceV2Model> modelQueryUnionInvoice;
};

// Saves the checkout's invoice choice.
class TLFSaveUnionInvoiceV2Request : public SBRequest {
    TULO_OBJECT(TLFSaveUnionInvoiceV2Request, SBRequest)
public:
    std::string getStrRequestURL() override;
};

// Saves the presale or the older checkout's invoice choice; the caller gives the URL.
class TLFSaveUnionInvoiceRequest : public SBRequest {
    TULO_OBJECT(TLFSaveUnionInvoiceRequest, SBRequest)
};
