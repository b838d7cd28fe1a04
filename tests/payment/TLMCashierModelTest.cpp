/*
 * Builds cashier models from a table and compares the whole parameter dictionary, so a surplus key
 * fails as surely as a missing one.
 */
#include "src/payment/TLMCashierModel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(TLMCashierModel, DeskParametersCarryOnlyKnownNonEmptyValuesAsText)
{
    // Unknown numbers are dropped, not sent: source 0 and 3 and orderSource 0, 12 and 26 have no
    // key in expected. An empty orderId or date is left out like an absent one. The version has a
    // fallback instead: 0, 6 and 7 give v.0.1, while 4 gives v.0.4.
    struct Case {
        unsigned long long version;
        std::string orderId;
        unsigned long long source;
        unsigned long long orderSource;
        std::optional<std::string> orderDate;
        Json expected;
    } cases[] = {
        { 1, "A1", 1, 1, std::nullopt,
            { { "orderId", "A1" }, { "source", "1" }, { "orderSource", "1" }, { "cashierVersion", "v.0.1" } } },
        { 0, "A2", 2, 11, "2026-12-17",
            { { "orderId", "A2" }, { "source", "2" }, { "orderSource", "11" }, { "orderDate", "2026-12-17" },
                { "cashierVersion", "v.0.1" } } },
        { 6, "", 3, 12, "", { { "cashierVersion", "v.0.1" } } },
        { 7, "A3", 2, 26, std::nullopt, { { "orderId", "A3" }, { "source", "2" }, { "cashierVersion", "v.0.1" } } },
        { 4, "A4", 0, 0, std::nullopt, { { "orderId", "A4" }, { "cashierVersion", "v.0.4" } } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.expected.dump());
        auto model
            = TLMCashierModel::cashierModel(row.version, row.orderId, row.source, row.orderSource, row.orderDate);
        EXPECT_EQ(model->getCashierModelDict(), row.expected);
    }
    // This overload takes no version number and ends at the same v.0.1.
    EXPECT_EQ(TLMCashierModel::cashierModel("S", 1, 1, std::nullopt)->cashierVersion, "v.0.1");
}

}
