// TF_eDoc: the DACTE conference ("DacteConferencia", the CT-e under scratch
// key 5) and the transport bill typed by hand ("ppRCT", key 25): one page per
// CT-e with its parties, cargo, insurance, documents, service components,
// ICMS, road data and vehicles, marked as having no fiscal validity.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"

#include <QCoreApplication>

using namespace orvik;

namespace {

// Looks texts up in the context "TF_eDoc", the same one the QT_TRANSLATE_NOOP marks below use;
// with another context the lookup would fail and the Portuguese source text would be printed.
QString Tr(const char *texto) { return QCoreApplication::translate("TF_eDoc", texto); }

// Display mask with thousands grouping and two decimals, shared by the money fields, the ICMS rate
// and the percentage of base reduction.
const char *const kValor = "#,0.00";

// The parties of a CT-e as the conference shows them: the column prefix and
// the prefix of ORVIK_FIS.V_CTE.
const struct {
    // The order matters: relatorioDacteConferencia pairs these entries by index with its own array
    // of titles, and builds its field names from coluna.
    const char *coluna, *vista;
} kParticipantes[] = {
    {"TOMADOR", "toma"},
    {"REMETENTE", "remetente"},
    {"EXPEDIDOR", "expedidor"},
    {"RECEBEDOR", "recebedor"},
    {"DESTINATARIO", "destinatario"},
};

// Writes nine select columns per party, so that the report can reach them as prefix plus suffix.
// For TOMADOR and toma the first one becomes "V.toma_razao_social TOMADOR_NOME".
QString colunasParticipantes()
{
    QString sql;
    for (const auto &p : kParticipantes) {
        // The alias V. is joined to the view prefix here, so the template needs just two markers:
        // %1 for the output name and %2 for the source column.
        const QString c = QLatin1String(p.coluna), v = QStringLiteral("V.") + QLatin1String(p.vista);
        // CONCAT_WS skips nulls but returns '' when nothing is left, hence the NULLIF around each
        // level. Street "Rua A", number 10 and district "Centro" give "Rua A, 10 - Centro"; with
        // the district alone the result is "Centro", without a leading dash; with nothing at all
        // it is null. The country is given only when the party has an entity id.
        sql += QStringLiteral("  %2_razao_social %1_NOME,\n"
                              "  NULLIF(CONCAT_WS(' - ', NULLIF(CONCAT_WS(', ', %2_endereco, %2_numero), ''),\n"
                              "    %2_bairro), '') %1_ENDERECO,\n"
                              "  %2_cidade %1_MUNICIPIO, %2_uf %1_UF, CASE WHEN %2_id_entidade IS NOT NULL\n"
                              "    THEN %2_xpais END %1_PAIS, %2_cep %1_CEP,\n"
                              "  COALESCE(%2_cnpj, %2_cpf) %1_CNPJ_CPF, %2_ie %1_IE, %2_fone %1_FONE,\n")
                   .arg(c, v);
    }
    // The text ends in a comma, so the caller must put another column right after it.
    return sql;
}

} // namespace

