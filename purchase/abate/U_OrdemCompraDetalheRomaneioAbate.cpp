/*
 * Turns one slaughter lot into a printed report and shows it in a preview. The constructor creates
 * four queries that share the single parameter id_lote_abate; AbreConsultas fills and opens them,
 * ppReport builds a layout bound to them, and visualizarRomaneio runs both steps and then the
 * preview. The main query drives the detail lines and repeats the lot's header data and totals on
 * each row, so the title and the closing weight table read them from there. The other three feed
 * subreports hung on the summary band. Yields, averages and net values are computed in SQL; the
 * layout adds column sums.
 */
#include "purchase/abate/U_OrdemCompraDetalheRomaneioAbate.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/FormKit.h"

using namespace orvik;
using namespace orvik::report;

namespace {

// One row per slaughter registration of the lot with its carcass, and the
// lot's farm, plant and carcass weights, yields and weight loss.
const char *const kRelatorio = R"SQL(WITH r AS (
  SELECT ra.*, NVL(c.peso1, 0) + NVL(c.peso2, 0) AS peso_carcaca, c.id_classificacao_pesagem,
         NVL(tg.graxaria, 0) AS graxaria
  FROM orvik_pec.registro_abate ra
  JOIN orvik_pec.carcaca_pesagem c ON c.id_carcaca_pesagem = ra.id_carcaca_pesagem
  LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = ra.id_tipificacao
  WHERE ra.id_lote_abate = :id_lote_abate),
t AS (
  SELECT COUNT(*) AS cabecas, NVL(SUM(r.peso_carcaca), 0) AS peso_carcacas,
         NVL(SUM(CASE WHEN r.graxaria <> 1 THEN r.peso_carcaca END), 0) AS peso_sem_graxaria
  FROM r),
p AS (
  SELECT NVL(l.peso_fazenda, 0) AS bruto,
         CASE WHEN NVL(l.peso_fazenda, 0) > 0 THEN l.peso_fazenda - NVL(v.desconto_quilos_lote, 0) ELSE 0 END
           AS liquido,
         NVL(v.balancao_lote_bruto, 0) AS frigorifico_bruto, NVL(v.balancao_lote_liquido, 0) AS frigorifico_liquido
  FROM orvik_pec.lote_abate l
  LEFT JOIN orvik_pec.v_carcaca_pesagem_balancao v ON v.id_lote_abate = l.id_lote_abate
  WHERE l.id_lote_abate = :id_lote_abate)
