/*
 * Sends a sales coupon to the SAT through the e-document manager, then queries, cancels or prints
 * it over HTTP. The TSAT constructor loads the point of sale and coupon settings; enviarCFESat
 * turns the coupon into tx2 text, posts it, stores the text, checks the reply, and then calls
 * ConsultarCFeSAT and ImprimirCFE. TF_SAT, held in F_SAT and created on demand by Holder, supplies
 * the second database connection, the HTTP client and the timeouts. Replies are delimited text
 * read by position into FStat, FChave, FDescricao and similar fields, which the next reply
 * overwrites, so the order of calls matters.
 */
#include "edoc/dialogs/U_SAT.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/net/Webhooks.API.Conn.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

// Holder fills this pointer and ~TSAT deletes the object, so a reference obtained from Holder must
// not be kept beyond the life of the TSAT that used it.
TF_SAT *F_SAT = nullptr;

namespace {

// Gives the free functions and the non-Qt code here the translation context "TSAT".
QString tr(const char *text) { return QCoreApplication::translate("TSAT", text); }

// The two status codes the code acts on. They are compared as text, so the leading zero counts.
const QString kCodigoAutorizado = QStringLiteral("06000");
const QString kCodigoCancelado = QStringLiteral("07000");

// Encodes one query value, not a whole address: "A B&C" becomes "A%20B%26C", so the ampersand
// cannot start another parameter.
QString Codifica(const QString &v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

// The coupon's point of sale, parameters and buyer address.
const QStringList kDadosCupom = {
    "SELECT PDV.SAT_PORTA, PDV.SAT_IP, PDV.SEQUENCIAL_PDV, PDV.NFCE_IMPRESSORA, PDV.SAT_SERIE, PDV.SAT_VERSAO,",
    "  PDV.SAT_SIGN_AC, PDV.FORMA_IMPRESSAO, C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER,",
    "  C.TIPO_EMISSAO_NFCE, C.CODIGO_EMPRESA, PAR.SAT_DELIMITADOR, PAR.CNPJ_SOFTWARE_HOUSE,",
    "  PE.SAT_ID_MODELO_DOCUMENTO,",
    "  CASE WHEN C.CPF = '00000000000' THEN 0 ELSE 1 END INFORMADO_CLIENTE,",
    "  CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO ELSE CL.ENDERECO END ENDERECO_CLIENTE,",
    "  CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO ELSE CL.BAIRRO END BAIRRO_CLIENTE,",
    "  INITCAP(CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CP.DESCRICAO ELSE CI.DESCRICAO END) MUNICIPIO_CLIENTE,",
    "  CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CP.UF ELSE CI.UF END UF_CLIENTE",
    "FROM ORVIK_PDV.CUPOM C",
    "JOIN ORVIK_PDV.PDV PDV ON PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV",
    "LEFT JOIN ORVIK_PDV.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "LEFT JOIN ORVIK_PDV.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "LEFT JOIN ORVIK_PDV.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE",
    "LEFT JOIN ORVIK_PDV.CEP CE ON CE.CEP = CL.CEP",
    "LEFT JOIN ORVIK_PDV.CIDADE CI ON CI.ID_CIDADE = CE.ID_CIDADE",
    "LEFT JOIN ORVIK_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL",
    "LEFT JOIN ORVIK_PDV.CIDADE CP ON CP.ID_CIDADE = PR.ID_CIDADE",
    "WHERE C.ID_CUPOM = :ID_CUPOM"};

// Header tags of a coupon; "test" is the company's test environment.
const QStringList kCabecalho = {
    "WITH X AS (SELECT C.*, PAR.CNPJ_SOFTWARE_HOUSE, PDV.SAT_VERSAO, PDV.SAT_SIGN_AC, E.CGC, E.INSCRICAO_ESTADUAL,",
    "    COALESCE(PAR.IDENTIFICACAO_AMBIENTE_NFCE, 1) = 2 TESTE, CL.RAZAO_SOCIAL,",
    "    ORVIK.SO_NUMERO(PR.CNPJ) CNPJ_PROPRIEDADE,",
    "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO ELSE CL.ENDERECO END ENDERECO_COMPRADOR,",
    "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.NUMERO ELSE CL.NUMERO END NUMERO_COMPRADOR,",
    "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO ELSE CL.BAIRRO END BAIRRO_COMPRADOR,",
    "    INITCAP(CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CP.DESCRICAO ELSE CI.DESCRICAO END) MUNICIPIO_COMPRADOR,",
    "    CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CP.UF ELSE CI.UF END UF_COMPRADOR,",
    "    CI.UF UF_CLIENTE",
    "  FROM ORVIK_PDV.CUPOM C",
    "  JOIN ORVIK_PDV.PDV PDV ON PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV",
    "  JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "  LEFT JOIN ORVIK_PDV.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "  LEFT JOIN ORVIK_PDV.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE",
    "  LEFT JOIN ORVIK_PDV.CEP CE ON CE.CEP = CL.CEP",
    "  LEFT JOIN ORVIK_PDV.CIDADE CI ON CI.ID_CIDADE = CE.ID_CIDADE",
    "  LEFT JOIN ORVIK_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL",
    "  LEFT JOIN ORVIK_PDV.CIDADE CP ON CP.ID_CIDADE = PR.ID_CIDADE",
    "  WHERE C.ID_CUPOM = :ID_CUPOM)",
    "SELECT TRIM(SAT_VERSAO) \"versaoDadosEnt_A03\",",
    "  CASE WHEN TESTE THEN '22222222222222' ELSE CNPJ_SOFTWARE_HOUSE END \"CNPJ_B11\",",
    "  TRIM(SAT_SIGN_AC) \"signAC_B12\",",
    "  LPAD(CAST(SEQUENCIAL_PDV AS varchar), 3, '0') \"numeroCaixa_B14\",",
    "  CASE WHEN TESTE THEN '11111111111111' ELSE LPAD(COALESCE(ORVIK.SO_NUMERO(CGC), ''), 14, '0') END \"CNPJ_C02\",",
    "  CASE WHEN TESTE THEN '111111111111' ELSE COALESCE(ORVIK.SO_NUMERO(INSCRICAO_ESTADUAL), ' ') END \"IE_C12\",",
    "  ' ' \"IM_C13\", ' ' \"cRegTribISSQN_C15\", 'N' \"indRatISSQN_C16\",",
    "  CASE WHEN CNPJ_PROPRIEDADE IS NULL THEN",
    "    CASE WHEN LENGTH(CPF) = 14 AND CPF <> '00000000000' AND COALESCE(UF_CLIENTE, '') <> 'EX' THEN CPF ELSE ' ' END",
    "  ELSE CASE WHEN CPF IS NOT NULL THEN CNPJ_PROPRIEDADE END END \"CNPJ_E02\",",
    "  CASE WHEN CNPJ_PROPRIEDADE IS NULL AND LENGTH(CPF) < 14 AND CPF <> '00000000000'",
    "    AND COALESCE(UF_CLIENTE, '') <> 'EX' THEN CPF END \"CPF_E03\",",
    "  RAZAO_SOCIAL \"XNOME_E04\",",
    "  CASE WHEN CPF <> '00000000000' THEN ENDERECO_COMPRADOR END \"xLgr_G02\",",
    "  CASE WHEN CPF <> '00000000000' THEN COALESCE(NULLIF(TRIM(NUMERO_COMPRADOR), ''), 'S/N') END \"nro_G03\",",
    "  CAST(NULL AS varchar) \"xCpl_G04\",",
    "  CASE WHEN CPF <> '00000000000' THEN BAIRRO_COMPRADOR END \"xBairro_G05\",",
    "  CASE WHEN CPF <> '00000000000' THEN MUNICIPIO_COMPRADOR END \"xMun_G06\",",
    "  CASE WHEN CPF <> '00000000000' THEN UF_COMPRADOR END \"UF_G07\",",
    "  ORVIK_PDV.FORMAT_VALOR_NFCE(CASE WHEN VALOR_APROXIMADO_TRIBUTOS > 0 THEN VALOR_APROXIMADO_TRIBUTOS",
    "    ELSE VALOR_TOTAL_TRIBUTOS END, 2) \"vCFeLei12741_W22\",",
    "  '#FIM TAGS#' FIM",
    "FROM X"};

// ICMS situations whose origin, situation, rate or CSOSN the item sends.
const char *const kCstsOrigem = "'000','010','020','030','040','041','050','051','060','070','090','100','101','102',"
                                "'110','120','130','140','141','150','151','160','170','190','200','201','202','210',"
                                "'220','230','240','241','250','251','260','270','290','500','900'";
// A situation in this list fills CSOSN_N10 and leaves CST_N07 null. The codes here must also stand
// in kCstsOrigem, or the item would go without its origin tag.
const char *const kCstsSimples = "'101','102','201','202','500','900'";
// Situations that send the ICMS rate. For one left out, such as '060', pICMS_N08 is null and
// GerarTags writes no line for it.
const char *const kCstsAliquota = "'000','010','020','051','070','090','100','110','120','151','170','190','200','210',"
                                  "'220','251','270','290','900'";

// Builds the item query, one row per item, with the column aliases as tag names. It is a function
// because the three situation lists are spliced into the SQL text; they are constants, while the
// coupon id stays a parameter.
QStringList Itens()
{
    const QString origem = QLatin1String(kCstsOrigem), simples = QLatin1String(kCstsSimples),
                  aliquota = QLatin1String(kCstsAliquota);
    // Null columns are how a tag is left out. With PIS situation '03' the base and rate are null
    // and the quantity pair is sent; with '04', '06', '07', '08' or '09' neither pair is; with
    // '01' base and rate go. The PIS and COFINS rates are divided by 100, so 1.65 is formatted
    // from 0.0165, which is why they take four decimals. Discounts are summed, 1.50 and 0.50
    // giving 2.00, and a zero total sends no tag.
    return {
        "SELECT ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_INS) \"nItem_H02\",",
        "  P.CODIGO_PRODUTO \"cProd_I02\", CAST(NULL AS varchar) \"cEAN_I03\", P.DESCRICAO \"xProd_I04\",",
        "  CASE WHEN CF.CODIGO_CLASSIFICACAO = '99' THEN CF.CODIGO_CLASSIFICACAO",
        "    ELSE LPAD(REPLACE(CF.CODIGO_CLASSIFICACAO, '.', ''), 8, '0') END \"NCM_I05\",",
        "  LPAD(REPLACE(CF.CEST, '.', ''), 7, '0') \"CEST_I05C\",",
        "  I.CFOP \"CFOP_I06\", I.UNIDADE \"uCom_I07\",",
        "  ORVIK_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) \"qCom_I08\",",
        "  ORVIK_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 2) \"vUnCom_I09\",",
        "  'A' \"indRegra_I11\",",
        "  CASE WHEN COALESCE(I.DESCONTO, 0) = 0 AND COALESCE(I.DESCONTO_VENDA, 0) = 0 THEN NULL",
        "    ELSE ORVIK_PDV.FORMAT_VALOR_NFCE(COALESCE(I.DESCONTO, 0) + COALESCE(I.DESCONTO_VENDA, 0), 2) END \"vDesc_I12\",",
        "  CASE WHEN COALESCE(I.ACRESCIMO, 0) = 0 AND COALESCE(I.ACRESCIMO_VENDA, 0) = 0 THEN NULL",
        "    ELSE ORVIK_PDV.FORMAT_VALOR_NFCE(COALESCE(I.ACRESCIMO, 0) + COALESCE(I.ACRESCIMO_VENDA, 0), 2) END \"vOutro_I13\",",
        "  ORVIK_PDV.FORMAT_VALOR_NFCE(CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS",
        "    ELSE I.VALOR_TOTAL_TRIBUTOS END, 2) \"VITEM12741_M02\",",
        "  CASE WHEN I.CST_ICMS IN (" + origem + ") THEN",
        "    CASE WHEN I.ORIGEM = 9 THEN '0' ELSE CAST(I.ORIGEM AS varchar) END END \"Orig_N06\",",
        "  CASE WHEN I.CST_ICMS IN (" + origem + ") AND I.CST_ICMS NOT IN (" + simples + ")",
        "    THEN SUBSTR(I.CST_ICMS, 2, 2) END \"CST_N07\",",
        "  CASE WHEN I.CST_ICMS IN (" + aliquota + ") THEN ORVIK_PDV.FORMAT_VALOR_NFCE(I.ALIQUOTA_ICMS, 2) END \"pICMS_N08\",",
        "  CASE WHEN I.CST_ICMS IN (" + simples + ") THEN SUBSTR(I.CST_ICMS, 2, 2) END \"CSOSN_N10\",",
        "  I.CST_PIS \"CST_Q07\",",
        "  CASE WHEN I.CST_PIS NOT IN ('03','04','06','07','08','09')",
        "    THEN ORVIK_PDV.FORMAT_VALOR_NFCE(I.BASE_PIS, 2) END \"vBC_Q08\",",
        "  CASE WHEN I.CST_PIS NOT IN ('03','04','06','07','08','09')",
        "    THEN ORVIK_PDV.FORMAT_VALOR_NFCE(I.ALIQUOTA_PIS / 100, 4) END \"pPIS_Q09\",",
        "  CASE WHEN I.CST_PIS = '03' THEN CAST(I.QUANTIDADE AS varchar) END \"qBCProd_Q11\",",
        "  CASE WHEN I.CST_PIS = '03' THEN ORVIK_PDV.FORMAT_VALOR_NFCE(I.VALOR_PIS, 2) END \"vAliqProd_Q12\",",
        "  I.CST_COFINS \"CST_S07\",",
        "  CASE WHEN I.CST_COFINS NOT IN ('03','04','06','07','08','09')",
        "    THEN ORVIK_PDV.FORMAT_VALOR_NFCE(I.BASE_COFINS, 2) END \"vBC_S08\",",
        "  CASE WHEN I.CST_COFINS NOT IN ('03','04','06','07','08','09')",
        "    THEN ORVIK_PDV.FORMAT_VALOR_NFCE(I.ALIQUOTA_COFINS / 100, 4) END \"pCOFINS_S09\",",
        "  CASE WHEN I.CST_COFINS = '03' THEN ORVIK_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 2) END \"qBCProd_S11\",",
        "  CASE WHEN I.CST_COFINS = '03' THEN ORVIK_PDV.FORMAT_VALOR_NFCE(I.VALOR_COFINS, 2) END \"vAliqProd_S12\",",
        "  CAST(NULL AS varchar) \"vDeducISSQN_U02\", CAST(NULL AS varchar) \"vAliq_U04\",",
        "  CAST(NULL AS varchar) \"cMunFG_U06\", CAST(NULL AS varchar) \"cListServ_U07\",",
        "  CAST(NULL AS varchar) \"cServTribMun_U08\", CAST(NULL AS varchar) \"cNatOp_U09\",",
        "  CAST(NULL AS varchar) \"indIncFisc_U10\", CAST(NULL AS varchar) \"infAdProd_V01\",",
        "  '#FIM TAGS#' FIM",
        "FROM ORVIK_PDV.CUPOM_ITEM I",
        "JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
        "LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL",
        "WHERE I.ID_CUPOM = :ID_CUPOM",
        "ORDER BY I.SEQUENCIAL_INS"};
}

// Payments: card payments made through TEF (a purchase not undone), manual
// payments other than cash, and cash with the change given.
const QStringList kPagamentos = {
    "SELECT F.CODIGO_FORMA_PGTO_SEFAZ \"cMP_WA03\", ORVIK_PDV.FORMAT_VALOR_NFCE(R.VALOR, 2) \"vMP_WA04\",",
    "  CAST(NULL AS varchar) \"cAdmC_WA05\", '#FIM TAGS#' FIM, 1 GRUPO, R.ID_CUPOM_RECEBIMENTO",
    "FROM ORVIK_PDV.CUPOM_RECEBIMENTO R JOIN ORVIK_PDV.FORMA_PAGAMENTO F ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO",
    "WHERE R.ID_CUPOM = :ID_CUPOM AND R.ORIGEM = 'T' AND F.CODIGO_FORMA_PGTO_SEFAZ <> '01'",
    "  AND EXISTS (SELECT 1 FROM ORVIK_PDV.CUPOM_RECEBIMENTO_TEF T",
    "              WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = 'CRT')",
    "  AND NOT EXISTS (SELECT 1 FROM ORVIK_PDV.CUPOM_RECEBIMENTO_TEF T",
    "                  WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = 'CNC')",
    "UNION ALL",
    "SELECT F.CODIGO_FORMA_PGTO_SEFAZ, ORVIK_PDV.FORMAT_VALOR_NFCE(R.VALOR, 2), NULL, '#FIM TAGS#', 2,",
    "  R.ID_CUPOM_RECEBIMENTO",
    "FROM ORVIK_PDV.CUPOM_RECEBIMENTO R JOIN ORVIK_PDV.FORMA_PAGAMENTO F ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO",
    "WHERE R.ID_CUPOM = :ID_CUPOM AND COALESCE(R.ORIGEM, 'M') = 'M' AND F.CODIGO_FORMA_PGTO_SEFAZ <> '01'",
    "UNION ALL",
    "SELECT F.CODIGO_FORMA_PGTO_SEFAZ, ORVIK_PDV.FORMAT_VALOR_NFCE(R.VALOR + COALESCE(C.VALOR_TROCO, 0), 2), NULL,",
    "  '#FIM TAGS#', 3, R.ID_CUPOM_RECEBIMENTO",
    "FROM ORVIK_PDV.CUPOM_RECEBIMENTO R JOIN ORVIK_PDV.FORMA_PAGAMENTO F ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO",
    "JOIN ORVIK_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM",
    "WHERE R.ID_CUPOM = :ID_CUPOM AND COALESCE(R.ORIGEM, 'M') = 'M' AND F.CODIGO_FORMA_PGTO_SEFAZ = '01'",
    "ORDER BY 5, 6"};

// Reads a setting from the environment, where it is kept encrypted, and decrypts it at every call.
QString Configuracao(const char *nome) { return orvik::DecryptStored(qEnvironmentVariable(nome)); }

} // namespace

// Creates the connection object without opening it; Conexao opens it when first needed.
TF_SAT::TF_SAT()
{
    setObjectName(QStringLiteral("F_SAT"));
    ConexaoDBE = new orvik::Database(this, QStringLiteral("ConexaoDBE"));
    ConexaoDBE->setObjectName(QStringLiteral("ConexaoDBE"));
    // The role belongs to the database session, so it is set after every connect. Setting it once
    // at start would lose it when the connection is closed and opened again.
    ConexaoDBE->AfterConnect = [](orvik::Database &db) { db.Execute(QStringLiteral("SET ROLE orvik_user")); };
}

// An exception leaving a destructor would end the program, so a failure to close is swallowed.
// F_SAT is cleared only when it points to this object, which leaves another holder's pointer
// intact.
TF_SAT::~TF_SAT()
{
    try {
        ConexaoDBE->Close();
    } catch (...) {
    }
    if (F_SAT == this)
        F_SAT = nullptr;
}

// Opens the second connection on first use and reopens it if it was closed. The settings have to
// be in place before Open, and the message passed along is for the case where the main connection
// Data_Base does not exist.
orvik::Database &TF_SAT::Conexao()
{
    if (!ConexaoDBE->Connected()) {
        orvik::ConfiguraSegundaConexao(*ConexaoDBE, tr("A conexão do SAT não pôde ser aberta: a conexão da "
                                                        "biblioteca (Data_Base) não existe."));
        ConexaoDBE->Open();
    }
    return *ConexaoDBE;
}

// Replaces accented letters one for one, so the length of the text does not change: "São José"
// becomes "Sao Jose" and "nº 5" becomes "n. 5". Characters outside the table, such as "ñ", pass
// through as they are.
QString TF_SAT::ReplaceCaracteres(const QString &value)
{
    // The two strings are read in parallel, the position in the first giving the letter in the
    // second. They must keep equal length and order, or para.at(i) returns the wrong letter or
    // runs past the end.
    static const QString de = QStringLiteral("áàâãéèêëíìîóòôõúùûüçÁÀÂÃÉÈÊËÍÌÎÓÒÔÕÚÙÛÜÇ");
    static const QString para = QStringLiteral("aaaaeeeeiiioooouuuucAAAAEEEEIIIOOOOUUUUC");
    QString r = value;
    for (QChar &c : r) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para.at(i);
        else if (c == u'º' || c == u'ª')
            c = u'.';
    }
    return r;
}

