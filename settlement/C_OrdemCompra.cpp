/*
 * Lays out the order window from top to bottom: company panel, second tool bar, order grid and
 * totals strip. It creates and places the controls and connects the grid to the list data source
 * of the base. No click handler is attached here, and the total values get no field.
 */
#include "settlement/C_OrdemCompra.h"

#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace orvik;

TCF_OrdemCompra::TCF_OrdemCompra(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_OrdemCompraBase");
    FormKit kit(this, staticMetaObject);
    auto *formLayout = static_cast<QVBoxLayout *>(layout());

    Panel_Empresa = kit.Make<QFrame>(this, "Panel_Empresa");
    FormRows empresa(kit, Panel_Empresa);
    empresa.Row(QT_TR_NOOP("Empresa"), "Label_Empresa").Add(DBLookupComboBox1, "DBLookupComboBox1", 360);
    // The row builder gives back no pointer to its caption, so it is found by object name; the
    // name here must stay equal to the one passed to Row.
    Label_Empresa = Panel_Empresa->findChild<QLabel *>("Label_Empresa");
    formLayout->addWidget(Panel_Empresa);

    ToolBar2 = new ToolBar(this, "ToolBar2");
    ToolBar2->ButtonWidth = 90;
    SpeedButton1 = kit.Button(ToolBar2, "SpeedButton1", QT_TR_NOOP("&Fechar"));
    SpeedButton2 = kit.Button(ToolBar2, "SpeedButton2", QT_TR_NOOP("&Cancelar"));
    SpeedButton3 = kit.Button(ToolBar2, "SpeedButton3", QT_TR_NOOP("C&alcular"));
    SpeedButton4 = kit.Button(ToolBar2, "SpeedButton4", QT_TR_NOOP("A&provar"));
    ToolBar2->Arrange();
    formLayout->addWidget(ToolBar2);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    // Points the base's Grid member at this grid.
    Grid = DBGrid1;
    // The stretch of 1 gives the grid the spare height, while the panels and tool bar are added
    // without stretch.
    formLayout->addWidget(DBGrid1, 1);

    Panel_Totais = kit.Make<QFrame>(this, "Panel_Totais");
    Panel_Totais->setFrameShape(QFrame::StyledPanel);
    auto *totais = new QGridLayout(Panel_Totais);
    totais->setContentsMargins(6, 3, 6, 3);
    totais->setHorizontalSpacing(8);
    // These arrays hold the addresses of the members, so the loop fills Label1 to Label4 and
    // DBText1 to DBText4 themselves.
    QLabel **rotulos[] = {&Label1, &Label2, &Label3, &Label4};
    TDBText **valores[] = {&DBText1, &DBText2, &DBText3, &DBText4};
    for (int i = 0; i < 4; ++i) {
        *rotulos[i] = kit.Make<QLabel>(Panel_Totais, QStringLiteral("Label%1").arg(i + 1));
        *valores[i] = kit.Make<TDBText>(Panel_Totais, QStringLiteral("DBText%1").arg(i + 1));
        (*valores[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*valores[i])->setMinimumWidth(90);
        // Caption and value share row 0 in pairs of columns: i = 2 puts Label3 in column 4 and
        // DBText3 in column 5.
        totais->addWidget(*rotulos[i], 0, 2 * i);
        totais->addWidget(*valores[i], 0, 2 * i + 1);
    }
    formLayout->addWidget(Panel_Totais);
}
