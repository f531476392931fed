#pragma once
// TF_LayoutNotaFiscalDetalhe ("Detalhes Layout Nota Fiscal"): one layout's
// description (upper case, up to 40 characters) on the list's record, and
// "A&brir Arquivo", which saves the layout and opens the template designer
// over the note data the pre-printed print offers ("NotaFiscal", "ItemNota")
// and the IVA withholding receipt ("Imprime_Comprovante_Retencao").
#include "framework/ui/U_DetailGrid5.h"

class TF_DesignerModelo;

namespace orvik {
class DataSource;
class TDBEdit;
}

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_LayoutNotaFiscalDetalhe(QWidget *owner, orvik::DataSource *layout);

    orvik::DataSource *DS_Layout;
    orvik::TDBEdit *DBEdit_ID_LAYOUT_NOTA_FISCAL = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO = nullptr;
    orvik::SpeedButton *B_AbrirArquivo = nullptr;
    // The layout row by description (its template) and the data offered to the designer.
    orvik::Query *ppQ_Reports = nullptr;
    orvik::Query *Q_NotaFiscal = nullptr;
    orvik::Query *Q_ItemNota = nullptr;
    orvik::Query *Q_Imprime_Comprovante_Retencao = nullptr;

    virtual void B_AbrirArquivoClick(QObject *Sender);
    // The designer over the layout's template, in a transaction committed when it closes.
    void DesignReport();
    // The layout's template (an empty report for a new layout).
    QString LoadReport();
    // The designer's note and receipt queries with the print's statements and parameters.
    void AtualizaQuerysReport();
    // Stores the template into LAYOUT by the layout's key.
    void GravaModelo(const QString &modelo);
    TF_DesignerModelo *Designer() const { return m_designer; }

private:
    TF_DesignerModelo *m_designer = nullptr;
};
