/*
 * Builds the receivable title list: queries first, then the search panel and toolbar, then the
 * banded grid that shows Q_Titulo_Receber. SQL, update settings, search fields and operators come
 * from the receivables functions, while the column and band tables below drive the grid. The
 * constructor opens no query and runs no search. Its final call to RetranslateUi puts the
 * translated band captions in place, which is also how they are renewed later.
 */
#include "receivables/titles/C_Titulo_Receber_Novo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "receivables/titles/TituloReceberConsulta.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// One grid column as the constructor's loop reads it.
struct ColunaGrade {
    const char *campo;
    // Source text marked for translation, not the translated caption; it is looked up under
    // kContexto.
    const char *titulo;
    int largura;
    // Index into kBandas, from 0 to 3. Inserting a band in the middle shifts the meaning of every
    // higher number in kColunas.
    int banda;
};

// Must equal the context written in each QT_TRANSLATE_NOOP below. The macro needs a literal for
// text extraction, so the name is repeated there; if the two differ, the lookup fails and the
// source text is shown.
constexpr const char *kContexto = "TCF_Titulo_Receber_Novo";

// The order here is the order in which columns are added, and entries of one band stand together.
// For example, "check", GERADO and DESCRICAO_ESPECIE_COBRANCA carry 1 and so fall under "Boleto".
// The constructor later looks up "check" by this exact spelling.
const ColunaGrade kColunas[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Empresa"), 65, 0},
    {"CHAVE", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Chave"), 60, 0},
    {"CODIGO_ESPECIE", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Esp."), 45, 0},
    {"NUMERO_TITULO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Número"), 95, 0},
    {"CODIGO_CLIENTE", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Cliente"), 65, 0},
    {"FAVORECIDO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Favorecido"), 200, 0},
    {"CIDADE_CLIENTE", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Cidade"), 110, 0},
    {"DATA_VENCIMENTO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Vencimento"), 85, 0},
    {"CIFRA", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Moeda"), 55, 0},
    {"VALOR", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Valor"), 95, 0},
    {"check", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Gerar"), 50, 1},
    {"GERADO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Gerado"), 60, 1},
    {"DESCRICAO_ESPECIE_COBRANCA", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Espécie Cobrança"), 130, 1},
    {"VALOR_CANCELADO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Valor Cancelado"), 105, 2},
    {"VALOR_RECEBIDO_GRID", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Valor Recebido"), 105, 2},
    {"VALOR_ATUALIZADO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Valor Atualizado"), 115, 2},
    {"DATA_EMISSAO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Emissão"), 85, 2},
    {"CODIGO_TIPO_BAIXA", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Tipo Baixa"), 75, 2},
    {"CODIGO_EMPENHO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Empenho"), 110, 2},
    {"DATA_BAIXA", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Liquidacao"), 85, 2},
    {"SEQUENCIAL_BORDERO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Borderô"), 65, 2},
    {"NUMERO_ORDEM_VENDA", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "No. Ordem Venda"), 115, 3},
    {"NUMERO_REFERENCIA_FRIGORIFICO", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "No. Referência Frigorífico"),
     175, 3},
    {"NUMERO_REFERENCIA_CLIENTE", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "No. Referência Cliente"), 155, 3},
};

// Carried by the grid but not shown.
const char *const kOcultas[] = {"TIPO_COBRANCA", "QTDE_INCONSISTENCIAS", "QTDE_BOLETOS"};

// Position is the band number used by kColunas: 1 is "Boleto", 3 is "Ordem Venda". The untitled
// entries still count, since removing one would move the columns of the later bands.
const char *const kBandas[] = {
    "", QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Boleto"), "",
    QT_TRANSLATE_NOOP("TCF_Titulo_Receber_Novo", "Ordem Venda"),
};

} // namespace

