#pragma once

#include "src/orders/detail/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <optional>
#include <string>
#include <vector>

// The small operations that the order detail and the order-change screens share: tracking dictionaries, the
// size of a text cut to a number of characters, and the two mobile-number patterns. No state.
class TLFDDXQTool : public NSObject {
    TULO_OBJECT(TLFDDXQTool, NSObject)
public:
    // The tracking dictionary of an order sub-page named by the page word.
    static Json DDXQPushMaiMa(const std::string& pageWord);
    // Exactly "pageName", "channel", "prop1", "prop2", "prop3", "prop4", "prop6" and "prop27", each the
    // dictionary's value or "" when it lacks the key or holds null there.
    static Json DDXQJBXXMaiMa(const Json& dictionary);
    // {"products": ";skuid;quantity;price" pieces joined by ","} of the goods rows; nothing for an empty list or
    // for a value that is not an array. Rows are dictionaries (a missing or null value reads "").
    static std::optional<Json> DDXQShouYinTaiMaiMa(const Json& rows);
    static std::optional<Json> DDXQShouYinTaiMaiMa(const std::vector<Ref<TLDDXQ_JBXX_OD_ProductInfosModel>>& rows);
    // The size of a one-line label that shows about `wordNum` full-width characters of the text and the tail
    // (the label keeps the whole text and truncates it). Zero for an empty text or no font.
    static CGSize getSize(const std::string& text, const Ref<UIFont>& font, int wordNum, const std::string& tail);
    // An 11-character mobile number beginning with 1, plain or with its fourth to seventh digits masked "****".
    static bool isMobileNumber(const std::string& text);
    // Only the masked form.
    static bool isMobileNumberEncryption(const std::string& text);
};