SELECT /*PRG# 3397*/ o.id_ordem_compra_gado, l.data_abate, l.sequencia, l.numero_lote, l.id_lote_abate,
       TO_CHAR(dono.codigo_entidade, 'FM00000000') || ' - ' || dono.nome AS nome_fornecedor,
       dono.codigo_entidade AS codigo_fornecedor,
       CASE WHEN ass.id_entidade IS NOT NULL THEN TO_CHAR(ass.codigo_entidade, 'FM00000000') || ' - ' || ass.nome END
         AS nome_assessor,
       ass.codigo_entidade AS codigo_assessor,
       SUBSTR(pkg_lote_abate.propriedade_rural_lote(l.id_lote_abate), 1, 200) AS procedencia,
       pkg_lote_abate.notas_fiscais(l.id_lote_abate) AS notas_produtor,
       pkg_registro_abate.gta_lote_abate(o.id_ordem_compra_gado, l.id_lote_abate, 0) AS gtas,
       r.sequencia_abate,
       CASE WHEN r.sexo = 'F' THEN 'FÊMEA' ELSE 'MACHO' END AS sexo,
       CASE WHEN ida.id_idade IS NOT NULL THEN ida.id_idade || ' - ' || ida.descricao END AS idade,
       tc.descricao AS tipificacao,
       CASE WHEN q.id_qualidade_carcaca IS NOT NULL THEN q.id_qualidade_carcaca || ' - ' || q.descricao END
         AS qualidade,
       cl.descricao AS classificacao_pesagem, tg.descricao AS destino,
       CASE WHEN EXISTS (SELECT 1 FROM orvik_pec.registro_abate_ocorrencia x
                          WHERE x.id_registro_abate = r.id_registro_abate) THEN 'Sim' ELSE 'Não' END AS ocorrencia,
       CASE WHEN cf.id_camara_fria IS NOT NULL THEN cf.codigo || ' - ' || cf.descricao END AS camara,
       r.peso_carcaca,
       p.bruto AS peso_propriedade_bruto, p.liquido AS peso_propriedade_liquido,
       p.frigorifico_bruto AS peso_frigorifico_bruto, p.frigorifico_liquido AS peso_frigorifico_liquido,
       CASE WHEN p.bruto > 0 THEN p.bruto - p.frigorifico_bruto ELSE 0 END AS quebra,
       t.cabecas, t.peso_carcacas AS peso_carcacas_liquido,
       CASE WHEN p.frigorifico_liquido > 0
            THEN REPLACE(CAST(ROUND(t.peso_sem_graxaria / p.frigorifico_liquido * 100, 2) AS varchar), '.', ',') || ' %'
            ELSE '0 %' END AS rendimento_frigorifico,
       CASE WHEN p.bruto > 0 AND p.liquido <> 0
            THEN REPLACE(CAST(ROUND(t.peso_carcacas / p.liquido * 100, 2) AS varchar), '.', ',') || ' %'
            ELSE '0 %' END AS rendimento_propriedade,
       ROUND(p.liquido / t.cabecas, 2) AS media_propriedade,
       ROUND(p.frigorifico_liquido / t.cabecas, 2) AS media_frigorifico,
       ROUND(t.peso_carcacas / t.cabecas, 2) AS media_abate,
       ROUND(CASE WHEN p.bruto > 0 THEN p.bruto - p.frigorifico_bruto ELSE 0 END / t.cabecas, 2) AS media_quebra,
       CASE WHEN p.bruto > 0
            THEN REPLACE(CAST(ROUND((p.bruto - p.frigorifico_bruto) / p.bruto * 100, 2) AS varchar), '.', ',') || ' %'
            ELSE '0 %' END AS percentual_quebra
FROM r
CROSS JOIN t CROSS JOIN p
JOIN orvik_pec.lote_abate l ON l.id_lote_abate = r.id_lote_abate
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_pec.idade ida ON ida.id_idade = r.id_idade
LEFT JOIN orvik_pec.tipificacao_carcaca tc ON tc.id_tipificacao_carcaca = r.id_tipificacao_carcaca
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = r.id_qualidade
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = r.id_classificacao_pesagem
LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = r.id_tipificacao
LEFT JOIN orvik_pec.endereco_estoque ee ON ee.id_endereco_estoque = r.id_endereco_estoque
LEFT JOIN orvik_pec.camara_fria cf ON cf.id_camara_fria = ee.id_camara_fria
ORDER BY r.sequencia_abate, r.id_registro_abate)SQL";

// The filter looks at the occurrence type (oq.desconto_quilo, null counting as 0), while the kilos
// printed come from the occurrence row itself. A registration with several such occurrences gives
// several lines, and the main list's Sim/Não flag counts occurrences of every type, so a "Sim"
// there may have no line here.
const char *const kOcorrencias = R"SQL(SELECT /*PRG# 3397*/ r.sequencia_abate, e.descricao AS descricao_especie,
       oq.codigo, oq.descricao, o.desconto_quilos
FROM orvik_pec.registro_abate r
JOIN orvik_pec.registro_abate_ocorrencia o ON o.id_registro_abate = r.id_registro_abate
JOIN orvik_pec.ocorrencia_qualidade oq ON oq.id_ocorrencia_qualidade = o.id_ocorrencia_qualidade
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = r.id_especie
WHERE r.id_lote_abate = :id_lote_abate AND NVL(oq.desconto_quilo, 0) > 0
ORDER BY r.sequencia_abate, o.id_registro_abate_ocorrencia)SQL";

// Takes only the price lines with tipo_peso 'M', whereas the negotiation query picks 'M' or 'V' by
// the order's peso_morto. Sorting by peso_inicial within a species puts the weight classes in
// ascending order instead of alphabetically; the left joins keep a line whose grading is missing
// and leave that text blank.
const char *const kResumoAbate = R"SQL(SELECT /*PRG# 3397*/ e.descricao, ida.descricao AS descricao_idade,
       q.descricao AS descricao_qualidade, cl.descricao AS descricao_classificacao,
       tg.descricao AS descricao_destino, p.quantidade, p.peso_liquido
