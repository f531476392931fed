#pragma once
// TF_PesquisaGlobal: the oldest lookup. One instance per library
// (F_PesquisaGlobal). The caller gives the dialog's own query its statement,
// which may use the parameter :WordSearch (the search text, upper case, with
// "%" as the search mode says), then:
//
//   F_PesquisaGlobal->Query->SQL.SetText(
//       "SELECT codigo, nome FROM orvik_ven.entidade WHERE UPPER(nome) LIKE :WordSearch");
//   F_PesquisaGlobal->ResultField = 1;
//   F_PesquisaGlobal->WordSearch = true;
//   QVariant codigo = F_PesquisaGlobal->Open();      // Null: cancelled
//   QVariant nome = F_PesquisaGlobal->GetResults(2);  // any column of the row chosen
//
// Other values of the statement are parameters too:
//   F_PesquisaGlobal->Open("SELECT ... WHERE codigo_empresa = :EMPRESA AND UPPER(nome) LIKE :WordSearch",
//                          {{"EMPRESA", empresa}});
//
// CliqueTituloGrid sorts any data grid over a query by a clicked title,
// alternating ascending and descending.
#include "framework/dialogs/C_PesquisaGlobal.h"

#include <QVariant>
#include <QVariantMap>

namespace orvik {
class TColumn;
}

class TF_PesquisaGlobal : public TCF_PesquisaGlobal {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *owner = nullptr);

    int ResultField = 1;        // 1-based column returned by Open
    bool WordSearch = false;    // the search panel is offered
    // Every column of the row last chosen with OK, in column order; kept
    // when the user cancels.
    QVariantList Results;

    QVariant Open();
    // Gives the query SQL and the values of its other parameters, then Open().
    QVariant Open(const QString &SQL, const QVariantMap &Params);
    QVariant GetResults(int Index) const;   // 1-based; Null outside the list

    void FormShow(QObject *Sender) override;
    virtual void DBGrid1TitleClick(orvik::TColumn *Column);
    virtual void B_PesquisaClick(QObject *Sender);
    virtual void Pesquisar1Click(QObject *Sender);
    virtual void Pesquisar2Click(QObject *Sender);

private:
    void ParametroPesquisa();
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;

namespace orvik {
class Query;
}
// The lookup over `SQL` (its values besides :WordSearch in `Params`), with the
// search panel when `WordSearch`: column `ResultField` of the row the user
// chose, Null when cancelled.
QVariant PesquisaGlobal(const QString &SQL, int ResultField, bool WordSearch, const QVariantMap &Params = {});

// A code row's lookup button: the word-search lookup over `SQL` (its values
// besides :WordSearch in `Params`) writes column `ResultField` of the row the
// user chose into field `Field` of `Data`, which goes into edit first when it
// is browsing. False when the user cancelled; nothing changes then.
bool PesquisaParaCampo(orvik::Query &Data, const QString &Field, const QString &SQL, int ResultField,
                       const QVariantMap &Params = {});

namespace orvik {
class TDBGrid;
}
// Title-click sort of any data grid over a query: the clicked column ascending,
// or descending when it is already ascending; the criteria and the query's
// parameters stay. A statement that fails shows "Erro no filtro!", gets its
// old text back and stops silently.
void CliqueTituloGrid(orvik::TDBGrid *Grid, orvik::TColumn *Column);
