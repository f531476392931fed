#pragma once
// The e-document window's CT-e family: the CT-e's TX2 document and its batch
// group (U_eDoc_CTe_TX2.cpp), the entries, selection, send, resolve, states,
// emission modes and service status (U_eDoc_CTe_Envio.cpp), the cancellation,
// e-mail and XML export (U_eDoc_CTe_Cancelamento.cpp), and the
// cargo-insurance endorsement of the CT-e the window sends, resolves or
// cancels (U_eDoc_CTe_Seguro.cpp). TF_eDoc derives from this class.
// The freight letters of the selected CT-e and their incoming notes are in
// U_eDoc_CTe_CartaFrete.cpp.
// The endorsement goes through the window's insurance driver
// (AbridoresEdoc: AverbacaoCTe); the insurer's answer is kept on the CT-e's
// insurance row and its number copied to the trip-order and MDF-e insurance.
#include "edoc/ManagerEdoc.h"
#include "edoc/dialogs/U_AverbacaoSeguro.h"
#include "edoc/pdv/U_eDoc_PDV.h"
#include "framework/db/Query.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class TF_eDoc;
struct TCTe;

namespace orvik::report {
class Report;
}

class TeDocCTe {
public:
    TeDocCTe();
    virtual ~TeDocCTe();
    TeDocCTe(const TeDocCTe &) = delete;
    TeDocCTe &operator=(const TeDocCTe &) = delete;

    // The TX2 document of cte.id_cte into cte.CTe (header, its groups, the
    // e-mail line), cte.chave_acesso from the document; the text is stored in
    // ARQUIVO_TX2. Raises "Atenção! A Chave de acesso não foi gerada
    // corretamente!" when the CT-e has no access key; a query's error
    // propagates.
    void gerarCTe(TCTe &cte);
    // The next batch number (ORVIK_FIS.SQ_CTE_NUMERO_LOTE); layouts other than
    // "4.00" post their CT-e in a batch whose group is appended to lista.
    double gerarLoteCTe(QStringList &lista);
    // cte.CTe as one text into ARQUIVO_TX2; a failure leaves the stored copy
    // as it was and the send goes on.
    void setarTx2CTe(const TCTe &cte);
    // The responsible technician's hash of a CT-e: SHA-1 of the CSRT followed
    // by the access key, as hexadecimal, in the 6-bit text encoding; empty
    // when the company does not send it.
    QString hashCSRTCTe(double id_cte, const QString &chave_acesso);

    // "Averbar Seguro": the endorsement of the selected CT-e, errors dropped.
    virtual void btnAverbarSeguroClick(QObject *Sender);
    // Endorses (or cancels the endorsement of) each CT-e of the query, then the
    // pending cancellations; errors are logged in red.
    void averbarSeguroCTe(orvik::Query &ctes);
    void processarAverbacoes(orvik::Query &ctes);
    void gravarRetornoAverbacao(const TXMLAverbacao &retorno, bool cancelamento, double id_cte);
    // Cancelled CT-e whose endorsement cancellation is pending and may still be
    // retried, in scratch key 1; the window's selected-CT-e query reopened.
    orvik::Query *selecionarCTeAverbacaoPendente();

    orvik::Query Q_CtePendenteAverbacaoSeguro;

    // --- entries, selection, send, resolve, states, modes and status ---
    // The window's CT-e operations on its buttons and grids (the constructor).
    void iniciarCTe();
    // The window on the CT-e under scratch key 15, or on the CT-e of the
    // trips under key 14, shown modally.
    void gerenciarCTe();
    void gerenciarViagem();
    // The ticked CT-e of the tab on screen into key 1; Q_CTeSelecionado reopened.
    orvik::Query *selecionarCTe();
    // The mode combo's items of the CT-e, and of the other families (with the
    // company's virtual contingency server).
    void carregarModosCTe();
    void carregarModosNFe();
    TFormaEmissao formaEmissaoSelecionadaCTe();
    // Checks before a send ("E") or a resolve ("R"); every refusal is shown.
    bool verificaSelecaoEnvioCTe(const QString &operacao);
    void gerenciaEnvioCTe(orvik::Query &ctes);
    void enviarCTe(orvik::Query &ctes, TRetornoManager &retorno);
    void consultarCTe(const QString &chave, TRetornoManager &retorno, double id_cte);
    void gerenciaResolveCTe(orvik::Query &ctes);
    TRetornoManager resolverCTe(int id_cte, const QString &chave);
    void descartarCTe(const QString &chave);
    // A manager reply into the CT-e's state; descartar: a CT-e the manager
    // gives back in typing is discarded there.
    void atualizarSituacaoCTe(const TRetornoManager &retorno, bool descartar);
    void setarSituacaoCTeProcessamento(double id_cte);
    void setarSituacaoCTeDigitacao(double id_cte);
    void setarSituacaoCTeDenegado(double id_cte);
    void setarSituacaoCTeAutorizada(const TRetornoManager &retorno);
    void setarXmlCTe(const TRetornoManager &retorno);
    void setarFormaEmissaoCTe(TCTe &cte);
    void consultarStatusCTe();
    void validarStatusCTe(const QString &retorno);
    void alterarModoCTe(const QString &modo);
    // The manager's current mode of the family on screen, when the window shows.
    void carregarModoManager();
    void exibirRetornoCTe(const TRetornoManager &retorno);
    void remarcarSelecaoCTe(orvik::Query &ctes);
    void Q_CteAfterOpen(orvik::Query &q);
    void Q_ViagemAfterOpen(orvik::Query &q);

