// The outline of the player's skin picture: which pixels are skin and which
// carry the white key colour the window shape is cut away at.
#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>

namespace skin {

constexpr int kWidth = 488;
constexpr int kHeight = 356;

// The key colour: exactly this value is cut away; highlights must stay below it.
constexpr QRgb kKey = 0xFFFFFFFF;
// The brightest colour a skin pixel may take.
constexpr QRgb kBrightest = 0xFFFEFEFE;

// A single white pixel kept inside the left rim, so the window shape carries a
// hole there exactly as the picture says.
constexpr QPoint kStrayHole{1, 328};

// The first and last skin column of row y: rounded corners of a few pixels.
int RowStart(int y);
int RowEnd(int y);

// Whether (x, y) is skin, with the stray hole counted as key colour.
bool IsSkin(int x, int y);

// Compares a finished picture with the outline row by row; returns one line per
// mismatch (at most a handful), or nothing when the picture is right.
QStringList CheckProfile(const QImage& image);

}  // namespace skin
