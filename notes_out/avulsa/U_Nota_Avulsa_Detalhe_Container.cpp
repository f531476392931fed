/*
 * Builds the controls that edit one container row through the note editor's data source, and
 * reloads the combo box of container types. The constructor only defines the type query and ties
 * the combo box to it; FormShow is what opens the query, so the list depends on the dialog being
 * shown through it.
 */
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Container.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/FormKit.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include <QVBoxLayout>

using namespace orvik;

TF_Nota_Avulsa_Detalhe_Container::TF_Nota_Avulsa_Detalhe_Container(TF_Nota_Avulsa_Detalhe *editor) : TF_DetailGrid2(editor)
{
    setObjectName("F_Nota_Avulsa_Detalhe_Container");
    resize(460, 200);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Container"));
    Q_TipoContainer = kit.NewQuery("Q_TipoContainer",
                                   "SELECT CODIGO, DESCRICAO FROM ORVIK_FIS.V_TIPO_CONTAINER ORDER BY DESCRICAO",
                                   &DS_TipoContainer);
    // Copied into each binding below, so the editor has to create DS_Container before it builds
    // this dialog.
    DataSource *ds = editor->DS_Container;
    const auto B = [ds](const char *campo) { return Bind{ds, QLatin1String(campo)}; };
    auto *corpo = kit.Make<QWidget>(this, "Panel_Container");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Número OS")).Add(DBEdit_NUMERO_OS, "DBEdit_NUMERO_OS", B("NUMERO_OS"), 160);
    rows.Row(QT_TR_NOOP("Número Container"))
        .Add(DBEdit_NUMERO_CONTAINER, "DBEdit_NUMERO_CONTAINER", B("NUMERO_CONTAINER"), 160);
    rows.Row(QT_TR_NOOP("Tipo Container"))
        .Add(DBLookup_TIPO_CONTAINER, "DBLookup_TIPO_CONTAINER", B("TIPO_CONTAINER"), 240);
    // The box lists DESCRICAO but matches and stores CODIGO, which is what TIPO_CONTAINER of the
    // container row holds.
    DBLookup_TIPO_CONTAINER->SetListSource(DS_TipoContainer);
    DBLookup_TIPO_CONTAINER->SetKeyField("CODIGO");
    DBLookup_TIPO_CONTAINER->SetListField("DESCRICAO");
    rows.End();
    FirstTabField = DBEdit_NUMERO_OS;
}

void TF_Nota_Avulsa_Detalhe_Container::FormShow(QObject *Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    Q_TipoContainer->Close();
    Q_TipoContainer->Open();
}
