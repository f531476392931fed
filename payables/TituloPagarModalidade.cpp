/*
 * Holds the statements and rules for the payment instructions of a payable title: the queries that
 * list and total them, the decoding of boleto and collection barcodes, and the checks made while
 * an instruction is edited. The rules work over three datasets, the instructions, their totals and
 * the title; once Instala() has run, an insert fills in defaults and a post goes through
 * AntesDeGravar(). Both reopen the totals first, because the amount still free on the title
 * depends on what is stored at that moment. A refusal shows a message and calls orvik::Abort(),
 * and the code after it relies on that call not returning.
 */
#include "payables/TituloPagarModalidade.h"

#include "framework/db/Errors.h"
#include "framework/db/Currency.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>

using orvik::Field;
using orvik::Query;

namespace payables {

namespace {

// The texts are looked up under this fixed context, so their translations must be filed under the
// same name to be found.
QString tr(const char *text) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", text); }

// A field holding only blanks counts as empty too, so a required field cannot be satisfied with
// spaces.
bool Vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// The beneficiary account: the instruction's, else the supplier's, else the
// supplier entity's first active account.
struct Conta {
    // `coluna` is both the instruction's column and the name the result keeps; `fornecedor` is
    // read from the supplier (F) and `entidade` from the entity's account (CCE). The fallback is
    // decided column by column, not for the account as a whole.
    const char *coluna, *fornecedor, *entidade;
};
constexpr Conta kConta[] = {
    {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO", "CODIGO_BANCO"},
    {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA", "AGENCIA"},
    {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA", "DIGITO_AGENCIA"},
    {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "CONTA"},
    {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE", "DIGITO_CONTA"},
};
// The supplier's value when the instruction has none.
constexpr const char *kDoFornecedor[] = {"TIPO_PESSOA_FAVORECIDO:TIPO_PESSOA", "TIPO_CHAVE:TIPO_CHAVE",
                                         "CHAVE_PIX:CHAVE_PIX"};

// Instructions of the title with an electronic-payment item that returned `retorno`, each once.
QString somaRetorno(const char *retorno)
{
    // EXISTS keeps the amount from multiplying: an instruction of 100 with two items returned "O"
    // adds 100, where a join would add 200. An instruction with both an "O" and an "R" item counts
    // in both sums. The code is pasted into the statement as text, so pass constants only, as the
    // callers here do.
    return QStringLiteral("(SELECT COALESCE(SUM(X.VALOR), 0) FROM ORVIK_FIN.TITULO_PAGAR_MODALIDADE X\n"
                          "          WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                          "            AND EXISTS (SELECT 1 FROM ORVIK_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
                          "                         WHERE I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE\n"
                          "                           AND I.RETORNO = '%1'))")
        .arg(QLatin1String(retorno));
}

const QString kLancado = QStringLiteral("(SELECT COALESCE(SUM(X.VALOR), 0) FROM ORVIK_FIN.TITULO_PAGAR_MODALIDADE X\n"
                                        "          WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)");

} // namespace

const QStringList &ColunasModalidade()
{
    // These must be columns of TITULO_PAGAR_MODALIDADE itself, since SqlTituloModalidade()
    // prefixes each with "M.". Values from joined tables, such as the bank names, are added there
    // by hand.
    static const QStringList colunas = {
        "SEQUENCIAL_TITULO_PAGAR", "VALOR", "CODIGO_BANCO_MODALIDADE", "MODALIDADE_PAGAMENTO",
        "DESCRICAO_MODALIDADE", "CODIGO_BANCO", "CODIGO_EMPRESA_LOCAL", "CODIGO_FILIAL", "CODIGO_COMPENSACAO",
        "FINALIDADE_DOC", "FINALIDADE_TED", "COMP_TIPO_SERVICO", "INDICATIVO_FORMA_PAGAMENTO", "TIPO_DOCUMENTO",
        "CAMPO_LIVRE", "INSTRUCAO", "HORA_CONSULTA_SALDO", "CARTEIRA", "CODIGO_INDICE", "RAZAO_SOCIAL_FAVORECIDO",
        "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
        "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA",
        "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "ID_TIPO_CODBAR",
        "VALOR_DOCUMENTO", "FATOR_VENCIMENTO", "DIGITO_CODIGO_BARRA", "NOSSO_NUMERO", "MOEDA",
        "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "CODIGO_RASTREAMENTO", "RECONHECIMENTO_DIVIDA",
        "CODIGO_MOTIVO_ALEGACAO", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR",
        "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE",
        "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "ID_PARAMETRO_PAGAMENTO_INSS",
        "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL", "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO", "RENAVAM",
        "NOVO_RENAVAM", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA", "VALOR_RECEITA_BRUTA_ACUMULADA",
        "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES", "PAGAMENTO_FGTS", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
        "DIGITO_LACRE_CONECT_SOCIAL"};
    return colunas;
}

// Lists the title's instructions with the missing beneficiary data filled in from the supplier.
// CODIGO_AGENCIA_FORNECEDOR, for example, becomes COALESCE(M.CODIGO_AGENCIA_FORNECEDOR,
// F.CODIGO_AGENCIA, CCE.AGENCIA) under its own name, so the rest of the code reads one field
// whatever the source. A value seen in the dataset is therefore not necessarily stored in the
// instruction.
QString SqlTituloModalidade()
{
    QStringList colunas{QStringLiteral("M.ID_TITULO_PAGAR_MODALIDADE")};
    for (const QString &c : ColunasModalidade()) {
        QString expressao = QStringLiteral("M.") + c;
        for (const Conta &k : kConta)
            if (c == QLatin1String(k.coluna))
                expressao = QStringLiteral("COALESCE(M.%1, F.%2, CCE.%3) %1")
                                .arg(QLatin1String(k.coluna), QLatin1String(k.fornecedor), QLatin1String(k.entidade));
        for (const char *par : kDoFornecedor) {
            // Each entry is "instruction column:supplier column", split at the colon; these
            // columns have no third source.
            const QStringList p = QString::fromLatin1(par).split(QLatin1Char(':'));
            if (c == p[0])
                expressao = QStringLiteral("COALESCE(M.%1, F.%2) %1").arg(p[0], p[1]);
        }
        colunas << expressao;
    }
    colunas << QStringLiteral("M.OBSERVACAO_PAGFOR");
    // The lateral join takes at most one account, so a supplier with several does not repeat the
    // instruction, and as a left join it keeps suppliers without any. The credit bank is joined on
    // the same COALESCE as the bank code shown, so name and code agree. The digitable line is cut
    // into four blocks of 12 characters, starting at 1, 13, 25 and 37.
    return QStringLiteral("SELECT /*PRG #4044*/ ") + colunas.join(QStringLiteral(",\n       ")) +
           QStringLiteral(
               ",\n"
               "       BC.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,\n"
               "       PI.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(PI.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,\n"
               "       ") +
           kLancado + QStringLiteral(" VALOR_TOTAL_LANCADO,\n       ") + somaRetorno("O") +
           QStringLiteral(" VALOR_TOTAL_LIQUIDADO,\n       ") + somaRetorno("R") +
           QStringLiteral(
               " VALOR_TOTAL_REJEITADO,\n"
               "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,\n"
               "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,\n"
               "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,\n"
               "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4\n"
               "  FROM ORVIK_FIN.TITULO_PAGAR_MODALIDADE M\n"
               "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
               "  JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN LATERAL (SELECT C.* FROM ORVIK_FIN.CONTA_CORRENTE_ENTIDADE C\n"
               "                      WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1\n"
               "                      ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE\n"
               "  LEFT JOIN ORVIK_FIN.BANCO BC ON BC.CODIGO_BANCO = COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO,\n"
               "                                                          CCE.CODIGO_BANCO)\n"
               "  LEFT JOIN ORVIK_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE\n"
               "  LEFT JOIN ORVIK_RH.PARAMETRO_PAGAMENTO_INSS PI\n"
               "    ON PI.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS\n"
               " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
               " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
}

// VALOR_TOTAL is everything launched less what was rejected; VALOR_MODALIDADE_BAIXADA is the part
// that already has a payment. With instructions of 100 (paid), 200 and 50 (rejected) they are 300
// and 100, and the callers take the difference, 200, as still pending. Selecting from DUAL gives
// one row even for a title without instructions, with zeros from COALESCE.
QString SqlTotalModalidade()
{
    return QStringLiteral("SELECT /*PRG #4044*/ ") + kLancado + QStringLiteral(" - ") + somaRetorno("R") +
           QStringLiteral(
               " VALOR_TOTAL,\n"
               "       (SELECT COALESCE(SUM(X.VALOR), 0) FROM ORVIK_FIN.TITULO_PAGAR_MODALIDADE X\n"
               "         WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
               "           AND EXISTS (SELECT 1 FROM ORVIK_FIN.PAGAMENTO_TITULO P\n"
               "                        WHERE P.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE))\n"
               "       VALOR_MODALIDADE_BAIXADA\n"
               "  FROM DUAL");
}

double Centavos(double valor) { return ArredondaDecimais(2, valor); }

// Cuts the code into the instruction's fields following the layout configured for its
// ID_TIPO_CODBAR and the given `tipo`. Without a layout the instruction stays as it is. The
// function does not call Edit() on the instruction; that is left to the caller.
void DecodificaCodigoBoleto(Query &instrucao, const QString &codigo, int tipo)
{
    if (codigo.isEmpty() || codigo == QLatin1String("!"))
        return;
    Query mapa;
    mapa.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #6018 */ C.NOME_CAMPO, C.POSICAO, C.TAMANHO,\n"
        "       MAX(C.POSICAO + C.TAMANHO - 1) OVER () POSICAO_FINAL\n"
        "  FROM ORVIK_FIN.V_CONFIG_BOLETO C\n"
        " WHERE C.ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND C.TIPO = :TIPO\n"
        " ORDER BY C.ORDEM, C.SEQUENCIAL_CONFIG_BOLETO"));
    mapa.ParamByName(QStringLiteral("ID_TIPO_CODBAR"))
        .SetValue(instrucao.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value());
    mapa.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
    mapa.Open();
    if (mapa.IsEmpty())
        return;
    // Positions count from 1 and the window MAX repeats the furthest end on every row, so the
    // first row is enough: a piece at position 20 with 10 characters ends at 29, and a code of 28
    // is refused. The test comes before the clearing, so a refused code leaves the fields intact.
    const int final = mapa.FieldByName(QStringLiteral("POSICAO_FINAL")).AsInteger();
    if (codigo.size() < final) {
        orvik::MessageDlg(tr("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                             "desse banco!\rExistem campos parametrizados que vão até a posição ") +
                              QString::number(final) + tr(" e o código de barras informado possui apenas ") +
                              QString::number(codigo.size()) + tr(" posições."),
                          orvik::MsgDlgType::mtError, orvik::mbOK);
        orvik::Abort();
    }
    // Clears all target fields in a pass of their own. The next loop takes a null field as one
    // that has received no piece yet and appends otherwise; clearing inside that loop would wipe
    // the earlier pieces of a field built from several rows.
    for (mapa.First(); !mapa.Eof(); mapa.Next())
        instrucao.FieldByName(mapa.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed()).Clear();
    for (mapa.First(); !mapa.Eof(); mapa.Next()) {
        Field &f = instrucao.FieldByName(mapa.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed());
        // mid() counts from 0 and POSICAO from 1, hence the subtraction.
        const QString pedaco = codigo.mid(mapa.FieldByName(QStringLiteral("POSICAO")).AsInteger() - 1,
                                          mapa.FieldByName(QStringLiteral("TAMANHO")).AsInteger());
        const bool numerico = f.DataType == orvik::FieldType::Float || f.DataType == orvik::FieldType::Numeric;
        if (f.IsNull()) {
            if (f.FieldName.compare(QLatin1String("VALOR_DOCUMENTO"), Qt::CaseInsensitive) == 0) {
                bool ok = false;
                // The amount comes as digits without a separator, the last two being cents:
                // "0000012345" is 12345 cents, or 123.45. Scale / 100 is the number of internal
                // units in one cent, so the conversion stays in integers.
                const qlonglong centavos = pedaco.toLongLong(&ok);
                if (!ok)
                    throw orvik::Error(tr("'%1' não é um valor inteiro válido").arg(pedaco));
                f.SetAsCurrency(orvik::Currency::FromUnits(centavos * (orvik::Currency::Scale / 100)));
            } else {
                f.SetAsString(pedaco);
            }
        } else if (numerico) {
            // Joins the digits instead of adding the numbers: 123 followed by "05" gives 12305.
            // The "0.##" format writes the earlier part without thousands separators or trailing
            // zeros, which would break the joined number.
            f.SetAsString(orvik::FormatFloat(QStringLiteral("0.##"), f.AsFloat()) + pedaco);
        } else {
            f.SetAsString(f.AsString() + pedaco);
        }
    }
}

// Chooses the check digit modulus by the third digit: 6 or 7 means modulus 10, anything else 11. A
// code starting "846" uses 10 and one starting "858" uses 11. A code that is too short, or a third
// character that is not a digit, counts as 0 and so uses 11.
int ModuloContas(const QString &codigo)
{
    const int terceiro = codigo.size() > 2 ? qMax(codigo.at(2).digitValue(), 0) : 0;
    return terceiro == 6 || terceiro == 7 ? 10 : 11;
}

// Splits a collection barcode into amount, due date and the four blocks of the digitable line,
// after checking its general digit. Codes longer than 44 are refused; a shorter one is not stopped
// by the length test and goes on to the digit check.
TCodBarFEBRABAN DecodificaCodBarFEBRABAN(const QString &codigo, const QDate &emissao)
{
    if (codigo.size() > 44) {
        orvik::MessageDlg(tr("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"), orvik::MsgDlgType::mtError,
                          orvik::mbOK);
        orvik::Abort();
    }
    TCodBarFEBRABAN r;
    r.codigoBarra = codigo;
    QString blocos[4] = {codigo.mid(0, 11), codigo.mid(11, 11), codigo.mid(22, 11), codigo.mid(33, 11)};
    bool ok = false;
    // Characters 5 to 15 are the amount in cents, so "00000012345" gives 123.45. Text that is not
    // a number gives 0 rather than an error.
    const qlonglong centavos = codigo.mid(4, 11).toLongLong(&ok);
    r.Valor = ok ? centavos / 100.0 : 0;
    // The date is looked for as yyyyMMdd at the start of the free part, which begins four
    // characters later when the second digit is 6. CodBarTemVencimento() uses the same two
    // positions, so change them together.
    const QString data = codigo.mid(1, 1) == QLatin1String("6") ? codigo.mid(23, 8) : codigo.mid(19, 8);
    const QDate d = QDate::fromString(data.mid(6, 2) + '/' + data.mid(4, 2) + '/' + data.left(4), QStringLiteral("dd/MM/yyyy"));
    // The free part need not hold a date at all. Digits that form no real date, or one before the
    // issue date, leave DataVencimento unset; without a valid issue date any real date is
    // accepted.
    if (d.isValid() && !(emissao.isValid() && d < emissao))
        r.DataVencimento = d;
    const int modulo = ModuloContas(codigo);
    const int geral = codigo.size() > 3 ? qMax(codigo.at(3).digitValue(), 0) : 0;
    // The general digit is the fourth character and is computed over all the others, so it is cut
    // out of the text first. Leaving it in would change the result.
    if (::DigitoModulo(codigo.left(3) + codigo.mid(4), modulo) != geral) {
        orvik::MessageDlg(tr("Atenção! Dígito Verificador não confere!"), orvik::MsgDlgType::mtError, orvik::mbOK);
        orvik::Abort();
    }
    // Each block of 11 characters gets its own check digit, making 12, or 48 in all for a code of
    // 44. The first block still contains the general digit.
    for (QString &b : blocos)
        b += QString::number(::DigitoModulo(b, modulo));
    r.linhaDigitavelBloco1 = blocos[0];
    r.linhaDigitavelBloco2 = blocos[1];
    r.linhaDigitavelBloco3 = blocos[2];
    r.linhaDigitavelBloco4 = blocos[3];
    return r;
}

// Tells whether the code carries a usable due date, by the rule of DecodificaCodBarFEBRABAN() but
// without messages or digit checks. The length test must come first, because the code is then
// indexed directly.
bool CodBarTemVencimento(const QString &codigo, const QDate &emissao)
{
    if (codigo.size() != 44)
        return false;
    const QString livre = codigo.mid(codigo[1] == u'6' ? 23 : 19);
    const QDate data = QDate::fromString(livre.left(8), QStringLiteral("yyyyMMdd"));
    return data.isValid() && !(emissao.isValid() && data < emissao);
}

// Checks the key against its type and then stores it in upper case. An empty key passes here,
// since the type may be chosen before the key is typed; ValidaPix() refuses that combination on
// saving. The conversion comes last, so a refused key stays as typed.
void TituloPagarModalidadeRegras::ValidaChavePix()
{
    Field &chave = m_instrucoes.FieldByName(QStringLiteral("CHAVE_PIX"));
    const QString tipo = m_instrucoes.FieldByName(QStringLiteral("TIPO_CHAVE")).AsString().trimmed();
    const QString texto = chave.AsString().trimmed();
    if (tipo == QLatin1String("02") && !texto.isEmpty() && !texto.contains(QLatin1Char('@'))) {
        orvik::MessageDlg(tr("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."),
                          orvik::MsgDlgType::mtError, orvik::mbOK);
        orvik::Abort();
    }
    if (tipo == QLatin1String("03") && !texto.isEmpty() && texto.size() != 11 && texto.size() != 14) {
        orvik::MessageDlg(tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."),
                          orvik::MsgDlgType::mtError, orvik::mbOK);
        orvik::Abort();
    }
    if (!chave.IsNull() && chave.AsString() != chave.AsString().toUpper()) {
        // Reached only when the text really changes, so a key already in upper case does not put
        // an untouched row into edit state.
        if (m_instrucoes.State() == orvik::DataSetState::Browse)
            m_instrucoes.Edit();
        chave.SetAsString(chave.AsString().toUpper());
    }
}

// Copies the beneficiary account of the current instruction to the title's supplier, replacing the
// whole account there. It takes the values now in the dataset, posted or not, and these may
// themselves have come from the entity's account through the fallback of SqlTituloModalidade().
void TituloPagarModalidadeRegras::AtualizaContaFornecedor()
{
    Query &m = m_instrucoes;
    Query u;
    // Branch and account go as typed: as numbers they would lose their leading zeros.
    u.SQL.SetText(QStringLiteral(
        "UPDATE /*PRG #6018 */ ORVIK_MAT.FORNECEDOR SET CODIGO_BANCO = :BANCO, CODIGO_AGENCIA = :AGENCIA,\n"
        "       DIGITO_AGENCIA = :DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR = :CONTA, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA\n"
        " WHERE CODIGO_FORNECEDOR = :FORNECEDOR"));
    u.ParamByName(QStringLiteral("BANCO")).SetValue(m.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value());
    u.ParamByName(QStringLiteral("AGENCIA")).SetAsString(m.FieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).AsString());
    u.ParamByName(QStringLiteral("DIGITO_AGENCIA"))
        .SetAsString(m.FieldByName(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).AsString());
    u.ParamByName(QStringLiteral("CONTA")).SetAsString(m.FieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).AsString());
    u.ParamByName(QStringLiteral("DIGITO_CONTA"))
        .SetAsString(m.FieldByName(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).AsString());
    u.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(m_titulos.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    u.ExecSQL();
    orvik::MessageDlg(tr("Dados atualizados!"), orvik::MsgDlgType::mtWarning, orvik::mbOK);
}

// Does the same for the Pix key. Type and key are written together, because the key is checked
// according to its type; unlike the account update, it ends without a message.
void TituloPagarModalidadeRegras::AtualizaChavePixFornecedor()
{
    Query u;
    u.SQL.SetText(QStringLiteral("UPDATE /*PRG #6018 */ ORVIK_MAT.FORNECEDOR SET TIPO_CHAVE = :TIPO_CHAVE,\n"
                                 "       CHAVE_PIX = :CHAVE_PIX WHERE CODIGO_FORNECEDOR = :FORNECEDOR"));
    u.ParamByName(QStringLiteral("TIPO_CHAVE")).SetValue(m_instrucoes.FieldByName(QStringLiteral("TIPO_CHAVE")).Value());
    u.ParamByName(QStringLiteral("CHAVE_PIX")).SetValue(m_instrucoes.FieldByName(QStringLiteral("CHAVE_PIX")).Value());
    u.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(m_titulos.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    u.ExecSQL();
}

TituloPagarModalidadeRegras::TituloPagarModalidadeRegras(Query &instrucoes, Query &totais, Query &titulos)
    : m_instrucoes(instrucoes), m_totais(totais), m_titulos(titulos)
{
}

void TituloPagarModalidadeRegras::Instala()
{
    // Both handlers hold `this`, so the rules object has to live for as long as the dataset can
    // still insert or post.
    m_instrucoes.AfterInsert = [this](Query &) { NovaInstrucao(); };
    m_instrucoes.BeforePost = [this](Query &) { AntesDeGravar(); };
}

void TituloPagarModalidadeRegras::AbreTotais()
{
    // Closes first so that Open() runs the query again with the current title's key; totals left
    // open would miss instructions saved since.
    m_totais.Close();
    m_totais.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(m_titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    m_totais.Open();
}

double TituloPagarModalidadeRegras::ValorTotal() const
{
    // With the totals closed or empty the answer is 0, so the callers' arithmetic needs no special
    // case.
    return m_totais.Active() && !m_totais.IsEmpty() ? m_totais.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() : 0;
}

double TituloPagarModalidadeRegras::ValorBaixado() const
{
    return m_totais.Active() && !m_totais.IsEmpty()
               ? m_totais.FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsFloat()
               : 0;
}

// Fills in a new instruction: its key from the sequence, the link to the title, credit to current
// account as the payment form, and the suggested amount. A number taken from the sequence is not
// returned if the insert is cancelled, so gaps in the keys are normal.
void TituloPagarModalidadeRegras::NovaInstrucao()
{
    Query &m = m_instrucoes;
    auto c = [&m](const char *nome) -> Field & { return m.FieldByName(QLatin1String(nome)); };
    c("ID_TITULO_PAGAR_MODALIDADE").SetValue(RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    c("SEQUENCIAL_TITULO_PAGAR").SetValue(m_titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    c("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
    c("DESCRICAO_MODALIDADE").SetAsString(QStringLiteral("Crédito Conta Corrente"));
    c("VALOR_RECEITA_BRUTA_ACUMULADA").SetAsFloat(0);
    c("PAGAMENTO_FGTS").SetAsInteger(0);
    c("VALOR_OUTRAS_ENTIDADES").SetAsFloat(0);
    c("CODIGO_INDICE").SetAsInteger(1);
    AbreTotais();
    // Suggests what is not yet covered by pending instructions: with an updated value of 500, a
    // total of 300 and 100 of it paid, 500 - (300 - 100) gives 300. The new row is not stored yet,
    // so it does not count against itself.
    c("VALOR").SetAsFloat(m_titulos.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat() -
                          (ValorTotal() - ValorBaixado()));
    const QVariant tipoConta =
        RetornaValorCampo(QStringLiteral("ORVIK_MAT.FORNECEDOR"), QStringLiteral("TIPO_CONTA"),
                          QStringLiteral("CODIGO_FORNECEDOR"), {},
                          m_titulos.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    // Only a supplier type of "2" is kept; everything else, including no type at all, becomes "1".
    c("TIPO_CONTA").SetAsString(tipoConta.toString().trimmed() == QLatin1String("2") ? QStringLiteral("2")
                                                                                     : QStringLiteral("1"));
}

// Checks the beneficiary's document, but only when the configuration validar_cnpj_cpf is "1". With
// both name and document blank there is nothing to check; a name alone still goes through with an
// empty document. Type "J" is checked as CNPJ and any other value, blank included, as CPF.
void TituloPagarModalidadeRegras::ValidaFavorecido()
{
    Query &m = m_instrucoes;
    if (RetornaConfiguracao(QStringLiteral("validar_cnpj_cpf")).toString().trimmed() != QLatin1String("1"))
        return;
    const QString nome = m.FieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).AsString().trimmed();
    const QString documento = m.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).AsString().trimmed();
    if (nome.isEmpty() && documento.isEmpty())
        return;
    if (m.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).AsString() == QLatin1String("J")) {
        if (!CNPJValido(documento)) {
            orvik::MessageDlg(tr("CNPJ do Favorecido inválido !"), orvik::MsgDlgType::mtError, orvik::mbOK);
            orvik::Abort();
        }
    } else if (!CPFValido(documento)) {
        orvik::MessageDlg(tr("CPF do Favorecido inválido !"), orvik::MsgDlgType::mtError, orvik::mbOK);
        orvik::Abort();
    }
}

// Checks the Pix forms, 45 (by key) and 47 (by QR code); other forms pass unchanged. The key
// format is checked whatever the bank, while the lists of required fields apply to banks 237 and
// 341 and differ between them: 237 also asks for the account type.
void TituloPagarModalidadeRegras::ValidaPix(int banco)
{
    using orvik::MsgDlgType;
    Query &m = m_instrucoes;
    auto c = [&m](const char *nome) -> Field & { return m.FieldByName(QLatin1String(nome)); };
    auto para = [](const QString &texto, MsgDlgType tipo) {
        orvik::MessageDlg(texto, tipo, orvik::mbOK);
        orvik::Abort();
    };
    // Turns "1" into "01" and "2" into "02". NovaInstrucao() stores the single digit, and a value
    // already padded matches neither test, so repeated saves do not pad it again.
    auto contaDoisDigitos = [&c] {
        const QString t = c("TIPO_CONTA").AsString().trimmed();
        if (t == QLatin1String("1") || t == QLatin1String("2"))
            c("TIPO_CONTA").SetAsString(QStringLiteral("0") + t);
    };
    const QString modalidade = c("MODALIDADE_PAGAMENTO").AsString().trimmed();
    if (modalidade == QLatin1String("45")) {
        const QString tipo = c("TIPO_CHAVE").AsString().trimmed();
        const QString chave = c("CHAVE_PIX").AsString().trimmed();
        if (!tipo.isEmpty() && chave.isEmpty())
            para(tr("O tipo de chave está marcado, necessário informar a chave pix."), MsgDlgType::mtWarning);
        // A type without a key was refused just above, so from here an empty key means an empty
        // type as well; that pair is stopped only by the bank lists below.
        if (tipo == QLatin1String("02") && !chave.contains(QLatin1Char('@')))
            para(tr("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."), MsgDlgType::mtError);
        if (tipo == QLatin1String("03") && chave.size() != 11 && chave.size() != 14)
            para(tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."), MsgDlgType::mtError);
        contaDoisDigitos();
        if (banco == 237 && (tipo.isEmpty() || chave.isEmpty() || Vazio(c("TIPO_CONTA")) || Vazio(c("FINALIDADE_DOC"))))
            para(tr("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                    "modalidade 45.\r\nFavor Verificar!"),
                 MsgDlgType::mtWarning);
        if (banco == 341 && (tipo.isEmpty() || chave.isEmpty() || Vazio(c("FINALIDADE_DOC"))))
            para(tr("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
                    "45.\r\nFavor Verificar!"),
                 MsgDlgType::mtWarning);
    } else if (modalidade == QLatin1String("47")) {
        contaDoisDigitos();
        if (banco == 237 && (Vazio(c("PIX_QRCODE")) || Vazio(c("TIPO_CONTA")) || Vazio(c("FINALIDADE_DOC"))))
            para(tr("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
                    "47.\r\nFavor Verificar!"),
                 MsgDlgType::mtWarning);
        if (banco == 341 && (Vazio(c("PIX_QRCODE")) || Vazio(c("FINALIDADE_DOC"))))
            para(tr("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
                    "Verificar!"),
                 MsgDlgType::mtWarning);
    }
}

// Runs before each post, in the numbered steps below, and the first refusal ends it. It also
// changes the row on the way: account type, check digits, bank code and fields that do not fit the
// form. A missing paying bank is reported only in step 6, after the amount checks.
void TituloPagarModalidadeRegras::AntesDeGravar()
{
    using orvik::MsgDlgType;
    Query &m = m_instrucoes;
    auto c = [&m](const char *nome) -> Field & { return m.FieldByName(QLatin1String(nome)); };
    // The focus has to move before Abort(), which does not come back here.
    auto para = [](const QString &texto, MsgDlgType tipo, const std::function<void()> &foca = {}) {
        orvik::MessageDlg(texto, tipo, orvik::mbOK);
        if (foca)
            foca();
        orvik::Abort();
    };
    const bool semBanco = c("CODIGO_BANCO_MODALIDADE").IsNull();
    const int banco = c("CODIGO_BANCO_MODALIDADE").AsInteger();
    const QString modalidade = c("MODALIDADE_PAGAMENTO").AsString().trimmed();
    bool numero = false;
    const int forma = modalidade.toInt(&numero);
    // Compares the form as a number, so "5" and "05" are the same; a form that is not a number
    // lies in no range. formaEm() below compares text, where "1" does not match "01".
    auto formaEntre = [&](std::initializer_list<std::pair<int, int>> faixas) {
        if (!numero)
            return false;
        for (const auto &[de, ate] : faixas)
            if (forma >= de && forma <= ate)
                return true;
        return false;
    };
    auto formaEm = [&modalidade](std::initializer_list<const char *> codigos) {
        for (const char *codigo : codigos)
            if (modalidade == QLatin1String(codigo))
                return true;
        return false;
    };

    // 1: by paying bank.
    if (!semBanco) {
        // Banks not named in this chain get no beneficiary check in this step; 756 gets its own in
        // step 6.
        if (banco == 237) {
            ValidaPix(banco);
            ValidaFavorecido();
        } else if (banco == 399) {
            if (c("FINALIDADE_DOC").AsString().trimmed() != QLatin1String("22"))
                ValidaFavorecido();
        } else if (banco == 1) {
            // The ranges are the forms exempt from the check: for this bank 17 skips it and 20
            // does not. A form that is not a number is checked.
            if (!formaEntre({{11, 11}, {16, 18}, {21, 24}}))
                ValidaFavorecido();
        } else if (banco == 275) {
            if (!formaEntre({{16, 18}, {22, 27}}))
                ValidaFavorecido();
        } else if (banco == 409) {
            if (!formaEntre({{5, 7}}))
                ValidaFavorecido();
        } else if (banco == 341) {
            if (!formaEntre({{16, 19}, {22, 22}, {25, 25}, {27, 28}}))
                ValidaFavorecido();
            ValidaPix(banco);
        }
    }
    // 2: the boleto field grid.
    if (editor.SetaValorCampoBoleto)
        editor.SetaValorCampoBoleto(true);
    // 3: the instructions may not exceed the title's net value.
    AbreTotais();
    // The stored total already includes the old value of an instruction being edited, so only the
    // change is added: with 300 pending, raising 100 to 150 gives 350. A new instruction is not in
    // the total yet and adds its full value.
    double soma = ValorTotal() - ValorBaixado();
    if (m.State() == orvik::DataSetState::Edit)
        soma += c("VALOR").AsFloat() - c("VALOR").OldValue().toDouble();
    else if (m.State() == orvik::DataSetState::Insert)
        soma += c("VALOR").AsFloat();
    // Both sides are rounded, so an exact match is accepted and residue in the sum cannot refuse
    // it.
    if (Centavos(m_titulos.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat()) < Centavos(soma))
        para(tr("O valor a pagar não pode ser maior que o valor do título!"), MsgDlgType::mtWarning, editor.FocaValor);
    // 4: a boleto's value is one of the title's values.
    const double documento = Centavos(c("VALOR_DOCUMENTO").AsFloat());
    // Runs only with a document amount above zero and a beneficiary bank other than 33. For a
    // title of 100.00 with 80.00 open and 82.50 updated, a boleto of any of these three passes and
    // one of 81.00 is refused.
    if (c("CODIGO_BANCO_FORNECEDOR").AsInteger() != 33 && documento > 0) {
        bool confere = false;
        for (const char *valor : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
            confere = confere || Centavos(m_titulos.FieldByName(QLatin1String(valor)).AsFloat()) == documento;
        if (!confere)
            para(tr("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
                    "Verifique!"),
                 MsgDlgType::mtWarning, editor.FocaModalidade);
    }
    // 5: Bradesco account digits of a boleto of Bradesco.
    if (c("CODIGO_BANCO_FORNECEDOR").AsInteger() == 237 && modalidade == QLatin1String("31")) {
        const QString conta = c("CONTA_CORRENTE_FORNECEDOR").AsString();
        if (conta.contains(QLatin1Char('.')) || conta.contains(QLatin1Char('-')))
            para(tr("Atenção! A Conta Corrente informada(") + conta +
                     tr(") possui caracteres especiais. Verifique o cadastro de Entidades!"),
                 MsgDlgType::mtWarning);
        // Both digits are recalculated on every such save and replace whatever was typed or came
        // from the supplier. The account goes into the calculation as text, which is why dots and
        // hyphens were refused just before.
        c("DIGITO_AGENCIA_FORNECEDOR").SetAsString(DigitoModulo11Peso7(c("CODIGO_AGENCIA_FORNECEDOR").AsString()));
        c("DIGITO_CONTA_FORNECEDOR").SetAsString(DigitoModulo11Peso7(conta));
    }
    // 6: paying bank and channel.
    if (semBanco)
        para(tr("É necessário informar o Banco! "), MsgDlgType::mtError);
    // The beneficiary's bank, as opposed to `banco`, the paying one; the rules below compare the
    // two.
    const int bancoFornecedor = c("CODIGO_BANCO_FORNECEDOR").AsInteger();
    // Applies to form "11" alone: barcode, due date and payment date must all be present, and a
    // date that is set but invalid counts as missing.
    auto boletoObrigatorio = [&] {
        if (modalidade != QLatin1String("11"))
            return;
        if (Vazio(c("CODIGO_BARRA_BOLETO")))
            para(tr("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."),
                 MsgDlgType::mtError);
        if (c("DATA_VENCIMENTO_BOLETO").IsNull() || !c("DATA_VENCIMENTO_BOLETO").AsDate().isValid())
            para(tr("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."), MsgDlgType::mtError);
        if (c("DATA_PAGAMENTO_BOLETO").IsNull() || !c("DATA_PAGAMENTO_BOLETO").AsDate().isValid())
            para(tr("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."), MsgDlgType::mtError);
    };
    if (banco == 399) {
        // For this bank some forms need both accounts in the same bank and others need different
        // banks: "01" to another bank is refused here, and "03" within the bank is refused by the
        // next test.
        if (formaEm({"01", "02", "05", "07", "34", "30"}) && bancoFornecedor != banco)
            para(tr("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"),
                 MsgDlgType::mtWarning);
        if (formaEm({"03", "31"}) && bancoFornecedor == banco)
            para(tr("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"),
                 MsgDlgType::mtWarning);
    } else if (banco == 409) {
        if (formaEm({"02", "03", "04"}) && bancoFornecedor != 409)
            para(tr("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."),
                 MsgDlgType::mtWarning);
    } else if (banco == 33) {
        // The barcode is kept only for the three forms listed; under any other, one left over from
        // an earlier choice is cleared before saving.
        if (!formaEm({"11", "30", "31"}))
            c("CODIGO_BARRA_BOLETO").Clear();
    } else if (banco == 237 && editor.LeiautePagfor && editor.LeiautePagfor() == QLatin1String("CNAB 240")) {
        // Fills in the paying bank only when the field is null, so a bank already set is kept.
        // With another layout, or no callback to tell it, bank 237 gets neither this default nor
        // the required fields of form "11".
        if (c("CODIGO_BANCO").IsNull())
            c("CODIGO_BANCO").SetAsInteger(banco);
        boletoObrigatorio();
    } else if (banco == 756) {
        ValidaFavorecido();
        if (c("CODIGO_BANCO").IsNull())
            c("CODIGO_BANCO").SetAsInteger(banco);
        boletoObrigatorio();
        // The INSS data belongs to form "16" only. The parameter's code and description come from
        // a join but are cleared along with its key, so the row does not go on showing a parameter
        // it no longer refers to.
        if (modalidade != QLatin1String("16"))
            for (const char *nome : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                     "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                c(nome).Clear();
    }
}

} // namespace payables
