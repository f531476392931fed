/*
 * Asks for the first form number and passes it back through the list's own fields, so the caller
 * reads v_aux for the number and ok for the answer. The list pointer is used without a check and
 * must outlive the dialog.
 */
#include "notes_out/faturadas/U_Numero_Nota.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QVBoxLayout>

using namespace orvik;

TF_Numero_Nota *F_Numero_Nota = nullptr;

TF_Numero_Nota::TF_Numero_Nota(TF_Nota_Faturada *lista) : TFilter(lista), m_lista(lista)
{
    F_Numero_Nota = this;
    setObjectName("F_Numero_Nota");
    resize(340, 110);
    FormKit kit(this, "TF_Numero_Nota");
    kit.Title(QT_TR_NOOP("Formulário Inicial"));
    auto *corpo = kit.Make<QWidget>(this, "Panel_Numero");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Número do formulário Inicial:")).Add(CurrencyEdit1, "CurrencyEdit1", 110);
    CurrencyEdit1->SetDecimals(0);
    CurrencyEdit1->SetShowSeparator(false);
}

void TF_Numero_Nota::FormShow(QObject *Sender)
{
    TFilter::FormShow(Sender);
    CurrencyEdit1->SetValue(m_lista->v_numero_aux);
    // Clears the answer of an earlier showing.
    ok = 0;
}

void TF_Numero_Nota::Devolve()
{
    // The fixed format keeps every digit: 1234567 becomes "1234567", where the default format
    // would give "1.23457e+06".
    m_lista->v_aux = QString::number(CurrencyEdit1->Value(), 'f', 0);
}

void TF_Numero_Nota::B_OKClick(QObject *Sender)
{
    TFilter::B_OKClick(Sender);
    Devolve();
    ok = 1;
}

void TF_Numero_Nota::B_CancelaClick(QObject *Sender)
{
    TFilter::B_CancelaClick(Sender);
    Devolve();
    ok = 0;
}
