// Amounts as text: two lines read as decimals, combined every way the money helpers do and rounded. Results
// must stay decimals (or NaN), never crash or overflow.
#include "fuzz/FuzzInput.h"

#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto lines = FuzzInput::lines(FuzzInput::text(data, size), 2);
    const std::string& first = lines[0];
    const std::string& second = lines.size() > 1 ? lines[1] : lines[0];
    auto a = Decimal::fromString(first);
    auto b = Decimal::fromString(second);
    for (const auto& result : { a + b, a - b, a * b, a / b }) {
        (void)result.toString();
        (void)result.doubleValue();
        (void)result.integerValue();
        for (int scale : { -3, 0, 2, 40 }) {
            (void)result.roundedToScale(scale, RoundingMode::Plain);
            (void)result.roundedToScale(scale, RoundingMode::Down);
        }
    }
    (void)a.compare(b);
    (void)Decimal::fromString(a.toString());
    (void)Decimal::fromDouble(a.doubleValue());
    (void)TLBMoneyCompute::addNumberWithString(first, std::string_view(second));
    (void)TLBMoneyCompute::subtractNumberWithString(first, std::string_view(second));
    (void)TLBMoneyCompute::mutiplyNumberWithString(first, std::string_view(second));
    (void)TLBMoneyCompute::dividNumberWithString(first, std::string_view(second));
    return 0;
}
