/*
 * Holds the four region levels as separate named fields and gives access to them by number. Two
 * tables of member pointers map levels 1 to 4 onto the code and name fields, and the copy, read,
 * write and clear operations all go through them. Reading hides the difference between an absent
 * field and an empty one.
 */
#include "src/checkout/area/TLAddressModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLAddressModel, TULO_PROPERTY(addressLevelCode1), TULO_PROPERTY(addressLevelName1),
    TULO_PROPERTY(addressLevelCode2), TULO_PROPERTY(addressLevelName2), TULO_PROPERTY(addressLevelCode3),
    TULO_PROPERTY(addressLevelName3), TULO_PROPERTY(addressLevelCode4), TULO_PROPERTY(addressLevelName4))
TULO_REGISTER_CLASS(TL4AddressModel, TULO_PROPERTY(code), TULO_PROPERTY(name), TULO_PROPERTY(current))

namespace {

using LevelField = std::optional<std::string> TLAddressModel::*;

// Entry i belongs to level i + 1, here and in the names below; both tables must keep the same
// order, or codes and names would be paired across levels.
constexpr LevelField addressModelCodes[] = { &TLAddressModel::addressLevelCode1, &TLAddressModel::addressLevelCode2,
    &TLAddressModel::addressLevelCode3, &TLAddressModel::addressLevelCode4 };
constexpr LevelField addressModelNames[] = { &TLAddressModel::addressLevelName1, &TLAddressModel::addressLevelName2,
    &TLAddressModel::addressLevelName3, &TLAddressModel::addressLevelName4 };

// Guards the level - 1 index: level 0 or 5 would read outside the tables.
bool isLevel(int level) { return level >= 1 && level <= 4; }

}

Ref<TLAddressModel> TLAddressModel::initWithDictionary(const Json&) { return std::make_shared<TLAddressModel>(); }

Ref<TLAddressModel> TLAddressModel::copy() const
{
    auto value = std::make_shared<TLAddressModel>();
    value->currentLevel = currentLevel;
    for (int index = 0; index < 4; ++index) {
        (*value).*addressModelCodes[index] = this->*addressModelCodes[index];
        (*value).*addressModelNames[index] = this->*addressModelNames[index];
    }
    return value;
}

std::string TLAddressModel::levelCode(int level) const
{
    return isLevel(level) ? (this->*addressModelCodes[level - 1]).value_or("") : std::string();
}

std::string TLAddressModel::levelName(int level) const
{
    return isLevel(level) ? (this->*addressModelNames[level - 1]).value_or("") : std::string();
}

std::string TLAddressModel::regionText() const
{
    std::string text;
    for (int level = 1; level <= 4; ++level) {
        // With the codes "1", "72", "2799", "#1" and the names A, B, C, D the text is "ABC".
        if (!namesNoPlace(levelCode(level)))
            text += levelName(level);
    }
    return text;
}

void TLAddressModel::setLevel(int level, const std::string& code, const std::string& name)
{
    // A level outside 1 to 4 is ignored and changes nothing.
    if (!isLevel(level))
        return;
    this->*addressModelCodes[level - 1] = code;
    this->*addressModelNames[level - 1] = name;
}

void TLAddressModel::clearLevels()
{
    for (int index = 0; index < 4; ++index) {
        // Absent, not "" as in a fresh value; code that reads the fields directly sees the
        // difference, levelCode and levelName do not.
        this->*addressModelCodes[index] = std::nullopt;
        this->*addressModelNames[index] = std::nullopt;
    }
}
