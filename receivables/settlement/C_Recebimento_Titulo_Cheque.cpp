/*
 * Builds the cheque settlement window: titles above, the deposit account in the middle, cheques
 * below. The two grids show sources handed in by the caller, and the form opens no query of its
 * own. Both grids are read-only, so changes go through the buttons and the popup menus, which
 * offer the same actions. The constructor connects no handlers and leaves the totals and account
 * labels for other code to fill.
 */
#include "receivables/settlement/C_Recebimento_Titulo_Cheque.h"

#include "framework/db/DataSource.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>

using namespace orvik;

TCF_Recebimento_Titulo_Cheque::TCF_Recebimento_Titulo_Cheque(QWidget *owner, DataSource *recebimento,
                                                             DataSource *cheques)
    : TFilter(owner)
{
    setObjectName("F_Recebimento_Titulo_Cheque");
    // No window buttons: the form ends through OK or Cancela.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(820, 640);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Recebimento"));
    struct Coluna {
        const char *campo, *legenda;
        int largura;
    };

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    // The cast is unchecked and relies on the base form having installed a box layout. Stretch 1
    // gives the panel the spare room along that layout.
    static_cast<QBoxLayout *>(layout())->setStretchFactor(painel, 1);
    FormRows r(kit, painel);
    // Null until Group() sets it. The buttons further down use it as their parent, so the group
    // has to be made before them.
    QGroupBox *titulos = nullptr;
    FormRows t = r.Group(titulos, "GroupBox1", QT_TR_NOOP("Títulos"));
    t.Line(DBGrid1, "DBGrid1", 150).Grow();
    DBGrid1->SetDataSource(recebimento);
    DBGrid1->setReadOnly(true);
    // Array order is the column order on screen. The first entry becomes a column over
    // CODIGO_ESPECIE, 60 wide, captioned "Espécie"; the caption "Valor" stands for the gross
    // amount, VALOR_BRUTO.
    const Coluna colunasTitulo[] = {
        {"CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 60}, {"NUMERO_TITULO", QT_TR_NOOP("Título"), 110},
        {"VALOR_BRUTO", QT_TR_NOOP("Valor"), 100},     {"ACRESCIMOS", QT_TR_NOOP("Acréscimos"), 100},
        {"DESCONTOS", QT_TR_NOOP("Descontos"), 100},   {"VALOR_LIQUIDO", QT_TR_NOOP("Líquido"), 100}};
    // The class name passed with each caption matches the context that Qt's lupdate gives
    // QT_TR_NOOP texts inside this class. If the class is renamed, this string must follow, or the
    // captions lose their translations.
    for (const Coluna &c : colunasTitulo)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), {}, c.largura),
                         "TCF_Recebimento_Titulo_Cheque", c.legenda);
    b_modifica = kit.TextButton(titulos, "b_modifica", QT_TR_NOOP("Modifica"), 110);
    b_exclui = kit.TextButton(titulos, "b_exclui", QT_TR_NOOP("Exclui"), 110);
    t.Row(QT_TR_NOOP("Total")).Add(lbTotalTitulo, "lbTotalTitulo", 120).Widget(b_modifica).Widget(b_exclui);

    // Edit3 and the labels of this group carry no binding to a source. The account number and the
    // names that go with it must be written and read by code.
    QGroupBox *conta = nullptr;
    FormRows c = r.Group(conta, "GroupBox2", QT_TR_NOOP("Conta para Depósito"));
    c.Row(QT_TR_NOOP("Conta"))
        .Add(Edit3, "Edit3", 110)
        .Lookup(b_conta, "b_conta")
        .Add(Label_NomeConta, "Label_NomeConta");
    c.Row(QT_TR_NOOP("Banco")).Add(Label_Banco, "Label_Banco", 60).Add(Label_NomeBanco, "Label_NomeBanco");
    c.Row(QT_TR_NOOP("Agência")).Add(Label_Agencia, "Label_Agencia", 60).Add(Label_NomeAgencia, "Label_NomeAgencia");

    QGroupBox *grupoCheques = nullptr;
    FormRows q = r.Group(grupoCheques, "GroupBox3", QT_TR_NOOP("Cheques"));
    q.Line(DBGrid2, "DBGrid2", 150).Grow();
    DBGrid2->SetDataSource(cheques);
    DBGrid2->setReadOnly(true);
    const Coluna colunasCheque[] = {
        {"CODIGO_BANCO", QT_TR_NOOP("Banco"), 60},     {"CODIGO_AGENCIA", QT_TR_NOOP("Agência"), 70},
        {"NUMERO_CONTA", QT_TR_NOOP("Conta"), 100},    {"NUMERO_CHEQUE", QT_TR_NOOP("Cheque"), 90},
        {"PORTADOR", QT_TR_NOOP("Sacado"), 200},       {"VALOR", QT_TR_NOOP("Valor"), 100}};
    // The variable is col because c already names the rows of the account group at this point.
    for (const Coluna &col : colunasCheque)
        SetColumnCaption(DBGrid2, DBGrid2->AddColumn(QLatin1String(col.campo), {}, col.largura),
                         "TCF_Recebimento_Titulo_Cheque", col.legenda);
    SpeedButton1 = kit.TextButton(grupoCheques, "SpeedButton1", QT_TR_NOOP("Adiciona"), 110);
    SpeedButton2 = kit.TextButton(grupoCheques, "SpeedButton2", QT_TR_NOOP("Modifica"), 110);
    SpeedButton3 = kit.TextButton(grupoCheques, "SpeedButton3", QT_TR_NOOP("Exclui"), 110);
    q.Row(QT_TR_NOOP("Total"))
        .Add(lbTotalCheque, "lbTotalCheque", 120)
        .Widget(SpeedButton1)
        .Widget(SpeedButton2)
        .Widget(SpeedButton3);
    r.Grow();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Return and Ctrl+Delete are used again in PopupMenu2. What separates the two sets is the grid
    // to which each menu is attached.
    Modifica1 = NewMenuItem(PopupMenu1, "Modifica1", QKeySequence(Qt::Key_Return));
    kit.Caption(Modifica1, QT_TR_NOOP("Modifica"));
    Exclui1 = NewMenuItem(PopupMenu1, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(Exclui1, QT_TR_NOOP("Exclui"));
    SetPopupMenu(DBGrid1, PopupMenu1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    // Insert appears in this menu alone, since titles can be changed or removed here but not
    // added.
    Adiciona2 = NewMenuItem(PopupMenu2, "Adiciona2", QKeySequence(Qt::Key_Insert));
    kit.Caption(Adiciona2, QT_TR_NOOP("Adiciona"));
    Modifica2 = NewMenuItem(PopupMenu2, "Modifica2", QKeySequence(Qt::Key_Return));
    kit.Caption(Modifica2, QT_TR_NOOP("Modifica"));
    Exclui2 = NewMenuItem(PopupMenu2, "Exclui2", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(Exclui2, QT_TR_NOOP("Exclui"));
    SetPopupMenu(DBGrid2, PopupMenu2);
}
