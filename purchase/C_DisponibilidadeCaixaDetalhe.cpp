/*
 * Builds a read-only window with the cash position of seven working days from a base date. The
 * grid shows Q_AlcadaCompraDiaria, whose statement needs :codigo_empresa and :data_base before it
 * is opened. The date box is not tied to the query here, so a new date shows only once it is
 * passed on and the query is reopened.
 */
#include "purchase/C_DisponibilidadeCaixaDetalhe.h"

#include "framework/db/Query.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QCoreApplication>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The first seven working days from the base date (itself when it is one),
// looked for up to the working day the calendar gives thirty days on, with the
// sums of the company's stored days; a day without rows shows zeros.
const char *const kDisponibilidade = R"SQL(SELECT /*PRG# 3384*/ d.dia AS data,
       NVL(SUM(a.caixa_previsto), 0) AS caixa_previsto, NVL(SUM(a.valor_comprado), 0) AS valor_comprado,
       NVL(SUM(a.valor_faturado), 0) AS valor_faturado, NVL(SUM(a.caixa_disponivel), 0) AS caixa_disponivel,
       NVL(SUM(NVL(a.valor_comprado, 0) + NVL(a.valor_faturado, 0)), 0) AS valor_total
FROM (SELECT CAST(g.dia AS date) AS dia
        FROM generate_series(CAST(CAST(:data_base AS date) AS timestamp),
                             CAST(pkg_financeiro.dia_util(:codigo_empresa, CAST(:data_base AS date) + 30) AS timestamp),
                             interval '1 day') AS g (dia)
       WHERE orvik.dias_uteis(:codigo_empresa, g.dia, g.dia) = 1
       ORDER BY g.dia LIMIT 7) d
LEFT JOIN orvik_pec.alcada_compra_diaria a ON a.codigo_empresa = :codigo_empresa AND a.data = d.dia
GROUP BY d.dia
ORDER BY d.dia)SQL";

} // namespace

TCF_DisponibilidadeCaixaDetalhe::TCF_DisponibilidadeCaixaDetalhe(QWidget *owner) : TF_Consult_Form5(owner)
{
    setObjectName("F_DisponibilidadeCaixaDetalhe");
    resize(860, 380);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Disponibilidade Caixa para os próximos 7 dias úteis"));
    // The limit of 7 is applied before the join, so it counts days, not stored rows. If only
    // weekends are off, a Friday base gives that Friday, the next Monday to Friday and the Monday
    // after. Several rows of one day add up: 100 and 50 show 150. The inner NVL keeps a bought 200
    // in the total when the invoiced amount is null.
    Q_AlcadaCompraDiaria = kit.NewQuery("Q_AlcadaCompraDiaria", kDisponibilidade, &DS_AlcadaCompraDiaria);

    auto *corpo = static_cast<QVBoxLayout *>(layout());
    auto *topo = new QWidget(this);
    topo->setObjectName("Panel1");
    corpo->addWidget(topo);
    FormRows r(kit, topo);
    r.Row(QT_TR_NOOP("Data Base")).Add(cxDatalInicioVigencia, "cxDatalInicioVigencia", 110);
    // The box can be left without a date; a null :data_base makes generate_series return no rows,
    // so the grid would be empty.
    cxDatalInicioVigencia->SetShowClearButton(true);
    r.End();

    cxGrid1 = kit.Make<TcxGrid>(this, "cxGrid1");
    view_Disponibilidade = new TcxGridBandedTableView(cxGrid1);
    view_Disponibilidade->setObjectName("view_Disponibilidade");
    view_Disponibilidade->SetDataSource(DS_AlcadaCompraDiaria);
    view_Disponibilidade->SetEditing(false);
    // Three bands come first because the columns below refer to them by index; only the middle one
    // gets a caption, in RetranslateUi.
    for (int i = 0; i < 3; ++i)
        view_Disponibilidade->AddBand(QString());
    auto coluna = [&](const char *nome, const char *campo, const char *legenda, int banda) {
        TcxGridColumn *c = kit.Column(view_Disponibilidade, nome, campo, legenda, 120);
        c->SetBand(banda);
        return c;
    };
    view_DisponibilidadeData = coluna("view_DisponibilidadeData", "DATA", QT_TR_NOOP("Data"), 0);
    view_DisponibilidadeCaixaPrevisto =
        coluna("view_DisponibilidadeCaixaPrevisto", "CAIXA_PREVISTO", QT_TR_NOOP("Caixa Previsto"), 0);
    view_DisponibilidadeValorComprado =
        coluna("view_DisponibilidadeValorComprado", "VALOR_COMPRADO", QT_TR_NOOP("Valor Comprado"), 1);
    view_DisponibilidadeValorFaturado =
        coluna("view_DisponibilidadeValorFaturado", "VALOR_FATURADO", QT_TR_NOOP("Valor Faturado"), 1);
    // The field name must match the alias VALOR_TOTAL in the statement, not the caption.
    view_DisponibilidadeTotalPagar =
        coluna("view_DisponibilidadeTotalPagar", "VALOR_TOTAL", QT_TR_NOOP("Total a Pagar"), 1);
    view_DisponibilidadeCaixaDisponivel =
        coluna("view_DisponibilidadeCaixaDisponivel", "CAIXA_DISPONIVEL", QT_TR_NOOP("Caixa Disponível"), 2);
    // Overrides, for the date alone, the width of 120 that the helper gives to every column.
    view_DisponibilidadeData->SetWidth(100);
    corpo->addWidget(cxGrid1, 1);
    RetranslateUi();
}

void TCF_DisponibilidadeCaixaDetalhe::RetranslateUi()
{
    TF_Consult_Form5::RetranslateUi();
    // Guards against a call before the constructor has made the view. The caption is translated
    // here, so it follows each later call too.
    if (view_Disponibilidade)
        view_Disponibilidade->Band(1)->SetCaption(tr("Valor a Pagar"));
}
