// What a list box shows after its typed text was refused: the text itself, selected,
// with the focus, for the user to type over.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

namespace vexa::test {

inline void expectRefusedTextKept(QComboBox* box, const QString& typed)
{
    EXPECT_EQ(box->currentText(), typed);
    ASSERT_NE(box->lineEdit(), nullptr);
    EXPECT_EQ(box->lineEdit()->selectedText(), typed);
    // The box takes the focus for its line edit.
    EXPECT_TRUE(QApplication::focusWidget() == box ||
                QApplication::focusWidget() == box->lineEdit());
}

} // namespace vexa::test
