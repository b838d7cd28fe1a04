#pragma once

#include "platform/core/Json.h"

#include <map>
#include <string>
#include <vector>

// How the demo store keeps the passwords that accounts set during runs (a registration, a recovery, a change): never
// the password itself, only a salted PBKDF2-HMAC-SHA256 hash of it, "pbkdf2-sha256$ITERATIONS$SALT$HASH" with salt and
// hash in lower-case hexadecimal, so that the state file gives no password away.
namespace DemoPasswords {

// A new hash with a salt of its own; empty when the cipher library cannot make one.
std::string hash(const std::string& password);
// True when the kept text is a hash of the password, compared in constant time; false for any other text.
bool matches(const std::string& kept, const std::string& password);
bool isHash(const std::string& kept);
// How strong a password is, as the account security page grades it ("3" 强, "2" 中, "1" 低, "0" 弱): shorter than six
// characters is weak, else one kind of character (digits, lower case, upper case, others) low, two medium, more strong.
// Worked out when the password is set, since only its hash is kept.
std::string strength(const std::string& password);

// The state keeps "password" in each account of "registration"."accounts" and each user of "accountSecurity"."users".
// A state file of an earlier run kept them in the clear: each such value becomes its hash. Answers the names of the
// sections changed, for the caller to write back.
std::vector<std::string> hashClearPasswords(std::map<std::string, Json>& sections);

}
