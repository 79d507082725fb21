/*
 * Turns contacts with the collector's trigger into claims: an object that enters with a
 * `CollectibleItem` is told to fly to `_collectRoot`. Repeated contacts need no guard here, as an
 * item heeds only its first claim.
 */
#include "InGame/Common/Collectible/ItemCollector.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/TriggerEvents.h"
#include "InGame/Common/Collectible/CollectibleItem.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(ItemCollector);

void ItemCollector::Describe(Fields& fields) { fields.Required("_collectRoot", _collectRoot); }

void ItemCollector::Init() {
  OnTriggerEnter(GetObject()).Subscribe(this, [this](const Ref<Collider>& other) {
    if (const auto item = other->GetComponent<CollectibleItem>()) item->Collect(_collectRoot);
  });
}

}  // namespace Ravelin::InGame
