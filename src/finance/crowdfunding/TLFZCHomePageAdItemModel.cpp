/*
 * Keeps a position's row kind in step with its location code, so a list can pick the row from the
 * number.
 */
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"

#include "src/finance/crowdfunding/TLFZCHomePageAdDetailModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFZCHomePageAdItemModel, TULO_PROPERTY(location), TULO_PROPERTY(advertSubList))

TLFZCHomePageAdItemModel::TLFZCHomePageAdItemModel()
    : advertSubList { std::make_shared<TLFZCHomePageAdDetailModel>() }
{
    // This is the kind an empty location gives, so a position without one counts as an activity
    // block.
    enumPageType = 2;
}

long long TLFZCHomePageAdItemModel::pageTypeOfLocation(const std::string& text)
{
    if (text == "010")
        return 0;
    if (text == "020")
        return 1;
    return 2;
}

void TLFZCHomePageAdItemModel::setLocation(const std::string& text)
{
    // Assigning the location field directly would leave the row kind unchanged.
    location = text;
    enumPageType = pageTypeOfLocation(text);
}