FROM orvik_pec.lote_abate_preco p
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = cl.id_especie_gado
LEFT JOIN orvik_pec.idade ida ON ida.id_idade = p.id_idade
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = p.id_tipificacao_gado
WHERE p.id_lote_abate = :id_lote_abate AND p.tipo_peso = 'M'
ORDER BY e.descricao, cl.peso_inicial, p.id_lote_abate_preco)SQL";

// The negotiation per note species, unit value, species and destination, only
// for companies that group their items by unit value.
const char *const kNegociacao = R"SQL(WITH o AS (
  SELECT o.id_ordem_compra_gado, o.codigo_empresa, NVL(o.peso_morto, 1) AS peso_morto,
         CASE pkg_param_ordem_compra_gado.unidade_compra(o.codigo_empresa) WHEN 'K' THEN 'KG'
              ELSE pkg_param_ordem_compra_gado.unidade_compra(o.codigo_empresa) END AS unidade,
         pkg_parametros.aliquta_funrural_pecuarista(o.id_ordem_compra_gado) AS aliquota
  FROM orvik_pec.lote_abate l JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  JOIN orvik_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
  WHERE l.id_lote_abate = :id_lote_abate AND NVL(pa.agrupar_itens_valor_unitario, 0) = 1),
g AS (
  SELECT p.id_especie_gado_nota, p.valor_unitario, en.descricao AS descricao_especie, tg.descricao AS destino,
         o.unidade, o.aliquota, o.peso_morto, o.id_ordem_compra_gado,
         SUM(NVL(p.quantidade_acerto, p.quantidade)) AS quantidade_cabeca, SUM(p.peso) AS peso_bruto,
         SUM(NVL(p.desconto_peso, 0)) AS desconto_peso, SUM(p.peso_liquido) AS peso_liquido,
         SUM(p.valor_unitario * p.peso_liquido / CASE WHEN o.unidade = 'KG' THEN 1 ELSE 15 END) AS valor_bruto
  FROM orvik_pec.lote_abate_preco p
  CROSS JOIN o
  LEFT JOIN orvik_pec.especie_gado en ON en.id_especie_gado = p.id_especie_gado_nota
  LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = p.id_tipificacao_gado
  WHERE p.id_lote_abate = :id_lote_abate AND p.peso > 0
    AND p.tipo_peso = CASE WHEN o.peso_morto = 1 THEN 'M' ELSE 'V' END
  GROUP BY p.id_especie_gado_nota, p.valor_unitario, en.descricao, tg.descricao, o.unidade, o.aliquota, o.peso_morto,
           o.id_ordem_compra_gado),
v AS (
  SELECT g.*, ROUND(g.valor_bruto * g.aliquota / 100, 2) AS valor_funrural,
         pkg_parametros.valor_fundesa_cabeca(g.id_ordem_compra_gado, g.id_especie_gado_nota) AS fundesa
  FROM g)
SELECT /*PRG# 3397*/
       'Negociação ' || CASE WHEN v.peso_morto = 1 THEN 'Peso de Carcaça (Morto)' ELSE 'Peso Vivo' END
         AS descricao_negociacao,
       v.unidade AS unidade_compra, v.descricao_especie, v.destino, v.quantidade_cabeca, v.peso_bruto, v.desconto_peso,
       v.peso_liquido, v.valor_unitario, ROUND(v.valor_bruto, 2) AS valor_bruto, v.valor_funrural,
       v.quantidade_cabeca * v.fundesa AS valor_fundesa, 'R$ ' || TO_CHAR(v.fundesa, 'FM90.00') AS fundesa_cabeca,
       TO_CHAR(v.aliquota, 'FM90.00') || '%' AS aliquota_funrural,
       ROUND(v.valor_bruto, 2) - v.valor_funrural - v.quantidade_cabeca * v.fundesa AS valor_liquido
FROM v ORDER BY v.descricao_especie, v.destino, v.valor_unitario)SQL";

// Thousands separator and two decimals, for the weights and money of the subreports and the
// closing table.
constexpr const char *kNumero = "#,##0.00";

} // namespace

