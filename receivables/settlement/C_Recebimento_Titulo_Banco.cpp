/*
 * Builds the bank settlement dialog in a single constructor: a header panel for the new movement,
 * then a panel with the grid of selected titles, its two buttons and its popup menu. Two datasets
 * meet here. The grid shows the rows of the data source passed in by the caller, while the
 * dialog's own query reads WORK_RECEBIMENTO directly. The constructor opens neither and connects
 * no click handlers.
 */
#include "receivables/settlement/C_Recebimento_Titulo_Banco.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>

using namespace orvik;

TCF_Recebimento_Titulo_Banco::TCF_Recebimento_Titulo_Banco(QWidget *owner, DataSource *recebimento) : TFilter(owner)
{
    setObjectName("F_Recebimento_Titulo_Banco");
    // No window buttons: the form ends through OK or Cancela.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(760, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Recebimento Título"));
    // The table name carries no schema, so it resolves through the session that opens the query,
    // and the work table must exist by then.
    Q_Work_Recebimento = kit.NewQuery(
        "Q_Work_Recebimento",
        "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA,\n"
        "       VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,\n"
        "       CONTA_DESCONTO1, CONTA_DESCONTO2\n"
        "  FROM WORK_RECEBIMENTO ORDER BY SEQUENCIAL_TITULO_RECEBER");
    Q_Work_Recebimento->RequestLive = false;

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    {
        FormRows r(kit, painel);
        r.Row(QT_TR_NOOP("Conta"))
            .Add(Edit3, "Edit3", 110)
            .Lookup(b_conta, "b_conta")
            .Add(Label_NomeConta, "Label_NomeConta");
        r.Row(QT_TR_NOOP("Banco")).Add(Label_Banco, "Label_Banco", 60).Add(Label_NomeBanco, "Label_NomeBanco");
        r.Row(QT_TR_NOOP("Agência")).Add(Label_Agencia, "Label_Agencia", 60).Add(Label_NomeAgencia, "Label_NomeAgencia");
        r.Row(QT_TR_NOOP("Histórico"))
            .Add(Edit5, "Edit5", 110)
            .Lookup(b_historico, "b_historico")
            .Add(Label_Historico, "Label_Historico");
        r.Row(QT_TR_NOOP("Espécie")).Add(Edit6, "Edit6", 110).Lookup(b_especie, "b_especie");
        r.Row(QT_TR_NOOP("Documento")).Add(Edit7, "Edit7", 220);
        r.Row(QT_TR_NOOP("Data")).Add(DateEdit1, "DateEdit1", 110);
        r.Row(QT_TR_NOOP("Total")).Add(Label9, "Label9", 140).Add(Label14, "Label14");
    }

    QGroupBox *grupo = nullptr;
    auto *titulos = kit.Make<QFrame>(this, "Panel2");
    layout()->addWidget(titulos);
    // The cast is unchecked and relies on the base form having a box layout. The stretch is found
    // by widget, so it must follow addWidget; with it the titles panel takes the spare height.
    static_cast<QBoxLayout *>(layout())->setStretchFactor(titulos, 1);
    FormRows t(kit, titulos);
    // The group box pointer starts null and has to be set here, because both buttons below use it
    // as their parent.
    FormRows g = t.Group(grupo, "GroupBox1", QT_TR_NOOP("Títulos Selecionados"));
    g.Line(DBGrid1, "DBGrid1").Grow();
    t.Grow();
    DBGrid1->SetDataSource(recebimento);
    DBGrid1->setReadOnly(true);
    // ACRESCIMOS and DESCONTOS are not columns of Q_Work_Recebimento, which has only the numbered
    // pairs such as ACRESCIMO1 and ACRESCIMO2, so the caller's dataset must supply them.
    const struct {
        const char *campo, *legenda;
        int largura;
    } colunas[] = {{"CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 60},   {"NUMERO_TITULO", QT_TR_NOOP("Título"), 110},
                   {"VALOR_BRUTO", QT_TR_NOOP("Bruto"), 100},       {"ACRESCIMOS", QT_TR_NOOP("Acréscimos"), 100},
                   {"DESCONTOS", QT_TR_NOOP("Descontos"), 100},     {"VALOR_LIQUIDO", QT_TR_NOOP("Líquido"), 100}};
    // QT_TR_NOOP only marks the captions for translation. The context string must stay equal to
    // the class name, or the lookup misses them.
    for (const auto &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), {}, c.largura), "TCF_Recebimento_Titulo_Banco",
                         c.legenda);
    b_modifica = kit.TextButton(grupo, "b_modifica", QT_TR_NOOP("Modifica"), 110);
    b_exclui = kit.TextButton(grupo, "b_exclui", QT_TR_NOOP("Exclui"), 110);
    g.Row().Widget(b_modifica).Widget(b_exclui);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Key_Return is the main keyboard's key; Qt reports the keypad one as Key_Enter.
    Modifica1 = NewMenuItem(PopupMenu1, "Modifica1", QKeySequence(Qt::Key_Return));
    kit.Caption(Modifica1, QT_TR_NOOP("&Modifica"));
    Exclui1 = NewMenuItem(PopupMenu1, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(Exclui1, QT_TR_NOOP("&Exclui"));
    SetPopupMenu(DBGrid1, PopupMenu1);
}
