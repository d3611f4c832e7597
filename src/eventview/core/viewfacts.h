// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "handlercode.h"

#include <QRgb>
#include <QString>

#include <array>

// What both faces of the events view show alike, said once: the colours of the code, the
// mark of a lit line, the German labels of the view's controls and regions, and how far
// the view is zoomed. The page is handed them in the JSON it receives at opening. (The
// log's cap is EventRecorder::kept, the columns EventSession::Column and
// StateTable::Column, the lights' timings and colour OutlineDrawing's.)
namespace ViewFacts {

// How a code editor on a light ground shows a token of a kind, each colour dark enough
// to read there.
struct TokenLook
{
    QRgb colour = 0x000000;
    bool bold = false;
    bool italic = false;
};
// By HandlerCode::Kind, in its order.
constexpr std::array<TokenLook, 6> tokenLooks{{
    {0x000000, false, false}, // Plain
    {0x0000a0, true, false},  // Keyword
    {0x000000, false, false}, // Name
    {0x800080, false, false}, // Number
    {0x006000, false, false}, // Text
    {0x555555, false, true},  // Comment
}};
inline const TokenLook &tokenLook(HandlerCode::Kind kind)
{
    return tokenLooks[size_t(kind)];
}

// A line that changed state, marked so that a projector shows it: bold on a strong
// yellow with a dark bar at its left, and, for whoever does not see it, the same mark
// in text before it.
constexpr QRgb litLineGround = 0xffd83b;
constexpr QRgb litLineBar = 0xb03000;
constexpr bool litLineBold = true;
QString litLineMark();

// The view's zoom, the same for all of its text and drawing, in percent.
constexpr int smallestZoom = 100;
constexpr int largestZoom = 300;
constexpr int zoomStep = 25;

// The view's controls, each with its accelerator after "&" where the face has such keys.
enum class Label { Title, WindowTitle, Hold, Resume, Step, Save, Unselect, ShowOrigin, ShowPlaces, ZoomIn, ZoomOut, Present, ShowButtons };
QString label(Label which);
// The same without the accelerator's mark.
QString plainLabel(Label which);

// The view's regions, as a screen reader names them, and what each holds.
enum class Region { Bindings, Code, State, Log, Announcements, Drawing };
QString regionName(Region which);
QString regionDescription(Region which);

// "Zuletzt: Image7 – Huhn 7", beside the drawing.
QString latestLit(const QString &control);

} // namespace ViewFacts
