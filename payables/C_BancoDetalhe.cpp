/*
 * Builds the bank editor around two data sources: the header edits the caller's bank record, while
 * the grid shows the boleto field maps from a query that the form creates itself. The query and
 * its data source come first, because the grid is then attached to them. The four map actions
 * appear twice, as buttons above the grid and as items of its context menu. Nothing here sets
 * :CODIGO_BANCO, opens the query or connects the actions, so whoever uses the form must do so.
 */
#include "payables/C_BancoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QBoxLayout>
#include <QMenu>
#include <QTabWidget>

using namespace orvik;

TCF_BancoDetalhe::TCF_BancoDetalhe(QWidget *owner, DataSource *banco) : TF_DetailGrid5(owner), DS_Banco(banco)
{
    setObjectName("F_BancoDetalhe");
    resize(780, 480);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Banco Detalhe"));
    auto campo = [banco](const char *c) { return Bind{banco, QLatin1String(c)}; };

    // Read from the table: the view repeats a row for each bar-code type of the bank.
    Q_Config_Boleto = kit.NewQuery("Q_Config_Boleto",
                                   QStringLiteral("SELECT /*PRG #4044*/ SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, TIPO, "
                                                  "ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO\n"
                                                  "  FROM ORVIK_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = :CODIGO_BANCO\n"
                                                  " ORDER BY TIPO, ORDEM"),
                                   &DS_Config_Boleto);
    // Lists the same eight columns as the SELECT above, with SEQUENCIAL_CONFIG_BOLETO as the key.
    // A column added to the query has to be added here as well if edits to it are to be saved.
    NewUpdateSql(this, Q_Config_Boleto,
                 {QStringLiteral("ORVIK_FIN.CONFIG_BOLETO"),
                  {"SEQUENCIAL_CONFIG_BOLETO", "CODIGO_BANCO", "TIPO", "ORDEM", "NOME_CAMPO", "POSICAO", "TAMANHO",
                   "DESCRICAO"},
                  {"SEQUENCIAL_CONFIG_BOLETO"}});

    auto *cabecalho = kit.Make<QWidget>(this, "Panel_Banco");
    layout()->addWidget(cabecalho);
    FormRows r(kit, cabecalho);
    r.Row(QT_TR_NOOP("Banco")).Add(DBEdit_CODIGO_BANCO, "DBEdit_CODIGO_BANCO", campo("CODIGO_BANCO"), 70);
    r.Row(QT_TR_NOOP("Nome")).Add(DBEdit_NOME, "DBEdit_NOME", campo("NOME"));
    r.Row(QT_TR_NOOP("Página Web")).Add(DBEdit_HOME_PAGE, "DBEdit_HOME_PAGE", campo("HOME_PAGE"));
    // The name beside the account is read from NOME_CONTA_CORRENTE of the same bank record; no
    // query is made here to find it.
    r.Row(QT_TR_NOOP("Conta Corrente Default"))
        .Add(DBEdit_NUMERO_CONTA, "DBEdit_NUMERO_CONTA", campo("NUMERO_CONTA"), 120)
        .Lookup(B_ContaCorrente, "B_ContaCorrente")
        .Description(DBText_NOME_CONTA_CORRENTE, "DBText_NOME_CONTA_CORRENTE", campo("NOME_CONTA_CORRENTE"));
    kit.Hint(B_ContaCorrente, QT_TR_NOOP("Pesquisa Número das Contas"));

    PageControl1 = kit.Tabs(this, "PageControl1");
    // QLayout::addWidget takes no stretch, hence the cast. It is unchecked and relies on the base
    // form having a box layout. Stretch 1 gives the tabs the height that the header does not need.
    static_cast<QBoxLayout *>(layout())->addWidget(PageControl1, 1);
    TS_PagamentoEletronico = kit.Page(PageControl1, "TS_PagamentoEletronico", QT_TR_NOOP("Pagamento Eletrônico"));
    TS_Modelos = kit.Page(PageControl1, "TS_Modelos", QT_TR_NOOP("Modelos"));

    auto *pe = new QVBoxLayout(TS_PagamentoEletronico);
    auto *botoes = new QHBoxLayout;
    pe->addLayout(botoes);
    B_AdicionaConfig = kit.TextButton(TS_PagamentoEletronico, "B_AdicionaConfig",
                                      QT_TR_NOOP("Adiciona Pagamento Eletrônico"), 215);
    B_ModificaConfig = kit.TextButton(TS_PagamentoEletronico, "B_ModificaConfig",
                                      QT_TR_NOOP("Modifica Pagamento Eletrônico"), 215);
    B_ExcluiConfig = kit.TextButton(TS_PagamentoEletronico, "B_ExcluiConfig",
                                    QT_TR_NOOP("Exclui Pagamento Eletrônico"), 200);
    B_CopiaConfig = kit.TextButton(TS_PagamentoEletronico, "B_CopiaConfig", QT_TR_NOOP("Cópia"), 70);
    // The list copies the pointers as they are now, so all four buttons must exist before this
    // loop. Its order is their order from left to right.
    for (QWidget *b : {B_AdicionaConfig, B_ModificaConfig, B_ExcluiConfig, B_CopiaConfig})
        botoes->addWidget(b);
    botoes->addStretch(1);
    // Kit.Grid also fills TV_Config_Boleto, the view that the column calls below need.
    cxGrid1 = kit.Grid(TS_PagamentoEletronico, "cxGrid1", TV_Config_Boleto, "TV_Config_Boleto", DS_Config_Boleto);
    kit.Column(TV_Config_Boleto, "TV_Config_BoletoORDEM", "ORDEM", QT_TR_NOOP("Ordem"), 60);
    kit.Column(TV_Config_Boleto, "TV_Config_BoletoDESCRICAO", "DESCRICAO", QT_TR_NOOP("Descrição"), 200);
    kit.Column(TV_Config_Boleto, "TV_Config_BoletoNOME_CAMPO", "NOME_CAMPO", QT_TR_NOOP("Campo"), 180);
    kit.Column(TV_Config_Boleto, "TV_Config_BoletoPOSICAO", "POSICAO", QT_TR_NOOP("Posição"), 70);
    kit.Column(TV_Config_Boleto, "TV_Config_BoletoTAMANHO", "TAMANHO", QT_TR_NOOP("Tamanho"), 70);
    kit.Column(TV_Config_Boleto, "TV_Config_BoletoTIPO", "TIPO", QT_TR_NOOP("Tipo"), 50);
    pe->addWidget(cxGrid1, 1);
    PopupMenuConfig = new QMenu(this);
    PopupMenuConfig->setObjectName("PopupMenuConfig");
    // Each entry holds the address of a member, so the loop can store the new item in it. The
    // captions stay as source text, marked for translation by QT_TR_NOOP.
    const std::pair<MenuItem **, std::pair<const char *, const char *>> itens[] = {
        {&AdicionaConfig1, {"AdicionaConfig1", QT_TR_NOOP("Adiciona Pagamento Eletrônico")}},
        {&ModificaConfig1, {"ModificaConfig1", QT_TR_NOOP("Modifica Pagamento Eletrônico")}},
        {&ExcluiConfig1, {"ExcluiConfig1", QT_TR_NOOP("Exclui Pagamento Eletrônico")}},
        {&CopiaConfig1, {"CopiaConfig1", QT_TR_NOOP("Cópia")}},
    };
    // The order of the table is the order of the menu.
    for (const auto &[membro, item] : itens) {
        *membro = new MenuItem(PopupMenuConfig, QLatin1String(item.first));
        kit.Caption(*membro, item.second);
        PopupMenuConfig->addAction(*membro);
    }
    // Qt emits customContextMenuRequested only under this policy; without it the menu would not
    // open.
    cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point relative to the grid, but popup() wants screen coordinates, hence
    // mapToGlobal. popup() returns at once, without waiting for a choice.
    connect(cxGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenuConfig->popup(cxGrid1->mapToGlobal(p)); });

    auto *mo = new QHBoxLayout(TS_Modelos);
    B_Cheque = kit.TextButton(TS_Modelos, "B_Cheque", QT_TR_NOOP("C&heque"), 110);
    B_Boleto = kit.TextButton(TS_Modelos, "B_Boleto", QT_TR_NOOP("&Boleto"), 110);
    // AlignTop keeps the buttons at the top of the page; without it the layout would centre them
    // vertically.
    mo->addWidget(B_Cheque, 0, Qt::AlignTop);
    mo->addWidget(B_Boleto, 0, Qt::AlignTop);
    mo->addStretch(1);
    FirstTabField = DBEdit_CODIGO_BANCO;
}
