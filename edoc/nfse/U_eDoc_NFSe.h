#pragma once
// The e-document window's NFS-e family: the service invoices of outgoing
// notes of a service kind, sent to the manager as RPS (the provisional
// receipt the manager converts into an NFS-e at the city hall). The entry,
// tab, selection, batch send with its reply loop, resolve, lookups, reply to
// state, discard, fixed status and e-mail (U_eDoc_NFSe.cpp); the RPS TX2
// document in the general and the Cavroli layouts (U_eDoc_NFSe_TX2.cpp, its
// queries in ConsultasTX2NFSe.cpp). TF_eDoc derives from this class.
#include "edoc/ManagerEdoc.h"
#include "framework/db/Query.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class TF_eDoc;
struct TNFe;

class TeDocNFSe {
public:
    TeDocNFSe();
    virtual ~TeDocNFSe();
    TeDocNFSe(const TeDocNFSe &) = delete;
    TeDocNFSe &operator=(const TeDocNFSe &) = delete;

    // Opens the window on the notes whose ids are under the scratch key
    // (the standalone-note list passes 10); warns and returns when none.
    void gerenciarNFSe(int id_nota_fiscal);
    // The NFS-e tab is visible and showing.
    bool abaNFSeAtiva();
    // The ticked rows of the NFS-e grid under key 1; the window's selected-note
    // query reopened over them.
    orvik::Query *selecionarNFSe();

    void gerenciaEnvioNFSe(orvik::Query &notas);
    void enviarNFSe(orvik::Query &notas);
    // The RPS of rNFe.id_nota into rNFe.NFe; the text is stored in ARQUIVO_TX2.
    void gerarNFSe(TNFe &rNFe);
    void incluirImpressoraNFSe(TNFe &rNFe);

    void gerenciaResolveNFSe(orvik::Query &notas);
    void resolverNFSe(orvik::Query &notas);

    // Lookups at the manager (GET); the replies as the manager writes them.
    void consultarNFSeHandle(const QString &handle, QString &retorno);
    void consultarNFSeIntegracao(const QString &id, QString &retorno);
    void consultarNFSeRps(const QString &cnpj, const QString &numero, const QString &serie, QString &retorno);
    // The RPS named by an "already exists" reply line ("rps(N)" and "série(S)").
    void consultarNFSeExistente(const QString &linha, QString &retorno);
    // Raises when the manager holds no RPS of that integration id.
    void consultarHandleNFSe(double id, QString &handle);
    static bool nfseEncontrada(const QString &retorno);

    // A lookup's reply line (its fields in the lookups' order: nprotocolo,
    // idintegracao, motivo, situacao, envemail, email, dtCancelamento,
    // dtAutorizacao, nrps, serie, nprotcanc) into the manager's record; the
    // integration id is the note's id. `id` is kept when the reply names none.
    void interpretarRetornoNFSe(const QString &retorno, TRetornoManager &resultado, double id = 0);
    void atualizarSituacaoNFSe(const TRetornoManager &retorno);
    void descartarNFSe(double id);
    void exibirStatusFixoNFSe();

    void gerenciaReenvioemailsNFSe(orvik::Query &notas);
    void verificaSelecaoReenviarEmailNFSe(orvik::Query &notas);
    void enviarEmailNFSe(int id_nota, const QString &nome_dest, const QString &numero_documento,
                         double id_entidade_dest);

    // The NFS-e as the cancellation consults it: by integration id, else by
    // the company's CNPJ, number and series.
    void consultarNFSe(double id, TRetornoManager &retorno);

    // Print data of the note's receivable titles, RPS groups and items.
    orvik::Query Q_DadosImpressaoNFSe;
    orvik::Query Q_TagsNFSe;
    orvik::Query Q_TagsNFSeCavroli;
    orvik::Query Q_FaturaNFSe;
    orvik::Query Q_ItensNFSeCavroli;

protected:
    // The family's operations in the window's dispatch (called once the
    // window's controls exist).
    void iniciarNFSe();

private:
    TF_eDoc &nfseJanela();
    void nfseLog(const QString &texto, const QColor &cor);
    QString cidadeEmpresa();
    QString cnpjEmpresa();
    bool layoutCavroli();
    QString consultar(const QString &filtro);
    QString postar(const QString &operacao, const QList<QPair<QString, QString>> &campos);
    void executarNFSe(orvik::Query &notas, const QString &operacao, const std::function<void()> &passo,
                      const std::function<void()> &depois);
};
