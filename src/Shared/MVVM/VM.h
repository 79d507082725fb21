#pragma once

#include <memory>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Shared/MVVM/Model.h"

namespace QM::MVVM {

/// A component that ties one model to scene objects. It does nothing until its owner calls Init.
template <class TModel>
class VM : public Engine::Component {
 public:
  virtual void Init(std::shared_ptr<TModel> model) {
    _prop = std::move(model);
    Bind();
    SetEvent();
  }

  virtual void Show() {}
  virtual void Hide() {}

 protected:
  /// Where to subscribe to the model.
  virtual void Bind() {}
  /// Where to subscribe to input, other components and the bus.
  virtual void SetEvent() {}

  std::shared_ptr<TModel> _prop;
};

}  // namespace QM::MVVM
