#pragma once
// TF_EntryGrid5: the list window. A master list (MainTable, cached updates)
// with buttons to add, change, delete, filter and print, the user's rights
// read from the server at show, and click-to-sort on the grid titles.
//
// A derived list sets MainTable's SQL ("SELECT * FROM (" ... ") X", the
// derived table with its alias, so every column can be named from outside,
// followed by the lines "/* Clausula WHERE */" and "/* Clausula ORDER BY */")
// and UPD_MainTable's statements, puts its grid on
// DS_MainTable and sets Grid (or cxGridTV) for printing, binds
//     B_Novo->OnClick   = [this](QObject *s) { B_NovoClick(s); };   // Editor->NovoRegistro(*MainTable)
//     B_Altera->OnClick = ...                                       // Editor->AlteraRegistro(*MainTable)
//     B_Exclui->OnClick = ...                                       // Editor->ExcluiRegistro(*MainTable, true, 0)
// binds the grid's title click to CliqueTitulo, creates its editor in
// FormCreate and overrides the handlers it needs, calling the base first.
#include "framework/ui/U_Global_Form5.h"

#include <QString>
#include <functional>
#include <memory>

namespace orvik {
class DataSource;
class Query;
class UpdateSql;
class TDBGrid;
class TColumn;
class TcxGridTableView;
class TcxGridBandedTableView;
class TcxGridColumn;

// The criteria filter dialog as a list form drives it (TF_FiltroGlobal2).
class FiltroDialogo {
public:
    virtual ~FiltroDialogo() = default;
    virtual Query &Criterios() = 0;             // its criteria rows
    // Shows the dialog; when the user accepts and the criteria pass, rewrites
    // the criteria part of `mainTable`, reopens it and sets OK.
    virtual void Filtro(Query &mainTable) = 0;
    virtual bool OK() const = 0;
};
using FabricaFiltroDialogo = std::function<std::unique_ptr<FiltroDialogo>(QWidget *owner)>;
// Installed by the dialogs unit at library start.
void InstalaDialogoFiltro(FabricaFiltroDialogo fabrica);

// Listing print of a grid (TF_Listagem5): builds the report from the grid's
// columns, titles it and previews it. `grade` is a TDBGrid, TcxGridTableView
// or TcxGridBandedTableView. Installed by the report unit at library start.
using ListagemGrade = std::function<void(QObject *grade, const QString &titulo)>;
void InstalaListagemGrade(ListagemGrade listagem);

// The statement of an empty in-memory table of filter criteria rows
// (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2).
QString SqlCriteriosFiltro();
} // namespace orvik

class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *owner = nullptr);
    ~TF_EntryGrid5() override;

    orvik::Query *MainTable = nullptr;
    orvik::DataSource *DS_MainTable = nullptr;
    orvik::UpdateSql *UPD_MainTable = nullptr;
    orvik::Query *Q_Criterio_Filtro2 = nullptr;
    orvik::UpdateSql *Upd_Criterio = nullptr;
    QFrame *Template_Panel1 = nullptr;

    orvik::SpeedButton *B_Novo = nullptr;
    orvik::SpeedButton *B_Altera = nullptr;
    orvik::SpeedButton *B_Exclui = nullptr;
    orvik::SpeedButton *B_Localiza = nullptr;
    orvik::SpeedButton *B_Pesquisa_Principal = nullptr;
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

    // The grid listed by B_Print: the first of these that is set.
    orvik::TDBGrid *Grid = nullptr;
    orvik::TcxGridTableView *cxGridTV = nullptr;
    orvik::TcxGridBandedTableView *cxGridBandTV = nullptr;
    // What a derived form collected of the changes, for the audit log.
    QString Log_Orvik;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormDestroy(QObject *Sender) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void MainTableAfterOpen(orvik::Query &DataSet);
    virtual void MainTableAfterPost(orvik::Query &DataSet);
    virtual void MainTableAfterDelete(orvik::Query &DataSet);
    virtual void B_AlteraClick(QObject *Sender);
    virtual void B_ExcluiClick(QObject *Sender);
    virtual void B_LocalizaClick(QObject *Sender);
    virtual void B_FiltroClick(QObject *Sender);
    virtual void B_PrintClick(QObject *Sender);
    virtual void B_SairClick(QObject *Sender);
    virtual void Novo1Click(QObject *Sender);
    virtual void Altera1Click(QObject *Sender);
    virtual void Exclui1Click(QObject *Sender);
    virtual void Filtro1Click(QObject *Sender);
    virtual void Imprime1Click(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);
    // Title-click sorts, to bind to a grid's title click.
    virtual void CliqueTitulo(orvik::TColumn *Column);
    virtual void CliqueTituloCxGrid(orvik::TcxGridTableView *pGrid, orvik::TcxGridColumn *Column);

    // Buttons and menu items from the rights and whether the list has a record.
    void Ativa_Desativa_Botoes();

    void RetranslateUi() override;

private:
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    orvik::FiltroDialogo *F_FiltroGlobal2 = nullptr;
};
