// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A label that sizes itself to its text (AutoSize), keeping its top-left corner.
class TStaticText : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    // The control this text labels, which assistive technology then calls by it.
    Q_PROPERTY(QWidget *FocusControl READ buddy WRITE setBuddy)

public:
    Q_INVOKABLE explicit TStaticText(QWidget *parent);

    void setCaption(const QString &caption);
    bool autoSize() const { return sizedToText; }
    void setAutoSize(bool on);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitText();

    static constexpr int margin = 2;

    bool sizedToText = true;
};
