/*
 * Writes an index path as text, section before row: section 1, row 4 gives "{1, 4}".
 */
#include "platform/ui/NSIndexPath.h"

#include <ostream>

std::string NSIndexPath::description() const
{
    return "{" + std::to_string(_section) + ", " + std::to_string(_row) + "}";
}

std::ostream& operator<<(std::ostream& stream, const NSIndexPath& path) { return stream << path.description(); }
