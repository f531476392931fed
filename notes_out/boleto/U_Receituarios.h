#pragma once
// TF_Receituarios ("Receituarios"): the agronomic prescriptions of the invoiced
// notes chosen on the list, issued by the server package when the note has
// none yet (for the agronomist the user picks once per run), listed to pick
// the ones to print on the pre-printed form (66 lines by 166 columns at 12
// characters per inch). Created once per invoiced-note list, owned by it.
#include "framework/ui/U_Single_Form.h"

class QAction;
class QMenu;
class TF_Nota_Faturada;

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
namespace report {
class RDprint;
}
} // namespace orvik

class TF_Receituarios : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Receituarios(TF_Nota_Faturada *lista);

    orvik::Query *Q_ReceituarioB = nullptr;
    orvik::DataSource *DS_ReceituarioB = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::SpeedButton *B_SelecionarTodos = nullptr;
    orvik::SpeedButton *B_Imprimir = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *SelecionarTodos1 = nullptr;
    QAction *Imprimir1 = nullptr;

    // The print query (prescriptions of scratch key 0) and the form's text page.
    orvik::Query *Q_Receituario = nullptr;
    orvik::report::RDprint *RDReceituario = nullptr;

    static QString SqlReceituarios(bool paraEscolha);

    void B_SelecionarTodosClick(QObject *Sender);
    void B_ImprimirClick(QObject *Sender);
    // Prints the prescriptions of scratch key 0.
    void Imprime_Receituario();

private:
    TF_Nota_Faturada *m_lista;
};

namespace notes_out::receituario {
// "&Receituário" of the invoiced-note list: issues the prescriptions of the
// selected notes and shows the picker (created on first use, owned by the list).
void EmiteReceituarios(TF_Nota_Faturada &lista);
// The picker of the list, created on first use.
TF_Receituarios &Receituarios(TF_Nota_Faturada &lista);
} // namespace notes_out::receituario
