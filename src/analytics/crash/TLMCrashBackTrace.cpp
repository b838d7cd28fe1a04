/*
 * Registers the frame's three texts as properties under their own names and lays a frame out as
 * one line.
 */
#include "src/analytics/crash/TLMCrashBackTrace.h"

#include "platform/core/Registration.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLMCrashBackTrace, TULO_PROPERTY(strTuloCrashStackAddress), TULO_PROPERTY(strTuloCrashLoadAddress),
    TULO_PROPERTY(strTuloCrashImageName))

std::string TLMCrashBackTrace::description() const
{
    if (strTuloCrashStackAddress.empty() || strTuloCrashLoadAddress.empty())
        return {};
    // A 5-character name gets 20 spaces; one longer than 25 is kept whole.
    std::string image = strTuloCrashImageName;
    if (image.size() < 25)
        image.append(25 - image.size(), ' ');
    return image + " " + strTuloCrashStackAddress + " " + strTuloCrashLoadAddress;
}
