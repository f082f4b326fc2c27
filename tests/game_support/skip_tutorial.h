#pragma once

namespace Testing {

/// Before the game boots: whatever save it launches on will have every step of the tutorial behind it.
void SkipTutorial();

}  // namespace Testing
