/*
 * Holds the two queries of the purchase order print and builds two layouts over them: the full
 * order and an annex with price table figures. AbreRelatorio loads one order into the main query,
 * then a Montar-type builder returns a report whose bands read that query as they print. The
 * advances query is opened later, by the group footer, for the order being printed. Reports keep
 * raw pointers to both queries, so this object must outlive every report it returns and the main
 * query must be open while one prints.
 */
#include "purchase/OrdemCompraRelatorio.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"

using namespace orvik;
using namespace orvik::report;

namespace purchase {

// Returns one row per order item, with the order, company and rancher data repeated on each. The
// inner joins mean that an order without an item, rancher, property or company prints nothing,
// while a missing adviser, carrier, city or price list only leaves blanks. The window sums also
// run over all rows: items of 10 x 15 x 200 and 5 x 16 x 200 give 30000 and 16000, so both rows
// carry valor_total 46000 and quantidade_cabecas 15. A join that matched twice would repeat an
// item and raise both totals.
QString SqlRelatorioOrdemCompra()
{
    // The document is the first one present: the property's CNPJ, then the rancher record's, then
    // the entity's. For a person with possui_cnpj = 1 the rancher's cnpj comes before its
    // cpf_cnpj. Codes are padded to eight digits, 123 becoming 00000123, and LPAD would cut a
    // longer one. Price list values are matched by price list and species together, so an item
    // whose species is not in the list has none.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3361*/ e.razao_social, e.razao_social AS fornecedor,
       TRIM(COALESCE(e.endereco, '') || ', ' || COALESCE(e.numero, '')) AS enderecoempresa,
       e.cidade AS cidadeempresa,
       COALESCE(e.fone, '') || ' / ' || COALESCE(e.fax, '') AS fonefax,
       COALESCE(orvik.formata_cnpj(e.cgc), '') || ' / ' || COALESCE(e.inscricao_estadual, '') AS cnpj_inscricao,
       e.smtp AS host_smtp, e.smtp AS host_pop3, e.porta AS porta_smtp, e.pop3 AS porta_pop3, e.porta_internet,
       e.possui_conexao_segura_ssl, e.e_mail_comprador, e.utiliza_autenticacao_servidor,
       e.gravar_senha_autenticacao, e.senha_autenticacao,
       TRIM(session_user) AS usuario,
       o.id_ordem_compra_gado, o.data_emissao,
       pkg_propriedade_rural_distanc.distancia_propriedade_rural(o.id_propriedade_rural, o.codigo_empresa, 'T') +
         pkg_propriedade_rural_distanc.distancia_propriedade_rural(o.id_propriedade_rural, o.codigo_empresa, 'A')
         AS km_frete,
       o.data_compra, o.data_embarque, o.data_abate,
       CASE WHEN o.peso_morto = 1 THEN 'Morto' ELSE 'Vivo' END AS tipopeso,
       o.observacao, o.observacao_recebimento, o.quantidade_caminhao, o.justificativa_acima_tabela,
       CASE WHEN o.tipo_frete = 'C' THEN 'A Cargo do Comprador' ELSE 'A Cargo do Produtor' END AS tipofrete,
       LPAD(CAST(o.id_entidade_acessor AS varchar), 8, '0') AS id_entidade_acessor,
       LPAD(CAST(o.id_entidade_proprietario AS varchar), 8, '0') AS id_entidade_proprietario,
       LPAD(CAST(o.id_propriedade_rural AS varchar), 8, '0') AS id_propriedade_rural,
       LPAD(CAST(o.sequencial_transportadora AS varchar), 8, '0') AS sequencial_transportadora,
       a.nome AS nome_assessor, p.nome AS nome_pecuarista, p.e_mail AS e_mail_pecuarista,
       pr.descricao AS descricao_propriedade_rural, t.razao_social AS razao_transportadora,
       COALESCE(pr.cnpj_propriedade,
                CASE WHEN p.tipo_entidade = 'F' AND pc.possui_cnpj = 1 THEN COALESCE(pc.cnpj, pc.cpf_cnpj)
                     ELSE pc.cpf_cnpj END,
                p.cpf_cnpj) AS cpf_cnpj,
       pr.inscricao_produtor, TRIM(COALESCE(pr.endereco, '') || ' ' || COALESCE(pr.numero, '')) AS endereco,
       pr.cep, ci.descricao AS descricao_cidade, ci.uf, p.fone, p.fax,
       es.descricao AS descricao_especie, i.quantidade, i.peso_medio, i.valor_pauta, i.valor_arroba,
       i.peso_medio * i.valor_arroba * i.quantidade AS valoritem,
       SUM(i.peso_medio * i.valor_arroba * i.quantidade) OVER () AS valor_total,
       SUM(i.quantidade) OVER () AS quantidade_cabecas,
       pa.aprovacao_ordem_compra, poc.termo_de_aceite,
       poi.valor_base AS valor_tabela_preco, poi.valor_margem_negociacao AS valor_tabela_tolerancia
FROM orvik_pec.ordem_compra_gado o
JOIN orvik_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = o.id_ordem_compra_gado
JOIN orvik_pec.especie_gado es ON es.id_especie_gado = i.id_especie_gado
JOIN orvik_ven.entidade p ON p.id_entidade = o.id_entidade_proprietario
JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
JOIN orvik_fis.empresa e ON e.codigo_empresa = o.codigo_empresa
LEFT JOIN orvik_pec.pecuarista pc ON pc.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_ven.entidade a ON a.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_ven.transportadora t ON t.sequencial_transportadora = o.sequencial_transportadora
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
LEFT JOIN orvik_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
LEFT JOIN orvik_pec.parametro_ordem_compra_gado poc ON poc.codigo_empresa = o.codigo_empresa
LEFT JOIN orvik_pec.preco_originacao_item poi ON poi.id_preco_originacao = o.id_preco_originacao
                                             AND poi.id_especie_gado = i.id_especie_gado
WHERE o.id_ordem_compra_gado = :id_ordem_compra_gado
ORDER BY i.id_item_ordem_compra_gado)SQL");
}