// One row per CT-e of the key the parameter MANUAL chooses (0: key 5, 1: key
// 25), its first driver and toll voucher, its own first insurance and its own
// first cargo quantity (a CT-e of type 0 or 3).
QString TF_eDoc::sqlDacteConferencia()
{
    // Built once, on the first call, which is sound because the party table is constant. Each
    // LATERAL subquery is cut by LIMIT 1 and joined ON TRUE, so a CT-e with three drivers still
    // yields one row and one without drivers is kept with nulls. Dropping the limit would multiply
    // the rows of a CT-e, and with them its printed body. The quantity is formatted with four
    // fixed decimals and a comma: 1234.5 becomes "1234,5000". A null ICMS_CST makes the whole CST
    // description null, as || passes nulls on.
    static const QString sql =
        QStringLiteral(
            "SELECT V.ID_CTE, V.SITUACAO, V.CODIGO_EMPRESA, V.EMITENTE_RAZAO_SOCIAL EMITENTE, V.CFOP,\n"
            "  V.NATUREZA_OPERACAO, V.CFOP || ' - ' || COALESCE(V.NATUREZA_OPERACAO, '') CFOP_NATUREZA,\n"
            "  V.FORMA_PAGAMENTO, V.MODELO, V.SERIE, V.NUMERO_DOCUMENTO, V.DATA_EMISSAO, V.TIPO_IMPRESSAO,\n"
            "  V.FORMA_EMISSAO, SUBSTR(V.CHAVE_ACESSO, 44, 1) DIGITO_VERIFICADOR, V.AMBIENTE, V.TIPO_CTE,\n"
            "  V.VERSAO_PROCESSO, V.CHAVE_CTE_REFERENCIADO, V.CHAVE_ACESSO,\n"
            "  CONCAT_WS(' - ', V.INICIO_CIDADE, V.INICIO_UF) DESCRICAO_ORIGEM,\n"
            "  CONCAT_WS(' - ', V.FIM_CIDADE, V.FIM_UF) DESCRICAO_DESTINO,\n") +
        colunasParticipantes() +
        QStringLiteral(
            "  V.EMITENTE_RAZAO_SOCIAL EMPRESA_NOME,\n"
            "  NULLIF(CONCAT_WS(' - ', NULLIF(CONCAT_WS(', ', V.EMITENTE_ENDERECO, V.EMITENTE_NUMERO), ''),\n"
            "    V.EMITENTE_BAIRRO), '') EMPRESA_ENDERECO,\n"
            "  CONCAT_WS(' - ', V.EMITENTE_CIDADE, V.EMITENTE_UF) EMPRESA_MUNICIPIO,\n"
            "  V.EMITENTE_FONE EMPRESA_FONE, V.EMITENTE_CEP EMPRESA_CEP, V.EMITENTE_CNPJ EMPRESA_CNPJ,\n"
            "  V.EMITENTE_IE EMPRESA_IE,\n"
            "  V.ICMS_CST || ' - ' || CASE V.ICMS_CST WHEN '00' THEN 'Tributação normal do ICMS'\n"
            "    WHEN '20' THEN 'Tributação com BC reduzida do ICMS' WHEN '40' THEN 'ICMS isento'\n"
            "    WHEN '41' THEN 'ICMS não tributado' WHEN '51' THEN 'ICMS diferido'\n"
            "    WHEN '60' THEN 'ICMS cobrado anteriormente por substituição tributária'\n"
            "    WHEN '90' THEN 'ICMS outros' ELSE '' END DESCRICAO_CST_ICMS,\n"
            "  V.ICMS_BASE ICMS_BASE_CALCULO, V.ICMS_ALIQUOTA, V.ICMS_PERC_REDUCAO_BC ICMS_ALIQUOTA_REDUCAO,\n"
            "  V.ICMS_VALOR, V.VALOR_TOTAL_CARGA, V.VALOR_RECEBER VALOR_PRESTACAO_SERV_RECEBER,\n"
            "  V.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_PREST_SERVICO_TOTAL, V.SUBST_VALOR CTESUB_VALOR_DOCUMENTO,\n"
            "  SG.NOME_SEGURADORA, SG.RESPONSAVEL, SG.NUMERO_APOLICE, SG.NUMERO_AVERBACAO,\n"
            "  CG.Q_CARGA, CG.TPMED, V.PRODUTO_PREDOMINANTE,\n"
            "  V.DATA_PREVISAO_ENTREGA MRODO_DATA_PREVISAO_ENTREGA,\n"
            "  CASE V.LOTACAO WHEN 1 THEN 'Sim' ELSE 'Não' END MRODO_LOTACAO, V.RNTRC MRODO_RNTRC,\n"
            "  V.CIOT REGISTRO_CIOT, MO.NOME NOME_MOTORISTA, MO.CPF CPF_MOTORISTA,\n"
            "  VP.CNPJ_FORNECEDOR, VP.NUMERO_COMPRA NUMERO_COMPROVANTE, VP.CNPJ_PAGADOR CNPJ_RESPONSAVEL,\n"
            "  V.OBSERVACOES OBSERVACOES_GERAIS,\n"
            "  CASE V.TIPO_SERVICO WHEN 0 THEN 'Normal' WHEN 1 THEN 'Subcontratação' WHEN 2 THEN 'Redespacho'\n"
            "    WHEN 3 THEN 'Redespacho Intermediário' WHEN 4 THEN 'Serviço Vinculado a Multimodal' END\n"
            "    DESCRICAO_TIPO_SERVICO,\n"
            "  CASE V.TIPO_CTE WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores' WHEN 2 THEN 'Anulação'\n"
            "    WHEN 3 THEN 'Substituto' END DESCRICAO_TIPO_CTE,\n"
            "  CASE V.TOMADOR_PAPEL WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor' WHEN 2 THEN 'Recebedor'\n"
            "    WHEN 3 THEN 'Destinatário' WHEN 4 THEN 'Outros' END DESCRICAO_TOMADOR\n"
            "  FROM ORVIK_FIS.V_CTE V\n"
            "  JOIN ORVIK.CLAUSULA_IN CI ON CI.NUMERO = V.ID_CTE\n"
            "   AND CI.CHAVE = CASE WHEN :MANUAL = 1 THEN 25 ELSE 5 END\n"
            "  LEFT JOIN LATERAL (\n"
            "    SELECT M.NOME, M.CPF FROM ORVIK_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = V.ID_CTE\n"
            "     ORDER BY M.ID_CTE_MOTORISTA LIMIT 1) MO ON TRUE\n"
            "  LEFT JOIN LATERAL (\n"
            "    SELECT P.CNPJ_FORNECEDOR, P.NUMERO_COMPRA, P.CNPJ_PAGADOR FROM ORVIK_FIS.CTE_VALE_PEDAGIO P\n"
            "     WHERE P.ID_CTE = V.ID_CTE ORDER BY P.ID_CTE_VALE_PEDAGIO LIMIT 1) VP ON TRUE\n"
            "  LEFT JOIN LATERAL (\n"
            "    SELECT SE.NOME NOME_SEGURADORA, CASE S.RESPONSAVEL_SEGURO WHEN 0 THEN 'Remetente'\n"
            "      WHEN 1 THEN 'Expedidor' WHEN 2 THEN 'Recebedor' WHEN 3 THEN 'Destinatário'\n"
            "      WHEN 4 THEN 'Emitente do CT-e' WHEN 5 THEN 'Tomador de Serviço' END RESPONSAVEL,\n"
            "      S.NUMERO_APOLICE, S.NUMERO_AVERBACAO\n"
            "      FROM ORVIK_FIS.CTE_SEGURO S LEFT JOIN ORVIK_FIS.SEGURADORA SE ON SE.ID_SEGURADORA = S.ID_SEGURADORA\n"
            "     WHERE S.ID_CTE = V.ID_CTE ORDER BY S.ID_CTE_SEGURO LIMIT 1) SG ON TRUE\n"
            "  LEFT JOIN LATERAL (\n"
            "    SELECT REPLACE(TO_CHAR(G.QUANTIDADE, 'FM999999999990.0000'), '.', ',') Q_CARGA, G.TIPO_MEDIDA TPMED\n"
            "      FROM ORVIK_FIS.CTE_CARGA G WHERE G.ID_CTE = V.ID_CTE AND V.TIPO_CTE IN (0, 3)\n"
            "     ORDER BY G.ID_CTE_CARGA LIMIT 1) CG ON TRUE\n"
            " ORDER BY V.NUMERO_DOCUMENTO, V.ID_CTE");
    // The text still holds the parameter MANUAL, which has to be bound before opening. Any value
    // other than 1, null included, falls to the ELSE and reads key 5.
    return sql;
}

