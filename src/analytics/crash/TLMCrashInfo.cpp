/*
 * Registers the crash file's fields by name for the model mapper and gives a new object's frame
 * list its one element.
 */
#include "src/analytics/crash/TLMCrashInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMCrashInfo, TULO_PROPERTY(strTuloCrashReson), TULO_PROPERTY(strTuloCrashName),
    TULO_PROPERTY(strTuloCrashArch), TULO_PROPERTY(strTuloCrashSystemVersion), TULO_PROPERTY(strTuloCrashOther),
    TULO_PROPERTY(aryTuloCrashThreadBackTrace))

TLMCrashInfo::TLMCrashInfo() { aryTuloCrashThreadBackTrace.push_back(std::make_shared<TLMCrashBackTrace>()); }
