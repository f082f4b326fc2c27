#pragma once

namespace Platform {

class Canvas;
class RenderQueue;

/// Adds all that shows of a root canvas to its camera's queue.
void PaintCanvas(const Canvas& canvas, RenderQueue& queue);

}  // namespace Platform