QString SqlRelatorioAdiantamento()
{
    // The left join keeps an advance whose bank is not registered. The id in the ORDER BY gives
    // advances of the same day a fixed order. Any deduz_acerto_final other than 0, null included,
    // reads 'Sim'.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3362*/ a.data_pagamento, a.tipo, a.favorecido, a.codigo_banco,
       b.descricao AS nome_banco, a.agencia, a.conta_corrente, a.valor,
       CASE WHEN a.deduz_acerto_final = 0 THEN 'Não' ELSE 'Sim' END AS deduzir
FROM orvik_pec.adiantamento_compra_gado a
LEFT JOIN orvik_fin.banco b ON b.codigo_banco = a.codigo_banco
WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado
ORDER BY a.data_pagamento, a.id_adiantamento_compra_gado)SQL");
}

// Only the statements are set here; opening waits until an order id is known.
TRelatorioOrdemCompra::TRelatorioOrdemCompra()
    : Q_Relatorio(std::make_unique<Query>())
    , Q_RelatorioAdiantamento(std::make_unique<Query>())
{
    Q_Relatorio->setObjectName("Q_Relatorio");
    Q_Relatorio->SQL.SetText(SqlRelatorioOrdemCompra());
    Q_RelatorioAdiantamento->setObjectName("Q_RelatorioAdiantamento");
    Q_RelatorioAdiantamento->SQL.SetText(SqlRelatorioAdiantamento());
}

// Defaulted here, where Query is a complete type, as unique_ptr needs when it deletes one.
TRelatorioOrdemCompra::~TRelatorioOrdemCompra() = default;

// Closing first makes the query run again with the new id. The advances are not opened here; the
// footer does that.
void TRelatorioOrdemCompra::AbreRelatorio(double idOrdemCompraGado)
{
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName("id_ordem_compra_gado").SetAsFloat(idOrdemCompraGado);
    Q_Relatorio->Open();
}

void TRelatorioOrdemCompra::Fecha()
{
    // The second query may have been left open by the last print, since the footer opens it and
    // does not close it.
    Q_Relatorio->Close();
    Q_RelatorioAdiantamento->Close();
}

const QImage &TRelatorioOrdemCompra::logotipo()
{
    // Read once per window, on the first print; a failure prints without logo.
    if (!m_logoLido) {
        // Set before the read, so a failed read is not repeated on each print.
        m_logoLido = true;
        try {
            m_logo = RetornaLogotipoEmpresa();
        } catch (const std::exception &) {
            // Leaves a null image, which the page header tests before placing the logo.
            m_logo = QImage();
        }
    }
    return m_logo;
}

namespace {

constexpr const char *kNumero = "#,##0.00";

// Label and value on one line of a header band.
DataItem &campo(Band &b, double left, double top, double labelWidth, const QString &rotulo, double width,
                const QString &field)
{
    // The value starts where the label ends: left 72, label 15 and width 60 put the text from 87
    // to 147. The value item is returned so that callers can add a format or a text handler.
    b.Label(left, top, labelWidth, rotulo).Bold();
    return b.Text(left + labelWidth, top, width, field);
}

} // namespace

