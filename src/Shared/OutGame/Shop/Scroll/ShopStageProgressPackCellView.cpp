/*
 * Fills the card of a stage pack: the pack's picture, the thumbnails of its rewards and its dollar
 * amount. Init stores the item id as the pack id, by which ShopScrollView shows or hides the card.
 */
#include "Shared/OutGame/Shop/Scroll/ShopStageProgressPackCellView.h"

#include <algorithm>

#include "Engine/Ui/Widgets/Image.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Shared/Utility/QMResource.h"

namespace Ravelin {

REGISTER_COMPONENT(ShopStageProgressPackCellView);

void ShopStageProgressPackCellView::Describe(Fields& fields) {
  ShopPackCellView::Describe(fields);
  fields.Required("_packImg", _packImg);
  fields("_imgs", _imgs);
  fields.Required("_dollarCount", _dollarCount);
}

void ShopStageProgressPackCellView::Init(const ShopData& data) {
  ShopPackCellView::Init(data);
  _packId = data.Dto->ItemId;
  _packImg->SetSprite(QMResource::LoadSprite(data.Dto->ImgName));
  // The shorter list sets the bound: three rewards and two images make two passes.
  for (std::size_t i = 0; i < std::min(data.Rewards.size(), _imgs.size()); ++i) {
    const RewardData& reward = data.Rewards[i];
    _imgs[i]->SetSprite(QMResource::LoadSprite(reward.ThumbPath));
    if (reward.Type == RewardType::Dollar) _dollarCount->SetText(std::to_string(reward.Count));
  }
}

}  // namespace Ravelin
