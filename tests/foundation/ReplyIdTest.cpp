/*
 * Checks how an order id is read out of a JSON reply by its key. A table pairs replies with the id
 * expected, or with nullopt where the value names no order, and one loop sends each row through
 * idOf. Two last checks pass replies that are no dictionary.
 */
#include "src/foundation/ReplyId.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

TEST(ReplyId, NamesOnlyNonBlankTextsAndIntegralNumbersAboveZero)
{
    struct Row {
        const char* name;
        Json reply;
        std::optional<std::string> id;
    };
    // Ids come back as text: a string keeps its blanks and leading zeros, while a number is
    // written out, so 8800.0 gives "8800". A string that reads as a number has to be above zero
    // too, which refuses " 000.00 " and "-1" but lets "-A1" through. The double 1e20 is refused,
    // though 18446744073709551615 passes, because an unsigned integer holds that value exactly.
    const Row rows[] = {
        { "empty", { { "orderId", "" } }, std::nullopt },
        { "blank", { { "orderId", " \t " } }, std::nullopt },
        { "missing", Json::object(), std::nullopt },
        { "null", { { "orderId", nullptr } }, std::nullopt },
        { "dictionary", { { "orderId", Json::object() } }, std::nullopt },
        { "list", { { "orderId", Json::array({ "1" }) } }, std::nullopt },
        { "true", { { "orderId", true } }, std::nullopt },
        { "fraction", { { "orderId", 12.5 } }, std::nullopt },
        { "not finite", { { "orderId", std::numeric_limits<double>::infinity() } }, std::nullopt },
        { "beyond exact doubles", { { "orderId", 1e20 } }, std::nullopt },
        { "text kept as sent", { { "orderId", " A100 " } }, " A100 " },
        { "integer", { { "orderId", 100234 } }, "100234" },
        { "unsigned", { { "orderId", 18446744073709551615ULL } }, "18446744073709551615" },
        { "integral double", { { "orderId", 8800.0 } }, "8800" },
        { "zero", { { "orderId", 0 } }, std::nullopt },
        { "unsigned zero", { { "orderId", 0ULL } }, std::nullopt },
        { "negative", { { "orderId", -1 } }, std::nullopt },
        { "zero double", { { "orderId", 0.0 } }, std::nullopt },
        { "negative double", { { "orderId", -8800.0 } }, std::nullopt },
        { "zero text", { { "orderId", "0" } }, std::nullopt },
        { "zero text with blanks and zeros", { { "orderId", " 000.00 " } }, std::nullopt },
        { "negative text", { { "orderId", "-1" } }, std::nullopt },
        { "signed zero text", { { "orderId", "+0" } }, std::nullopt },
        { "positive text", { { "orderId", "+1" } }, "+1" },
        { "leading zeros kept as sent", { { "orderId", "0012" } }, "0012" },
        { "a dash that is no number", { { "orderId", "-A1" } }, "-A1" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReplyId::idOf(row.reply, "orderId"), row.id);
    }
    EXPECT_EQ(ReplyId::idOf(Json::array({ "1" }), "orderId"), std::nullopt);
    EXPECT_EQ(ReplyId::idOf(Json("1"), "orderId"), std::nullopt);
}
