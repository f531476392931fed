#include "framework/ui/U_EntryGrid2.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_FiltroGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/BarrasPadrao.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/GridView.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>

namespace orvik {

namespace {
ListagemGrade &listagemAntiga()
{
    static ListagemGrade l;
    return l;
}

struct Ampulheta {
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

const QString OrdemAsc = QStringLiteral(" ASC /* ORDER ASC */");
const QString OrdemDesc = QStringLiteral(" DESC /* ORDER DESC */");

// The older sort of a column's dataset: the order part is replaced, or the
// statement wrapped so the column can be named. `alterna` gives the direction,
// descending when the column was just sorted ascending.
void ordenaColuna(TColumn *column, bool alterna)
{
    Query *query = column && column->Grid() ? column->Grid()->DataSet() : nullptr;
    if (!query)
        return;
    Ampulheta ampulheta;
    const Field *field = column->GetField();
    const QString nome = field ? field->FieldName : column->FieldName();
    const QString ordem = "ORDER BY " + EntreAspas(nome);

    QString texto = query->SQL.Text();
    const bool crescente = texto.contains(ordem + OrdemAsc);
    const int marcador = int(texto.indexOf(MarcadorOrderBy));
    if (marcador >= 0)
        texto.truncate(marcador);
    else
        texto = "SELECT * FROM (\n" + texto + "\n) X\n";
    if (!texto.endsWith('\n'))
        texto += '\n';
    QString linha = ordem;
    if (alterna)
        linha += crescente ? OrdemDesc : OrdemAsc;
    query->SQL.SetText(texto + MarcadorOrderBy + '\n' + linha);
    query->Open();

    // A later filter of the list keeps this order.
    for (QObject *o = column->Grid()->window(); o; o = o->parent())
        if (auto *lista = qobject_cast<TF_EntryGrid2 *>(o); lista && lista->MainTableFiltro == query) {
            lista->ULTIMO_ORDER_BY_Filtro = QStringList{nome};
            break;
        }
}

// `a`, then `b`, each in parentheses.
CriterioFiltro junta(const CriterioFiltro &a, const CriterioFiltro &b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() ? b : a;
    CriterioFiltro c;
    c << ItemCriterio{ItemCriterio::AbreParenteses} << a << ItemCriterio{ItemCriterio::FechaParenteses}
      << ItemCriterio{ItemCriterio::E} << ItemCriterio{ItemCriterio::AbreParenteses} << b
      << ItemCriterio{ItemCriterio::FechaParenteses};
    return c;
}
} // namespace

void InstalaListagemGradeAntiga(ListagemGrade listagem) { listagemAntiga() = std::move(listagem); }

} // namespace orvik

using namespace orvik;

void CliqueTituloColuna(TDBGrid *, TColumn *Column)
{
    ordenaColuna(Column, false);
}

TF_EntryGrid2::TF_EntryGrid2(QWidget *owner) : TF_Global_Form(owner)
{
    KeyPreview = true;
    Sizeable = true;
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    CriaBotoesEntrada(this);
    CriaBotoesSaida(this, false);
    B_Print->setEnabled(false);

    CriaMenuLista(this);
    Permisses1 = NewMenuItem(PopupMenu1, "Permisses1", QKeySequence());
    SetPopupMenu(this, PopupMenu1);

    TF_EntryGrid2::RetranslateUi();
}

TF_EntryGrid2::~TF_EntryGrid2() = default;

void TF_EntryGrid2::RetranslateUi()
{
    TF_Global_Form::RetranslateUi();
    TraduzBarraLista(this);
    // Without update right the editor only shows the record.
    if (NO_Update)
        B_Altera->setText(tr("&Visualiza"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Permisses1->setText(tr("Permissões"));
}

void TF_EntryGrid2::LigaGradeLista(TDBGrid *grade, DataSource *fonte)
{
    grade->OnDblClick = [this](QObject *) {
        if (B_Altera->isEnabled())
            B_Altera->Click();
    };
    grade->OnTitleClick = [this](TColumn &c) { OnCliqueTitulo(&c); };
    const auto habilitaImpressao = [this] {
        const bool linhas = MainTable && MainTable->Active() && !MainTable->IsEmpty();
        B_Print->setEnabled(linhas);
        Imprime1->setEnabled(linhas);
    };
    fonte->OnDataChange = [habilitaImpressao](DataSource &, Field *f) {
        if (!f)
            habilitaImpressao();
    };
    fonte->OnStateChange = [habilitaImpressao](DataSource &) { habilitaImpressao(); };
}

void TF_EntryGrid2::SetMaintableFiltro(Query *Query)
{
    MainTableFiltro = Query;
}

QString TF_EntryGrid2::GetCriterioFiltro() const
{
    return TF_FiltroGlobal::TextoCriterio(ULTIMO_CRITERIO_Filtro);
}

void TF_EntryGrid2::FormCreate(QObject *Sender)
{
    TF_Global_Form::FormCreate(Sender);
    GradeEntradaCriada = true;
}

void TF_EntryGrid2::FormShow(QObject *Sender)
{
    TF_Global_Form::FormShow(Sender);
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // Kept from the first show on; a caller may have set it.
    if (SQL_INICIAL_Filtro.isEmpty() && MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
    QCoreApplication::processEvents();
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Exclui->setEnabled(!NO_Delete);
    RetranslateUi();
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable)
        MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(QObject *Sender)
{
    TF_Global_Form::FormDestroy(Sender);
    if (MainTable)
        MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(QObject *Sender, QChar &Key)
{
    TF_Global_Form::FormKeyPress(Sender, Key);
    // Enter always moves on, also out of a grid or a memo.
    if (Key == QChar(13)) {
        Key = QChar(0);
        focusNextPrevChild(true);
    }
}

void TF_EntryGrid2::B_AlteraClick(QObject *) {}
void TF_EntryGrid2::B_ExcluiClick(QObject *) {}

bool TF_EntryGrid2::Filtra(const CriterioFiltro &extra, bool oculto)
{
    if (!MainTableFiltro)
        throw Error(tr("Filtro sem tabela."));
    Query &tabela = *MainTableFiltro;
    const QString atual = tabela.SQL.Text();
    struct Libera {
        void operator()(TF_FiltroGlobal *f) const { f->Free(); }
    };
    using Dialogo = std::unique_ptr<TF_FiltroGlobal, Libera>;
    auto dialogo = [this](const CriterioFiltro &criterio, const QStringList &ordem) {
        Dialogo f(CreateForm<TF_FiltroGlobal>());
        f->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        f->Criterio = criterio;
        f->SetOrdem(ordem);
        return f;
    };

    // The user sees and edits only a criterion of their own; the extra
    // condition is joined to it in a build that is not shown.
    CriterioFiltro criterio = ULTIMO_CRITERIO_Filtro;
    QStringList ordem = ULTIMO_ORDER_BY_Filtro;
    Dialogo f;
    QString sql;
    if (!oculto) {
        f = dialogo(criterio, ordem);
        sql = f->Filtro(tabela, false);
        if (!f->Aplicado())
            return false;
        criterio = f->Criterio;
        ordem = f->Ordem();
    }
    if (oculto || !extra.isEmpty()) {
        f = dialogo(junta(criterio, extra), ordem);
        sql = f->Filtro(tabela, true);
    }

    // The same statement with the same values: nothing to reopen.
    bool mesmosValores = true;
    for (const ValorCriterio &v : f->ResultParams) {
        const Param *p = tabela.GetParams().FindParam(v.nome);
        mesmosValores = mesmosValores && p && p->Value() == v.valor;
    }
    if (sql.compare(atual, Qt::CaseInsensitive) == 0 && mesmosValores)
        return false;

    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    Ampulheta ampulheta;
    tabela.Close();
    tabela.SQL.SetText(sql);
    f->AtribuiParametros(tabela);
    tabela.Open();
    return true;
}

void TF_EntryGrid2::B_FiltroClick(QObject *)
{
    Filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const CriterioFiltro &Condicao)
{
    if (Filtra(Condicao, true))
        ULTIMA_CONDICAO_EXTRA = Condicao;
}

void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica)
{
    if (!MainTable || !MainTableFiltro)
        return;
    const Field &chave = CampoDaConsulta(*MainTable, pChaveUnica);
    Query fresco;
    fresco.SetDatabase(MainTable->GetDatabase());
    fresco.SQL.SetText("SELECT * FROM ( " + SQL_INICIAL_Filtro + " ) X WHERE " + EntreAspas(chave.FieldName)
                       + " = :pChaveUnica");
    Params &params = fresco.GetParams();
    for (int i = 0; i < params.Count(); ++i) {
        Param &p = params[i];
        if (p.Name.compare("pChaveUnica", Qt::CaseInsensitive) == 0) {
            p.DataType = chave.DataType;
            p.SetValue(chave.Value());
        } else if (const Param *origem = MainTableFiltro->GetParams().FindParam(p.Name)) {
            p.DataType = origem->DataType;
            p.SetValue(origem->Value());
        }
    }
    fresco.Open();
    if (fresco.IsEmpty())
        return;
    // The cached row takes the values as if read again: nothing is written.
    MainTable->Edit();
    try {
        int j = 0;
        for (int i = 0; i < MainTable->FieldCount() && j < fresco.FieldCount(); ++i) {
            Field &f = MainTable->Fields(i);
            if (!f.Calculated)
                f.SetValue(fresco.Fields(j++).Value());
        }
        MainTable->RefreshRecord();
    } catch (...) {
        MainTable->Cancel();
        throw;
    }
}

void TF_EntryGrid2::B_PrintClick(QObject *)
{
    QObject *grade = Grid ? static_cast<QObject *>(Grid)
                   : cxGridTV ? static_cast<QObject *>(cxGridTV)
                              : static_cast<QObject *>(cxGridBandTV);
    if (!grade)
        return;
    if (!listagemAntiga())
        throw Error(TF_EntryGrid5::tr("Listagem indisponível."));
    listagemAntiga()(grade, TF_EntryGrid5::tr("Listagem ") + windowTitle());
}

void TF_EntryGrid2::Novo1Click(QObject *) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(QObject *) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(QObject *) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(QObject *) { B_Filtro->Click(); }

void TF_EntryGrid2::Imprime1Click(QObject *)
{
    // The listing is offered only once the derived list enables it.
    if (B_Print->isEnabled())
        B_Print->Click();
}

void TF_EntryGrid2::Sair1Click(QObject *) { B_Sair->Click(); }

void TF_EntryGrid2::OnCliqueTitulo(TColumn *Column)
{
    ordenaColuna(Column, true);
}
