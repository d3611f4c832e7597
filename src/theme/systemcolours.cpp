// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "systemcolours.h"

#include <QHash>

namespace {

// Names are matched exactly, case included, so clbtnface would find nothing. The table is built at
// the first call and shared by reference from then on, so no caller depends on the order in which
// globals are initialised.
const QHash<QString, QRgb> &colours()
{
    static const QHash<QString, QRgb> byName{
        {QStringLiteral("clBtnFace"), qRgb(240, 240, 240)},
        {QStringLiteral("clBtnText"), qRgb(0, 0, 0)},
        {QStringLiteral("clBtnHighlight"), qRgb(255, 255, 255)},
        {QStringLiteral("cl3DLight"), qRgb(227, 227, 227)},
        {QStringLiteral("clBtnShadow"), qRgb(160, 160, 160)},
        {QStringLiteral("cl3DDkShadow"), qRgb(105, 105, 105)},
        {QStringLiteral("clWindow"), qRgb(255, 255, 255)},
        {QStringLiteral("clWindowText"), qRgb(0, 0, 0)},
        {QStringLiteral("clGrayText"), qRgb(109, 109, 109)},
        {QStringLiteral("clHighlight"), qRgb(0, 120, 215)},
        {QStringLiteral("clHighlightText"), qRgb(255, 255, 255)},
        {QStringLiteral("clInfoBk"), qRgb(255, 255, 225)},
        {QStringLiteral("clInfoText"), qRgb(0, 0, 0)},
        {QStringLiteral("clBlack"), qRgb(0, 0, 0)},
        {QStringLiteral("clWhite"), qRgb(255, 255, 255)},
        {QStringLiteral("clRed"), qRgb(255, 0, 0)},
        {QStringLiteral("clGreen"), qRgb(0, 128, 0)},
        {QStringLiteral("clBlue"), qRgb(0, 0, 255)},
        {QStringLiteral("clYellow"), qRgb(255, 255, 0)},
        {QStringLiteral("clGray"), qRgb(128, 128, 128)},
        {QStringLiteral("clSilver"), qRgb(192, 192, 192)},
    };
    return byName;
}

// Both names must be keys of the table in colours(). A misspelt one raises no error: named() then
// hands classicPalette() an invalid colour.
struct Role
{
    QPalette::ColorRole role;
    const char *colour;
    const char *disabled;
};

// Which system colour each part of a control is drawn in; a disabled control greys its
// text, and a disabled edit box shows the face instead of the window colour.
const Role roles[] = {
    {QPalette::Window, "clBtnFace", "clBtnFace"},
    {QPalette::WindowText, "clWindowText", "clGrayText"},
    {QPalette::Base, "clWindow", "clBtnFace"},
    {QPalette::AlternateBase, "clBtnFace", "clBtnFace"},
    {QPalette::Text, "clWindowText", "clGrayText"},
    {QPalette::PlaceholderText, "clGrayText", "clGrayText"},
    {QPalette::Button, "clBtnFace", "clBtnFace"},
    {QPalette::ButtonText, "clBtnText", "clGrayText"},
    {QPalette::BrightText, "clWhite", "clWhite"},
    {QPalette::Light, "clBtnHighlight", "clBtnHighlight"},
    {QPalette::Midlight, "cl3DLight", "cl3DLight"},
    {QPalette::Mid, "clBtnShadow", "clBtnShadow"},
    {QPalette::Dark, "clBtnShadow", "clBtnShadow"},
    {QPalette::Shadow, "cl3DDkShadow", "cl3DDkShadow"},
    {QPalette::Highlight, "clHighlight", "clBtnFace"},
    {QPalette::HighlightedText, "clHighlightText", "clGrayText"},
    {QPalette::Link, "clBlue", "clGrayText"},
    {QPalette::LinkVisited, "clBlue", "clGrayText"},
    {QPalette::ToolTipBase, "clInfoBk", "clInfoBk"},
    {QPalette::ToolTipText, "clInfoText", "clInfoText"},
};

} // namespace

namespace SystemColours {

QColor named(const QString &name)
{
    const auto found = colours().constFind(name);
    // The end is tested before the iterator is read. An unknown or empty name gives an invalid
    // QColor, which stays distinct from clBlack: that one is a valid colour of 0, 0, 0.
    return found == colours().constEnd() ? QColor() : QColor(*found);
}

QPalette classicPalette()
{
    // Only the roles listed in the table are set. A role missing there gets no classic value here,
    // so a part drawn in it may still follow the desktop's theme.
    QPalette palette;
    for (const Role &role : roles) {
        const QColor colour = named(QLatin1String(role.colour));
        palette.setColor(QPalette::Active, role.role, colour);
        // The inactive group repeats the active one, so a window keeps its colours when it loses
        // the focus.
        palette.setColor(QPalette::Inactive, role.role, colour);
        // Only this group can differ. WindowText, for one, is 0, 0, 0 while active or inactive and
        // 109, 109, 109 when disabled.
        palette.setColor(QPalette::Disabled, role.role, named(QLatin1String(role.disabled)));
    }
    return palette;
}

} // namespace SystemColours
