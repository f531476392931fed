#pragma once
// TF_FiltroGlobal2: the criteria filter of the list windows. The list copies
// its remembered criteria rows into Q_Criterio, then
//
//   F->Filtro(*MainTable);
//   if (F->OK) ...   // MainTable was rewritten and reopened; remember Q_Criterio's rows
//
// Accepting rewrites the criteria part of MainTable's statement (after the
// line "/* Clausula WHERE */", keeping the "/* Clausula ORDER BY */" part)
// from the rows, every typed value a bound parameter, tries it with
// "AND 1 = 0" and only then reopens MainTable with its own parameter values.
// TF_EntryGrid5's B_Filtro reaches it through FabricaFiltroGlobal2, which the
// library start installs.
#include "framework/dialogs/C_FiltroGlobal2.h"
#include "framework/dialogs/Criterio.h"
#include "framework/dialogs/SqlPesquisa.h"
#include "framework/ui/U_EntryGrid5.h"

class TF_FiltroGlobal2 : public TCF_FiltroGlobal2 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *owner = nullptr);

    // Set when the last Filtro applied a new statement.
    bool OK = false;

    void Filtro(orvik::Query &MTable);

    void FormCreate(QObject *Sender) override;
    virtual void Q_CriterioNewRecord(orvik::Query &DataSet);
    virtual void Q_CriterioOPERADORChange(orvik::Field &Sender);
    virtual void DBEdit1Click(QObject *Sender);
    virtual void DBEdit2Click(QObject *Sender);
    virtual void B_OKClick(QObject *Sender);
    virtual void B_CancelaClick(QObject *Sender);

private:
    // Tries the statement of `linhas` with the criteria's values; false when
    // the database refuses it.
    bool TestaCriterio(const QStringList &linhas, bool comCriterios,
                       const std::vector<orvik::ValorCriterio> &valores);

    QString CampoDefault;
    std::vector<orvik::ValorParametro> ParametersValues;
};

namespace orvik {
// Creates TF_FiltroGlobal2 for TF_EntryGrid5's filter button.
FabricaFiltroDialogo FabricaFiltroGlobal2();
}
