// TF_eDoc: the TX2 writer every family's document goes through, the batch
// number, the NF-e's e-mail lines, the model and technical-note lookups and
// the entry-category check of the NF-e document.
#include "edoc/window/U_eDoc.h"

#include "edoc/dialogs/U_SAT.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/RichLog.h"

#include <QLabel>

using namespace orvik;

// Turns the current row of q into name=value lines. It doesn't move the cursor, so the caller
// opens the query, checks for a row and steps through it. A new column in one of the queries must
// go before the key, or it will be dropped in the key's place.
void TF_eDoc::gerarTX2Campos(QStringList &lista, Query &q)
{
    // The last column is the row's key. Unquoted aliases name the fields in
    // capitals, as the manager's layout reads them.
    for (int i = 0; i + 1 < q.FieldCount(); ++i) {
        // A null column leaves its field out of the document, while "0" or "0.00" is written. The
        // queries rely on this: a CASE without ELSE is how they switch a field off.
        const Field &f = q.Fields(i);
        if (!f.IsNull())
            lista << linhaTX2(f.FieldName.toUpper(), f.AsString());
    }
}

// Builds one field of the document. It needs no window state, so the free functions that build
// parts of the document can call it too.
QString TF_eDoc::linhaTX2(const QString &campo, const QString &valor)
{
    return campo + u'=' + JuntaLinhas(valor);
}

void TF_eDoc::escreverCamposTX2FireDAC(QStringList &tx2, Query &q) { gerarTX2Campos(tx2, q); }

// Takes the next value of the sequence and writes it as the batch line. The caller gets the same
// number back, so what it stores can agree with what the document says.
double TF_eDoc::gerarNumeroLote(QStringList &lista)
{
    const double lote = RetornaSequencial(QStringLiteral("orvik_nfe.sq_numero_lote"));
    // Through qint64 the number is written in full digits. QString::number on the double would
    // keep six significant digits, so 1234567 would come out as 1.23457e+06.
    lista << QStringLiteral("NumLote=") + QString::number(qint64(lote));
    return lote;
}

// Stops an incoming note whose category lacks the movement type needed to reverse it. gerarTX2NFe
// calls it for notes of type 0 before the header lines are written.
void TF_eDoc::validarCategoriaNotaEntrada(double id_nota)
{
    exibirLog(tr("Validando Categoria da Nota de Entrada"), Qt::black);
    // The query looks for the offending case, so a row means refusal and no row means the note
    // passes. A null MOVIMENTA_ESTOQUE is read as 'S' and passes as well.
    const QVariantMap categoria = SelectRow(
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                       "JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA\n"
                       "JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                       "WHERE NF.ID_NOTA_FISCAL = :ID AND NF.TIPO_DOCUMENTO = 0 AND NVL(C.MOVIMENTA_ESTOQUE, 'S') = 'N'\n"
                       "  AND C.TIPO_MOVIMENTACAO_ESTORNO IS NULL AND NF.ORIGEM = 'ES'"),
        {{QStringLiteral("ID"), id_nota}});
    if (!categoria.isEmpty())
        throw orvik::Error(tr("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                              "Estorno(Saída) na Categoria da Nota!\nCategoria de Entrada: ") +
                           categoria.value(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).toString() + u'-' +
                           categoria.value(QStringLiteral("DESCRICAO")).toString());
    exibirLog(tr("Categoria da Nota de Entrada Validada!!"), Qt::black);
}