// Appends the current row to the text as name=value lines, in column order. The caller moves the
// cursor; nothing here advances it.
void TF_SAT::GerarTags(QStringList &arquivo, orvik::Query &Q_Tags)
{
    for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
        orvik::Field &f = Q_Tags.Fields(i);
        // FIM marks the end of the tags. Columns after it, such as GRUPO and ID_CUPOM_RECEBIMENTO
        // in the payments query, serve the sort order and are not sent.
        if (f.FieldName.compare(QLatin1String("FIM"), Qt::CaseInsensitive) == 0)
            break;
        // Null and blank differ: a null column writes no line, while the header's IM_C13, a single
        // space, is trimmed and still goes as "IM_C13=".
        if (f.IsNull())
            continue;
        // A tag has to fit on one line, because enviarCFESat joins the list with line breaks and a
        // break inside a value would read as a new line of the tx2.
        arquivo << f.FieldName + u'=' + JuntaLinhas(ReplaceCaracteres(f.AsString())).trimmed();
    }
}

namespace {
// Creates the shared TF_SAT when there is none, also after a TSAT has deleted the previous one.
// Timeouts changed on the old holder do not carry over to the new one.
TF_SAT &Holder()
{
    if (!F_SAT)
        F_SAT = new TF_SAT();
    return *F_SAT;
}
} // namespace

