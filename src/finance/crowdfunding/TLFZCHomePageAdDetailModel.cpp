/*
 * Holds one advertising item and translates its type code into the numeric target kind that cells
 * pass on with a tap.
 */
#include "src/finance/crowdfunding/TLFZCHomePageAdDetailModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFZCHomePageAdDetailModel, TULO_PROPERTY(imgPath), TULO_PROPERTY(imgDesc),
    TULO_PROPERTY(advertType), TULO_PROPERTY(advertContent))

long long TLFZCHomePageAdDetailModel::enumAdDetailType() const
{
    if (advertType == "010")
        return 0;
    if (advertType == "030")
        return 2;
    if (advertType == "040")
        return 3;
    // Everything unlisted ends here, so "020" and an empty type both open as a web page.
    return 1;
}
