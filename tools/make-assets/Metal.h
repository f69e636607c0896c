// Painting helpers for a brushed-metal look: streaked gradients, bevels,
// sunken frames, raised plates, screws and engraved lettering.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace metal {

// A patch of brushed metal: a vertical gradient from `top` to `bottom` with
// fine horizontal streaks. `seed` varies the streaks between patches.
QImage Brushed(QSize size, QColor top, QColor bottom, quint32 seed);

// Brushed metal painted into `area`, clipped to a rounded rectangle when
// `radius` is above zero.
void FillBrushed(QPainter& painter, const QRect& area, QColor top, QColor bottom, quint32 seed,
                 qreal radius = 0);

// A one-pixel bevel on the border of `area`: light top and left, dark bottom
// and right (raised), or the other way round when `sunken`.
void DrawBevel(QPainter& painter, const QRect& area, int lightAlpha, int darkAlpha, bool sunken);

// A recess `depth` pixels wide around `inner`, the content sitting below the
// surrounding surface; `inner` is filled with `fill`.
void DrawSunkenFrame(QPainter& painter, const QRect& inner, int depth, QColor fill);

// A raised rounded plate with a soft drop shadow and lit upper edge.
void DrawRaisedPlate(QPainter& painter, const QRect& area, qreal radius, QColor top, QColor bottom,
                     quint32 seed);

// A small slotted screw head centred on `centre`.
void DrawScrew(QPainter& painter, QPointF centre, qreal radius, qreal slotAngle);

// Text cut into the surface: a light edge below the darker letters.
void DrawEngravedText(QPainter& painter, QPointF baseline, const QFont& font, const QString& text,
                      QColor ink, QColor edge);

}  // namespace metal
