// The player's own figure on a board that he walks across: walking, laughing, standing, and blinking as he stands.
#pragma once

#include "QXActor.h"

Utility::SActorDesc PlayerFigureDesc();