// Only creates the queries; nothing is read until AbreConsultas gives them a lot.
TF_OrdemCompraDetalheRomaneioAbate::TF_OrdemCompraDetalheRomaneioAbate(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName("F_OrdemCompraDetalheRomaneioAbate");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Romaneio Abate"));
    // A registration without its carcass row is dropped by the inner join, while a missing
    // grading, chamber or destination only leaves its column blank. The lot's totals are cross
    // joined to every row, so a lot with no registrations returns no rows at all, even if it has
    // farm weights. That is also why the averages can divide by t.cabecas: a row exists only when
    // the count is at least 1.
    QRelatorio = kit.NewQuery("QRelatorio", kRelatorio);
    Q_Ocorrencias = kit.NewQuery("Q_Ocorrencias", kOcorrencias);
    Q_ResumoAbate = kit.NewQuery("Q_ResumoAbate", kResumoAbate);
    Q_Negociacao = kit.NewQuery("Q_Negociacao", kNegociacao);
    MainTable = QRelatorio;
}

TF_OrdemCompraDetalheRomaneioAbate::~TF_OrdemCompraDetalheRomaneioAbate() = default;

// Can be called again for another lot: each query is closed before its parameter changes and then
// run afresh. A query added to this list must have a parameter named id_lote_abate.
void TF_OrdemCompraDetalheRomaneioAbate::AbreConsultas(double lote)
{
    for (Query *q : {QRelatorio, Q_Ocorrencias, Q_ResumoAbate, Q_Negociacao}) {
        q->Close();
        q->ParamByName("id_lote_abate").SetAsFloat(lote);
        q->Open();
    }
}

// The queries must be open before the preview runs, because the report reads their current data
// while it prints. The report is owned by this call and is gone when it returns.
void TF_OrdemCompraDetalheRomaneioAbate::visualizarRomaneio(double lote)
{
    AbreConsultas(lote);
    std::unique_ptr<Report> relatorio = ppReport();
    auto *preview = new TF_Preview(this);
    // Deletes the preview on return and also when Execute throws; otherwise it would live on as a
    // child of this form and one more would pile up per call. Being declared after relatorio, the
    // guard is destroyed first, so the preview goes before the report it was showing.
    struct Libera {
        TF_Preview *p;
        ~Libera() { delete p; }
    } libera{preview};
    preview->Execute(*relatorio);
}

