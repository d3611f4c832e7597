// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QString>

// A picture of the stored layout: a vector drawing, optionally mirrored left to right.
// It is drawn at its own size in 96-dpi pixels, and rendered afresh for each device
// pixel ratio so that it stays crisp on scaled screens.
class TPicture
{
public:
    TPicture() = default;
    // drawing: the resource of an SVG drawing, which never changes.
    TPicture(const QString &drawing, bool mirrored);

    // False when the drawing is missing or cannot be rendered.
    bool isValid() const;
    // Pictures of the same drawing, mirror and device pixel ratio share one pixmap.
    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QString drawing;
    bool mirror = false;
};

Q_DECLARE_METATYPE(TPicture)
