// TeDocPDV: the coupon's life at the manager: consult by key and its reply,
// the contingency adjustment, the state writers, the send, resolve, consult,
// reconciliation, cancellation, discard, number voiding, the stored XML, the
// batch numbers and the coupon log.
#include "edoc/pdv/U_eDoc_PDV.h"

#include "edoc/ClienteEdoc.h"
#include "edoc/dialogs/U_SAT.h"
#include "edoc/pdv/PDVComum.h"
#include "edoc/window/U_eDoc.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Transacao.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <functional>

using namespace orvik;
using namespace orvik::edoc::pdv;

namespace {

// The order here is a contract with interpretarRetornoNFCe, which reads the reply by position:
// twelve calls of proximo and then resto. A field added, removed or moved here must change there
// too. xmldestinatario stays last because XML may itself contain the delimiter, and what comes
// last is taken whole.
const QString kCampos = QStringLiteral("nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                                       "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario");

// The view goes into the consult URL beside the path of pdvFamilia, and both choose by the same
// test, so a kind other than TeNFE counts as NFCe in both.
QString Visao(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? QStringLiteral("TspdNFe") : QStringLiteral("TspdNFCe"); }

// Reads delimited fields in turn; the rest runs to the end of the text.
class Campos {
public:
    Campos(const QString &texto, const QString &delimitador) : m_texto(texto), m_delimitador(delimitador) {}
    // With "|" as delimiter, "135|100|ok" gives "135" and moves m_pos to 4, then "100" with m_pos
    // at 8, then "ok" with m_pos at 10, the end of the text.
    QString proximo()
    {
        // Reading past the end gives empty strings instead of failing, so a short or empty reply
        // simply leaves the later fields blank.
        if (m_pos >= m_texto.size())
            return {};
        // An empty delimiter would be found at m_pos itself on each call and the position would
        // never advance, so it is treated as not found and the whole remainder becomes one field.
        const qsizetype p = m_delimitador.isEmpty() ? -1 : m_texto.indexOf(m_delimitador, m_pos);
        QString campo;
        if (p < 0) {
            campo = m_texto.mid(m_pos);
            m_pos = m_texto.size();
        } else {
            campo = m_texto.mid(m_pos, p - m_pos);
            m_pos = p + m_delimitador.size();
        }
        return campo;
    }
    // Does not move m_pos, so it can be called again with the same result.
    QString resto() const { return m_pos >= m_texto.size() ? QString() : m_texto.mid(m_pos); }

private:
    QString m_texto;
    QString m_delimitador;
    qsizetype m_pos = 0;
};

// Strips line ends at the tail only, so that the last field does not carry them; breaks inside the
// text stay, since the XML may hold some.
QString SemQuebraFinal(QString texto)
{
    while (texto.endsWith(u'\n') || texto.endsWith(u'\r'))
        texto.chop(1);
    return texto;
}

// Code 1 is normal emission; any other code, zero included, makes the send a contingency one.
bool Contingencia(const TFormaEmissao &forma) { return forma.codigo != 1; }

} // namespace

TeDocPDV::TeDocPDV() = default;
TeDocPDV::~TeDocPDV() = default;

// static_cast makes no check at run time: the object has to be a TF_eDoc in fact. The client and
// the log origin used by the methods below are reached through this reference.
TF_eDoc &TeDocPDV::pdvJanela() { return static_cast<TF_eDoc &>(*this); }

// The coupon tables are reached through the connection that F_SAT owns. The first call creates
// F_SAT, so merely asking for the connection can have that side effect. It is callable without an
// object, which the free function Situacao relies on.
Database &TeDocPDV::ConexaoPDV()
{
    if (!F_SAT)
        F_SAT = new TF_SAT();
    return F_SAT->Conexao();
}

// tcDBE selects the coupon connection; any other value looks up the library connection by its
// registered name. As the result is a reference there is no null to return, so a missing
// connection is raised as an error.
Database &TeDocPDV::pdvConexao(TTipoConexao tipo)
{
    if (tipo == tcDBE)
        return ConexaoPDV();
    Database *db = Database::Find(QStringLiteral("Data_Base"));
    if (!db)
        throw orvik::Error(tr("A conexão da biblioteca (Data_Base) não existe."));
    return *db;
}

// Lower-case path segment of the manager's URLs; pdvDocumento gives the mixed-case name that goes
// into messages and log lines.
QString TeDocPDV::pdvFamilia(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? QStringLiteral("nfe") : QStringLiteral("nfce"); }
QString TeDocPDV::pdvDocumento(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? QStringLiteral("NFe") : QStringLiteral("NFCe"); }

// The requests to the manager made by the methods below pass through here, so they share the
// window's client and its settings.
QString TeDocPDV::pdvPedir(const QByteArray &metodo, const QString &caminho, const QByteArray &formulario)
{
    return pdvJanela().Cliente.enviar(metodo, caminho, formulario);
}

void TeDocPDV::pdvValidaException(const QString &retorno) { pdvJanela().Cliente.validaException(retorno); }

QString TeDocPDV::pdvDelimitador() const
{
    // pdvJanela is not const, hence the cast; the method itself only asks the client for its
    // delimiter.
    return const_cast<TeDocPDV *>(this)->pdvJanela().Cliente.delimitador();
}

// --- the coupon log ----------------------------------------------------------------

void TeDocPDV::RegistrarLogNFCe(const QString &Ocorrencia, QTextEdit *mmFita, double idCupom, const QColor &cor)
{
    // The control and the database are separate targets. A line goes to the control when there is
    // one, and to the coupon row only for the origins oePDV and oeThreadEnvio, or on "Gravar", and
    // only with an id above zero. Callers that want a line on screen without storing it therefore
    // pass 0 as the id, as ResolverNFCe and ConsultarNFCe do.
    const TOrigemEnvio_Log origem = pdvJanela().fOrigemEnvioNota;
    // "Gravar" is a command and not a text to show: it skips the append to the control and asks
    // for the present contents to be stored.
    const bool gravar = Ocorrencia == QLatin1String("Gravar");
    // The line goes into the control first, so the stored log holds it.
    if (mmFita && !gravar)
        AdicionaLinhaLog(mmFita, QStringLiteral("   ") + Ocorrencia, cor);
    // An id of zero stops here even for "Gravar", because there is no row to write to.
    if (!((origem == oePDV || origem == oeThreadEnvio || gravar) && idCupom > 0))
        return;
    try {
        Database &db = ConexaoPDV();
        if (mmFita) {
            // The entire contents of the control replace the stored log on each call, so the
            // column follows the control and earlier lines must still be in it to survive.
            QString conteudo = mmFita->toHtml();
            // From the manager window the control holds only this session's lines, so the log
            // already stored is loaded first and the new part is added after it instead of
            // overwriting it.
            if (origem == oeGerenciadoreDOC && gravar) {
                // The two logs are joined in a hidden editor because each is a complete HTML
                // document; gluing the strings together would not give one valid document.
                QTextEdit oculto;
                oculto.setHtml(Valor(db, QStringLiteral("SELECT LOG_OPERACAO_VENDA FROM ORVIK_PDV.CUPOM "
                                                        "WHERE ID_CUPOM = :ID"),
                                     {{QStringLiteral("ID"), idCupom}})
                                   .toString());
                QTextCursor fim(oculto.document());
                fim.movePosition(QTextCursor::End);
                // The block separates the old log from the new one; when the stored log is empty
                // it is left out, so that the result does not open with a blank paragraph.
                if (!oculto.document()->isEmpty())
                    fim.insertBlock();
                fim.insertHtml(conteudo);
                conteudo = oculto.toHtml();
            }
            Executa(db, QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID"),
                    {{QStringLiteral("LOG"), conteudo}, {QStringLiteral("ID"), idCupom}});
        } else {
            // Without a control there is no accumulated text, so the single line replaces whatever
            // LOG_OPERACAO_ENVIO held before.
            Executa(db, QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID"),
                    {{QStringLiteral("LOG"), Ocorrencia}, {QStringLiteral("ID"), idCupom}});
        }
    } catch (const std::exception &e) {
        // A failed write is raised to the caller, so logging from inside a catch block needs a
        // guard of its own, as in enviarNFCeManager.
        throw orvik::Error(tr("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + MensagemDe(e));
    }
}

// --- consult and reply --------------------------------------------------------------

void TeDocPDV::consultarNFCeChave(const QString &chave, TRetornoManager &retorno, double id_cupom, TTipoEnvioNFCe tipo)
{
    // Asks for one record by access key. The key is encoded because it sits inside a query string,
    // and the field list must be kCampos for the parser to read the reply.
    const QString resposta =
        pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/") + pdvFamilia(tipo) + QStringLiteral("/consulta?limite=1&Campos=") +
                            kCampos + QStringLiteral("&Visao=") + Visao(tipo) + QStringLiteral("&Filtro=chave=") +
                            orvik::edoc::Codifica(chave));
    interpretarRetornoNFCe(resposta, retorno, id_cupom);
    // Only the first line of the reply is handed over for the key check, since the XML at the end
    // of the record may run over further lines.
    pdvJanela().Cliente.confereChaveConsulta(chave, SemQuebraFinal(resposta).section(u'\n', 0, 0), retorno);
    // Codes 100 and 150 get one fixed wording, whatever text the manager sent. An NFCe with code
    // 150 becomes the "Fora Do Prazo" text, while an NFe has the same text for both codes. The
    // situation is left as the parser set it.
    if (retorno.descricaoRetorno == QLatin1String("100") || retorno.codigoRetorno == QLatin1String("100") ||
        retorno.codigoRetorno == QLatin1String("150")) {
        if (tipo == TeNFE)
            retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (retorno.codigoRetorno == QLatin1String("150"))
            retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
        else
            retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    }
}

// Fills the record by position, then reduces the situation in three steps: the manager's word
// becomes a letter, the description may turn that into P, and the database supplies the readable
// name. The order matters, because each step works on the result of the one before. An empty reply
// passes through as an empty situation, which ReenviarNFCe takes to mean that the manager does not
// know the coupon.
void TeDocPDV::interpretarRetornoNFCe(const QString &linha, TRetornoManager &retorno, double id_cupom)
{
    try {
        Campos c(SemQuebraFinal(linha), pdvDelimitador());
        retorno.protocolo = c.proximo();
        retorno.chaveAcesso = c.proximo();
        // The last digit of an access key is its check digit; an empty key gives an empty digit.
        retorno.digitoChaveAcesso = retorno.chaveAcesso.right(1);
        retorno.codigoRetorno = c.proximo();
        retorno.descricaoRetorno = c.proximo();
        retorno.situacao = c.proximo();
        retorno.eMailEnviado = c.proximo();
        retorno.destinatariosEmail = c.proximo();
        retorno.dataCancelamento = c.proximo();
        retorno.dataAutorizacao = c.proximo();
        retorno.numero_documento = c.proximo();
        retorno.serie_documento = c.proximo();
        retorno.protocoloCancelamento = c.proximo();
        const QString resto = c.resto();
        // Blank content is stored as an empty string, but real XML is kept exactly as received,
        // without trimming.
        retorno.xmlDestinatario = resto.trimmed().isEmpty() ? QString() : resto;
        // The reply carries no coupon id, so it is added here; aplicarRetornoNFCe and
        // setarNFCeAutorizada take the row to update from this field.
        retorno.id_documento = id_cupom;

        // A word outside this list, such as REGISTRADA, ENVIADA or RECEBIDA, stays as it came, and
        // the callers test for it by that spelling. New code must therefore expect both letters
        // and full words in situacao.
        const QString estado = retorno.situacao.toUpper();
        if (estado == QLatin1String("AUTORIZADA"))
            retorno.situacao = QStringLiteral("A");
        else if (estado == QLatin1String("CANCELADA"))
            retorno.situacao = QStringLiteral("C");
        else if (estado == QLatin1String("DENEGADA"))
            retorno.situacao = QStringLiteral("G");
        else if (estado == QLatin1String("REJEITADA") || estado == QLatin1String("INUTILIZADA"))
            retorno.situacao = QStringLiteral("D");

        // Texts that mean the outcome is still open. They outrank the letter found above:
        // REJEITADA with a description that contains "Duplicidade" first becomes D and then P, so
        // the coupon is resolved later and not put back for editing.
        static const char *const processando[] = {
            "INDEVIDO", "EXISTE NFe JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE", "INVALIDCONTENTTYPE",
            "OPERATION TIMED OUT", "NAO CONSTA NA BASE DE DADOS DA SEFAZ", "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
            "ENVIADA", "ENVIADO"};
        bool emProcessamento = false;
        for (const char *marca : processando)
            if (retorno.descricaoRetorno.contains(QString::fromUtf8(marca), Qt::CaseInsensitive)) {
                emProcessamento = true;
                break;
            }
        // A "null" description says nothing about the outcome, so it means P unless the situation
        // is already settled. An empty situation with "null" becomes P, while A, C or G with
        // "null" stays as it is.
        if (!emProcessamento && retorno.descricaoRetorno.contains(QLatin1String("NULL"), Qt::CaseInsensitive)) {
            const QString s = retorno.situacao.toUpper();
            emProcessamento = !(s.startsWith(u'A') || s.startsWith(u'C') || s.startsWith(u'G'));
        }
        if (emProcessamento)
            retorno.situacao = QStringLiteral("P");

        retorno.descricaoSituacao.clear();
        if (!retorno.situacao.isEmpty()) {
            // The readable name is for display, so a failure to fetch it only warns; the situation
            // itself is already known and the reply remains usable.
            try {
                retorno.descricaoSituacao =
                    Valor(ConexaoPDV(), QStringLiteral("SELECT SUBSTR(ORVIK_PDV.DESCRICAO_SITUACAO(:S), 1, 100) FROM DUAL"),
                          {{QStringLiteral("S"), retorno.situacao}})
                        .toString();
            } catch (const std::exception &e) {
                MessageDlg(tr("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + MensagemDe(e),
                           MsgDlgType::mtWarning, mbOK);
            }
        }
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! ") + u'\n' +
                           MensagemDe(e));
    }
}

// result is both input and output. The reply is parsed into a separate record, and the emission
// form, the document model and the cancellation protocol of the incoming record are carried over,
// so what the caller had set there is not lost. Then the contingency mode may reword the outcome.
void TeDocPDV::ajustarRetornoContingencia(const QString &consulta, TRetornoManager &result, const TFormaEmissao &forma,
                                          double id_cupom, TTipoEnvioNFCe tipo)
{
    TRetornoManager lido;
    interpretarRetornoNFCe(consulta, lido, id_cupom);
    const TRetornoManager antes = result;
    result = lido;
    result.formaEmissao = antes.formaEmissao;
    result.modeloDocumento = antes.modeloDocumento;
    result.protocoloCancelamento = antes.protocoloCancelamento;

    // The marks are looked for in the raw reply in capitals and not in the parsed fields, because
    // parsing may already have replaced the situation word by a letter.
    const QString texto = consulta.toUpper();
    // The mode is chosen by the exact text of the description, capitals included. A description
    // that matches none of the branches leaves aplica false, and the parsed reply goes back
    // without contingency wording.
    const QString modo = forma.descricao;
    bool aplica = false;
    if (modo == QLatin1String("FS-DA")) {
        aplica = texto.contains(QLatin1String("REGISTRADA")) && texto.contains(QLatin1String("999"));
        if (aplica)
            result.codigoRetorno = QStringLiteral("999");
    } else if (modo == QLatin1String("DPEC")) {
        aplica = texto.contains(QLatin1String("DPEC")) && texto.contains(QLatin1String("124")) &&
                 texto.contains(QLatin1String("RECEBIDO"));
        if (aplica)
            result.codigoRetorno = QStringLiteral("124");
    } else if (modo == QLatin1String("OFFLINE")) {
        aplica = texto.contains(QLatin1String("REGISTRADA"));
        if (aplica) {
            // R lets enviarNFCeManager print the coupon as a contingency one, while
            // aplicarRetornoNFCe stores it as D.
            result.situacao = QStringLiteral("R");
            result.descricaoSituacao = QStringLiteral("Em Digitação");
        }
    } else if (modo == QLatin1String("FSDA") || modo == QLatin1String("Contingencia Offline")) {
        aplica = true;
        if (result.situacao.toUpper() != QLatin1String("REGISTRADA")) {
            result.situacao = QStringLiteral("P");
            result.descricaoSituacao = QStringLiteral("Processamento");
        }
    }
    if (aplica) {
        // For an NFCe in mode OFFLINE this gives "NFCe emitida em Contingência OFFLINE", the line
        // that enviarNFCeManager writes to the log.
        result.descricaoRetorno = (tipo == TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                                 : QStringLiteral("NFCe emitida em Contingência ")) +
                                  modo;
        result.descricaoFormaEmissao = modo;
    }
}

// Turns the parsed situation into the coupon's state in the database. A situation without a
// branch, such as C, writes nothing here; ReenviarNFCe and CancelarNFCe deal with cancellation
// themselves, as it also needs a reason and a user.
void TeDocPDV::aplicarRetornoNFCe(const TRetornoManager &retorno, QTextEdit *mmFita, TTipoEnvioNFCe tipo)
{
    const QString s = retorno.situacao.toUpper();
    const double id = retorno.id_documento;
    if (s == QLatin1String("A")) {
        setarNFCeAutorizada(retorno);
    } else if (s == QLatin1String("G")) {
        // A denied document also has a protocol, a date and a key to store. The authorised writer
        // records them and sets A, so the denied state must be written second or it would be
        // overwritten.
        setarNFCeAutorizada(retorno);
        setarNFCeDenegada(id);
    } else if (s == QLatin1String("P")) {
        setarNFCeProcessamento(id);
    } else if (s == QLatin1String("D")) {
        // The manager lets go of the document before the coupon opens for editing. If the discard
        // fails, its exception leaves the method and the stored state does not change to D.
        DescartarNFCe(id, retorno.chaveAcesso, mmFita, tipo);
        setarNFCeDigitacao(id);
    } else if (s.isEmpty() || s == QLatin1String("R") || s == QLatin1String("ENVIADA") ||
               s == QLatin1String("RECEBIDA") || s == QLatin1String("REGISTRADA")) {
        setarNFCeDigitacao(id);
    }
}

// --- state writers -------------------------------------------------------------------

namespace {

// Shared by the writers that change nothing but the state; falha is the start of the message, to
// which the cause is appended.
void Situacao(double id, const char *situacao, const QString &falha)
{
    try {
        Executa(TeDocPDV::ConexaoPDV(), QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET SITUACAO = :S WHERE ID_CUPOM = :ID"),
                {{QStringLiteral("S"), QString::fromLatin1(situacao)}, {QStringLiteral("ID"), id}});
    } catch (const std::exception &e) {
        throw orvik::Error(falha + MensagemDe(e));
    }
}

// The manager's date and time ("DD/MM/YYYY HH:MM:SS", or ISO); invalid when empty or unreadable.
QDateTime DataManager(const QString &texto)
{
    const QString t = texto.trimmed();
    // The order runs from the longest form to the shortest within each style. Were "dd/MM/yyyy"
    // tried first, it would accept the first ten characters of "03/05/2024 10:20:30" and lose the
    // time.
    for (const char *formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-ddTHH:mm:ss",
                                "yyyy-MM-dd HH:mm:ss"}) {
        // The text is cut to the length of the pattern, so a tail is ignored:
        // "2024-05-03T10:20:30-03:00" is read from its first 19 characters. The offset is dropped
        // and the time is taken as written.
        const QDateTime d = QDateTime::fromString(t.left(int(qstrlen(formato))), QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

// Stores state, protocol, date and key in a single statement, so that an authorised coupon is
// never left with only some of them.
void TeDocPDV::setarNFCeAutorizada(const TRetornoManager &retorno)
{
    try {
        QDateTime autorizacao = DataManager(retorno.dataAutorizacao);
        // An authorisation without a readable date still has to be recorded, so the clock of this
        // machine stands in for it.
        if (!autorizacao.isValid())
            autorizacao = QDateTime::currentDateTime();
        // Rebuilding the time from hour, minute and second drops the milliseconds that
        // currentDateTime brings.
        autorizacao.setTime(QTime(autorizacao.time().hour(), autorizacao.time().minute(), autorizacao.time().second()));
        Executa(ConexaoPDV(),
                QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO, "
                               "DATA_AUTORIZACAO = :DATA, CHAVE_ACESSO = :CHAVE WHERE ID_CUPOM = :ID"),
                {{QStringLiteral("PROTOCOLO"), retorno.protocolo},
                 {QStringLiteral("DATA"), autorizacao},
                 {QStringLiteral("CHAVE"), retorno.chaveAcesso},
                 {QStringLiteral("ID"), retorno.id_documento}});
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ") + MensagemDe(e));
    }
}

void TeDocPDV::setarNFCeDenegada(double id_cupom)
{
    Situacao(id_cupom, "G", tr("Problemas ao setar a situação da NFCe para Denegada!") + u'\n');
}

void TeDocPDV::setarNFCeDigitacao(double id_cupom)
{
    Situacao(id_cupom, "D", tr("Problemas ao setar a situação da NFCe para Digitação") + u'\n');
}

void TeDocPDV::setarNFCeProcessamento(double id_cupom)
{
    Situacao(id_cupom, "P", tr("Problemas ao setar a situação da NFCe para Em Processamento!") + u'\n');
}

void TeDocPDV::setarSituacaoNFCeNaoTransmitida(double id_cupom)
{
    Situacao(id_cupom, "B", tr("Problemas ao setar a situação da NFCe para Não Transmitido") + u'\n');
}

// Writes the cancellation only in the database and asks the manager nothing. cancelarCupom runs it
// before the manager confirms, inside a transaction that can undo it; ReenviarNFCe runs it after
// the manager has already reported C.
void TeDocPDV::setarNFCeCancelada(double id_cupom, const QString &data, const QString &motivo, const QString &usuario)
{
    Database &db = ConexaoPDV();
    // data must be in the form "DD/MM/YYYY HH:MM:SS". A blank one becomes NULL through TRIM and
    // NULLIF, so the cancellation is still stored, without a date.
    Executa(db,
            QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET SITUACAO = 'C', "
                           "CANCELAMENTO_DATA = TO_TIMESTAMP(NULLIF(TRIM(:DATA), ''), 'DD/MM/YYYY HH24:MI:ss'), "
                           "CANCELAMENTO_MOTIVO = :MOTIVO, CANCELAMENTO_USER = :USUARIO, SITUACAO_WS_OFFLINE = 'P' "
                           "WHERE ID_CUPOM = :ID"),
            {{QStringLiteral("DATA"), data},
             {QStringLiteral("MOTIVO"), motivo},
             {QStringLiteral("USUARIO"), usuario},
             {QStringLiteral("ID"), id_cupom}});
    // The card captures of the coupon's store-credit receipts are to be undone.
    Executa(db,
            QStringLiteral("UPDATE ORVIK_PDV.CUPOM_RECEBIMENTO R SET RECEBIMENTO_ENVIADO = 0 WHERE R.ID_CUPOM = :ID "
                           "AND EXISTS (SELECT 1 FROM ORVIK_PDV.FORMA_PAGAMENTO F "
                           "WHERE F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO AND F.ATIVO = 1 "
                           "AND F.CODIGO_FORMA_PGTO_SEFAZ = '05')"),
            {{QStringLiteral("ID"), id_cupom}});
}

// Called from the confirmation step of CancelarNFCe, so inside cancelarCupom it belongs to the
// same transaction as the state C.
void TeDocPDV::setarProtocoloCancelamentoNFCe(double id_cupom, const QString &protocolo)
{
    try {
        Executa(ConexaoPDV(),
                QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :P WHERE ID_CUPOM = :ID"),
                {{QStringLiteral("P"), protocolo}, {QStringLiteral("ID"), id_cupom}});
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: ") +
                           MensagemDe(e));
    }
}

// Has to run before the coupon text is generated. The WHERE clause makes it harmless to repeat: a
// coupon with an authorisation date, or one begun in another month, keeps its issue date.
void TeDocPDV::renovarDataEmissaoNFCe(double id_cupom)
{
    // The issue date and time of a coupon not yet authorised that was begun
    // this month becomes now.
    Executa(ConexaoPDV(),
            QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET DATA_EMISSAO = LOCALTIMESTAMP(0) WHERE ID_CUPOM = :ID "
                           "AND DATE_TRUNC('month', DATA_EMISSAO) = DATE_TRUNC('month', LOCALTIMESTAMP) "
                           "AND DATA_AUTORIZACAO IS NULL"),
            {{QStringLiteral("ID"), id_cupom}});
}

// Runs just before the text is posted, so the copy exists even when no reply comes back. The lines
// are joined with CR LF, the same as in the request.
void TeDocPDV::gravarTX2NFCe(const TNFCe &doc)
{
    try {
        Executa(ConexaoPDV(), QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET TXT2 = :T WHERE ID_CUPOM = :ID"),
                {{QStringLiteral("T"), doc.NFCe.join(QStringLiteral("\r\n"))}, {QStringLiteral("ID"), doc.id_NFCe}});
    } catch (const std::exception &) {
        // The stored text is a copy for support; the send goes on without it.
    }
}

// Fills the shared dataset Q_NFCe, which verificaSituacaoEnvioNFCe, enviarNFCeManager and
// ReenviarNFCe read. It is a snapshot: after an UPDATE it has to be opened again to show the new
// values.
void TeDocPDV::abrirNFCe(double id_cupom)
{
    Abre(Q_NFCe, ConexaoPDV(),
         QStringLiteral("SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE, "
                        "SITUACAO_CUPOM_IGNORADO, ID_CUPOM FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"),
         {{QStringLiteral("P_ID_CUPOM"), id_cupom}});
}

// Needs Q_NFCe open on the coupon. The state is tested only for operation "E", while the reason
// for the contingency is required for any operation. A refusal is shown to the user and returned
// as false, not thrown.
bool TeDocPDV::verificaSituacaoEnvioNFCe(const QString &operacao, const TFormaEmissao &forma)
{
    if (operacao == QLatin1String("E") && Q_NFCe.FieldByName("SITUACAO").AsString() != QLatin1String("D")) {
        MessageDlg(tr("Atenção! Somente é permitido enviar NFCe em Digitação!") + u'\n' +
                       tr("Utilize o botão resolver caso tenha NFCe em Processamento."),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (Contingencia(forma) && forma.MotivoContingencia.trimmed().isEmpty()) {
        MessageDlg(tr("Atenção! Informe o motivo da Contingência para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

// A closing counts when it belongs to the same SEQUENCIAL_PDV and is dated at or after the
// creation of the coupon; one from before it does not block the cancellation.
bool TeDocPDV::fechamentoCaixaRealizado(double id_cupom)
{
    return Valor(ConexaoPDV(),
                 QStringLiteral("SELECT COUNT(*) FROM ORVIK_PDV.FECHAMENTO F JOIN ORVIK_PDV.CUPOM C "
                                "ON C.SEQUENCIAL_PDV = F.SEQUENCIAL_PDV WHERE C.ID_CUPOM = :ID "
                                "AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA"),
                 {{QStringLiteral("ID"), id_cupom}})
               .toInt() > 0;
}

// --- send ---------------------------------------------------------------------------------

bool TeDocPDV::EnviarNFCe(double idCupom, QTextEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                          TTipoEnvioNFCe TipoEnvio)
{
    // The steps depend on their order: load the coupon, bring emission type and issue date up to
    // date, load it again, check, send, and read the stored state back.
    abrirNFCe(idCupom);
    if (Q_NFCe.IsEmpty())
        throw orvik::Error(tr("O cupom %1 não existe.").arg(qint64(idCupom)));
    // A null type is rewritten too, whatever number AsInteger yields for it. The condition on
    // ID_TRANSMITIDO keeps the type of a coupon that already has a transmission id.
    if (Q_NFCe.FieldByName("TIPO_EMISSAO_NFCE").AsInteger() != FormaEmissaoSelecionada.codigo ||
        Q_NFCe.FieldByName("TIPO_EMISSAO_NFCE").IsNull())
        Executa(ConexaoPDV(),
                QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :T WHERE ID_CUPOM = :ID "
                               "AND NVL(ID_TRANSMITIDO, 0) = 0"),
                {{QStringLiteral("T"), int(FormaEmissaoSelecionada.codigo)}, {QStringLiteral("ID"), idCupom}});
    renovarDataEmissaoNFCe(idCupom);
    // The two updates above changed the row, and the check and the send read from Q_NFCe, so the
    // snapshot is renewed.
    abrirNFCe(idCupom);
    if (!verificaSituacaoEnvioNFCe(QStringLiteral("E"), FormaEmissaoSelecionada))
        return false;

    TRetornoManager retorno;
    if (TipoEnvio == teNFCE || TipoEnvio == TeNFE)
        enviarNFCeManager(idCupom, mmFita, FormaEmissaoSelecionada, retorno, TipoEnvio);
    // enviarNFCeManager does not throw what goes wrong in its exchange with the manager; it puts
    // the message into descricaoRetorno, which is how a manager exception is recognised here.
    if (retorno.descricaoRetorno.contains(QLatin1String("Exception"), Qt::CaseInsensitive))
        return false;
    // The answer rests on the stored state and not on the returned record, since the record may
    // have been emptied or replaced when a later step failed.
    const QString situacao =
        Valor(ConexaoPDV(), QStringLiteral("SELECT SITUACAO FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :ID"),
              {{QStringLiteral("ID"), idCupom}})
            .toString();
    if (situacao == QLatin1String("A") || situacao == QLatin1String("G"))
        return true;
    // A contingency send counts as done without A or G, because such a coupon awaits its
    // authorisation: mode OFFLINE gives R, which is stored as D.
    return Contingencia(FormaEmissaoSelecionada);
}

void TeDocPDV::enviarNFCeManager(double idCupom, QTextEdit *mmFita, const TFormaEmissao &forma, TRetornoManager &result,
                                 TTipoEnvioNFCe tipo)
{
    const bool nfe = tipo == TeNFE;
    const QString doc = pdvDocumento(tipo);
    const QString fam = pdvFamilia(tipo);
    TF_eDoc &janela = pdvJanela();
    if (nfe)
        janela.RichProgresso->Limpa();
    QString envio;
    // Copy of the last reply that was interpreted. If a later step fails on an NFCe, the caller
    // still gets these fields along with the error text; for an NFe the record is emptied.
    TRetornoManager lido;
    try {
        QString automatico;
        // With automatic numbering active the manager would number the document itself. The check
        // comes before the batch number is taken and before the state turns to P, so a refusal
        // leaves the coupon's state as it was.
        janela.retornarNumeroAutomatico(nfe ? QStringLiteral("NFE") : QStringLiteral("NFCE"), automatico);
        if (automatico == QLatin1String("1"))
            throw orvik::Error(tr("Atenção! Operação não permitida!") + u'\n' +
                               (nfe ? tr("    O ducumento NF-e está com numeração") : tr("    O ducumento NFC-e está com numeração")) +
                               u'\n' + tr("      automática ativa no ManagerEdoc."));
        TNFCe cupom;
        cupom.id_NFCe = idCupom;
        cupom.TipoEnvio = tipo;
        cupom.chave_acesso = Q_NFCe.FieldByName("CHAVE_ACESSO").AsString();
        // These header lines must precede the coupon's own. The batch number comes as a double and
        // is converted to an integer first, because QString::number would write 1234567.0 as
        // "1.23457e+06".
        QStringList texto{QStringLiteral("Formato=tx2"),
                          QStringLiteral("NumLote=") + QString::number(qint64(GerarNFCeNumeroLote(tipo)))};
        RegistrarLogNFCe(QString(), mmFita, idCupom);
        RegistrarLogNFCe(kLinha, mmFita, idCupom);
        RegistrarLogNFCe(nfe ? tr("Início do Envio da NFe a SEFAZ") : tr("Início do Envio da NFCe a SEFAZ"), mmFita,
                         idCupom);
        RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);

        // P is stored before anything is sent. If the program or the connection fails from here
        // on, the coupon stays in P, and ReenviarNFCe finds out from the manager what became of
        // it.
        setarNFCeProcessamento(idCupom);
        gerarTX2NFCe(cupom, mmFita);
        texto << cupom.NFCe;
        // In the public layout of the access key 2+4+14+2+3+9 = 34 digits come before the emission
        // type, so index 34 is that digit and 9 means offline. A key made offline but sent now
        // under another form needs the extra line.
        if (!nfe && cupom.chave_acesso.mid(34, 1) == QLatin1String("9") &&
            QString::number(forma.codigo) != QLatin1String("9"))
            texto << QStringLiteral("ignorarmodo=true");
        // The stored copy is to match what is posted, with the header lines and the optional last
        // line, so the assembled text goes back into the coupon before saving.
        cupom.NFCe = texto;
        gravarTX2NFCe(cupom);

        RegistrarLogNFCe(tr("   Enviando arquivo..."), mmFita, idCupom);
        RegistrarLogNFCe(tr("   Aguardando retorno da SEFAZ..."), mmFita, idCupom);
        // The reply to the send is kept but not judged yet. The consult that follows decides, so a
        // coupon the manager shows as authorised is accepted even if this reply speaks of an
        // error.
        envio = pdvPedir("POST", QStringLiteral("/ManagerAPIWeb/") + fam + QStringLiteral("/envia"),
                         (QStringLiteral("arquivo=") + CodificaURL(texto.join(QStringLiteral("\r\n")))).toUtf8());

        // Sorted by handle in descending order, so the newest record for the key comes first, and
        // the parser reads from the start of the reply.
        const QString consulta =
            pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/") + fam + QStringLiteral("/consulta?&Campos=") + kCampos +
                                QStringLiteral("&Visao=") + Visao(tipo) + QStringLiteral("&Filtro=chave=") +
                                orvik::edoc::Codifica(cupom.chave_acesso) + QStringLiteral("&Ordem=handle%20desc"));
        RegistrarLogNFCe(tr("   Processando retorno da SEFAZ..."), mmFita, idCupom);

        ajustarRetornoContingencia(consulta, result, forma, idCupom, tipo);
        lido = result;
        // XML and raw reply are stored before the state is applied, so they are there for later
        // inspection even if a discard or a state update fails.
        GravarXMLRetornoSefaz(result.xmlDestinatario, consulta, idCupom);
        aplicarRetornoNFCe(result, mmFita, tipo);
        // Checked after aplicarRetornoNFCe, so an exception raised here no longer prevents the
        // state from being stored; it goes to the handler below, which logs it and hands the text
        // to the caller.
        if (result.situacao != QLatin1String("A")) {
            if (nfe)
                pdvValidaException(result.descricaoRetorno);
            pdvValidaException(envio);
        }
        if (result.eMailEnviado.trimmed() == QLatin1String("Sim"))
            RegistrarLogNFCe(tr("   E-mail enviado para: ") + result.destinatariosEmail, mmFita, idCupom);

        // The key confirmed by the manager has priority; the coupon's own key serves when the
        // reply brought none.
        const QString chaveImpressao = result.chaveAcesso.isEmpty() ? cupom.chave_acesso : result.chaveAcesso;
        const QString s = result.situacao.toUpper();
        if (s == QLatin1String("A")) {
            RegistrarLogNFCe(nfe ? tr("   Autorizado o uso da NFe") : tr("   Autorizado o uso da NFCe"), mmFita, idCupom,
                             Qt::darkGreen);
            ImprimirNFe_NFCeManagerEdoc(QString::number(qint64(idCupom)), chaveImpressao, tipo, QStringLiteral("I"));
        } else if (Contingencia(forma) && (s == QLatin1String("R") || s == QLatin1String("ENVIADA") ||
                                           s == QLatin1String("REGISTRADA"))) {
            RegistrarLogNFCe(QStringLiteral("   ") + result.descricaoRetorno, mmFita, idCupom, Qt::darkGreen);
            ImprimirNFe_NFCeManagerEdoc(QString::number(qint64(idCupom)), chaveImpressao, tipo, QStringLiteral("I"));
        } else {
            RegistrarLogNFCe(QStringLiteral("   ") + result.descricaoRetorno, mmFita, idCupom, Qt::red);
        }
    } catch (const std::exception &e) {
        const QString mensagem = MensagemDe(e);
        try {
            RegistrarLogNFCe(QStringLiteral("   ") + mensagem, mmFita, idCupom, Qt::red);
        } catch (const std::exception &) {
            // The log could not be stored; the message still reaches the caller.
        }
        // Assigned on each failure, so an error of another kind clears a stand-by noted earlier.
        exceptionStandBy = mensagem.contains(QLatin1String("EspdManNFCeStandByException"), Qt::CaseInsensitive);
        if (nfe) {
            result = TRetornoManager();
        } else {
            result = lido;
        }
        // Must come after the record was replaced above, or the message would be lost; EnviarNFCe
        // looks for "Exception" in this field.
        result.descricaoRetorno = mensagem;
    }
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
    RegistrarLogNFCe(nfe ? tr("Término do Envio da NFe a SEFAZ") : tr("Término do Envio da NFCe a SEFAZ"), mmFita,
                     idCupom);
    RegistrarLogNFCe(kLinha, mmFita, idCupom);
}

// --- resolve, consult, reconciliation --------------------------------------------------

QString TeDocPDV::ResolverNFCe(double id_cupom, const QString &chave_Acesso, QTextEdit *mmFita, TTipoEnvioNFCe TipoEnvio)
{
    // Consults, asks the manager to resolve, consults again and applies what the second consult
    // says. The log lines use id 0 and so appear only in the control. An empty return means that
    // nothing was resolved, and exceptions caught here are logged rather than passed on.
    const QString doc = pdvDocumento(TipoEnvio);
    QString resultado;
    RegistrarLogNFCe(kLinha, mmFita, 0);
    RegistrarLogNFCe(tr("Consultando a ") + doc + QStringLiteral("..."), mmFita, 0);
    try {
        TRetornoManager retorno;
        try {
            consultarNFCeChave(chave_Acesso, retorno, id_cupom, TipoEnvio);
        } catch (const std::exception &e) {
            // No state is known: the coupon keeps its own.
            RegistrarLogNFCe(QStringLiteral("   ") + MensagemDe(e), mmFita, 0, Qt::red);
            RegistrarLogNFCe(kLinha, mmFita, 0);
            return {};
        }
        static const QStringList resolviveis = {"P", "REGISTRADA", "ENVIADA", "RECEBIDA", "REJEITADA"};
        // A settled coupon, for example one in A or C, is turned away before any request that
        // could change it.
        if (!resolviveis.contains(retorno.situacao.toUpper())) {
            RegistrarLogNFCe(tr("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido "
                                "podem ser resolvidos!"),
                             mmFita, 0);
            RegistrarLogNFCe(kLinha, mmFita, 0);
            return {};
        }
        RegistrarLogNFCe(tr("Resolvendo..."), mmFita, 0);
        // The request below blocks, so pending events are handled first to let the last log lines
        // appear.
        QApplication::processEvents();
        QElapsedTimer relogio;
        relogio.start();
        const QString resposta =
            pdvPedir("POST", QStringLiteral("/ManagerAPIWeb/") + pdvFamilia(TipoEnvio) + QStringLiteral("/resolve"),
                     (QStringLiteral("chaveNota=") + CodificaURL(chave_Acesso)).toUtf8());
        // The elapsed milliseconds are added to midnight to format them as a clock: 65000 ms shows
        // as 00:01:05.
        RegistrarLogNFCe(tr("Tempo de processamento Sefaz..: ") +
                             QTime(0, 0).addMSecs(int(relogio.elapsed())).toString(QStringLiteral("HH:mm:ss")),
                         mmFita, 0);
        QApplication::processEvents();
        resultado = TF_SAT::ReplaceCaracteres(resposta);
        // The text is taken for the caller before the check; if the check throws, both handlers
        // below clear it again.
        pdvValidaException(resposta);
        TRetornoManager depois;
        // The reply to the resolve request does not decide the state; a new consult does, and its
        // outcome is what gets stored.
        consultarNFCeChave(chave_Acesso, depois, id_cupom, TipoEnvio);
        aplicarRetornoNFCe(depois, mmFita, TipoEnvio);
        RegistrarLogNFCe(depois.descricaoRetorno, mmFita, 0);
    } catch (const orvik::edoc::FalhaComunicacao &e) {
        // The manager may hold the coupon, even authorised: only its refusal is a refusal.
        RegistrarLogNFCe(QStringLiteral("   ") +
                             tr("%1 continua em processamento: o Manager eDoc não respondeu. %2").arg(doc, e.Message()),
                         mmFita, 0, Qt::red);
        // The coupon is neither discarded nor put in D here, since that would allow a second send
        // of a document that may already be authorised. This handler must stay ahead of the
        // general one, because handlers are tried in order.
        resultado.clear();
    } catch (const std::exception &e) {
        const QString mensagem = MensagemDe(e);
        RegistrarLogNFCe(QStringLiteral("   ") + mensagem, mmFita, 0, Qt::red);
        exceptionStandBy = mensagem.contains(QLatin1String("EspdManNFCeStandByException"), Qt::CaseInsensitive);
        // In these three cases no discard is requested. The return to D below applies to them all
        // the same.
        if (!mensagem.contains(QLatin1String("EspdManNFCeHandleNotFoundException")) &&
            !mensagem.contains(QLatin1String("O ManagerEdoc está em modo de contingência")) &&
            !mensagem.contains(QLatin1String("EspdManNFCeStandByException"))) {
            try {
                DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
            } catch (const std::exception &d) {
                // A failed discard is only logged, so that the state D below is still written.
                RegistrarLogNFCe(QStringLiteral("   ") + MensagemDe(d), mmFita, 0, Qt::red);
            }
        }
        setarNFCeDigitacao(id_cupom);
        resultado.clear();
    }
    RegistrarLogNFCe(kLinha, mmFita, 0);
    return resultado;
}

// Purely a query: it shows the result and returns it, without changing the coupon's row. An
// exception from the consult passes to the caller, and the closing lines are then not logged.
TRetornoManager TeDocPDV::ConsultarNFCe(double id_Cupom, const QString &chave_Acesso, QTextEdit *mmFita,
                                        TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(kLinha, mmFita, 0);
    RegistrarLogNFCe(tr("Consultando NFCe..."), mmFita, 0);
    RegistrarLogNFCe(tr("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    TRetornoManager retorno;
    consultarNFCeChave(chave_Acesso, retorno, id_Cupom, TipoEnvio);
    RegistrarLogNFCe(QStringLiteral("   ") + retorno.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe(tr("Término da Consulta."), mmFita, 0);
    RegistrarLogNFCe(kLinha, mmFita, 0);
    return retorno;
}

bool TeDocPDV::ReenviarNFCe(double idCupom, QTextEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                            const QString &UserName, TTipoEnvioNFCe TipoEnvio, int docPendente)
{
    // Compares the stored state with the manager's and brings the coupon into line with it; the
    // coupon is sent again only when the manager does not know its key. The result says whether it
    // can be regarded as dealt with, so a cancelled one gives false.
    abrirNFCe(idCupom);
    const QString chave = Q_NFCe.IsEmpty() ? QString() : Q_NFCe.FieldByName("CHAVE_ACESSO").AsString().trimmed();
    // Without a key there is nothing to ask the manager, so nothing is sent either.
    if (chave.isEmpty())
        return false;
    // Copied now because it describes the coupon before any update made below, and EnviarNFCe
    // opens Q_NFCe again.
    const QString noSistema = Q_NFCe.FieldByName("SITUACAO").AsString();
    TRetornoManager retorno;
    consultarNFCeChave(chave, retorno, idCupom, TipoEnvio);
    const QString s = retorno.situacao.toUpper();
    if (s == QLatin1String("A")) {
        if (noSistema != QLatin1String("A")) {
            RegistrarLogNFCe(tr("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da "
                                "situação no sistema."),
                             mmFita, idCupom);
            setarNFCeAutorizada(retorno);
            RegistrarLogNFCe(tr("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
        }
        return true;
    }
    if (s == QLatin1String("C")) {
        RegistrarLogNFCe(tr("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação "
                            "no sistema."),
                         mmFita, idCupom);
        if (noSistema != QLatin1String("C")) {
            // The reply has a date but neither reason nor user, so a fixed reason and the current
            // user are recorded.
            setarNFCeCancelada(idCupom, retorno.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName);
            RegistrarLogNFCe(tr("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
        }
        return false;
    }
    if (s == QLatin1String("RECEBIDA") || s == QLatin1String("ENVIADA") || s == QLatin1String("REGISTRADA") ||
        s == QLatin1String("P")) {
        const QString resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        if (docPendente == 1)
            TratarRejeicaoManagerNFCe(resposta, idCupom);
        TRetornoManager depois;
        // ResolverNFCe returns only a text, and on some paths it ends without storing a state, so
        // the manager is asked once more and its answer is applied.
        consultarNFCeChave(chave, depois, idCupom, TipoEnvio);
        aplicarRetornoNFCe(depois, mmFita, TipoEnvio);
        return depois.situacao == QLatin1String("A");
    }
    // What remains is a coupon the manager knows in another state, such as G. It is asked again
    // and logged, with no update of the row and no new send.
    if (!s.isEmpty()) {
        TRetornoManager depois;
        consultarNFCeChave(chave, depois, idCupom, TipoEnvio);
        RegistrarLogNFCe(depois.descricaoRetorno, mmFita, idCupom);
        return !depois.descricaoRetorno.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive);
    }
    // The manager does not know the coupon.
    if (noSistema == QLatin1String("P"))
        setarNFCeDigitacao(idCupom);
    if (Q_NFCe.FieldByName("SITUACAO_CUPOM_IGNORADO").AsString() == QLatin1String("N") &&
        noSistema == QLatin1String("I")) {
        setarSituacaoNFCeNaoTransmitida(idCupom);
        RegistrarLogNFCe(tr("Documento Não encontrado. Cupom foi ANULADA"), mmFita, idCupom);
        return false;
    }
    // EnviarNFCe accepts only state D, which is why a coupon found in P was set to D just above.
    return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

// For the two rejections tested here the offline-resolution flag goes from 1 to 0; with any other
// reply, or an empty one, the row is left alone.
void TeDocPDV::TratarRejeicaoManagerNFCe(const QString &retorno, double idCupom)
{
    if (!retorno.contains(QLatin1String("DATA-HORA DE EMISSAO ATRASADA"), Qt::CaseInsensitive) &&
        !retorno.contains(QLatin1String("EspdManNFCeStandByException"), Qt::CaseInsensitive))
        return;
    Executa(ConexaoPDV(),
            QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0 WHERE ID_CUPOM = :ID "
                           "AND RESOLVER_CONTINGENCIA_OFFLINE = 1"),
            {{QStringLiteral("ID"), idCupom}});
}

// --- cancel, discard, voiding -----------------------------------------------------------

void TeDocPDV::cancelarCupom(double id_cupom, const QString &documento, const QString &avisoSituacao,
                             const QString &Justificativa, const QString &UserName, QTextEdit *mmFita,
                             const std::function<bool(QString &descricao)> &confirma)
{
    // Common course of a cancellation; confirma does the part that differs, asking the issuing
    // side and returning true only when the cancellation took effect, with a text for the log in
    // descricao.
    RegistrarLogNFCe(kLinha, mmFita, id_cupom);
    RegistrarLogNFCe(tr("Cancelando ") + documento + QStringLiteral("..."), mmFita, id_cupom);
    Database &db = ConexaoPDV();
    Abre(Q_Cancelamento_NFCe, db,
         QStringLiteral("SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO, "
                        "CHAVE_ACESSO, ID_CUPOM FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"),
         {{QStringLiteral("P_ID_CUPOM"), id_cupom}});
    // Only an authorised coupon can be cancelled. A missing row gets the same warning, and in both
    // cases no transaction has been opened yet.
    if (Q_Cancelamento_NFCe.IsEmpty() || Q_Cancelamento_NFCe.FieldByName("SITUACAO").AsString() != QLatin1String("A")) {
        MessageDlg(avisoSituacao, MsgDlgType::mtWarning, mbOK);
        RegistrarLogNFCe(kLinha, mmFita, id_cupom);
        return;
    }
    // One transaction from the cash-closing check to the confirmation: the
    // state C stays only when the manager (or the SAT) confirms.
    const TTransactionDesc descritor{};
    // If the caller already has a transaction open, this method neither commits nor rolls back;
    // ending it stays with the caller.
    const bool propria = !db.InTransaction();
    if (propria)
        IniciaTransacaoFD(db, descritor);
    try {
        if (fechamentoCaixaRealizado(id_cupom))
            throw orvik::Error(tr("Fechamento de caixa já realizado."));
        // The database part comes first, so an error in it stops the process before confirma sends
        // anything to the manager.
        setarNFCeCancelada(id_cupom, fDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), Justificativa,
                           UserName);
        QString descricao;
        if (!confirma(descricao)) {
            // When the log goes to the database, the rollback below also undoes this write. The
            // line remains in the control, and the separator logged at the end stores the whole
            // control again.
            RegistrarLogNFCe(QStringLiteral("   ") + descricao, mmFita, id_cupom, Qt::red);
            if (propria)
                DesfazTransacaoFD(db, descritor);
        } else {
            RegistrarLogNFCe(tr("   Evento Registrado e Vinculado a ") + documento + u'!', mmFita, id_cupom,
                             Qt::darkGreen);
            if (propria)
                ConfirmaTransacaoFD(db);
        }
    } catch (const std::exception &e) {
        const QString mensagem = MensagemDe(e);
        MessageDlg(tr("Ocorreu um erro durante o cancelamento do Cupom! ") + mensagem, MsgDlgType::mtError, mbOK);
        if (propria && db.InTransaction())
            DesfazTransacaoFD(db, descritor);
        // Logged after the rollback, otherwise the stored error line would be undone together with
        // the cancellation.
        RegistrarLogNFCe(QStringLiteral("   ") + mensagem, mmFita, id_cupom, Qt::red);
        RegistrarLogNFCe(kLinha, mmFita, id_cupom);
        Abort();
    }
    RegistrarLogNFCe(kLinha, mmFita, id_cupom);
}

void TeDocPDV::CancelarNFCe(double id_Cupom, const QString &chave_Acesso, const QString &Justificativa,
                            QTextEdit *mmFita, const QString &UserName, TTipoEnvioNFCe TipoEnvio)
{
    // The callback captures by reference, which holds because cancelarCupom calls it before
    // returning.
    cancelarCupom(
        id_Cupom, pdvDocumento(TipoEnvio),
        tr("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!"),
        Justificativa, UserName, mmFita, [&](QString &descricao) {
            // The justification is form-encoded: an "&" in it would add fields.
            const QString formulario = QStringLiteral("ChaveNota=") + CodificaURL(chave_Acesso) +
                                       QStringLiteral("&Justificativa=") + CodificaURL(Justificativa) +
                                       QStringLiteral("&CNPJ=") + CodificaURL(m_cnpj) + QStringLiteral("&Grupo=") +
                                       CodificaURL(m_grupo);
            const QString resposta =
                pdvPedir("POST", QStringLiteral("/ManagerAPIWeb/") + pdvFamilia(TipoEnvio) + QStringLiteral("/cancela"),
                         formulario.toUtf8());
            pdvValidaException(resposta);
            // With "|" as delimiter, a reply "123|135|Evento registrado" gives protocol "123",
            // skips "135" and leaves "Evento registrado" as the text for the log.
            Campos c(SemQuebraFinal(resposta), pdvDelimitador());
            const QString protocolo = c.proximo();
            c.proximo(); // the reply's code
            descricao = c.resto();
            TRetornoManager consulta;
            // For any other kind the record stays empty, its situation is not C, and the
            // cancellation is reported as not confirmed.
            if (TipoEnvio == teNFCE || TipoEnvio == TeNFE)
                consultarNFCeChave(chave_Acesso, consulta, id_Cupom, TipoEnvio);
            // The reply to the request alone is not enough: the cancellation stands only if a new
            // consult shows C. Otherwise false makes cancelarCupom undo the state it had set.
            if (consulta.situacao != QLatin1String("C"))
                return false;
            setarProtocoloCancelamentoNFCe(id_Cupom, protocolo);
            return true;
        });
}

void TeDocPDV::DescartarNFCe(double id_cupom, const QString &chave_Acesso, QTextEdit *mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(kLinha, mmFita, id_cupom);
    RegistrarLogNFCe(tr("   Descartando ") + pdvDocumento(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    QString resposta;
    // Refusal and communication failure leave here as one error with a common prefix.
    // aplicarRetornoNFCe lets it through, while ResolverNFCe logs it and carries on.
    try {
        resposta = pdvPedir("POST", QStringLiteral("/ManagerAPIWeb/") + pdvFamilia(TipoEnvio) + QStringLiteral("/descarta"),
                            (QStringLiteral("chaveNota=") + CodificaURL(chave_Acesso)).toUtf8());
        pdvValidaException(resposta);
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Problemas ao descartar no Manager e-Doc! ") + MensagemDe(e));
    }
    RegistrarLogNFCe(QStringLiteral("   ") + resposta.trimmed(), mmFita, id_cupom);
    RegistrarLogNFCe(kLinha, mmFita, id_cupom);
}

TRetornoManager TeDocPDV::InutilizarNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                         const QString &motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    // The year is taken from the database server and has two digits: 2025 is sent as "25".
    const QString ano = fDataServidor().toString(QStringLiteral("yy"));
    // Each value is encoded on its own before the parts are joined, so an "&" in the justification
    // cannot be taken for the start of another field.
    const QStringList campos = {QStringLiteral("Ano=") + CodificaURL(ano),
                                QStringLiteral("Serie=") + CodificaURL(Serie),
                                QStringLiteral("NFIni=") + CodificaURL(NotaIni),
                                QStringLiteral("NFFin=") + CodificaURL(NotaFin),
                                QStringLiteral("CNPJ=") + CodificaURL(m_cnpj),
                                QStringLiteral("Justificativa=") + CodificaURL(motivo)};
    const QString resposta =
        SemQuebraFinal(pdvPedir("POST", QStringLiteral("/ManagerAPIWeb/") + pdvFamilia(TipoEnvio) +
                                            QStringLiteral("/inutiliza"),
                                campos.join(u'&').toUtf8()));
    TRetornoManager r;
    Campos c(resposta, pdvDelimitador());
    r.protocolo = c.proximo();
    r.codigoRetorno = c.proximo();
    r.descricaoRetorno = c.resto();
    // The full reply goes along because the fields split the text: with MostrarExcecao false, the
    // caller has to recognise a refusal from the record.
    r.retorno_completo = resposta;
    // Homologated voidings answer "|102|"; a reply without it is a refusal.
    const bool recusa = resposta.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive) ||
                        resposta.contains(QLatin1String("REJEICAO"), Qt::CaseInsensitive) ||
                        resposta.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) ||
                        !resposta.contains(pdvDelimitador() + QStringLiteral("102") + pdvDelimitador());
    // The delimiters on both sides of 102 keep a longer number such as 1102 from passing as
    // success. Without MostrarExcecao a refusal is returned like any other reply.
    if (MostrarExcecao && recusa)
        throw orvik::Error(r.descricaoRetorno);
    return r;
}

// --- stored XML, batch numbers, dates -----------------------------------------------------

QString TeDocPDV::limparXMLRetorno(const QString &xml)
{
    // Removes the CDATA wrapping from the XML so that the plain document is stored; text without
    // these marks comes back unchanged.
    QString texto = xml;
    if (texto.toUpper().contains(QLatin1String("<![CDATA[<")))
        texto.remove(0, 9);
    // The literal stands for two backslashes followed by the word and "]]>". It has to be removed
    // before the bare "]]>", which would otherwise take the end of this mark and leave the rest of
    // it in the XML.
    const QString delimitadorLinha = QStringLiteral("\\\\linedelimiter]]>");
    if (const qsizetype p = texto.indexOf(delimitadorLinha); p >= 0)
        texto.remove(p, delimitadorLinha.size());
    if (const qsizetype p = texto.indexOf(QLatin1String("]]>")); p >= 0)
        texto.remove(p, 3);
    return texto;
}

// The XML is stored cleaned, the reply exactly as received.
void TeDocPDV::GravarXMLRetornoSefaz(const QString &XMLEnvio_RetornadoSEFAZ, const QString &RetornoSEFAZ, double id_cupom)
{
    try {
        Executa(ConexaoPDV(),
                QStringLiteral("UPDATE ORVIK_PDV.CUPOM SET XML_SEFAZ = :XML, RETORNO_SEFAZ = :RETORNO WHERE ID_CUPOM = :ID"),
                {{QStringLiteral("XML"), limparXMLRetorno(XMLEnvio_RetornadoSEFAZ)},
                 {QStringLiteral("RETORNO"), RetornoSEFAZ},
                 {QStringLiteral("ID"), id_cupom}});
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + MensagemDe(e));
    }
}

// nextval is not undone by a rollback, so a failed send leaves a gap in the numbers but no number
// is handed out twice by the sequence.
double TeDocPDV::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio)
{
    // Every send takes a new batch number, for either kind.
    return Valor(ConexaoPDV(), TipoEnvio == teNFCE
                                   ? QStringLiteral("SELECT nextval('orvik_pdv.sq_numero_lote_nfce') FROM DUAL")
                                   : QStringLiteral("SELECT nextval('orvik_pdv.sq_numero_lote_nfe') FROM DUAL"))
        .toDouble();
}

QString TeDocPDV::GetNomeDiretorioTemp()
{
    const QString pasta = QDir::tempPath();
    // The trailing slash lets callers append a file name directly; an empty temporary path stays
    // empty and does not become "/".
    return pasta.isEmpty() ? QString() : QDir(pasta).absolutePath() + u'/';
}

// Time of the database server in whole seconds, independent of the clock of this machine.
QDateTime TeDocPDV::ServerDate()
{
    return Valor(ConexaoPDV(), QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\" FROM DUAL")).toDateTime();
}

QDateTime TeDocPDV::fDataServidor()
{
    try {
        return ServerDate();
    } catch (const std::exception &) {
        // The cause is replaced by this fixed message, so callers of fDataServidor see one error
        // whatever went wrong.
        throw orvik::Error(tr("Erro ao buscar a Data Servidor"));
    }
}

QDateTime TeDocPDV::retornaVigenciaNotaTecnicaPDV(const QString &nota, const QString &modelo, const QString &ambiente,
                                                  double versao, double empresa)
{
    // An empty model is bound as NULL so that COALESCE puts 65, the NFC-e model, in its place. The
    // version is formatted with two decimals, 4 becoming "4.00", as the database function receives
    // it as text.
    return Valor(ConexaoPDV(),
                 QStringLiteral("SELECT ORVIK_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, "
                                "COALESCE(:MODELO_DOCUMENTO, '65'), TO_CHAR(CAST(:VERSAO AS NUMERIC), 'FM990.00'), "
                                ":AMBIENTE) FROM DUAL"),
                 {{QStringLiteral("CODTECNICO"), nota},
                  {QStringLiteral("EMPRESA"), empresa},
                  {QStringLiteral("MODELO_DOCUMENTO"), modelo.isEmpty() ? QVariant() : QVariant(modelo)},
                  {QStringLiteral("VERSAO"), versao},
                  {QStringLiteral("AMBIENTE"), ambiente}})
        .toDateTime();
}
