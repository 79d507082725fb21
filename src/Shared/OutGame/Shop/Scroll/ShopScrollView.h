#pragma once

#include <optional>
#include <vector>

#include "Shared/Service/Shop/ShopData.h"

namespace Ravelin {

class ShopBaseCellView;
class ShopGridCellView;
class ShopPremiumPackCellView;
class ShopStageProgressPackCellView;

/// The shop's list: the premium pack, the other cards by their sort order, the grid of dollars and
/// the grid of coins.
class ShopScrollView final : public Component {
 public:
  void Describe(Fields& fields) override;

  const Subject<ShopData>& OnClickBuy() const { return _onClickBuy; }

  void AddCells(const std::vector<ShopData>& datas);
  /// An entry of a kind that has no template gets no cell.
  void AddCell(const ShopData& data);
  void RemoveCell(int shopId);
  void AddPremiumPackCell(const ShopData& premiumPack,
                          const std::optional<ShopData>& limitedPremiumPack, float coinBonusRate,
                          const std::string& limitedTerm);
  void RemovePremiumPackCell();
  void DisableLimitedPremiumPack() const;

  void SetInput(bool enable) const;
  void UpdateCoinCells(int dollar) const;
  /// Shows the stage packs with these ids, and hides the others.
  void UpdateStageProgressPack(const std::vector<int>& packIds) const;

  const Ref<ShopGridCellView>& AdCoinCell() const { return _coins.ad; }
  const Ref<ShopGridCellView>& AdDollarCell() const { return _dollars.ad; }
  const Ref<ShopGridCellView>& DailyCoinCell() const { return _coins.daily; }
  const Ref<ShopGridCellView>& DailyDollarCell() const { return _dollars.daily; }

 private:
  /// The tiles of one currency.
  struct Grid {
    Ref<Transform> cellRoot;
    /// The block of the list that holds the grid.
    Ref<SceneObject> orderRoot;
    Ref<ShopGridCellView> ad;
    Ref<ShopGridCellView> daily;
    std::vector<Ref<ShopGridCellView>> priced;
  };

  Ref<ShopBaseCellView> CreateCell(const Template& prefab, const ShopData& data);
  void CreateGridCell(Grid& grid, const ShopData& data);
  void Enlist(const Ref<ShopBaseCellView>& cell, const ShopData& data);
  /// Destroys the cell and takes it off every list.
  void Discard(Ref<ShopBaseCellView> cell);
  void UpdateSiblingIndex(const Ref<ShopBaseCellView>& cell, int index) const;

  Ref<Transform> _cellRoot;
  Template _gridShopCell;
  Template _premiumPackCellPrefab;
  Template _starterPackCellPrefab;
  Template _stageProgressPackCellPrefab;
  Template _noAdsCellPrefab;

  Subject<ShopData> _onClickBuy;
  Grid _coins;
  Grid _dollars;
  std::vector<Ref<ShopBaseCellView>> _cells;
  Ref<ShopPremiumPackCellView> _premiumPackCell;
  std::vector<Ref<ShopStageProgressPackCellView>> _stageProgressPacks;
};

}  // namespace Ravelin