// Loads everything the later calls need for one coupon and refuses to build the object when a
// setting is missing, so the other methods do not repeat these checks. When it throws, ~TSAT does
// not run, so the holder stays in F_SAT and the next call to Holder reuses it.
TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) : FTipoConexao(tipoConexao)
{
    Holder();
    orvik::Query q;
    q.SetDatabase(&ConexaoLeitura());
    q.RequestLive = false;
    q.SQL.Assign(kDadosCupom);
    q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
    q.Open();
    // With no row for the coupon, every value reads as an empty string and the numbers become 0.
    // An unknown id_cupom is therefore stopped by the port and address check below.
    auto v = [&q](const char *c) { return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(c)).AsString(); };
    FPortaSat = v("SAT_PORTA");
    FIpSat = v("SAT_IP");
    FSequencialPDV = v("SEQUENCIAL_PDV").toDouble();
    FNomeImpressora = v("NFCE_IMPRESSORA");
    FSerie = v("SAT_SERIE");
    FFormaImpressao = v("FORMA_IMPRESSAO");
    FNumeroCupom = v("NUMERO_CUPOM");
    FChave = v("CHAVE_ACESSO");
    FDelimitador = v("SAT_DELIMITADOR");
    FCodigoEmpresa = v("CODIGO_EMPRESA").toDouble();
    // The id goes through an integer because QString::number on a double keeps six significant
    // digits: 12345678 would come out as "1.23457e+07" and match no coupon.
    FIdCupom = QString::number(qint64(id_cupom));

    // Treats a value made of blanks as missing.
    auto exige = [](const QString &valor, const QString &mensagem) {
        if (valor.trimmed().isEmpty())
            throw orvik::Error(mensagem);
    };
    if (FPortaSat.trimmed().isEmpty() || FIpSat.trimmed().isEmpty())
        throw orvik::Error(tr("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, "
                              "aba SAT."));
    // Campos and VerificaException split replies on this text. An empty separator would cut a
    // reply at every character, so the object is not built without one.
    exige(FDelimitador, tr("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado "
                           "na orvik_pdv.parametros campo sat_delimitador."));
    exige(v("CNPJ_SOFTWARE_HOUSE"), tr("O CNPJ da Software House não está parametrizado."));
    exige(v("SAT_VERSAO"), tr("A versão do SAT utilizado não está parametrizada."));
    exige(v("SAT_ID_MODELO_DOCUMENTO"), tr("O modelo de documento utilizado para o SAT não está parametrizado."));
    exige(v("SAT_SIGN_AC"), tr("A assinatura do SAT não está parametrizada."));
    // A CPF of eleven zeros stands for a buyer who was not identified. That coupon sends no
    // address tags, so the address is not required. For the others the values come from the rural
    // property when the coupon has one, and from the client record otherwise.
    if (v("INFORMADO_CLIENTE") == QLatin1String("1")) {
        exige(v("UF_CLIENTE"), tr("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está "
                                  "cadastrado."));
        exige(v("MUNICIPIO_CLIENTE"), tr("O município do cliente não foi informado. Por favor verifique se o "
                                         "município está informado no cadastro do cliente."));
        exige(v("BAIRRO_CLIENTE"), tr("O bairro do cliente não foi informado. Por favor verifique se o bairro está "
                                      "informado no cadastro do cliente."));
        exige(v("ENDERECO_CLIENTE"), tr("O endereço do cliente não foi informado. Por favor verifique se o endereço "
                                        "está informado no cadastro do cliente."));
    }
}

