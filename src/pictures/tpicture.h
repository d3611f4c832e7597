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
    TPicture(const QString &source, bool mirrored);

    // False when the source is missing or not a drawing that can be rendered.
    bool isValid() const;
    QString source() const { return drawing; }
    bool isMirrored() const { return mirror; }
    // Pictures of the same source and device pixel ratio share one pixmap.
    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QString drawing;
    bool mirror = false;
};

Q_DECLARE_METATYPE(TPicture)
