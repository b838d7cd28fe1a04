/*
 * Registers the featured list's properties and seeds its four lists with one default element each,
 * so before a reply is mapped each has size one, not zero. The wallet summary and booking offer
 * get no such object and stay null until something sets them.
 */
#include "src/finance/centre/TLMJRJingXuanInf.h"

#include "src/finance/bookings/TLMJRBookedInf.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/finance/centre/TLMJRWQDInf.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"
#include "src/finance/draws/TLMOneWGoodInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJRJingXuanInf, TULO_PROPERTY(wqdInfo), TULO_PROPERTY(advertList), TULO_PROPERTY(vipTitle),
    TULO_PROPERTY(vipMessage), TULO_PROPERTY(vipList), TULO_PROPERTY(choicenessList), TULO_PROPERTY(orderFinaceInfo),
    TULO_PROPERTY(yYGoList), TULO_PROPERTY(yYGoTitle), TULO_PROPERTY(yYGoMessage))

TLMJRJingXuanInf::TLMJRJingXuanInf()
    : advertList { std::make_shared<TLFZCHomePageAdItemModel>() }
    , vipList { std::make_shared<TLMJRPackageInf>() }
    , choicenessList { std::make_shared<TLMJRPackageInf>() }
    , yYGoList { std::make_shared<TLMOneWGoodInf>() }
{
}
