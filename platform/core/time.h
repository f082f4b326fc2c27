#pragma once

/// The frame clocks, in seconds. All of them are constant within a frame.
namespace Platform::Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long.
inline constexpr double kLongestFrame = 1.0 / 3;

float time();
float deltaTime();
float unscaledTime();
float unscaledDeltaTime();
int frameCount();

/// The scaled clock at full precision, for differences late in a long run.
double preciseTime();
double preciseUnscaledTime();

float timeScale();
constexpr float kFastestScale = 100;
/// Counts from the next frame on, at most `kFastestScale`.
void SetTimeScale(float scale);

/// For the frame loop.
void BeginFrame(double seconds);

}  // namespace Platform::Time
