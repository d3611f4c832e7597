// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStatusBar>

// A status bar docked to the bottom edge of its parent over the parent's full width,
// as QStatusBar is only inside a QMainWindow.
class TStatusBar : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(bool SimplePanel READ simplePanel WRITE setSimplePanel)
    Q_PROPERTY(bool SizeGrip READ isSizeGripEnabled WRITE setSizeGripEnabled)

public:
    Q_INVOKABLE explicit TStatusBar(QWidget *parent);

    // With SimplePanel the bar would show one text over its whole width; without it,
    // only its panels, and this layer's bar has none.
    bool simplePanel() const { return simple; }
    void setSimplePanel(bool on) { simple = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void dock();

    bool simple = false;
};
