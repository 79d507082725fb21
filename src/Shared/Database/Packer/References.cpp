/*
 * Checks that values in one table's column occur in a column of another, driven by a constant list
 * of column pairs. CheckReferences fetches both sheets of an entry, and Check gathers the target's
 * values into a set before testing the referring rows against it. A miss is added to the referring
 * sheet rather than thrown, so the caller has to look at the problems afterwards. The map must
 * hold every table in the list, since at() throws std::out_of_range otherwise.
 */
#include "Shared/Database/Packer/References.h"

#include <fmt/format.h>

#include <set>

namespace Shared::Database {
namespace {

/// A column whose values must occur in a column of another table.
struct Reference {
  const char* table;
  const char* column;
  const char* targetTable;
  const char* targetColumn;
  // Lets 0 mean that the row refers to nothing.
  bool isZeroNone = false;
  /// When set, only rows whose "item_type" starts with this are references.
  const char* itemType = nullptr;
};

constexpr bool kZeroIsNone = true;

// One column may have several entries with different item types: shop.item_id is looked up in
// shop_pack for "Pack" rows and in weapon for "Weapon" rows, and rows of other types go unchecked.
// An entry with an item type needs an item_type column in its table.
constexpr Reference kReferences[] = {
    {"map_layout", "stage_id", "stage", "stage_id"},
    {"world_map", "stage_id", "stage", "stage_id"},
    {"stage_boss", "stage_id", "stage", "stage_id"},
    {"wave_inter_ad", "stage_id", "stage", "stage_id"},
    {"home_coin_reward", "stage_id", "stage", "stage_id"},
    {"trial_weapon_reward", "stage_id", "stage", "stage_id"},
    {"purchaser_popup_timing", "stage_id", "stage", "stage_id"},
    {"wave_status_upgrade_reward", "stage_id", "stage", "stage_id"},
    {"wave_status_upgrade_reward", "upgrade_id", "status_upgrade_reward", "upgrade_id"},
    {"stage", "drone_status_level", "drone", "status_id", kZeroIsNone},
    {"spawner", "enemy_id", "enemy", "enemy_id"},
    {"field_enemy", "enemy_id", "enemy", "enemy_id"},
    {"enemy", "drop_item_data_id", "drop_item_data", "drop_item_id", kZeroIsNone},
    {"chest", "drop_item_data_id", "drop_item_data", "drop_item_id", kZeroIsNone},
    {"drop_item_data", "parameter_id", "chest", "chest_id", !kZeroIsNone, "Chest"},
    {"drop_item_data", "parameter_id", "weapon", "weapon_id", !kZeroIsNone, "Weapon"},
    {"turret_shop_upgrade", "turret_id", "turret", "turret_id", kZeroIsNone},
    {"trial_weapon_reward", "weapon_id", "weapon", "weapon_id"},
    {"weapon_upgrade", "weapon_id", "weapon", "weapon_id"},
    {"shop", "iap_id", "iap_product", "iap_id", kZeroIsNone},
    {"shop", "item_id", "shop_pack", "pack_id", !kZeroIsNone, "Pack"},
    {"shop", "item_id", "weapon", "weapon_id", !kZeroIsNone, "Weapon"},
    {"shop_pack_detail", "pack_id", "shop_pack", "pack_id"},
    {"shop_pack_detail", "item_id", "weapon", "weapon_id", !kZeroIsNone, "Weapon"},
    {"shop_stage_progress_pack", "pack_id", "shop_pack", "pack_id"},
};

void Check(const Reference& reference, Sheet& sheet, const Sheet& target) {
  std::set<int> known;
  // With 0 among the known values, the loop below needs no special case: a stage whose
  // drone_status_level is 0 passes, while 7 needs a drone row with status_id 7.
  if (reference.isZeroNone) known.insert(0);
  for (const auto& [id, row] : target.Rows()) {
    known.insert(ToInt(target.At(row, reference.targetColumn)));
  }

  for (const auto& [id, row] : sheet.Rows()) {
    if (reference.itemType && !ToText(sheet.At(row, "item_type")).starts_with(reference.itemType)) {
      continue;
    }
    const int value = ToInt(sheet.At(row, reference.column));
    if (known.contains(value)) continue;
    sheet.AddProblem(row.number, reference.column,
                     fmt::format("no row of {}.csv has the {} {}", reference.targetTable,
                                 reference.targetColumn, value));
  }
}

}  // namespace

void CheckReferences(Sheets& sheets) {
  for (const Reference& reference : kReferences) {
    Check(reference, sheets.at(reference.table), sheets.at(reference.targetTable));
  }
}

}  // namespace Shared::Database
