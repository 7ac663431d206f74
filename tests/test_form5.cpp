// The help window: the fixed help text, its two ways back to the main
// window, and what the pupil types staying in the box.
#include "Session.h"

#include "help/Form5.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <memory>

namespace {

// Checks the help window from opening to return: the text it shows, how that text fits the box,
// the language of the box's menu, and the ways out. helpText is the expected wording, compared
// with both the form's stored string and the box's content. Tests open the window through openHelp
// after init, and typeText feeds the box key events. The last test leaves and reopens the window
// to show that the box keeps its edits while the stored string stays as it was.
const QString helpText = QString::fromUtf8(
    "Выберите вид атома, нажмите Пуск, меняйте направление, смотрите Следы - (орбиты) или "
    "орбиты по кнопке Рисунок в режиме Стоп. Клик левой кнопкой мыши - остановка анимации, "
    "двойной клик - продолжение анимации, клик правой кнопкой мыши - показ орбит. Выполните "
    "Тест, смотрите Спектры некоторых газов. Клик на справке - переход обратно. Вперёд!");

Form5& help() { return session::window<Form5>("Form5"); }
QWidget* mainWindow() { return session::control("Form1", "Form1"); }
QPlainTextEdit* box() { return static_cast<QPlainTextEdit*>(session::control("Form5", "Text1")); }

// Types as the pupil does, one key at a time (Cyrillic letters included).
void typeText(QWidget* w, const QString& text)
{
    // Each QChar is one UTF-16 unit, enough for Cyrillic; a character outside the basic plane
    // would be split into two events.
    for (const QChar c : text) {
        // The letter travels in the event's text, which the edit inserts, so no key code is
        // needed.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
    }
}

// "Справка" in the main window.
void openHelp()
{
    session::click("Form1", "Command7");
    QCoreApplication::processEvents();
}

} // namespace

class Form5Test : public QObject {
    Q_OBJECT

private slots:
    void init() { session::start(); }

    void openingShowsTheHelpTextAndHidesMain()
    {
        openHelp();
        QVERIFY(help().isVisible());
        QVERIFY(!mainWindow()->isVisible());
        QCOMPARE(help().caption(), QStringLiteral("Form5"));
        QCOMPARE(help().ТекстСправки, helpText);
        QCOMPARE(help().Text1.text(), helpText);
    }

    // The one paragraph wraps inside the box and is read whole, down to its
    // last word, without scrolling.
    void wholeTextFitsTheBox()
    {
        openHelp();
        QPlainTextEdit* edit = box();
        // One block means no line breaks in the text, so the several lines checked below can come
        // only from wrapping.
        QCOMPARE(edit->document()->blockCount(), 1);
        // A separate cursor finds the end without moving the box's own caret or scrolling the
        // view.
        QTextCursor end(edit->document());
        end.movePosition(QTextCursor::End);
        const QRect last = edit->cursorRect(end);
        // cursorRect() is in viewport coordinates; if the text ran past the box, this rectangle
        // would fall outside it.
        QVERIFY2(edit->viewport()->rect().contains(last),
                 qPrintable(QStringLiteral("end of text at %1,%2").arg(last.x()).arg(last.y())));
        QVERIFY(last.top() > 3 * edit->fontMetrics().height());  // several lines
        QCOMPARE(edit->horizontalScrollBar()->maximum(), 0);
    }

    // The text box's own menu (right click) speaks Russian like the rest.
    void textMenuInRussian()
    {
        openHelp();
        // The caller owns the menu that createStandardContextMenu() returns, so the unique_ptr
        // deletes it, even when a check returns early.
        std::unique_ptr<QMenu> menu(box()->createStandardContextMenu());
        int named = 0;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // Text after the tab is the shortcut, such as Ctrl+V, whose Latin letters would fail
            // the check below.
            const QString caption = a->text().section(QLatin1Char('\t'), 0, 0);
            QVERIFY2(!caption.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                     qPrintable(caption));
            ++named;
        }
        // Without this count an empty menu would pass, since the loop would have checked nothing.
        QVERIFY(named >= 5);
    }

    void waysBack_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("click in the text") << 0;
        QTest::newRow("click at the end of the text") << 1;
        QTest::newRow("click on the window below the text") << 2;
        QTest::newRow("click on the window's left edge") << 3;
        QTest::newRow("title bar close") << 4;
    }
    void waysBack()
    {
        QFETCH(int, way);
        openHelp();
        // A scroll area takes its mouse input on the viewport, so clicks in the text are aimed
        // there, not at the box.
        QWidget* text = box()->viewport();
        switch (way) {
        case 0: session::click(text); break;
        case 1: session::click(text, QPoint(text->width() - 4, text->height() - 4)); break;
        case 2: session::click(&help(), QPoint(380, 290)); break;
        case 3: session::click(&help(), QPoint(3, 100)); break;
        case 4: {
            QCloseEvent close;
            QCoreApplication::sendEvent(&help(), &close);
            break;
        }
        }
        QVERIFY(!help().isVisible());
        QVERIFY(mainWindow()->isVisible());
    }

    void typedTextSurvivesReopening()
    {
        openHelp();
        QPlainTextEdit* edit = box();
        // Typing goes in at the caret, so it is moved to the end first; otherwise the result would
        // not be helpText followed by the new word.
        edit->moveCursor(QTextCursor::End);
        typeText(edit, QString::fromUtf8(" Понятно."));
        const QString typed = helpText + QString::fromUtf8(" Понятно.");
        QCOMPARE(help().Text1.text(), typed);

        session::click(&help(), QPoint(380, 290));
        QVERIFY(mainWindow()->isVisible());
        openHelp();
        QVERIFY(help().isVisible());
        QCOMPARE(help().Text1.text(), typed);
        // The stored help string must not pick up the typed word, although the box still shows it.
        QCOMPARE(help().ТекстСправки, helpText);
    }
};

QTEST_MAIN(Form5Test)
#include "test_form5.moc"