namespace {

// The billing addresses (type "FA") of the note's recipient and of its
// carrier, and the note's number.
struct EmailsNota {
    QStringList destinatarios;
    QStringList transportadora;
    QString numero;
};

// Reads both address lists in one pass, marking rows 'D' for the recipient and 'T' for the
// carrier. The carrier is reached through the outgoing note, so a document without one gets no
// carrier addresses.
EmailsNota retornaEmailsNFe(double id_nota)
{
    EmailsNota e;
    Query q;
    q.RequestLive = false;
    // UNION ALL keeps repeats, so an address registered for both parties lands in both lists. The
    // ORDER BY gives the addresses the same order each time the document is generated.
    q.SQL.Assign({"SELECT 'D' PAPEL, M.EMAIL, NF.NUMERO_DOCUMENTO FROM ORVIK_NFE.NOTA_FISCAL NF",
                  "JOIN ORVIK_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = NF.ID_ENTIDADE AND M.TIPO_MAIL = 'FA'",
                  "WHERE NF.ID_NOTA_FISCAL = :ID",
                  "UNION ALL",
                  "SELECT 'T', M.EMAIL, NF.NUMERO_DOCUMENTO FROM ORVIK_NFE.NOTA_FISCAL NF",
                  "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA",
                  "JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA",
                  "JOIN ORVIK_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = T.ID_ENTIDADE AND M.TIPO_MAIL = 'FA'",
                  "WHERE NF.ID_NOTA_FISCAL = :ID",
                  "ORDER BY 1, 2"});
    q.ParamByName("ID").SetAsFloat(id_nota);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString email = q.FieldByName("EMAIL").AsString().trimmed();
        if (email.isEmpty())
            continue;
        (q.FieldByName("PAPEL").AsString() == QLatin1String("D") ? e.destinatarios : e.transportadora) << email;
    }
    e.numero = SelectValue(QStringLiteral("SELECT NUMERO_DOCUMENTO FROM ORVIK_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
                           {{QStringLiteral("ID"), id_nota}})
                   .toString();
    return e;
}

// The e-mail lines of a document: recipients (the carrier's addresses as
// copies, or as recipients when the recipient has none), subject and text.
void linhasEmail(QStringList &tx2, const EmailsNota &e, const QString &separador, const QString &assunto,
                 const QString &texto, bool anexaPdf)
{
    // Without a single address there is nobody to send to, so the subject, text and PDF lines are
    // left out too.
    if (e.destinatarios.isEmpty() && e.transportadora.isEmpty())
        return;
    if (!e.destinatarios.isEmpty()) {
        // With recipients a and b and carrier c, an NF-e gets EmailDestinatario=a,b and
        // EmailCCo=c. With no recipient address it gets EmailDestinatario=c and no copy line.
        tx2 << TF_eDoc::linhaTX2(QStringLiteral("EmailDestinatario"), e.destinatarios.join(separador));
        if (!e.transportadora.isEmpty())
            tx2 << TF_eDoc::linhaTX2(QStringLiteral("EmailCCo"), e.transportadora.join(separador));
    } else {
        tx2 << TF_eDoc::linhaTX2(QStringLiteral("EmailDestinatario"), e.transportadora.join(separador));
    }
    // The fixed texts are written as they stand (the NF-e's ends in a blank).
    tx2 << QStringLiteral("Assunto=") + assunto + JuntaLinhas(e.numero) << QStringLiteral("Texto=") + texto;
    if (anexaPdf)
        tx2 << QStringLiteral("AnexaPDF=1");
}

} // namespace

