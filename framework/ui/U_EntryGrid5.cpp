/*
 * Runs a list window around MainTable: the constructor builds datasets, toolbar and popup menu,
 * FormShow reads the user's rights and then opens the list, and the dataset events keep buttons
 * and menu items in step with rights and rows. Title clicks rewrite the ORDER BY part of the grid
 * query's SQL and reopen it. The filter dialog and the grid report are reached through two
 * installable functions, which must be in place before their buttons are used. Accepted filter
 * criteria stay in Q_Criterio_Filtro2 until the window closes and seed the next filter dialog.
 */
#include "framework/ui/U_EntryGrid5.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/BarrasPadrao.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

namespace orvik {

namespace {
// The function-local static is built on the first call, so installing a factory does not depend on
// the order in which units are initialised. It stays empty until then, which B_FiltroClick tests
// for.
FabricaFiltroDialogo &fabricaFiltro()
{
    static FabricaFiltroDialogo f;
    return f;
}

ListagemGrade &listagemGrade()
{
    static ListagemGrade l;
    return l;
}

// Replaces the rows of `to` by copies of the rows of `from`, column by position.
void copiaCriterios(Query &from, Query &to)
{
    // Reopening drops the target's old rows, because the criteria statement selects none. It comes
    // before the Active test, so an inactive source still leaves the target open and empty.
    to.Close();
    to.Open();
    if (!from.Active())
        return;
    from.First();
    while (!from.Eof()) {
        to.Append();
        // The smaller count covers tables of different width: with 5 source and 4 target fields,
        // only fields 0 to 3 are copied. Position alone decides, so both tables must keep the same
        // column order.
        const int n = std::min(from.FieldCount(), to.FieldCount());
        for (int i = 0; i < n; ++i)
            to.Fields(i).SetValue(from.Fields(i).Value());
        to.Post();
        from.Next();
    }
}
} // namespace

void InstalaDialogoFiltro(FabricaFiltroDialogo fabrica) { fabricaFiltro() = std::move(fabrica); }
void InstalaListagemGrade(ListagemGrade listagem) { listagemGrade() = std::move(listagem); }

QString SqlCriteriosFiltro()
{
    // The condition 1 = 0 returns no rows, while the casts still give each column its name and
    // text width, for example 15 characters for OPERADOR and 40 for VALOR1.
    return QStringLiteral("SELECT CAST(NULL AS VARCHAR(2)) CONECTOR, CAST(NULL AS VARCHAR(30)) CAMPO, "
                          "CAST(NULL AS VARCHAR(15)) OPERADOR, CAST(NULL AS VARCHAR(40)) VALOR1, "
                          "CAST(NULL AS VARCHAR(40)) VALOR2 FROM DUAL WHERE 1 = 0");
}

} // namespace orvik

using namespace orvik;

TF_EntryGrid5::TF_EntryGrid5(QWidget *owner) : TF_Global_Form5(owner)
{
    KeyPreview = true;
    Sizeable = true;
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    UPD_MainTable = new UpdateSql(this);
    UPD_MainTable->setObjectName("UPD_MainTable");
    MainTable = new Query(this);
    MainTable->setObjectName("MainTable");
    MainTable->CachedUpdates = true;
    MainTable->UpdateObject = UPD_MainTable;
    UPD_MainTable->SetDataSet(MainTable);
    // These handlers are virtual and called through this object, so a derived override runs
    // without binding the event again.
    MainTable->AfterOpen = [this](Query &q) { MainTableAfterOpen(q); };
    MainTable->AfterPost = [this](Query &q) { MainTableAfterPost(q); };
    MainTable->AfterDelete = [this](Query &q) { MainTableAfterDelete(q); };
    DS_MainTable = new DataSource(this, MainTable);
    DS_MainTable->setObjectName("DS_MainTable");

    // Criteria rows live in memory only: the update statements are comments.
    Upd_Criterio = new UpdateSql(this);
    Upd_Criterio->setObjectName("Upd_Criterio");
    Upd_Criterio->InsertSQL.SetText("/* inserido para permitir inserir */");
    Upd_Criterio->ModifySQL.SetText("/* inserido para permitir alterar */");
    Upd_Criterio->DeleteSQL.SetText("/* inserido para permitir excluir */");
    Q_Criterio_Filtro2 = new Query(this);
    Q_Criterio_Filtro2->setObjectName("Q_Criterio_Filtro2");
    Q_Criterio_Filtro2->CachedUpdates = true;
    Q_Criterio_Filtro2->UpdateObject = Upd_Criterio;
    Upd_Criterio->SetDataSet(Q_Criterio_Filtro2);
    Q_Criterio_Filtro2->SQL.SetText(SqlCriteriosFiltro());

    // The toolbar header sits in a 41-pixel panel of its own.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    formLayout->removeWidget(Panel_ToolBar);
    Template_Panel1 = new QFrame(this);
    Template_Panel1->setObjectName("Template_Panel1");
    Template_Panel1->setFixedHeight(41);
    Template_Panel1->setAutoFillBackground(true);
    QPalette white = Template_Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Template_Panel1->setPalette(white);
    auto *templateLayout = new QVBoxLayout(Template_Panel1);
    templateLayout->setContentsMargins(0, 0, 0, 0);
    templateLayout->addWidget(Panel_ToolBar);
    templateLayout->addStretch();
    formLayout->insertWidget(0, Template_Panel1);

    CriaBotoesEntrada(this);
    B_Localiza = BotaoPadrao(ToolBar1, "B_Localiza", QStyle::SP_BrowserReload,
                             [this](QObject *s) { B_LocalizaClick(s); });
    B_Pesquisa_Principal = BotaoPadrao(ToolBar1, "B_Pesquisa_Principal", QStyle::SP_FileDialogContentsView);
    B_Pesquisa_Principal->hide();
    CriaBotoesSaida(this, true);

    CriaMenuLista(this);
    // The menu must be filled first: SetPopupMenu gives the window only the items present at this
    // moment, and an item added later would get no window-wide shortcut from it.
    SetPopupMenu(this, PopupMenu1);

    TF_EntryGrid5::RetranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // The dataset events call into this object: none may run during destruction.
    MainTable->AfterOpen = nullptr;
    MainTable->AfterPost = nullptr;
    MainTable->AfterDelete = nullptr;
}

