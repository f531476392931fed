#pragma once
// TF_Nota_Avulsa_Detalhe: the editor of the standalone-note list's current
// note (the list's query; the list's checks run when it saves). The show
// sequence sets the numbering lock, the stamp, range and manual-print fields,
// the order fields, the panels of the category and the read-only state of a
// closed note; changing tab saves the header first (a note needs its
// customer), "Títulos" generates the titles a note lacks. Leaving the category
// field of a new note, or of an edited note whose category changed, numbers
// the note through the list.
#include "notes_out/avulsa/C_Nota_Avulsa_Detalhe.h"

#include "framework/ui/Messages.h"

#include <QVariant>

class TF_Nota_Avulsa;

class TF_Nota_Avulsa_Detalhe : public TCF_Nota_Avulsa_Detalhe {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe(QWidget *owner);

    // The company's NF-e settings and the note's CFOP check, read at show.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int valida_cfop = 0;
    // Series, species and number when shown or last saved on a tab change.
    QString serie_inicial;
    QString especie_inicial;
    double nota_inicial = 0;
    double OldCategoria = 0;
    double NewCategoria = 0;
    double pesagemAnterior = 0;
    // Flags of the chosen category.
    double NOTA_SERVICO_ELETRONICA = 0;
    double NFE_transferencia_icms = 0;
    double NFE_PRODUTOR_RURAL = 0;
    int vObrigatorioTituloReceber = 0;   // 2: no receivable titles for the category
    int vCategoria = 0;                  // NFE_PRODUTOR_RURAL as AplicaParametrosCategoria read it

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    // The note is posted inside the save's transaction: the list's checks
    // before it is stored write (titles of a changed total) and lock (the
    // numbering and the production NF-e tables) until the commit.
    void Grava() override;

    // 1 enables the header and the tabs ("Fec&har"), 0 disables them ("&Reabrir").
    void AtivaDesativaTela(int Status);
    // Panels, tabs and flags of the list's category.
    void AplicaParametrosCategoria();
    // A note with receivable titles keeps its customer.
    void BloqueiaClienteComTitulos();
    void PageControl1Change();
    // Carrier, volume species and count, weights, plate and its state writable, the carrier lookup enabled.
    void habilita_campos_transportadora();
    // The current note's category transmits its NF-e outside the system.
    bool NFeTrasmitidaForaSistema() const;
    bool CategoriaInformaOSTerceiro(const QVariant &categoria) const;
    void DBEdit17Enter();
    void DBEdit17Exit();
    // The header fields' exits (descriptions and checks).
    void ClienteExit();
    void TransportadoraExit();
    void PropriedadeExit();
    void PedidoExit();
    void AtividadeExit();
    void PesagemEnter();
    void PesagemExit();
    void PdvExit();
    void NotaReferenciaExit();
    // Species and series exit: the next number of the company, species and series.
    void SugereNumeroNota();

private:
    TF_Nota_Avulsa &Lista() const;
    orvik::Query &Nota() const;
    bool EmEdicao() const;
    // Saves the header and puts it back in edit.
    void GravaMantendoEdicao();
    void ReabreDetalhe(orvik::Query &q);
    void TravaNumeracao(bool foraSistema);
    void BotaoCancela();
    void GeraTitulos();
    void Descricao(const char *campo, const QString &sql, const QVariant &codigo);
    [[noreturn]] void Recusa(const QString &mensagem, orvik::MsgDlgType tipo);
    bool m_mudandoAba = false;
    bool m_naExibicao = false;
    bool m_saindoCategoria = false;
};

extern TF_Nota_Avulsa_Detalhe *F_Nota_Avulsa_Detalhe;
