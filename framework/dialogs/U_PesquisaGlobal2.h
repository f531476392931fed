#pragma once
// TF_PesquisaGlobal2: the second-generation lookup. One instance per library
// (F_PesquisaGlobal2). Called like TF_PesquisaGlobal5 without the first order:
//
//   QVariant codigo = F_PesquisaGlobal2->Open(sql, 1, 2, 1 /* "Contendo" */, pgWordSearch);
//
// A search only lists the matches; the user chooses with OK (Enter in the
// grid, a double click). The ROWID column, if any, is shown and searchable.
#include "framework/dialogs/C_PesquisaGlobal2.h"
#include "framework/dialogs/Pesquisa.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"

#include <QVariant>

class TF_PesquisaGlobal2 : public TCF_PesquisaGlobal2 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *owner = nullptr);

    // Shows the rows of SQL and returns column ResultField (1-based) of the row
    // chosen with OK, or Null. The query is closed before returning.
    // `Params` are the values of the statement's parameters; they stay bound
    // through the searches.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QVariantMap &Params = {});

    orvik::Condicao Predicado(const QString &operador, const QString &valor) const;

    void FormShow(QObject *Sender) override;
    virtual void DBGrid1TitleClick(orvik::TColumn *Column);
    virtual void B_PesquisaClick(QObject *Sender);
    virtual void Pesquisar1Click(QObject *Sender);
    virtual void Localizar1Click(QObject *Sender);
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
