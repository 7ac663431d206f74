// Which of the things a window sees is a resize. The sequences are what a
// window of the main window's size saw under three window managers of a
// school's Linux desktops, recorded with record_sights.sh at 1280 x 800;
// the last few are made up for what no window manager showed at will.
//
// Each line: the moment ("shown" and "hidden" are the program's own,
// "waited" a while after a window shown again came on the screen), on or
// off the screen (and minimised), the inner size and the frame as reported,
// and "resize" where the window is to be laid out.
#include "toolkit/ResizeRule.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

using namespace app::resizing;

namespace {

// A row holds only pointers to string literals, which live as long as the program, so nothing is
// parsed until the test runs. Adding a case means adding a row to the array below and nothing
// else, since the data function walks the whole array.
struct Case {
    // Becomes the name of the test row that a failure is reported under, so two cases with the
    // same name could not be told apart.
    const char* name;
    // One sight per line, in the order they came, parsed by stepsOf. The raw literal begins with a
    // line break, which stepsOf drops as an empty piece. Only a closing bracket directly followed
    // by a quote ends the literal, so "(maximised)" at the end of a line does not.
    const char* lines;
};

// Lines build on one another within a case, so none can be moved or dropped alone. Neither size
// decides by itself. In "a frame of another height" the outer size stays 1006x598 (573+20+5 and
// 589+4+5), yet the changed inner size is a resize. When openbox maximises, the inner size stays
// 1280x781 while the outer goes from 1282x806 to 1280x800, and that is a resize too. An unchanged
// window back from being minimised is a resize; one hidden and shown again by the program is not.
const Case cases[] = {
    {"openbox: first showing", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
)"},
    {"openbox: shown again", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
# the program hides it
hidden on      1004x573 1,20,1,5
seen   off     1004x573 1,20,1,5
seen   off     1004x573 0,0,0,0
# the program shows it
shown  off     1004x573 0,0,0,0
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5
)"},
    {"openbox: shown again, maximised", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
# the window manager maximises it
seen   on      1280x781 1,20,1,5  resize (maximised)
seen   on      1280x781 0,19,0,0  resize (maximised)
# the program hides it
hidden on      1280x781 0,19,0,0         (maximised)
seen   off     1280x781 0,19,0,0         (maximised)
seen   off     1004x573 0,0,0,0          (maximised)
# the program shows it
shown  off     1004x573 0,0,0,0          (maximised)
seen   off     1004x573 0,0,0,0          (maximised)
seen   off     1004x573 0,19,0,4         (maximised)
seen   off     1280x781 0,19,0,0         (maximised)
seen   on      1280x781 0,19,0,0         (maximised)
)"},
    {"openbox: maximised and restored", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
# the window manager maximises it
seen   on      1280x781 1,20,1,5  resize (maximised)
seen   on      1280x781 0,19,0,0  resize (maximised)
# the window manager restores it
seen   on      1280x781 1,20,1,5  resize
seen   on      1004x573 1,20,1,5  resize
)"},
    {"openbox: minimised, brought back by the window manager", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
# the window manager minimises it
seen   off     1004x573 1,20,1,5
seen   off+min 1004x573 1,20,1,5
# the window manager brings it back
seen   on      1004x573 1,20,1,5  resize
)"},
    {"openbox: minimised, shown by the program", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
# the window manager minimises it
seen   off     1004x573 1,20,1,5
seen   off+min 1004x573 1,20,1,5
# the program shows it
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
)"},
    {"openbox: minimised while maximised, shown by the program", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
# the window manager maximises it
seen   on      1280x781 1,20,1,5  resize (maximised)
seen   on      1280x781 0,19,0,0  resize (maximised)
# the window manager minimises it
seen   off     1280x781 0,19,0,0         (maximised)
seen   off+min 1280x781 0,19,0,0         (maximised)
# the program shows it
seen   off     1280x781 0,19,0,0         (maximised)
seen   on      1280x781 0,19,0,0  resize (maximised)
)"},
    {"openbox: resized by hand", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
# resized by hand to 900x500
seen   on      900x500  1,20,1,5  resize
)"},
    {"metacity: first showing", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   on      1004x573 0,37,0,0  resize
)"},
    {"metacity: shown again", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   on      1004x573 0,37,0,0  resize
# the program hides it
hidden on      1004x573 0,37,0,0
seen   off     1004x573 0,37,0,0
# the program shows it
shown  off     1004x573 0,37,0,0
seen   off     1004x573 0,37,0,0
seen   on      1004x573 0,37,0,0
)"},
    {"metacity: shown again, maximised", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   on      1004x573 0,37,0,0  resize
# the window manager maximises it
seen   on      1280x763 0,37,0,0  resize (maximised)
# the program hides it
hidden on      1280x763 0,37,0,0         (maximised)
seen   off     1280x763 0,37,0,0         (maximised)
seen   off     1004x573 0,37,0,0
# the program shows it
shown  off     1004x573 0,37,0,0         (maximised)
seen   off     1004x573 0,37,0,0         (maximised)
seen   off     1280x763 0,37,0,0         (maximised)
seen   on      1280x763 0,37,0,0         (maximised)
)"},
    {"metacity: maximised and restored", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   on      1004x573 0,37,0,0  resize
# the window manager maximises it
seen   on      1280x763 0,37,0,0  resize (maximised)
# the window manager restores it
seen   on      1004x573 0,37,0,0  resize
)"},
    {"metacity: minimised, brought back by the window manager", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   on      1004x573 0,37,0,0  resize
# the window manager minimises it
seen   off     1004x573 0,37,0,0
seen   off+min 1004x573 0,37,0,0
# the window manager brings it back
seen   on+min  1004x573 0,37,0,0
seen   on      1004x573 0,37,0,0  resize
)"},
    {"metacity: minimised, shown by the program", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   on      1004x573 0,37,0,0  resize
# the window manager minimises it
seen   off     1004x573 0,37,0,0
seen   off+min 1004x573 0,37,0,0
# the program shows it
seen   off     1004x573 0,37,0,0
seen   on      1004x573 0,37,0,0  resize
)"},
    {"metacity: minimised while maximised, shown by the program", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   on      1004x573 0,37,0,0  resize
# the window manager maximises it
seen   on      1280x763 0,37,0,0  resize (maximised)
# the window manager minimises it
seen   off     1280x763 0,37,0,0         (maximised)
seen   off+min 1280x763 0,37,0,0         (maximised)
# the program shows it
seen   off     1280x763 0,37,0,0         (maximised)
seen   off     1004x573 0,37,0,0         (maximised)
seen   off     1280x763 0,37,0,0         (maximised)
seen   on      1280x763 0,37,0,0  resize (maximised)
)"},
    {"metacity: resized by hand", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   on      1004x573 0,37,0,0  resize
# resized by hand to 900x500
seen   on      900x500  0,37,0,0  resize
)"},
    {"icewm: first showing", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
)"},
    {"icewm: shown again", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
# the program hides it
hidden on      1004x573 5,24,5,5
seen   off     1004x573 5,24,5,5
seen   off     1004x573 0,0,0,0
# the program shows it
shown  off     1004x573 0,0,0,0
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5
)"},
    {"icewm: shown again, maximised", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
# the window manager maximises it
seen   on      1280x755 5,24,5,5  resize
# the program hides it
hidden on      1280x755 5,24,5,5         (maximised)
seen   off     1280x755 5,24,5,5         (maximised)
seen   off     1004x573 0,0,0,0          (maximised)
# the program shows it
shown  off     1004x573 0,0,0,0          (maximised)
seen   off     1280x755 5,24,5,5         (maximised)
seen   on      1280x755 5,24,5,5         (maximised)
)"},
    {"icewm: maximised and restored", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
# the window manager maximises it
seen   on      1280x755 5,24,5,5  resize
# the window manager restores it
seen   on      1004x573 5,24,5,5  resize (maximised)
)"},
    {"icewm: minimised, brought back by the window manager", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
# the window manager minimises it
seen   off+min 1004x573 5,24,5,5
# the window manager brings it back
seen   on      1004x573 5,24,5,5  resize
)"},
    {"icewm: minimised, shown by the program", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
# the window manager minimises it
seen   off+min 1004x573 5,24,5,5
# the program shows it
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
)"},
    {"icewm: minimised while maximised, shown by the program", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
# the window manager maximises it
seen   on      1280x755 5,24,5,5  resize
# the window manager minimises it
seen   off+min 1280x755 5,24,5,5         (maximised)
# the program shows it
seen   off     1280x755 5,24,5,5         (maximised)
seen   on      1280x755 5,24,5,5  resize (maximised)
)"},
    {"icewm: resized by hand", R"(
# the program shows it
shown  off     1004x573 0,0,0,0   resize
seen   off     1004x573 0,0,0,0
seen   off     1004x573 5,24,5,5
seen   on      1004x573 5,24,5,5  resize
# resized by hand to 900x500
seen   on      900x500  5,24,5,5  resize
)"},
    {"hidden and shown again in one go: the old exposure comes first", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 1,20,1,5  resize
hidden on      1004x573 1,20,1,5
shown  on      1004x573 1,20,1,5
seen   on      1004x573 1,20,1,5
seen   off     1004x573 0,0,0,0
seen   off     1280x781 0,19,0,0
seen   on      1004x573 1,20,1,5
)"},
    {"resized while hidden: laid out once back on the screen", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 1,20,1,5  resize
hidden on      1004x573 1,20,1,5
seen   on      900x500  1,20,1,5
seen   off     900x500  1,20,1,5
shown  off     900x500  0,0,0,0
seen   on      900x500  1,20,1,5
waited on      900x500  1,20,1,5  resize
)"},
    {"back at another size than it left at", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 1,20,1,5  resize
seen   on      1280x781 0,19,0,0  resize
hidden on      1280x781 0,19,0,0
seen   off     1004x573 0,0,0,0
shown  off     1004x573 0,0,0,0
seen   on      1004x573 1,20,1,5
waited on      1004x573 1,20,1,5  resize
waited on      1004x573 1,20,1,5
)"},
    {"maximised, shown again: mapped at its normal size first, maximised after", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 5,24,5,5  resize
seen   on      1024x723 5,24,5,5  resize
hidden on      1024x723 5,24,5,5         (maximised)
seen   off     1024x723 0,0,0,0          (maximised)
seen   off     1004x573 0,0,0,0          (maximised)
shown  off     1004x573 0,0,0,0          (maximised)
seen   on      1004x573 5,24,5,5         (maximised)
seen   on      1024x723 5,24,5,5         (maximised)
waited on      1024x723 5,24,5,5         (maximised)
)"},
    {"shown again and hidden before it was back", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 1,20,1,5  resize
hidden on      1004x573 1,20,1,5
seen   off     900x500  1,20,1,5
shown  off     900x500  0,0,0,0
seen   on      900x500  1,20,1,5
hidden on      900x500  1,20,1,5
waited off     900x500  1,20,1,5
shown  off     900x500  1,20,1,5
seen   on      900x500  1,20,1,5
waited on      900x500  1,20,1,5  resize
)"},
    {"minimised, hidden and shown again: a restore, once it is back", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 1,20,1,5  resize
seen   off+min 1004x573 1,20,1,5
hidden off+min 1004x573 1,20,1,5
shown  off     1004x573 0,0,0,0
seen   on      1280x781 1,20,1,5
seen   on      1004x573 1,20,1,5  resize
)"},
    {"hidden before it was ever shown", R"(
hidden off     1004x573 0,0,0,0
seen   off     1004x573 0,0,0,0
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 1,20,1,5  resize
)"},
    {"a frame without its caption, or smaller than the window, is not taken", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 0,0,2,25
seen   on      1004x573 -1,-20,-1,-5
seen   on      1004x573 1,20,1,5  resize
seen   on      1004x573 0,0,0,0
seen   on      1004x573 1,20,1,5
)"},
    {"fitted to the screen before its frame came: the frame takes its room from the inner area", R"(
shown  off     908x512  0,0,0,0   resize
seen   off     908x512  0,0,0,0
seen   on      906x496  1,13,1,3  resize
seen   on      906x496  1,13,1,3
)"},
    {"a frame of another height, the inner area changing with it", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 1,20,1,5  resize
seen   on      1004x589 1,4,1,5   resize
)"},
    {"off the screen while shown: judged when it is on again", R"(
shown  off     1004x573 0,0,0,0   resize
seen   on      1004x573 1,20,1,5  resize
seen   off     1004x573 1,20,1,5
seen   off     900x500  1,20,1,5
seen   on      900x500  1,20,1,5  resize
)"},
};

// Turns the first word of a line into the moment of the sight. It does no checking of its own:
// stepsOf calls it only with a word its pattern has already accepted.
Sight::Moment momentOf(const QString& word)
{
    if (word == "shown")
        return Sight::Shown;
    if (word == "hidden")
        return Sight::Hidden;
    // The moment at which a window shown again is finally judged. In "resized while hidden" it was
    // laid out at 1006x598 and comes back at 900x500 with a frame of 1,20,1,5; the sight on the
    // screen is no resize, the waited one after it is. In the case mapped at its normal size
    // first, the window has grown back to 1024x723 by then, so nothing is laid out at the passing
    // 1004x573.
    if (word == "waited")
        return Sight::Waited;
    // Stands for "seen", and would also swallow any word not tested above. A new moment therefore
    // has to be added both here and in the pattern in stepsOf, or it would be judged as an
    // ordinary sight.
    return Sight::Seen;
}

// A parsed line: what goes into the rule and the answer expected from it. stepsOf fills it by
// position, so the order of the members matters.
struct Step {
    // The text as written in the table, kept only so that a failure can quote the line it happened
    // at.
    QString line;
    Sight sight;
    // True when the line carries the word "resize". It is the expected answer and is never shown
    // to the rule.
    bool resize = false;
};

// Parses the text of one case into steps, keeping their order. The steps own copies of their text,
// so the buffer passed in need not outlive the call.
QList<Step> stepsOf(const char* lines)
{
    // Static, so the pattern is compiled once and not for each case. It is anchored at both ends,
    // so a misspelt or surplus word makes the whole line fail. Groups: 1 moment, 2 on or off, 3
    // minimised, 4 and 5 inner size, 6 to 9 frame, 10 the expected resize, 11 maximised. Only the
    // frame may be negative, which one case needs. Group 11 is accepted but never read: it informs
    // the reader, and the rule is not told of it.
    static const QRegularExpression form(
        QStringLiteral(R"(^(shown|hidden|seen|waited)\s+(on|off)(\+min)?\s+(\d+)x(\d+)\s+(-?\d+),(-?\d+),(-?\d+),(-?\d+)\s*(resize)?\s*(\(maximised\))?$)"));
    QList<Step> steps;
    // Only truly empty pieces are skipped. A line holding nothing but spaces goes on to the
    // pattern and stops the program.
    for (const QString& line : QString::fromUtf8(lines).split('\n', Qt::SkipEmptyParts)) {
        // Remarks count only with the sign in the first column; an indented one would be taken for
        // a sight and rejected below.
        if (line.startsWith('#'))
            continue;
        const auto m = form.match(line);
        // Ends the whole test program instead of skipping the line. A sight left out unnoticed
        // would change what the rule remembers, and the later lines would be tested against
        // another sequence than the one written.
        if (!m.hasMatch())
            qFatal("not a line of the table: %s", qPrintable(line));
        Sight s;
        s.moment = momentOf(m.captured(1));
        // Independent of the minimised flag: metacity reports "on+min" for a moment while bringing
        // a window back, and the resize is expected only at the plain "on" that follows.
        s.exposed = m.captured(2) == "on";
        // The group is optional, so what counts is whether it took part in the match, not what it
        // holds.
        s.minimised = m.hasCaptured(3);
        s.inner = {m.captured(4).toInt(), m.captured(5).toInt()};
        // In the order left, top, right, bottom: the first and third add to the width, the second
        // and fourth to the height. A frame of 5,24,5,5 round 1004x573 makes 1014x602 outside.
        s.frame = {m.captured(6).toInt(), m.captured(7).toInt(), m.captured(8).toInt(),
                   m.captured(9).toInt()};
        // Group 10 takes part only where the line says "resize", so every other line demands that
        // the rule answers no.
        steps.append({line, s, m.hasCaptured(10)});
    }
    return steps;
}

} // namespace

