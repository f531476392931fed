#pragma once
// TF_EntryGrid2: the older list window. It owns no query: the derived list
// sets MainTable (and MainTableFiltro when the filter and the sorts work on
// another query), binds B_Novo/B_Altera/B_Exclui to its TF_DetailGrid2
// editor and the grid's title click to OnCliqueTitulo, and sets Grid for
// printing.
//
//   MainTable = Q_Grupo;                       // in FormCreate, after the base
//   B_Altera->OnClick = [this](QObject *) { Editor->AlteraRegistro(*MainTable); };
//   DBGrid1->OnTitleClick = [this](TColumn &c) { OnCliqueTitulo(&c); };
//
// The filter dialog (TF_FiltroGlobal) and AplicaFiltro build their criteria
// from fields of the list, operators and values (ItemCriterio, declared in
// framework/dialogs/U_FiltroGlobal.h): field names are checked and quoted,
// every value is a bound parameter, nothing is run as typed.
//   AplicaFiltro({{ItemCriterio::Condicao, "codigo_grupo_icms", "IGUAL", codigo}});
#include "framework/ui/U_EntryGrid5.h"
#include "framework/ui/U_Global_Form.h"

#include <QList>
#include <QStringList>

struct ItemCriterio;
using CriterioFiltro = QList<ItemCriterio>;

namespace orvik {
class DataSource;
class Query;
class TColumn;
class TDBGrid;
class TcxGridTableView;
class TcxGridBandedTableView;

// The listing print of the older list: a data grid with the older listing
// (TF_Listagem: its visible columns, aligned as the grid shows them), a grid
// view as the newer list prints it. Installed by the report unit at library start.
void InstalaListagemGradeAntiga(ListagemGrade listagem);
} // namespace orvik

// Sorts the dataset of a grid column ascending by that column (the statement
// after "/* Clausula ORDER BY */" is replaced, or the statement is wrapped so
// the column can be named) and reopens it; `Grid` is not used.
void CliqueTituloColuna(orvik::TDBGrid *Grid, orvik::TColumn *Column);

class TF_EntryGrid2 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget *owner = nullptr);
    ~TF_EntryGrid2() override;

    orvik::SpeedButton *B_Novo = nullptr;
    orvik::SpeedButton *B_Altera = nullptr;
    orvik::SpeedButton *B_Exclui = nullptr;
    orvik::SpeedButton *B_Filtro = nullptr;
    orvik::SpeedButton *B_Print = nullptr;
    orvik::SpeedButton *B_Sair = nullptr;

    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *Novo1 = nullptr;
    orvik::MenuItem *Altera1 = nullptr;
    orvik::MenuItem *Exclui1 = nullptr;
    orvik::MenuItem *Filtro1 = nullptr;
    orvik::MenuItem *Imprime1 = nullptr;
    orvik::MenuItem *Sair1 = nullptr;
    orvik::MenuItem *Permisses1 = nullptr;

    orvik::Query *MainTable = nullptr;         // set by the derived list
    orvik::Query *MainTableFiltro = nullptr;   // what the filter and the sorts rewrite; MainTable when unset
    QString SQL_INICIAL_Filtro;                // its statement as first shown
    CriterioFiltro ULTIMO_CRITERIO_Filtro;     // the last criterion accepted in the filter
    QStringList ULTIMO_ORDER_BY_Filtro;        // the last order: field names, "field desc" descending
    CriterioFiltro ULTIMA_CONDICAO_EXTRA;      // the last condition applied by AplicaFiltro
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    orvik::TDBGrid *Grid = nullptr;
    orvik::TcxGridTableView *cxGridTV = nullptr;
    orvik::TcxGridBandedTableView *cxGridBandTV = nullptr;
    QString Log_Orvik;

    void SetMaintableFiltro(orvik::Query *Query);
    // The last criterion as the filter shows it.
    QString GetCriterioFiltro() const;
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    // Narrows the list by `Condicao` on top of the user's last criterion,
    // without showing the filter; the same condition again does nothing.
    void AplicaFiltro(const CriterioFiltro &Condicao);
    // Reads the current record of MainTable again from the database, by its
    // key column `pChaveUnica`, and takes the values into the cached row
    // without any change reaching the database.
    void AtualizaValueFields(const QString &pChaveUnica);
    // The usual wiring of a list grid over `fonte` (the data source of
    // MainTable): a double click alters the row while "&Altera" is enabled, a
    // title click sorts, and the listing is offered while the list has rows.
    void LigaGradeLista(orvik::TDBGrid *grade, orvik::DataSource *fonte);

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_AlteraClick(QObject *Sender);
    virtual void B_ExcluiClick(QObject *Sender);
    virtual void B_FiltroClick(QObject *Sender);
    virtual void B_PrintClick(QObject *Sender);
    virtual void Novo1Click(QObject *Sender);
    virtual void Altera1Click(QObject *Sender);
    virtual void Exclui1Click(QObject *Sender);
    virtual void Filtro1Click(QObject *Sender);
    virtual void Imprime1Click(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);
    // Title-click sort: ascending, and descending on a second click on the same column.
    virtual void OnCliqueTitulo(orvik::TColumn *Column);

    void RetranslateUi() override;

private:
    // Runs the filter dialog (shown, or built at once) with `extra`; on a new
    // statement rewrites and reopens MainTableFiltro. True when it changed.
    bool Filtra(const CriterioFiltro &extra, bool oculto);
};
