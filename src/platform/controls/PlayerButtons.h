// The look of the media player control's three buttons, Play, Pause and Stop,
// side by side over its whole area: where each lies and how it is drawn.
#pragma once

#include <QRect>
#include <array>

class QPainter;

namespace platform {

inline constexpr int kPlayerButtonCount = 3;

// What the drawing shows of each button.
struct PlayerButtonsLook {
  std::array<bool, kPlayerButtonCount> enabled{};
  int pressed = -1;  // the button held down by the mouse, or -1
  int focused = -1;  // the button with the keyboard focus, or -1
};

// Where button `index` lies in `area`.
QRect PlayerButtonRect(const QRect& area, int index);

// The button under x in an area `width` wide (the nearest at the edges).
int PlayerButtonAt(int width, int x);

// Draws the buttons into `area`: raised cells, a sunken one while pressed, a
// dotted focus frame, and each symbol in its colour (grey while disabled).
void PaintPlayerButtons(QPainter& painter, const QRect& area, const PlayerButtonsLook& look);

}  // namespace platform
