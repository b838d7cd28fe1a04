/*
 * Registers the properties through which promotion messages and their pages are filled by name.
 */
#include "src/account/messages/TLMHYMTXXYouHuiModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMHYMTXXYouHuiListModel, TULO_PROPERTY(ID), TULO_PROPERTY(title), TULO_PROPERTY(time),
    TULO_PROPERTY(content), TULO_PROPERTY(status), TULO_PROPERTY(body))

std::optional<std::map<std::string, std::string>> TLMHYMTXXYouHuiListModel::replaceKeyWithPropertyName() const
{
    // Links the property ID to the reply's key "id"; the other properties go by their own names.
    return std::map<std::string, std::string> { { "ID", "id" } };
}

TULO_REGISTER_CLASS(TLMHYMTXXYouHuiModel, TULO_PROPERTY(pageCount), TULO_PROPERTY(pageIndex), TULO_PROPERTY(data))
