/*
 * Makes and compares instants held as seconds, reading Clock::now() afresh at each call that
 * involves the present.
 */
#include "platform/core/NSDate.h"

#include "platform/core/Clock.h"

NSDate NSDate::date() { return NSDate(Clock::now()); }

NSDate NSDate::dateWithTimeIntervalSince1970(double seconds) { return NSDate(seconds); }

NSDate NSDate::dateWithTimeIntervalSinceNow(double seconds) { return NSDate(Clock::now() + seconds); }

double NSDate::timeIntervalSinceNow() const { return _secondsSince1970 - Clock::now(); }

NSDate NSDate::dateByAddingTimeInterval(double seconds) const { return NSDate(_secondsSince1970 + seconds); }

int NSDate::compare(const NSDate& other) const
{
    // Each comparison counts as 0 or 1: 3 against 5 gives 0 - 1 = -1, and a NaN on either side
    // gives 0.
    return (_secondsSince1970 > other._secondsSince1970) - (_secondsSince1970 < other._secondsSince1970);
}
