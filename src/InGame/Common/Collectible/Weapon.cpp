/*
 * Shows a dropped weapon and unlocks it when it lands with the collector. `InitDropItemData` looks
 * up the loot entry, builds the model and the glow, and starts the sequence that lights the glow
 * later; `Collect` halts all three before the flight. An item whose entry names no known weapon
 * still flies and goes, but shows no views and unlocks nothing.
 */
#include "InGame/Common/Collectible/Weapon.h"

#include "Common/SoundEffect.h"
#include "InGame/Common/Collectible/ItemParticleView.h"
#include "InGame/Common/Collectible/ItemWeaponView.h"
#include "InGame/UI/Popup/UnlockWeaponPopup.h"
#include "Shared/Service/WeaponService.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

namespace {

/// About the time that the weapon takes to land.
constexpr float kGlowDelay = 0.5f;

template <class View>
Ref<View> CreateView(Ref<View> prefab, Ref<Transform> parent) {
  // A missing prefab gives an empty view, which is why the views are checked before each use.
  return prefab ? Instantiate<View>(prefab->GetObject(), parent) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Weapon);

void Weapon::Describe(Fields& fields) {
  CollectibleItem::Describe(fields);
  fields.Required("_viewRoot", _viewRoot);
}

void Weapon::InitDropItemData(const DropItemData& data) {
  const WeaponDTO* row = WeaponService::I().GetWeaponDto(data.ParameterId);
  if (!row) return;
  _weaponId = row->WeaponId;
  _itemWeaponView = CreateView(ResourceUtility::GetItemWeaponView(row->ItemPath), _viewRoot);
  _itemParticleView =
      CreateView(ResourceUtility::GetItemParticleView(row->ItemParticleType), _viewRoot);

  // Run through the sequence, so that `Collect` can call the glow off while it is still waiting.
  _sequence.AddTask([this] { return LightGlow(); });
  _sequence.Play();
  if (!_itemWeaponView) return;
  // The outline takes the glow's colour, or white when there is no glow.
  _itemWeaponView->Init(_itemParticleView ? _itemParticleView->StartColor() : kWhite);
  _itemWeaponView->Play();
}

Task Weapon::LightGlow() {
  co_await Delay(kGlowDelay);
  if (_itemParticleView) _itemParticleView->Play();
}

void Weapon::Collect(Ref<Transform> collectRoot) {
  // A claim within the first half second comes before the glow is lit, and `LightGlow` must not go
  // on to start it in flight.
  _sequence.Kill();
  if (_itemWeaponView) _itemWeaponView->Stop();
  if (_itemParticleView) _itemParticleView->SeActive(false);
  CollectibleItem::Collect(collectRoot);
}

void Weapon::OnCollectComplete(Ref<Transform> collectRoot) {
  if (const auto sound = GetComponent<SoundEffect>()) sound->Play();
  // Asked on landing and not at the claim, so of two copies picked up together the second finds
  // the weapon already unlocked.
  if (_weaponId && !WeaponService::I().IsUnlockWeapon(*_weaponId)) {
    WeaponService::I().UnlockWeapon(*_weaponId);
    UnlockWeaponPopup::Open(*_weaponId);
  }
  // Comes last, because it destroys the object.
  CollectibleItem::OnCollectComplete(collectRoot);
}

}  // namespace Ravelin::InGame
