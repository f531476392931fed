/*
 * Builds the order editor: queries and their update statements first, then the tool bars, the
 * header panels and the tabbed pages, and last the parts made by the Cria* methods. Header
 * controls bind to the data source the caller passes in, while items, contracts, payment terms,
 * advances, accounts and receivings have queries of their own, keyed by :ID_ORDEM_COMPRA_GADO. The
 * constructor body sets no parameter and connects no handler, so both have to come from elsewhere.
 * The order matters, because grids and bound texts take DS_* members that NewQuery fills.
 */
#include "purchase/C_OrdemCompraDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// NVL turns an unset flag into 0, so those flags read as off and never as null. The columns
// without it, descricao_funrural, funcao, funrural_pessoa_fisica and funrural_pessoa_juridica, can
// come back null and need a check by the reader. NVL does not help when the company has no row at
// all: the result is then empty.
const char *const kParametros = R"SQL(SELECT /*PRG# 3380*/ NVL(filtra_ordem_fechada, 0) AS filtra_ordem_fechada,
       NVL(aprovacao_ordem_compra, 0) AS aprovacao_ordem_compra,
       NVL(utiliza_aliquota_desconto, 0) AS utiliza_aliquota_desconto, descricao_funrural,
       NVL(empenho_adiantamento_icms, 0) AS empenho_adiantamento_icms,
       NVL(utiliza_motivo_reclassificacao, 0) AS utiliza_motivo_reclassificacao,
       NVL(cota_abate_data_digitacao, 0) AS cota_abate_data_digitacao, NVL(imprime_inss, 0) AS imprime_inss, funcao,
       NVL(bloq_negociacao_oc_aprovada, 0) AS bloq_negociacao_oc_aprovada,
       NVL(imprime_despesas_acessorias_oc, 0) AS imprime_despesas_acessorias_oc,
       NVL(validar_especie_negociada_oc, 0) AS validar_especie_negociada_oc,
       funrural_pessoa_fisica, funrural_pessoa_juridica, NVL(informar_animais_mortos, 0) AS informar_animais_mortos,
       NVL(ativa_alcada_compra, 0) AS ativa_alcada_compra
FROM orvik_pec.parametros WHERE codigo_empresa = :EMPRESA)SQL";

// The items with their breed and the text of their price situation.
const char *const kItens = R"SQL(SELECT /*PRG# 3380*/ e.id_especie_gado AS "Código", e.descricao AS "Espécie do Gado",
       i.quantidade AS "Quantidade", i.peso_medio AS "Média de Peso", i.valor_pauta AS "Valor Pauta",
       i.valor_arroba AS "Valor Arroba", i.id_item_ordem_compra_gado, i.id_ordem_compra_gado, i.observacao,
       i.forma_pagamento, i.id_raca, r.codigo_raca, r.descricao AS descricao_raca, i.justificativa,
       i.usuario_criacao, i.data_criacao, NVL(i.situacao, 'O') AS situacao,
       CASE NVL(i.situacao, 'O') WHEN 'O' THEN 'Ok' WHEN 'L' THEN 'Liberado' WHEN 'A' THEN 'Ag. Liberação'
                                 WHEN 'PO' THEN 'Preço Ok' WHEN 'DM' THEN 'Preço Dentro da Margem'
                                 WHEN 'AM' THEN 'Preço Acima da Margem' END AS descricao_situacao,
       i.aliquota_comissao
FROM orvik_pec.item_ordem_compra_gado i
JOIN orvik_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
LEFT JOIN orvik_pec.raca r ON r.id_raca = i.id_raca
WHERE i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
ORDER BY i.id_item_ordem_compra_gado)SQL";

// The order's sale contracts with client, trader and the contract currency's mask.
const char *const kContratos = R"SQL(SELECT /*PRG# 3380*/ oc.id_ordem_compra_gado_contrato, oc.id_ordem_compra_gado,
       oc.id_contrato, c.descricao, c.data_contrato, c.valor,
       CASE c.situacao WHEN 1 THEN 'Ag. Liberação' WHEN 2 THEN 'Em Produção' WHEN 3 THEN 'Suspenso'
                       WHEN 4 THEN 'Concluído' END AS situacao,
       CASE c.tipo WHEN 'I' THEN 'Consumo Interno' WHEN 'E' THEN 'Exportação' END AS tipo,
       cl.razao_social AS cliente, rp.razao_social AS trader, NVL(ix.mascara, ',0.00') AS mascara
FROM orvik_pec.ordem_compra_gado_contrato oc
JOIN orvik_pcp.contrato c ON c.id_contrato = oc.id_contrato
LEFT JOIN orvik_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
LEFT JOIN orvik_fin.representante rp ON rp.codigo_representante = c.trader
LEFT JOIN orvik_fin.indice ix ON ix.codigo_indice = c.codigo_indice
WHERE oc.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
ORDER BY oc.id_contrato)SQL";

// The order's payment terms; the day's available cash is today's, the status
// compares the two values stored with the line.
const char *const kFormaPagamento = R"SQL(SELECT /*PRG# 3380*/ f.codigo_forma_pagamento AS "Código",
       fp.descricao AS "Descrição", f.data AS "Data", f.porcentagem AS "Percentual",
       f.id_forma_pagamen_ordem_compra, f.id_ordem_compra_gado, f.sequencial_especie_titulo, f.forma_pagamento,
       e.codigo_especie AS especie_titulo, fp.dias,
       CASE f.forma_pagamento WHEN 'VI' THEN 'A Vista' WHEN 'PR' THEN 'A Prazo' END AS descricao_forma_pagamento,
       NVL(f.valor_parcela, 0) AS valor_parcela,
       NVL((SELECT a.caixa_disponivel FROM orvik_pec.alcada_compra_diaria a
             WHERE a.codigo_empresa = :CODIGO_EMPRESA AND a.data = f.data), 0) AS caixa_disponivel,
       CASE WHEN NVL(f.valor_parcela, 0) <= NVL(f.caixa_disponivel, 0) THEN 'OK' ELSE 'Excedido' END AS status_cx
FROM orvik_pec.forma_pagamento_ordem_compra f
LEFT JOIN orvik_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = f.codigo_forma_pagamento
LEFT JOIN orvik_fin.especie_titulo e ON e.sequencial_especie_titulo = f.sequencial_especie_titulo
WHERE f.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
ORDER BY f.data, f.id_forma_pagamen_ordem_compra)SQL";

// The order's receivings: the provenance is the order's own text, else the
// owner and the property.
const char *const kRecebimento = R"SQL(SELECT /*PRG# 3380*/ r.id_recebimento_gado AS "Número",
       r.data_emissao AS "Data",
       COALESCE(o.procedencia, en.nome || '-' || pr.descricao) AS procedencia,
       r.sequencial_transportadora, t.razao_social AS razao_social_transportadora, r.placa_caminhao,
       r.conferente AS "Conferente", SUBSTR(r.observacao, 1, 100) AS "Observação",
       r.id_recebimento_gado, r.id_ordem_compra_gado,
       (SELECT NVL(SUM(i.quantidade), 0) FROM orvik_pec.item_recebimento_gado i
         WHERE i.id_recebimento_gado = r.id_recebimento_gado) AS quantidade
FROM orvik_pec.recebimento_gado r
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = r.id_ordem_compra_gado
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = r.id_propriedade_rural
LEFT JOIN orvik_ven.entidade en ON en.id_entidade = r.id_entidade_proprietario
LEFT JOIN orvik_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora
WHERE r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
ORDER BY r.id_recebimento_gado)SQL";

// The cattle of one receiving by species.
const char *const kGadoRecebido = R"SQL(SELECT /*PRG# 3380*/ i.id_recebimento_gado AS "Código",
       e.descricao AS "Espécie Gado", e.id_especie_gado, SUM(i.quantidade) AS "Quantidade"
FROM orvik_pec.item_recebimento_gado i
JOIN orvik_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
WHERE i.id_recebimento_gado = :ID_RECEBIMENTO_GADO
GROUP BY i.id_recebimento_gado, e.descricao, e.id_especie_gado
ORDER BY e.descricao)SQL";

// The order's advances: each needs an existing bank.
const char *const kAdiantamento = R"SQL(SELECT /*PRG# 3380*/ a.data_pagamento AS "Data Pagamento", a.valor AS "Valor",
       a.tipo AS "Tipo", a.favorecido AS "Favorecido", a.codigo_banco AS "Banco", b.nome AS "Nome Banco",
       a.agencia AS "Agência", a.conta_corrente AS "Conta Corrente",
       CASE a.deduz_acerto_final WHEN 1 THEN 'Sim' ELSE 'Não' END AS "Deduzir",
       a.cnpj_cpf_favorecido, a.deduz_acerto_final, a.id_adiantamento_compra_gado, a.id_ordem_compra_gado,
       a.sequencial_especie_titulo, a.codigo_empenho, e.descricao AS descricao_empenho, a.sequencial_titulo_pagar,
       a.codigo_empresa_local, a.digito_conta_corrente, a.digito_agencia, f.razao_social AS razao_social_empresa,
       a.tipo_conta, a.tipo_pessoa_favorecido
FROM orvik_pec.adiantamento_compra_gado a
JOIN orvik_fin.banco b ON b.codigo_banco = a.codigo_banco
LEFT JOIN orvik_ger.empenho e ON e.codigo_empenho = a.codigo_empenho
LEFT JOIN orvik_fis.empresa f ON f.codigo_empresa = a.codigo_empresa_local
WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
ORDER BY a.data_pagamento, a.id_adiantamento_compra_gado)SQL";

