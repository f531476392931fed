/*
 * Builds a word search window whose grid lets the user tick several records. The query is switched
 * to cached updates first, then the two free cells of the panel receive the active filter and the
 * tick buttons, and last comes a grid view with a fixed set of columns. No field or title is given
 * to these columns here, so they have to be assigned before the grid can show data.
 */
#include "framework/dialogs/C_PesquisaGlobal5Report.h"

#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/dialogs/Pesquisa.h"
#include "framework/ui/GridView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

using namespace orvik;

TCF_PesquisaGlobal5Report::TCF_PesquisaGlobal5Report(QWidget *owner)
    : TCF_PesquisaPalavra(owner, OperadoresPesquisa5)
{
    setObjectName("F_PesquisaGlobal5Report");

    UpdateSQL1 = new UpdateSql(this);
    UpdateSQL1->setObjectName("UpdateSQL1");
    Query->CachedUpdates = true;
    Query->UpdateObject = UpdateSQL1;
    // The link goes both ways: the query knows its update object, and the update object knows the
    // dataset it serves.
    UpdateSQL1->SetDataSet(Query);

    B_Localiza = ToolBar1->AddButton("B_Localiza");
    B_Localiza->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName("pnlAtivo");
    auto *ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName("chkAtivos");
    // These are check boxes, not radio buttons, so both or neither can be on. Code that reads the
    // filter has to handle all four combinations.
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName("chkInativos");
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    PainelLayout->addWidget(pnlAtivo, 1, 3);

    pnlMultiplasSelecao = new QFrame(Panel1);
    pnlMultiplasSelecao->setObjectName("pnlMultiplasSelecao");
    auto *marcas = new QHBoxLayout(pnlMultiplasSelecao);
    marcas->setContentsMargins(0, 0, 0, 0);
    marcas->setSpacing(2);
    // Each call appends its button to the row, so the order of the three calls below is the order
    // on screen. Only the icon is shown; the wording is in the tooltips set by RetranslateUi.
    auto botao = [&](const char *nome, QStyle::StandardPixmap icone) {
        auto *b = new SpeedButton(pnlMultiplasSelecao, nome);
        b->setIcon(style()->standardIcon(icone));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setMinimumSize(26, 26);
        b->resize(26, 26);
        marcas->addWidget(b);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", QStyle::SP_DialogApplyButton);
    b_DesmarcarTodos = botao("b_DesmarcarTodos", QStyle::SP_DialogResetButton);
    b_InverterSelecao = botao("b_InverterSelecao", QStyle::SP_BrowserReload);
    PainelLayout->addWidget(pnlMultiplasSelecao, 1, 4, Qt::AlignRight);

    cxGrid1 = new TcxGrid(this);
    cxGrid1->setObjectName("cxGrid1");
    cxGrid1DBTableView1 = new TcxGridDBTableView(cxGrid1);
    cxGrid1DBTableView1->setObjectName("cxGrid1DBTableView1");
    cxGrid1DBTableView1->SetDataSource(DataSource1);
    grdColunSelecionado = cxGrid1DBTableView1->AddColumn({}, {}, 30);
    grdColunSelecionado->setObjectName("grdColunSelecionado");
    // Ticked is "1" and unticked is "0", so the field put on this column has to work with those
    // two values.
    grdColunSelecionado->SetCheckBox("1", "0");
    grdColunSelecionado->SetImmediatePost(true);
    grdColunSelecionado->SetAlignment(Qt::AlignHCenter);
    // The index runs from 0 and the object names from 1: grdColuna[0] is named grdColuna1 and
    // grdColuna[8] is grdColuna9. Being read-only, these columns leave the tick as the one visible
    // cell that can be edited.
    for (int i = 0; i < ColunasDados; ++i) {
        grdColuna[i] = cxGrid1DBTableView1->AddColumn({}, {}, i == 0 ? 50 : 0);
        grdColuna[i]->setObjectName(QStringLiteral("grdColuna%1").arg(i + 1));
        grdColuna[i]->SetReadOnly(true);
    }
    grdAtivo = cxGrid1DBTableView1->AddColumn({});
    grdAtivo->setObjectName("grdAtivo");
    grdAtivo->SetVisible(false);
    // CriaGrade isn't used because it makes a TDBGrid. Its column measuring and its double click
    // for OK therefore don't apply to this grid.
    AdicionaGrade(cxGrid1);

    Localizar1 = NewMenuItem(PopupMenu2, "Localizar1", QKeySequence(Qt::Key_Return));
    SetPopupMenu(Word_Search, PopupMenu2);

    setTabOrder(RadioMaiuscula, chkAtivos);
    setTabOrder(chkAtivos, chkInativos);
    // The tab order leads to the view inside cxGrid1, not to the surrounding cxGrid1 widget.
    setTabOrder(chkInativos, cxGrid1DBTableView1);
    // Replaces the 620 by 420 set in the base constructor.
    resize(700, 460);
    TCF_PesquisaGlobal5Report::RetranslateUi();
}

void TCF_PesquisaGlobal5Report::RetranslateUi()
{
    TCF_PesquisaPalavra::RetranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
}
