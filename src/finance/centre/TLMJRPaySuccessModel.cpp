/*
 * Registers the payment summary and records separately whether the reply held a note, since an
 * empty note text can't tell.
 */
#include "src/finance/centre/TLMJRPaySuccessModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMJRPaySuccessModel, TULO_PROPERTY(packageNm), TULO_PROPERTY_CLASS(descList, "NSArray"),
    TULO_PROPERTY(note), TULO_PROPERTY(orderNo))

void TLMJRPaySuccessModel::noteReply(const Json& reply)
{
    // The key is tested before it is read, as indexing a const Json by a missing key is undefined.
    // {"note":""} gives true; a null note or no note gives false.
    _hasNote = reply.is_object() && reply.contains("note") && reply["note"].is_string();
}
