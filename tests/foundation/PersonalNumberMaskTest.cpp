/*
 * Runs the three masks over full, short, empty and already masked numbers. A number the server has
 * masked must come out unchanged, so masking twice does no harm.
 */
#include "src/foundation/PersonalNumberMask.h"

#include <gtest/gtest.h>

#include <functional>

TEST(PersonalNumberMask, KeepsOnlyTheDigitsEachKindMayShow)
{
    using Mask = std::function<std::string(std::string_view)>;
    // Identity keeps the first three and last four characters, card the last four, and phone hides
    // the fourth to seventh: 025123456789 becomes 025****56789. When the kept parts would cover
    // the whole number, as with an identity of seven or a card of four, everything is starred. A
    // phone under seven characters stays as it is. Full-width digits show that characters are
    // counted, not bytes.
    Mask identity = PersonalNumberMask::identity, card = PersonalNumberMask::card, phone = PersonalNumberMask::phone;
    struct Case {
        const char* kind;
        Mask mask;
        const char* number;
        const char* shown;
    } cases[] = {
        { "identity", identity, "320102198001011234", "320***********1234" },
        { "identity, old 15 digits", identity, "320102800101123", "320********1123" },
        { "identity with a letter", identity, "11010519491231002X", "110***********002X" },
        { "identity masked by the server", identity, "320***********1234", "320***********1234" },
        { "identity too short to keep anything", identity, "1234567", "*******" },
        { "card", card, "6222021234567890123", "***************0123" },
        { "card masked by the server", card, "************7890", "************7890" },
        { "card of five", card, "12345", "*2345" },
        { "card of four", card, "1234", "****" },
        { "phone", phone, "13800001111", "138****1111" },
        { "phone masked by the server", phone, "138****1111", "138****1111" },
        { "landline of twelve", phone, "025123456789", "025****56789" },
        { "phone of seven", phone, "1380000", "138****" },
        { "six characters are no phone", phone, "138000", "138000" },
        { "phone in full-width digits", phone, "１３８００００１１１１", "１３８****１１１１" },
        { "nothing", identity, "", "" },
        { "no card", card, "", "" },
        { "no phone", phone, "", "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(row.mask(row.number), row.shown);
    }
}
