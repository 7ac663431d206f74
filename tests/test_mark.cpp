// The mark of the knowledge test, from the counts of right and wrong answers.
#include "quiz/Mark.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<int>)

using quiz::markFor;

class MarkTest : public QObject {
    Q_OBJECT
private slots:
    // One answer to each of the five questions, with or without an earlier mark.
    void completeTest_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("mark");
        QTest::addColumn<int>("wrongShown");
        QTest::newRow("all right") << 5 << 0 << 5 << 0;
        QTest::newRow("four right") << 4 << 1 << 4 << 1;
        QTest::newRow("three right") << 3 << 2 << 3 << 2;
        QTest::newRow("two right: 2, not the 3 of A") << 2 << 3 << 2 << 3;
        QTest::newRow("one right: 2, not the 3 of A") << 1 << 4 << 2 << 4;
        QTest::newRow("none right") << 0 << 5 << 2 << 5;
        QTest::newRow("none right, none answered") << 0 << 0 << 2 << 5;
        QTest::newRow("none right, wrong count below 0") << 0 << -3 << 2 << 5;
    }
    void completeTest()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, mark);
        QFETCH(int, wrongShown);
        for (std::optional<int> previous : {std::optional<int>(), std::optional<int>(5),
                                            std::optional<int>(2)}) {
            const quiz::Mark m = markFor(right, wrong, previous);
            QCOMPARE(m.wrong, wrongShown);
            QCOMPARE(m.mark, std::optional<int>(mark));
        }
    }

    // Answers beyond one a question, and a wrong count that "Назад" drove
    // below 0, go through the same rules.
    void countsBeyondOneTest_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("mark");
        QTest::newRow("six right: A = 5/6") << 6 << 0 << 4;
        QTest::newRow("ten right: A = B = .5, B not below .5") << 10 << 0 << 3;
        QTest::newRow("eleven right: B below .5") << 11 << 0 << 2;
        QTest::newRow("five right, wrong -1: A = 5/3") << 5 << -1 << 5;
    }
    void countsBeyondOneTest()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, mark);
        const quiz::Mark m = markFor(right, wrong, std::nullopt);
        QCOMPARE(m.wrong, wrong);
        QCOMPARE(m.mark, std::optional<int>(mark));
    }

    // With a negative or impossible quotient no rule gives a mark: the
    // previous one stands, and stays unset if there was none.
    void noRuleApplies_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<std::optional<int>>("previous");
        QTest::newRow("A negative, none before") << 1 << -1 << std::optional<int>();
        QTest::newRow("A negative, 4 before") << 1 << -1 << std::optional<int>(4);
        QTest::newRow("right + 2 wrong is 0, none before") << 2 << -1 << std::optional<int>();
        QTest::newRow("right + 2 wrong is 0, 3 before") << 2 << -1 << std::optional<int>(3);
        QTest::newRow("right + 2 wrong is 0, four") << 4 << -2 << std::optional<int>(5);
    }
    void noRuleApplies()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(std::optional<int>, previous);
        const quiz::Mark m = markFor(right, wrong, previous);
        QCOMPARE(m.wrong, wrong);
        QCOMPARE(m.mark, previous);
    }

    // right + 3 wrong = 0 leaves B unformed, but A still gives its mark.
    void onlyTheSecondQuotientImpossible()
    {
        const quiz::Mark m = markFor(3, -1, 2);  // A = 5, B = 5/0
        QCOMPARE(m.wrong, -1);
        QCOMPARE(m.mark, std::optional<int>(5));
    }
};

QTEST_GUILESS_MAIN(MarkTest)
#include "test_mark.moc"
