/*
 * Sends each tap first to a subject shared by all buttons, then to the one of the button itself.
 */
#include "Engine/Ui/Widgets/Button.h"

#include "Engine/Core/Singleton.h"

namespace Engine {
namespace {

struct AllButtons : Singleton<AllButtons> {
  Subject<Ref<Button>> clicks;
};

}  // namespace

REGISTER_COMPONENT(Button);

const Subject<Ref<Button>>& Button::OnAnyClick() { return AllButtons::I().clicks; }

void Button::OnTap() {
  AllButtons::I().clicks.Emit(this);
  _onClick->Emit();
}

}  // namespace Engine
