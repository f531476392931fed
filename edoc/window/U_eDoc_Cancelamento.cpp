// TF_eDoc: cancellation of authorised NF-e (the dialog's data, the selection
// check, the manager request inside the database-side cancellation's
// transaction, the recording of a cancelled note), the e-mail resend through
// the manager and the export of the XML files to a folder.
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/net/Download.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QSaveFile>
#include <QTabWidget>

using namespace orvik;
using orvik::edoc::OperacaoNFe;

namespace {

Database &base() { return *Database::Find(QStringLiteral("Data_Base")); }

QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}


QString numeroOitoDigitos(const Query &notas)
{
    return QStringLiteral("%1").arg(notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString().toLongLong(), 8,
                                    10, QLatin1Char('0'));
}

} // namespace

// --- the dialog's data --------------------------------------------------------------

void TF_eDoc::dadosCancelamento(const QString &justificativa, const QString &motivo, int reimprime,
                                int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota)
{
    vJustificativaCancelamento = justificativa;
    vMotivoCancelamento = motivo;
    vCancelamentoConfirmado = cancelamento_nota;
    vSequencialPedidoDestino = sequencial_pedido_destino;
    vIdRecepcaoProduto = id_recepcao_produto;
    vReimprime = reimprime;
}

ManagerCancelamento TF_eDoc::managerCancelamento()
{
    ManagerCancelamento m;
    m.Q_NFeSelecionada = Q_NFeSelecionada;
    m.notasFaturamento = TabSheetRomaneioVisible();
    m.utilizaNFe = Q_ParametrosVendas->Active() && !Q_ParametrosVendas->IsEmpty() &&
                   Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() == 1;
    m.dadosCancelamento = [this](const QString &justificativa, const QString &motivo, int reimprime, int recepcao,
                                 int destino, bool confirmado) {
        dadosCancelamento(justificativa, motivo, reimprime, recepcao, destino, confirmado);
    };
    return m;
}

Query &TF_eDoc::abrirCancelamento(double id)
{
    if (!Q_cancelamento) {
        Q_cancelamento = new Query(this);
        Q_cancelamento->setObjectName(QStringLiteral("Q_cancelamento"));
        Q_cancelamento->SQL.SetText(QStringLiteral(
            "SELECT NF.CHAVE_ACESSO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO,\n"
            "       NF.JUSTIFICATIVA_CANCELAMENTO, NF.DATA_EMISSAO, NF.CODIGO_EMPRESA,\n"
            "       COALESCE(NF.DATA_CANCELAMENTO, LOCALTIMESTAMP(0)) DATA_CANCELAMENTO_NFE\n"
            "  FROM ORVIK_NFE.NOTA_FISCAL NF\n"
            " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"));
    }
    Q_cancelamento->Close();
    Q_cancelamento->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id);
    Q_cancelamento->Open();
    return *Q_cancelamento;
}

// --- cancellation ---------------------------------------------------------------------

void TF_eDoc::iniciarCancelamento()
{
    btnCancela->OnClick = [this](QObject *s) { btnCancelaClick(s); };
    btnReenviaEmail->OnClick = [this](QObject *s) { btnReenviaClick(s); };
    btnExporta->OnClick = [this](QObject *s) { btnExportaClick(s); };
    // A consult that finds a note cancelled records it as a cancellation does.
    setarSituacaoNFeCancelada = [this](const TRetornoManager &r) {
        setarSituacaoNFeCanceladaNota(r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento, r.id_documento);
    };
}

