/*
 * Shows the settlements of one purchase order and hands the current row to a detail form for
 * editing. AbreAcertoOrdem creates the list, sets the order and only then shows it, because
 * FormShow binds that order to the main query. The detail form is created once with the list and
 * reused for each edit.
 */
#include "notes_in/U_Acerto.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/plugin/Library.h"
#include "framework/ui/DBGrid.h"
#include "notes_in/U_AcertoDetalhe.h"

using namespace orvik;

TF_Acerto *F_Acerto = nullptr;

TF_Acerto::TF_Acerto(QWidget *owner) : TCF_Acerto(owner)
{
    F_Acerto = this;
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    Altera1->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    DBGrid1->OnDblClick = [this](QObject *s) { B_AlteraClick(s); };
    // The settlements are made elsewhere: no new nor delete here.
    for (QWidget *b : {static_cast<QWidget *>(B_Novo), static_cast<QWidget *>(B_Exclui)})
        b->hide();
    Novo1->setVisible(false);
    Exclui1->setVisible(false);
    Novo1->setEnabled(false);
    Exclui1->setEnabled(false);
}

TF_Acerto::~TF_Acerto()
{
    // Clears the global only if it still points here, as a list created later may have taken it
    // over.
    if (F_Acerto == this)
        F_Acerto = nullptr;
}

void TF_Acerto::FormCreate(QObject *Sender)
{
    TCF_Acerto::FormCreate(Sender);
    // Owned by the list too, so that it goes with it whichever way the list is released.
    m_detalhe = CreateForm<TF_AcertoDetalhe>(this, DS_MainTable);
    m_detalhe->Lista = this;
    F_AcertoDetalhe = m_detalhe;
}

void TF_Acerto::FormDestroy(QObject *Sender)
{
    // The QPointer is already null if the detail was destroyed first, which avoids freeing it
    // twice.
    if (m_detalhe) {
        m_detalhe->Free();
        m_detalhe = nullptr;
    }
    TCF_Acerto::FormDestroy(Sender);
}

void TF_Acerto::FormShow(QObject *Sender)
{
    // Bound before the base FormShow runs; the company is read from MainTable only after it.
    MainTable->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(FIdOrdemCompraGado);
    TCF_Acerto::FormShow(Sender);
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(MainTable->FieldByName("Empresa").Value());
    Q_Parametros->Open();
}

void TF_Acerto::MainTableAfterOpen(Query &DataSet)
{
    TCF_Acerto::MainTableAfterOpen(DataSet);
    for (const char *c : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS",
                          "VALOR_FUNRURAL", "VALOR_IRRF", "VALOR_CSLL"})
        DataSet.FieldByName(c).DisplayFormat = QStringLiteral("##,###,##0.00");
    DataSet.FieldByName("ALIQUOTA_FUNRURAL").DisplayFormat = QStringLiteral("##,###,##0.0000");
}

void TF_Acerto::B_AlteraClick(QObject *)
{
    // An empty list has no row to hand to the detail.
    if (MainTable->IsEmpty())
        return;
    m_detalhe->AlteraRegistro(*MainTable);
}

void AbreAcertoOrdem(double IdOrdemCompraGado, bool Modal)
{
    F_Acerto = CreateForm<TF_Acerto>();
    F_Acerto->FIdOrdemCompraGado = IdOrdemCompraGado;
    orvik::plugin::ExibeFormulario(F_Acerto, Modal);
}
