// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tbutton.h"
#include "tform.h"
#include "timage.h"
#include "tscrollbar.h"

#include <QBuffer>
#include <QString>

#include <stdexcept>

// A small form for testing the layer on layouts of the tests' own making.
class FixtureForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TScrollBar *ScrollBar1 MEMBER ScrollBar1)
    Q_PROPERTY(TImage *Image1 MEMBER Image1)

public:
    FixtureForm() = default;

    TButton *Button1 = nullptr;
    TScrollBar *ScrollBar1 = nullptr;
    TImage *Image1 = nullptr;

    int clicks = 0;
    int changes = 0;
    QString failure;

public slots:
    void Button1Click(QObject *)
    {
        ++clicks;
        Button1->setText(QStringLiteral("angefangen"));
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        Button1->setText(QStringLiteral("fertig"));
    }
    void ScrollBar1Change(QObject *) { ++changes; }
};

inline const char *fixtureLayout()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<object class="FixtureForm" name="Form1">
  <ClientWidth>300</ClientWidth>
  <ClientHeight>200</ClientHeight>
  <object class="TButton" name="Button1">
    <Left>10</Left><Top>10</Top><Width>120</Width><Height>25</Height>
    <Caption>&amp;Los</Caption>
    <OnClick>Button1Click</OnClick>
  </object>
  <object class="TScrollBar" name="ScrollBar1">
    <Left>200</Left><Top>10</Top><Width>17</Width><Height>150</Height>
    <Kind>sbVertical</Kind><Min>1</Min><Max>1000</Max>
    <Position>500</Position>
    <OnChange>ScrollBar1Change</OnChange>
  </object>
  <object class="TImage" name="Image1">
    <Left>10</Left><Top>50</Top><Width>89</Width><Height>73</Height>
    <Picture source=":/assets/chicken.svg"/>
  </object>
</object>
)";
}