// Sets up the object from a point of sale alone. It fills the address of the manager, the printer,
// the series and the print mode, which is what ImprimirCFE uses; it loads no coupon id, key or
// delimiter.
TSAT::TSAT(double sequencialPDV)
{
    Holder();
    orvik::Query q;
    q.RequestLive = false;
    q.SQL.Assign({"SELECT SAT_PORTA, SAT_IP, SEQUENCIAL_PDV, NFCE_IMPRESSORA, SAT_SERIE, FORMA_IMPRESSAO",
                  "FROM ORVIK_PDV.PDV WHERE SEQUENCIAL_PDV = :PDV"});
    q.ParamByName("PDV").SetAsFloat(sequencialPDV);
    q.Open();
    if (!q.IsEmpty()) {
        FPortaSat = q.FieldByName("SAT_PORTA").AsString();
        FIpSat = q.FieldByName("SAT_IP").AsString();
        FSequencialPDV = q.FieldByName("SEQUENCIAL_PDV").AsFloat();
        FNomeImpressora = q.FieldByName("NFCE_IMPRESSORA").AsString();
        FSerie = q.FieldByName("SAT_SERIE").AsString();
        FFormaImpressao = q.FieldByName("FORMA_IMPRESSAO").AsString();
    }
    // This also catches a point of sale that was not found, since the two fields are then still
    // empty.
    if (FPortaSat.trimmed().isEmpty() || FIpSat.trimmed().isEmpty())
        throw orvik::Error(tr("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, "
                              "aba SAT."));
}

