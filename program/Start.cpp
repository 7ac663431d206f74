#include "program/Start.h"

#include "atom/Form1.h"
#include "atom/Form6.h"
#include "help/Form4.h"
#include "help/Form5.h"
#include "quiz/Form2.h"
#include "spectra/Form3.h"
#include "toolkit/Look.h"
#include "toolkit/Registry.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

namespace {

// The toolkit's own texts (the text box's menu, the scroll bar's menu) in
// Russian, like every other text the program shows.
void installRussianToolkitTexts()
{
    static QTranslator* russian = nullptr;
    if (russian)
        return;
    russian = new QTranslator(QCoreApplication::instance());
    if (russian->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(russian);
}

} // namespace

void startProgram(Edition e)
{
    setEdition(e);
    // One look on every desktop, with the button colours the windows set.
    useOneLook();
    QApplication::setQuitOnLastWindowClosed(false);
    installRussianToolkitTexts();

    forms::define(QStringLiteral("Form1"), [] { return new Form1; });
    forms::define(QStringLiteral("Form2"), [] { return new Form2; });
    forms::define(QStringLiteral("Form3"), [] { return new Form3; });
    forms::define(QStringLiteral("Form4"), [] { return new Form4; });
    forms::define(QStringLiteral("Form5"), [] { return new Form5; });
    if (e == Edition::Second)
        forms::define(QStringLiteral("Form6"), [] { return new Form6; });

    forms::show(QStringLiteral("Form1"));
}

} // namespace app
