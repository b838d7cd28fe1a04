/*
 * Registers the keyword list model and builds it with one blank entry, so a fresh list has size
 * one.
 */
#include "src/home/screen/TLMSYDefaultKeyWords.h"

#include "src/home/screen/TLMSYDefaultKeyWordItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYDefaultKeyWords, TULO_PROPERTY(keywordsList))

TLMSYDefaultKeyWords::TLMSYDefaultKeyWords()
    : keywordsList { std::make_shared<TLMSYDefaultKeyWordItem>() }
{
}
