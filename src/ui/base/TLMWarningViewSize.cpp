/*
 * Registers the class with its eight layout numbers as properties; it has no behaviour of its own.
 */
#include "src/ui/base/TLMWarningViewSize.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMWarningViewSize, TULO_PROPERTY(intHdTopMargin), TULO_PROPERTY(intSubHdTopMarginToHd),
    TULO_PROPERTY(intSubHdTopMarginToImgv), TULO_PROPERTY(intBtnTopMargin), TULO_PROPERTY(intBtnW),
    TULO_PROPERTY(intBtnH), TULO_PROPERTY(intHdFont), TULO_PROPERTY(intSubHdFont))
