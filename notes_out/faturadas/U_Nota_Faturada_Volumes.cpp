/*
 * Builds the volume editor as a grid over the invoiced list's own data source, so it has no query
 * of its own. The list passed in must not be null and must already have created DS_Nota_Fiscal,
 * because the constructor reads that pointer once.
 */
#include "notes_out/faturadas/U_Nota_Faturada_Volumes.h"

#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QVBoxLayout>

using namespace orvik;

TF_Nota_Faturada_Volumes *F_Nota_Faturada_Volumes = nullptr;

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TF_Nota_Faturada *lista) : TF_DetailGrid2(lista)
{
    setObjectName("F_Nota_Faturada_Volumes");
    resize(620, 360);
    FormKit kit(this, "TF_Nota_Faturada_Volumes");
    kit.Title(QT_TR_NOOP("Alterar Volumes Nota Fiscal Saída"));
    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(lista->DS_Nota_Fiscal);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
        bool editavel;
    };
    static const Coluna colunas[] = {
        {"NUMERO_PEDIDO", QT_TR_NOOP("No. Pedido"), 80, false},
        {"NOTA_SAIDA", QT_TR_NOOP("No. Nota"), 80, false},
        {"RAZAO_SOCIAL", QT_TR_NOOP("Razão Social Cliente"), 280, false},
        {"QUANTIDADE_VOLUMES", QT_TR_NOOP("Volume"), 80, true},
    };
    // AddColumn gets an empty title because SetColumnCaption supplies the marked source text with
    // the kit's context. The flag is negated: NOTA_SAIDA has editavel false and becomes read-only,
    // while QUANTIDADE_VOLUMES is the one column left open for typing.
    for (const Coluna &c : colunas) {
        TColumn *col = DBGrid1->AddColumn(QLatin1String(c.campo), QString(), c.largura);
        SetColumnCaption(DBGrid1, col, kit.Context(), c.titulo);
        col->SetReadOnly(!c.editavel);
    }
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);
    B_Novo->setVisible(false);
    FirstTabField = DBGrid1;
}

void TF_Nota_Faturada_Volumes::FormShow(QObject *Sender)
{
    FirstTabField = DBGrid1;
    TF_DetailGrid2::FormShow(Sender);
}
