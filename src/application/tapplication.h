// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "createform.h"
#include "layouterror.h"
#include "tform.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

class QMessageBox;

// The application object: the event loop and the forms it owns. It takes no options
// from the command line; the first form created is the main window.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    // The program's name, a string that lives as long as the process, is Qt's program
    // name too, and begins the messages it gives outside its window.
    explicit TApplication(const char *program);
    ~TApplication() override;

    // The name shown in the title of the error box.
    QString title() const { return applicationTitle; }
    void setTitle(const QString &title);
    // The reverse-DNS name of the program's desktop entry, where the platform knows
    // windows by one (desktopid.h).
    void setDesktopId(const QString &id);
    void setIcon(const QString &source);

    // Creates a form of class Form, from its stored layout or the one in layoutFile, and
    // keeps it in reference. A layout that cannot be read is reported, and the
    // application then ends without running.
    template <class Form>
    void CreateForm(Form *&reference, const QString &layoutFile = QString())
    {
        try {
            std::unique_ptr<Form> form = createForm<Form>(layoutFile);
            reference = form.get();
            forms.push_back(std::move(form));
        } catch (const LayoutError &error) {
            failStartUp(QString::fromUtf8(error.what()));
        }
    }

    // Shows the main window and runs the loop until it closes; returns the exit code.
    int Run();

    // Reports an error that stopped a handler: the message in a box with an error icon,
    // titled with the application's title, ended with a full stop.
    static void ShowException(const QString &message);

private:
    // The error box of message, titled and ended as ShowException says.
    static QMessageBox *errorBox(const QString &message);
    void failStartUp(const QString &message);

    QString applicationTitle;
    QTranslator qtTexts;
    std::vector<std::unique_ptr<TForm>> forms;
    bool startUpFailed = false;
};
