#pragma once
// TF_eDocContingenciaEPEC: the NF-e issued in EPEC contingency that the
// authority has not authorised yet. The user marks some (the marks stay in
// memory), may have their NF-e rows regenerated from their source notes
// ("&Resolver"), and hands the marked ones to the manager window's resolve,
// whose progress log is copied here. The manager window opens it.
#include "edoc/dialogs/C_eDocContingenciaEPEC.h"

#include <functional>

// What the list takes from the manager window that shows it.
struct ManagerContingenciaEPEC {
    // The manager's selected notes (scratch key 1), reopened before the resolve.
    orvik::Query *Q_NFeSelecionada = nullptr;
    // The manager's resolve of the notes handed over, from their current row.
    std::function<void(orvik::Query &notas)> resolverNFeFacade;
    // The manager's progress log, copied after the resolve.
    orvik::TRichLog *RichProgresso = nullptr;
};

class TF_eDocContingenciaEPEC : public TCF_eDocContingenciaEPEC {
    Q_OBJECT
public:
    explicit TF_eDocContingenciaEPEC(QWidget *owner = nullptr);

    ManagerContingenciaEPEC Manager;
    // A run is under way; the documents counted as sent in it.
    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;

    enum Marcacao { DesmarcarTodos = 0, SelecionarTodos = 1, InverterSelecao = 2 };
    // Sets every row's mark in the order the grid shows them.
    void MarcaSelecao(int tipo);
    // Regenerates the NF-e of the list's current row from its source note, in
    // one transaction inside the replication bracket; raises on failure.
    void RegerarNFe();
    // Hands the marked notes (rebuilt first when `regerar`) to the manager's resolve.
    void ProcessaNotas(bool regerar);

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void B_TransmitirClick(QObject *Sender);
    virtual void B_ResolverClick(QObject *Sender);
    virtual void B_LocalizaClick(QObject *Sender);

private:
    void abreLista();
    void atualizaContadores();
    void habilitaEdicao(bool habilitar);
};
