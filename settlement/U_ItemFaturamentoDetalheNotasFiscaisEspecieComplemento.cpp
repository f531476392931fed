/*
 * Edits one species line of a note, in the query the note dialog shares with it. FormShow reads
 * whether the note's category is a complement one and from that sets the starting values and the
 * read-only fields. The exit handlers then keep the total and the description in step with
 * quantity, unit value and species code. Saving, and closing while the line is still being edited,
 * go through the same quantity check, which relies on the flag FormShow left. Settlement, company
 * and category come from the editor reached through Notas.
 */
#include "settlement/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalheNotasFiscais.h"

#include <QLabel>
#include <cmath>

using namespace orvik;

namespace {

// The species of the settlement's lots (no incentive) and the company's
// early-steer species (incentive); with a species given, that one alone.
const char *const kEspecies = R"SQL(SELECT /*PRG# 3331*/ X."Código", X."Descrição", X."Incentivo Precoce" FROM (
  SELECT DISTINCT E.ID_ESPECIE_GADO AS "Código", E.DESCRICAO AS "Descrição", 0 AS "Incentivo Precoce"
    FROM ORVIK_PEC.ACERTO_LOTE AL
    JOIN ORVIK_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
    JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOTA
   WHERE AL.ID_ACERTO = :ID_ACERTO
  UNION
  SELECT E.ID_ESPECIE_GADO, E.DESCRICAO, 1
    FROM ORVIK_PEC.PARAMETROS PA
    JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = PA.ID_ESPECIE_GADO_NOVILHO
   WHERE PA.CODIGO_EMPRESA = :EMPRESA) X
 WHERE NVL(CAST(:ESPECIE AS numeric), 0) = 0 OR X."Código" = :ESPECIE
 ORDER BY 1)SQL";

} // namespace

