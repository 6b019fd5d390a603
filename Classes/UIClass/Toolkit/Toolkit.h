// What nearly every screen needs. Other widgets are included one by one. See docs/content.md.
#pragma once

#include "Habits.h"
#include "ModalDialog.h"
#include "QXErrorPopUI.h"
#include "QXNoTouchLayer.h"
#include "QXNodeLoaderLibrary.h"
#include "QXTableView.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "ResultCode.h"
#include "Texts.h"
#include "ZOrder.h"
#include "engine/Engine.h"