// Deleting the holder closes its connection, and ~TF_SAT has already cleared F_SAT by the time the
// next line runs. A later Holder call starts with a new object and a new connection.
TSAT::~TSAT()
{
    delete F_SAT;
    F_SAT = nullptr;
}

// Chooses the connection for reading: the holder's own for tcDBE, otherwise the library's
// Data_Base, which is looked up by name and not owned here. The choice does not affect writes,
// since GravaTX2 and GravaSituacao use Holder().Conexao() in both cases.
orvik::Database &TSAT::ConexaoLeitura()
{
    if (FTipoConexao == tcDBE)
        return Holder().Conexao();
    orvik::Database *db = orvik::Database::Find(QStringLiteral("Data_Base"));
    if (!db)
        throw orvik::Error(tr("A conexão da biblioteca (Data_Base) não existe."));
    return *db;
}

QString TSAT::Base() const { return orvik::edoc::EnderecoBase(FIpSat, FPortaSat); }

// Performs every call to the manager. The caller passes the path with its query already encoded,
// and a returned response has a successful HTTP status. That says nothing about the coupon:
// refusals can come inside the body, so callers still run VerificaException where it applies and
// test FStat.
orvik::HttpResponse TSAT::Envia(const QByteArray &method, const QString &caminho, const QByteArray &corpo)
{
    TF_SAT &h = Holder();
    orvik::HttpRequest req;
    req.method = method;
    req.url = Base() + caminho;
    // The login travels as a cookie with each request, built again from the settings, so the calls
    // do not depend on an earlier login.
    req.headers = {{"Cookie", orvik::edoc::CookieManager(Configuracao("ORVIK_SAT_CNPJ"), Configuracao("ORVIK_SAT_GRUPO"),
                                                         Configuracao("ORVIK_SAT_USUARIO"),
                                                         Configuracao("ORVIK_SAT_SENHA"))}};
    if (method == "POST")
        req.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain; charset=UTF-8")));
    req.body = corpo;
    req.connectTimeoutMs = h.ConnectTimeoutMs;
    req.timeoutMs = h.TimeoutMs;
    const orvik::HttpResponse resp = h.IdHTTP.send(req);
    // The first 300 characters of the body are quoted, which keeps a long error page from filling
    // the message box.
    if (!resp.ok())
        throw orvik::Error(tr("O Manager respondeu com o status HTTP %1: %2")
                               .arg(resp.status)
                               .arg(QString::fromUtf8(resp.body).left(300)));
    return resp;
}

