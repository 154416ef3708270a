// The settled headers that nearly every file of the game reads; parsing them once saves about a quarter of its build.
// Files still include what they use.
#pragma once

#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/EventList.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "framework/core/RookEngine.h"
#include "framework/core/Singleton.h"
#include "framework/delayed/RookDelayed.h"
#include "framework/entities/RookNodes.h"
#include "framework/inject/RookInject.h"
#include "framework/log/A.h"
#include "game/save/SaveSystem.h"
