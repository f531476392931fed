#pragma once
// TF_OrdemCompraAlteraEscalaAbate: the slaughter schedule of the current
// order's line and slaughter date (both fixed by the order editor that opens
// it): the day's lots in kill order, a new lot for the order, deleting a lot
// without pens, and moving a lot one place earlier or later. Each insert and
// delete is written at once; the place of a new lot is given by the database.
#include "purchase/abate/C_AlteraEscalaAbate.h"

#include <QDate>

class TF_OrdemCompraDetalhe;

class TF_OrdemCompraAlteraEscalaAbate : public TCF_AlteraEscalaAbate {
    Q_OBJECT
public:
    // The schedule of `editor`'s current order (the editor outlives it).
    explicit TF_OrdemCompraAlteraEscalaAbate(TF_OrdemCompraDetalhe *editor, QWidget *owner = nullptr);

    TF_OrdemCompraDetalhe *Editor;

    void FormShow(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    void MainTableAfterOpen(orvik::Query &DataSet) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_ExcluiClick(QObject *Sender) override;
    virtual void SpeedButton3Click(QObject *Sender);   // earlier
    virtual void SpeedButton1Click(QObject *Sender);   // later
    virtual void MainTableNewRecord(orvik::Query &DataSet);

    // The sequence buttons by the list and the company's schedule closing.
    void AtivaBotoes();
    // Posts and writes a pending insert.
    void Grava();
    // Reopens the list on the same lot.
    void Reposiciona_Registro();
    // Highest place of the day's lots of the company and exact line; 0 when none.
    double RetornaUltimaSequencia();
    // The editor's current lot date, or the order's slaughter date.
    void CarregaDataAbate();

    double Empresa() const;
    double Linha() const;
    QDate DataAbate() const;

private:
    void abreLista();
    void moveLote(const char *procedimento);
    // The INAC export history, only where the database has it.
    void verificaExportacaoInac();
    // Writes the pending insert or delete at once; a failure leaves nothing pending.
    void aplica();
    orvik::Query &ordens() const;
};
