/*
 * Turns a dropped item into a chest: its row fills the dropper, the pop-up and the skin, and then
 * the chest waits for the player. Entering the stay area shows the pop-up and leaving hides it;
 * the pop-up's OnOpen leads to Open, which drops the contents and ends the chest.
 */
#include "InGame/Common/Chest/Chest.h"

#include "InGame/Common/Area/StayArea.h"
#include "InGame/Common/Chest/ChestPopUp.h"
#include "InGame/Common/Chest/ChestSkin.h"
#include "InGame/Common/Collectible/ItemDropperVM.h"
#include "Shared/Service/ChestService.h"
#include "Shared/Service/DropItemDataService.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

namespace {

constexpr double kTimeLeftOpen = 1.5;

}  // namespace

REGISTER_COMPONENT(Chest);

void Chest::Describe(Fields& fields) {
  fields.Required("_chestPopUp", _chestPopUp);
  fields.Required("_stayArea", _stayArea);
  fields.Required("_itemDropper", _itemDropper);
  fields("_lookRotationOffset", _lookRotationOffset);
}

void Chest::InitDropItemData(const DropItemData& data) {
  if (const ChestDTO* row = ChestService::I().GetChest(data.ParameterId)) Init(*row);
}

void Chest::Init(const ChestDTO& row) {
  GetTransform().SetPositionAndRotation(Flat(GetTransform().Position()), Yaw(_lookRotationOffset));
  InitContents(row.DropItemDataId);
  _chestPopUp->Init(row);
  _stayArea->Init();
  InitSkin(row.SkinId);
  SetEvent();
}

void Chest::InitContents(int dropItemDataId) const {
  const auto model = std::make_shared<ItemDropperModel>();
  _itemDropper->Init(model);
  model->SetDropItemDatas(DropItemDataService::I().CreateItemDataList(dropItemDataId));
}

void Chest::InitSkin(const std::string& name) {
  const Ref<ChestSkin> original = ResourceUtility::GetChestSkin(name);
  // A name that finds no skin leaves the chest without a model, but it can still be opened.
  if (!original) return;
  _chestSkin = Instantiate<ChestSkin>(original->GetObject(), GetTransform());
  _chestSkin->GetTransform().SetLocalPose({}, {}, Vec3(1));
}

void Chest::SetEvent() {
  _stayArea->OnStayBegin.Subscribe(this, [this] {
    // An opened chest stays for another 1.5 seconds, and stepping into its circle then must not
    // bring the pop-up back.
    if (!_isOpened) _chestPopUp->Show();
  });
  _stayArea->OnStayEnd.Subscribe(this, [this] { _chestPopUp->Hide(/*isInstant=*/false); });
  _chestPopUp->OnOpen.Subscribe(this, [this] { Open(); });
}

void Chest::Open() {
  // The flag is raised before anything else happens, so a repeated call cannot drop the contents
  // twice.
  if (std::exchange(_isOpened, true)) return;
  _chestPopUp->Hide(/*isInstant=*/true);
  _itemDropper->Drop(nullptr);
  if (_chestSkin) _chestSkin->PlayOpenAnimation();
  Destroy(GetObject(), kTimeLeftOpen);
}

}  // namespace Ravelin::InGame
