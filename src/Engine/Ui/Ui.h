#pragma once

// Everything that a screen is made of. docs/content/ui.md describes it.

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Layout/GridLayout.h"
#include "Engine/Ui/Layout/LinearLayout.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiTween.h"
#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/CutOutMask.h"
#include "Engine/Ui/Widgets/Image.h"
#include "Engine/Ui/Widgets/Joystick.h"
#include "Engine/Ui/Widgets/RawImage.h"
#include "Engine/Ui/Widgets/ScrollList.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Engine/Ui/Widgets/TextField.h"
#include "Engine/Ui/Widgets/Toggle.h"
#include "Engine/Ui/Widgets/ToggleGroup.h"
