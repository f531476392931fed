#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto: previews, prints and e-mails the
// boleto of one receivable title. Accounts whose TIPO_REMESSA is "PM" or "PA"
// go through the registration service (nosso número, registration, the PDF
// into the title's history, opened or printed); every other account through
// the boleto engine. The title editor, the list's batch and the
// complementary boleto window open it modally and read getNovoBoletoGerado
// afterwards.
#include "receivables/boleto/C_Titulo_Receber_Novo_Detalhe_Boleto.h"

class TF_eDocImpressaoBoleto;

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TCF_Titulo_Receber_Novo_Detalhe_Boleto {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget *owner = nullptr);

    bool NovoBoletoGerado = false;
    double SequencialTitulo = 0;
    QString FSQLPlugBoleto;
    bool Imprimir = false;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;   // opened by the list's batch
    // The engine this window hands every local boleto to.
    TF_eDocImpressaoBoleto *Motor = nullptr;

    // The title, alone under scratch key 10.
    void setSequencialTitulo(double vSequencialTitulo);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    // true: no base date and only the title's face value; false: today and the choice open.
    void habilitaOpcaoValorDocumento(bool habilitar);

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;
    virtual void B_EnviaClick(QObject *Sender);
    virtual void rdgValorDocumentoClick(QObject *Sender);

private:
    void Gera(QObject *Sender, bool Visualizar);
    void GeraPlugBoleto(bool Visualizar);
    bool DataBaseEditavel() const;
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto *F_Titulo_Receber_Novo_Detalhe_Boleto;

// On the window's global instance: true: today, the title's face value and the
// justification open; false: no base date, value choice and justification closed.
void HabilitaDesabilitaComponentes(bool habilitar);
