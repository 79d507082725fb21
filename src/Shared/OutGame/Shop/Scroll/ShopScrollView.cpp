/*
 * Builds the shop's cells from their entries, keeps them in order and funnels their clicks into
 * one stream. AddCell picks the template by reward type; coins and dollars go to a grid, other
 * kinds straight under the list's root. Whatever the route, Enlist hooks up the buy button and
 * puts the cell in _cells, which SetInput and RemoveCell walk; the narrower lists beside it serve
 * updates for one kind. Discard clears a cell from those lists before it destroys the object.
 */
#include "Shared/OutGame/Shop/Scroll/ShopScrollView.h"

#include <algorithm>

#include "Shared/OutGame/Shop/Scroll/ShopGridCellView.h"
#include "Shared/OutGame/Shop/Scroll/ShopPremiumPackCellView.h"
#include "Shared/OutGame/Shop/Scroll/ShopStageProgressPackCellView.h"

namespace Ravelin {

REGISTER_COMPONENT(ShopScrollView);

void ShopScrollView::Describe(Fields& fields) {
  fields.Required("_cellRoot", _cellRoot);
  fields("_coinCellRoot", _coins.cellRoot);
  fields("_dollarCellRoot", _dollars.cellRoot);
  fields("_coinOrderRoot", _coins.orderRoot);
  fields("_dollarOrderRoot", _dollars.orderRoot);
  fields("_gridShopCell", _gridShopCell);
  fields("_premiumPackCellPrefab", _premiumPackCellPrefab);
  fields("_starterPackCellPrefab", _starterPackCellPrefab);
  fields("_stageProgressPackCellPrefab", _stageProgressPackCellPrefab);
  fields("_noAdsCellPrefab", _noAdsCellPrefab);
}

void ShopScrollView::AddCells(const std::vector<ShopData>& datas) {
  for (const ShopData& data : datas) {
    AddCell(data);
  }
}

void ShopScrollView::AddCell(const ShopData& data) {
  switch (data.Type) {
    case RewardType::Coin:
      CreateGridCell(_coins, data);
      break;
    case RewardType::Dollar:
      CreateGridCell(_dollars, data);
      break;
    case RewardType::NoAds:
      CreateCell(_noAdsCellPrefab, data);
      break;
    case RewardType::Pack_Starter:
      CreateCell(_starterPackCellPrefab, data);
      break;
    case RewardType::Pack_StageProgress:
      // Kept a second time under its own type, so that UpdateStageProgressPack can ask for its
      // pack id.
      if (const auto cell = CreateCell(_stageProgressPackCellPrefab, data)) {
        _stageProgressPacks.push_back(cell->GetComponent<ShopStageProgressPackCellView>());
      }
      break;
    default:
      break;
  }
}

void ShopScrollView::RemoveCell(int shopId) {
  const auto found =
      std::ranges::find_if(_cells, [shopId](const auto& cell) { return cell->ShopId() == shopId; });
  if (found != _cells.end()) Discard(*found);
}

void ShopScrollView::AddPremiumPackCell(const ShopData& premiumPack,
                                        const std::optional<ShopData>& limitedPremiumPack,
                                        float coinBonusRate, const std::string& limitedTerm) {
  // One card at most: a second call changes nothing until the first card has been removed.
  if (_premiumPackCell) return;
  _premiumPackCell = Instantiate<ShopPremiumPackCellView>(_premiumPackCellPrefab, _cellRoot);
  if (!_premiumPackCell) return;
  _premiumPackCell->Init(premiumPack, limitedPremiumPack, coinBonusRate, limitedTerm);
  Enlist(_premiumPackCell, premiumPack);
  // Enlist has hooked up the main button with the permanent pack; this one emits the limited entry
  // instead, copied so that it outlives the call.
  if (limitedPremiumPack) {
    _premiumPackCell->OnClickLimited().Subscribe(
        _premiumPackCell, [this, data = *limitedPremiumPack] { _onClickBuy.Emit(data); });
  }
  // There is no card to place by sort order here; the call puts the new card first and the
  // currency blocks last.
  UpdateSiblingIndex(nullptr, 0);
}

void ShopScrollView::RemovePremiumPackCell() {
  if (_premiumPackCell) Discard(_premiumPackCell);
}

void ShopScrollView::DisableLimitedPremiumPack() const {
  if (_premiumPackCell) _premiumPackCell->DisableLimited();
}

void ShopScrollView::SetInput(bool enable) const {
  for (const auto& cell : _cells) {
    cell->SetInput(enable);
  }
}

void ShopScrollView::UpdateCoinCells(int dollar) const {
  // The balance is measured against each tile's own cost. Ad and daily tiles are not in this list,
  // as CreateGridCell keeps them apart.
  for (const auto& cell : _coins.priced) {
    cell->SetInputByCost(dollar);
  }
}

void ShopScrollView::UpdateStageProgressPack(const std::vector<int>& packIds) const {
  for (const auto& cell : _stageProgressPacks) {
    // Hidden cards stay in the list, so a later set of ids can bring them back.
    cell->SetActive(std::ranges::count(packIds, cell->PackId()) > 0);
  }
}

Ref<ShopBaseCellView> ShopScrollView::CreateCell(const Template& prefab, const ShopData& data) {
  const auto cell = Instantiate<ShopBaseCellView>(prefab, _cellRoot);
  if (!cell) return nullptr;
  cell->Init(data);
  Enlist(cell, data);
  UpdateSiblingIndex(cell, data.Dto->SortOrder);
  return cell;
}

void ShopScrollView::CreateGridCell(Grid& grid, const ShopData& data) {
  if (!grid.cellRoot) return;
  const auto cell = Instantiate<ShopGridCellView>(_gridShopCell, grid.cellRoot);
  if (!cell) return;
  cell->Init(data);
  Enlist(cell, data);
  if (data.CostType == ShopCostType::Ad) {
    grid.ad = cell;
  } else if (data.CostType == ShopCostType::Daily) {
    grid.daily = cell;
  } else {
    grid.priced.push_back(cell);
  }
}

void ShopScrollView::Enlist(const Ref<ShopBaseCellView>& cell, const ShopData& data) {
  // Every cell has a buy button; the name tells them apart in the hierarchy.
  cell->NameButton(fmt::format("Buy{}", data.ShopId()));
  cell->OnClick().Subscribe(cell, [this, data] { _onClickBuy.Emit(data); });
  _cells.push_back(cell);
}

// Taken by value: RemoveCell passes an element of _cells, which the first erase below would
// overwrite or destroy while the later steps still need it.
void ShopScrollView::Discard(Ref<ShopBaseCellView> cell) {
  const auto isIt = [&cell](const auto& other) { return other.Get() == cell.Get(); };
  std::erase_if(_cells, isIt);
  std::erase_if(_stageProgressPacks, isIt);
  std::erase_if(_coins.priced, isIt);
  std::erase_if(_dollars.priced, isIt);
  if (isIt(_premiumPackCell)) _premiumPackCell = nullptr;
  Destroy(cell->GetObject());
}

void ShopScrollView::UpdateSiblingIndex(const Ref<ShopBaseCellView>& cell, int index) const {
  if (cell) cell->SetSiblingIndex(index);
  // Placing a card by its index can shift the others, so the premium card goes back to the front
  // and the blocks to the end. Dollars move first and coins second, which leaves coins last.
  if (_premiumPackCell) _premiumPackCell->SetSiblingIndex(0);
  for (const Ref<SceneObject>& block : {_dollars.orderRoot, _coins.orderRoot}) {
    if (block) block->SetSiblingIndex(block->Parent()->ChildCount());
  }
}

}  // namespace Ravelin
