// The "Guia Recolhimento ICMS" tab of the order editor's visual class: the
// ICMS collection guides of the order's incoming notes.
#include "purchase/C_OrdemCompraDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QVBoxLayout>

using namespace orvik;

namespace {

// Only guides of notes that have their electronic document. The CFOP is the
// operation code as printed (5.101 is "5101").
const char *const kGuias = R"SQL(SELECT /*PRG# 3380*/ g.id_ordem_compra_guia_rec_icms, g.sequencial_nota_entrada,
       g.codigo_natureza_operacao, g.numero_guia, g.valor_pagamento, g.frete, g.icms_pauta, g.taxa,
       g.aproveitamento, n.codigo_empresa, n.nota_entrada, n.valor_icms, n.id_nota_fiscal,
       e.codigo_entidade, TRIM(e.nome) AS nome, e.uf,
       TO_CHAR(TRUNC(g.codigo_natureza_operacao * 1000), 'FM0000') AS cfop
FROM orvik_pec.ordem_compra_guia_rec_icms g
JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = g.sequencial_nota_entrada
JOIN orvik_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
LEFT JOIN orvik_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
LEFT JOIN orvik_ven.entidade e ON e.id_entidade = f.id_entidade
WHERE g.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
ORDER BY n.nota_entrada, g.id_ordem_compra_guia_rec_icms)SQL";

} // namespace

// Makes the query first, since the grid below takes DS_OrdemComprasGuia when it is built. A guide
// shows up only if its note joins to a nota_fiscal row; a note without a supplier or entity still
// shows, with pecuarista, name and UF blank. TbS_GuiaRecolhimentoICMS must exist before the call.
void TCF_OrdemCompraDetalhe::CriaGuiaRecolhimento(const FormKit &kit)
{
    Qr_OrdemComprasGuia = kit.NewQuery("Qr_OrdemComprasGuia", kGuias, &DS_OrdemComprasGuia);
    // The formats are set after the open, when the fields of the result can be looked up by name.
    // The six names must stay columns of kGuias; 1234.5 then shows with a thousands separator and
    // two decimals.
    Qr_OrdemComprasGuia->AfterOpen = [](Query &q) {
        for (const char *c : {"VALOR_ICMS", "VALOR_PAGAMENTO", "FRETE", "ICMS_PAUTA", "TAXA", "APROVEITAMENTO"})
            q.FieldByName(c).DisplayFormat = "##,###,##0.00";
    };
    auto *l = new QVBoxLayout(TbS_GuiaRecolhimentoICMS);
    l->setContentsMargins(2, 2, 2, 2);
    // Sets both cxGridGuia and cxGridGuiaView, so columns can be added only after this call.
    cxGridGuia = kit.Grid(TbS_GuiaRecolhimentoICMS, "cxGridGuia", cxGridGuiaView, "cxGridGuiaView", DS_OrdemComprasGuia);
    TcxGridTableView *v = cxGridGuiaView;
    kit.Column(v, "cxGridGuiaNotaEntrada", "NOTA_ENTRADA", QT_TR_NOOP("Nota Entrada"), 90);
    kit.Column(v, "cxGridGuiaPecuarista", "CODIGO_ENTIDADE", QT_TR_NOOP("Pecuarista"), 80);
    kit.Column(v, "cxGridGuiaNome", "NOME", QT_TR_NOOP("Nome"), 220);
    kit.Column(v, "cxGridGuiaUF", "UF", QT_TR_NOOP("UF"), 40);
    kit.Column(v, "cxGridGuiaCFOP", "CFOP", QT_TR_NOOP("CFOP"), 50);
    // VALOR_ICMS is the note's amount, while the payment, freight, pauta and fee columns come from
    // the guide itself.
    kit.Column(v, "cxGridGuiaValorICMS", "VALOR_ICMS", QT_TR_NOOP("Valor ICMS"), 100)
        ->SetFooter(FooterKind::Sum, "#,0.00");
    kit.Column(v, "cxGridGuiaNumeroGuia", "NUMERO_GUIA", QT_TR_NOOP("Guia"), 110);
    kit.Column(v, "cxGridGuiaValorPagamento", "VALOR_PAGAMENTO", QT_TR_NOOP("Valor Pagamento"), 115);
    kit.Column(v, "cxGridGuiaFrete", "FRETE", QT_TR_NOOP("Frete"), 90);
    kit.Column(v, "cxGridGuiaIcmsPauta", "ICMS_PAUTA", QT_TR_NOOP("ICMS Pauta"), 90);
    kit.Column(v, "cxGridGuiaTaxa", "TAXA", QT_TR_NOOP("Taxa"), 80);
    kit.Column(v, "cxGridGuiaAproveitamento", "APROVEITAMENTO", QT_TR_NOOP("Aproveitamento"), 110);
    // Set on the view, this makes the whole grid read-only; the query gets no update statement
    // here either.
    v->SetEditing(false);
    l->addWidget(cxGridGuia, 1);
}