void TF_EntryGrid5::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    TraduzBarraLista(this);
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

void TF_EntryGrid5::FormCreate(QObject *Sender)
{
    TF_Global_Form5::FormCreate(Sender);
    GradeEntradaCriada = true;
}

void TF_EntryGrid5::FormShow(QObject *Sender)
{
    TF_Global_Form5::FormShow(Sender);
    Q_Criterio_Filtro2->Open();
    // The window paints before the queries run.
    QCoreApplication::processEvents();
    // The rights are read before the list opens, since opening it fires MainTableAfterOpen, which
    // already sets the buttons from these fields.
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    MainTable->Open();
    // Called once more here, so the buttons are right even where an override of MainTableAfterOpen
    // does not call the base.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject *Sender, TCloseAction &Action)
{
    TF_Global_Form5::FormClose(Sender, Action);
    // The remembered filter rows end with the window.
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormDestroy(QObject *Sender)
{
    TF_Global_Form5::FormDestroy(Sender);
    MainTable->Close();
}

void TF_EntryGrid5::FormKeyPress(QObject *Sender, QChar &Key)
{
    TF_Global_Form5::FormKeyPress(Sender, Key);
    // With false, Enter moves to the next control even from a multi-line text field.
    RegraEnter(Key, false);
}

void TF_EntryGrid5::MainTableAfterOpen(Query &) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(Query &) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(Query &) { Ativa_Desativa_Botoes(); }

// An open but empty list with NO_Insert false leaves B_Novo enabled and turns the visible change,
// delete and print buttons off. The test is isHidden, not isVisible, because isVisible is also
// false for a button whose window is not shown yet.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool hasRecord = MainTable->Active() && !MainTable->IsEmpty();
    // A button the derived form hid is left as it is.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(hasRecord);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(hasRecord && !NO_Delete);
    if (!B_Print->isHidden())
        B_Print->setEnabled(hasRecord);
    // The menu items copy the finished button states, so this has to follow the button block.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_AlteraClick(QObject *) {}
void TF_EntryGrid5::B_ExcluiClick(QObject *) {}

void TF_EntryGrid5::B_LocalizaClick(QObject *)
{
    // Clearing the active control takes the focus out of the field being edited before an override
    // goes on to search.
    SetActiveControl(nullptr);
}

void TF_EntryGrid5::B_FiltroClick(QObject *)
{
    if (!fabricaFiltro())
        throw Error(tr("Filtro indisponível."));
    std::unique_ptr<FiltroDialogo> dialogo = fabricaFiltro()(this);
    F_FiltroGlobal2 = dialogo.get();
    // Declared after the dialog, this guard is destroyed before it, so F_FiltroGlobal2 is null
    // again by the time the dialog is deleted, also when Filtro throws.
    struct Release {
        FiltroDialogo *&field;
        ~Release() { field = nullptr; }
    } release{F_FiltroGlobal2};
    // The dialog starts from the last accepted criteria. A cancelled or failing dialog leaves the
    // remembered rows as they were, because the copy back runs only after OK.
    copiaCriterios(*Q_Criterio_Filtro2, dialogo->Criterios());
    dialogo->Filtro(*MainTable);
    // Only an accepted filter becomes the starting point of the next one.
    if (dialogo->OK())
        copiaCriterios(dialogo->Criterios(), *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(QObject *)
{
    // Grid wins over cxGridTV, and that over cxGridBandTV. With none set the click does nothing,
    // even if no report is installed, because the grid is tested first.
    QObject *grade = Grid ? static_cast<QObject *>(Grid)
                   : cxGridTV ? static_cast<QObject *>(cxGridTV)
                              : static_cast<QObject *>(cxGridBandTV);
    if (!grade)
        return;
    if (!listagemGrade())
        throw Error(tr("Listagem indisponível."));
    listagemGrade()(grade, tr("Listagem ") + windowTitle());
}

void TF_EntryGrid5::B_SairClick(QObject *) { Close(); }
// The menu items go through the button's Click, so they run whatever handler the derived form
// bound to that button.
void TF_EntryGrid5::Novo1Click(QObject *) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(QObject *) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(QObject *) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(QObject *) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(QObject *) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(QObject *) { B_Sair->Click(); }
void TF_EntryGrid5::CliqueTitulo(TColumn *Column)
{
    // A statement whose criteria part a filter wrote keeps its single marker.
    OrdenaPelaColuna(Column, true);
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridTableView *pGrid, TcxGridColumn *Column)
{
    // Without a clicked column the view's focused column is sorted; a null view, or one without a
    // dataset, ends the call below.
    if (!Column && pGrid)
        Column = pGrid->FocusedColumn();
    Query *query = pGrid ? pGrid->DataSet() : nullptr;
    if (!Column || !query)
        return;
    // A column sorted ascending turns to DESC; one sorted descending or not at all gets ASC.
    // CliqueTitulo, in contrast, passes no direction and so sorts ascending on each click.
    const QString direcao = Column->SortOrder() == orvik::SortOrder::Ascending ? "DESC" : "ASC";
    const Field *field = Column->GetField();
    OrdenaConsulta(*query, field ? field->FieldName : Column->FieldName(), direcao, true);
}
