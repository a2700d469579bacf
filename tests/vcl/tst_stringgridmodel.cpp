// SPDX-License-Identifier: MIT
// The string grid's model on its own: a well-behaved Qt model through every
// change of shape, its texts and descriptions as the roles give them, and
// one dataChanged a turn over exactly the rows written.

#include "vcl/StringGridModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <string>

class TestStringGridModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void staysAWellBehavedModel();
    void rolesGiveTheTextsAndDescriptions();
    void writesAreAnnouncedOnceATurnOverTheRowsWritten_data();
    void writesAreAnnouncedOnceATurnOverTheRowsWritten();
    void writesOutsideTheGridAnnounceNothing();
    void writesAreAnnouncedBeforeRowsGoAway();
};

// Qt's own checks of a model, run after every change: counts, indexes,
// parents and the signals around inserting and removing rows and columns.
void TestStringGridModel::staysAWellBehavedModel()
{
    StringGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 5);
    model.setCols(4);
    model.setRows(1000);
    for (int row = 0; row < 1000; ++row)
        model.setCell(row % 4, row, QString("row %1").arg(row));
    model.flush();
    model.setRows(3);
    model.setCols(7);
    model.setRows(0);
    model.setCols(-2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(*model.cell(0, 0), QString("row 0"));
}

void TestStringGridModel::rolesGiveTheTextsAndDescriptions()
{
    StringGridModel model;
    model.setCols(4);
    model.setRows(2);
    model.setCell(1, 1, "caf\xc3\xa9");
    model.setDescription(1, 1, "past tense");
    model.setDescription(2, 1, "past participle");
    const QModelIndex written = model.index(1, 1);
    const QModelIndex empty = model.index(1, 2);
    QCOMPARE(written.data(Qt::DisplayRole).toString(), QString::fromUtf8("caf\xc3\xa9"));
    QCOMPARE(written.data(Qt::AccessibleTextRole).toString(), QString::fromUtf8("caf\xc3\xa9"));
    QCOMPARE(written.data(Qt::AccessibleDescriptionRole).toString(), QString("past tense"));
    QCOMPARE(empty.data(Qt::DisplayRole).toString(), QString());
    QCOMPARE(empty.data(Qt::AccessibleTextRole).toString(), QString("empty"));
    QCOMPARE(empty.data(Qt::AccessibleDescriptionRole).toString(), QString("past participle"));
    // A description belongs to the cell: rewriting the text keeps it, and a
    // column added at the right leaves it where it was.
    model.setCell(1, 1, "went");
    model.setCols(5);
    QCOMPARE(model.index(1, 1).data(Qt::AccessibleDescriptionRole).toString(), QString("past tense"));
    QCOMPARE(model.index(1, 1).data(Qt::DisplayRole).toString(), QString("went"));
    QVERIFY(!model.index(0, 0).flags().testFlag(Qt::ItemIsEditable));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), QVariant());
    QCOMPARE(model.cell(5, 0), nullptr);
    QCOMPARE(model.cell(0, 2), nullptr);
}

void TestStringGridModel::writesAreAnnouncedOnceATurnOverTheRowsWritten_data()
{
    // Cells written as col, row pairs; the rows dataChanged spans.
    QTest::addColumn<QList<QPoint>>("cells");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::newRow("one cell") << QList<QPoint> {{2, 3}} << 3 << 3;
    QTest::newRow("a row's four cells") << QList<QPoint> {{0, 7}, {1, 7}, {2, 7}, {3, 7}} << 7 << 7;
    QTest::newRow("the first row") << QList<QPoint> {{0, 0}} << 0 << 0;
    QTest::newRow("the last row") << QList<QPoint> {{3, 9}} << 9 << 9;
    QTest::newRow("rows out of order") << QList<QPoint> {{0, 5}, {1, 2}, {3, 8}, {0, 4}} << 2 << 8;
    QTest::newRow("every row") << QList<QPoint> {{0, 9}, {0, 0}} << 0 << 9;
}

void TestStringGridModel::writesAreAnnouncedOnceATurnOverTheRowsWritten()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(int, top);
    QFETCH(int, bottom);

    StringGridModel model;
    model.setCols(4);
    model.setRows(10);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (const QPoint &cell : cells) {
        model.setCell(cell.x(), cell.y(), "x");
        model.setDescription(cell.x(), cell.y(), "past tense");
    }
    QCOMPARE(changed.count(), 0); // not before the turn ends
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), model.index(top, 0));
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(bottom, 3));
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1); // and once only
}

void TestStringGridModel::writesOutsideTheGridAnnounceNothing()
{
    StringGridModel model;
    model.setCols(4);
    model.setRows(2);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setCell(4, 0, "x");
    model.setCell(0, 2, "x");
    model.setCell(-1, 0, "x");
    model.setDescription(0, 0, "kind"); // read when asked: nothing to repaint
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

// Rows written and then taken away in the same turn: the writes are
// announced before the rows go away, while every row they name is there.
void TestStringGridModel::writesAreAnnouncedBeforeRowsGoAway()
{
    StringGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCols(4);
    model.setRows(10);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setCell(0, 1, "a");
    model.setCell(0, 8, "b");
    model.setRows(3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 8);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
}

QTEST_GUILESS_MAIN(TestStringGridModel)
#include "tst_stringgridmodel.moc"
