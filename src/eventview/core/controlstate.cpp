// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "controlstate.h"

#include "layoutoutline.h"
#include "tbutton.h"
#include "tedit.h"
#include "tform.h"
#include "timage.h"
#include "tscrollbar.h"
#include "ttimer.h"

// Builds the table once, in the outline's order. A value's position in it is its index everywhere
// else: in the readings, in an effect's changes and in leftOf, so entries are only ever appended.
ControlState::ControlState(const LayoutOutline &outline)
{
    const QList<LayoutOutline::Control> &controls = outline.controls();
    imageLefts.fill(-1, controls.size());
    for (int index = 0; index < controls.size(); ++index) {
        const QObject *object = controls.at(index).object;
        // An image past the 64th gets no number and no entries, as an effect's masks have 64 bits;
        // it matches none of the branches below either.
        if (qobject_cast<const TImage *>(object) && imageControls.size() < mostImages) {
            const int image = int(imageControls.size());
            imageControls.append(index);
            // Left and Top are read as a pair, at this index and the next, so both must fit. With
            // 255 values in the table only Left would, and the image keeps -1.
            if (valueList.size() + 2 <= mostValues)
                imageLefts[index] = int(valueList.size());
            watch(object, Kind::ImageLeft, index, image);
            watch(object, Kind::ImageTop, index, image);
            watch(object, Kind::ImageVisible, index, image);
        } else if (qobject_cast<const TButton *>(object)) {
            watch(object, Kind::WidgetEnabled, index);
        } else if (qobject_cast<const TTimer *>(object)) {
            watch(object, Kind::TimerEnabled, index);
            watch(object, Kind::TimerInterval, index);
        } else if (qobject_cast<const TEdit *>(object)) {
            watch(object, Kind::EditNumber, index);
        } else if (qobject_cast<const TScrollBar *>(object)) {
            watch(object, Kind::BarPosition, index);
        }
    }
    // The outline's first control is taken as the form; if it is no TForm, no variables are
    // watched.
    if (const auto *form = controls.isEmpty() ? nullptr : qobject_cast<const TForm *>(controls.first().object)) {
        for (const TForm::Variable &variable : form->variables()) {
            if (valueList.size() >= mostValues)
                break;
            // The entry keeps the variable's address, not its value, so each reading sees what it
            // holds then. The index is the size of the name list before the name is appended,
            // which keeps both in step.
            valueList.append({form, Kind::Variable, 0, -1, variable.value, int(variables.size())});
            variables.append(variable.name);
        }
    }
}

QString ControlState::propertyOf(Kind kind)
{
    switch (kind) {
    case Kind::ImageLeft:
        return QStringLiteral("Left");
    case Kind::ImageTop:
        return QStringLiteral("Top");
    case Kind::ImageVisible:
        return QStringLiteral("Visible");
    case Kind::WidgetEnabled:
    case Kind::TimerEnabled:
        return QStringLiteral("Enabled");
    case Kind::TimerInterval:
        return QStringLiteral("Interval");
    case Kind::EditNumber:
        return QStringLiteral("Text");
    case Kind::BarPosition:
        return QStringLiteral("Position");
    case Kind::Variable:
        break;
    }
    return QString();
}

// Once the table is full, further values are dropped without a word, which keeps each index within
// the Values array.
void ControlState::watch(const QObject *object, Kind kind, int control, int image)
{
    if (valueList.size() < mostValues)
        valueList.append({object, kind, control, image, nullptr, -1});
}

// Fills only as many places as there are watched values and leaves the rest of the array as it
// was; compare looks at no more than these.
void ControlState::read(Values &values) const
{
    for (qsizetype index = 0; index < valueList.size(); ++index)
        values[index] = valueOf(valueList[index]);
}

qint32 ControlState::valueOf(const WatchedValue &watched)
{
    // The kind was found by the object's class, which the casts below trust.
    switch (watched.kind) {
    case Kind::ImageLeft:
        return static_cast<const TImage *>(watched.object)->left();
    case Kind::ImageTop:
        return static_cast<const TImage *>(watched.object)->top();
    case Kind::ImageVisible:
        return static_cast<const TImage *>(watched.object)->isVisible();
    case Kind::WidgetEnabled:
        // A widget also counts as disabled while a parent of it is, so disabling a container shows
        // up here as a change of the button.
        return static_cast<const QWidget *>(watched.object)->isEnabled();
    case Kind::TimerEnabled:
        return static_cast<const TTimer *>(watched.object)->isEnabled();
    case Kind::TimerInterval:
        return static_cast<const TTimer *>(watched.object)->interval();
    case Kind::EditNumber: {
        bool number = false;
        // "12" reads as 12, while "abc" and an empty text both read as notANumber, so a change
        // from one such text to another is not seen as a change.
        const int value = static_cast<const TEdit *>(watched.object)->text().toInt(&number);
        return number ? value : notANumber;
    }
    case Kind::BarPosition:
        return static_cast<const TScrollBar *>(watched.object)->position();
    case Kind::Variable:
        return *watched.variable;
    }
    return 0;
}

// Both readings must come from this table, since they are matched by index alone. Whatever effect
// held before is discarded.
void ControlState::compare(const Values &before, const Values &after, Effect &effect) const
{
    effect = Effect();
    for (qsizetype index = 0; index < valueList.size(); ++index) {
        if (before[index] == after[index])
            continue;
        const WatchedValue &watched = valueList[index];
        // The 1 is widened before the shift, because image 40 needs bit 40, beyond a plain int.
        // Values that belong to no image get an empty mask.
        const quint64 image = watched.image >= 0 ? quint64(1) << watched.image : 0;
        if (watched.kind == Kind::ImageLeft) {
            effect.movedLeft |= image;
        } else if (watched.kind == Kind::ImageTop) {
            effect.movedTop |= image;
        } else if (watched.kind == Kind::ImageVisible) {
            (after[index] ? effect.shown : effect.hidden) |= image;
        } else if (effect.changeCount < Effect::changesKept) {
            // The first eight changes in table order are kept with their values; a ninth is only
            // counted. The index fits 16 bits, as the table ends at 256 entries.
            effect.changes[effect.changeCount++] = {quint16(index), before[index], after[index]};
        } else if (effect.changesLost < std::numeric_limits<quint8>::max()) {
            // The count stops at 255 instead of wrapping round to 0, which would read as nothing
            // lost.
            ++effect.changesLost;
        }
    }
}
