/*
 * Checks number, size and time wording against fixed tables, then replaces the whole list of a row
 * model and compares the outcome with the list it was given. The model cases read cells back by
 * role name through a small lookup helper, and watch persistent indexes and signals to see how a
 * change was made, not just its result. Each case builds its own data, so none depends on another
 * having run.
 */
#include "views/theme/Format.h"
#include "views/theme/Rows.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

struct Line {
    Q_GADGET
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(QString text MEMBER text)

public:
    int key = 0;
    QString text;
};

namespace {

QList<Line> lines(int count)
{
    QList<Line> lines;
    for (int key = 0; key < count; ++key)
        lines.append({key, "line"});
    return lines;
}

QVariant role(const QModelIndex &index, const char *name)
{
    // roleNames() maps number to name, so this searches it by value. An unknown name yields 0,
    // which is Qt::DisplayRole.
    return index.data(index.model()->roleNames().key(name));
}

} // namespace

class ThemeHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void formatsNumbers()
    {
        // The unit is picked before rounding: 999'999 stays in K and reads "1000.0K". The byte
        // sizes below do carry over, so the same number reads "1.0 MB".
        const QMap<qint64, QString> counts{{-5000, "-5000"},     {999, "999"},        {1000, "1.0K"},
                                           {999'999, "1000.0K"}, {1'000'000, "1.0M"}, {2'340'000, "2.3M"}};
        for (const auto &[count, text] : counts.asKeyValueRange())
            QCOMPARE(Format::compact(count), text);

        const QMap<qint64, QString> sizes{
            {1, "1 byte"}, {999, "999 bytes"}, {12'400, "12 KB"}, {999'999, "1.0 MB"}, {2'500'000'000, "2.50 GB"}};
        for (const auto &[size, text] : sizes.asKeyValueRange())
            QCOMPARE(Format::bytes(size), text);

        QCOMPARE(Format::grouped(12'345), "12,345");
        // Seconds are dropped, not rounded: 3599 is 59 minutes and 59 seconds.
        QCOMPARE(Format::playTime(3599), "59m");
        QCOMPARE(Format::playTime(3600), "1h 0m");
    }

    void wordsTimesRelativeToNow()
    {
        const QDateTime now({2026, 6, 20}, {9, 0});
        constexpr qint64 hour = 3600;
        constexpr qint64 day = 24 * hour;
        // Ages are seconds before now, so a negative one lies ahead. Past a day, calendar days
        // count: 34 hours before 09:00 is 23:00 two dates back, hence "2 days ago" though 48 hours
        // have not passed.
        const QMap<qint64, QString> ages{{-2 * hour, "in 2 hours"}, {0, "now"},
                                         {60, "1 minute ago"},      {23 * hour, "23 hours ago"},
                                         {25 * hour, "yesterday"},  {34 * hour, "2 days ago"},
                                         {8 * day, "last week"},    {364 * day, "11 months ago"},
                                         {800 * day, "2 years ago"}};
        for (const auto &[age, text] : ages.asKeyValueRange())
            QCOMPARE(Format::relative(now.addSecs(-age), now), text);

        // Each reads the same until the moment that it names, which comes within a minute; within the hour the text
        // moves on then.
        for (const qint64 ageMs : {-61'000, -1'500, 0, 999, 34'000, 59'999, 60'000, 61'500, 3'599'999, 90'000'000}) {
            const QDateTime moment = now.addMSecs(-ageMs);
            const qint64 lasts = Format::relativeLasts(moment, now).count();
            QVERIFY2(lasts > 0 && lasts <= 60'000, qPrintable(QString::number(ageMs)));
            QCOMPARE(Format::relative(moment, now.addMSecs(lasts - 1)), Format::relative(moment, now));
            // Outside the first hour the text may outlast the one-minute cap: at 90'000'000 ms, 25
            // hours, it is still "yesterday" a minute later.
            if (ageMs >= 0 && ageMs < 3'600'000)
                QVERIFY2(Format::relative(moment, now.addMSecs(lasts)) != Format::relative(moment, now),
                         qPrintable(QString::number(ageMs)));
        }
    }

    void aRowThatStaysKeepsItsIdentityThroughAnyChange()
    {
        RowModel<Line> model;
        const QAbstractItemModelTester tester(&model);
        // A fixed seed makes a failing round repeatable.
        QRandomGenerator random(1);
        for (int round = 0; round < 200; ++round) {
            QMap<int, QPersistentModelIndex> before;
            for (int row = 0; row < model.count(); ++row)
                before.insert(model.rows()[row].key, model.index(row));

            QList<Line> next = lines(12);
            std::shuffle(next.begin(), next.end(), random);
            // bounded(13) gives 0 to 12, so rounds can empty the model or keep all keys.
            next.resize(random.bounded(13));
            for (Line &line : next)
                line.text = QString::number(round);
            model.setRows(next);

            QCOMPARE(model.count(), next.size());
            for (int row = 0; row < next.size(); ++row) {
                QCOMPARE(role(model.index(row), "key"), next[row].key);
                QCOMPARE(role(model.index(row), "text"), next[row].text);
                // Removing and reinserting a surviving row would invalidate its persistent index,
                // whose row() would then be -1.
                if (before.contains(next[row].key))
                    QCOMPARE(before[next[row].key].row(), row);
            }
        }
    }

    void reportsOnlyWhatDiffers()
    {
        RowModel<Line> model;
        QList<Line> rows = lines(5000);
        model.setRows(rows);
        // The spies start after the first fill, so its signals are not counted.
        const QSignalSpy moved(&model, &Rows::rowsMoved);
        const QSignalSpy changed(&model, &Rows::dataChanged);

        rows.move(0, 4000);
        // After the move, row 7 holds key 8.
        rows[7].text = "edited";
        model.setRows(rows);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(changed.size(), 1);

        std::reverse(rows.begin(), rows.end());
        // Key 4999 now stands both first and last; duplicates must be kept.
        rows.append(rows.first());
        model.setRows(rows);
        QCOMPARE(model.count(), 5001);
        QCOMPARE(role(model.index(0), "key"), 4999);
        QCOMPARE(role(model.index(5000), "key"), 4999);
    }
};

QTEST_GUILESS_MAIN(ThemeHelpersTest)
#include "ThemeHelpersTest.moc"
