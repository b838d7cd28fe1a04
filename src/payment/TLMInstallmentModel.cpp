/*
 * Registers the instalment models by property name, nested as the reply nests them: the offer
 * holds banks and bound cards, and a bank holds its period counts.
 */
#include "src/payment/TLMInstallmentModel.h"

#include "src/payment/TLMBindCardModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMInstallmentStagingCount, TULO_PROPERTY(count), TULO_PROPERTY(isSelected))
TULO_REGISTER_CLASS(TLMInstallmentBankModel, TULO_PROPERTY(bankCode), TULO_PROPERTY(bankName),
    TULO_PROPERTY(isSelected), TULO_PROPERTY(stagingCountList))
TULO_REGISTER_CLASS(
    TLMInstallmentModel, TULO_PROPERTY(bankList), TULO_PROPERTY(bankPartInfo), TULO_PROPERTY(bindCardList))
