/*
 * Registers the logistics trace model and seeds its list with one default step.
 */
#include "src/finance/draws/TLMJROneSnatchTraceModel.h"

#include "src/finance/draws/TLMJROneSnatchTraceInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJROneSnatchTraceModel, TULO_PROPERTY(statInfo))

TLMJROneSnatchTraceModel::TLMJROneSnatchTraceModel()
    : statInfo { std::make_shared<TLMJROneSnatchTraceInfoModel>() }
{
}
