#pragma once
// TF_PesquisaGlobal5: the lookup most windows open to pick a code. One
// instance per library (F_PesquisaGlobal5), created at library start.
//
//   QVariant codigo = F_PesquisaGlobal5->Open(
//       "SELECT codigo_especie, descricao \"Descrição\" FROM orvik_pec.especie",
//       1,             // ResultField: column returned (1-based)
//       2,             // DefaultField: column searched at first
//       3,             // DefaultOperator: "Contendo"
//       pgWordSearch,  // with the search panel
//       "");           // OrderField: the statement's own order
//   Values go as parameters, never into the text:
//   F_PesquisaGlobal5->Open("SELECT ... WHERE codigo_empresa = :EMPRESA", 1, 2, 3, pgWordSearch, "",
//                           {{"EMPRESA", empresa}});
//   if (!codigo.isNull()) ...   // Null: the user cancelled
//
// A word search that matches exactly one row chooses it and closes the dialog.
// A column named ROWID is neither shown nor offered for the search.
#include "framework/dialogs/C_PesquisaGlobal5.h"
#include "framework/dialogs/Pesquisa.h"

#include <QVariant>

namespace orvik {
class TColumn;
}

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobal5 : public TCF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *owner = nullptr);

    // Shows the rows of SQL (given without markers) and returns the value of
    // column ResultField of the row chosen with OK, or Null. A statement that
    // fails raises its error before the dialog shows. The query is closed
    // again before returning.
    // `Params` are the values of the statement's parameters (":CODIGO" in
    // SQL, {"CODIGO", value} here); they stay bound through the searches.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField, const QVariantMap &Params = {});

    // The right-hand side of a search condition; its value is bound as text.
    orvik::Condicao Predicado(const QString &operador, const QString &valor) const;

    void FormShow(QObject *Sender) override;
    virtual void QueryAfterOpen(orvik::Query &DataSet);
    virtual void DBGrid1TitleClick(orvik::TColumn *Column);
    virtual void B_LocalizaClick(QObject *Sender);
    virtual void B_SairClick(QObject *Sender);
    virtual void B_SairClick2(QObject *Sender);
    virtual void Word_SearchChange(QObject *Sender);
    virtual void Pesquisar1Click(QObject *Sender);
    virtual void Localizar1Click(QObject *Sender);
};

// The library's instance (created by the library start, freed by LibExit).
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