void TRelatorioOrdemCompra::cabecalhoPagina(Report &r, bool anexo)
{
    // The annex needs only a centred title, so its band is lower and the function returns before
    // the company block.
    Band &ph = r.PageHeader(anexo ? 14 : 30);
    if (anexo) {
        DataItem &titulo = ph.Text(0, 2, 190, "id_ordem_compra_gado").Bold().FontSize(12).AlignCenter();
        // The handler receives the field's text and changes it in place: 123 prints as "Ordem de
        // Compra Nº 123".
        titulo.OnGetText = [](QString &t) { t = tr("Ordem de Compra Nº") + " " + t; };
        ph.HLine(12);
        return;
    }
    // The logo takes 0 to 30 and the texts start at 32 in either case, so the block does not move
    // when there is no logo.
    if (const QImage &logo = logotipo(); !logo.isNull())
        ph.Image(0, 0, 30, 16).Show(logo).Fitting(ImageFit::KeepAspect);
    campo(ph, 32, 1, 22, tr("Empresa:"), 100, "razao_social");
    campo(ph, 32, 6, 22, tr("Endereço:"), 100, "enderecoempresa");
    campo(ph, 32, 11, 22, tr("Município:"), 100, "cidadeempresa");
    campo(ph, 32, 16, 22, tr("Fone/Fax:"), 100, "fonefax");
    campo(ph, 32, 21, 22, tr("CNPJ / I.E."), 100, "cnpj_inscricao");
    DataItem &titulo = ph.Text(150, 1, 40, "id_ordem_compra_gado").Bold().FontSize(11).AlignRight();
    titulo.OnGetText = [](QString &t) { t = tr("Ordem de Compra ") + t; };
    ph.HLine(28);
}

