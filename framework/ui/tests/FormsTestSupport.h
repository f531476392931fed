#pragma once
// A note window over a single-form base and a bank editor over a record base,
// for the tests of the form bases (the rest of their support is the shared
// form-test support).
#include "framework/testing/DbTest.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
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

// The editor of a bank over the list's data source, with a child grid on the
// editor's child-grid menu.
template <class Base>
class BancoEditor : public Base {
public:
    BancoEditor(QWidget *owner, DataSource *ds) : Base(owner)
    {
        this->setObjectName("F_BancoDetalhe");
        auto *panel = new QWidget(this);
        auto *box = new QVBoxLayout(panel);
        EditCodigo = new TDBEdit(panel);
        EditCodigo->setObjectName("EditCodigo");
        EditNome = new TDBEdit(panel);
        EditNome->setObjectName("EditNome");
        MemoObs = new TDBMemo(panel);
        MemoObs->setObjectName("MemoObs");
        GridFilhos = new TDBGrid(panel);
        GridFilhos->setObjectName("GridFilhos");
        box->addWidget(EditCodigo);
        box->addWidget(EditNome);
        box->addWidget(MemoObs);
        box->addWidget(GridFilhos);
        this->layout()->addWidget(panel);
        EditCodigo->SetDataSource(ds);
        EditCodigo->SetDataField("codigo");
        EditNome->SetDataSource(ds);
        EditNome->SetDataField("nome");
        MemoObs->SetDataSource(ds);
        MemoObs->SetDataField("obs");
        GridFilhos->SetDataSource(ds);
        this->SetPopupMenu(GridFilhos, this->PopupMenu2);
        this->FirstTabField = EditNome;
    }
    void FormShow(QObject *Sender) override
    {
        Base::FormShow(Sender);
        ++shows;
    }

    TDBEdit *EditCodigo;
    TDBEdit *EditNome;
    TDBMemo *MemoObs;
    TDBGrid *GridFilhos;
    int shows = 0;
};

} // namespace orvik::testing
