#pragma once

#include "platform/core/Json.h"

// The identity and card numbers of the demo store's state, as its state file keeps them: enciphered (AES-256 in
// counter mode, authenticated with HMAC-SHA-256) under a key kept in the keychain, so that the file beside the
// passwords' hashes holds no number in plain text. Only values under the fields that carry such numbers are sealed;
// a value an earlier file kept in plain text opens as it is.
namespace DemoSealedNumbers {

// A copy of the value with every such number sealed.
Json sealed(const Json& value);
// A copy with every sealed number opened; one that does not open (another key, a damaged text) becomes empty.
Json opened(const Json& value);

}
