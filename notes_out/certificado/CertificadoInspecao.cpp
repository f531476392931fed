/*
 * Decides what the certificate form prints on and from: it maps a layout key to a page size,
 * builds the product statement and turns an NF-e into the note context the form needs. The page
 * functions return a set of optional values, which the form lays over the job's current settings
 * with Aplica. ImprimeCertificadoNotaFiscal joins the context lookup to the form and shows it
 * modally. The lookup tables are constant, so no state is carried from one call to the next.
 */
#include "notes_out/certificado/CertificadoInspecao.h"

#include "framework/db/QueryKit.h"
#include "framework/report/RDprint.h"
#include "framework/ui/Messages.h"
#include "framework/ui/U_Global_Form5.h"
#include "notes_out/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <QCoreApplication>

#include <map>

namespace notes_out::certificado {

namespace {

// The texts of this unit, under the "CertificadoInspecao" context of its catalog.
struct Textos {
    // The functions below are free functions with no QObject behind them, so the macro gives this
    // struct the static tr they translate with.
    Q_DECLARE_TR_FUNCTIONS(CertificadoInspecao)
};

// One table row: the layout key as Latin-1 text and the page that goes with it.
struct Geometria {
    const char *chave;
    GeometriaPagina pagina;
};

// The transit guide's pages; a key not listed keeps the 44 lines and 136 columns set first.
const std::vector<Geometria> &GeometriasGuia()
{
    // The table is built on the first call and lives until the program ends, which keeps the
    // pointers Procura returns valid. Values run in the order lines, columns, lines per inch,
    // characters per inch. {51, 136, {}, {}} therefore changes the page size and leaves both
    // densities as the job has them.
    static const std::vector<Geometria> tabela = {
        {"ex_impressao_guia_transito_tamiva_para", {51, 136, {}, {}}},
        {"ex_impressao_guia_transito_brenhof", {57, 155, 8, 20}},
        {"ex_ImpressaoGuiaTransitoBrenhofTarbe", {57, 155, 8, 20}},
        {"ex_impressao_guia_transito_brenhof_pelundra", {57, 155, 8, 20}},
        {"ex_impressao_guia_transito_tarbe", {44, 136, 6, 20}},
        {"ex_impressao_guia_transito_trevanta", {64, 160, 8, 17}},
        {"ex_impressao_guia_transito_castelmor", {51, 136, 6, 17}},
        {"ex_ImpressaoGuiaTransitoKuvetra", {48, 133, 6, 17}},
        {"ex_impressao_guia_transito_vel_trosim", {64, 133, 8, 17}},
        {"ex_impressao_guia_transito_lustek_porvalentia", {48, 136, {}, {}}},
        {"ex_impressao_guia_transito_wqz_alimentos", {44, 136, 6, 17}},
    };
    return tabela;
}

// The edible products of this plant go on a longer form.
const char *const kGuiaKxw = "ex_impressao_guia_transito_kxw_beef";
// These two pages stay out of the table because the key alone does not choose between them: an
// edible answer of 1 gives 63 lines of 140 columns, and another answer gives 44 lines of 136.
const GeometriaPagina kGuiaKxwComestivel{63, 140, 8, 17};
const GeometriaPagina kGuiaKxwNaoComestivel{44, 136, 6, 17};

const std::vector<Geometria> &GeometriasCertificado()
{
    // Must be declared before the table, whose entries copy it while they are being built.
    static const GeometriaPagina brenhof{57, 155, 8, 20};
    static const std::vector<Geometria> tabela = {
        {"ex_impressao_certificado_sanitario_aldevina", {51, {}, {}, {}}},
        {"ex_impressao_certificado_sanitario_tamiva_para", {51, {}, {}, {}}},
        {"ex_impressao_certificado_sanitario_brenhof", brenhof},
        {"ex_impressao_certificado_sanitario_quirel", brenhof},
        {"ex_impressao_certificado_sanitario_brenhof_pelundra", brenhof},
        {"ex_ImpressaoCertificadoSanitarioBrenhofTarbe", brenhof},
        {"ex_impressao_certificado_sanitario_brenhof_corvelha", brenhof},
        {"ex_impressao_certificado_sanitario_trevanta", {64, 160, 8, 17}},
        {"ex_ImpressaoCertificadoSanitarioKuvetra", {48, 133, 6, 17}},
        {"ex_impressao_certificado_sanitario_vel_trosim", {64, 133, 8, 17}},
        {"ex_impressao_certificado_sanitario_kxw_beef", {44, 136, 6, 17}},
        {"ex_impressao_certificado_sanitario_wqz_alimentos", {48, 136, 6, 17}},
    };
    return tabela;
}

// The comparison is exact and case-sensitive, so a key that differs in one capital letter is not
// found and yields null. The pointer refers into the caller's table and must not outlive it.
const GeometriaPagina *Procura(const std::vector<Geometria> &tabela, const QString &chave)
{
    for (const Geometria &g : tabela)
        if (chave == QLatin1String(g.chave))
            return &g.pagina;
    return nullptr;
}

} // namespace

// Empty values are skipped, so what the job held before the call shows through. Callers that need
// a known page must set it first.
void GeometriaPagina::Aplica(orvik::report::RDprint &rd) const
{
    if (linhas)
        rd.TamanhoQteLinhas = *linhas;
    if (colunas)
        rd.TamanhoQteColunas = *colunas;
    if (linhasPorPolegada)
        rd.TamanhoQteLPP = *linhasPorPolegada;
    if (caracteresPorPolegada)
        rd.FonteTamanhoPadrao = *caracteresPorPolegada;
}

bool GuiaUsaTesteComestivel(const QString &chave)
{
    return chave == QLatin1String(kGuiaKxw) || chave == QLatin1String("ex_impressao_guia_transito_wqz_alimentos");
}

// The keys that need the edible answer are handled before the table search. The callback runs at
// most once per call, because the first branch returns.
GeometriaPagina GeometriaGuiaTransito(const QString &chave, const std::function<int()> &comestivel)
{
    if (chave == QLatin1String(kGuiaKxw))
        return comestivel() == 1 ? kGuiaKxwComestivel : kGuiaKxwNaoComestivel;
    // The first key has already returned, so this call serves the other one. Its result is dropped
    // here, but the form's callback stores the answer in layout_comestivel; removing the call
    // would leave that member unset for the layout.
    if (GuiaUsaTesteComestivel(chave))
        comestivel();   // the layout reads the answer; the page is the same either way
    if (const GeometriaPagina *g = Procura(GeometriasGuia(), chave))
        return *g;
    // Four empty values: Aplica then changes nothing, and the page set by the caller stands.
    return {};
}

GeometriaPagina GeometriaCertificadoSanitario(const QString &chave)
{
    if (const GeometriaPagina *g = Procura(GeometriasCertificado(), chave))
        return *g;
    // An unlisted certificate fixes the line count alone; columns and densities remain those of
    // the job.
    return {44, {}, {}, {}};
}

QString SqlProdutosCertificado(bool porSif)
{
    // One row per product line. Consignee, destination, address and notes read
    // "DIVERSOS" (notes "first a last") when the first and last rows differ.
    const QString chaveSif = porSif ? QStringLiteral("P.CODIGO_PRODUTO || '/' || E.SIF") : QString();
    // The window needs its explicit frame. With ORDER BY alone the frame would end at the current
    // row or its ties, and LAST_VALUE would not see the last row. First and last notes 10 and 12
    // read "10 a 12". A null on either side makes the comparison untrue, so the row's own value is
    // kept. The left joins keep items that have no product or client; such an item shows its own
    // description and unit.
    QString sql = QStringLiteral(
        "SELECT X.DESCRICAO, X.NATUREZA_VOLUME, X.PONTO_EMBARQUE, X.CIDADE, X.ENDERECO_ORIGEM, X.REMETENTE,\n"
        "  X.EMBARCADOR, X.ESTABELECIMENTO_ORIGEM, X.SIF, X.MARCA,\n"
        "  CASE WHEN FIRST_VALUE(X.CLIENTE) OVER W <> LAST_VALUE(X.CLIENTE) OVER W THEN 'DIVERSOS' ELSE X.CLIENTE END CONSIGNATARIO,\n"
        "  CASE WHEN FIRST_VALUE(X.DESTINO) OVER W <> LAST_VALUE(X.DESTINO) OVER W THEN 'DIVERSOS' ELSE X.DESTINO END DESTINO,\n"
        "  CASE WHEN FIRST_VALUE(X.ENDERECO_DESTINO) OVER W <> LAST_VALUE(X.ENDERECO_DESTINO) OVER W THEN 'DIVERSOS'\n"
        "       ELSE X.ENDERECO_DESTINO END ENDERECO_DESTINO,\n"
        "  CASE WHEN FIRST_VALUE(X.NOTA_SAIDA) OVER W <> LAST_VALUE(X.NOTA_SAIDA) OVER W\n"
        "       THEN FIRST_VALUE(X.NOTA_SAIDA) OVER W || ' a ' || LAST_VALUE(X.NOTA_SAIDA) OVER W\n"
        "       ELSE CAST(X.NOTA_SAIDA AS VARCHAR) END NOTAS,\n"
        "  X.QUANTIDADE, X.PESO, COUNT(*) OVER () QUANTIDADE_TOTAL, SUM(X.PESO) OVER () PESO_TOTAL,\n"
        "  %1X.PRODUTO, X.NOTA_SAIDA%2\n"
        "FROM (\n"
        "  SELECT NVL(P.DESCRICAO_CERTIFICADO, I.DESCRICAO) DESCRICAO,\n"
        "    CASE WHEN I.SEQUENCIAL_PRODUTO IS NULL THEN I.CODIGO_UNIDADE_MEDIDA ELSE P.ESPECIE_VOLUME END NATUREZA_VOLUME,\n"
        "    E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE, E.CIDADE, E.ENDERECO ENDERECO_ORIGEM, E.RAZAO_SOCIAL REMETENTE,\n"
        "    E.RAZAO_SOCIAL EMBARCADOR, E.NOME_FANTASIA ESTABELECIMENTO_ORIGEM, E.SIF, NVL(NS.MARCA, ' ') MARCA,\n"
        "    C.RAZAO_SOCIAL CLIENTE, C.CIDADE || ' - ' || C.UF DESTINO, C.ENDERECO || ', ' || C.NUMERO ENDERECO_DESTINO,\n"
        "    SUM(I.QUANTIDADE) QUANTIDADE, SUM(I.PESO) PESO,\n"
        "    %3P.CODIGO_PRODUTO PRODUTO, NS.NOTA_SAIDA%4\n"
        "  FROM ORVIK_MAT.NOTA_SAIDA NS\n"
        "  JOIN ORVIK_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "  LEFT JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA AND NS.SITUACAO = 'I'\n"
        "  GROUP BY I.DESCRICAO, P.DESCRICAO_CERTIFICADO, I.SEQUENCIAL_PRODUTO, I.CODIGO_UNIDADE_MEDIDA, E.CIDADE, E.UF,\n"
        "    E.ENDERECO, E.RAZAO_SOCIAL, E.NOME_FANTASIA, E.SIF, NS.MARCA, C.RAZAO_SOCIAL, C.CIDADE, C.UF, C.ENDERECO,\n"
        "    C.NUMERO, P.ESPECIE_VOLUME, P.CODIGO_PRODUTO, NS.NOTA_SAIDA%5\n"
        ") X\n"
        "WINDOW W AS (ORDER BY X.DESCRICAO, X.PRODUTO ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)\n"
        "ORDER BY X.DESCRICAO, X.PRODUTO");
    // An extra column needs three matching places: the outer list, the inner list and the GROUP
    // BY. Here %2, %4 and %5 are filled and %1 and %3 stay blank. Product 12 of a plant with SIF
    // 345 gives "12/345". The five-argument arg replaces all the markers in one pass, so inserted
    // text is not searched for markers again.
    if (porSif)
        return sql.arg(QString(), QStringLiteral(", X.CODIGO_PRODUTO_SIF"), QString(),
                       QStringLiteral(", ") + chaveSif + QStringLiteral(" CODIGO_PRODUTO_SIF"),
                       QStringLiteral(", ") + chaveSif);
    // This variant alone returns DATA_EMISSAO, so a reader of the rows must allow for the field
    // being absent.
    return sql.arg(QStringLiteral("X.DATA_EMISSAO, "), QString(), QStringLiteral("NS.DATA_EMISSAO, "), QString(),
                   QStringLiteral(", NS.DATA_EMISSAO"));
}

std::optional<ContextoCertificado> ContextoDaNotaFiscal(double idNotaFiscal)
{
    // The inner join means that an NF-e whose company has no EMPRESA row also gives no context.
    const QVariantMap linha = orvik::SelectRow(
        QStringLiteral("SELECT NF.SEQUENCIAL_NOTA_SAIDA, NF.CODIGO_EMPRESA, E.CIDADE, E.RAZAO_SOCIAL\n"
                       "FROM ORVIK_NFE.NOTA_FISCAL NF JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
                       "WHERE NF.ID_NOTA_FISCAL = :ID AND NF.SEQUENCIAL_NOTA_SAIDA IS NOT NULL"),
        {{QStringLiteral("ID"), idNotaFiscal}});
    if (linha.isEmpty())
        return std::nullopt;
    ContextoCertificado c;
    c.notaSaida = linha.value(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toDouble();
    c.empresa = linha.value(QStringLiteral("CODIGO_EMPRESA")).toInt();
    c.cidade = linha.value(QStringLiteral("CIDADE")).toString();
    c.razaoSocial = linha.value(QStringLiteral("RAZAO_SOCIAL")).toString();
    return c;
}

void ImprimeCertificadoNotaFiscal(QWidget *janela, double idNotaFiscal)
{
    const std::optional<ContextoCertificado> contexto = ContextoDaNotaFiscal(idNotaFiscal);
    if (!contexto) {
        // Format 'f' with no decimals prints the key in full: 12345678 stays as it is instead of
        // turning into an exponent.
        orvik::MessageDlg(Textos::tr("A NF-e %1 não é de uma nota fiscal de saída: não há certificado ou guia para imprimir.")
                              .arg(idNotaFiscal, 0, 'f', 0),
                          orvik::MsgDlgType::mtWarning, orvik::mbOK);
        return;
    }
    auto *form = orvik::CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(janela);
    // The context has to be in place before the form is shown, because showing it loads the
    // parameters of the context's company.
    form->DefineContexto(*contexto);
    form->ShowModal();
    form->Free();
}

} // namespace notes_out::certificado