// Turns a reply that contains the word EXCEPTION, in any case, into an error. With "|" as
// delimiter, "EXCEPTION|x|Falha|y" raises " Falha|y": the first two fields are dropped and
// delimiters inside the message are put back.
void TSAT::VerificaException(const QString &retorno) const
{
    if (!retorno.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive))
        return;
    // The message stands after the second delimiter.
    const QStringList partes = retorno.split(FDelimitador);
    throw orvik::Error(u' ' + partes.mid(2).join(FDelimitador));
}

// Splits a reply into fields. A reply without the delimiter is refused here, because it would come
// back as a single field and leave the status empty with no hint of the real cause.
QStringList TSAT::Campos(const QString &retorno) const
{
    if (!retorno.contains(FDelimitador))
        throw orvik::Error(tr("O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está "
                              "diferente do Delimitador configurado no NeverStop, por favor verifique."));
    return retorno.split(FDelimitador);
}

namespace {
// The reply from the delimiter after field n (1-based) on, that delimiter included.
QString Resto(const QString &retorno, const QString &delimitador, int n)
{
    // Starting at -1 makes the first search begin at position 0. For "P|K|06000|ok|z" and n = 3
    // the result is "|ok|z"; with fewer than n delimiters it is empty.
    qsizetype pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = retorno.indexOf(delimitador, pos + 1);
        if (pos < 0)
            return {};
    }
    return retorno.mid(pos);
}
} // namespace

// Reads protocol, key and status, with the remaining text as description. value() returns an empty
// string past the end, so a short reply leaves FStat empty, and enviarCFESat then treats it as not
// authorised.
void TSAT::LeRetornoEnvio(const QString &retorno)
{
    const QStringList c = Campos(retorno);
    FProtocolo = c.value(0);
    FChave = c.value(1);
    FStat = c.value(2);
    FDescricao = Resto(retorno, FDelimitador, 3);
}

// A cancellation reply carries no key, so the status is the second field here instead of the
// third, and FChave keeps its earlier value.
void TSAT::LeRetornoCancelamento(const QString &retorno)
{
    const QStringList c = Campos(retorno);
    FProtocolo = c.value(0);
    FStat = c.value(1);
    FDescricao = Resto(retorno, FDelimitador, 2);
}

// Reads the query reply, where the positions differ again from the other two. FNumeroCupom, first
// loaded from the database, is replaced by the number in the reply, and GravaSituacao later stores
// that number as NUMERO_DOCUMENTO.
void TSAT::LeRetornoConsulta(const QString &retorno)
{
    const QStringList c = Campos(retorno);
    FChave = c.value(0);
    FStat = c.value(2);
    // Dashes are removed first so both spellings parse: "2031-05-07" and "20310507" give
    // "07/05/2031". A date that does not parse leaves the field empty, and GravaSituacao then has
    // no date to store.
    const QDate data = QDate::fromString(c.value(4).remove(u'-').trimmed(), QStringLiteral("yyyyMMdd"));
    FDataEmissao = data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    FHoraEmissao = c.value(5).trimmed();
    FNumeroCupomConsulta = c.value(6);
    FNumeroCupom = FNumeroCupomConsulta;
    FDescricao = c.value(9);
}

