/*
 * Refills one RowModel step by step and checks that it signals just the rows that differ, without
 * ever resetting.
 */
#include "ui/style/row_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessellor {
namespace {

RowModel::Rows rowsOf(const QString& letters) {
    RowModel::Rows rows;
    for (const QChar letter : letters)
        rows.push_back({{"name", letter}});
    return rows;
}

TEST(RowModel, TellsOnlyOfTheRowsThatChanged) {
    RowModel model;
    // Checks the model's signals and indexes against Qt's rules during each refill, and aborts the
    // run at the first breach.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QSignalSpy changes(&model, &RowModel::dataChanged);
    const QSignalSpy resets(&model, &RowModel::modelReset);

    // Just one step changes a row in place: from "abc" to "axcde" row 1 turns from b to x, while d
    // and e are inserted. The other steps insert, remove or do nothing.
    for (const char* letters : {"abc", "axcde", "ax", "ax", ""}) {
        model.setRows(rowsOf(letters));
        EXPECT_EQ(model.rows(), rowsOf(letters));
    }
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(resets.size(), 0);
}

} // namespace
} // namespace tessellor
