#pragma once

#include <cstdint>

/// Game time, in seconds since the launch. It moves only from frame to frame.
namespace Engine::Time {

inline constexpr float FixedDelta = 0.02f;

/// The scaled length of this frame, or `FixedDelta` during a physics step.
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();

/// 1 during the first frame.
int64_t Frame();

float Scale();
void SetScale(float scale);

/// The cap that a window keeps to, in frames a second.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the frame loop: starts a frame, then `NextFixedStep` is true once for each physics step that is due.
void BeginFrame(float unscaledDelta);
bool NextFixedStep();

}  // namespace Engine::Time
