#pragma once
// TF_FaturamentoEntrada: the incoming invoicing window. It lists the company's
// purchase orders whose slaughter lots were released to invoicing, coloured by
// the state of their settlements, with their totals; it owns the order search
// dialog and the supervisor shortcuts window, shows the carcass
// classification of an order and opens the settlement header of the current
// order. The other settlement windows read the current list row.
#include "settlement/C_FaturamentoEntrada.h"

#include <QColor>

class TF_FaturamentoPesquisa;
class TF_FaturamentoEntradaAtalhos;

namespace orvik {
struct CellDraw;
}

class TF_FaturamentoEntrada : public TCF_FaturamentoEntrada {
    Q_OBJECT
public:
    explicit TF_FaturamentoEntrada(QWidget *owner = nullptr);

    TF_FaturamentoPesquisa *F_FaturamentoPesquisa = nullptr;
    TF_FaturamentoEntradaAtalhos *F_FaturamentoEntradaAtalhos = nullptr;
    // The window's mode: "F" invoicing; in any other the real settlements
    // open for consultation only.
    QString form = QStringLiteral("F");

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    void B_AlteraClick(QObject *Sender) override;
    void B_PrintClick(QObject *Sender) override;
    virtual void B_Pesquisa_PrincipalClick(QObject *Sender);
    virtual void DBLookupComboBox1CloseUp(QObject *Sender);
    virtual void MainTableAfterScroll(orvik::Query &DataSet);
    virtual void DBGrid1DrawColumnCell(QObject *Sender, orvik::CellDraw &cell);
    virtual void Atalhos1Click(QObject *Sender);

    // The search: the dialog's criteria into the list and both totals.
    void Pesquisa();
    // The company chosen in the combo.
    double EmpresaSelecionada() const;
    // The current list row's value of a column ("" / 0 on an empty list).
    QVariant Campo(const QString &nome) const;

    // Font colour of an order by the state of its settlements; invalid: the
    // grid's own.
    static QColor CorOrdem(int ordens, double liquido, int lotes, int impressas, int canceladas);

private:
    void abreParametros();
};

// The application-wide reference the export sets (the other settlement
// windows read the current order through it).
extern TF_FaturamentoEntrada *F_FaturamentoEntrada;
