#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLMBindCardModel;

// One number of periods a bank offers.
class TLMInstallmentStagingCount : public SBModel {
    TULO_OBJECT(TLMInstallmentStagingCount, SBModel)
public:
    std::string count; // Decimal; read by its integer value.
    std::string isSelected; // "Y" marks the number chosen for the order.
};

// A bank that offers instalments for the order.
class TLMInstallmentBankModel : public SBModel {
    TULO_OBJECT(TLMInstallmentBankModel, SBModel)
public:
    std::string bankCode;
    std::string bankName; // Also the key by which the screen finds the bank again.
    std::string isSelected;
    std::vector<Ref<TLMInstallmentStagingCount>> stagingCountList;
};

// The instalment info of an order, as the query and the update answer it. The phone computes nothing about
// instalments: the offer's lines of text come as they are shown.
class TLMInstallmentModel : public SBModel {
    TULO_OBJECT(TLMInstallmentModel, SBModel)
public:
    std::vector<Ref<TLMInstallmentBankModel>> bankList;
    Json bankPartInfo; // A list of texts, or absent.
    std::vector<Ref<TLMBindCardModel>> bindCardList;
};
