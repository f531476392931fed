// TeDocCTe: the cargo-insurance endorsement run of the CT-e family.
#include "edoc/cte/U_eDoc_CTe.h"

#include "edoc/cte/ComumCTe.h"

#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QCoreApplication>

using namespace orvik;

using namespace orvik::edoc::cte;

namespace {

// The insurer's date ("DD/MM/YYYY" or "YYYY-MM-DD") and hour; the server's
// date and time when it gave none.
QDateTime DataAverbacao(const TXMLAverbacao &r)
{
    const QString data = r.DataAverbacao.trimmed();
    if (data.isEmpty())
        return RetornaDataHoraServidor();
    // The two formats cannot be mistaken for each other: "2024-03-05" fails the slash format and
    // goes on to the second try. There left(10) drops any time behind the date, so
    // "2024-03-05T10:20:30" is read as 2024-03-05.
    QDate dia = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid())
        dia = QDate::fromString(data.left(10), QStringLiteral("yyyy-MM-dd"));
    QString hora = r.HoraAverbacao.trimmed();
    // The hour is tried with seconds first, then from its first five characters: "14:07:33.250"
    // does not match HH:mm:ss, but "14:07" does, and the seconds are lost.
    QTime t = QTime::fromString(hora, QStringLiteral("HH:mm:ss"));
    if (!t.isValid())
        t = QTime::fromString(hora.left(5), QStringLiteral("HH:mm"));
    // A date that is present but unreadable throws; it does not fall back to the server's clock as
    // an empty one does.
    if (!dia.isValid())
        throw orvik::Error(tr("A data de averbação \"%1\" da seguradora não é uma data.").arg(data));
    // A blank or unreadable hour is tolerated and becomes midnight: "05/03/2024" without an hour
    // gives 2024-03-05 00:00.
    return QDateTime(dia, t.isValid() ? t : QTime(0, 0));
}

} // namespace

TeDocCTe::TeDocCTe() = default;
TeDocCTe::~TeDocCTe() = default;

// The cast has no run-time check: it holds only while this object really is part of a TF_eDoc. On
// any other object the behaviour would be undefined.
TF_eDoc &TeDocCTe::cteJanela() { return static_cast<TF_eDoc &>(*this); }

void TeDocCTe::log(const QString &texto, const QColor &cor) { cteJanela().exibirLog(texto, cor); }