void TRelatorioOrdemCompra::cabecalhoGrupo(Report &r, bool anexo)
{
    // Grouping by the order id prints this header before the items and lets rodapeGrupo attach the
    // totals after them.
    Group &g = r.AddGroup("id_ordem_compra_gado");
    Band &h = g.Header(anexo ? 86 : 76);
    campo(h, 0, 1, 22, tr("Emissão:"), 40, "data_emissao");
    // One line with a code and its name: label at 0, code at 25, name from 46 to 190.
    const auto parte = [&h](double top, const QString &rotulo, const char *codigo, const char *nome) {
        h.Label(0, top, 25, rotulo).Bold();
        h.Text(25, top, 20, codigo);
        h.Text(46, top, 144, nome);
    };
    parte(7, tr("Assessor:"), "id_entidade_acessor", "nome_assessor");
    parte(12, tr("Pecuarista:"), "id_entidade_proprietario", "nome_pecuarista");
    parte(17, tr("Propriedade:"), "id_propriedade_rural", "descricao_propriedade_rural");
    campo(h, 0, 22, 25, tr("Endereço:"), 100, "endereco");
    campo(h, 128, 22, 12, tr("CNPJ:"), 50, "cpf_cnpj");
    campo(h, 0, 27, 25, tr("I.E.:"), 45, "inscricao_produtor");
    DataItem &cidade = campo(h, 72, 27, 15, tr("Cidade:"), 60, "descricao_cidade");
    // The handlers below run while printing, after this function has returned, so they capture
    // this pointer by value.
    Query *q = Q_Relatorio.get();
    // Adds the state to the city, as in "Campinas / SP"; without a state the separator is left out
    // too.
    cidade.OnGetText = [q](QString &t) {
        if (const QString uf = q->FieldByName("uf").AsString(); !uf.isEmpty())
            t += " / " + uf;
    };
    campo(h, 150, 27, 12, tr("Cep:"), 28, "cep");
    campo(h, 0, 32, 25, tr("Fone:"), 45, "fone");
    campo(h, 72, 32, 15, tr("Fax:"), 45, "fax");
    parte(37, tr("Transportadora:"), "sequencial_transportadora", "razao_transportadora");
    campo(h, 0, 42, 25, tr("Qtde. Veículos:"), 20, "quantidade_caminhao");
    campo(h, 50, 42, 12, tr("Frete:"), 50, "tipofrete");
    campo(h, 128, 42, 20, tr("KM Total:"), 42, "km_frete").Format(kNumero);
    h.Label(0, 48, 95, tr("Observações Gerais")).Bold();
    h.Memo(0, 52, 93, "observacao");
    h.Label(97, 48, 93, tr("Observações Recebimento")).Bold();
    h.Memo(97, 52, 93, "observacao_recebimento");
    double t = 64;
    if (anexo) {
        // The justification of prices above the table, only when there is one.
        LabelItem &titulo = h.Label(0, t, 190, tr("Justificativa Negociação Acima da Tolerância da Tabela de Preços")).Bold();
        DataItem &texto = h.Memo(0, t + 4, 190, "justificativa_acima_tabela").Framed();
        // Runs before each print of the band and sets every value both ways, so nothing remains
        // from an earlier print. With a justification the band is 86 high and the column titles
        // stand at 80; without one they are 76 and 70, so the titles keep the same distance to the
        // bottom edge. A text of blanks only counts as none. The captured references point to
        // items of this band and live as long as it does.
        h.BeforePrint = [q, &titulo, &texto](Band &b) {
            const bool mostra = !q->FieldByName("justificativa_acima_tabela").AsString().trimmed().isEmpty();
            titulo.Visible = texto.Visible = mostra;
            b.Height = mostra ? 86 : 76;
            const double topo = mostra ? 80 : 70;
            for (const auto &item : b.Items())
                if (item->Name == QLatin1String("coluna"))
                    item->Top = topo;
        };
        // Leaves room for the justification; the handler above moves the titles up when it is
        // hidden.
        t = 80;
    }
    struct Coluna {
        double left, width;
        QString titulo;
    };
    // This list and `campos` below are paired by index, seven entries each for the annex and six
    // for the full order. An entry added to `campos` alone would make the detail loop read past
    // the end of this one. In both layouts the widths add up to 190.
    const std::vector<Coluna> colunas =
        anexo ? std::vector<Coluna>{{0, 48, tr("Espécie do Gado")},  {48, 20, tr("Quantidade")},
                                    {68, 22, tr("Média de Peso")},   {90, 24, tr("Valor Unitário")},
                                    {114, 28, tr("Valor Item")},     {142, 24, tr("Valor Tabela")},
                                    {166, 24, tr("Tolerância")}}
              : std::vector<Coluna>{{0, 60, tr("Espécie do Gado")}, {60, 22, tr("Quantidade")},
                                    {82, 24, tr("Média de Peso")},  {106, 26, tr("Valor Pauta")},
                                    {132, 26, tr("Valor Arroba")},  {158, 32, tr("Valor Item")}};
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        // The name is what the BeforePrint handler searches for, so a title without it would stay
        // in place when the others move.
        LabelItem &l = h.Label(colunas[i].left, t, colunas[i].width, colunas[i].titulo).Bold().Named("coluna");
        if (i > 0)
            l.AlignRight();
    }

    Band &d = r.Detail(5);
    const std::vector<const char *> campos =
        anexo ? std::vector<const char *>{"descricao_especie", "quantidade", "peso_medio", "valor_arroba", "valoritem",
                                          "valor_tabela_preco", "valor_tabela_tolerancia"}
              : std::vector<const char *>{"descricao_especie", "quantidade", "peso_medio", "valor_pauta",
                                          "valor_arroba", "valoritem"};
    for (std::size_t i = 0; i < campos.size(); ++i) {
        DataItem &c = d.Text(colunas[i].left, 0.5, colunas[i].width, campos[i]);
        // The first column is the species description; the others are numbers and line up with
        // their right-aligned titles.
        if (i > 0)
            c.Format(kNumero).AlignRight();
    }
}

