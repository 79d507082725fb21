#pragma once

#include <string>

#include "Shared/Service/Shop/ShopData.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Ravelin {

/// An entry of the shop's list, with a buy button that shows its price.
class ShopBaseCellView : public Component {
 public:
  void Describe(Fields& fields) override;
  virtual void Init(const ShopData& data);
  virtual void SetInput(bool enable);

  /// The entry's row id; 0 for the tiles of coins and dollars, which are never taken away.
  int ShopId() const { return _shopId; }
  const Subject<>& OnClick() const;
  void SetBtnText(bool enable, const std::string& text) const;
  void NameButton(std::string name) const;
  void SetSiblingIndex(int index) const { GetObject().SetSiblingIndex(index); }
  void SetActive(bool isActive) const { GetObject().SetActive(isActive); }

 protected:
  Ref<Button> _btn;
  Ref<Text> _btnText;

 private:
  int _shopId = 0;
};

/// The offer to remove adverts. Its template says all that there is to say.
class ShopNoAdsCellView final : public ShopBaseCellView {};

/// An entry with a name and a description.
class ShopPackCellView : public ShopBaseCellView {
 public:
  void Describe(Fields& fields) override;
  void Init(const ShopData& data) override;

 private:
  Ref<Text> _titleText;
  Ref<Text> _descText;
};

}  // namespace Ravelin