// Builds the whole layout in one pass and hands it to the caller. The print callbacks keep
// references or pointers to items inside the report, so they hold as long as the report itself.
// The report also refers to this form's queries, so the form must outlive it.
std::unique_ptr<Report> TF_OrdemCompraDetalheRomaneioAbate::ppReport()
{
    auto r = std::make_unique<Report>(tr("Romaneio Abate"));
    Report &rep = *r;
    rep.SetDataSet(*QRelatorio);
    QFont pequena = rep.Font;
    pequena.setPointSizeF(7);

    // The title is 44 high and its last rule lies at 43.5, so another header line needs a higher
    // band and everything below it moved down. Its fields are columns with the same value on every
    // row of the main query, so it does not matter which row is current.
    Band &t = rep.Title(44);
    ImageItem &logo = t.Image(0, 0, 35, 16).Fitting(ImageFit::KeepAspect);
    // The logo is fetched when printing starts, not when the layout is built. If fetching it fails
    // with a standard exception, an empty image is shown and the report still prints.
    rep.BeforePrint = [&logo](Report &) {
        try {
            logo.Show(RetornaLogotipoEmpresa());
        } catch (const std::exception &) {
            logo.Show(QImage());
        }
    };
    t.Label(100, 2, 90, tr("Romaneio Abate")).Bold().FontSize(16).AlignRight();
    // Puts a bold caption and its value side by side: the value starts where the caption's width
    // ends. With left 135 and rotulo 18, the Sequência caption covers 135 to 153 and its value 153
    // to 173. It returns the value item so that a caller can go on styling it, as the slaughter
    // date does with Bold and Format.
    auto campo = [&t, &pequena](double left, double top, double rotulo, const QString &texto, const char *field,
                                double width) -> DataItem & {
        t.Label(left, top, rotulo, texto).WithFont(pequena).Bold();
        return t.Text(left + rotulo, top, width, QLatin1String(field)).WithFont(pequena);
    };
    campo(0, 18, 22, tr("Data Abate"), "DATA_ABATE", 25).Bold().Format("dd/mm/yyyy");
    campo(50, 18, 25, tr("Ordem de Compra"), "ID_ORDEM_COMPRA_GADO", 20);
    campo(100, 18, 10, tr("Lote"), "NUMERO_LOTE", 20);
    campo(135, 18, 18, tr("Sequência"), "SEQUENCIA", 20);
    campo(0, 22, 22, tr("Fornecedor"), "NOME_FORNECEDOR", 150);
    campo(0, 26, 22, tr("Município"), "PROCEDENCIA", 150);
    campo(0, 30, 22, tr("Assessor Pecuário"), "NOME_ASSESSOR", 150);
    campo(0, 34, 22, tr("NF Produtor"), "NOTAS_PRODUTOR", 80);
    campo(105, 34, 10, tr("GTA"), "GTAS", 80);
    t.HLine(38);
    // A column's place and caption. The same struct serves further down for the negotiation's
    // values, where titulo holds a field name instead of a caption.
    struct Coluna {
        double left, width;
        const char *titulo;
    };
    // The columns span the full width of 190 (the last one is 167 + 23). Weight ends at 26 and
    // Sexo starts at 27, which keeps the right-aligned number off the text beside it. The detail
    // band repeats these positions by hand, so a column must be moved or resized in both places.
    const Coluna colunas[] = {{0, 10, QT_TR_NOOP("Seq.")},          {10, 16, QT_TR_NOOP("Peso")},
                              {27, 12, QT_TR_NOOP("Sexo")},         {39, 22, QT_TR_NOOP("Idade")},
                              {61, 22, QT_TR_NOOP("Tipificação")}, {83, 24, QT_TR_NOOP("Qualidade")},
                              {107, 24, QT_TR_NOOP("Classificação")}, {131, 14, QT_TR_NOOP("Ocorrência")},
                              {145, 22, QT_TR_NOOP("Destino")},     {167, 23, QT_TR_NOOP("Câmara")}};
    // QT_TR_NOOP only marks the literals for translation; the actual translation happens here, in
    // tr, when the layout is built.
    for (const Coluna &c : colunas)
        t.Label(c.left, 39, c.width, tr(c.titulo)).WithFont(pequena).Bold();
    t.HLine(43.5);

    QFont detalhe = rep.Font;
    detalhe.setPointSizeF(6);
    // One band per registration, in the order of sequencia_abate. Its font is a point smaller than
    // the headings'.
    Band &d = rep.Detail(4);
    d.Text(0, 0, 10, "SEQUENCIA_ABATE").WithFont(detalhe).AlignCenter();
    d.Text(10, 0, 16, "PESO_CARCACA").WithFont(detalhe).Format("#,##0.00").AlignRight();
    d.Text(27, 0, 12, "SEXO").WithFont(detalhe);
    d.Text(39, 0, 22, "IDADE").WithFont(detalhe);
    d.Text(61, 0, 22, "TIPIFICACAO").WithFont(detalhe);
    d.Text(83, 0, 24, "QUALIDADE").WithFont(detalhe);
    d.Text(107, 0, 24, "CLASSIFICACAO_PESAGEM").WithFont(detalhe);
    d.Text(131, 0, 14, "OCORRENCIA").WithFont(detalhe).AlignCenter();
    d.Text(145, 0, 22, "DESTINO").WithFont(detalhe);
    d.Text(167, 0, 23, "CAMARA").WithFont(detalhe);

    Band &pf = rep.PageFooter(8);
    pf.HLine(0);
    pf.Label(0, 2, 40, tr("KESTROVA Software"));
    LabelItem &usuario = pf.Label(42, 2, 50, QString());
    // The caption is left empty in the layout and filled with the database user just before each
    // footer prints.
    pf.BeforePrint = [&usuario](Band &) { usuario.Caption = RetornaUsuarioBanco(); };
    pf.Label(110, 2, 15, tr("Emissão:"));
    pf.SysData(125, 2, 35, SysDataKind::DateTime).Format("dd/mm/yyyy h:nn");
    pf.Label(165, 2, 10, tr("Pag.:"));
    pf.SysData(175, 2, 15, SysDataKind::PageNumber).AlignRight();

    // Printed after the detail lines. The band is 6 high for the total, and the four subreports
    // are attached at 6, directly below it. The total stands in the weight column (10, width 16);
    // a registration without weights adds 0, because the query turns null weights into zero.
    Band &s = rep.Summary(6);
    s.HLine(0);
    s.Sum(10, 1, 16, "PESO_CARCACA").Format("#,##0.00").AlignRight().Bold();

    // Occurrences with a weight discount.
    Report &ocorrencias = s.SubReport(0, 6, *Q_Ocorrencias);
    // Asks for the block to stay on one page instead of being split; the other subreports do the
    // same.
    ocorrencias.KeepTogether = true;
    Band &ot = ocorrencias.Title(11);
    ot.Label(0, 1, 60, tr("Ocorrências Abate")).Bold();
    const Coluna titulosOcorrencia[] = {{0, 15, QT_TR_NOOP("Seq.")},      {15, 40, QT_TR_NOOP("Espécie")},
                                        {55, 25, QT_TR_NOOP("Ocorrência")}, {80, 70, QT_TR_NOOP("Descrição")},
                                        {150, 30, QT_TR_NOOP("Desconto (Kg)")}};
    for (const Coluna &c : titulosOcorrencia)
        ot.Label(c.left, 6, c.width, tr(c.titulo)).Bold();
    Band &od = ocorrencias.Detail(5);
    od.Text(0, 0, 15, "SEQUENCIA_ABATE");
    od.Text(15, 0, 40, "DESCRICAO_ESPECIE");
    od.Text(55, 0, 25, "CODIGO");
    od.Text(80, 0, 70, "DESCRICAO");
    od.Text(150, 0, 30, "DESCONTO_QUILOS").Format(kNumero).AlignRight();
    Band &os = ocorrencias.Summary(6);
    // The rule covers only the discount column, the one being totalled.
    os.HLine(0, 150, 30);
    os.Sum(150, 1, 30, "DESCONTO_QUILOS").Format(kNumero).AlignRight().Bold();

    // The lot's price lines.
    Report &resumo = s.SubReport(0, 6, *Q_ResumoAbate);
    resumo.KeepTogether = true;
    Band &rt = resumo.Title(11);
    rt.Label(0, 1, 60, tr("Resumo do Abate")).Bold();
    const Coluna titulosResumo[] = {{0, 30, QT_TR_NOOP("Espécie")},       {30, 30, QT_TR_NOOP("Destino")},
                                    {60, 35, QT_TR_NOOP("Classificação")}, {95, 25, QT_TR_NOOP("Idade")},
                                    {120, 25, QT_TR_NOOP("Qualidade")},    {145, 20, QT_TR_NOOP("Cabeças")},
                                    {165, 25, QT_TR_NOOP("Peso")}};
    for (const Coluna &c : titulosResumo)
        rt.Label(c.left, 6, c.width, tr(c.titulo)).Bold();
    // These cells repeat the positions of titulosResumo; keep the two in step. Heads and net
    // weight are the only columns with a total, at the same left and width as their cells.
    Band &rd = resumo.Detail(5);
    rd.Text(0, 0, 30, "DESCRICAO");
    rd.Text(30, 0, 30, "DESCRICAO_DESTINO");
    rd.Text(60, 0, 35, "DESCRICAO_CLASSIFICACAO");
    rd.Text(95, 0, 25, "DESCRICAO_IDADE");
    rd.Text(120, 0, 25, "DESCRICAO_QUALIDADE");
    rd.Text(145, 0, 20, "QUANTIDADE").AlignRight();
    rd.Text(165, 0, 25, "PESO_LIQUIDO").Format(kNumero).AlignRight();
    Band &rs = resumo.Summary(6);
    rs.Sum(145, 1, 20, "QUANTIDADE").Format("#,##0").AlignRight().Bold();
    rs.Sum(165, 1, 25, "PESO_LIQUIDO").Format(kNumero).AlignRight().Bold();

    // The negotiation.
    Report &negociacao = s.SubReport(0, 6, *Q_Negociacao);
    negociacao.KeepTogether = true;
    Band &nt = negociacao.Title(14);
    // Left blank here because the wording depends on the data: the query returns carcass weight or
    // live weight according to the order's peso_morto.
    LabelItem &tituloNegociacao = nt.Label(0, 1, 120, QString()).Bold();
    QFont minima = rep.Font;
    minima.setPointSizeF(5);
    // Eleven columns over the width of 190. The entry with a null title is the unit value column,
    // whose heading includes the purchase unit and so is known only at print time.
    const Coluna titulosNegociacao[] = {{0, 20, QT_TR_NOOP("Espécie")},        {20, 18, QT_TR_NOOP("Destino")},
                                        {38, 12, QT_TR_NOOP("Cabeças")},       {50, 16, QT_TR_NOOP("Peso Bruto")},
                                        {66, 18, QT_TR_NOOP("Ocorrências (Kg)")}, {84, 16, QT_TR_NOOP("Peso Líquido")},
                                        {100, 18, nullptr},                    {118, 18, QT_TR_NOOP("Total Bruto")},
                                        {136, 18, QT_TR_NOOP("Funrural")},     {154, 18, QT_TR_NOOP("Fundesa")},
                                        {172, 18, QT_TR_NOOP("Valor Líquido")}};
    // The loop keeps the heading created for the null title, and the callback below writes through
    // this pointer. Exactly one entry must therefore have a null title: with none the pointer
    // stays null, with two only the last would get its text.
    LabelItem *tituloUnitario = nullptr;
    for (const Coluna &c : titulosNegociacao) {
        LabelItem &l = nt.Label(c.left, 6, c.width, c.titulo ? tr(c.titulo) : QString()).WithFont(pequena).Bold();
        if (!c.titulo)
            tituloUnitario = &l;
    }
    // Sits in a smaller font below the Funrural heading. The rate is worked out per order, so it
    // is the same on every row.
    nt.Text(136, 10, 18, "ALIQUOTA_FUNRURAL").WithFont(minima);
    nt.Text(154, 10, 18, "FUNDESA_CABECA").WithFont(minima);
    Query *neg = Q_Negociacao;
    // The pointer to the heading is copied into the callback, so this must come after the loop
    // that sets it. The query is captured through a local and tr is static, so the callback does
    // not hold the form itself.
    nt.BeforePrint = [neg, &tituloNegociacao, tituloUnitario](Band &) {
        tituloNegociacao.Caption = neg->FieldByName("DESCRICAO_NEGOCIACAO").AsString();
        tituloUnitario->Caption = tr("Valor (") + neg->FieldByName("UNIDADE_COMPRA").AsString() + ")";
    };
    Band &nd = negociacao.Detail(5);
    nd.Text(0, 0, 20, "DESCRICAO_ESPECIE").WithFont(pequena);
    nd.Text(20, 0, 18, "DESTINO").WithFont(pequena);
    nd.Text(38, 0, 12, "QUANTIDADE_CABECA").WithFont(pequena).AlignRight();
    // Here titulo is a field name, not a caption, and the places must match titulosNegociacao. The
    // amounts come ready from the query: at a unit value of 300 and 1500 kg net, a unit other than
    // KG gives 300 * 1500 / 15 = 30000 gross. A rate of 1.5 takes 450 Funrural, 10 heads at 2.00
    // take 20 Fundesa, and 29530 is left. With KG the weight is not divided.
    const Coluna valores[] = {{50, 16, "PESO_BRUTO"},      {66, 18, "DESCONTO_PESO"},  {84, 16, "PESO_LIQUIDO"},
                              {100, 18, "VALOR_UNITARIO"}, {118, 18, "VALOR_BRUTO"},   {136, 18, "VALOR_FUNRURAL"},
                              {154, 18, "VALOR_FUNDESA"},  {172, 18, "VALOR_LIQUIDO"}};
    for (const Coluna &c : valores)
        nd.Text(c.left, 0, c.width, QLatin1String(c.titulo)).WithFont(pequena).Format(kNumero).AlignRight();
    Band &ns = negociacao.Summary(6);
    ns.HLine(0);
    ns.Sum(38, 1, 12, "QUANTIDADE_CABECA").WithFont(pequena).Format("#,##0").AlignRight().Bold();
    // A sum of unit prices would mean nothing, so that column gets no total. QLatin1String
    // compares the text; comparing the bare pointers would not be reliable.
    for (const Coluna &c : valores)
        if (QLatin1String(c.titulo) != QLatin1String("VALOR_UNITARIO"))
            ns.Sum(c.left, 1, c.width, QLatin1String(c.titulo)).WithFont(pequena).Format(kNumero).AlignRight().Bold();

    // Farm, plant and carcass weights.
    Report &caixa = s.SubReport(0, 6);
    // This subreport is given no data set, so each cell names QRelatorio as its source. The totals
    // repeat on every row of that query, so the row it happens to stand on makes no difference.
    caixa.KeepTogether = true;
    Band &cb = caixa.Detail(32);
    cb.Label(0, 1, 60, tr("Resumo")).Bold();
    const Coluna titulosCaixa[] = {{40, 30, QT_TR_NOOP("Propriedade")}, {70, 30, QT_TR_NOOP("Frigorífico")},
                                   {100, 30, QT_TR_NOOP("Quebra")},     {130, 30, QT_TR_NOOP("Peso Carcaça")},
                                   {160, 30, QT_TR_NOOP("Cabeças")}};
    for (const Coluna &c : titulosCaixa)
        cb.Label(c.left, 7, c.width, tr(c.titulo)).Bold().AlignRight();
    // One line of the table, with a field for each of the five headings in the same order; a null
    // leaves the cell blank.
    struct Linha {
        const char *rotulo;
        const char *campos[5];
    };
    // With a farm weight of 10000 gross and 9800 net and a plant gross of 9600, Quebra is 400, or
    // 20 per head for 20 heads. Carcasses of 5000 give a farm yield of 5000 / 9800, shown as
    // "51,02 %". The plant yield leaves out carcasses whose destination has graxaria = 1, so the
    // two yields may differ in their carcass weight as well as in their divisor. Without a farm
    // weight, the farm figures and Quebra are 0.
    const Linha linhas[] = {
        {QT_TR_NOOP("Peso Balança"), {"PESO_PROPRIEDADE_BRUTO", "PESO_FRIGORIFICO_BRUTO", "QUEBRA", nullptr, nullptr}},
        {QT_TR_NOOP("Peso Liquido"),
         {"PESO_PROPRIEDADE_LIQUIDO", "PESO_FRIGORIFICO_LIQUIDO", nullptr, "PESO_CARCACAS_LIQUIDO", "CABECAS"}},
        {QT_TR_NOOP("Média Peso Liquido"),
         {"MEDIA_PROPRIEDADE", "MEDIA_FRIGORIFICO", "MEDIA_QUEBRA", "MEDIA_ABATE", nullptr}},
        {QT_TR_NOOP("Rendimento/Quebra"),
         {"RENDIMENTO_PROPRIEDADE", "RENDIMENTO_FRIGORIFICO", "PERCENTUAL_QUEBRA", nullptr, nullptr}},
    };
    // Four lines of 5 starting at 12 end at 32, exactly the band's height; a fifth line needs a
    // higher band.
    double topo = 12;
    for (const Linha &l : linhas) {
        cb.Label(0, topo, 40, tr(l.rotulo)).Bold();
        for (int i = 0; i < 5; ++i) {
            if (!l.campos[i])
                continue;
            // Cell i starts at 40 + 30 * i, the left edge of heading i in titulosCaixa: 40, 70,
            // 100, 130 and 160.
            DataItem &v = cb.Text(40 + 30 * i, topo, 30, QLatin1String(l.campos[i])).From(*QRelatorio).AlignRight();
            // Heads are a whole number, so they get no decimals. The yields and the loss
            // percentage arrive from the query as finished text with a comma and " %", so no
            // number format is applied to them.
            if (i == 4)
                v.Bold().Format("#,##0");
            else if (!QLatin1String(l.campos[i]).startsWith(QLatin1String("RENDIMENTO")) &&
                     QLatin1String(l.campos[i]) != QLatin1String("PERCENTUAL_QUEBRA"))
                v.Format(kNumero);
        }
        topo += 5;
    }
    // The height is taken from topo, so the frame grows with the number of lines.
    cb.Box(0, 6, 190, topo - 5);
    // Only the pointer moves to the caller; the report stays where it is, so the items captured by
    // the callbacks remain valid.
    return r;
}