// The class is declared in a source file, so its moc output has to be included after it, at the
// end.
class ResizeRuleTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs this with sequences() by its name and the suffix, and runs that slot once for
    // each row added here.
    void sequences_data()
    {
        // The name and the type must match the QFETCH in sequences(), as they are looked up only
        // at run time.
        QTest::addColumn<QString>("lines");
        for (const Case& c : cases)
            QTest::newRow(c.name) << QString::fromUtf8(c.lines);
    }
    // Plays one case through the rule and checks the answer after every sight, those that are no
    // resize included.
    void sequences()
    {
        QFETCH(QString, lines);
        const QByteArray text = lines.toUtf8();
        // Made anew for each row, so cases cannot influence one another, but kept outside the
        // loop, because the rule judges each sight by what it remembers of the earlier ones.
        Seen seen;
        for (const Step& step : stepsOf(text.constData())) {
            // Has to be called for every step, also where no resize is expected: it updates the
            // memory as well as answering. Without the "hidden" sights, for instance, the rule
            // could not tell a window shown again from one shown first.
            const bool resize = isResize(seen, step.sight);
            // A mismatch leaves the function at once, so the line quoted is the first wrong one.
            // Later answers would rest on a memory that had already gone astray.
            QVERIFY2(resize == step.resize,
                     qPrintable(QString("%1 at: %2").arg(resize ? "a resize" : "no resize", step.line)));
        }
    }

    // The layout runs at the outer size, with the last frame that was taken.
    void layoutSize()
    {
        // One memory serves all the checks below, so their order is part of the test.
        Seen seen;
        // The braces give moment, exposed, minimised, inner size and frame. The window is not on
        // the screen yet and has no frame, but its first showing is laid out all the same.
        QVERIFY(isResize(seen, {Sight::Shown, false, false, {1004, 573}, {}}));
        // With no frame taken the outer size equals the inner one. The extra brackets keep the
        // comma inside the braces from splitting the macro's arguments.
        QCOMPARE(seen.laidOutAt, (Size{1004, 573}));
        QVERIFY(isResize(seen, {Sight::Seen, true, false, {1004, 573}, {1, 20, 1, 5}}));
        // 1004+1+1 by 573+20+5: the same inner size as before, but the frame that has now come
        // makes it a resize.
        QCOMPARE(seen.laidOutAt, (Size{1006, 598}));
        // An empty frame after a real one is not taken. If it were, the outer size would fall back
        // to 1004x573 and count as a change.
        QVERIFY(!isResize(seen, {Sight::Seen, true, false, {1004, 573}, {0, 0, 0, 0}}));
        QVERIFY(isResize(seen, {Sight::Seen, true, false, {1280, 781}, {0, 0, 0, 0}}));
        // 1280+1+1 by 781+20+5: the sight itself reported no frame, so the room comes from the
        // 1,20,1,5 taken two sights earlier.
        QCOMPARE(seen.laidOutAt, (Size{1282, 806}));
    }
};

// No application object is created: the sights are plain values built by hand, so the test needs
// neither a screen nor an event loop.
QTEST_APPLESS_MAIN(ResizeRuleTest)
#include "test_resize_rule.moc"
