#pragma once
// TF_LayoutNotaFiscal ("Layout Nota Fiscal"): the layouts of notes printed on
// pre-printed paper (ORVIK_FIS.LAYOUT_NOTA_FISCAL), edited in
// TF_LayoutNotaFiscalDetalhe, which opens the template designer. The list
// also registers a printer's paper form (SetCustomForm), which the e-document
// window's pre-printed print asks for on a hidden instance.
#include "framework/ui/U_EntryGrid5.h"

class TF_LayoutNotaFiscalDetalhe;

namespace orvik {
class TDBGrid;
}

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LayoutNotaFiscal(QWidget *owner = nullptr);

    orvik::TDBGrid *DBGrid1 = nullptr;
    TF_LayoutNotaFiscalDetalhe *Detalhe() const { return m_detalhe; }

    // A user paper form `ax` by `ay` centimetres on the default printer, made
    // the paper of the next print; one form of each name (registering it again
    // replaces it). No printer: nothing. Sizes are kept in thousandths of a millimetre.
    void SetCustomForm(const QString &FormName, int ax, int ay);
    // An existing paper form made the default printer's paper; an unknown form is refused.
    void SetFormToPrinter(const QString &FormName);

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    virtual void MainTableAfterInsert(orvik::Query &DataSet);
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;

private:
    TF_LayoutNotaFiscalDetalhe *m_detalhe = nullptr;
};
