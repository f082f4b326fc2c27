#pragma once

// What nearly every panel's or component's source needs. Not for headers.

#include "framework/core/v_tools.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/m.h"
#include "game/foundation/tools/m_tools.h"
#include "game/foundation/ui/view_fields.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/ui_tweens.h"
