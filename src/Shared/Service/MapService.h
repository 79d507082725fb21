#pragma once

#include <vector>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Says which stages make up each field.
class MapService : public Singleton<MapService> {
 public:
  /// The stages of one field, in the order in which they are fought.
  std::vector<const MapLayoutDTO*> GetMapLayout(int layoutId) const;
  RowList<const MapLayoutDTO> MapLayoutList() const { return _mapLayoutList.Values(); }

 private:
  const MapLayoutDAO& _mapLayoutList = DBModel::I().Game.MapLayout;
};

}  // namespace Ravelin
