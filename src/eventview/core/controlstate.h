// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "effect.h"

#include <QList>
#include <QStringList>

#include <array>
#include <limits>

class LayoutOutline;
class QObject;

// The state a form keeps in its controls, as far as handlers change it: the places and
// visibility of images, whether buttons and timers are on, timers' intervals, the
// number an edit shows and a scroll bar's position; and the variables of its unit the
// form names (TForm::variables). Read before and after each handler,
// so reading it allocates nothing and is quick: a table of typed reads made once, when
// the form's outline is known.
class ControlState
{
public:
    enum class Kind : quint8 { ImageLeft, ImageTop, ImageVisible, WidgetEnabled, TimerEnabled, TimerInterval, EditNumber, BarPosition, Variable };

    struct WatchedValue
    {
        const QObject *object = nullptr;
        Kind kind = Kind::ImageLeft;
        // The control's index in the outline; the form's (0) for its variables.
        int control = -1;
        // The image's number, its bit in an effect's masks; -1 for other controls.
        int image = -1;
        // A variable of the form's unit, and its index in variableNames().
        const quint8 *variable = nullptr;
        int variableIndex = -1;
    };

    // The most values and images watched; a form with more keeps the first ones.
    static constexpr int mostValues = 256;
    static constexpr int mostImages = 64;
    // An edit's text that is no number.
    static constexpr qint32 notANumber = std::numeric_limits<qint32>::min();

    using Values = std::array<qint32, mostValues>;

    explicit ControlState(const LayoutOutline &outline);

    void read(Values &values) const;
    // What changed between the two readings.
    void compare(const Values &before, const Values &after, Effect &effect) const;

    // The property a kind of value is, as the code names it ("Visible"); none for a variable.
    static QString propertyOf(Kind kind);

    const QList<WatchedValue> &watchedValues() const { return valueList; }
    const QStringList &variableNames() const { return variables; }
    // The outline's index of the control whose image number is image.
    int imageControl(int image) const { return imageControls.at(image); }
    // The index among watchedValues() of the Left of the image that is the outline's
    // control (its Top's is the next); -1 for a control that is no image watched.
    int leftOf(int control) const { return imageLefts.value(control, -1); }

private:
    static qint32 valueOf(const WatchedValue &watched);
    void watch(const QObject *object, Kind kind, int control, int image = -1);

    QList<WatchedValue> valueList;
    QList<int> imageControls;
    QList<int> imageLefts;
    QStringList variables;
};
