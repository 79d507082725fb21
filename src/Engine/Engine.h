#pragma once

// What nearly every component needs. It is precompiled; other subsystems are included by name.

#include <fmt/core.h>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Core/Time.h"
#include "Engine/Reactive/Bus.h"
#include "Engine/Reactive/Collection.h"
#include "Engine/Reactive/Property.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Timer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Engine/Tasks/Wait.h"