// The order's payee accounts with their bank and the account's entity.
const char *const kContasBancarias = R"SQL(SELECT /*PRG# 3380*/ a.id_acerto_conta_bancaria, a.id_ordem_compra_gado,
       a.id_conta_corrente_entidade, c.codigo_banco, b.nome AS descricao, c.agencia, c.digito_agencia, c.conta,
       c.digito_conta, CASE c.tipo_conta WHEN 1 THEN 'Corrente' ELSE 'Poupança' END AS tipo_conta, c.tipo,
       c.tipo_pessoa_favorecido, c.cnpj_cpf_favorecido, e.nome AS favorecido
FROM orvik_pec.acerto_conta_bancaria a
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
JOIN orvik_fin.conta_corrente_entidade c ON c.id_conta_corrente_entidade = a.id_conta_corrente_entidade
JOIN orvik_fin.banco b ON b.codigo_banco = c.codigo_banco
JOIN orvik_ven.entidade e ON e.id_entidade = c.id_entidade
WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
ORDER BY a.id_acerto_conta_bancaria)SQL";

// A frame laid out in rows by the kit.
QFrame *painel(const FormKit &kit, QWidget *parent, const QString &name)
{
    // The kit makes the frame as a child of parent and under the given name, so Qt deletes it with
    // the parent and findChild can reach it by that name.
    auto *f = kit.Make<QFrame>(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

} // namespace

// The base constructor has to run first, as ToolBar1 and the form's layout used below come from
// it. Header is only stored: the form works on the caller's own row and takes no ownership here,
// so the data source has to stay alive while the controls are bound to it.
TCF_OrdemCompraDetalhe::TCF_OrdemCompraDetalhe(QWidget *owner, DataSource *Header)
    : TF_DetailGrid5(owner), DS_MainTable(Header)
{
    setObjectName("F_OrdemCompraDetalhe");
    resize(1000, 700);
    // staticMetaObject names this class to the kit. QT_TR_NOOP only marks a text for extraction
    // under the enclosing class and returns it untranslated, so whoever translates it later needs
    // that same class name as context; with another class's the lookup would miss.
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhe das Ordens de Compra de Matéria Prima"));
    const Bind b{DS_MainTable, {}};
    // Binds a header field by name. The names are UTF-8 literals, many with accents such as
    // "Código Assessor", and have to match the header query's aliases letter by letter.
    auto h = [&b](const char *campo) { return Bind{b.source, QString::fromUtf8(campo)}; };

    // Queries.
    Q_Parametros = kit.NewQuery("Q_Parametros", kParametros);
    // The rights of the logged user, read as 0 or 1. The user name is compared in upper case and
    // without outer blanks on both sides. A user with no employee row gives an empty result and
    // not three zeros, so a reader has to handle that case as well.
    Q_Funcionario = kit.NewQuery("Q_Funcionario",
                                 "SELECT /*PRG# 3380*/ NVL(permite_alterar_precos_lote, 0) AS permite_alterar_precos_lote, "
                                 "NVL(cancelar_ordem_compra_gado, 0) AS cancelar_ordem_compra_gado, "
                                 "NVL(altera_tab_desconto_gado, 0) AS altera_tab_desconto_gado "
                                 "FROM orvik_rh.funcionario WHERE UPPER(TRIM(username)) = UPPER(TRIM(:USUARIO))");
    // Fetches two type ids in one trip. Selecting from DUAL yields exactly one row, and a code
    // that is not found leaves its column null instead of dropping the row. Each subquery may
    // return one value at most, so codigo_tipo_entidade has to be unique. The parameter names must
    // be bound exactly as spelled here.
    Q_Tipo_Entidade = kit.NewQuery(
        "Q_Tipo_Entidade",
        "SELECT /*PRG# 3380*/ (SELECT id_tipo_entidade FROM orvik_ven.tipo_entidade "
        "         WHERE codigo_tipo_entidade = :CODIGO_TIPO_ASSESSOR) AS \"Assessor\",\n"
        "       (SELECT id_tipo_entidade FROM orvik_ven.tipo_entidade "
        "         WHERE codigo_tipo_entidade = :CODIGO_TIPO_POPRIETARIO) AS \"Proprietario\" FROM DUAL");
    // Resolves an entity's code to its id and name. Like the other queries created without a data
    // source argument, it is meant to be read from code: no control can bind to it.
    Q_Entidade = kit.NewQuery("Q_Entidade", "SELECT /*PRG# 3380*/ id_entidade, codigo_entidade, nome "
                                            "FROM orvik_ven.entidade WHERE codigo_entidade = :ENTIDADE");
    // The route belongs to the property and not to the order, so it needs its own query and data
    // source. The cxDBRoteiro memo further down shows it.
    Q_PropriedadeRural = kit.NewQuery("Q_PropriedadeRural",
                                      "SELECT /*PRG# 3380*/ roteiro FROM orvik_pec.propriedade_rural "
                                      "WHERE id_propriedade_rural = :ID_PROPRIEDADE_RURAL",
                                      &DS_PropriedadeRural);
    // LIMIT 1 after the sort keeps one card per owner: the one inserted last, with the higher id
    // deciding a tie. Cards 7 and 9 included at the same moment give 9. The choice goes by
    // data_inclusao, so a later data_vigencia on an older insert does not win. An owner without a
    // card gives no row.
    Q_PecuaristaCartaoAssinatura = kit.NewQuery(
        "Q_PecuaristaCartaoAssinatura",
        "SELECT /*PRG# 3380*/ a.data_vigencia, a.cartao_assinatura_nome, a.cartao_assinatura_arquivo, "
        "a.id_pecuarista, p.id_entidade "
        "FROM orvik_pec.pecuarista_assinatura a JOIN orvik_pec.pecuarista p ON p.id_pecuarista = a.id_pecuarista "
        "WHERE p.id_entidade = :ID_ENTIDADE_PROPRIETARIO ORDER BY a.data_inclusao DESC, a.id_pecuarista_assinatura DESC "
        "LIMIT 1");
    // A null situation counts as 'O' and reads 'Ok'; a code outside the listed ones leaves the
    // text null, as the CASE has no ELSE. The breed is optional through its left join, while the
    // species is required. Aliases such as "Média de Peso" become the field names, which is why
    // the update statements below map table columns to quoted parameters.
    Q_Item_Ordem_Compra_Gado = kit.NewQuery("Q_Item_Ordem_Compra_Gado", kItens, &DS_Item_Ordem_Compra_Gado);
    // The insert also writes the justification and who created the item; the update the justification.
    UPD_Item_Ordem_Compra_Gado = NewUpdateSql(
        this, Q_Item_Ordem_Compra_Gado,
        {"ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO",
         {"ID_ESPECIE_GADO", "QUANTIDADE", "PESO_MEDIO", "VALOR_ARROBA", "ID_ITEM_ORDEM_COMPRA_GADO",
          "ID_ORDEM_COMPRA_GADO", "OBSERVACAO", "FORMA_PAGAMENTO", "VALOR_PAUTA", "ID_RACA", "SITUACAO",
          "ALIQUOTA_COMISSAO", "JUSTIFICATIVA", "USUARIO_CRIACAO", "DATA_CRIACAO"},
         {"ID_ITEM_ORDEM_COMPRA_GADO"},
         {{"ID_ESPECIE_GADO", ":\"Código\""},
          {"QUANTIDADE", ":\"Quantidade\""},
          {"PESO_MEDIO", ":\"Média de Peso\""},
          {"VALOR_ARROBA", ":\"Valor Arroba\""},
          {"VALOR_PAUTA", ":\"Valor Pauta\""}}});
    // The creation columns are the insert's alone.
    UPD_Item_Ordem_Compra_Gado->ModifySQL.SetText(
        "UPDATE /*PRG# 3380*/ ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO SET ID_ESPECIE_GADO = :\"Código\", "
        "QUANTIDADE = :\"Quantidade\", PESO_MEDIO = :\"Média de Peso\", VALOR_ARROBA = :\"Valor Arroba\", "
        "OBSERVACAO = :OBSERVACAO, FORMA_PAGAMENTO = :FORMA_PAGAMENTO, VALOR_PAUTA = :\"Valor Pauta\", "
        "ID_RACA = :ID_RACA, SITUACAO = :SITUACAO, ALIQUOTA_COMISSAO = :ALIQUOTA_COMISSAO, "
        "JUSTIFICATIVA = :JUSTIFICATIVA WHERE ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO");
    // The contract's own mask wins and ',0.00' stands in when the contract has no currency or the
    // currency no mask. Client and trader come through left joins, so a contract lacking either is
    // still listed with a blank name.
    Q_ContratoVenda = kit.NewQuery("Q_ContratoVenda", kContratos, &DS_ContratoVenda);
    // Only the link between order and contract is written. Description, date, value and the other
    // contract columns of the query are for display, so changing them in the data set stores
    // nothing.
    NewUpdateSql(this, Q_ContratoVenda,
                 {"ORVIK_PEC.ORDEM_COMPRA_GADO_CONTRATO",
                  {"ID_ORDEM_COMPRA_GADO_CONTRATO", "ID_ORDEM_COMPRA_GADO", "ID_CONTRATO"},
                  {"ID_ORDEM_COMPRA_GADO_CONTRATO"}});

    // The row carries two cash figures: the CAIXA_DISPONIVEL column is looked up for the line's
    // date at the time of the query, while STATUS_CX uses the figure stored in the line. With an
    // instalment of 500, a stored 400 and a current 900, the grid shows 900 and still says
    // 'Excedido'. Equal values give 'OK', and so do two nulls, which both count as 0. A date
    // without a limit row shows 0. Besides the order's id this query needs :CODIGO_EMPRESA.
    Q_Forma_Pagamento = kit.NewQuery("Q_Forma_Pagamento", kFormaPagamento, &DS_Forma_Pagamento);
    // The map is needed where the query renamed a column: CODIGO_FORMA_PAGAMENTO has no field of
    // that name, its value sits in "Código". DESCRICAO_FORMA_PAGAMENTO, DIAS and STATUS_CX are
    // derived or joined, so they are left out of the written columns.
    UpdForma_Pagamento = NewUpdateSql(
        this, Q_Forma_Pagamento,
        {"ORVIK_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA",
         {"ID_FORMA_PAGAMEN_ORDEM_COMPRA", "ID_ORDEM_COMPRA_GADO", "CODIGO_FORMA_PAGAMENTO", "SEQUENCIAL_ESPECIE_TITULO",
          "FORMA_PAGAMENTO", "DATA", "PORCENTAGEM", "VALOR_PARCELA", "CAIXA_DISPONIVEL"},
         {"ID_FORMA_PAGAMEN_ORDEM_COMPRA"},
         {{"CODIGO_FORMA_PAGAMENTO", ":\"Código\""}, {"DATA", ":\"Data\""}, {"PORCENTAGEM", ":\"Percentual\""}}});
    // Sums the percentages already stored for the order: 60 and 40 give 100, and an order without
    // terms gives 0 instead of null. It reads the table, so a line still being edited in the grid
    // is not part of the sum until it is written.
    Q_Porcentagem = kit.NewQuery("Q_Porcentagem",
                                 "SELECT /*PRG# 3380*/ NVL(SUM(porcentagem), 0) AS porcentagem "
                                 "FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = :ORDEM");

    // The aliases here are a contract with the advance dialog, which binds "Data Pagamento",
    // "Valor", "Tipo" and the payee fields by these names. A renamed alias has to change in that
    // dialog, in the update map below and in the grid columns of the advances page.
    Q_Adiantamento = kit.NewQuery("Q_Adiantamento", kAdiantamento, &DS_Adiantamento);
    // SEQUENCIAL_TITULO_PAGAR is selected but missing from the written columns, so saving an
    // advance never changes its link to a payable title. The names joined in from bank, commitment
    // and company are likewise left out.
    UpdAdiantamento = NewUpdateSql(
        this, Q_Adiantamento,
        {"ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO",
         {"ID_ADIANTAMENTO_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO", "DATA_PAGAMENTO", "VALOR", "TIPO", "FAVORECIDO",
          "CNPJ_CPF_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CODIGO_BANCO", "AGENCIA", "DIGITO_AGENCIA",
          "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE", "TIPO_CONTA", "DEDUZ_ACERTO_FINAL", "SEQUENCIAL_ESPECIE_TITULO",
          "CODIGO_EMPENHO", "CODIGO_EMPRESA_LOCAL"},
         {"ID_ADIANTAMENTO_COMPRA_GADO"},
         {{"DATA_PAGAMENTO", ":\"Data Pagamento\""},
          {"VALOR", ":\"Valor\""},
          {"TIPO", ":\"Tipo\""},
          {"FAVORECIDO", ":\"Favorecido\""},
          {"CODIGO_BANCO", ":\"Banco\""},
          {"AGENCIA", ":\"Agência\""},
          {"CONTA_CORRENTE", ":\"Conta Corrente\""}}});
    // The CASE has no ELSE, so advances that are not deducted give null and SUM skips them; the
    // outer NVL covers an order with none to add. Advances of 1000 deducted and 300 not deducted
    // give "Valor Total" 1300 and "TOTAL SIM" 1000.
    Q_Total_Adiantamento = kit.NewQuery(
        "Q_Total_Adiantamento",
        "SELECT /*PRG# 3380*/ NVL(SUM(valor), 0) AS \"Valor Total\", "
        "NVL(SUM(CASE WHEN deduz_acerto_final = 1 THEN valor END), 0) AS \"TOTAL SIM\" "
        "FROM orvik_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO",
        &DS_Total_Adiantamento);
    // Address parts are joined in the query, so the reader gets ready lines: a city Uberaba with
    // its postal code comes out as the city, a dash and the code in one text. The company is
    // chosen by :CODIGO_EMPRESA and not through the order.
    Q_Empresa = kit.NewQuery("Q_Empresa",
                             "SELECT /*PRG# 3380*/ codigo_empresa, razao_social, uf, "
                             "CONCAT(endereco, ' ', numero) AS \"Filial\", CONCAT(cidade, '-', cep) AS \"Endereço\", "
                             "cidade, fone AS fax, cgc, inscricao_estadual, id_pais "
                             "FROM orvik_fis.empresa WHERE codigo_empresa = :CODIGO_EMPRESA");
    // Bank data comes from the entity's account and not from the link row. Account type 1 reads
    // 'Corrente' and every other value, null included, reads 'Poupança'. The joins are all inner,
    // so a link whose account, bank or entity is missing does not show. The field names have to
    // match Campos in the payee account dialog.
    Q_AcertoContasBancarias = kit.NewQuery("Q_AcertoContasBancarias", kContasBancarias, &DS_AcertoContasBancarias);
    // Three columns are written: the link's id, the order and the account. Agency, number or
    // document edited through the dialog's controls are therefore not stored by this statement;
    // they belong to the account's own table.
    UpdAcertoContasBancarias =
        NewUpdateSql(this, Q_AcertoContasBancarias,
                     {"ORVIK_PEC.ACERTO_CONTA_BANCARIA",
                      {"ID_ACERTO_CONTA_BANCARIA", "ID_ORDEM_COMPRA_GADO", "ID_CONTA_CORRENTE_ENTIDADE"},
                      {"ID_ACERTO_CONTA_BANCARIA"}});
    // The quantity is a subquery and not a join, so a receiving with three item rows still appears
    // once, with 0 when it has none. Its id comes twice, as "Número" for the grid and under its
    // own name as the key that the cattle query asks for.
    Q_Recebimento = kit.NewQuery("Q_Recebimento", kRecebimento, &DS_Recebimento);
    // Adds up the item rows of one receiving per species: rows of 12 and 8 head of the same
    // species show as one line of 20. Its parameter is a receiving's id, unlike the order's id in
    // the queries above, so its content depends on which receiving is chosen.
    Q_GadoRecebido = kit.NewQuery("Q_GadoRecebido", kGadoRecebido, &DS_GadoRecebido);

    // Tool bars.
    bVisualizarCartaoAssinatura = kit.Button(ToolBar1, "bVisualizarCartaoAssinatura", QT_TR_NOOP("&Cartão Assinatura"),
                                             QT_TR_NOOP("Visualizar Cartão de Assinatura"));
    bVisualizarCartaoAssinatura->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    // Starts hidden, like the other optional controls of this form, so that nothing shows before
    // the code that knows the settings decides on it.
    bVisualizarCartaoAssinatura->hide();

    // The cast is unchecked: it relies on the base form having installed a QVBoxLayout. If the
    // base moves to another kind of layout, this line still compiles and the calls through corpo
    // become undefined. Widgets stack in the order they are added, the second tool bar above the
    // header area.
    auto *corpo = static_cast<QVBoxLayout *>(layout());

    ToolBar2 = new ToolBar(this, "ToolBar2");
    SpeedButton25 = kit.Button(ToolBar2, "SpeedButton25", QT_TR_NOOP("&Fechar"));
    SpeedButton28 = kit.Button(ToolBar2, "SpeedButton28", QT_TR_NOOP("&Cancelar"));
    SpeedButton38 = kit.Button(ToolBar2, "SpeedButton38", QT_TR_NOOP("A&provar"));
    btnModificar = kit.Button(ToolBar2, "btnModificar", QT_TR_NOOP("&Modificar"));
    corpo->addWidget(ToolBar2);

    // Parties on the left, number, buyer, dates and state on the right.
    auto *topo = new QWidget(this);
    topo->setObjectName("Panel_Topo");
    auto *topoLayout = new QHBoxLayout(topo);
    topoLayout->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(topo);

    Panel25 = painel(kit, topo, "Panel25");
    // Stretch 3 here against 2 for the right-hand side: when 1000 pixels are to be shared, the
    // parties get about 600 and the state panels about 400, as far as the minimum widths allow.
    topoLayout->addWidget(Panel25, 3);
    {
        // Parties across the panel; the property's place and route beneath.
        auto *v = new QVBoxLayout(Panel25);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        auto *partes = new QWidget(Panel25);
        partes->setObjectName("Panel_Partes");
        auto *local = new QWidget(Panel25);
        local->setObjectName("Panel_Local");
        v->addWidget(partes);
        v->addWidget(local);

        FormRows r(kit, partes);
        // The three party rows share one shape: a code typed into a header field, a search button,
        // and a name bound to another header field. The name does not follow the typed code by
        // itself; it changes when the header's own name field does.
        r.Row(QT_TR_NOOP("Assessor"))
            .Add(DBEdit1, "DBEdit1", h("Código Assessor"), 80)
            .Lookup(SpeedButton12, "SpeedButton12")
            .Hint(QT_TR_NOOP("Pesquisa assessores"))
            .Add(DBText_Assessor, "DBText_Assessor", h("Assessor Pecuário"));
        r.Row(QT_TR_NOOP("Pecuarista"))
            .Add(DBEdit2, "DBEdit2", h("Código Pecuarista"), 80)
            .Lookup(SpeedButton9, "SpeedButton9")
            .Hint(QT_TR_NOOP("Pesquisa proprietários"))
            .Add(DBText_Pecuarista, "DBText_Pecuarista", h("Pecuarista"));
        r.Row(QT_TR_NOOP("Propriedade"))
            .Add(DBEdit3, "DBEdit3", h("ID_PROPRIEDADE_RURAL"), 80)
            .Lookup(SpeedButton10, "SpeedButton10")
            .Hint(QT_TR_NOOP("Pesquisa propriedades rurais"))
            .Add(DBText_Propriedade, "DBText_Propriedade", h("Propriedade Rural"));
        // Group() fills PNL_ResponsavelAbate through its reference argument, and the next
        // statement passes that panel to LookupButton as parent. Joining the two steps or swapping
        // them would hand over a null panel.
        FormRows resp = r.Group(PNL_ResponsavelAbate, "PNL_ResponsavelAbate", QT_TR_NOOP("Responsável Abate"));
        resp.Row(QT_TR_NOOP("Código"))
            .Add(DBEDT_ResponsavelAbate, "DBEDT_ResponsavelAbate", h("CODIGO_RESPONSAVEL_ABATE"), 80)
            .Widget(BTN_ResponsavelAbate = kit.LookupButton(PNL_ResponsavelAbate, "BTN_ResponsavelAbate", nullptr))
            .Add(DBText_ResponsavelAbate, "DBText_ResponsavelAbate", h("RESPONSAVEL_ABATE"));
        // Hiding the group box takes its row along, so the code, the button and the name need no
        // hiding of their own.
        PNL_ResponsavelAbate->hide();

        auto *colunas = new QHBoxLayout(local);
        colunas->setContentsMargins(0, 0, 0, 0);
        auto *lugar = new QWidget(local);
        lugar->setObjectName("Panel_Lugar");
        auto *distancias = new QWidget(local);
        distancias->setObjectName("Panel_Distancias");
        colunas->addWidget(lugar, 3);
        colunas->addWidget(distancias, 2);
        FormRows l(kit, lugar);
        l.Row(QT_TR_NOOP("Cidade")).Add(DBText_Cidade, "DBText_Cidade", h("Cidade"));
        l.Row(QT_TR_NOOP("UF")).Add(DBText_UF, "DBText_UF", h("UF"));
        l.Row(QT_TR_NOOP("CAR"), "lblCAR").Add(DBText_CAR, "DBText_CAR", h("NUMERO_CAR"));
        // The kit created the caption inside Row(), so the member is picked up afterwards by
        // object name. The name must equal the one given to Row() above; with a mismatch findChild
        // returns null and the first use of lblCAR fails.
        lblCAR = lugar->findChild<QLabel *>("lblCAR");
        l.Row(QT_TR_NOOP("Latitude")).Add(DBText_Latitude, "DBText_Latitude", h("LATITUDE"));
        l.Row(QT_TR_NOOP("Longitude")).Add(DBText_Longitude, "DBText_Longitude", h("LONGITUDE"));
        FormRows d(kit, distancias);
        d.Row(QT_TR_NOOP("Km Asfalto")).Add(DBText_DistanciaAsfalto, "DBText_DistanciaAsfalto", h("Distância Asfalto"));
        d.Row(QT_TR_NOOP("Km Terra")).Add(DBText_DistanciaTerra, "DBText_DistanciaTerra", h("Distância Terra"));
        d.Row(QT_TR_NOOP("Km Total")).Add(DBText_DistanciaTotal, "DBText_DistanciaTotal", h("Distância Total"));
        // The one control of this panel not bound to the header: it reads the property's query
        // instead.
        d.Row(QT_TR_NOOP("Roteiro")).Add(cxDBRoteiro, "cxDBRoteiro", Bind{DS_PropriedadeRural, "ROTEIRO"});
        cxDBRoteiro->setMaximumHeight(48);
        // Q_PropriedadeRural is given no update statement, so text typed here would have nowhere
        // to go. The height limit set above keeps a long route from stretching the panel; the rest
        // is reached by scrolling.
        cxDBRoteiro->setReadOnly(true);
    }

    auto *direita = new QWidget(topo);
    direita->setObjectName("Panel_Direita");
    auto *direitaLayout = new QVBoxLayout(direita);
    direitaLayout->setContentsMargins(0, 0, 0, 0);
    topoLayout->addWidget(direita, 2);

    Panel4 = painel(kit, direita, "Panel4");
    direitaLayout->addWidget(Panel4);
    FormRows(kit, Panel4).Row(QT_TR_NOOP("Número Ordem Compra")).Add(DBText_Numero, "DBText_Numero",
                                                                      h("Número Ordem Compra"));
    QFont grande = DBText_Numero->font();
    grande.setBold(true);
    // Scales whatever size the style gives, so 10 points become 14. This counts on a font sized in
    // points: for one sized in pixels pointSizeF() returns -1, which cannot be scaled.
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    DBText_Numero->setFont(grande);

    Panel5 = painel(kit, direita, "Panel5");
    direitaLayout->addWidget(Panel5);
    FormRows(kit, Panel5)
        .Row(QT_TR_NOOP("Comprador"))
        .Add(DBEdit7, "DBEdit7", h("Código Funcionário"), 70)
        .Lookup(SpeedButton14, "SpeedButton14")
        .Hint(QT_TR_NOOP("Pesquisa compradores"))
        .Add(DBText_Comprador, "DBText_Comprador", h("Comprador Ordem Compra"));

    Panel64 = painel(kit, direita, "Panel64");
    direitaLayout->addWidget(Panel64);
    {
        FormRows r(kit, Panel64);
        r.Row(QT_TR_NOOP("Abertura")).Add(DBText_Data, "DBText_Data", h("Data"), 90);
        // Date and user share the row: the first text is held to 130 and the second, without a
        // width, is left to the kit. The approval row has the same shape.
        r.Row(QT_TR_NOOP("Fechamento"))
            .Add(DBText_DataFechamento, "DBText_DataFechamento", h("DATA_FECHAMENTO"), 130)
            .Add(DBText_UsuarioFechamento, "DBText_UsuarioFechamento", h("USUARIO_FECHAMENTO"));
        r.Row(QT_TR_NOOP("Situação")).Add(DBText_Situacao, "DBText_Situacao", h("Descrição Situação"));
        r.Row(QT_TR_NOOP("Aprovação"))
            .Add(DBText_DataAprovacao, "DBText_DataAprovacao", h("DATA_APROVACAO"), 130)
            .Add(DBText_UsuarioAprovacao, "DBText_UsuarioAprovacao", h("USUARIO_APROVACAO"));
        // The header has two buyer fields. This row shows "Comprador" under the caption Usuário,
        // whereas Panel5 shows "Comprador Ordem Compra"; swapping them would compile and show the
        // wrong person.
        r.Row(QT_TR_NOOP("Usuário")).Add(DBText_Aprovador, "DBText_Aprovador", h("Comprador"));
        r.Row(QT_TR_NOOP("Validade"), "lblValidade").Add(DBText_Validade, "DBText_Validade", h("DATA_VALIDADE"), 90);
        // Fetched by name for the same reason as lblCAR, here below Panel64, and only after the
        // row that creates it.
        lblValidade = Panel64->findChild<QLabel *>("lblValidade");
    }
    pnlCartaoAssinatura = painel(kit, direita, "pnlCartaoAssinatura");
    direitaLayout->addWidget(pnlCartaoAssinatura);
    // A plain child widget lets its parent's background show through. With this set, a background
    // colour put into the panel's palette is painted over its whole area.
    pnlCartaoAssinatura->setAutoFillBackground(true);
    {
        auto *l = new QHBoxLayout(pnlCartaoAssinatura);
        l->setContentsMargins(6, 4, 6, 4);
        lblCartaoAssinatura = kit.Make<QLabel>(pnlCartaoAssinatura, "lblCartaoAssinatura");
        kit.Caption(lblCartaoAssinatura, QT_TR_NOOP("Cartão de Assinatura não anexado ao Cadastro de Pecuarista"));
        // Wrapping lets the long sentence grow downwards; on one line it would force a wide
        // minimum on the whole right-hand column.
        lblCartaoAssinatura->setWordWrap(true);
        QFont f = lblCartaoAssinatura->font();
        f.setBold(true);
        lblCartaoAssinatura->setFont(f);
        l->addWidget(lblCartaoAssinatura);
    }
    pnlCartaoAssinatura->hide();
    // The stretch takes the spare height, so the panels stay together at the top and showing the
    // hidden warning does not spread them apart.
    direitaLayout->addStretch(1);

    // Tabs of the order.
    PageControl2 = kit.Tabs(this, "PageControl2");
    // Pages appear in the order of these calls, so moving a line moves its tab and shifts the
    // indexes after it. TabSheet12, tabMonitoramento and TbS_GuiaRecolhimentoICMS get no controls
    // in this constructor's own body; they exist before the Cria* calls at its end.
    TabSheet2 = kit.Page(PageControl2, "TabSheet2", QT_TR_NOOP("Negociação"));
    TabSheet5 = kit.Page(PageControl2, "TabSheet5", QT_TR_NOOP("Adiantamentos"));
    TabSheet9 = kit.Page(PageControl2, "TabSheet9", QT_TR_NOOP("Recebimento"));
    TabSheet12 = kit.Page(PageControl2, "TabSheet12", QT_TR_NOOP("Lotes Abate"));
    tabContaBancaria = kit.Page(PageControl2, "tabContaBancaria", QT_TR_NOOP("Contas Bancárias"));
    tabApiIntegracao = kit.Page(PageControl2, "tabApiIntegracao", QT_TR_NOOP("API Integração"));
    TabSheet3 = kit.Page(PageControl2, "TabSheet3", QT_TR_NOOP("Observação"));
    tabMonitoramento = kit.Page(PageControl2, "tabMonitoramento", QT_TR_NOOP("Monitoramento"));
    TbS_GuiaRecolhimentoICMS = kit.Page(PageControl2, "TbS_GuiaRecolhimentoICMS", QT_TR_NOOP("Guia Recolhimento ICMS"));

    // "Negociação": general data over the items.
    auto *negociacao = new QVBoxLayout(TabSheet2);
    negociacao->setContentsMargins(2, 2, 2, 2);
    // Two further tab sets sit inside this page, one above the other: general data here and the
    // item tabs in pageControlItens. Selecting a page in one has no effect on the other or on
    // PageControl2.
    PageControl1 = kit.Tabs(TabSheet2, "PageControl1");
    TabGeral = kit.Page(PageControl1, "TabGeral", QT_TR_NOOP("Geral"));
    TabPesoVivo = kit.Page(PageControl1, "TabPesoVivo", QT_TR_NOOP("Peso Vivo"));
    tbPropriedadeRecebimento = kit.Page(PageControl1, "tbPropriedadeRecebimento", QT_TR_NOOP("Propriedade Recebimento"));
    // Carries the same caption as TabPesoVivo, so the two can only be told apart by member or
    // object name. Code that looks a page up by its text would find the wrong one.
    TabPesoVivoLote = kit.Page(PageControl1, "TabPesoVivoLote", QT_TR_NOOP("Peso Vivo"));
    pageControlItens = kit.Tabs(TabSheet2, "pageControlItens");
    tabItens = kit.Page(pageControlItens, "tabItens", QT_TR_NOOP("&Itens"));
    tabFormaPagamento = kit.Page(pageControlItens, "tabFormaPagamento", QT_TR_NOOP("Forma de Pagamento"));
    tabTransporte = kit.Page(pageControlItens, "tabTransporte", QT_TR_NOOP("Transporte"));
    tabTabelaDesconto = kit.Page(pageControlItens, "tabTabelaDesconto", QT_TR_NOOP("&Tabela de Descontos"));

    {
        auto *lados = new QHBoxLayout(TabGeral);
        lados->setContentsMargins(0, 0, 0, 0);
        auto *esquerda = new QWidget(TabGeral);
        esquerda->setObjectName("Panel_GeralEsquerda");
        auto *meio = new QWidget(TabGeral);
        meio->setObjectName("Panel_GeralDireita");
        lados->addWidget(esquerda, 3);
        lados->addWidget(meio, 2);

        FormRows r(kit, esquerda);
        r.Row(QT_TR_NOOP("Embarque")).Add(AdrockDBDateTimeEdit1, "AdrockDBDateTimeEdit1", h("Data Embarque"), 110);
        r.Row(QT_TR_NOOP("Abate")).Add(AdrockDBDateTimeEdit2, "AdrockDBDateTimeEdit2", h("Data Abate"), 110);
        r.Row(QT_TR_NOOP("Moeda"))
            .Add(DBEdit4, "DBEdit4", h("Código Moeda"), 60)
            .Lookup(b_moeda, "b_moeda")
            .Hint(QT_TR_NOOP("Pesquisa moedas"))
            .Add(DBText_Moeda, "DBText_Moeda", h("Descrição Moeda"));
        // The origin is keyed by the text field SIGLA, where Propriedade above uses an id. The
        // description beside it is a separate header field.
        r.Row(QT_TR_NOOP("Procedência"))
            .Add(DBEdt_Procedencia, "DBEdt_Procedencia", h("SIGLA"), 60)
            .Lookup(b_destino_abate, "b_destino_abate")
            .Hint(QT_TR_NOOP("Pesquisa procedências"))
            .Add(DBText_Procedencia, "DBText_Procedencia", h("DESCRICAO_DESTINO_ABATE"));
        r.Line(pnlTipoAbate, "pnlTipoAbate");
        {
            auto *t = new QHBoxLayout(pnlTipoAbate);
            t->setContentsMargins(0, 0, 0, 0);
            // Made directly and not through a FormRows line, so nothing binds it: the data source
            // and field have to be set by hand below. Leaving either out would give a group that
            // shows choices and stores none.
            cxDBRadioGroup1 = kit.Make<TDBRadioGroup>(pnlTipoAbate, "cxDBRadioGroup1");
            kit.Caption(cxDBRadioGroup1, QT_TR_NOOP("Tipo Abate"));
            // Captions and stored values pair up by position: the second choice, Terceiros, stores
            // "T". Reordering one list without the other changes the meaning of saved orders. The
            // last argument lays the choices out in two columns.
            kit.Items(cxDBRadioGroup1, {QT_TR_NOOP("Próprio"), QT_TR_NOOP("Terceiros")}, {"P", "T"}, 2);
            cxDBRadioGroup1->SetDataSource(DS_MainTable);
            cxDBRadioGroup1->SetDataField("TIPO_ABATE");
            t->addWidget(cxDBRadioGroup1);
        }
        // The monitoring number and its button sit on a panel of their own, so the whole line can
        // be shown or hidden through one widget.
        r.Line(pnlNumeroMonitoramentoTac, "pnlNumeroMonitoramentoTac");
        {
            FormRows tac(kit, pnlNumeroMonitoramentoTac);
            // The inner rows are already inside a line of the outer form; margins of their own
            // would indent them against their neighbours.
            tac.Margins(0, 0, 0, 0);
            tac.Row(QT_TR_NOOP("Nº Monitoramento TAC"))
                .Add(DBEdtNumeroTAC, "DBEdtNumeroTAC", h("NUMERO_MONITORAMENTO_TAC"), 140)
                .Widget(btnIntegracaoNicePlanet = kit.TextButton(pnlNumeroMonitoramentoTac, "btnIntegracaoNicePlanet",
                                                                 QT_TR_NOOP("Solicitar Monitoramento"), 170));
            tac.End();
        }
        // The field is a flag for carcass weight, so the first choice stores "1" and live weight
        // stores "0". Picking Peso Vivo therefore writes 0 to "Peso Morto".
        r.Line(cxDBRadioGroupNegociacao, "cxDBRadioGroupNegociacao", h("Peso Morto"))
            .Text(QT_TR_NOOP("Negociação"))
            .Items({QT_TR_NOOP("Peso de Carcaça (Morto)"), QT_TR_NOOP("Peso Vivo")}, {"1", "0"}, 2);
        r.End();

        FormRows m(kit, meio);
        // No checked and unchecked values are set for the boxes of this column, unlike in the
        // advance dialog, so the control's defaults apply to them. Changing those defaults would
        // reach these header flags.
        m.Line(DBCheckBox2, "DBCheckBox2", h("Pesar Balança")).Text(QT_TR_NOOP("Pesar no Balanção"));
        m.Line(DBCheckBox4, "DBCheckBox4", h("Funrural")).Text(QT_TR_NOOP("Funrural Livre"));
        m.Line(DBCheckBox_CompraTransferencia, "DBCheckBox_CompraTransferencia", h("COMPRA_TRANSFERENCIA"))
            .Text(QT_TR_NOOP("Compra/Transferência"));
        m.Line(DBCheckBox_ProgramaBonus, "DBCheckBox_ProgramaBonus", h("PARTICIPA_PROGRAMA_BONUS"))
            .Text(QT_TR_NOOP("Participa Programa Bônus Fidelidade/Qualidade"));
        m.Line(DBCheckBox_DesconsideraDespesa, "DBCheckBox_DesconsideraDespesa", h("DESCONSIDERA_DESPESA_ACESSORIA"))
            .Text(QT_TR_NOOP("Desconsidera Despesas Acessórias"))
            .Hint(QT_TR_NOOP("Utilizado para considerar ou não o ICMS e ICMS de Frete como despesas acessórias."));
        m.Line(DBCheckBox_Rastreado, "DBCheckBox_Rastreado", h("RASTREADO"))
            .Text(QT_TR_NOOP("Rastreado"))
            .Hint(QT_TR_NOOP("Preenchido automaticamente conforme Procedência"));
        // The value is meant to follow the origin, as the hint tells the user, so the box only
        // displays it. Bound but read-only, it still changes when the header field does.
        DBCheckBox_Rastreado->setReadOnly(true);
        FormRows futuro = m.Group(gbNegociacaoMercadoFuturo, "gbNegociacaoMercadoFuturo", QT_TR_NOOP("Mercado Futuro"));
        futuro.Line(ckbNegociacaoMercadoFuturo, "ckbNegociacaoMercadoFuturo", h("NEGOCIACAO_MERCADO_FUTURO"))
            .Text(QT_TR_NOOP("Negociação Mercado Futuro"));
        futuro.Line(lblSituacaoMercadoFuturo, "lblSituacaoMercadoFuturo", h("DESCR_SIT_NEGOCIACAO_M_FUTURO"));
        // Needed for a palette colour to show behind the text; a label paints no background by
        // default.
        lblSituacaoMercadoFuturo->setAutoFillBackground(true);
        futuro.Line(mmJustificaRecusa, "mmJustificaRecusa", h("JUSTIFICA_RECUSA_NEGOCIACAO"), 40);
        // The reason for a refusal is shown and not typed here. The whole group is hidden next, so
        // these controls stay out of sight until the group box is shown.
        mmJustificaRecusa->setReadOnly(true);
        gbNegociacaoMercadoFuturo->hide();
        m.End();
    }

    // "Propriedade Recebimento".
    {
        // Repeats the owner and property rows for the place of receiving, on its own set of header
        // fields ending in RECEB. Filling them leaves the seller's property above untouched.
        FormRows r(kit, tbPropriedadeRecebimento);
        r.Row(QT_TR_NOOP("Pecuarista"))
            .Add(edtPecuaristaReceb, "edtPecuaristaReceb", h("CODIGO_ENTIDADE_RECEB"), 80)
            .Lookup(btnPecuaristaReceb, "btnPecuaristaReceb")
            .Hint(QT_TR_NOOP("Pesquisa Proprietários"))
            .Add(DBText_PecuaristaReceb, "DBText_PecuaristaReceb", h("NOME_ENTIDADE_RECEB"), 300);
        r.Row(QT_TR_NOOP("Propriedade Rural"))
            .Add(edtPropriedadeReceb, "edtPropriedadeReceb", h("ID_PROPRIEDADE_RURAL_RECEB"), 80)
            .Lookup(btnPropriedadeReceb, "btnPropriedadeReceb")
            .Hint(QT_TR_NOOP("Pesquisa Propriedades Rurais"))
            .Add(DBText_PropriedadeReceb, "DBText_PropriedadeReceb", h("DESC_PROPRIEDADE_RECEBIMENTO"), 300);
        // A second monitoring number, independent of NUMERO_MONITORAMENTO_TAC on the Geral page.
        // Both buttons carry the same caption, so handlers must be told apart by member:
        // btnSolicitacaoReceb belongs to this page.
        r.Row(QT_TR_NOOP("Nº Monitoramento TAC"))
            .Add(edtMonitTacReceb, "edtMonitTacReceb", h("NUMERO_MONIT_TAC_RECEB"), 140)
            .Widget(btnSolicitacaoReceb = kit.TextButton(tbPropriedadeRecebimento, "btnSolicitacaoReceb",
                                                         QT_TR_NOOP("Solicitar Monitoramento"), 170));
        r.End();
    }

    // "&Itens".
    {
        auto *itens = new QVBoxLayout(tabItens);
        itens->setContentsMargins(2, 2, 2, 2);
        auto *botoes = new ToolBar(tabItens, "ToolBar_Itens");
        SpeedButton6 = kit.Button(botoes, "SpeedButton6", QT_TR_NOOP("Adicionar"), QT_TR_NOOP("Adicionar item"));
        SpeedButton11 = kit.Button(botoes, "SpeedButton11", QT_TR_NOOP("Alterar"), QT_TR_NOOP("Alterar item"));
        SpeedButton13 = kit.Button(botoes, "SpeedButton13", QT_TR_NOOP("Excluir"), QT_TR_NOOP("Excluir item"));
        itens->addWidget(botoes);
        // Grid() returns the grid and also fills DBGrid13View, on which the columns are created.
        // The columns therefore have to follow this call, and their order is the order on screen.
        DBGrid13 = kit.Grid(tabItens, "DBGrid13", DBGrid13View, "DBGrid13View", DS_Item_Ordem_Compra_Gado);
        kit.Column(DBGrid13View, "DBGrid13Codigo", "Código", QT_TR_NOOP("Código"), 60);
        kit.Column(DBGrid13View, "DBGrid13Especie", "Espécie do Gado", QT_TR_NOOP("Espécie do Gado"), 180);
        kit.Column(DBGrid13View, "DBGrid13Quantidade", "Quantidade", QT_TR_NOOP("Quantidade"), 80);
        kit.Column(DBGrid13View, "DBGrid13Peso", "Média de Peso", QT_TR_NOOP("Média de Peso"), 100);
        kit.Column(DBGrid13View, "DBGrid13Pauta", "Valor Pauta", QT_TR_NOOP("Valor Pauta"), 90);
        // The caption speaks of a unit value while the field is still "Valor Arroba"; search by
        // field name when tracing it to VALOR_ARROBA in the table.
        kit.Column(DBGrid13View, "DBGrid13Valor", "Valor Arroba", QT_TR_NOOP("Valor Unitário"), 100);
        // Shows the text decoded by the query and not the code. To change the state, write
        // SITUACAO: DESCRICAO_SITUACAO is not among the stored columns.
        kit.Column(DBGrid13View, "DBGrid13Situacao", "DESCRICAO_SITUACAO", QT_TR_NOOP("Situação Preço"), 160);
        // The only column of this grid kept in a member, so that other code can reach it, for
        // instance to hide it.
        DBGrid13Comissao = kit.Column(DBGrid13View, "DBGrid13Comissao", "ALIQUOTA_COMISSAO", QT_TR_NOOP("Comissão (%)"), 90);
        // Stretch 1 gives the grid the free height, while the buttons above and the totals below
        // keep their natural one.
        itens->addWidget(DBGrid13, 1);
        SetPopupMenu(DBGrid13, PopupMenu2);

        // Totals in one line: each caption beside its value, then the Funrural discount.
        auto *totais = new QWidget(tabItens);
        totais->setObjectName("Panel_Totais");
        itens->addWidget(totais);
        auto *linha = new QHBoxLayout(totais);
        linha->setContentsMargins(4, 2, 4, 2);
        // Makes a caption and a bound text side by side and hands the text back through the valor
        // reference, which sets the form's member. campoNome is the control's object name and
        // campo the header field, two strings that are easy to swap. The 16 pixels at the end
        // separate one pair from the next. Capturing by reference is fine because the lambda is
        // used only inside this block.
        auto par = [&](const char *nome, const char *legenda, orvik::TDBText *&valor, const char *campoNome,
                       const char *campo) {
            auto *l = kit.Make<QLabel>(totais, nome);
            kit.Caption(l, legenda);
            valor = kit.Make<TDBText>(totais, campoNome, h(campo));
            valor->setMinimumWidth(90);
            linha->addWidget(l);
            linha->addWidget(valor);
            linha->addSpacing(16);
        };
        // The totals are header fields, not sums taken over the item grid, so an item change shows
        // here only once the header's fields carry the new figures.
        par("lblValorTotal", QT_TR_NOOP("Valor Total"), DBText_ValorTotal, "DBText_ValorTotal", "Valor Total");
        par("lblCabecas", QT_TR_NOOP("Cabeças"), DBText_Cabecas, "DBText_Cabecas", "CABECA");
        par("lblTotalPauta", QT_TR_NOOP("Total Pauta"), DBText_TotalPauta, "DBText_TotalPauta", "TOTAL_PAUTA");
        par("lblValorICMS", QT_TR_NOOP("Valor ICMS"), DBText_ValorICMS, "DBText_ValorICMS", "VALOR_ICMS");
        // This label and lblFunrural start without text, and only the percent sign is fixed. They
        // are filled from elsewhere, so until then the line shows just "%" and the value.
        lblDescricaoFunrural = kit.Make<QLabel>(totais, "lblDescricaoFunrural");
        lblFunrural = kit.Make<QLabel>(totais, "lblFunrural");
        lblPercentualFunrural = kit.Make<QLabel>(totais, "lblPercentualFunrural");
        lblPercentualFunrural->setText("%");
        DBText_ValorFunrural = kit.Make<TDBText>(totais, "DBText_ValorFunrural", h("VALOR_FUNRURAL"));
        DBText_ValorFunrural->setMinimumWidth(90);
        // The type is spelled out because the list mixes QLabel and TDBText pointers; a bare
        // braced list could not deduce a common element type.
        for (QWidget *w : std::initializer_list<QWidget *>{lblDescricaoFunrural, lblFunrural, lblPercentualFunrural,
                                                           DBText_ValorFunrural})
            linha->addWidget(w);
        // Pushes the pairs to the left instead of spreading them over the full width.
        linha->addStretch(1);
        lblFunrural->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // "Forma de Pagamento": the terms, written at once (outside the header's save).
    {
        auto *pagamento = new QVBoxLayout(tabFormaPagamento);
        pagamento->setContentsMargins(2, 2, 2, 2);
        auto *botoes = new ToolBar(tabFormaPagamento, "ToolBar_FormaPagamento");
        SpeedButton15 = kit.Button(botoes, "SpeedButton15", QT_TR_NOOP("Adicionar"), QT_TR_NOOP("Inclui Forma de Pagamento"));
        SpeedButton16 = kit.Button(botoes, "SpeedButton16", QT_TR_NOOP("Excluir"), QT_TR_NOOP("Exclui Forma de Pagamento"));
        btnDisponibilidadeCaixa = kit.Button(botoes, "btnDisponibilidadeCaixa", QT_TR_NOOP("Caixa"),
                                             QT_TR_NOOP("Disponibilidade de Caixa"));
        btnDisponibilidadeCaixa->hide();
        pagamento->addWidget(botoes);
        // Unlike the item and advance grids, this one is edited in place, so the columns are kept
        // in members and set up one by one.
        cxGridFormaPagamento = kit.Grid(tabFormaPagamento, "cxGridFormaPagamento", view_FormaPagamento,
                                        "view_FormaPagamento", DS_Forma_Pagamento);
        view_FormaPagamentoCodigo =
            kit.Column(view_FormaPagamento, "view_FormaPagamentoCodigo", "Código", QT_TR_NOOP("Código"), 70);
        // An ellipsis button in the cell lets the user search for the code. The species column
        // below gets the same.
        view_FormaPagamentoCodigo->SetEllipsis(true);
        view_FormaPagamentoDescricao = kit.Column(view_FormaPagamento, "view_FormaPagamentoDescricao", "Descrição",
                                                  QT_TR_NOOP("Forma de Pagamento"), 200);
        view_FormaPagamentoEspecie = kit.Column(view_FormaPagamento, "view_FormaPagamentoEspecie", "ESPECIE_TITULO",
                                                QT_TR_NOOP("Espécie"), 70);
        view_FormaPagamentoEspecie->SetEllipsis(true);
        view_FormaPagamentoData = kit.Column(view_FormaPagamento, "view_FormaPagamentoData", "Data",
                                             QT_TR_NOOP("Vencimento Previsto"), 130);
        view_FormaPagamentoPercentual = kit.Column(view_FormaPagamento, "view_FormaPagamentoPercentual", "Percentual",
                                                   QT_TR_NOOP("Percentual"), 90);
        view_FormaPagamentoValorParcela = kit.Column(view_FormaPagamento, "view_FormaPagamentoValorParcela",
                                                     "VALOR_PARCELA", QT_TR_NOOP("Valor da Parcela"), 120);
        view_FormaPagamentoCaixaDisponivel = kit.Column(view_FormaPagamento, "view_FormaPagamentoCaixaDisponivel",
                                                        "CAIXA_DISPONIVEL", QT_TR_NOOP("Caixa Disponível"), 120);
        view_FormaPagamentoStatusCx = kit.Column(view_FormaPagamento, "view_FormaPagamentoStatusCx", "STATUS_CX",
                                                 QT_TR_NOOP("Status Cx"), 80);
        // Leaves code, species and percentage open to typing. Description and cash come from other
        // tables and the status is computed, so typing there could not be stored; date and
        // instalment are stored but not typed by the user. The elements share one type, so the
        // plain braces work here.
        for (TcxGridColumn *c : {view_FormaPagamentoDescricao, view_FormaPagamentoData, view_FormaPagamentoValorParcela,
                                 view_FormaPagamentoCaixaDisponivel, view_FormaPagamentoStatusCx})
            c->SetEditing(false);
        // Enter moves on to the next cell, so a term can be keyed in without the mouse.
        view_FormaPagamento->SetGoToNextCellOnEnter(true);
        pagamento->addWidget(cxGridFormaPagamento, 1);
        PopupMenuFormaPagamento = new QMenu(this);
        PopupMenuFormaPagamento->setObjectName("PopupMenuFormaPagamento");
        // Created with an empty text because the caption goes through the kit on the next line,
        // together with the others. A literal passed here would bypass the kit's translation.
        AdicionaFormaPagamento = NewMenuItem(PopupMenuFormaPagamento, "AdicionaFormaPagamento", {});
        kit.Caption(AdicionaFormaPagamento, QT_TR_NOOP("&Adiciona"));
        ExcluiFormaPagamento = NewMenuItem(PopupMenuFormaPagamento, "ExcluiFormaPagamento", {});
        kit.Caption(ExcluiFormaPagamento, QT_TR_NOOP("&Exclui"));
        // Repeats the two buttons above as a context menu on the grid. The menu is a child of the
        // form and not of the grid, so it lives as long as the form does.
        SetPopupMenu(cxGridFormaPagamento, PopupMenuFormaPagamento);
    }

    // "Transporte".
    {
        FormRows r(kit, tabTransporte);
        // Stores who takes care of the freight: "C" for Comprador and "P" for Produtor, paired by
        // position with the captions. Choosing Produtor writes P to "Tipo Frete".
        r.Line(AdrockDBRadioGroup1, "AdrockDBRadioGroup1", h("Tipo Frete"))
            .Text(QT_TR_NOOP("Frete"))
            .Items({QT_TR_NOOP("Comprador"), QT_TR_NOOP("Produtor")}, {"C", "P"}, 2);
        r.Row(QT_TR_NOOP("Transportadora"))
            .Add(DBEdit6, "DBEdit6", h("Código Transportadora"), 80)
            .Lookup(b_transportadora, "b_transportadora")
            .Hint(QT_TR_NOOP("Pesquisa transportadoras"))
            .Add(DBText_Transportadora, "DBText_Transportadora", h("Razão Social Transportadora"));
        r.End();
    }

    // "Recebimento": the link to a receiving order above the receivings and their cattle.
    {
        auto *recebimento = new QVBoxLayout(TabSheet9);
        recebimento->setContentsMargins(2, 2, 2, 2);
        pnlOrdemRecebimento = painel(kit, TabSheet9, "pnlOrdemRecebimento");
        recebimento->addWidget(pnlOrdemRecebimento);
        FormRows r(kit, pnlOrdemRecebimento);
        r.Row(QT_TR_NOOP("Ordem Recebimento"), "lblOrdemRecebimento")
            .Add(DBEditOrdemRecebimento, "DBEditOrdemRecebimento", h("ID_ORDEM_RECEBIMENTO"), 90)
            .Lookup(bPesquisaOrdemRecebimento, "bPesquisaOrdemRecebimento")
            .Hint(QT_TR_NOOP("Pesquisa Ordem Recebimento"))
            .Add(DBTextOrdemRecebimento, "DBTextOrdemRecebimento", h("PROCEDENCIA_ORDEM_RECEBIMENTO"), 260);
        // TextButton only creates the button; it takes its place in the panel through the Widget()
        // call that follows, on a line of its own.
        b_vincularOrdemRecebimento =
            kit.TextButton(pnlOrdemRecebimento, "b_vincularOrdemRecebimento", QT_TR_NOOP("Vincular Recebimento"), 150);
        r.Widget(b_vincularOrdemRecebimento);
        r.End();
        // Hides only the link to a receiving order. The grids below are outside this panel and
        // stay visible, moving up into the space.
        pnlOrdemRecebimento->hide();

        // Created without a parent: addLayout hands it to recebimento, which then owns it. The
        // widgets added later get TabSheet9 as parent, so they need no other owner.
        auto *grades = new QHBoxLayout;
        recebimento->addLayout(grades, 1);
        auto *procedencia = kit.Make<QGroupBox>(TabSheet9, "gbRecebimento");
        kit.Caption(procedencia, QT_TR_NOOP("Recebimento / Procedência"));
        auto *pl = new QVBoxLayout(procedencia);
        // The left grid lists the order's receivings and the right one the cattle of a single
        // receiving. The two are separate queries, so the right one is only correct when its
        // parameter matches the row chosen here.
        cxGridRecebimento = kit.Grid(procedencia, "cxGridRecebimento", view_Recebimento, "view_Recebimento",
                                     DS_Recebimento);
        kit.Column(view_Recebimento, "view_RecebimentoNumero", "Número", QT_TR_NOOP("Número"), 60);
        kit.Column(view_Recebimento, "view_RecebimentoData", "Data", QT_TR_NOOP("Data"), 80);
        kit.Column(view_Recebimento, "view_RecebimentoProcedencia", "PROCEDENCIA", QT_TR_NOOP("Procedência"), 150);
        kit.Column(view_Recebimento, "view_RecebimentoNome", "RAZAO_SOCIAL_TRANSPORTADORA", QT_TR_NOOP("Nome"), 120);
        kit.Column(view_Recebimento, "view_RecebimentoPlaca", "PLACA_CAMINHAO", QT_TR_NOOP("Placa"), 70);
        kit.Column(view_Recebimento, "view_RecebimentoConferente", "Conferente", QT_TR_NOOP("Conferente"), 90);
        kit.Column(view_Recebimento, "view_RecebimentoQuantidade", "QUANTIDADE", QT_TR_NOOP("Quantidade"), 75);
        // Set on the view, this closes every column at once. Neither receiving query has an update
        // statement in this constructor, so edits could not be stored.
        view_Recebimento->SetEditing(false);
        pl->addWidget(cxGridRecebimento);
        grades->addWidget(procedencia, 3);
        auto *gado = kit.Make<QGroupBox>(TabSheet9, "gbGadoRecebido");
        kit.Caption(gado, QT_TR_NOOP("Gado Recebido"));
        auto *gl = new QVBoxLayout(gado);
        cxGridGadoRecebido = kit.Grid(gado, "cxGridGadoRecebido", view_GadoRecebido, "view_GadoRecebido",
                                      DS_GadoRecebido);
        kit.Column(view_GadoRecebido, "view_GadoRecebidoCodigo", "Código", QT_TR_NOOP("Código"), 60);
        kit.Column(view_GadoRecebido, "view_GadoRecebidoEspecie", "Espécie Gado", QT_TR_NOOP("Espécie do Gado"), 150);
        kit.Column(view_GadoRecebido, "view_GadoRecebidoQuantidade", "Quantidade", QT_TR_NOOP("Quantidade"), 80);
        view_GadoRecebido->SetEditing(false);
        gl->addWidget(cxGridGadoRecebido);
        PopupMenuGadoRecebido = new QMenu(this);
        PopupMenuGadoRecebido->setObjectName("PopupMenuGadoRecebido");
        // The suffix 3 tells these entries from Adiciona2, Modifica2 and Exclui2 of the advances
        // menu, which have the same captions.
        Adiciona3 = NewMenuItem(PopupMenuGadoRecebido, "Adiciona3", {});
        kit.Caption(Adiciona3, QT_TR_NOOP("&Adiciona"));
        Modifica3 = NewMenuItem(PopupMenuGadoRecebido, "Modifica3", {});
        kit.Caption(Modifica3, QT_TR_NOOP("&Modifica"));
        Exclui3 = NewMenuItem(PopupMenuGadoRecebido, "Exclui3", {});
        kit.Caption(Exclui3, QT_TR_NOOP("&Exclui"));
        SetPopupMenu(cxGridGadoRecebido, PopupMenuGadoRecebido);
        grades->addWidget(gado, 1);
    }

    // "Adiantamentos".
    {
        auto *adiantamentos = new QVBoxLayout(TabSheet5);
        adiantamentos->setContentsMargins(2, 2, 2, 2);
        auto *botoes = new ToolBar(TabSheet5, "ToolBar_Adiantamento");
        SpeedButton18 = kit.Button(botoes, "SpeedButton18", QT_TR_NOOP("Adicionar"),
                                   QT_TR_NOOP("Inclui Adiantamento na Ordem de Compra"));
        SpeedButton19 = kit.Button(botoes, "SpeedButton19", QT_TR_NOOP("Alterar"),
                                   QT_TR_NOOP("Altera Adiantamento da Ordem de Compra"));
        SpeedButton20 = kit.Button(botoes, "SpeedButton20", QT_TR_NOOP("Excluir"),
                                   QT_TR_NOOP("Exclui Adiantamento da Ordem de Compra"));
        // Works on the advance and not on the list: together with the receipt button it needs a
        // current row in the grid below.
        SpeedButton7 = kit.Button(botoes, "SpeedButton7", QT_TR_NOOP("Título"), QT_TR_NOOP("Gera Título"));
        SpeedButton8 = kit.Button(botoes, "SpeedButton8", QT_TR_NOOP("Recibo"), QT_TR_NOOP("Imprimir Recibo"));
        adiantamentos->addWidget(botoes);
        DBGrid15 = kit.Grid(TabSheet5, "DBGrid15", DBGrid15View, "DBGrid15View", DS_Adiantamento);
        kit.Column(DBGrid15View, "DBGrid15Data", "Data Pagamento", QT_TR_NOOP("Data"), 90);
        kit.Column(DBGrid15View, "DBGrid15Tipo", "Tipo", QT_TR_NOOP("Tipo"), 100);
        kit.Column(DBGrid15View, "DBGrid15Favorecido", "Favorecido", QT_TR_NOOP("Favorecido"), 220);
        kit.Column(DBGrid15View, "DBGrid15Banco", "Banco", QT_TR_NOOP("Banco"), 60);
        kit.Column(DBGrid15View, "DBGrid15Agencia", "Agência", QT_TR_NOOP("Agência"), 70);
        kit.Column(DBGrid15View, "DBGrid15ContaCorrente", "Conta Corrente", QT_TR_NOOP("Conta Corrente"), 110);
        kit.Column(DBGrid15View, "DBGrid15Valor", "Valor", QT_TR_NOOP("Valor"), 110);
        // Shows the 'Sim' or 'Não' computed by the query. The stored flag is DEDUZ_ACERTO_FINAL,
        // the one the advance dialog edits; anything other than 1, null included, reads 'Não'.
        kit.Column(DBGrid15View, "DBGrid15Deduzir", "Deduzir", QT_TR_NOOP("Deduzir"), 70);
        // The grid only lists: an advance is edited in its own dialog, which works on this same
        // data source and therefore on the row selected here.
        DBGrid15View->SetEditing(false);
        adiantamentos->addWidget(DBGrid15, 1);
        auto *totais = new QWidget(TabSheet5);
        totais->setObjectName("Panel_TotaisAdiantamento");
        adiantamentos->addWidget(totais);
        FormRows t(kit, totais);
        // Both totals come from a query of their own and not from the grid's rows. After an
        // advance is added, changed or removed, that query has to be run again, or the old sums
        // stay on screen.
        t.Row(QT_TR_NOOP("Total do Valor Adiantado:"))
            .Add(DBText_TotalAdiantado, "DBText_TotalAdiantado", Bind{DS_Total_Adiantamento, "Valor Total"}, 120);
        t.Row(QT_TR_NOOP("Total a Deduzir do Acerto Final:"))
            .Add(DBText_DeducaoAcerto, "DBText_DeducaoAcerto", Bind{DS_Total_Adiantamento, "TOTAL SIM"}, 120);
        t.End();
        PopupMenuAdiantamento = new QMenu(this);
        PopupMenuAdiantamento->setObjectName("PopupMenuAdiantamento");
        Adiciona2 = NewMenuItem(PopupMenuAdiantamento, "Adiciona2", {});
        kit.Caption(Adiciona2, QT_TR_NOOP("&Adiciona"));
        Modifica2 = NewMenuItem(PopupMenuAdiantamento, "Modifica2", {});
        kit.Caption(Modifica2, QT_TR_NOOP("&Modifica"));
        Exclui2 = NewMenuItem(PopupMenuAdiantamento, "Exclui2", {});
        kit.Caption(Exclui2, QT_TR_NOOP("&Exclui"));
        SetPopupMenu(DBGrid15, PopupMenuAdiantamento);
    }

    // "Contas Bancárias".
    {
        auto *contas = new QVBoxLayout(tabContaBancaria);
        contas->setContentsMargins(2, 2, 2, 2);
        auto *botoes = new ToolBar(tabContaBancaria, "ToolBar_ContaBancaria");
        btn_NovoContaBancaria = kit.Button(botoes, "btn_NovoContaBancaria", QT_TR_NOOP("Adicionar"),
                                           QT_TR_NOOP("Inclui Conta Bancária na Ordem de Compra"));
        btn_ExcluiContaBancaria = kit.Button(botoes, "btn_ExcluiContaBancaria", QT_TR_NOOP("Excluir"),
                                             QT_TR_NOOP("Exclui Conta Bancária da Ordem de Compra"));
        contas->addWidget(botoes);
        // Lists the accounts linked to the order. Removing a row here deletes the link in
        // ACERTO_CONTA_BANCARIA, while the entity's account itself remains.
        cxGrid3 = kit.Grid(tabContaBancaria, "cxGrid3", cxGrid3DBTableView1, "cxGrid3DBTableView1",
                           DS_AcertoContasBancarias);
        kit.Column(cxGrid3DBTableView1, "cxGrid3DBTableView1Banco", "CODIGO_BANCO", QT_TR_NOOP("Banco"), 60);
        kit.Column(cxGrid3DBTableView1, "cxGrid3DBTableView1Descricao", "DESCRICAO", QT_TR_NOOP("Descrição"), 160);
        kit.Column(cxGrid3DBTableView1, "cxGrid3DBTableView1Agencia", "AGENCIA", QT_TR_NOOP("Agência"), 70);
        // This is the check digit of the agency. The account's own digit, DIGITO_CONTA, is in the
        // query but has no column.
        kit.Column(cxGrid3DBTableView1, "cxGrid3DBTableView1DV", "DIGITO_AGENCIA", QT_TR_NOOP("DV"), 40);
        kit.Column(cxGrid3DBTableView1, "cxGrid3DBTableView1Conta", "CONTA", QT_TR_NOOP("Conta"), 100);
        kit.Column(cxGrid3DBTableView1, "cxGrid3DBTableView1Tipo", "TIPO_CONTA", QT_TR_NOOP("Tipo"), 80);
        kit.Column(cxGrid3DBTableView1, "cxGrid3DBTableView1CnpjCpf", "CNPJ_CPF_FAVORECIDO", QT_TR_NOOP("CNPJ/CPF"),
                   130);
        kit.Column(cxGrid3DBTableView1, "cxGrid3DBTableView1Favorecido", "FAVORECIDO", QT_TR_NOOP("Favorecido"), 220);
        cxGrid3DBTableView1->SetEditing(false);
        contas->addWidget(cxGrid3, 1);
    }

    // "API Integração".
    {
        FormRows r(kit, tabApiIntegracao);
        r.Row(QT_TR_NOOP("Ordem Compra Origem"))
            .Add(edtIdOrdemCompraIntegracao, "edtIdOrdemCompraIntegracao", h("ID_ORDEM_COMPRA_INTEGRACAO"), 120);
        r.End();
    }

    // "Observação".
    {
        FormRows r(kit, TabSheet3);
        // Three separate header fields, one memo each; the captions are shorter than the field
        // names, so Geral is the plain "Observação".
        r.Row(QT_TR_NOOP("Recebimento"))
            .Add(DBMemo_ObservacaoRecebimento, "DBMemo_ObservacaoRecebimento", h("Observação Recebimento"));
        r.Row(QT_TR_NOOP("Geral")).Add(DBMemo_Observacao, "DBMemo_Observacao", h("Observação"));
        r.Row(QT_TR_NOOP("Transporte"))
            .Add(DBMemo_ObservacaoTransporte, "DBMemo_ObservacaoTransporte", h("OBSERVACAO_TRANSPORTE"));
    }

    // The Cria* calls come after the pages and data sources above exist, and share the same kit,
    // so their texts get the same translation context. A call moved further up could meet members
    // that are still null.
    CriaLotesAbate(kit);
    CriaTabelaDesconto(kit);
    CriaPesoVivoLote(kit);
    CriaMonitoramento(kit);
    CriaPesoVivo(kit);
    CriaGuiaRecolhimento(kit);
    CriaPesagemLote(kit);

    // Set last, because the pointer is copied: DBEdit1 is null until the parties' rows are built.
    // The focus then starts at the Assessor code, the first field of the form.
    FirstTabField = DBEdit1;
}