TCF_Titulo_Receber_Novo::TCF_Titulo_Receber_Novo(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName("F_Titulo_Receber_Novo");
    resize(1100, 620);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Títulos a Receber"));

    Q_Titulo_Receber = kit.NewQuery("Q_Titulo_Receber", receivables::SqlTituloReceber(), &DS_Titulo_Receber);
    // Changes are held in the query until they are applied through the update object set up next.
    Q_Titulo_Receber->CachedUpdates = true;
    Upd_Titulo_Receber = new UpdateSql(this);
    Upd_Titulo_Receber->setObjectName("Upd_Titulo_Receber");
    // The update object is configured before it is linked. The link is made in both directions:
    // the query gets its UpdateObject, and the update object gets its data set.
    receivables::ConfiguraUpdateTituloReceber(*Upd_Titulo_Receber);
    Q_Titulo_Receber->UpdateObject = Upd_Titulo_Receber;
    Upd_Titulo_Receber->SetDataSet(Q_Titulo_Receber);
    Q_Empresa = kit.NewQuery("Q_Empresa", receivables::SqlEmpresasTituloReceber(), &DS_Empresa);

    // The cast relies on the base window having a vertical box layout; the panel and the grid are
    // appended to it in that order.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows rows(kit, Panel1);
    rows.StretchColumn(3);
    rows.Row(QT_TR_NOOP("Empresa")).Add(Combo_Empresa, "Combo_Empresa", 320);
    // Q_Empresa has to return both fields named here: CODIGO_EMPRESA becomes the chosen key and
    // DESCRICAO the text shown.
    Combo_Empresa->SetListSource(DS_Empresa);
    Combo_Empresa->SetKeyField("CODIGO_EMPRESA");
    Combo_Empresa->SetListField("DESCRICAO");
    rows.Row(QT_TR_NOOP("Pesquisar"))
        .Add(ComboBox1, "ComboBox1", 220)
        .Add(ComboBox2, "ComboBox2", 100)
        .Add(Word_Search, "Word_Search");
    ComboBox1->SetItems(receivables::CamposPesquisaTituloReceber());
    ComboBox2->SetItems(receivables::OperadoresTituloReceber(0));

    // The radio buttons exclude one another because they share this parent and Qt groups them by
    // it. Another set of radio buttons placed in the same widget would join that group, unless
    // given a button group of its own.
    auto *opcoes = kit.Make<QWidget>(Panel1, "Panel_Opcoes");
    auto *linha = new QHBoxLayout(opcoes);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(10);
    RB_Maiusculas = kit.Make<QRadioButton>(opcoes, "RB_Maiusculas");
    kit.Caption(RB_Maiusculas, QT_TR_NOOP("&Maiúsculas"));
    RB_Minusculas = kit.Make<QRadioButton>(opcoes, "RB_Minusculas");
    kit.Caption(RB_Minusculas, QT_TR_NOOP("Minúsc&ulas"));
    RB_Identico = kit.Make<QRadioButton>(opcoes, "RB_Identico");
    kit.Caption(RB_Identico, QT_TR_NOOP("I&dêntico"));
    RB_Maiusculas->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(RB_Maiusculas), static_cast<QWidget *>(RB_Minusculas),
                       static_cast<QWidget *>(RB_Identico)})
        linha->addWidget(w);
    linha->addSpacing(20);
    // The three status boxes are independent, so several can be checked together; only CB_Abertos
    // is checked here.
    CB_Abertos = kit.Make<TCheckBox>(opcoes, "CB_Abertos");
    kit.Caption(CB_Abertos, QT_TR_NOOP("Abertos"));
    CB_Abertos->SetChecked(true);
    CB_Liquidados = kit.Make<TCheckBox>(opcoes, "CB_Liquidados");
    kit.Caption(CB_Liquidados, QT_TR_NOOP("Liquidados"));
    CB_Vencidos = kit.Make<TCheckBox>(opcoes, "CB_Vencidos");
    kit.Caption(CB_Vencidos, QT_TR_NOOP("Vencidos"));
    for (QWidget *w : {static_cast<QWidget *>(CB_Abertos), static_cast<QWidget *>(CB_Liquidados),
                       static_cast<QWidget *>(CB_Vencidos)})
        linha->addWidget(w);
    linha->addSpacing(20);
    B_Pesquisa = kit.TextButton(opcoes, "B_Pesquisa", QT_TR_NOOP("Pesquisar (F9)"), 130);
    b_Boleto = kit.Button(ToolBar1, "b_Boleto", QT_TR_NOOP("&Boleto"), QT_TR_NOOP("Gerar boletos dos títulos selecionados"));
    b_SelecionarTodos = kit.Button(ToolBar1, "b_SelecionarTodos", QT_TR_NOOP("Selecionar Todos"), QT_TR_NOOP("Selecionar Todos"));
    b_DesmarcarTodos = kit.Button(ToolBar1, "b_DesmarcarTodos", QT_TR_NOOP("Desmarcar Todos"), QT_TR_NOOP("Desmarcar Todos"));
    b_InverterSelecao = kit.Button(ToolBar1, "b_InverterSelecao", QT_TR_NOOP("Inverter Seleção"), QT_TR_NOOP("Inverter Seleção"));
    b_exportar = kit.Button(ToolBar1, "b_exportar", QT_TR_NOOP("E&xportar"), QT_TR_NOOP("Exportar dados"));
    b_reabertura = kit.Button(ToolBar1, "b_reabertura", QT_TR_NOOP("&Reabertura"));
    // The button is still created and placed with the others, so code that uses the pointer finds
    // a valid object.
    b_reabertura->setVisible(false);
    b_reabertura->setEnabled(false);
    // The exit stays the last button.
    for (SpeedButton *b : {b_Boleto, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, b_exportar, b_reabertura})
        b->move(B_Sair->x() - 1, b->y());
    ToolBar1->Arrange();
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    linha->addWidget(B_Pesquisa);
    Pesquisa1 = NewMenuItem(PopupMenu1, "Pesquisa1", QKeySequence(Qt::Key_F9));
    kit.Caption(Pesquisa1, QT_TR_NOOP("Pesquisar"));
    // An action that sits only in a closed popup menu does not answer its shortcut; adding it to
    // the window as well makes F9 work without opening the menu.
    addAction(Pesquisa1);
    linha->addStretch(1);
    rows.Row().Widget(opcoes);
    formLayout->addWidget(Panel1);

    cxGrid1 = kit.Make<TcxGrid>(this, "cxGrid1");
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Exportar1 = NewMenuItem(PopupMenu2, "Exportar1", QKeySequence());
    kit.Caption(Exportar1, QT_TR_NOOP("Exportar"));
    SetPopupMenu(cxGrid1, PopupMenu2);
    view_TituloReceber = new TcxGridBandedTableView(cxGrid1);
    view_TituloReceber->setObjectName("view_TituloReceber");
    view_TituloReceber->SetDataSource(DS_Titulo_Receber);
    // Bands are added before the columns, which refer to them by number. The raw source text
    // serves as caption until RetranslateUi replaces it.
    for (const char *banda : kBandas)
        view_TituloReceber->AddBand(QString::fromUtf8(banda));
    for (const ColunaGrade &c : kColunas) {
        TcxGridColumn *col = view_TituloReceber->AddColumn(QLatin1String(c.campo), QString(), c.largura);
        col->setObjectName(QStringLiteral("view_TituloReceber") + QLatin1String(c.campo));
        col->SetBand(c.banda);
        // Every column starts read-only, and the selection column is released after the loop.
        col->SetReadOnly(true);
        // The caption is passed as context and source text, not as a finished string, hence the
        // empty caption given to AddColumn.
        SetColumnCaption(view_TituloReceber, col, kContexto, c.titulo);
    }
    // These fields become invisible columns, so their values can be read through the view like
    // those of the visible ones.
    for (const char *campo : kOcultas) {
        TcxGridColumn *col = view_TituloReceber->AddColumn(QLatin1String(campo), QString(), 40);
        col->setObjectName(QStringLiteral("view_TituloReceber") + QLatin1String(campo));
        col->SetVisible(false);
    }
    // "Gerar": the selection mark, posted at once.
    TcxGridColumn *gerar = view_TituloReceber->ColumnByFieldName(QStringLiteral("check"));
    // This must follow the loop, which set the column to read-only. Immediate posting puts a tick
    // into the row when it is clicked, without waiting for the user to leave the row, so code that
    // reads the marks finds the latest one.
    gerar->SetCheckBox();
    gerar->SetReadOnly(false);
    gerar->SetImmediatePost(true);
    formLayout->addWidget(cxGrid1, 1);
    // This member comes from the base class and gives it access to the view built here.
    cxGridBandTV = view_TituloReceber;
    // During construction this runs the version of this class, even if a derived class overrides
    // it.
    RetranslateUi();
}

// The base part runs first and does so even when there is no grid yet; only the band captions are
// handled here.
void TCF_Titulo_Receber_Novo::RetranslateUi()
{
    TF_EntryGrid2::RetranslateUi();
    // A call that arrives before the constructor has built the view ends here.
    if (!view_TituloReceber)
        return;
    // The same index serves the view and kBandas, so the view must not hold more bands than the
    // table. A missing translation leaves the source text as caption.
    for (int i = 0; i < view_TituloReceber->BandCount(); ++i)
        view_TituloReceber->Band(i)->SetCaption(QCoreApplication::translate(kContexto, kBandas[i]));
}
