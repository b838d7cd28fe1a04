#pragma once

#include "src/foundation/Forward.h"

#include "platform/core/Json.h"

#include <string>
#include <string_view>

// Plain conversions between a model and a dictionary, by the properties the object's own class declares
// (inherited ones take no part) and their plain names: no renaming, no conversion of arrays of models.
namespace ConvertModel {

// Each property under its name: strings and numbers as they are, booleans as booleans, JSON values unless
// null, a nested SBModel (and each SBModel of a model array) as its own dictionary. Objects a dictionary
// cannot hold (views, models that are not SBModel) are left out.
Json convertModelToDicionary(const NSObject&);

// Assigns each value of the dictionary whose key names one of the class's own properties and is not null: a
// dictionary for a nested model becomes a new object of that class filled the same way; other values are
// assigned by name with the platform's conversions. Values a property cannot take leave it as it was.
void convertDataFromDictionary(NSObject&, const Json& dictionary);

// The text between the first and the second double quote of a property's description ("" when it has none).
std::string getClassName(std::string_view description);

// A new object of the registered class of that name; nullptr when there is none or it cannot be made.
Ref<NSObject> createInstanceByClassName(std::string_view className);

}
