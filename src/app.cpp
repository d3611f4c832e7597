#include "eventhandler.h"
#include "tapplication.h"

int main()
{
    TApplication Application;
    Application.setTitle(QStringLiteral("Zielfeld"));
    Application.setIcon(QStringLiteral(":/assets/icon.svg"));
    Application.CreateForm(Form1);
    return Application.Run();
}
