// The program under a dark desktop theme (Qt's gtk3 platform theme with a
// dark GTK theme, as on a GNOME desktop in dark mode) looks as it does with
// the default theme: black texts on light greys, and the windows' own light
// back colours with black texts on them.
//
// Run by desktop_test.sh on an X display, with QT_QPA_PLATFORMTHEME=gtk3 and
// GTK_THEME=Adwaita:dark; the program itself is started in this process.
#include "Session.h"

#include "toolkit/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTest>

using namespace app;

namespace {

bool dark(const QColor& c) { return c.lightness() < 100; }
bool light(const QColor& c) { return c.lightness() > 180; }

QString named(const QWidget* w)
{
    return w->window()->objectName() + "." + w->objectName();
}

// The colour of a control's text, by the role it is drawn in.
QColor textColour(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w) && !w->inherits("QRadioButton") && !w->inherits("QCheckBox"))
        return w->palette().color(QPalette::ButtonText);
    return w->palette().color(QPalette::WindowText);
}

// The darkest pixel of a control's face as it is drawn, inside any bevel,
// and how many of its pixels are light: its text on its face.
struct Look {
    QColor darkest;
    double lightShare;
};

Look lookOf(QWidget* w)
{
    const QImage img = w->grab(w->rect().adjusted(4, 4, -4, -4)).toImage();
    Look look{Qt::white, 0};
    int lightPixels = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            if (c.lightness() < look.darkest.lightness())
                look.darkest = c;
            lightPixels += light(c);
        }
    look.lightShare = double(lightPixels) / std::max<qsizetype>(1, qsizetype(img.width()) * img.height());
    return look;
}

QWidget* control(const char* form, const char* name) { return session::control(form, name); }

} // namespace

class ThemeCheck : public QObject {
    Q_OBJECT

private slots:
    // The theme took: before the program starts, Qt has the desktop's dark
    // palette, so that what follows checks something.
    void initTestCase()
    {
        const QPalette themed = QApplication::palette();
        QVERIFY2(dark(themed.color(QPalette::Window)) && light(themed.color(QPalette::WindowText)),
                 qPrintable(QString("the dark theme did not take: window %1, text %2")
                                .arg(themed.color(QPalette::Window).name(),
                                     themed.color(QPalette::WindowText).name())));
        session::start(Edition::Second);
        // Every window, opened as a pupil opens them.
        session::click("Form1", "Command5");  // "Тест"
        forms::show(QStringLiteral("Form4"));
        forms::show(QStringLiteral("Form5"));
        forms::show(QStringLiteral("Form6"));
        session::click("Form1", "Command6");  // "Спектры"
        QApplication::processEvents();
    }

    // Every window has a light background, and every control a dark text.
    void everyWindowInTheDefaultColours()
    {
        for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"}) {
            Form* f = forms::existing(QString::fromUtf8(name));
            QVERIFY2(f, name);
            QVERIFY2(light(f->palette().color(QPalette::Window)), name);
            for (QWidget* w : f->findChildren<QWidget*>()) {
                if (w->objectName().isEmpty())
                    continue;  // the parts of a control, not a control
                if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w))
                    QVERIFY2(dark(textColour(w)), qPrintable(named(w) + ": text " + textColour(w).name()));
            }
        }
    }

    // The texts that a dark theme made near-white, read off the screen: the
    // quiz's message strip (white), the spectra window's title (light cyan),
    // "Очистить" (light yellow) and "Пуск" (light red).
    void textsOnLightBackColours_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::newRow("quiz strip") << "Form2" << "Label1";
        QTest::newRow("spectra title") << "Form3" << "Label5";
        QTest::newRow("Очистить") << "Form3" << "Command2";
        QTest::newRow("Пуск") << "Form3" << "Command3";
    }
    void textsOnLightBackColours()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QWidget* w = control(form.toUtf8().constData(), name.toUtf8().constData());
        const Look look = lookOf(w);
        QVERIFY2(look.lightShare > 0.5, qPrintable(QString("%1 is not light: %2 of it").arg(name).arg(look.lightShare)));
        QVERIFY2(look.darkest.lightness() < 60,
                 qPrintable(QString("%1: its darkest pixel is %2").arg(name, look.darkest.name())));
    }
};

QTEST_MAIN(ThemeCheck)
#include "theme_check.moc"