// The CT-e's documents in the order of their keys: an NF-e by its key and
// number, a paper note by its issuer's CNPJ and series/number.
const char *const TF_eDoc::kSqlDocDacte =
    "SELECT CASE WHEN NULLIF(TRIM(D.CHAVE_ACESSO), '') IS NOT NULL\n"
    "         THEN 'CHAVE: ' || D.CHAVE_ACESSO || ' NF ' || SUBSTR(D.CHAVE_ACESSO, 26, 9) END DESC_DOC_NFE,\n"
    "       CASE WHEN NULLIF(TRIM(D.CHAVE_ACESSO), '') IS NOT NULL THEN 'NFe' ELSE 'NF' END TP_DOC,\n"
    "       COALESCE(R.CNPJ, R.CPF, E.CNPJ, E.CPF) RETIRADA_CNPJ,\n"
    "       COALESCE(D.SERIE, '') || '/' || COALESCE(D.NUMERO_DOCUMENTO, '') DESC_NF,\n"
    "       D.CHAVE_ACESSO NFE_CHAVE_ACESSO\n"
    "  FROM ORVIK_FIS.CTE_DOCUMENTO D\n"
    "  JOIN ORVIK_FIS.CTE C ON C.ID_CTE = D.ID_CTE\n"
    "  LEFT JOIN ORVIK_FIS.V_CTE_ENTIDADE R ON R.ID_ENTIDADE = D.ID_ENTIDADE_RETIRADA\n"
    "  LEFT JOIN ORVIK_FIS.V_CTE_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE_REMETENTE\n"
    " WHERE D.ID_CTE = :ID_CTE\n"
    " ORDER BY D.CHAVE_ACESSO, D.ID_CTE_DOCUMENTO";

