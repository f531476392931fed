// The order's "Peso Vivo" tab of the order editor's visual class: the farm
// weight and negotiated yield of the whole order with what its carcass
// weighings give.
#include "purchase/C_OrdemCompraDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QLabel>

using namespace orvik;

namespace {

// No row while the order has no carcass weighing (nothing to divide by).
const char *const kTotaisNegociacaoPesoVivo = R"SQL(SELECT /*PRG# 3380*/
       CASE WHEN CAST(:peso_origem AS numeric) = 0 THEN 0
            ELSE x.peso_abate / CAST(:peso_origem AS numeric) * 100 END AS rendimento_real,
       ROUND((CAST(:peso_origem AS numeric) - o.peso_liquido_balancao) / x.qtde_cabecas, 2) AS quebra_peso_viagem_cb,
       ROUND((CAST(:peso_origem AS numeric) * ROUND(CAST(:rendimento_negociado AS numeric) / 100, 2) - x.peso_abate)
             / x.qtde_cabecas, 2) AS quebra_sobra_cb,
       CAST(:peso_origem AS numeric) AS peso_origem, o.peso_liquido_balancao
FROM (SELECT SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) AS peso_abate, COUNT(*) AS qtde_cabecas
        FROM orvik_pec.carcaca_pesagem c
        JOIN orvik_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
       WHERE l.id_ordem_compra_gado = :id_ordem_compra_gado
      HAVING COUNT(*) > 0) x
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = :id_ordem_compra_gado)SQL";

} // namespace

// Creates the query of the totals and the rows of the tab. DS_MainTable and TabPesoVivo must exist
// before the call.
void TCF_OrdemCompraDetalhe::CriaPesoVivo(const FormKit &kit)
{
    // For example, 10000 at origin, 9600 on the scale, a negotiated yield of 52 and 20 carcasses
    // weighing 5100 give a real yield of 5100 / 10000 * 100 = 51, a travel loss of 400 / 20 = 20
    // per head and a shortfall of (5200 - 5100) / 20 = 5 per head. A negative last figure means
    // more carcass weight than negotiated. A null half-weight counts as 0.
    Q_TotaisNegociacaoPesoVivo = kit.NewQuery("Q_TotaisNegociacaoPesoVivo", kTotaisNegociacaoPesoVivo);

    // Only carries the data source; the lambda below combines it with each field name.
    const Bind b{DS_MainTable, {}};
    auto h = [&b](const char *campo) { return Bind{b.source, QString::fromUtf8(campo)}; };
    auto porcento = [&](const char *nome) {
        auto *l = kit.Make<QLabel>(TabPesoVivo, QString::fromUtf8(nome));
        l->setText(QStringLiteral("%"));
        return l;
    };
    FormRows r(kit, TabPesoVivo);
    // Every edit is bound to the order's own record, not to Q_TotaisNegociacaoPesoVivo, so opening
    // that query does not by itself change what the tab shows.
    r.Row(QT_TR_NOOP("Peso Origem")).Add(DBEdit_PesoOrigem, "DBEdit_PesoOrigem", h("PESO_ORIGEM"), 120);
    r.Row(QT_TR_NOOP("Peso Líquido Balanção"))
        .Add(DBEdit_PesoLiquidoBalancao, "DBEdit_PesoLiquidoBalancao", h("PESO_LIQUIDO_BALANCAO"), 120);
    r.Row(QT_TR_NOOP("Rendimento Negociado"))
        .Add(DBEdit_RendimentoNegociado, "DBEdit_RendimentoNegociado", h("RENDIMENTO_NEGOCIADO"), 120)
        .Widget(porcento("lblPercentualRendimentoNegociado"));
    r.Row(QT_TR_NOOP("Rendimento Real"))
        .Add(DBEdit_RendimentoReal, "DBEdit_RendimentoReal", h("RENDIMENTO_REAL"), 120)
        .Widget(porcento("lblPercentualRendimentoReal"));
    r.Row(QT_TR_NOOP("Quebra de Peso em Viagem por Cb"))
        .Add(DBEdit_QuebraPesoViagem, "DBEdit_QuebraPesoViagem", h("QUEBRA_PESO_VIAGEM_CB"), 120);
    r.Row(QT_TR_NOOP("Quebra / Sobra por Cabeça"))
        .Add(DBEdit_QuebraSobra, "DBEdit_QuebraSobra", h("QUEBRA_SOBRA_CB"), 120);
    r.Row(QT_TR_NOOP("Prejuízo / Lucro no Lote"))
        .Add(DBEdit_PrejuizoLucro, "DBEdit_PrejuizoLucro", h("PREJUIZO_LUCRO_LOTE"), 120);
    r.Row(QT_TR_NOOP("Aumento / Redução do Custo"))
        .Add(DBEdit_AumentoDiminuicaoCusto, "DBEdit_AumentoDiminuicaoCusto", h("AUMENTO_DIMINUICAO_CUSTO"), 120);
    r.End();
    // These four show figures that the totals query also returns. The loop must follow the rows
    // above, since the edit pointers are set by the Add calls.
    for (TDBEdit *e : {DBEdit_PesoLiquidoBalancao, DBEdit_RendimentoReal, DBEdit_QuebraPesoViagem, DBEdit_QuebraSobra})
        e->setReadOnly(true);
}
