#pragma once
// TF_eDocCancelamento: what the cancellation of the manager's selected notes
// needs before the manager sends it: the justification and, for a load's
// billing notes shipped by reader, the reason ("Desistência da Venda" with a
// closed physical reception, or "Novo Faturamento" with the destination order
// the boxes are moved to through the box transfer). One note with reader
// items uses the single edits; several use the grid over the manager's
// selected notes, whose scratch columns hold each note's values.
//
// The dialog hands its outcome to the manager once per closing by a button
// (ManagerCancelamento::dadosCancelamento); closing it with the close box
// hands nothing over, after undoing the transfers made (a refused undo keeps
// the dialog open).
#include "edoc/dialogs/C_eDocCancelamento.h"
#include "edoc/dialogs/ManagerCancelamento.h"

#include <QHash>
#include <QString>
#include <functional>

namespace orvik {
class Query;
}
namespace orvik::logistics {
class TransferenciaCaixasPedido;
}

class TF_eDocCancelamento : public TCF_eDocCancelamento {
    Q_OBJECT
public:
    explicit TF_eDocCancelamento(QWidget *owner = nullptr);

    ManagerCancelamento Manager;

    // Public state the manager sets or reads.
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    // The per-note values are in the selected notes' scratch columns.
    bool vVariosDocumentosComLeitor = false;
    int imprime = 0;

    // The manager's call before showing; nothing to do.
    void validaReimpressao(const QString &tipo);
    // Fewer than 15 characters: error message and abort.
    void validaJustificativa(const QString &justificativa);
    void ValidarRecepcaoFisica();
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    void ValidaPedidoDestino();
    bool TransferenciaConcluida();
    bool DesfazerTransferencias();
    bool DesfazerTransferenciaPedido(double destino, double origem);

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormDestroy(QObject *Sender) override;
    void B_SairClick(QObject *Sender) override;
    virtual void B_OKClick(QObject *Sender);
    virtual void rdbDesistenciaVendaClick(QObject *Sender);
    virtual void rdbNovoFaturamentoClick(QObject *Sender);
    virtual void edtRecepcaoFisicaExit(QObject *Sender);
    virtual void edtPedidoDestinoExit(QObject *Sender);
    virtual void btnTranferenciaExpedicaoClick(QObject *Sender);
    virtual void btnPesquisaRecepcaoClick(QObject *Sender);
    virtual void btnPesquisaPedidoDestinoClick(QObject *Sender);
    // The grid: the row's transfer button, the lookups of its two columns and
    // Enter in its editable column.
    virtual void colBotaoTransferenciaClick();
    virtual void colRecepcaoFisicaButtonClick();
    virtual void colPedidoDestinoButtonClick();
    virtual void cxGrid2Enter();

    // The reason code, the reception and the destination of the single edits
    // (0 where the reason does not use them or nothing valid is typed).
    QString vMotivoCancelamento;
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool vConfirma = false;
    double oldPedido = 0;
    double newPedido = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void VerificaPedidoItensLeitor();
    void LimpaDocumentosComLeitor();
    void CarregaParametrosCancelamento();
    void AjustaControlesMotivo();
    void AjustaControlesTransferencia();
    void ColetaDadosCancelamento();
    void removeFiltro();
    bool modoGrade() const;
    bool notasAbertas() const;
    double campo(const char *nome) const;
    void gravaCampo(const char *nome, const QVariant &valor);
    // Removes the typed destination (single edit, or the current row's).
    void removePedidoDestino();
    QString pesquisaRecepcao();
    QString pesquisaPedidoDestino();

    // The destination each row's boxes were moved to, by row number.
    QHash<int, double> m_transferido;
    // The destination the single note's boxes were moved to.
    double m_pedidoTransferido = 0;
    bool m_percorrendo = false;
};