void TF_eDoc::btnCancelaClick(QObject *)
{
    if (TabSheetRomaneioVisible())
        validarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(tr("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    cancelarFacade();
}

void TF_eDoc::btnReenviaClick(QObject *)
{
    reenviarEmailFacade();
    if (TabSheetRomaneioVisible()) {
        Query &notas = *selecionarNFe();
        EnviarEmailTransportadora(notas);
        if (gerarArquivoExpedicao)
            gerarArquivoExpedicao(notas);
    }
}

void TF_eDoc::btnExportaClick(QObject *) { exportarXmlFacade(); }

// The buttons are enabled again however the operation ends.
struct BotoesDuranteOperacao {
    TF_eDoc *janela;
    explicit BotoesDuranteOperacao(TF_eDoc *j) : janela(j) { janela->habilitarBotoes(false, false); }
    ~BotoesDuranteOperacao() { janela->habilitarBotoes(true, false); }
};

void TF_eDoc::cancelarFacade() { operacoes(familiaAtiva()).cancelar(); }

void TF_eDoc::cancelarNotasFacade()
{
    Query &notas = *selecionarNFe();
    if (!verificaSelecaoCancelamento(notas))
        return;
    if (MessageDlg(tr("Deseja realmente Cancelar esta(s) NFe(s)?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    RichProgresso->Limpa();
    vJustificativaCancelamento.clear();
    vCancelamentoConfirmado = false;
    {
        BotoesDuranteOperacao botoes(this);
        try {
            gerenciaCancelamento(notas);
            if (utilizaSistemaMonitoramento && cancelarXMLViagemMonitoramento)
                cancelarXMLViagemMonitoramento();
        } catch (const orvik::AbortException &) {
            throw;
        } catch (const std::exception &e) {
            remarcarSelecaoNFe(notas);
            exibirLog(QString(), Qt::red);
            exibirLog(MensagemDe(e), Qt::red);
        }
    }
    if (vCancelamentoConfirmado && TabSheetNFeVisible() && Q_NFe->Active() && !Q_NFe->IsEmpty())
        GroupBoxCancelamento->setVisible(Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C"));
}

void TF_eDoc::reenviarEmailFacade() { operacoes(familiaAtiva()).reenviarEmail(); }

void TF_eDoc::reenviarEmailNotasFacade()
{
    Query &notas = *selecionarNFe();
    if (!verificaSelecaoReenviarEmail(notas))
        return;
    if (MessageDlg(tr("Deseja reenviar o email da nota Fiscal eletrônica?"), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    RichProgresso->Limpa();
    {
        BotoesDuranteOperacao botoes(this);
        gerenciaReenvioemails(notas);
    }
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty() ||
        Q_Parametros->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() != 1)
        return;
    if (MessageDlg(tr("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), MsgDlgType::mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    RichProgresso->Limpa();
    BotoesDuranteOperacao botoes(this);
    try {
        gerarBoletosNotasOperacao(*selecionarNFe(), 1);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        exibirLog(MensagemDe(e), Qt::red);
    }
}

void TF_eDoc::exportarXmlFacade()
{
    if (documentoDestinadoAtivo()) {
        vTipo = QStringLiteral("Exportar");
        try {
            gerenciarDocumentoDestinado(*Q_NotasDestinadas);
        } catch (const orvik::AbortException &) {
            throw;
        } catch (const std::exception &e) {
            exibirLog(MensagemDe(e), Qt::red);
        }
        return;
    }
    operacoes(familiaAtiva()).exportarXml();
}

void TF_eDoc::exportarXmlDaFamilia(FamiliaEdoc familia)
{
    const bool cte = familia == FamiliaEdoc::CTe;
    const bool mdfe = familia == FamiliaEdoc::MDFe;
    if (cte    ? !verificaSelecaoExportaXMLCTe(*selecionarCTe())
        : mdfe ? !verificaSelecaoExportaXMLMDFe(*selecionarMDFe())
               : !verificaSelecaoExportaXml(*selecionarNFe()))
        return;
    if (MessageDlg(tr("Deseja realmente Exportar o XML?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    BotoesDuranteOperacao botoes(this);
    QString pasta;
    if (!SelectDirectory(pasta, tr("Selecione a pasta")) || pasta.isEmpty())
        return;
    RichProgresso->Limpa();
    try {
        gerenciaExportacao(cte ? *selecionarCTe() : mdfe ? *selecionarMDFe() : *selecionarNFe(), pasta);
        exibirLog(QString(), Qt::darkGreen);
        exibirLog(tr("Xml gerado com Sucesso no caminho: ") + pasta, Qt::darkGreen);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        exibirLog(MensagemDe(e), Qt::red);
    }
}

bool TF_eDoc::verificaSelecaoCancelamento(Query &notas)
{
    vSelecaoPossuiSaida = QStringLiteral("0");
    QStringList naoAutorizadas;
    int contadas = 0;
    int scan = 0;
    for (; !notas.Eof(); notas.Next()) {
        if (VerificaBO(notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger())) {
            MessageDlg(tr("Nota fiscal [") + numeroOitoDigitos(notas) + QStringLiteral("] ") + QLatin1Char('\r') +
                           tr("contem Ocorrencia de Devolução não podendo ser cancelada!"),
                       MsgDlgType::mtInformation, mbOK);
            continue;
        }
        if (notas.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A"))
            naoAutorizadas << notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        if (notas.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString() == QLatin1String("1"))
            vSelecaoPossuiSaida = QStringLiteral("1");
        if (notas.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 3)
            ++scan;
        ++contadas;
    }
    auto recusa = [](const QString &texto) {
        MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
        return false;
    };
    if (!naoAutorizadas.isEmpty())
        return recusa(tr("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(QLatin1Char(',')) +
                      tr(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    if (contadas == 0)
        return recusa(tr("Atenção! Selecione uma nota para prosseguir! "));
    if (scan > 0 && retornaFormaEmissao().codigo != 3)
        return recusa(tr("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada "
                         "transmitida em Contigência SCAN "));
    if (V_ValidaSigSifApuracaoFechamentoAbate)
        return recusa(tr("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate "
                         "SIGSIF. Caso seja necessário reabra a apuração.!"));
    if (V_ExistGuiaRecolhimento)
        return recusa(tr("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) "
                         "Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS "
                         "Antes de prosseguir com o cancelamento."));
    return true;
}

void TF_eDoc::gerenciaCancelamento(Query &notas)
{
    abrirParametros(empresaAtiva());
    vCancelamentoConfirmado = false;
    orvik::edoc::Abridores().Cancelamento(this);
    if (!vCancelamentoConfirmado)
        return;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const double id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        // The selection check passed over a note with a return occurrence: it is
        // never cancelled.
        if (VerificaBO(int(id)))
            continue;
        if (utilizaNFe(notas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat())) {
            cancelarNFe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), id);
        } else if (cancelarNotaFormulario) {
            cancelarNotaFormulario(id);
        } else {
            orvik::edoc::RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Cancelamento de Nota Formulário"));
        }
    }
    remarcarSelecaoNFe(notas);
}

void TF_eDoc::cancelarNFe(const QString &chave, double id)
{
    Query &nota = abrirCancelamento(id);
    if (nota.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A")) {
        MessageDlg(tr("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    const QString mdfe = possuiMDFeAtivo(id);
    if (!mdfe.isEmpty()) {
        MessageDlg(tr("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                      "situação ") +
                       QLatin1Char('"') + mdfe + QLatin1Char('"') + QLatin1Char('!'),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    setarNFeEmProcessamento(int(id));
    vMensagemRetorno.clear();
    if (!vCancelamentoConfirmado)
        return;

    const bool nfse = familiaAtiva() == FamiliaEdoc::NFSe;
    const auto &parametros = Cliente.parametros();
    exibirLog(tr("Configurando Cancelamento..."), Qt::black);
    Transaction transacao(base());
    try {
        cancelarNotaBanco(id, nota.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
        TRetornoManager resultado;
        QString retorno;
        exibirLog(tr("Carregando dados Cancelamento..."), Qt::black);
        exibirLog(tr("Recebendo Retorno..."), Qt::black);
        if (nfse) {
            const QString cidade = SelectValue(QStringLiteral("SELECT CIDADE FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"),
                                               {{QStringLiteral("E"), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()}})
                                       .toString();
            retorno = Cliente.executar(OperacaoNFe::CancelaNFSe,
                                       {cidade, nota.FieldByName(QStringLiteral("SERIE")).AsString(),
                                        nota.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                                        QString::number(qint64(id)), parametros.cnpj, parametros.grupo});
        } else {
            retorno = Cliente.executar(OperacaoNFe::Cancela,
                                       {chave, vJustificativaCancelamento, parametros.cnpj, parametros.grupo});
        }
        Cliente.validaException(retorno);
        // The state is the one the consult after the request returns, for an
        // NFS-e as for an NF-e: only a cancelled document keeps the cancellation.
        validaRetornoCancelamento(retorno, chave, resultado, id);
        const bool cancelada = resultado.situacao == QLatin1String("C");
        if (!cancelada) {
            transacao.Rollback();
            exibirLog(QString(), Qt::darkGreen);
        } else {
            transacao.Commit();
            if (!nfse)
                setarSituacaoNFeCanceladaNota(chave, resultado.protocoloCancelamento, resultado.dataCancelamento, id);
            cancelarFaturamentoSupplierPay(id);
            exibirLog(QString(), Qt::darkGreen);
        }
        exibirLog(vMensagemRetorno, cancelada ? Qt::darkGreen : Qt::red);
        vMensagemRetorno.clear();
    } catch (const std::exception &e) {
        const QString mensagem = MensagemDe(e);
        if (utilizaNFe(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()))
            mostrarCaixaErro(tr("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                                "vermelho no campo \"Progresso\" !"));
        else
            mostrarCaixaErro(tr("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r") +
                             mensagem);
        if (transacao.Active())
            transacao.Rollback();
        throw orvik::Error(mensagem);
    }
}

void TF_eDoc::validaRetornoCancelamento(const QString &retorno, const QString &chave, TRetornoManager &resultado,
                                        double id)
{
    const QString delimitador = Cliente.delimitador();
    vMensagemRetorno = retorno.section(delimitador, 2).trimmed();
    consultarFacade(chave, resultado, id);
}

void TF_eDoc::setarSituacaoNFeCanceladaNota(const QString &chave, const QString &protocolo, const QString &data,
                                            double id)
{
    Query &nota = Q_cancelamento && Q_cancelamento->Active() && !Q_cancelamento->IsEmpty() &&
                          Q_cancelamento->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() == id
                      ? *Q_cancelamento
                      : abrirCancelamento(id);
    const QString xml = buscarXmlCancelamentoNFe(chave);
    Transaction transacao(base());
    cancelarNotaBanco(id, nota.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
    base().Execute(QStringLiteral("SELECT PKG_RPL.ENABLE_REPLICATION_MODE()"));
    try {
        Query q;
        q.SQL.SetText(QStringLiteral(
            "UPDATE ORVIK_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :XML, PROTOCOLO_CANCELAMENTO = :PROTOCOLO,\n"
            "       SITUACAO = 'C',\n"
            "       DATA_CANCELAMENTO = COALESCE(TO_TIMESTAMP(NULLIF(TRIM(:DATA), ''), 'DD/MM/YYYY HH24:MI:SS'),\n"
            "                                    DATA_CANCELAMENTO)\n"
            " WHERE ID_NOTA_FISCAL = :ID"));
        q.ParamByName(QStringLiteral("XML")).SetAsString(xml);
        q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(protocolo);
        q.ParamByName(QStringLiteral("DATA")).SetAsString(data);
        q.ParamByName(QStringLiteral("ID")).SetAsFloat(id);
        q.ExecSQL();
        base().Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
    } catch (...) {
        // The bracket is closed on every path; a failed transaction closes it by its rollback.
        try {
            base().Execute(QStringLiteral("SELECT PKG_RPL.DISABLE_REPLICATION_MODE()"));
        } catch (...) {
        }
        throw;
    }
    transacao.Commit();
}

QString TF_eDoc::buscarXmlCancelamentoNFe(const QString &chave)
{
    try {
        const QString resposta = Cliente.executar(OperacaoNFe::XmlCancelamento, {chave});
        Cliente.validaException(resposta);
        const QString corpo = resposta.mid(9);
        const QString fim = QStringLiteral("</procCancNFe>");
        const int posicao = corpo.indexOf(fim);
        return posicao < 0 ? corpo : corpo.left(posicao + fim.size());
    } catch (const std::exception &) {
        return {};
    }
}

// --- e-mail resend ------------------------------------------------------------------------

bool TF_eDoc::selecaoAutorizadasOuCanceladas(Query &notas, const QString &inicio, const QString &fim,
                                             const QString &vazio)
{
    QStringList recusadas;
    int contadas = 0;
    for (; !notas.Eof(); notas.Next()) {
        const QString situacao = notas.FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (situacao != QLatin1String("A") && situacao != QLatin1String("C"))
            recusadas << notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        ++contadas;
    }
    if (!recusadas.isEmpty()) {
        MessageDlg(inicio + recusadas.join(QLatin1Char(',')) + fim, MsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (contadas == 0) {
        MessageDlg(vazio, MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

bool TF_eDoc::verificaSelecaoReenviarEmail(Query &notas)
{
    return selecaoAutorizadasOuCanceladas(notas, tr("Para a(s) nota(s) "),
                                          tr(" selecionada(s) não é permitido envio de email! Somente é permitido "
                                             "enviar e-mail de notas fiscais Autorizadas ou Canceladas! "),
                                          tr("Atenção! Selecione uma nota para prosseguir! "));
}

void TF_eDoc::gerenciaReenvioemails(Query &notas)
{
    for (notas.First(); !notas.Eof(); notas.Next())
        enviarEmailNFe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                       notas.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                       notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                       notas.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsFloat());
}

void TF_eDoc::enviarEmailNFe(const QString &chave, const QString &nome, const QString &numero, double id_entidade)
{
    const QString assunto = tr("NOTA FISCAL ELETRÔNICA : ") + numero;
    const QString texto = tr("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
    try {
        exibirLog(tr("Configurando envio de email..."), Qt::black);
        exibirLog(tr("Carregando parâmetros..."), Qt::black);
        Query email;
        email.SQL.SetText(QStringLiteral(
            "SELECT DISTINCT ID_ENTIDADE, EMAIL, TIPO_MAIL\n"
            "  FROM ORVIK_VEN.ENTIDADE_EMAIL\n"
            " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA'\n"
            " ORDER BY EMAIL"));
        email.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id_entidade);
        email.Open();
        if (email.IsEmpty()) {
            exibirLog(tr("Não  existe email cadastrado para destinatário: ") + nome + tr(", nota :") + numero, Qt::red);
            return;
        }
        for (email.First(); !email.Eof(); email.Next()) {
            exibirLog(tr("Enviando email..."), Qt::black);
            const QString resposta = Cliente.executar(
                OperacaoNFe::Email,
                {email.FieldByName(QStringLiteral("EMAIL")).AsString(), chave, assunto, texto, QStringLiteral("1")});
            exibirLog(tr("Recuperando retorno..."), Qt::black);
            Cliente.validaException(resposta);
            exibirLog(QString(resposta).remove(QStringLiteral("OK,")).trimmed() + tr("! Nota: ") + numero +
                          tr(" ! Destinatário :") + nome,
                      Qt::darkGreen);
        }
    } catch (const std::exception &e) {
        habilitarBotoes(true, true);
        exibirLog(MensagemDe(e), Qt::red);
    }
}

// --- XML export ----------------------------------------------------------------------------

bool TF_eDoc::verificaSelecaoExportaXml(Query &notas)
{
    return selecaoAutorizadasOuCanceladas(notas, tr("A(s) nota(s) "),
                                          tr(" selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                                             "XML de notas fiscais Autorizadas ou Canceladas! "),
                                          tr("Atenção! Selecione uma nota para prosseguir! "));
}

void TF_eDoc::gerenciaExportacao(Query &notas, const QString &pasta)
{
    for (notas.First(); !notas.Eof(); notas.Next()) {
        if (abaMDFeAtiva()) {
            if (!exportarXMLMDFe)
                orvik::edoc::RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Exportação de XML da MDF-e"));
            exportarXMLMDFe(notas, pasta);
        } else if (familiaAtiva() == FamiliaEdoc::CTe) {
            exportarXmlCTe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta);
        } else {
            exportarXmlNFe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta,
                           notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
        }
    }
}

void TF_eDoc::exportarXmlNFe(const QString &chave, const QString &pasta, double id)
{
    try {
        exibirLog(tr("Recuperando XML"), Qt::black);
        QString nomeArquivo;
        QByteArray conteudo;
        if (familiaAtiva() == FamiliaEdoc::NFSe) {
            Query &nota = abrirCancelamento(id);
            const QString emissao = nota.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().toString(
                QStringLiteral("dd/MM/yyyy"));
            const QString numero = nota.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
            const QString cidade =
                SelectValue(QStringLiteral("SELECT CIDADE FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"),
                            {{QStringLiteral("E"), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()}})
                    .toString();
            const QString endereco = Cliente.executar(OperacaoNFe::ExportaXmlNFSe,
                                                      {emissao, emissao, numero, numero, QStringLiteral("EMISSAO"),
                                                       cidade, QStringLiteral("1"), Cliente.parametros().cnpj})
                                         .trimmed();
            Cliente.validaException(endereco);
            const DownloadedFile baixado = DownloadToTemp(endereco, numero + QStringLiteral(".xml"));
            QFile lido(baixado.path);
            if (!lido.open(QIODevice::ReadOnly))
                throw orvik::Error(tr("Não foi possível ler o arquivo %1.").arg(baixado.path));
            // Read back as UTF-8 and saved again under the same name.
            conteudo = QString::fromUtf8(lido.readAll()).toUtf8();
            lido.close();
            QFile::remove(baixado.path);
            nomeArquivo = numero + QStringLiteral(".xml");
        } else {
            const QString resposta = Cliente.executar(OperacaoNFe::Xml, {chave});
            Cliente.validaException(resposta);
            conteudo = resposta.toUtf8();
            nomeArquivo = chave + QStringLiteral(".xml");
        }
        QSaveFile arquivo(QDir(pasta).filePath(nomeArquivo));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
            throw orvik::Error(tr("Não foi possível gravar o arquivo %1.").arg(arquivo.fileName()));
    } catch (const std::exception &e) {
        const QString texto = tr("Problemas ao exportar XML!\r") + MensagemDe(e);
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        habilitarBotoes(true, true);
        throw orvik::Error(texto);
    }
}
