/*
 * Builds the payable titles register: toolbar additions, queries, search panel and result grid.
 * The main query feeds the grid through DS_TituloPagar, and a second one fills the company list;
 * its SQL and its update settings come from the payables helpers, so the constructor only wires
 * them together. Data sources are created before the controls that use them. The PagFor pictures
 * are drawn in code and kept in members. No query is opened here.
 */
#include "payables/C_Titulo_Pagar.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarConsulta.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The "PagFor" pictures: a grey disc (nothing waits) and an amber clock (an
// electronic payment waits for its bank return).
QPixmap imagemPagFor(bool aguardando)
{
    QPixmap p(16, 16);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (!aguardando) {
        g.setPen(QPen(QColor(120, 120, 120), 1));
        g.setBrush(QColor(210, 210, 210));
        // From 2.5, a width of 11 ends at 13.5, which centres the disc on (8, 8) in the 16 by 16
        // picture.
        g.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        return p;
    }
    g.setPen(QPen(QColor(150, 90, 0), 1.2));
    g.setBrush(QColor(255, 190, 40));
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // Both hands start at the centre of the disc: 1.5 + 13 / 2 = 8. One points straight up, the
    // other to the right and slightly down.
    g.drawLine(QPointF(8, 8), QPointF(8, 4));
    g.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    return p;
}

// One grid column: the field it shows, its caption as untranslated source text, and its width.
// Plain pointers are enough because the table holds only literals.
struct ColunaGrade {
    const char *campo;
    const char *titulo;
    int largura;
};

// The order here is the column order of the grid, and each field name must exist in the result of
// Q_TituloPagar. The table stands outside the class, so QT_TRANSLATE_NOOP names the context
// explicitly; it must equal the one given to SetColumnCaption, or the captions stay untranslated.
const ColunaGrade kColunas[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Empresa"), 60},
    {"SEQUENCIAL_TITULO_PAGAR", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Chave"), 60},
    {"CODIGO_ESPECIE", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Espécie"), 60},
    {"NUMERO_TITULO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Número"), 100},
    {"CODIGO_FORNECEDOR", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Fornecedor"), 80},
    {"RAZAO_SOCIAL_FORNECEDOR", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Favorecido"), 220},
    {"DATA_VENCIMENTO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Vencimento"), 85},
    {"CIFRA", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Moeda"), 50},
    {"VALOR", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Valor"), 95},
    {"SITUACAO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Situação"), 90},
    {"RETORNO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "PagFor"), 55},
    {"VALOR_ATUALIZADO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Valor Atualizado"), 110},
    {"VALOR_PAGO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Valor Pago"), 95},
    {"NUMERO_TITULO_BANCO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Nº Título Banco"), 110},
    {"DATA_VENCIMENTO_ORIGINAL", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Vencto Original"), 105},
    {"DATA_BAIXA", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Liquidação"), 85},
    {"CODIGO_TIPO_BAIXA", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Tipo Baixa"), 80},
    {"DESCRICAO_MODALIDADE_PAGAMENTO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Modalidade Pagamento"), 150},
    {"CODIGO_BANCO_PAGAMENTO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Banco Pagamento"), 115},
    {"CODIGO_AGENCIA_PAGAMENTO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Agência Pagamento"), 125},
    {"NUMERO_CONTA_PAGAMENTO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Conta Corrente Pagamento"), 170},
    {"DOCUMENTO_PAGAMENTO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "Documento Pagamento"), 150},
    {"NUMERO_ORDEM_VENDA", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "No. Ordem Venda"), 120},
    {"NUMERO_REFERENCIA_FRIGORIFICO", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "No. Referência Frigorífico"), 180},
    {"NUMERO_REFERENCIA_CLIENTE", QT_TRANSLATE_NOOP("TCF_Titulo_Pagar", "No. Frigorífico Cliente"), 160},
};

} // namespace