// A null owner only leaves the data source null here; FormShow and the species lookups dereference
// Notas and its Editor untested, so both must be set before the dialog is shown.
TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(
    TF_ItemFaturamentoDetalheNotasFiscais *owner)
    : TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(owner, owner ? owner->DS_EspecieComplemento : nullptr),
      Notas(owner)
{
    DBEditEspecie->OnExit = [this](QObject *s) { DBEditEspecieExit(s); };
    b_especie->OnClick = [this](QObject *s) { b_especieClick(s); };
    DBEditQuantidade->OnExit = [this](QObject *s) { DBEditQuantidadeExit(s); };
    DBEditValorUnitario->OnExit = [this](QObject *s) { DBEditValorUnitarioExit(s); };
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormShow(QObject *Sender)
{
    TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormShow(Sender);
    Query &linha = *MainTable;
    // Read again at each show, since the note's category may have changed since the last line.
    // Only an active category flagged 1 counts as a complement; a null flag reads as 0.
    CategoriaNotaComplemento =
        SelectValue(QStringLiteral("SELECT NVL(NOTA_COMPLEMENTO, 0) FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                   " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND VISIBILIDADE = 'F'\n"
                                   "   AND NVL(ATIVA, 0) = 1"),
                    {{"CATEGORIA", Notas->Editor->Q_AcertoNotaFiscal->FieldByName("CATEGORIA_NOTA_PROPRIA").AsFloat()}})
            .toInt() == 1;
    const bool editando = linha.State() == DataSetState::Insert || linha.State() == DataSetState::Edit;
    if (CategoriaNotaComplemento) {
        // Fields are written only in Insert or Edit; a line opened just for viewing keeps its
        // stored values.
        if (editando) {
            linha.FieldByName("QUANTIDADE").SetAsFloat(0);
            linha.FieldByName("VALOR_UNITARIO").SetAsFloat(0);
        }
        DBEditValorTotal->setReadOnly(false);
        if (editando)
            CalculaValorTotalEspecie();
    } else {
        // One head is suggested for a new line only, so an existing line keeps its own count.
        if (linha.State() == DataSetState::Insert)
            linha.FieldByName("QUANTIDADE").SetAsFloat(1);
        DBEditQuantidade->setReadOnly(false);
        DBEditValorTotal->setReadOnly(true);
    }
}

// Fractions of a head are dropped before multiplying: 2.7 heads at 100 give 200. When no whole
// head remains, the unit value becomes the total, so 0 heads at 350 give 350, and the label
// changes to tell the user that the field now holds the full value.
void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::CalculaValorTotalEspecie()
{
    Query &linha = *MainTable;
    const double cabecas = std::trunc(linha.FieldByName("QUANTIDADE").AsFloat());
    const double unitario = linha.FieldByName("VALOR_UNITARIO").AsFloat();
    if (cabecas != 0) {
        linha.FieldByName("VALOR_TOTAL").SetAsFloat(cabecas * unitario);
        lblValorUnitario->setText(tr("Valor Unitário"));
    } else {
        linha.FieldByName("VALOR_TOTAL").SetAsFloat(unitario);
        lblValorUnitario->setText(tr("Valor"));
    }
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditQuantidadeExit(QObject *)
{
    CalculaValorTotalEspecie();
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditValorUnitarioExit(QObject *)
{
    CalculaValorTotalEspecie();
}

// Returns the description alone. A species that is both a lot's and the early-steer one comes back
// as two rows differing in the incentive flag, but with the same description.
QString TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::PesquisaEspecieComplemento(double especie)
{
    return SelectRow(QString::fromUtf8(kEspecies),
                     {{"ID_ACERTO", Notas->Editor->Q_AcertoNotaFiscal->FieldByName("ID_ACERTO").AsFloat()},
                      {"EMPRESA", Notas->Editor->Cabecalho->Empresa()},
                      {"ESPECIE", especie}})
        .value(QString::fromUtf8("DESCRIÇÃO"))
        .toString();
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditEspecieExit(QObject *)
{
    Query &linha = *MainTable;
    const double especie = linha.FieldByName("ID_ESPECIE_GADO").AsFloat();
    // A code of 0 must not reach the lookup: there it means no filter, and some other species'
    // description would be taken.
    linha.FieldByName("DESCRICAO").SetAsString(especie != 0 ? PesquisaEspecieComplemento(especie) : QString());
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::b_especieClick(QObject *)
{
    if (!F_PesquisaGlobal5)
        return;
    const QVariant especie = F_PesquisaGlobal5->Open(
        QString::fromUtf8(kEspecies), 1, 2, 3, pgWordSearch, QString(),
        {{"ID_ACERTO", Notas->Editor->Q_AcertoNotaFiscal->FieldByName("ID_ACERTO").AsFloat()},
         {"EMPRESA", Notas->Editor->Cabecalho->Empresa()},
         {"ESPECIE", 0}});
    // A null pick leaves the line as it was.
    if (especie.isNull())
        return;
    MainTable->FieldByName("ID_ESPECIE_GADO").SetValue(especie);
    // The exit handler is called directly so that the description follows the picked code at once.
    DBEditEspecieExit(DBEditEspecie);
}

// A type "C" note passes whatever its category; for other types, a quantity of 0 under an ordinary
// category warns and returns false.
bool TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::ValidaQuantidadeEspecie()
{
    if (CategoriaNotaComplemento || MainTable->FieldByName("QUANTIDADE").AsFloat() > 0)
        return true;
    if (Notas->Editor->Q_AcertoNotaFiscal->FieldByName("TIPO_NOTA").AsString() == QLatin1String("C"))
        return true;
    MessageBox(tr("Atenção! É necessário informar a quantidade, a Categoria Informada não é de Nota de Complemento"),
               tr("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::B_GravaClick(QObject *Sender)
{
    // Comes before the check and the base save, so that what the exit handlers recompute is
    // already in the line.
    ExecutaOnExit();
    if (!ValidaQuantidadeEspecie())
        return;
    TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::B_GravaClick(Sender);
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (MainTable && (MainTable->State() == DataSetState::Insert || MainTable->State() == DataSetState::Edit) &&
        !ValidaQuantidadeEspecie()) {
        // caNone keeps the dialog open with the line still being edited, and the base close is not
        // reached.
        Action = caNone;
        return;
    }
    TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormClose(Sender, Action);
}
