/*
 * Registers the tracking event and the list of events with their properties, nothing more.
 */
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLDDXQ_JBXX_O_OrderHistoriesModel, TULO_PROPERTY(orderHistoryInfo), TULO_PROPERTY(orderHistoryTime))
TULO_REGISTER_CLASS(TLDDXQ_JBXX_OrderHistoriesModel, TULO_PROPERTY(orderHistories))
