/*
 * Gives the sales object its SQL texts once, at construction, and then connects its methods to the
 * window's step members and buttons. No query is opened here: the methods bind the parameters and
 * open the queries when a step or a click reaches them. Most of the texts take their rows from
 * ORVIK.CLAUSULA_IN, a shared list of numbers divided by CHAVE, so the right key has to be filled
 * before a query is opened. The keys hold different things: 1 and 7 are joined to note ids, 13 and
 * 14 to load numbers, 12 to title numbers.
 */
#include "edoc/vendas/GanchosVendas.h"

#include "edoc/vendas/ExpedicaoEdoc.h"
#include "edoc/vendas/ServicosVendas.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Errors.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Guard.h"
#include "framework/ui/ToolBar.h"

using namespace orvik;

namespace orvik::edoc::vendas {

namespace {

// The outgoing notes' load rows the logistics sends decide on: the load (a
// transshipment under its master load), its pending and issued notes, its
// monitoring state and the protocol of its trip send.
const char *const kLinhasRomaneio =
    "SELECT DISTINCT CASE WHEN NVL(R.TRANSBORDO_CARGA, 0) = 1 AND R.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL\n"
    "                     THEN R.SEQUENCIAL_ROMANEIO_MESTRE ELSE R.SEQUENCIAL_ROMANEIO END SEQUENCIAL_ROMANEIO,\n"
    "  NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) POSSUI_ROMANEIO_TRANSBORDO,\n"
    "  (SELECT COUNT(*) FROM ORVIK_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "      AND NVL(N.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,\n"
    "  (SELECT COUNT(*) FROM ORVIK_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "      AND NVL(N.SITUACAO, 'G') = 'I') POSSUI_NOTA_APROVADAS,\n"
    "  NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI,\n";

} // namespace

// The window is both QObject parent and the target of m_janela, so it has to outlive this object.
// It must also have made its Q_ParametrosPlugBoleto already, as the end of the constructor
// dereferences it.
GanchosVendas::GanchosVendas(TF_eDoc &janela) : QObject(&janela), m_janela(janela)
{
    // The note's situation is a parameter so that one text serves both the check before the
    // transmission and the capture after it. The inner joins drop a note without an exit note, an
    // order or a charge type. DISTINCT keeps a number entered twice under key 1 from giving its
    // sale twice.
    Q_VendasCartao.SQL.SetText(QStringLiteral(
        "SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO, P.SEQUENCIAL_PEDIDO,\n"
        "  EC.TIPO_INTEGRACAO_API, NF.VALOR_TOTAL\n"
        "FROM ORVIK.CLAUSULA_IN CI\n"
        "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
        "WHERE CI.CHAVE = 1 AND NF.SITUACAO = :SITUACAO AND EC.TIPO = 'CT' AND EC.TIPO_INTEGRACAO_API = 1\n"
        "ORDER BY NF.ID_NOTA_FISCAL"));
    // The latest transaction comes first: undated rows go last and equal dates are settled by the
    // higher id, so the first row can be read as the order's current state. Only rows of operation
    // F count. The description falls to the ELSE branch for every status outside 1 to 7.
    Q_HistoricoTransacaoCartao.SQL.SetText(QStringLiteral(
        "SELECT H.ID_HISTORICO_TRANSACAO_CARTAO, H.SEQUENCIAL_PEDIDO, H.OPERACAO, H.DATA, H.VIGENCIA_AUTORIZACAO,\n"
        "  H.VALOR, H.STATUS, H.LINK_PREAUTORIZACAO, H.MOTIVO, H.BANDEIRA, H.CODIGO_AUTORIZACAO, H.DATA_EVENTO,\n"
        "  CASE H.STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'\n"
        "    WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado' ELSE 'Chargeback' END\n"
        "    DESCRICAO_STATUS\n"
        "FROM ORVIK_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
        "WHERE H.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS NUMERIC) AND H.OPERACAO = 'F'\n"
        "ORDER BY H.DATA DESC NULLS LAST, H.ID_HISTORICO_TRANSACAO_CARTAO DESC"));
    // With filtrarAutorizada at 0 every selected note of a customer with analysis form 2 comes
    // back. With 1 the situation counts too: a note of emission form 5 in situation P passes only
    // if the customer's analysis type has SUPPLIER_ENVIO_NFE_FSDA at 1, and otherwise has to reach
    // A first. A missing emission form counts as 1, and a customer without an analysis type counts
    // as flag 0, which is why that join is a LEFT JOIN.
    Q_SupplierPayClientes.SQL.SetText(QStringLiteral(
        "SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO\n"
        "FROM ORVIK.CLAUSULA_IN CI\n"
        "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "LEFT JOIN ORVIK_FIN.TIPO_ANALISE_CREDITO TA ON TA.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO\n"
        "WHERE CI.CHAVE = 1 AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2\n"
        "  AND (CAST(:filtrarAutorizada AS NUMERIC) = 0\n"
        "       OR (NF.SITUACAO = 'A' AND NVL(NF.FORMA_EMISSAO, 1) <> 5)\n"
        "       OR (NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0)\n"
        "       OR (NF.SITUACAO IN ('P', 'A') AND NF.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1))\n"
        "ORDER BY NF.ID_NOTA_FISCAL"));
    // Gives a row only for a cancelled note whose order has a transaction code and whose
    // SUPPLIER_PAY_DATA_CANCELADA is still empty. An empty result therefore means there is nothing
    // to cancel, and a note with that date filled in is not found again.
    Q_SupplierNotaCancelamento.SQL.SetText(QStringLiteral(
        "SELECT NF.ID_NOTA_FISCAL FROM ORVIK_NFE.NOTA_FISCAL NF\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2\n"
        "  AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL AND NF.DATA_CANCELAMENTO IS NOT NULL\n"
        "  AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL"));
    // The package functions run inside a SELECT, so opening the query is what performs the
    // operation. This one and the three below name their parameter alike, so a routine that is
    // handed the query, like executarSupplierPay, can bind any of them the same way.
    Q_SupplierPayPreAutorizacao.SQL.SetText(
        QStringLiteral("SELECT PKG_SUPPLIER_PAY.REVALIDARPREAUTORIZACAO(:p_id_nota_fiscal)"));
    Q_SupplierPayFaturamento.SQL.SetText(QStringLiteral("SELECT PKG_SUPPLIER_PAY.ENVIARFATURAMENTO(:p_id_nota_fiscal)"));
    Q_SupplierPayBoletos.SQL.SetText(QStringLiteral("SELECT PKG_SUPPLIER_PAY.SOLICITARBOLETOS(:p_id_nota_fiscal)"));
    Q_SupplierPayCancelamento.SQL.SetText(QStringLiteral("SELECT PKG_SUPPLIER_PAY.CANCELARFATURAMENTO(:p_id_nota_fiscal)"));

    // kLinhasRomaneio ends in a comma and uses the alias R, so whatever is appended must start
    // with a column and bring ROMANEIO in as R. Its first column is the load number that ORDER BY
    // 1 sorts on: load 101 with TRANSBORDO_CARGA 1 and master 100 shows as 100, and without a
    // master stays 101. The WHERE on the company parameters leaves out companies that don't use
    // the monitoring or have another layout.
    Q_RomaneioEnvioMonitoramentoViagem.SQL.SetText(
        QString::fromLatin1(kLinhasRomaneio) +
        QStringLiteral("  NVL(V.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM\n"
                       "FROM ORVIK.CLAUSULA_IN CI\n"
                       "JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = CI.NUMERO\n"
                       "JOIN ORVIK_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
                       "WHERE CI.CHAVE = 14 AND V.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND V.LAYOUT_INTEGRACAO = 'T'\n"
                       "ORDER BY 1"));
    // The same load columns, reached here from the notes of key 1. All the columns belong to the
    // load or its carrier, so DISTINCT folds five notes of one load into one row. The LEFT JOIN
    // keeps a load without a carrier, with a flag of 0 that the send and cancel loops skip.
    Q_RomaneioEnvioXMLMonitoramento.SQL.SetText(
        QString::fromLatin1(kLinhasRomaneio) +
        QStringLiteral("  NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO\n"
                       "FROM ORVIK.CLAUSULA_IN CI\n"
                       "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
                       "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                       "JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
                       "LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
                       "WHERE CI.CHAVE = 1\n"
                       "ORDER BY 1"));
    // One row per load, however many of its notes qualify. A single issued note of a customer with
    // ATIVO_SAFE_TRACE at 1 is enough to bring its load in.
    Q_RomaneioXMLSafeTrace.SQL.SetText(QStringLiteral(
        "SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO\n"
        "FROM ORVIK.CLAUSULA_IN CI\n"
        "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "WHERE CI.CHAVE = 1 AND NS.SITUACAO = 'I' AND NVL(C.ATIVO_SAFE_TRACE, 0) = 1 AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
        "ORDER BY NS.SEQUENCIAL_ROMANEIO"));

    // Key 13 may hold a master load or a transshipment. With 100 in the list come the notes of 100
    // and those of load 101 under it; with only 101 come the notes of 101 alone. The LEFT JOIN
    // keeps exit notes that have no electronic note, so ID_NOTA_FISCAL can be null.
    Q_NotasPlugBoleto.SQL.SetText(QStringLiteral(
        "SELECT NF.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA\n"
        "FROM ORVIK_MAT.NOTA_SAIDA NS\n"
        "JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
        "LEFT JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) IN\n"
        "      (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 13)\n"
        "   OR R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 13)\n"
        "ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"));
    // The handler is attached once and runs at every opening, so code that opens this query need
    // not call it. The same holds for the other BeforeOpen handlers set below.
    Q_NotasPlugBoleto.BeforeOpen = [this](Query &q) { Q_NotasPlugBoletoBeforeOpen(q); };
    // Titles hang on the exit note, not on the electronic one, hence the step through
    // SEQUENCIAL_NOTA_SAIDA. A note with several instalments gives one row for each title.
    Q_NotaSaidaPlugBoleto.SQL.SetText(QStringLiteral(
        "SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
        "FROM ORVIK_NFE.NOTA_FISCAL NF\n"
        "JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
        "ORDER BY R.SEQUENCIAL_TITULO_RECEBER"));
    Q_NotaSaidaPlugBoleto.BeforeOpen = [this](Query &q) { Q_NotaSaidaPlugBoletoBeforeOpen(q); };
    // The account's own text replaces the bank's only when its flag is 1, and then even if that
    // text is empty. The account is left-joined, so an unknown or null account still gives the
    // bank's row with the bank's text.
    Q_Obs_Bancos.SQL.SetText(QStringLiteral(
        "SELECT CASE WHEN NVL(CC.UTILIZA_OBSERVACAO_BOLETO, 0) = 1 THEN CC.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END\n"
        "    OBSERVACAO_BOLETO\n"
        "FROM ORVIK_FIN.BANCO B\n"
        "LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
        "WHERE B.CODIGO_BANCO = :BANCO"));
    Q_Obs_Bancos.BeforeOpen = [this](Query &q) { Q_Obs_BancosBeforeOpen(q); };
    // Works on the title numbers of key 12, which must be in the list before the opening; a title
    // not listed there is not seen.
    Q_SolicitaPlugBoleto.SQL.SetText(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.VALOR, T.ID_INTEGRACAO_PLUGBOLETO\n"
        "FROM ORVIK_FIN.TITULO_RECEBER T\n"
        "JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 12 AND CI.NUMERO = T.SEQUENCIAL_TITULO_RECEBER\n"
        "ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    Q_SolicitaPlugBoleto.BeforeOpen = [this](Query &q) { Q_SolicitaPlugBoletoBeforeOpen(q); };

    // A representative-customer order: its agent is the customer itself, with a
    // commission of composition "R".
    const QString representanteCliente = QStringLiteral(
        "SELECT COUNT(*) FROM ORVIK_VEN.PEDIDO PM\n"
        "  JOIN ORVIK_FIN.CLIENTE CM ON CM.CODIGO_CLIENTE = PM.CODIGO_CLIENTE\n"
        "  JOIN ORVIK_FIN.REPRESENTANTE RM ON RM.CODIGO_REPRESENTANTE = PM.CODIGO_REPRESENTANTE\n"
        " WHERE PM.SEQUENCIAL_ROMANEIO = %1 AND RM.ID_ENTIDADE = CM.ID_ENTIDADE AND RM.COMPOSICAO_COMISSAO = 'R'");
    // Newest exit note first. The order's charge type wins over the note's, and DUPLICATA is N
    // when neither has a type. DISTRIBUIR is the highest flag among the load's orders, as text,
    // and is null when the load has no orders, while MARCHANT is a count and gives 0 in that case.
    Q_Documentos_Financeiros.SQL.SetText(
        QStringLiteral("SELECT NS.CODIGO_EMPRESA, NS.SEQUENCIAL_ROMANEIO,\n"
                       "  (SELECT CAST(MAX(NVL(PD.DISTRIBUIR, 0)) AS VARCHAR) FROM ORVIK_VEN.PEDIDO PD\n"
                       "    WHERE PD.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO) DISTRIBUIR,\n"
                       "  (SELECT COUNT(*) FROM ORVIK_VEN.PEDIDO PD WHERE PD.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
                       "      AND NVL(PD.MARCHANT, 0) = 1) MARCHANT,\n"
                       "  CASE WHEN NVL(ECP.TIPO, ECN.TIPO) = 'CA' THEN 'S' ELSE 'N' END DUPLICATA, NS.SEQUENCIAL_NOTA_SAIDA\n"
                       "FROM ORVIK.CLAUSULA_IN CI\n"
                       "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
                       "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                       "LEFT JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
                       "LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA ECP ON ECP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                       "LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA ECN ON ECN.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA\n"
                       "WHERE CI.CHAVE = 7\n"
                       "ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC"));
    // The %1 is filled with the name of a bind parameter, not with a number, so the text stays
    // fixed and the load is bound at each opening. The count always gives exactly one row, with 0
    // when no order matches.
    Q_VerificaMarchant.SQL.SetText(QStringLiteral("SELECT (") + representanteCliente.arg(QStringLiteral(":SEQUENCIAL_ROMANEIO")) +
                                   QStringLiteral(") QUANTIDADE"));
    // A redelivery, or a note without a load, gives no row, so an empty result means that no
    // voucher is due.
    QVoucher.SQL.SetText(QStringLiteral(
        "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL,\n"
        "  E.RAZAO_SOCIAL NOME_EMPRESA\n"
        "FROM ORVIK_NFE.NOTA_FISCAL NF\n"
        "JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "WHERE NF.ID_NOTA_FISCAL = :ID_NOTAFISCAL AND NVL(NS.REENTREGA, 0) = 0 AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL"));
    // Ordered by load and then by note, which keeps the rows of a load together for a report that
    // groups them.
    Q_Relatorio.SQL.SetText(QStringLiteral(
        "SELECT NS.SEQUENCIAL_ROMANEIO, NF.NUMERO_DOCUMENTO, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL, E.RAZAO_SOCIAL NOME_EMPRESA\n"
        "FROM ORVIK.CLAUSULA_IN CI\n"
        "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = CI.NUMERO\n"
        "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
        "WHERE CI.CHAVE = 14\n"
        "ORDER BY NS.SEQUENCIAL_ROMANEIO, NF.ID_NOTA_FISCAL"));

    // The registration's title query as it was made; every opening starts from this text.
    Query &titulos = *m_janela.Q_ParametrosPlugBoleto;
    // The text is asked of Servicos() during construction, so the services must be in place before
    // the window installs its steps.
    titulos.SQL.SetText(Servicos().SqlParametrosPlugBoleto());
    titulos.BeforeOpen = [this](Query &q) { Visi(q); };
}

// Expects the exception by reference, as the catch blocks pass it; a copy made as std::exception
// would lose the derived type that the cast looks for.
QString GanchosVendas::mensagemDe(const std::exception &e)
{
    // The pointer form of the cast gives null for a foreign exception instead of throwing. Only
    // then is what() used, read in the local 8-bit encoding; an orvik::Error already carries its
    // message as a QString.
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return TraduzMensagemErro(erro ? erro->Message() : QString::fromLocal8Bit(e.what()));
}

// The three colours carry meaning in the window's log: red for a failure, black for progress and
// spacing lines, green for a success.
void GanchosVendas::logVermelho(const QString &texto) { m_janela.exibirLog(texto, Qt::red); }
void GanchosVendas::logPreto(const QString &texto) { m_janela.exibirLog(texto, Qt::black); }
void GanchosVendas::logVerde(const QString &texto) { m_janela.exibirLog(texto, Qt::darkGreen); }

// Needs a window whose buttons already exist, since their OnClick is assigned directly. Call it
// once for each window: a second call would make another pair of children and point every step at
// them, while the first pair stayed until the window is destroyed.
void InstalaGanchosVendas(TF_eDoc &janela)
{
    // The routines live as the window's children; the steps die with the window too.
    auto *expedicao = new ExpedicaoEdoc(janela);
    // The window's member has the name of the routine that makes a single file, but it starts the
    // loop over all the selected notes.
    janela.gerarArquivoExpedicao = [expedicao](orvik::Query &notas) { expedicao->enviarArquivoExpedicaoEmail(notas); };

    auto *g = new GanchosVendas(janela);
    janela.antesEnvioRomaneio = [g](Query &notas) { g->antesEnvioRomaneio(notas); };
    // The window passes its notes query to every step of this shape; the steps that take no
    // argument leave it unused.
    janela.aposEnvioRomaneio = [g](Query &) { g->aposEnvioRomaneio(); };
    janela.aposEnvioMonitoramento = [g](Query &) { g->aposEnvioMonitoramento(); };
    janela.aposResolverNFe = [g](Query &notas) { g->aposResolverNFe(notas); };
    // An error raised by the cancellation is not caught here and goes on to the window's code that
    // called the step.
    janela.cancelarFaturamentoSupplierPay = [g](double id) { g->cancelarFaturamentoSupplierPay(id); };
    // Runs the cancellation without a question to the user, unlike the monitoring button below,
    // whose handler asks for confirmation first.
    janela.cancelarXMLViagemMonitoramento = [g] { g->cancelarXMLViagemMonitoramento(); };
    janela.retornarTipoRemessa = [g](Query &) { return g->retornarTipoRemessa(); };
    janela.incluirBoletosPlugBoleto = [g](Query &) { g->incluirBoletosPlugBoleto(); };
    janela.btnMonitoramento->OnClick = [g](QObject *) { g->BtnMonitoramentoClick(); };
    janela.btnDocumentos->OnClick = [g](QObject *) { g->btnDocumentosClick(); };
    janela.btnCertificados->OnClick = [g](QObject *) { g->BtnCertificadosClick(); };
    // Both remarks buttons, cattle purchase and load, lead to the same command.
    janela.btnObservacoesCompraGado->OnClick = [g](QObject *) { g->observacoes(); };
    janela.btnObservacoesRomaneio->OnClick = [g](QObject *) { g->observacoes(); };
    janela.btnDesfazer->OnClick = [g](QObject *) { g->btnDesfazerClick(); };
}

} // namespace orvik::edoc::vendas
