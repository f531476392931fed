/*
 * Handles a cattle-species line on top of the free-item dialog: typing or choosing a species
 * brings in its description and unit, and head count times unit value gives VALOR_TOTAL. The PIS
 * and COFINS exits are inherited and reach this total through the virtual total(). Opening the
 * form runs the base FormShow first and then narrows what may be edited, depending on utiliza_nfe
 * and the row's state.
 */
#include "notes_in/U_NotaEntradaDetalheItemEspecie.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "notes_in/ItemNota.h"
#include "notes_in/U_NotaEntradaDetalhe.h"

#include <QTabWidget>

using namespace orvik;
using namespace orvik::notas_entrada;

TF_NotaEntradaDetalheItemEspecie *F_NotaEntradaDetalheItemEspecie = nullptr;

TF_NotaEntradaDetalheItemEspecie::TF_NotaEntradaDetalheItemEspecie(TF_NotaEntradaDetalhe *editor)
    : TF_NotaEntradaDetalheItem(editor, editor->DS_ItemEspecieNota, true)
{
    F_NotaEntradaDetalheItemEspecie = this;
    DBEdit_Especie->OnExit = [this](QObject *s) { DBEdit_EspecieExit(s); };
    B_Especie->OnClick = [this](QObject *s) { B_EspecieClick(s); };
    // ligaEventos does not wire these two edits, so they get their handler here.
    for (TDBEdit *e : {DBEdit_Quantidade, DBEdit_ValorUnitario})
        e->OnExit = [this](QObject *s) { DBEdit_QuantidadeExit(s); };
    // The unit is the species' and the IPI situation is not typed here.
    HabilitaCampo(DBEdit_Unidade, 0);
    HabilitaCampo(DBEdit_SituacaoIPI, 0);
    B_SituacaoIPI->setEnabled(false);
}

TF_NotaEntradaDetalheItemEspecie::~TF_NotaEntradaDetalheItemEspecie()
{
    if (F_NotaEntradaDetalheItemEspecie == this)
        F_NotaEntradaDetalheItemEspecie = nullptr;
}

double TF_NotaEntradaDetalheItemEspecie::total() const { return MainTable->FieldByName("VALOR_TOTAL").AsFloat(); }

void TF_NotaEntradaDetalheItemEspecie::FormShow(QObject *Sender)
{
    TF_NotaEntradaDetalheItem::FormShow(Sender);
    // An NF-e line already stored keeps what the NF-e carries.
    const bool livre = !(Editor->utiliza_nfe == 1 && MainTable->State() != DataSetState::Insert);
    // With utiliza_nfe at 1, a row in Edit gives livre false and the edits lock; a row in Insert
    // gives true.
    habilita({DBEdit_Especie, DBEdit_Quantidade, DBEdit_ValorUnitario}, livre);
    B_Especie->setEnabled(livre);
    PageControl1->setCurrentWidget(TS_ICMS);
    // Called directly because the user cannot leave an edit that is locked; it brings the IPI
    // description and the rate edit in line with the row.
    DBEdit_SituacaoIPIExit(DBEdit_SituacaoIPI);
}

void TF_NotaEntradaDetalheItemEspecie::DBEdit_EspecieExit(QObject *)
{
    // The LEFT JOIN keeps a species without a unit, whose unit name is then null. A key absent
    // from the map also gives a null QVariant, and poe clears the field.
    const QVariantMap e = SelectRow("SELECT /*PRG# 3337*/ E.DESCRICAO, E.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE "
                                    "FROM ORVIK_PEC.ESPECIE_GADO E "
                                    "LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = E.CODIGO_UNIDADE_MEDIDA "
                                    "WHERE E.ID_ESPECIE_GADO = :ESPECIE",
                                    {{"ESPECIE", MainTable->FieldByName("ID_ESPECIE_GADO").Value()}});
    poe("DESCRICAO_ESPECIE", e.value("DESCRICAO"));
    poe("CODIGO_UNIDADE_MEDIDA", e.value("CODIGO_UNIDADE_MEDIDA"));
    poe("DESC_UNIDADE_MEDIDA", e.value("UNIDADE"));
}

void TF_NotaEntradaDetalheItemEspecie::DBEdit_QuantidadeExit(QObject *)
{
    // 20 head at 1500 each give 30000.
    poe("VALOR_TOTAL", MainTable->FieldByName("QUANTIDADE").AsFloat() * MainTable->FieldByName("VALOR_UNITARIO").AsFloat());
}

void TF_NotaEntradaDetalheItemEspecie::DBEdit_SituacaoICMSExit(QObject *)
{
    // Only the description follows the code here; the rate edits and the rate stay as they are,
    // unlike in the base.
    poe("DESCRICAO_SITUACAO_TRIBUTARIA", SituacaoIcms(MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString()).descricao);
}

void TF_NotaEntradaDetalheItemEspecie::B_EspecieClick(QObject *)
{
    // Same course as escolhe, but with pgSingle and an exit that the base class does not declare.
    const QVariant v = F_PesquisaGlobal5->Open(SqlPesquisaEspecie().join('\n'), 1, 2, 3, pgSingle, QString());
    if (v.isNull() || !MainTable)
        return;
    if (!editando())
        MainTable->Edit();
    MainTable->FieldByName("ID_ESPECIE_GADO").SetValue(v);
    DBEdit_EspecieExit(DBEdit_Especie);
}