// The service components by the material's name, then the tariff: per cargo
// line in kilograms (in thousands) or tonnes, the components' total divided
// by the quantity, summed (0 when there is no such line).
const char *const TF_eDoc::kSqlServicoDacte =
    "SELECT DESCRICAO_TIPO_DESPESA, VALOR, ORDEM FROM (\n"
    "  SELECT COALESCE(M.NOME, M.DESCRICAO) DESCRICAO_TIPO_DESPESA, C.VALOR, 0 ORDEM, C.ID_CTE_COMPONENTE SEQ\n"
    "    FROM ORVIK_FIS.CTE_COMPONENTE C\n"
    "    LEFT JOIN ORVIK_MAT.MATERIAL M ON M.CODIGO_MATERIAL = C.CODIGO_MATERIAL\n"
    "   WHERE C.ID_CTE = :ID_CTE\n"
    "  UNION ALL\n"
    "  SELECT 'TARIFA', COALESCE((\n"
    "    SELECT SUM(CASE WHEN COALESCE(G.QUANTIDADE, 0) = 0 THEN 0\n"
    "                    ELSE (SELECT COALESCE(SUM(K.VALOR), 0) FROM ORVIK_FIS.CTE_COMPONENTE K WHERE K.ID_CTE = :ID_CTE)\n"
    "                         / CASE WHEN G.CODIGO_UNIDADE = '01' THEN G.QUANTIDADE / 1000 ELSE G.QUANTIDADE END END)\n"
    "      FROM ORVIK_FIS.CTE_CARGA G\n"
    "     WHERE G.ID_CTE = :ID_CTE AND G.CODIGO_UNIDADE IN ('01', '02')), 0), 1, 0) S\n"
    " ORDER BY ORDEM, SEQ";

// The vehicles of one CT-e by plate. A null or empty owner's RNTRC falls back to the one of the
// CT-e, and every ownership type but 'T', null included, is shown as "Próprio".
const char *const TF_eDoc::kSqlDacteTransportador =
    "SELECT COALESCE(NULLIF(V.PROPRIETARIO_RNTRC, ''), C.RNTRC) RNTRC, V.UF_PLACA UF, V.PLACA,\n"
    "       CASE V.TIPO_PROPRIEDADE_VEICULO WHEN 'T' THEN 'Terceiro' ELSE 'Próprio' END TIPO\n"
    "  FROM ORVIK_FIS.CTE_VEICULO V\n"
    "  JOIN ORVIK_FIS.CTE C ON C.ID_CTE = V.ID_CTE\n"
    " WHERE V.ID_CTE = :ID_CTE\n"
    " ORDER BY V.PLACA";

