#pragma once

#include <compare>

// The platform's date: one instant, as seconds since 1970-01-01 00:00:00 UTC (fractions allowed). It knows no
// time zone or calendar; NSDateFormatter and NSCalendar read it in one.
class NSDate {
public:
    // The instant 1970-01-01 00:00:00 UTC.
    NSDate() = default;

    // Now, from the platform clock (the manual clock in tests).
    static NSDate date();
    static NSDate dateWithTimeIntervalSince1970(double seconds);
    static NSDate dateWithTimeIntervalSinceNow(double seconds);

    double timeIntervalSince1970() const { return _secondsSince1970; }
    // Seconds from `other` to this date: negative when this date is earlier.
    double timeIntervalSinceDate(const NSDate& other) const { return _secondsSince1970 - other._secondsSince1970; }
    double timeIntervalSinceNow() const;
    NSDate dateByAddingTimeInterval(double seconds) const;

    // -1 when this date is earlier than `other`, 0 when equal, 1 when later.
    int compare(const NSDate& other) const;

    friend bool operator==(const NSDate&, const NSDate&) = default;
    friend auto operator<=>(const NSDate&, const NSDate&) = default;

private:
    explicit NSDate(double secondsSince1970)
        : _secondsSince1970(secondsSince1970)
    {
    }

    double _secondsSince1970 { 0 };
};
