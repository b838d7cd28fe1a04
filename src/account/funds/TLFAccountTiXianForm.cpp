/*
 * Finds the form records for a withdrawal step, so that steps hosted by the same
 * TLFAccountTiXianVC work on one shared object.
 */
#include "src/account/funds/TLFAccountTiXianForm.h"

#include "src/account/funds/TLFAccountTiXianVC.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFAccountTiXianForm, TULO_PROPERTY(isTiXianZiGongSi), TULO_PROPERTY(fltSecondHeight))

Ref<TLFAccountTiXianForm> TLFAccountTiXianForm::formOf(const Ref<NSObject>& host)
{
    if (auto screen = std::dynamic_pointer_cast<TLFAccountTiXianVC>(host))
        return screen->form;
    // Any other host, or a null one, gets a new form on each call.
    return std::make_shared<TLFAccountTiXianForm>();
}
