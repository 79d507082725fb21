#pragma once

namespace Shared::Database {

/// The base of every row. A row is a plain struct, and is the only declaration of its table:
/// `WeaponUpgradeDTO` is the table "weapon_upgrade", and its field `WeaponId` the column
/// "weapon_id". The first field is `int Id`; the others are int, int64_t, bool, float or
/// std::string. A column's default is 0, unless it is a text field with an initial value.
struct BaseDTO {};

/// A row of the save.
struct PlayerBaseDTO : BaseDTO {};

/// A row of master data. It has no 64-bit and no bool fields: yes and no are 1 and 0.
struct MasterVO : BaseDTO {};

}  // namespace Shared::Database