// Builds the layout and hooks; the rows are read later, while the report runs. The hooks keep
// references to the four queries, so these must outlive the returned report. ctes drives the
// pages, and the other three are detail queries that need a parameter ID_CTE and are reopened for
// each CT-e. manual changes the titles, leaves out the access key and lets the tariff row through;
// it does not choose the rows, so it has to agree with the MANUAL bound in ctes.
std::unique_ptr<report::Report> TF_eDoc::relatorioDacteConferencia(Query &ctes, Query &documentos, Query &servicos,
                                                                   Query &veiculos, bool manual)
{
    using namespace report;
    auto r = std::make_unique<Report>(manual ? Tr("Conhecimento Transporte") : Tr("DACTE"));
    // The items below reach 194 across, which with the two side margins of 8 makes 210.
    r->Page.Margins = QMarginsF(8, 8, 8, 8);
    r->SetDataSet(ctes);
    // The sheet counter numbers the CT-e of one run of the report.
    auto pagina = std::make_shared<int>(0);
    // The counter is held by a shared_ptr because this hook and the header's both run after this
    // function has returned. Without the reset, a second run over three CT-e would start at 4
    // instead of 1.
    r->BeforePrint = [pagina](Report &) { *pagina = 0; };

    // Closes before setting the parameter, so that Open fetches the rows of the new CT-e instead
    // of keeping those of the previous one.
    auto reabre = [](Query &q, const QVariant &id) {
        q.Close();
        q.ParamByName(QStringLiteral("ID_CTE")).SetValue(id);
        q.Open();
    };
    // Puts a small title and, 3 below it, the data field. It returns the field and not the title,
    // so a Format or AlignRight chained to the call acts on the value alone. Titles arrive as
    // plain char pointers and are translated here, which is why the callers mark them with
    // QT_TRANSLATE_NOOP.
    auto campo = [](Band &b, double x, double y, double largura, const char *titulo, const char *nome) -> DataItem & {
        b.Label(x, y, largura, Tr(titulo)).FontSize(6);
        return b.Text(x, y + 3, largura, QLatin1String(nome)).FontSize(7);
    };

    // Breaks on ID_CTE and not on the document number, since two CT-e may share a number. The
    // query sorts by number and then by ID_CTE, which keeps the rows of a group together.
    Group &cte = r->AddGroup("ID_CTE");
    cte.NewPage = true;
    Band &cabecalho = cte.Header(40);
    ImageItem &logo = cabecalho.Image(0, 0, 30, 20).Fitting(ImageFit::KeepAspect);
    logo.Named(QStringLiteral("ppImageDacte"));
    // The logo is loaded by the hook when the image is about to print, not while the layout is
    // being built.
    logo.BeforePrint = [](ImageItem &i) { carregarLogoRelatorio(i); };
    cabecalho.Text(32, 0, 86, "EMPRESA_NOME").Bold().FontSize(9);
    cabecalho.Text(32, 5, 86, "EMPRESA_ENDERECO").FontSize(7);
    cabecalho.Text(32, 9, 86, "EMPRESA_MUNICIPIO").FontSize(7);
    cabecalho.Label(32, 13, 10, Tr("Fone:")).FontSize(7);
    cabecalho.Text(42, 13, 30, "EMPRESA_FONE").FontSize(7);
    cabecalho.Label(74, 13, 10, Tr("CEP")).FontSize(7);
    cabecalho.Text(84, 13, 30, "EMPRESA_CEP").FontSize(7);
    // From here to the end of the header, manual decides the wording: the bill typed by hand must
    // not call itself a DACTE.
    cabecalho.Label(120, 0, 74, manual ? Tr("CT") : Tr("DACTE")).Bold().FontSize(13).AlignCenter();
    cabecalho.Label(120, 7, 74,
                    manual ? Tr("Conhecimento Transporte ") : Tr("Documento Auxiliar de Conhecimento Transporte Eletrônico"))
        .FontSize(7)
        .AlignCenter();
    cabecalho.Label(120, 12, 74, Tr("RODOVIÁRIO")).Bold().FontSize(8).AlignCenter();
    campo(cabecalho, 0, 22, 20, QT_TRANSLATE_NOOP("TF_eDoc", "MODELO"), "MODELO");
    campo(cabecalho, 22, 22, 16, QT_TRANSLATE_NOOP("TF_eDoc", "SÉRIE"), "SERIE");
    campo(cabecalho, 40, 22, 28, QT_TRANSLATE_NOOP("TF_eDoc", "NÚMERO"), "NUMERO_DOCUMENTO");
    cabecalho.Label(70, 22, 14, Tr("FL")).FontSize(6);
    // Created without a caption; the header's hook fills it for each CT-e. The reference captured
    // there points to an item of this report, so it is valid only as long as the report is.
    LabelItem &folha = cabecalho.Label(70, 25, 14, QString());
    folha.Named(QStringLiteral("ppLabelPagina")).FontSize(7);
    // Each CT-e: its documents and components, and the next sheet.
    cabecalho.BeforePrint = [&ctes, &documentos, &servicos, reabre, pagina, &folha](Band &) {
        // Read from the current row of ctes at print time. The header comes before the body, so
        // documents and components are already positioned when their subreports start.
        const QVariant id = ctes.FieldByName("ID_CTE").Value();
        reabre(documentos, id);
        reabre(servicos, id);
        ++*pagina;
        // The third CT-e of a run shows "1/3".
        folha.Caption = QStringLiteral("1/") + QString::number(*pagina);
    };
    campo(cabecalho, 86, 22, 34, QT_TRANSLATE_NOOP("TF_eDoc", "DATA E HORA DE EMISSÃO"), "DATA_EMISSAO")
        .Format(QStringLiteral("dd/mm/yyyy hh:nn"));
    // The access key and the line about consulting it online are left out of the bill typed by
    // hand.
    if (!manual) {
        campo(cabecalho, 122, 22, 72, QT_TRANSLATE_NOOP("TF_eDoc", "CHAVE DE ACESSO"), "CHAVE_ACESSO");
        cabecalho.Label(0, 31, 194,
                        Tr("Consulta de autenticidade no portal nacional do CT-e ou no site da Sefaz Autorizadora"))
            .FontSize(6);
    }
    cabecalho.HLine(37);

    // The 200 is provisional; the real height is set at the end, once y has passed every block.
    Band &corpo = r->Detail(200);
    // The vehicles are reopened with the body, ahead of the subreport at its foot that lists them.
    corpo.BeforePrint = [&ctes, &veiculos, reabre](Band &) { reabre(veiculos, ctes.FieldByName("ID_CTE").Value()); };
    campo(corpo, 0, 0, 40, QT_TRANSLATE_NOOP("TF_eDoc", "TIPO DO CT-E"), "DESCRICAO_TIPO_CTE");
    campo(corpo, 42, 0, 40, QT_TRANSLATE_NOOP("TF_eDoc", "TIPO DO SERVIÇO"), "DESCRICAO_TIPO_SERVICO");
    campo(corpo, 84, 0, 30, QT_TRANSLATE_NOOP("TF_eDoc", "TOMADOR DO SERVIÇO"), "DESCRICAO_TOMADOR");
    campo(corpo, 116, 0, 78, QT_TRANSLATE_NOOP("TF_eDoc", "CFOP - NATUREZA DA OPERAÇÃO"), "CFOP_NATUREZA");
    campo(corpo, 0, 8, 96, QT_TRANSLATE_NOOP("TF_eDoc", "ORIGEM DA PRESTAÇÃO"), "DESCRICAO_ORIGEM");
    campo(corpo, 98, 8, 96, QT_TRANSLATE_NOOP("TF_eDoc", "DESTINO DA PRESTAÇÃO"), "DESCRICAO_DESTINO");
    // Parallel to kParticipantes, entry by entry. A party added there needs its title here at the
    // same position, or the loop below would read past this array.
    const char *const titulosParticipantes[] = {
        QT_TRANSLATE_NOOP("TF_eDoc", "TOMADOR DO SERVIÇO"), QT_TRANSLATE_NOOP("TF_eDoc", "REMETENTE"),
        QT_TRANSLATE_NOOP("TF_eDoc", "EXPEDIDOR"), QT_TRANSLATE_NOOP("TF_eDoc", "RECEBEDOR"),
        QT_TRANSLATE_NOOP("TF_eDoc", "DESTINATÁRIO")};
    // y is the running top of the next block and everything below depends on it. Five parties of
    // 13 each take it from 17 to 17 + 5 * 13 = 82.
    double y = 17;
    for (size_t i = 0; i < std::size(kParticipantes); ++i, y += 13) {
        // The field names are composed at run time, such as TOMADOR_NOME or TOMADOR_IE, so a
        // suffix renamed in colunasParticipantes must be renamed here too.
        const QString p = QLatin1String(kParticipantes[i].coluna);
        corpo.Label(0, y, 36, Tr(titulosParticipantes[i])).Bold().FontSize(6);
        corpo.Text(36, y, 100, p + QStringLiteral("_NOME")).FontSize(7);
        corpo.Label(138, y, 16, Tr("CNPJ/CPF")).FontSize(6);
        corpo.Text(154, y, 40, p + QStringLiteral("_CNPJ_CPF")).FontSize(7);
        corpo.Text(36, y + 4, 100, p + QStringLiteral("_ENDERECO")).FontSize(7);
        corpo.Label(138, y + 4, 16, Tr("INSC. EST.")).FontSize(6);
        corpo.Text(154, y + 4, 40, p + QStringLiteral("_IE")).FontSize(7);
        corpo.Text(36, y + 8, 50, p + QStringLiteral("_MUNICIPIO")).FontSize(7);
        corpo.Text(88, y + 8, 8, p + QStringLiteral("_UF")).FontSize(7);
        corpo.Text(98, y + 8, 20, p + QStringLiteral("_CEP")).FontSize(7);
        corpo.Text(120, y + 8, 28, p + QStringLiteral("_PAIS")).FontSize(7);
        corpo.Label(150, y + 8, 10, Tr("FONE")).FontSize(6);
        corpo.Text(160, y + 8, 34, p + QStringLiteral("_FONE")).FontSize(7);
    }
    // y = 82: cargo and insurance
    campo(corpo, 0, y, 80, QT_TRANSLATE_NOOP("TF_eDoc", "PRODUTO PREDOMINANTE"), "PRODUTO_PREDOMINANTE");
    campo(corpo, 82, y, 36, QT_TRANSLATE_NOOP("TF_eDoc", "VALOR TOTAL DA CARGA"), "VALOR_TOTAL_CARGA")
        .Format(QLatin1String(kValor));
    campo(corpo, 120, y, 20, QT_TRANSLATE_NOOP("TF_eDoc", "TIPO MEDIDA"), "TPMED");
    campo(corpo, 142, y, 52, QT_TRANSLATE_NOOP("TF_eDoc", "QUANTIDADE"), "Q_CARGA");
    y += 8;
    campo(corpo, 0, y, 60, QT_TRANSLATE_NOOP("TF_eDoc", "NOME DA SEGURADORA"), "NOME_SEGURADORA");
    campo(corpo, 62, y, 40, QT_TRANSLATE_NOOP("TF_eDoc", "RESPONSÁVEL"), "RESPONSAVEL");
    campo(corpo, 104, y, 40, QT_TRANSLATE_NOOP("TF_eDoc", "NÚMERO DA APÓLICE"), "NUMERO_APOLICE");
    campo(corpo, 146, y, 48, QT_TRANSLATE_NOOP("TF_eDoc", "NÚMERO DA AVERBAÇÃO"), "NUMERO_AVERBACAO");
    y += 9;

    // Runs over the documents the header opened for this CT-e, and starts at y = 99.
    Report &docs = corpo.SubReport(0, y, documentos);
    Band &docTitulos = docs.ColumnHeader(4);
    docTitulos.Label(0, 0, 20, Tr("TP DOC.")).Bold().FontSize(6);
    docTitulos.Label(22, 0, 40, Tr("CNPJ/CPF EMITENTE")).Bold().FontSize(6);
    docTitulos.Label(64, 0, 60, Tr("SÉRIE/NRO. DOCUMENTO")).Bold().FontSize(6);
    Band &doc = docs.Detail(4);
    doc.Text(0, 0, 20, "TP_DOC").FontSize(7);
    DataItem &cnpj = doc.Text(22, 0, 40, "RETIRADA_CNPJ").FontSize(7);
    DataItem &serieNumero = doc.Text(64, 0, 40, "DESC_NF").FontSize(7);
    // Occupies the same strip as the issuer and series fields, 22 to 192 across, so the two
    // layouts must never be visible together.
    DataItem &chave = doc.Text(22, 0, 170, "DESC_DOC_NFE").FontSize(7);
    // An NF-e shows its key; a paper note its issuer and series/number.
    doc.BeforePrint = [&documentos, &cnpj, &serieNumero, &chave](Band &) {
        // Tests the key as the query does, where a blank key counts as none, so the fields shown
        // agree with TP_DOC.
        const bool comChave = !documentos.FieldByName("NFE_CHAVE_ACESSO").AsString().trimmed().isEmpty();
        // Both sides are set on every row, because a visibility left over from the previous
        // document would otherwise stay.
        cnpj.Visible = serieNumero.Visible = !comChave;
        chave.Visible = comChave;
    };
    // Just 1 is added for the subreport: the height of its rows depends on the data and is not
    // part of this sum. The components and the vehicles are treated alike.
    y += 1;

    Report &componentes = corpo.SubReport(0, y, servicos);
    Band &compTitulos = componentes.ColumnHeader(4);
    compTitulos.Label(0, 0, 60, Tr("NOME")).Bold().FontSize(6);
    compTitulos.Label(62, 0, 30, Tr("VALOR")).Bold().FontSize(6).AlignRight();
    Band &componente = componentes.Detail(4);
    componente.Text(0, 0, 60, "DESCRICAO_TIPO_DESPESA").FontSize(7);
    componente.Text(62, 0, 30, "VALOR").Format(QLatin1String(kValor)).AlignRight().FontSize(7);
    // The tariff row belongs to the bill typed by hand.
    componente.BeforePrint = [&servicos, manual](Band &b) {
        // ORDEM is 0 for a component and 1 for the tariff, which the query appends to every CT-e,
        // even one without components. The DACTE therefore fetches that row and hides it. The
        // value is assigned on each row, so a hidden band comes back for the next CT-e.
        b.Visible = manual || servicos.FieldByName("ORDEM").AsInteger() == 0;
    };
    y += 1;
    campo(corpo, 0, y, 50, QT_TRANSLATE_NOOP("TF_eDoc", "VALOR TOTAL DO SERVIÇO"), "VALOR_PREST_SERVICO_TOTAL")
        .Format(QLatin1String(kValor));
    campo(corpo, 52, y, 50, QT_TRANSLATE_NOOP("TF_eDoc", "VALOR A RECEBER"), "VALOR_PRESTACAO_SERV_RECEBER")
        .Format(QLatin1String(kValor));
    y += 8;
    corpo.Label(0, y, 120, Tr("INFORMAÇÕES RELATIVAS AO IMPOSTO")).Bold().FontSize(7);
    y += 4;
    campo(corpo, 0, y, 70, QT_TRANSLATE_NOOP("TF_eDoc", "SITUAÇÃO TRIBUTÁRIA"), "DESCRICAO_CST_ICMS");
    // Title, column and left edge of the figures to the right of the CST description; they share
    // one line, one width and one mask.
    const struct {
        const char *titulo, *nome;
        double x;
    } impostos[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "BASE DE CÁLCULO"), "ICMS_BASE_CALCULO", 72},
        {QT_TRANSLATE_NOOP("TF_eDoc", "ALÍQ ICMS"), "ICMS_ALIQUOTA", 98},
        {QT_TRANSLATE_NOOP("TF_eDoc", "VALOR ICMS"), "ICMS_VALOR", 120},
        {QT_TRANSLATE_NOOP("TF_eDoc", "% RED. BC ICMS"), "ICMS_ALIQUOTA_REDUCAO", 146},
        {QT_TRANSLATE_NOOP("TF_eDoc", "VALOR SUBST."), "CTESUB_VALOR_DOCUMENTO", 170},
    };
    // AlignRight reaches the value only, so the titles stay at the left edge of their fields.
    for (const auto &i : impostos)
        campo(corpo, i.x, y, 24, i.titulo, i.nome).Format(QLatin1String(kValor)).AlignRight();
    y += 9;
    campo(corpo, 0, y, 36, QT_TRANSLATE_NOOP("TF_eDoc", "DATA PREVISTA DE ENTREGA"), "MRODO_DATA_PREVISAO_ENTREGA")
        .Format(QStringLiteral("dd/mm/yyyy"));
    campo(corpo, 38, y, 16, QT_TRANSLATE_NOOP("TF_eDoc", "LOTAÇÃO"), "MRODO_LOTACAO");
    campo(corpo, 56, y, 30, QT_TRANSLATE_NOOP("TF_eDoc", "RNTRC DA EMPRESA"), "MRODO_RNTRC");
    campo(corpo, 88, y, 30, QT_TRANSLATE_NOOP("TF_eDoc", "CIOT"), "REGISTRO_CIOT");
    campo(corpo, 120, y, 50, QT_TRANSLATE_NOOP("TF_eDoc", "NOME DO MOTORISTA"), "NOME_MOTORISTA");
    campo(corpo, 172, y, 22, QT_TRANSLATE_NOOP("TF_eDoc", "CPF DO MOTORISTA"), "CPF_MOTORISTA");
    y += 8;
    campo(corpo, 0, y, 40, QT_TRANSLATE_NOOP("TF_eDoc", "CNPJ FORNECEDOR"), "CNPJ_FORNECEDOR");
    campo(corpo, 42, y, 40, QT_TRANSLATE_NOOP("TF_eDoc", "NÚMERO COMPROVANTE"), "NUMERO_COMPROVANTE");
    campo(corpo, 84, y, 40, QT_TRANSLATE_NOOP("TF_eDoc", "CNPJ RESPONSÁVEL"), "CNPJ_RESPONSAVEL");
    corpo.Label(126, y, 68, Tr("IDENTIFICAÇÃO DOS LACRES EM TRÂNSITO")).FontSize(6);
    y += 9;

    Report &frota = corpo.SubReport(0, y, veiculos);
    Band &frotaTitulos = frota.ColumnHeader(4);
    // One table feeds both the heading and the row, so a column cannot drift away from its title
    // when it is moved.
    const struct {
        const char *titulo, *nome;
        double x, largura;
    } colunasVeiculo[] = {
        {QT_TRANSLATE_NOOP("TF_eDoc", "RNTRC"), "RNTRC", 0, 30},
        {QT_TRANSLATE_NOOP("TF_eDoc", "UF"), "UF", 32, 10},
        {QT_TRANSLATE_NOOP("TF_eDoc", "PLACA"), "PLACA", 44, 24},
        {QT_TRANSLATE_NOOP("TF_eDoc", "TIPO"), "TIPO", 70, 30},
    };
    Band &veiculo = frota.Detail(4);
    for (const auto &c : colunasVeiculo) {
        frotaTitulos.Label(c.x, 0, c.largura, Tr(c.titulo)).Bold().FontSize(6);
        veiculo.Text(c.x, 0, c.largura, QLatin1String(c.nome)).FontSize(7);
    }
    y += 1;
    corpo.Label(0, y, 60, Tr("OBSERVAÇÕES")).Bold().FontSize(6);
    // The notes start 3 below their title; with the 12 added next, the layout gives them 9 before
    // the marks begin.
    corpo.Memo(0, y + 3, 194, "OBSERVACOES_GERAIS").FontSize(7);
    y += 12;
    // The marks of a document without fiscal validity.
    const char *const marcas[] = {QT_TRANSLATE_NOOP("TF_eDoc", "Documento"), QT_TRANSLATE_NOOP("TF_eDoc", "sem"),
                                  QT_TRANSLATE_NOOP("TF_eDoc", "Valor Fiscal")};
    // Printed in both modes, one below the other: the marks start at 152, 162 and 172, leaving y
    // at 182.
    for (const char *m : marcas) {
        corpo.Label(0, y, 194, Tr(m)).Bold().FontSize(20).Colored(QColor(150, 150, 150)).AlignCenter();
        y += 10;
    }
    // Replaces the provisional 200 by the height in fact used, 182 with the present blocks. A
    // block added above has to advance y, or it will overlap the next one and be missing from this
    // height.
    corpo.Height = y;
    return r;
}