void TF_eDoc::gerarTX2EmailNFe(TNFe &nfe)
{
    linhasEmail(nfe.NFe, retornaEmailsNFe(nfe.id_nota), QStringLiteral(","),
                QStringLiteral("NOTA FISCAL ELETRÔNICA : "),
                QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "), true);
}

void TF_eDoc::gerarTX2EmailNFSe(TNFe &nfse)
{
    // The service note separates its addresses with a semicolon and asks for no PDF line, unlike
    // the NF-e above.
    linhasEmail(nfse.NFe, retornaEmailsNFe(nfse.id_nota), QStringLiteral(";"),
                QStringLiteral("NOTA FISCAL DE SERVICO ELETRONICA : "),
                QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "), false);
}

// Takes the first model found in this order: the incoming note, its category, the outgoing note,
// its order category. When none has one, or the note is not found, the answer is "55".
QString TF_eDoc::retornaModeloNFe(double id_nota)
{
    const QString modelo =
        SelectValue(QStringLiteral(
                        "SELECT COALESCE(NE.MODELO_EFD, CE.MODELO_EFD, NS.MODELO_EFD, CP.MODELO_EFD)\n"
                        "FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                        "LEFT JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NF.TIPO_DOCUMENTO = 0 AND NE.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA\n"
                        "LEFT JOIN ORVIK_MAT.CATEGORIA_NOTA_ENTRADA CE ON CE.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                        "LEFT JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                        "LEFT JOIN ORVIK_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                        "WHERE NF.ID_NOTA_FISCAL = :ID"),
                    {{QStringLiteral("ID"), id_nota}})
            .toString();
    return modelo.isEmpty() ? QStringLiteral("55") : modelo;
}

QString TF_eDoc::retornaModeloCupom(double id_cupom)
{
    // The coupon is read over the connection that F_SAT owns, so the form is created here when no
    // one has opened it yet. It stays in the global for later calls.
    if (!F_SAT)
        F_SAT = new TF_SAT();
    Query q;
    q.SetDatabase(&F_SAT->Conexao());
    q.RequestLive = false;
    q.SQL.Assign({"SELECT NVL(C.MODELO_EFD, '65') FROM ORVIK_PDV.CUPOM C WHERE C.ID_CUPOM = :ID"});
    q.ParamByName("ID").SetAsFloat(id_cupom);
    q.Open();
    // NVL covers a coupon with no model and this test covers a coupon that isn't there. Both give
    // "65".
    return q.IsEmpty() ? QStringLiteral("65") : q.Fields(0).AsString();
}

// A missing note or a null type comes out as 0, the same as an incoming note. Code that needs an
// outgoing note should therefore test for 1, as gerarTX2Pagamentos does.
double TF_eDoc::retornaTipoDocumentoNFe(double id_nota)
{
    return SelectValue(QStringLiteral("SELECT TIPO_DOCUMENTO FROM ORVIK_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
                       {{QStringLiteral("ID"), id_nota}})
        .toDouble();
}

QDateTime TF_eDoc::retornaVigenciaNotaTecnica(const QString &nota, const QString &modelo, const QString &ambiente,
                                              double versao, double empresa)
{
    // The version goes to the function as text with two decimals, so 1.2 is asked as "1.20". A
    // null answer becomes an invalid date, which callers read as not in force.
    return SelectValue(QStringLiteral("SELECT ORVIK_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, "
                                      "TO_CHAR(CAST(:VERSAO AS NUMERIC), 'FM990.00'), :AMBIENTE) DATA_VIGENCIA FROM DUAL"),
                       {{QStringLiteral("CODTECNICO"), nota},
                        {QStringLiteral("EMPRESA"), empresa},
                        {QStringLiteral("MODELO_DOCUMENTO"), modelo},
                        {QStringLiteral("VERSAO"), versao},
                        {QStringLiteral("AMBIENTE"), ambiente}})
        .toDateTime();
}

bool TF_eDoc::notaTecnicaVigente(const QString &nota, double versao, double id_mdfe)
{
    const QDate inicio =
        retornarVigenciaNotaTecnicaMDFe(nota, QString::number(versao, 'f', 2), id_mdfe);
    // The time comes from the database, so a workstation with a wrong clock doesn't change the
    // outcome.
    const QDateTime agora = SelectValue(QStringLiteral("SELECT LOCALTIMESTAMP(0) FROM DUAL")).toDateTime();
    // A start date up to and including 1 January 2021 counts as not in force. A later one applies
    // from midnight of its day.
    return inicio.isValid() && inicio > QDate(2021, 1, 1) && inicio.startOfDay() <= agora;
}

bool TF_eDoc::notaTecnica2021001Vigente(double id_mdfe) { return notaTecnicaVigente(QStringLiteral("2021.001"), 1.01, id_mdfe); }

QString TF_eDoc::codigoBandeira(const QString &bandeira)
{
    // The stored brand names are matched whole; "AMERICAN EXPRESS" is the
    // name the card operators use, the misspelt one is kept for stored rows.
    static const QHash<QString, QString> codigos = {
        {"VISA", "01"},        {"MASTERCARD", "02"},  {"AMERICAN EXPRESS", "03"}, {"AMEREICAN EXPRESS", "03"},
        {"SOROCRED", "04"},    {"DINERS CLUB", "05"}, {"ELO", "06"},              {"HIPERCARD", "07"},
        {"AURA", "08"},        {"CABAL", "09"},       {"ALELO", "10"},            {"BANES CARD", "11"},
        {"CALCARD", "12"},     {"CREDZ", "13"},       {"DISCOVER", "14"},         {"GOODCARD", "15"},
        {"GREENCARD", "16"},   {"HIPER", "17"},       {"JCB", "18"},              {"MAIS", "19"},
        {"MAXVAN", "20"},      {"POLICARD", "21"},    {"REDECOMPRAS", "22"},      {"SODEXO", "23"},
        {"VALECARD", "24"},    {"VEROCHEQUE", "25"},  {"VR", "26"},               {"TICKET", "27"},
    };
    // Case and outer blanks don't matter: " visa " gives "01". A name that isn't in the table, or
    // an empty one, gives "99".
    return codigos.value(bandeira.trimmed().toUpper(), QStringLiteral("99"));
}