// Writes the tx2 in the order header, items, payments, optional printer, SALVAR. One query object
// serves the three selects, so it is closed before its SQL changes and the coupon id is bound
// again after every Assign.
void TSAT::GerarTX2Sat(int, TNFCe &rCFe, orvik::Query *q_Parametros, QObject *)
{
    TF_SAT &h = Holder();
    // IdIntegracao is the coupon id, the same value ConsultarCFeSAT filters on to find the coupon
    // again. Changing one without the other would break the query after a send.
    QStringList tx2{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=") + FIdCupom, QStringLiteral("INCLUIR")};
    orvik::Query q;
    q.SetDatabase(&ConexaoLeitura());
    q.RequestLive = false;
    q.SQL.Assign(kCabecalho);
    q.ParamByName("ID_CUPOM").SetAsFloat(FIdCupom.toDouble());
    q.Open();
    if (!q.IsEmpty())
        h.GerarTags(tx2, q);
    q.Close();
    q.SQL.Assign(Itens());
    q.ParamByName("ID_CUPOM").SetAsFloat(FIdCupom.toDouble());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // The tags of an item belong to the pair of lines around them. A coupon with three items
        // yields three such blocks; one with none yields no block.
        tx2 << QStringLiteral("INCLUIRITEM");
        h.GerarTags(tx2, q);
        tx2 << QStringLiteral("SALVARITEM");
    }
    q.Close();
    q.SQL.Assign(kPagamentos);
    q.ParamByName("ID_CUPOM").SetAsFloat(FIdCupom.toDouble());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // Payments use their own bracketing pair, in the order of the query: card through TEF,
        // then other manual forms, then cash. Cash goes with the change added back, so 45.00 kept
        // plus 5.00 change is sent as 50.00.
        tx2 << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
        h.GerarTags(tx2, q);
        tx2 << QStringLiteral("SALVARPARTE=PAGAMENTO");
    }
    q.Close();
    // The parameter query may be null, closed or empty. The printer line is added only for print
    // mode "E" with a printer name.
    if (q_Parametros && q_Parametros->Active() && !q_Parametros->IsEmpty() &&
        q_Parametros->FieldByName("FORMA_IMPRESSAO").AsString() == QLatin1String("E") &&
        !q_Parametros->FieldByName("NFCE_IMPRESSORA").AsString().isEmpty())
        tx2 << QStringLiteral("Impressora=") + q_Parametros->FieldByName("NFCE_IMPRESSORA").AsString();
    tx2 << QStringLiteral("SALVAR");
    // The caller's list is replaced at the end, so an error in one of the queries leaves its
    // former content untouched.
    rCFe.NFCe = tx2;
}

// Stores the tx2 on the coupon through the holder's connection. The id is held as text, hence the
// cast in the WHERE clause.
void TSAT::GravaTX2(const QString &tx2)
{
    try {
        orvik::Database &db = Holder().Conexao();
        db.Execute(QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET TXT2 = $1 WHERE ID_CUPOM = CAST($2 AS numeric)"),
                   {tx2, FIdCupom});
    } catch (const orvik::Error &e) {
        throw orvik::Error(tr("Erro ao atualizar o TX2!") + u'\n' + e.Message());
    }
}

// Writes the status, key, number and series from the last query reply, so LeRetornoConsulta must
// have run first. An empty status, which is what other codes leave, changes nothing in the
// database.
void TSAT::GravaSituacao(const QString &situacao)
{
    if (situacao.isEmpty())
        return;
    try {
        // Stays null when the reply had no valid date, and the authorisation date is then not
        // filled.
        QVariant emissao;
        const QDate data = QDate::fromString(FDataEmissao, QStringLiteral("dd/MM/yyyy"));
        if (data.isValid()) {
            QString hora = FHoraEmissao;
            hora.remove(u':');
            // The colons are removed and six digits are read: "14:05:09" becomes 140509. A time
            // without seconds, such as "14:05", does not parse and midnight is used.
            const QTime t = QTime::fromString(hora.left(6), QStringLiteral("HHmmss"));
            emissao = QDateTime(data, t.isValid() ? t : QTime(0, 0));
        }
        orvik::Database &db = Holder().Conexao();
        // The authorisation date is filled only for status A and only while it is empty, so a
        // cancellation keeps it. IS DISTINCT FROM skips a coupon that already has the status, yet
        // still updates one whose SITUACAO is null, which a plain <> would miss.
        db.Execute(QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET SITUACAO = $1, CHAVE_ACESSO = $2, NUMERO_DOCUMENTO = $3, "
                                  "SERIE_NFE = $4, DATA_AUTORIZACAO = CASE WHEN $1 = 'A' "
                                  "THEN COALESCE(DATA_AUTORIZACAO, CAST($5 AS timestamp)) ELSE DATA_AUTORIZACAO END "
                                  "WHERE ID_CUPOM = CAST($6 AS numeric) AND SITUACAO IS DISTINCT FROM $1"),
                   {situacao, FChave, FNumeroCupomConsulta, FSerie, emissao, FIdCupom});
    } catch (const orvik::Error &e) {
        throw orvik::Error(tr("Falha ao atualizar o cupom! ") + e.Message());
    }
}

