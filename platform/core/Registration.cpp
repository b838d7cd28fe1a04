/*
 * Moves each item of a class's registration list into its ClassInfo; the item's type picks the
 * overload.
 */
#include "platform/core/Registration.h"

namespace RegistrationDetail {

void fileItem(ClassInfo& info, PropertyInfo property)
{
    info.properties.push_back(std::move(property));
}

void fileItem(ClassInfo& info, ClassMethodItem method)
{
    info.classMethods.emplace(std::move(method.selector), std::move(method.method));
}

void fileItem(ClassInfo& info, InstanceMethodItem method)
{
    info.instanceMethods.emplace(std::move(method.selector), std::move(method.method));
}

void fileItem(ClassInfo& info, SharedInstanceItem shared)
{
    // A later shared item replaces an earlier one.
    info.sharedInstance = std::move(shared.accessor);
}

}
