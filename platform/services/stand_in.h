#pragma once

#include "platform/core/callback.h"

namespace Platform {

/// How the stand-in of an outside service answers. Tests choose one; a player is asked on a sheet.
enum class Reply { AskThePlayer, Succeed, Cancel, Fail, StaySilent };

/// Runs the callback at the start of the next frame. No service answers inside the call that asked.
void AnswerLater(Callback<> answer);

}  // namespace Platform
