#pragma once

#include <memory>

namespace Engine {

/// Ties a mesh or a texture to its copy on the GPU, which is made when first drawn and freed once
/// the key is gone. Every key is distinct, copies too.
class GpuKey {
 public:
  GpuKey() = default;
  GpuKey(const GpuKey&) {}
  GpuKey& operator=(const GpuKey& other) {
    if (this != &other) _token.reset();
    return *this;
  }

  std::weak_ptr<void> Token() const {
    if (!_token) _token = std::make_shared<char>();
    return _token;
  }

 private:
  mutable std::shared_ptr<char> _token;
};

}  // namespace Engine
