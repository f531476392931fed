#pragma once
// A note window over a single-form base, for the tests of the form bases (the
// rest of their support is the shared form-test support).
#include "framework/testing/DbTest.h"
#include "framework/testing/FormTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace orvik::testing {

// A single form with a memo and an edit under it.
template <class Form>
class NotaForm : public Form {
public:
    NotaForm()
    {
        Memo = new QPlainTextEdit(this);
        Edit = new QLineEdit(this);
        this->layout()->addWidget(Memo);
        this->layout()->addWidget(Edit);
    }
    QPlainTextEdit *Memo;
    QLineEdit *Edit;
};

} // namespace orvik::testing
