#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

// A row of a table (section, row) or an item of a collection (section, item; the same number). A plain value:
// index paths order by section, then row, as the platform compares them. Where the platform answers "no
// index path", these answer std::optional<NSIndexPath>.
class NSIndexPath {
public:
    constexpr NSIndexPath() = default;
    constexpr NSIndexPath(long section, long row)
        : _section(section)
        , _row(row)
    {
    }

    static constexpr NSIndexPath indexPathForRow(long row, long section) { return { section, row }; }
    static constexpr NSIndexPath indexPathForItem(long item, long section) { return { section, item }; }

    constexpr long section() const { return _section; }
    constexpr long row() const { return _row; }
    constexpr long item() const { return _row; }

    constexpr auto operator<=>(const NSIndexPath&) const = default;
    constexpr bool operator==(const NSIndexPath&) const = default;

    // "{section, row}", for logs and test messages.
    std::string description() const;

private:
    long _section { 0 };
    long _row { 0 };
};

template <> struct std::hash<NSIndexPath> {
    size_t operator()(const NSIndexPath& path) const noexcept
    {
        return std::hash<long>()(path.section()) * 31 + std::hash<long>()(path.row());
    }
};

// For test messages.
std::ostream& operator<<(std::ostream& stream, const NSIndexPath& path);
