#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class SBViewController;

// What the draw requests and loaders share.
namespace DrawSupport {

// The member's profile id under "userNo" while a member is logged in; nothing otherwise (the key stays absent).
void addLoggedInUser(Json& params);
// The parameters with their empty texts left out, sealed in the finance envelope.
Json sealed(Json params);
// The envelope of a call about one order: the order number goes even when empty (the service tells such an order
// apart itself), the member only while logged in.
Json orderParameters(const char* reqType, const std::string& orderNo);
// The decrypted business data of a handled reply; null when there is none or it is not a dictionary.
Json opened(const Json& handledResult);
// Whether the dictionary holds an array under the key.
bool hasArray(const Json& dictionary, const char* key);
// A loader's failed request: the reply's words as a toast on the screen it loads for, while that screen lives.
void toastFailure(const WeakRef<SBViewController>& screen, const Json& handledResult);

}
