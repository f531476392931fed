/*
 * Builds the cargo manifest screen: a filter by company and situation above a read-only grid, with
 * toolbar buttons to print, cancel and release. The constructor prepares the manifest query with
 * its update statements, the company list and the report, then creates the controls that use them.
 * The order matters, because the combo box and the grid take data sources that exist only after
 * their queries are made. The main query and the grid are also handed to the base form through
 * MainTable and Grid.
 */
#include "notes_out/C_ManifestoCarga.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/RDprint.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/ImpressaoManifesto.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

TCF_ManifestoCarga::TCF_ManifestoCarga(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName("F_ManifestoCarga");
    resize(860, 520);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Emissão de Manifesto Carga "));

    // The left joins keep a manifest in the list even when its bill or an entity is missing.
    // Columns from the joined tables are for display only, as the update statements below write
    // nothing but the manifest's own table. Each situation has its own parameter, and a null one
    // matches no row, so a state can be left out without changing the SQL.
    Q_ManifestoCarga = kit.NewQuery(
        "Q_ManifestoCarga",
        "SELECT M.*, F.NUMERO_CTRC, F.VALOR_TOTAL, R.NOME AS REMETENTE, D.NOME AS DESTINATARIO\n"
        "  FROM ORVIK_PEC.MANIFESTO_CARGA M\n"
        "  LEFT JOIN ORVIK_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC\n"
        "  LEFT JOIN ORVIK_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
        "  LEFT JOIN ORVIK_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
        " WHERE M.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND M.SITUACAO IN (:Geradas, :Impressos, :Cancelados)\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY M.NUMERO_MANIFESTO",
        &DS_ManifestoCarga);
    // The observation is stored in upper case whatever was typed.
    UPD_ManifestoCarga = NewUpdateSql(
        this, Q_ManifestoCarga,
        {"ORVIK_PEC.MANIFESTO_CARGA",
         {"ID_MANIFESTO_CARGA", "NUMERO_MANIFESTO", "DATA_EMISSAO", "SITUACAO", "USUARIO_EMISSAO",
          "USUARIO_CANCELAMENTO", "DATA_CANCELAMENTO", "MOTIVO_CANCELAMENTO", "USUARIO_REEMISSAO", "OBSERVACAO",
          "ID_FRETE_CTRC", "CODIGO_EMPRESA"},
         {"ID_MANIFESTO_CARGA"},
         {{"OBSERVACAO", "UPPER(:OBSERVACAO)"}}});
    // Lists only the companies the permission function allows. ORDER BY 4 means DESCRICAO, so a
    // column inserted before it would change the sorting. Padding keeps the codes in numeric
    // order: 7 becomes (07) and sorts before (10), where an unpadded (7) would come after it.
    Q_Empresa = kit.NewQuery("Q_Empresa",
                             "SELECT E.CODIGO_EMPRESA, E.UF, E.CIDADE,\n"
                             "       '(' || LPAD(CAST(E.CODIGO_EMPRESA AS varchar), 2, '0') || ') ' || E.RAZAO_SOCIAL"
                             " AS DESCRICAO\n"
                             "  FROM ORVIK_FIS.EMPRESA E\n"
                             " WHERE ORVIK.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                             " ORDER BY 4",
                             &DS_Empresa);
    Q_Relatorio = kit.NewQuery("Q_Relatorio", notes_out::SqlRelatorioManifesto(true));
    // The form is its parent, so Qt destroys it together with the form.
    RDprint1 = new report::RDprint(this);
    RDprint1->setObjectName("RDprint1");
    notes_out::ConfiguraJobManifesto(*RDprint1);
    // Tells the base form which query its general operations work on.
    MainTable = Q_ManifestoCarga;

    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(6, 4, 6, 4);
    // The company row gets a panel of its own, because the outer frame places its parts side by
    // side.
    FormRows filtro(kit, kit.Make<QWidget>(painel, "Panel_Filtro"));
    filtro.Row(QT_TR_NOOP("Empresa")).Add(Combo_Empresa, "Combo_Empresa", 320);
    Combo_Empresa->SetListSource(DS_Empresa);
    // The key is the value the combo box holds and the list field is the text it shows; both names
    // must exist in the company query.
    Combo_Empresa->SetKeyField("CODIGO_EMPRESA");
    Combo_Empresa->SetListField("DESCRICAO");
    linha->addWidget(filtro.Panel());

    GroupBox_Situacao = kit.Make<QGroupBox>(painel, "GroupBox_Situacao");
    kit.Caption(GroupBox_Situacao, QT_TR_NOOP("Situação"));
    auto *caixas = new QHBoxLayout(GroupBox_Situacao);
    CB_Geradas = kit.Make<TCheckBox>(GroupBox_Situacao, "CB_Geradas");
    kit.Caption(CB_Geradas, QT_TR_NOOP("Geradas"));
    CB_Geradas->setStyleSheet("color: blue");
    // Only generated manifests are ticked at the start; printed and cancelled ones have to be
    // asked for.
    CB_Geradas->SetChecked(true);
    CB_Impressos = kit.Make<TCheckBox>(GroupBox_Situacao, "CB_Impressos");
    kit.Caption(CB_Impressos, QT_TR_NOOP("Impressos"));
    CB_Cancelados = kit.Make<TCheckBox>(GroupBox_Situacao, "CB_Cancelados");
    kit.Caption(CB_Cancelados, QT_TR_NOOP("Cancelados"));
    CB_Cancelados->setStyleSheet("color: red");
    for (TCheckBox *cb : {CB_Geradas, CB_Impressos, CB_Cancelados})
        caixas->addWidget(cb);
    linha->addWidget(GroupBox_Situacao);
    linha->addStretch(1);
    formLayout->addWidget(painel);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_ManifestoCarga);
    DBGrid1->setReadOnly(true);
    // Field name, caption and width of one grid column. The captions stay as source text in the
    // static table, so they can be translated when the column is made.
    struct Coluna {
        const char *campo;
        const char *titulo;
        int largura;
    };
    // The field names must match the query's result, aliases included: REMETENTE and DESTINATARIO
    // exist only as aliases of the two entity joins.
    static const Coluna colunas[] = {
        {"NUMERO_MANIFESTO", QT_TR_NOOP("Manifesto"), 80},   {"NUMERO_CTRC", QT_TR_NOOP("Número Frete"), 95},
        {"DATA_EMISSAO", QT_TR_NOOP("Data Emissão"), 90},    {"REMETENTE", QT_TR_NOOP("Remetente"), 220},
        {"DESTINATARIO", QT_TR_NOOP("Destinatário"), 220}, {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 95},
    };
    // The column is added with an empty title; the caption is then set with the kit's translation
    // context.
    for (const Coluna &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), QString(), c.largura), kit.Context(),
                         c.titulo);
    Grid = DBGrid1;
    formLayout->addWidget(DBGrid1, 1);

    kit.Hint(B_Print, QT_TR_NOOP("Imprime o Manifesto"));
    B_Cancelar = kit.Button(ToolBar1, "B_Cancelar", QT_TR_NOOP("Cancelar"));
    B_Liberar = kit.Button(ToolBar1, "B_Liberar", QT_TR_NOOP("Liberar"));
    // Both buttons start one pixel to the left of B_Sair, and the bar is arranged once, after the
    // two have been placed.
    for (SpeedButton *b : {B_Cancelar, B_Liberar})
        b->move(B_Sair->x() - 1, b->y());
    ToolBar1->Arrange();
}