TCF_Titulo_Pagar::TCF_Titulo_Pagar(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName("F_Titulo_Pagar");
    resize(1024, 600);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Título a Pagar"));
    // Receipts (shown by configuration) and the cheque request (never shown).
    B_Recibo = kit.Button(ToolBar1, "B_Recibo", QT_TR_NOOP("&Recibo"), QT_TR_NOOP("Imprime o recibo de pagamento"));
    b_solicitacao = kit.Button(ToolBar1, "b_solicitacao", QT_TR_NOOP("Solicitação de C&heque"));
    b_solicitacao->setVisible(false);
    // Sets the left edge one pixel before that of B_Sair, for example 399 when B_Sair is at 400,
    // so that Recibo comes just ahead of it from left to right. This has to be done before
    // Arrange() lays out the bar.
    B_Recibo->move(B_Sair->x() - 1, B_Recibo->y());
    ToolBar1->Arrange();

    Q_TituloPagar = kit.NewQuery("Q_TituloPagar", payables::SqlTituloPagar(), &DS_TituloPagar);
    Q_TituloPagar->CachedUpdates = true;
    // The form owns the update object. It is configured first and then linked both ways: the query
    // points to it, and it is given the query as its data set.
    UpdateSQL1 = new UpdateSql(this);
    UpdateSQL1->setObjectName("UpdateSQL1");
    payables::ConfiguraUpdateTituloPagar(*UpdateSQL1);
    Q_TituloPagar->UpdateObject = UpdateSQL1;
    UpdateSQL1->SetDataSet(Q_TituloPagar);

    Q_Empresa = kit.NewQuery("Q_Empresa", payables::SqlEmpresasTituloPagar(), &DS_Empresa);
    // Reads the ALTERA_TITULO_PAGAR setting of one company. It gets no data source because no
    // control shows it; code has to read the value.
    Q_BloqueiaAlteracaoTitulo =
        kit.NewQuery("Q_BloqueiaAlteracaoTitulo", "SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM ORVIK_FIN.PARAMETROS\n"
                                                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

    // The cast gives access to addWidget with a stretch. It is unchecked, so the base form must
    // have a QVBoxLayout.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());

    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows rows(kit, Panel1);
    rows.StretchColumn(3);
    rows.Row(QT_TR_NOOP("Empresa")).Add(Combo_Empresa, "Combo_Empresa", 320);
    // The list shows DESCRICAO while the choice is identified by CODIGO_EMPRESA.
    Combo_Empresa->SetListSource(DS_Empresa);
    Combo_Empresa->SetKeyField("CODIGO_EMPRESA");
    Combo_Empresa->SetListField("DESCRICAO");
    rows.Row(QT_TR_NOOP("Pesquisar"))
        .Add(ComboBox1, "ComboBox1", 220)
        .Add(ComboBox2, "ComboBox2", 100)
        .Add(Word_Search, "Word_Search");
    // The position of each entry matters, since the operators are looked up by field index.
    // Inserting or moving an entry shifts the indexes after it, and OperadoresDoCampo must then
    // change too. These texts are not marked for translation.
    ComboBox1->SetItems({"Numero_Titulo", "Sequencial_Titulo_Pagar", "Codigo_Especie", "Numero_Titulo_Banco",
                         "Favorecido", "Nome_Fantasia_Fornecedor", "Data_Emissao", "Data_Vencimento", "Data_Baixa",
                         "Valor", QString::fromUtf8("Código Fornecedor"), "No. Ordem Venda",
                         QString::fromUtf8("No. Referência Frigorifico"),
                         QString::fromUtf8("No. Referência Cliente")});
    // Index 0 is Numero_Titulo, the first search field, so the operators start out matching it.
    ComboBox2->SetItems(payables::OperadoresDoCampo(0));

    // Case and status choices, and the search button, on one line.
    auto *opcoes = kit.Make<QWidget>(Panel1, "Panel_Opcoes");
    auto *linha = new QHBoxLayout(opcoes);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(10);
    RB_Maiusculas = kit.Make<QRadioButton>(opcoes, "RB_Maiusculas");
    kit.Caption(RB_Maiusculas, QT_TR_NOOP("&Maiúsculas"));
    RB_Minusculas = kit.Make<QRadioButton>(opcoes, "RB_Minusculas");
    kit.Caption(RB_Minusculas, QT_TR_NOOP("Mi&núsculas"));
    RB_Identico = kit.Make<QRadioButton>(opcoes, "RB_Identico");
    kit.Caption(RB_Identico, QT_TR_NOOP("&Idêntico"));
    // Radio buttons with the same parent exclude each other, so the three need `opcoes` as their
    // common parent. The check boxes beside them stay independent and can be combined.
    RB_Maiusculas->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(RB_Maiusculas), static_cast<QWidget *>(RB_Minusculas),
                       static_cast<QWidget *>(RB_Identico)})
        linha->addWidget(w);
    linha->addSpacing(20);
    CB_Abertos = kit.Make<TCheckBox>(opcoes, "CB_Abertos");
    kit.Caption(CB_Abertos, QT_TR_NOOP("Abertos"));
    // The search starts with open titles ticked; the other three boxes are left as created.
    CB_Abertos->SetChecked(true);
    CB_Liquidados = kit.Make<TCheckBox>(opcoes, "CB_Liquidados");
    kit.Caption(CB_Liquidados, QT_TR_NOOP("Liquidados"));
    CB_Vencidos = kit.Make<TCheckBox>(opcoes, "CB_Vencidos");
    kit.Caption(CB_Vencidos, QT_TR_NOOP("Vencidos"));
    CB_PagFor = kit.Make<TCheckBox>(opcoes, "CB_PagFor");
    kit.Caption(CB_PagFor, QT_TR_NOOP("PagFor"));
    for (QWidget *w : {static_cast<QWidget *>(CB_Abertos), static_cast<QWidget *>(CB_Liquidados),
                       static_cast<QWidget *>(CB_Vencidos), static_cast<QWidget *>(CB_PagFor)})
        linha->addWidget(w);
    linha->addSpacing(20);
    B_Pesquisa = kit.TextButton(opcoes, "B_Pesquisa", QT_TR_NOOP("Pesquisar (F9)"), 130);
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    linha->addWidget(B_Pesquisa);
    // Gives the search a menu item with the F9 key, next to the button of the same purpose.
    Pesquisa1 = NewMenuItem(PopupMenu1, "Pesquisa1", QKeySequence(Qt::Key_F9));
    kit.Caption(Pesquisa1, QT_TR_NOOP("Pesquisar"));
    // A shortcut works through the widgets its action belongs to, and a closed popup menu does not
    // count. Adding the action to the form as well makes F9 work while the menu is closed.
    addAction(Pesquisa1);
    linha->addStretch(1);
    // The row has no caption; the whole line of choices goes in as one widget.
    rows.Row().Widget(opcoes);
    formLayout->addWidget(Panel1);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_TituloPagar);
    // Rows can be selected, several at a time, but not edited in the grid.
    DBGrid1->setReadOnly(true);
    DBGrid1->SetMultiSelect(true);
    for (const ColunaGrade &c : kColunas) {
        // The column is added with an empty title, because its caption is set on the next line
        // together with the translation context.
        TColumn *col = DBGrid1->AddColumn(QLatin1String(c.campo), QString(), c.largura);
        SetColumnCaption(DBGrid1, col, "TCF_Titulo_Pagar", c.titulo);
    }
    Grid = DBGrid1;
    // Stretch 1 lets the grid take the height that the search panel leaves.
    formLayout->addWidget(DBGrid1, 1);

    // Drawn once and kept, so that showing a row needs no new drawing. This is done in the
    // constructor because a QPixmap needs the GUI application to exist, which a static object
    // could not rely on.
    ImagePagFor0 = imagemPagFor(false);
    ImagePagFor1 = imagemPagFor(true);
}
