/*
 * Registers both models, of which the reply wrapper exposes addressList as a property and starts
 * with a one-element list.
 */
#include "src/checkout/area/TLFAddressViewShouHuoDiZhiModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFAddressViewShouHuoDiZhiListModel)
TULO_REGISTER_CLASS(TLFAddressViewShouHuoDiZhiModel, TULO_PROPERTY(addressList))

TLFAddressViewShouHuoDiZhiModel::TLFAddressViewShouHuoDiZhiModel()
    : addressList { std::make_shared<TLFAddressViewShouHuoDiZhiListModel>() }
{
}