    // What the manager's CT-e status reply says; indiceModo -1 leaves the combo.
    struct StatusCTe {
        QString ambiente, scan, sefaz, modo;
        int indiceModo = -1;
    };
    static StatusCTe lerStatusCTe(const QString &retorno);

    // --- cancellation, e-mail and XML export ---
    QString vMensagemRetornoCTe;
    // The buttons' CT-e branch: selection, checks, question, the run.
    void cancelamentoCTe();
    void reenvioEmailCTe();
    bool verificaSelecaoCancelamentoCTe(orvik::Query &ctes);
    void gerenciaCancelamentoCTe(orvik::Query &ctes);
    void cancelarCTe(double id_cte);
    QString validaRetornoCancelamentoCTe(const QString &retorno, double id_cte);
    // tipo "N" a cancellation made here, "R" one the manager reported (the
    // database side runs too).
    void setarSituacaoCTeCancelado(double id_cte, const QString &chave_acesso, const QString &tipo);
    void buscarXmlCancelamentoCTe(const QString &chave, QString &xml);
    bool verificaSelecaoReenviarEmailCTe(orvik::Query &ctes);
    void gerenciaReenvioEmailsCte(orvik::Query &ctes);
    void enviarEmailCTe(const QString &chave, const QString &nome, const QString &numero, double id_entidade);
    bool verificaSelecaoExportaXMLCTe(orvik::Query &ctes);
    void exportarXmlCTe(const QString &chave, const QString &pasta);

    // Freight letters of the CT-e ticked on the window: the new ones are
    // recorded as printed and printed (p_imprimir, on the default printer
    // without dialog) or previewed; the printed ones follow the reprint rule.
    void imprimeCartaFrete(bool p_imprimir);
    void reimprimirCartaFrete(bool p_imprimir);
    // One emission row of the letter (database user, server time).
    void registrarEmissaoCartaFrete(double sequencial_carta_frete);
    // The incoming note of each letter of the last print (a reprinted one
    // only when it has none yet).
    void geraNotaEntradaCartaFrete();
    // The letters of the CT-e under scratch keys 1 and `chave` (6 new, 5
    // printed), the company's own fleet left out.
    static const char *const kSqlCartaFrete;
    // The freight letter, one page each in three sections; `semValor` marks
    // every section "Sem Valor". The header follows each letter's CIOT and its
    // carrier's header-removal parameter.
    static std::unique_ptr<orvik::report::Report> relatorioCartaFrete(orvik::Query &cartas, bool semValor);
    // The ticked CT-e of the letters into key 1; unset, the tab's grid is read
    // (selecionarCTe). Tests put their CT-e there.
    std::function<void()> selecionarCTeGrade;
    // Prints (true) or previews the report; tests take its pages instead.
    std::function<void(orvik::report::Report &relatorio, bool imprimir)> emitirCartaFrete;
    orvik::Query Q_CartaFrete, Q_CartaFreteImpressa, qryImpressaocartaFrete;

private:
    TF_eDoc &cteJanela();
    void log(const QString &texto, const QColor &cor);
    // The manager's answer to a CT-e request (path after the base address).
    QString cteGet(const QString &caminho);
    QString ctePost(const QString &caminho, const QByteArray &formulario);
    void remarcarCTe(const QList<double> &ids);
    // The state word of the last consult by key, as the manager wrote it.
    QString m_estadoManagerCTe;
};