void TeDocCTe::btnAverbarSeguroClick(QObject *)
{
    TF_eDoc &janela = cteJanela();
    // The check stands before the try so that an exception from Abort leaves the handler; inside
    // the try, catch (...) would swallow it.
    if (janela.FSemControle) {
        MessageDlg(tr("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    try {
        janela.RichProgresso->Limpa();
        log(tr("Iniciando processo de Averbação Seguro CTe..."), Qt::black);
        // averbarSeguroCTe logs a std::exception itself and rethrows AbortException, which then
        // ends silently in the catch below.
        averbarSeguroCTe(*selecionarCTe());
    } catch (...) {
        // The button's run reports in the log only.
    }
}

// Handles the given CT-e first and the pending cancellations second. The ticks are put back after
// success, after an abort and after a logged error.
void TeDocCTe::averbarSeguroCTe(Query &ctes)
{
    // The pending retries reopen the selection query: the CT-e ticked again
    // are those given.
    QList<double> ids;
    for (ctes.First(); !ctes.Eof(); ctes.Next())
        ids << ctes.FieldByName("ID_CTE").AsFloat();
    try {
        // With nothing selected the status query is skipped and the first pass does nothing, but
        // the pending retries below still run.
        if (!ctes.IsEmpty())
            consultarStatusCTe();
        processarAverbacoes(ctes);
        // The pending list is read after the first pass has written its results, so a cancellation
        // just refused and marked 'P' can be sent a second time in the same run if its insurer
        // accepts retries.
        processarAverbacoes(*selecionarCTeAverbacaoPendente());
        remarcarCTe(ids);
    } catch (const AbortException &) {
        // An abort goes on to the caller without a log line. Any other std::exception stops here
        // as a red line, and since the loop has no try of its own, it also ends the CT-e and the
        // pending pass still to come.
        remarcarCTe(ids);
        throw;
    } catch (const std::exception &e) {
        remarcarCTe(ids);
        log(MensagemDe(e), Qt::red);
    }
}

// Makes one service call per row and acts on the kind of answer. The query must supply ID_CTE,
// SITUACAO and NUMERO_DOCUMENTO, and may stand at any row, since the loop starts with First().
void TeDocCTe::processarAverbacoes(Query &ctes)
{
    const QColor verde = Qt::darkGreen;
    for (ctes.First(); !ctes.Eof(); ctes.Next()) {
        const double id = ctes.FieldByName("ID_CTE").AsFloat();
        // Only 'C' asks for a cancellation; a CT-e in any other situation is sent as an
        // endorsement.
        const bool cancelamento = ctes.FieldByName("SITUACAO").AsString() == QLatin1String("C");
        const QString operacao = cancelamento ? tr("Cancelamento Averbação") : tr("Averbado");
        const TXMLAverbacao r = orvik::edoc::Abridores().AverbacaoCTe(cancelamento ? oaCancelar : oaAverbar, id);
        switch (r.tipoRetorno) {
        case trAverbado:
            log(QString(), verde);
            // Recording comes before the success message, so a failed write or an unreadable date
            // never shows as a success in the log.
            gravarRetornoAverbacao(r, cancelamento, id);
            log(tr("Averbação Seguro. CTe ") + r.NumDoc + u' ' + operacao + tr(" com Sucesso! Protocolo Averbação: ") +
                    r.ProtocoloAverbacao,
                verde);
            break;
        case trErroAverbacao:
            log(QString(), Qt::red);
            // Code "001" is only logged and the insurance row keeps its state; any other code also
            // marks the row 'P'. The comparison is on text, so "1" or "01" would count as another
            // code.
            if (r.CodigoErro == QLatin1String("001")) {
                log(tr("Averbação Seguro. CTe ") + r.NumDoc + tr(". Erro: ") + r.CodigoErro + QStringLiteral(" | ") +
                        r.DescCompletaErro,
                    Qt::red);
            } else {
                gravarRetornoAverbacao(r, cancelamento, id);
                log(tr("Averbação Seguro. CTe ") + ctes.FieldByName("NUMERO_DOCUMENTO").AsString() + tr(". Erro: ") +
                        r.CodigoErro + QStringLiteral(" | ") + r.DescCompletaErro,
                    Qt::red);
            }
            break;
        case trTeste: {
            // A test answer is kept only where the company issues in homologation.
            const bool homologacao =
                SelectValue(QStringLiteral("SELECT NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) FROM ORVIK_FIS.CTE C "
                                           "JOIN ORVIK_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA "
                                           "WHERE C.ID_CTE = :ID"),
                            {{QStringLiteral("ID"), id}})
                    .toInt() == 2;
            // A null environment setting counts as 2 through NVL, so it is treated as homologation
            // and the answer is recorded. Otherwise the break leaves the switch and the loop goes
            // on to the next CT-e.
            if (!homologacao) {
                log(tr("Averbação Seguro. CTe ") + r.NumDoc +
                        tr(": resposta em modo de teste da seguradora, nada foi gravado."),
                    Qt::red);
                break;
            }
            log(QString(), verde);
            gravarRetornoAverbacao(r, cancelamento, id);
            log(tr("Averbação Seguro. CTe ") + r.NumDoc + u' ' + operacao + tr(" com Sucesso! Protocolo Averbação: ") +
                    r.ProtocoloAverbacao,
                verde);
            break;
        }
        // These two answers change nothing in the database and leave no line in the log.
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora:
            break;
        }
    }
}

void TeDocCTe::gravarRetornoAverbacao(const TXMLAverbacao &retorno, bool cancelamento, double id_cte)
{
    // A test answer counts as confirmed here, so the caller has to filter it by environment first,
    // as processarAverbacoes does.
    const bool confirmada = retorno.tipoRetorno == trAverbado || retorno.tipoRetorno == trTeste;
    const QVariantMap chave{{QStringLiteral("ID"), id_cte}};
    // The rows endorsed here: the issuer's responsibility.
    const QString daCTe = QStringLiteral("ID_CTE = :ID AND RESPONSAVEL_SEGURO = 4");
    // A refusal changes the state alone. An XML_RETORNO_AVERBACAO from an earlier endorsement
    // stays in place, and selecionarCTeAverbacaoPendente relies on it to find cancellations to
    // retry.
    if (!confirmada) {
        Executa(QStringLiteral("UPDATE ORVIK_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P' WHERE ") + daCTe, chave);
        return;
    }
    // The date is worked out before the first update, so when DataAverbacao throws no row has been
    // touched.
    const QDateTime data = DataAverbacao(retorno);
    const QString usuario = RetornaUsuarioBanco();
    if (cancelamento) {
        Executa(QStringLiteral("UPDATE ORVIK_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :XML, NUMERO_AVERBACAO = :N, "
                               "USUARIO_CANCELAMENTO = :U, DATA_CANCELAMENTO = :D, SITUACAO_AVERBACAO = 'C' WHERE ") +
                    daCTe,
                {{QStringLiteral("ID"), id_cte},
                 {QStringLiteral("XML"), retorno.XML},
                 {QStringLiteral("N"), retorno.ProtocoloAverbacao},
                 {QStringLiteral("U"), usuario},
                 {QStringLiteral("D"), data}});
        // The row is looked up by the number in this answer. MIN returns a null when nothing
        // matches, in which case the delete is skipped; with several matches only the lowest id is
        // removed.
        const QVariant linha = SelectValue(
            QStringLiteral("SELECT MIN(A.ID_MDFE_SEGURO_AVERBACAO) FROM ORVIK_FIS.MDFE_SEGURO_AVERBACAO A\n"
                           "JOIN ORVIK_FIS.MDFE_SEGURO S ON S.ID_MDFE_SEGURO = A.ID_MDFE_SEGURO\n"
                           "JOIN ORVIK_FIS.MDFE_DOCUMENTO D ON D.ID_MDFE = S.ID_MDFE\n"
                           "WHERE D.ID_CTE = :ID AND A.NUMERO_AVERBACAO = :N"),
            {{QStringLiteral("ID"), id_cte}, {QStringLiteral("N"), retorno.ProtocoloAverbacao}});
        if (!linha.isNull())
            Executa(QStringLiteral("DELETE FROM ORVIK_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO_AVERBACAO = :L"),
                    {{QStringLiteral("L"), linha}});
        return;
    }
    // Setting 'A' also takes a row out of 'P' after an earlier refusal. Every row of the CT-e with
    // responsibility 4 gets the same number.
    Executa(QStringLiteral("UPDATE ORVIK_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :XML, "
                           "NUMERO_AVERBACAO = :N, USUARIO_AVERBACAO = :U, DATA_AVERBACAO = :D, "
                           "SITUACAO_AVERBACAO = 'A' WHERE ") +
                daCTe,
            {{QStringLiteral("ID"), id_cte},
             {QStringLiteral("XML"), retorno.XML},
             {QStringLiteral("N"), retorno.ProtocoloAverbacao},
             {QStringLiteral("U"), usuario},
             {QStringLiteral("D"), data}});
    // The trip's order rows receive the number too, but only for insurers the CT-e holds under
    // responsibility 4; rows of other insurers keep theirs.
    Executa(QStringLiteral("UPDATE ORVIK_FIS.CTE_VIAGEM_PEDIDO_SEGURO PS SET NUMERO_AVERBACAO = :N\n"
                           "WHERE EXISTS (SELECT 1 FROM ORVIK_FIS.CTE_VIAGEM V\n"
                           "  JOIN ORVIK_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
                           "  WHERE V.ID_CTE = :ID AND VP.ID_CTE_VIAGEM = PS.ID_CTE_VIAGEM\n"
                           "    AND VP.SEQUENCIAL_PEDIDO = PS.SEQUENCIAL_PEDIDO)\n"
                           "  AND PS.ID_SEGURADORA IN (SELECT S.ID_SEGURADORA FROM ORVIK_FIS.CTE_SEGURO S\n"
                           "    WHERE S.ID_CTE = :ID AND S.RESPONSAVEL_SEGURO = 4)"),
            {{QStringLiteral("ID"), id_cte}, {QStringLiteral("N"), retorno.ProtocoloAverbacao}});
    // The number goes to the first insurance row of the MDF-e carrying the
    // CT-e, once: an endorsement answered again adds no second row.
    const QVariant seguro = SelectValue(
        QStringLiteral("SELECT MIN(S.ID_MDFE_SEGURO) FROM ORVIK_FIS.MDFE_SEGURO S\n"
                       "JOIN ORVIK_FIS.MDFE_DOCUMENTO D ON D.ID_MDFE = S.ID_MDFE\n"
                       "WHERE D.ID_CTE = :ID AND NOT EXISTS (SELECT 1 FROM ORVIK_FIS.MDFE_SEGURO_AVERBACAO A\n"
                       "  JOIN ORVIK_FIS.MDFE_SEGURO S2 ON S2.ID_MDFE_SEGURO = A.ID_MDFE_SEGURO\n"
                       "  JOIN ORVIK_FIS.MDFE_DOCUMENTO D2 ON D2.ID_MDFE = S2.ID_MDFE\n"
                       "  WHERE D2.ID_CTE = :ID AND A.NUMERO_AVERBACAO = :N)"),
        {{QStringLiteral("ID"), id_cte}, {QStringLiteral("N"), retorno.ProtocoloAverbacao}});
    // Null means that no insured MDF-e carries the CT-e or that the number is already there. With
    // insurance rows 40 and 41 the first answer inserts under 40; the same answer again finds the
    // number and inserts nothing.
    if (!seguro.isNull())
        Executa(QStringLiteral("INSERT INTO ORVIK_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, "
                               "NUMERO_AVERBACAO) VALUES (nextval('orvik_fis.sq_mdfe_seguro_averbacao'), :S, :N)"),
                {{QStringLiteral("S"), seguro}, {QStringLiteral("N"), retorno.ProtocoloAverbacao}});
}

// Puts the pending ids into IN list 1 and reopens the window's Q_CTeSelecionado on them. The
// returned query belongs to the window, and its former rows are gone, which is why
// averbarSeguroCTe saves the ticked ids beforehand.
Query *TeDocCTe::selecionarCTeAverbacaoPendente()
{
    TF_eDoc &janela = cteJanela();
    LimpaClausulaIn(1);
    Q_CtePendenteAverbacaoSeguro.Close();
    Q_CtePendenteAverbacaoSeguro.RequestLive = false;
    // Cancelled CT-e whose first issuer-insurance row still waits, at an
    // insurer that retries, within its days after the emission.
    Q_CtePendenteAverbacaoSeguro.SQL.SetText(QStringLiteral(
        "SELECT C.ID_CTE FROM ORVIK_FIS.CTE C\n"
        "JOIN ORVIK_FIS.CTE_SEGURO S ON S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM ORVIK_FIS.CTE_SEGURO S2\n"
        "  WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4 AND S2.SITUACAO_AVERBACAO = 'P'\n"
        "    AND S2.XML_RETORNO_AVERBACAO IS NOT NULL)\n"
        "JOIN ORVIK_FIS.SEGURADORA G ON G.ID_SEGURADORA = S.ID_SEGURADORA\n"
        "WHERE C.SITUACAO = 'C' AND NVL(G.BO_ENVIAR_AVERBACAO_PENDENTE, 0) = 1\n"
        "  AND CURRENT_DATE - CAST(C.DATA_EMISSAO AS date) <= NVL(G.NUMERO_DIA_ENVIO, 0)\n"
        "ORDER BY C.ID_CTE"));
    // The day limit is inclusive: with NUMERO_DIA_ENVIO at 5, a CT-e issued on 1 March is still
    // picked on 6 March and no longer on 7 March. A null limit counts as 0, so the CT-e drops out
    // the day after its emission.
    Q_CtePendenteAverbacaoSeguro.Open();
    for (Q_CtePendenteAverbacaoSeguro.First(); !Q_CtePendenteAverbacaoSeguro.Eof(); Q_CtePendenteAverbacaoSeguro.Next())
        InsereClausulaIn(1, Q_CtePendenteAverbacaoSeguro.FieldByName("ID_CTE").AsFloat());
    janela.Q_CTeSelecionado->Close();
    janela.Q_CTeSelecionado->Open();
    return janela.Q_CTeSelecionado;
}