// Runs the whole sending sequence and returns the result of the query, not of the send. The catch
// covers the query and the printing too, so a print failure appears under the same heading
// although the status has already been stored.
TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe &rCFe, orvik::Query *q_Parametros, QObject *mmFita)
{
    try {
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        const QString tx2 = rCFe.NFCe.join(QStringLiteral("\r\n"));
        const orvik::HttpResponse resp =
            Envia("POST", orvik::edoc::CaminhoManager(QStringLiteral("nfce"), QStringLiteral("envia")),
                  CodificaURL(tx2).toUtf8());
        // Kept before the reply is judged: a refused coupon keeps what was sent.
        GravaTX2(tx2);
        const QString retorno = QString::fromUtf8(resp.body);
        VerificaException(retorno);
        if (retorno.trimmed().isEmpty())
            throw orvik::Error(tr("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
        LeRetornoEnvio(retorno);
        // Any other code stops here, before the query and the printing. The coupon keeps its
        // SITUACAO, with the stored tx2 beside it.
        if (FStat != kCodigoAutorizado)
            throw orvik::Error(tr("Problema ao Enviar CFe ao SAT: ") + retorno);
        // The query has to come before the printing: it records the status and sets FChave again
        // from its own reply, and that is the key ImprimirCFE receives.
        TRetornoManager r = ConsultarCFeSAT();
        ImprimirCFE(FChave);
        return r;
    } catch (const orvik::Error &e) {
        throw orvik::Error(tr("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.") + u'\n' +
                           e.Message());
    }
}

// Looks the coupon up in the manager by its id and brings the coupon row into line with the
// answer. Besides returning the result it writes to the database through GravaSituacao, so calling
// it again is also the way to pick up a later change of status.
TRetornoManager TSAT::ConsultarCFeSAT()
{
    TRetornoManager r;
    const orvik::HttpResponse resp =
        Envia("GET", orvik::edoc::CaminhoManager(QStringLiteral("nfce"), QStringLiteral("consultaoffline")) +
                         QStringLiteral("?consulta=sat&filtro=idintegracao=") + Codifica(FIdCupom));
    const QString retorno = QString::fromUtf8(resp.body);
    if (retorno.trimmed().isEmpty())
        throw orvik::Error(tr("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // Tested before VerificaException so that a coupon that was not found raises its own exception
    // type, which a caller can tell apart from other failures, even if the reply is also marked as
    // an exception.
    if (retorno.contains(QLatin1String("Nenhum registro foi encontrado"), Qt::CaseInsensitive))
        throw TRegistroNaoEncontrado(tr("O Cupom Consultado não foi encontrado no SAT."));
    VerificaException(retorno);
    LeRetornoConsulta(retorno);
    r.numero_documento = FNumeroCupom;
    r.chaveAcesso = FChave;
    // The return code and text are fixed here and not taken from the reply. A status other than
    // these two sets none of the three fields, and GravaSituacao is then called without a new
    // status.
    if (FStat == kCodigoAutorizado) {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (FStat == kCodigoCancelado) {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
    GravaSituacao(r.situacao);
    return r;
}

// Asks the manager to cancel by access key; the second argument is not used. A refusal told by the
// status does not throw: the caller must test situacao, which is "C" on success and empty
// otherwise. The coupon row is not written here; ConsultarCFeSAT stores the cancelled status when
// it next runs.
TRetornoManager TSAT::CancelarCFESAT(const QString &Chave_Acesso, const QString &)
{
    TRetornoManager r;
    const orvik::HttpResponse resp =
        Envia("POST", orvik::edoc::CaminhoManager(QStringLiteral("nfce"), QStringLiteral("cancela")),
              CodificaURL(QStringLiteral("chavenota=") + Chave_Acesso).toUtf8());
    const QString retorno = QString::fromUtf8(resp.body);
    VerificaException(retorno);
    LeRetornoCancelamento(retorno);
    if (FStat == kCodigoCancelado) {
        r.situacao = QStringLiteral("C");
        // Resto keeps the delimiter, so the reply "P|07000|ok" gives the description "|ok".
        r.descricaoRetorno = FDescricao;
    } else {
        r.situacao.clear();
        r.descricaoRetorno = QStringLiteral("\n Problema ao Cancelar CFe pelo SAT. \n") + FStat + QStringLiteral(": ") +
                             FDescricao;
    }
    return r;
}

// Prints in one of two ways and returns something different in each. In mode "E" the manager
// prints by itself and its reply is returned; otherwise the PDF is fetched and printed from this
// machine, and its link is returned.
QString TSAT::ImprimirCFE(const QString &chaveAcesso)
{
    const QString caminho = orvik::edoc::CaminhoManager(QStringLiteral("nfce"), QStringLiteral("imprime")) +
                            QStringLiteral("?ChaveNota=") + Codifica(chaveAcesso);
    if (FFormaImpressao == QLatin1String("E")) {
        QString consulta = caminho + QStringLiteral("&Url=0&ModoImpressao=impressora");
        // Without a printer name the parameter is left out altogether, and the choice of printer
        // is left to the manager.
        if (!FNomeImpressora.isEmpty())
            consulta += QStringLiteral("&Impressora=") + Codifica(FNomeImpressora);
        consulta += QStringLiteral("&quantidade=1");
        return QString::fromUtf8(Envia("GET", consulta).body);
    }
    // With Url=1 the body is the address of the PDF and not the PDF itself. It is trimmed because
    // a trailing line break would become part of the address.
    const QString link = QString::fromUtf8(Envia("GET", caminho + QStringLiteral("&Url=1&ModoImpressao=PDF")).body).trimmed();
    // Built apart from Envia, which would put Base() in front of a link that is already complete.
    // This request carries no login cookie, and its status is checked below together with the
    // content.
    orvik::HttpRequest req;
    req.url = link;
    req.connectTimeoutMs = Holder().ConnectTimeoutMs;
    req.timeoutMs = Holder().TimeoutMs;
    const orvik::HttpResponse pdf = Holder().IdHTTP.send(req);
    // Only a PDF goes to the printer.
    if (!pdf.ok() || !pdf.header("Content-Type").toLower().startsWith("application/pdf") ||
        !pdf.body.startsWith("%PDF"))
        throw orvik::Error(tr("O Manager não devolveu um PDF do CF-e %1.").arg(chaveAcesso));
    // The folder and the PDF in it are deleted when this method ends, so ImprimeArquivo must be
    // done with the file by the time it returns.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw orvik::Error(tr("Não foi possível criar a pasta temporária da impressão."));
    QString nome = chaveAcesso;
    // Keeps letters, digits, "_" and "-", so "CFe 12/3" gives CFe123.pdf and no separator can
    // change the folder. If nothing is left the name is cfe.pdf.
    nome.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z_-]")));
    QFile arquivo(QDir(pasta.path()).filePath((nome.isEmpty() ? QStringLiteral("cfe") : nome) + QStringLiteral(".pdf")));
    // A partial write, as on a full disk, counts as a failure, so a truncated PDF is not sent to
    // the printer.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pdf.body) != pdf.body.size())
        throw orvik::Error(tr("Não foi possível gravar o PDF do CF-e."));
    // Closing writes out what is still buffered; printing before it could read an incomplete file.
    arquivo.close();
    if (!ImprimeArquivo(arquivo.fileName()))
        throw orvik::Error(tr("Não foi possível imprimir o CF-e %1.").arg(chaveAcesso));
    return link;
}
