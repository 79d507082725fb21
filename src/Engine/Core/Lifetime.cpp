/*
 * Hands out identities made of a slot and a generation, and ends bindings together with their
 * owner. Acquire reuses a freed slot or adds one; Release raises the slot's generation, so old
 * copies stop matching. EndLifetime and RenewLifetime both release the identity before ending the
 * bindings, whose end therefore finds it dead already.
 */
#include "Engine/Core/Lifetime.h"

#include <utility>

namespace Engine {
namespace {

[[clang::no_destroy]] constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

bool Subscription::IsActive() const {
  const auto binding = _binding.lock();
  return binding && !binding->IsEnded();
}

void Subscription::Dispose() {
  // The handle is emptied first, as End may run code that comes back to it.
  if (const auto binding = std::exchange(_binding, {}).lock()) binding->End();
}

Identity Identity::Acquire() {
  std::vector<std::uint32_t>& generations = Generations();
  if (freeSlots.empty()) {
    if (generations.empty()) generations.push_back(0);  // Slot 0 stands for none.
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(0);
  }
  const std::uint32_t free = freeSlots.back();
  freeSlots.pop_back();
  return {free, generations[free]};
}

void Identity::Release() {
  if (!IsAlive()) return;
  // An identity {3, 0} dies here as the generation becomes 1; the next user of slot 3 gets {3, 1}.
  ++Generations()[slot];
  freeSlots.push_back(slot);
}

Lifetime::~Lifetime() { EndLifetime(); }

Subscription Lifetime::Adopt(std::shared_ptr<Binding> binding) {
  Subscription subscription(binding);
  if (_hasEnded) {
    binding->End();
  } else {
    AppendBinding(_bindings, std::move(binding));
  }
  return subscription;
}

void Lifetime::EndLifetime() {
  _hasEnded = true;
  _identity.Release();
  // The list is moved out first, so that nothing done by an ending binding can change it during
  // the loop.
  for (const auto& binding : std::exchange(_bindings, {})) {
    binding->End();
  }
}

void Lifetime::RenewLifetime() {
  // Resets the identity to slot 0 as well, so the next GetIdentity acquires a new one.
  std::exchange(_identity, {}).Release();
  // Ending a binding may destroy this lifetime, so nothing of it is touched afterwards.
  for (const auto& binding : std::exchange(_bindings, {})) {
    binding->End();
  }
}

Subscription Owner::Adopt(std::shared_ptr<Binding> binding) const {
  if (_lifetime) return _lifetime->Adopt(std::move(binding));
  binding->End();
  return {};
}

}  // namespace Engine
