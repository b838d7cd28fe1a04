#include "src/foundation/MobileNumberInput.h"

#include "platform/core/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(MobileNumberInput, AnEditKeepsTheNumberWithoutItsCodeOrSeparators)
{
    struct Edit {
        const char* text;
        NSRange range;
        const char* string;
        // Nothing: the edit is refused.
        std::optional<std::string> kept;
    };
    const Edit edits[] = {
        { "1391234567", { 10, 0 }, "8", "13912345678" },
        { "13912345678", { 11, 0 }, "9", std::nullopt },
        { "13912345678", { 10, 1 }, "", "1391234567" },
        { "13912345678", { 0, 11 }, "13800000000", "13800000000" },
        // Pasted as a card or a page writes it.
        { "", { 0, 0 }, "+86 139 1234 5678", "13912345678" },
        { "", { 0, 0 }, "0086-139-1234-5678", "13912345678" },
        { "139", { 3, 0 }, "12-34", "1391234" },
        // Typed key by key: the code shows until the number after it begins.
        { "", { 0, 0 }, "+", "+" },
        { "+8", { 2, 0 }, "6", "+86" },
        { "+86", { 3, 0 }, " ", "+86" },
        { "+86", { 3, 0 }, "1", "1" },
        { "008", { 3, 0 }, "6", "0086" },
        { "0086", { 4, 0 }, "1", "1" },
        { "1391234567", { 10, 0 }, "-", "1391234567" },
        // Anything else is no phone number.
        { "139", { 3, 0 }, "a", std::nullopt },
        { "", { 0, 0 }, "+852 9123 4567", std::nullopt },
        { "139", { 0, 0 }, "+", std::nullopt },
        { "", { 0, 0 }, "+86 139 1234 5678 9", std::nullopt },
    };
    for (auto& edit : edits) {
        SCOPED_TRACE(std::string(edit.text) + " + \"" + edit.string + "\"");
        EXPECT_EQ(MobileNumberInput::textAfterEdit(edit.text, edit.range, edit.string), edit.kept);
    }
}
