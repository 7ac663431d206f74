// The program's entry: the edition comes from the build (TEVMAR_EDITION).
#include "program/Start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::startProgram(TEVMAR_EDITION == 1 ? app::Edition::First : app::Edition::Second);
    return application.exec();
}
