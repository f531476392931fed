#pragma once
// The visual class of the incoming note list: the company and the four
// filters over the grid of notes, the "Cancela Nota" button, and the datasets
// a note print routine reads through the list (its print context). Its logic
// is TF_NotaEntrada (U_NotaEntrada.h).
#include "framework/ui/U_EntryGrid5.h"

#include <QStringList>

class QRadioButton;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
class TDBGrid;
class TDBLookupComboBox;
namespace report {
class RDprint;
}
} // namespace orvik

class TCF_NotaEntrada : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_NotaEntrada(QWidget *owner = nullptr);

    // Header: company and filters.
    QFrame *Panel1 = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;   // "Serviço"
    QRadioButton *RadioButton2 = nullptr;   // "Automática"
    QRadioButton *RadioButton3 = nullptr;   // "Canceladas"
    QRadioButton *RbDenegadas = nullptr;    // "Denegadas"
    orvik::TCheckBox *CheckBox1 = nullptr;  // "Imprimir Somente Espelho" (read by print routines)

    orvik::SpeedButton *SpeedButton2 = nullptr;   // "Cancela Nota"
    // B_Pesquisa_Principal is "Frete": the freight file of the selected notes.
    orvik::TDBGrid *DBGrid1 = nullptr;

    // The refresh text of MainTable (no date floor); the design-time text has it.
    QStringList Q_BacMainTable;

    // Ledger account of the unified chart (save rules).
    orvik::Query *Q_ContaContabil = nullptr;

    // The print context.
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::DataSource *DS_Empresa = nullptr;
    orvik::Query *Q_Tributacao = nullptr;
    orvik::Query *Q_Icm = nullptr;
    orvik::Query *Q_Ipi = nullptr;
    orvik::Query *Q_UFEmpresa = nullptr;
    orvik::Query *Q_Acerto = nullptr;
    orvik::Query *Q_Titulo_Pagar = nullptr;
    orvik::Query *Q_TranspAvulsa = nullptr;
    orvik::Query *Q_ImpostoRenda = nullptr;
    orvik::Query *Q_GrupoICMS = nullptr;
    orvik::Query *Q_Impressao_Nota = nullptr;
    orvik::report::RDprint *RDprint = nullptr;

    // The freight export query; its design-time text is kept in SQL_Exportacao.
    orvik::Query *Q_Exportacao_Frete_Morenga = nullptr;
    QStringList SQL_Exportacao;

    void RetranslateUi() override;

private:
    void retraduzFrete();
};