void TRelatorioOrdemCompra::rodapeGrupo(Report &r)
{
    // Takes the group added by cabecalhoGrupo, which must have run before; with no group, front()
    // would be undefined.
    Group &g = *r.Groups().front();
    Band &f = g.Footer(22);
    f.HLine(0.5);
    f.Label(0, 1.5, 40, tr("Totais")).Bold();
    // Both totals come ready from the window sums of the query, which are equal on each row, so
    // nothing is accumulated while printing.
    f.Text(60, 1.5, 22, "quantidade_cabecas").Format(kNumero).AlignRight().Bold();
    f.Text(158, 1.5, 32, "valor_total").Format(kNumero).AlignRight().Bold();

    // The advances of the order, only when it has any.
    Report &sub = f.SubReport(0, 8, *Q_RelatorioAdiantamento);
    sub.Title(10).Label(0, 0, 190, tr("Adiantamentos")).Bold();
    struct Coluna {
        double left, width;
        QString titulo;
        const char *campo;
    };
    const Coluna colunas[] = {{0, 22, tr("Data"), "data_pagamento"},        {22, 22, tr("Tipo"), "tipo"},
                              {44, 50, tr("Favorecido"), "favorecido"},     {94, 16, tr("Banco"), "codigo_banco"},
                              {110, 20, tr("Agência"), "agencia"},          {130, 30, tr("Conta Corrente"), "conta_corrente"},
                              {160, 30, tr("Valor"), "valor"}};
    // This is the band made by Title(10) above, so that call has to come first. The heading takes
    // its top and the column titles start at 5.
    Band &titulos = *sub.TitleBand();
    Band &linha = sub.Detail(5);
    for (const auto &c : colunas) {
        LabelItem &l = titulos.Label(c.left, 5, c.width, c.titulo).Bold();
        DataItem &v = linha.Text(c.left, 0.5, c.width, c.campo);
        // Wrapped in QLatin1String to compare the text; comparing the bare pointers would not be
        // reliable.
        if (QLatin1String(c.campo) == QLatin1String("valor")) {
            l.AlignRight();
            v.Format(kNumero).AlignRight();
        }
    }
    Band &total = sub.Summary(6);
    total.Label(110, 1, 50, tr("Total Adiantamento")).Bold();
    // Added up by the report over the advances, unlike the totals above, and placed under the
    // "Valor" column, from 160 to 190.
    total.Sum(160, 1, 30, "valor").Format(kNumero).AlignRight().Bold();

    Query *q = Q_Relatorio.get();
    Query *adiantamentos = Q_RelatorioAdiantamento.get();
    // Reloads the advances for the order in the main query's current row before the footer prints.
    // When there are none the whole subreport is hidden, with its titles and its total.
    f.BeforePrint = [q, adiantamentos, &sub](Band &) {
        adiantamentos->Close();
        adiantamentos->ParamByName("id_ordem_compra_gado").SetAsFloat(q->FieldByName("id_ordem_compra_gado").AsFloat());
        adiantamentos->Open();
        sub.Visible = !adiantamentos->IsEmpty();
    };
}

// Builds the full order; the caller owns the result. The group header must be built before the
// group footer, which looks the group up. No order field is read at this point, only the logo and
// the user name.
std::unique_ptr<Report> TRelatorioOrdemCompra::MontaRelatorio()
{
    auto r = std::make_unique<Report>(tr("Ordem de Compra"));
    r->SetDataSet(*Q_Relatorio);
    r->Font.setPointSizeF(8);
    cabecalhoPagina(*r, false);
    cabecalhoGrupo(*r, false);
    rodapeGrupo(*r);
    // The acceptance terms print once, after the items and totals; the annex has no such band.
    r->Summary(6).Memo(0, 1, 190, "termo_de_aceite");
    Band &pf = r->PageFooter(7);
    pf.HLine(0.5);
    pf.Label(0, 2, 40, QStringLiteral("KESTROVA Software"));
    // The pattern takes the page and the page count, so the first of three pages reads "1 de 3".
    pf.SysData(45, 2, 30, SysDataKind::PageNofM).Format(tr("%1 de %2"));
    pf.SysData(80, 2, 35, SysDataKind::DateTime).Format("mm/dd/yyyy h:nn");
    pf.Label(120, 2, 45, RetornaUsuarioBanco());
    pf.Label(170, 2, 20, tr("Emissão")).AlignRight();
    return r;
}

// Builds the annex over the same main query, so it shows the order last opened by AbreRelatorio.
// Passing true selects the short page title, the justification block and the price table columns;
// the footer with totals and advances is shared with the full order.
std::unique_ptr<Report> TRelatorioOrdemCompra::MontaAnexo()
{
    auto r = std::make_unique<Report>(tr("Ordem de Compra"));
    r->SetDataSet(*Q_Relatorio);
    r->Font.setPointSizeF(8);
    cabecalhoPagina(*r, true);
    cabecalhoGrupo(*r, true);
    rodapeGrupo(*r);
    Band &pf = r->PageFooter(7);
    pf.HLine(0.5);
    pf.Label(0, 2, 60, QStringLiteral("ORVIK - Sistemas Corporativos"));
    pf.SysData(65, 2, 30, SysDataKind::PageNofM).Format(tr("%1 de %2"));
    pf.SysData(100, 2, 35, SysDataKind::DateTime).Format("dd/mm/yyyy hh:nn");
    pf.Label(140, 2, 50, RetornaUsuarioBanco()).AlignRight();
    return r;
}

} // namespace purchase
