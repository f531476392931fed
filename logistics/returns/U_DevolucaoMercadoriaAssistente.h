#pragma once
// TF_DevolucaoMercadoriaAssistente: leads the office through what follows a
// returned sale, for the host's returns screen (TelaDevolucao.h): the reason,
// the update of the returned order (the return record and one returned item a
// call), then by kind and extent (NavegacaoAssistente.h) a collection
// instruction, the write-off of the title, a new order with the move of its
// shipped boxes, a new receivable or a refund payable.
//
// Everything the wizard writes, and what the forms it opens write, is one unit
// of work: the transaction begins with the first writing step (the update of
// the returned order; for "Instruções" the instruction) and ends with
// "&Concluir" (commit) or "&Cancelar" (rollback). The update itself is a
// savepoint: it is stored whole or not at all. While the wizard is shown it
// answers the receivables' view of the return (DevolucaoTitulos).
//
// It also holds the return order (PedidoDevolucao: Q_Pedido) that the return
// order entry edits.
#include "logistics/returns/C_DevolucaoMercadoriaAssistente.h"
#include "logistics/returns/NavegacaoAssistente.h"
#include "logistics/returns/TelaDevolucao.h"

#include <functional>
#include <memory>

namespace orvik {
class Transaction;
}

namespace orvik::logistics {
class PedidoDevolucao;
}

class TF_DevolucaoMercadoriaAssistente;

namespace orvik::logistics {
// The receivables' view of the return while a wizard runs: the returns screen's
// context, the order the instruction being given is for, and whether a return
// title is being entered.
class DevolucaoTitulosAssistente : public DevolucaoTitulosDaTela {
public:
    explicit DevolucaoTitulosAssistente(const TF_DevolucaoMercadoriaAssistente &assistente)
        : m_assistente(assistente)
    {
    }
    bool TituloDevolucao() const override;
    bool Devolucao(receivables::DevolucaoEmCurso &devolucao) const override;

private:
    const TF_DevolucaoMercadoriaAssistente &m_assistente;
};
} // namespace orvik::logistics

class TF_DevolucaoMercadoriaAssistente : public TCF_DevolucaoMercadoriaAssistente {
    Q_OBJECT
public:
    explicit TF_DevolucaoMercadoriaAssistente(QWidget *owner = nullptr);
    ~TF_DevolucaoMercadoriaAssistente() override;

    // The return order and its dataset (the return order entry edits it).
    orvik::logistics::PedidoDevolucao *Pedido = nullptr;
    orvik::Query *Q_Pedido = nullptr;

    double pedido = 0;                        // the new order (0 until one is made)
    double sequencial_pedido_abatimento = 0;  // the order of a rebate on another sale; 0 none
    bool instrucao_parcial = false;
    bool titulo_devolucao = false;            // a new receivable was launched (page 7)
    bool atualiza_item = false;               // the returned order was updated (page 0)
    int utiliza_devolucao = 0;
    double gerou_titulo = 0;                  // the refund payable saved; 0 none
    QString tipo_devolucao;                   // the return type code sent to the database

    // The order an instruction opened now is for (0: the returned order).
    double PedidoInstrucao() const { return m_pedidoInstrucao; }
    // The unit of work is open (after the first writing step, until it ends).
    bool TransacaoAberta() const;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormDestroy(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;

    // The footer: forward and back of the page shown; cancel (asking, but on page 6).
    virtual void AvancaClick(QObject *Sender);
    virtual void VoltaClick(QObject *Sender);
    virtual void CancelaClick(QObject *Sender);

    virtual void B_GerarPedidoClick(QObject *Sender);     // update of the returned order
    virtual void b_PedidoClick(QObject *Sender);          // the new order
    virtual void B_InstrucaoClick(QObject *Sender);       // pages 1, 5 and 9
    virtual void SpeedButton6Click(QObject *Sender);      // page 2: the integral return's instruction
    virtual void B_BaixaTituloClick(QObject *Sender);     // page 3: write-off
    virtual void SpeedButton20Click(QObject *Sender);     // page 7: new receivable
    virtual void SpeedButton37Click(QObject *Sender);     // page 9: refund payable
    virtual void SpeedButton22Click(QObject *Sender);     // page 8: the box transfer
    virtual void b_ExpManualClick(QObject *Sender);       // page 8: the manual quantities
    virtual void CurrencyEdit1Exit(QObject *Sender);      // the reason
    virtual void SpeedButton17Click(QObject *Sender);
    virtual void SpeedButton21Click(QObject *Sender);
    virtual void CurrencyEdit2Exit(QObject *Sender);      // the rebate order
    virtual void SpeedButton38Click(QObject *Sender);

private:
    enum class Origem { Pagina0, Pagina9, Pagina11 };
    orvik::logistics::TelaDevolucao &tela() const;
    orvik::logistics::ContextoNavegacao contexto() const;
    void vaiPara(int pagina);
    // The page whose footer holds `botao` (-1: none).
    int paginaDoRodape(QObject *botao) const;
    void conclui();
    void cancela(bool pergunta);
    void iniciaTransacao();
    void terminaTransacao(bool grava);
    void tituloPagar(Origem origem);
    void instrucao(bool integral);
    double notaDevolucao();
    double pedidoInstrucaoRebate();
    void registraDevolucao(bool sim);
    // After a sub-form: the buttons of a finished step, also after an error.
    struct Depois {
        std::function<void()> passo;
        ~Depois() { passo(); }
    };
    static void defineCaption(orvik::SpeedButton *b, const char *texto);

    std::unique_ptr<orvik::Transaction> m_transacao;
    std::unique_ptr<orvik::logistics::DevolucaoTitulosAssistente> m_devolucoes;
    const receivables::DevolucaoTitulos *m_anterior = nullptr;
    double m_pedidoInstrucao = 0;
    bool m_saindo = false;   // concluding or cancelling: the close goes through
};

// The wizard's shared instance (set by whoever shows it; null otherwise).
extern TF_DevolucaoMercadoriaAssistente *F_DevolucaoMercadoriaAssistente;
