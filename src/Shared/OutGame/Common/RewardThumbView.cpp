/*
 * Shows one reward: Init loads the sprite from the reward's thumbnail path and writes the bare
 * count as text. It can be called again to show another reward.
 */
#include "Shared/OutGame/Common/RewardThumbView.h"

#include "Engine/Ui/Widgets/Image.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Shared/Service/Reward/RewardData.h"
#include "Shared/Utility/QMResource.h"

namespace Ravelin {

REGISTER_COMPONENT(RewardThumbView);

void RewardThumbView::Describe(Fields& fields) {
  fields.Required("_img", _img);
  fields.Required("_text", _text);
}

void RewardThumbView::Init(const RewardData& data) const {
  _img->SetSprite(QMResource::LoadSprite(data.ThumbPath));
  _text->SetText(std::to_string(data.Count));
}

}  // namespace Ravelin
