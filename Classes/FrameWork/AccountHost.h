// Gives the account centre its view of the game state and the screens.
#pragma once

#include "QXUserAccountCenter.h"

AccountCenterHost& GameAccountHost();
