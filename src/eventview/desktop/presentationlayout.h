// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

class CodeView;
class ElidedLabel;
class QBoxLayout;
class QToolBar;
class QWidget;

// How the events window shows the event of the moment to a class, by the room it has:
// in a window of some height a column, the view's buttons above what fired, its code
// wrapped to the width, what it changed and what waits below; in a band too short for
// that (a screen of 768 lines leaves the view about 90 to 160 above the game) a ticker:
// what fired on one line, the code's lit lines below it, what they changed or what
// waits on one line, no tool bar, whose keys still work and which a right-click on the
// window brings back; else every part, as without a class.
class PresentationLayout
{
public:
    enum class Form { Full, Column, Ticker };

    // The window's parts the forms show differently.
    struct Parts
    {
        QToolBar *buttons = nullptr;
        QWidget *status = nullptr;
        QWidget *announcements = nullptr;
        ElidedLabel *title = nullptr;
        CodeView *code = nullptr;
        ElidedLabel *changes = nullptr;
        ElidedLabel *waiting = nullptr;
        QBoxLayout *column = nullptr;
    };

    explicit PresentationLayout(const Parts &parts);

    // A ticker where a window height tall holds fewer than eight lines of the code's
    // type, lineHeight each: the buttons, the title, what changed and what waits, each a
    // line or two, would leave the code two lines or none.
    static Form formFor(bool presenting, int height, int lineHeight);
    // Shows the parts as form has them; only a change of form hides or shows the
    // buttons, which the person may have brought back.
    void arrange(Form form);
    Form form() const { return shown; }

private:
    Parts parts;
    Form shown = Form::Full;
    int margin = -1;
    int spacing = -1;
};
