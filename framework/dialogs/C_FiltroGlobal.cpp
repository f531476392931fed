#include "framework/dialogs/C_FiltroGlobal.h"

#include "framework/db/Query.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {
SpeedButton *botao(QWidget *pai, const char *nome, int largura = 65)
{
    auto *b = new SpeedButton(pai, nome);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(largura, 24);
    return b;
}
} // namespace

TCF_FiltroGlobal::TCF_FiltroGlobal(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_FiltroGlobal");
    Query1 = new Query(this);
    Query1->setObjectName("Query1");

    B_OK = ToolBar1->AddButton("B_OK");
    B_OK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = ToolBar1->AddButton("B_Cancela");
    B_Cancela->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    static_cast<QVBoxLayout *>(layout())->addWidget(PageControl1, 1);

    TabCriterio = new QWidget(PageControl1);
    TabCriterio->setObjectName("TabCriterio");
    auto *criterio = new QGridLayout(TabCriterio);
    Label1 = new QLabel(TabCriterio);
    Label1->setObjectName("Label1");
    ListFieldWhere = new QListWidget(TabCriterio);
    ListFieldWhere->setObjectName("ListFieldWhere");
    ListFieldWhere->setSortingEnabled(true);
    Label2 = new QLabel(TabCriterio);
    Label2->setObjectName("Label2");
    MemoWhere = new QPlainTextEdit(TabCriterio);
    MemoWhere->setObjectName("MemoWhere");
    MemoWhere->setReadOnly(true);
    SpeedButton1 = botao(TabCriterio, "SpeedButton1");
    SpeedButton2 = botao(TabCriterio, "SpeedButton2");
    GroupBox1 = new QGroupBox(TabCriterio);
    GroupBox1->setObjectName("GroupBox1");
    auto *operadores = new QGridLayout(GroupBox1);
    operadores->setSpacing(2);
    B_Igual = botao(GroupBox1, "B_Igual", 34);
    B_Diferente = botao(GroupBox1, "B_Diferente", 34);
    B_Menor = botao(GroupBox1, "B_Menor", 34);
    B_Maior = botao(GroupBox1, "B_Maior", 34);
    B_MenorIgual = botao(GroupBox1, "B_MenorIgual", 34);
    B_MaiorIgual = botao(GroupBox1, "B_MaiorIgual", 34);
    B_AbreParenteses = botao(GroupBox1, "B_AbreParenteses", 34);
    B_FechaParenteses = botao(GroupBox1, "B_FechaParenteses", 34);
    B_E = botao(GroupBox1, "B_E", 34);
    B_OU = botao(GroupBox1, "B_OU", 34);
    B_IniciadoPor = botao(GroupBox1, "B_IniciadoPor", 100);
    B_Contendo = botao(GroupBox1, "B_Contendo", 100);
    B_FinalizadoPor = botao(GroupBox1, "B_FinalizadoPor", 100);
    B_Periodo = botao(GroupBox1, "B_Periodo", 100);
    const QList<SpeedButton *> simbolos = {B_Igual, B_Diferente, B_Menor, B_Maior, B_MenorIgual,
                                           B_MaiorIgual, B_AbreParenteses, B_FechaParenteses, B_E, B_OU};
    for (int i = 0; i < simbolos.size(); ++i)
        operadores->addWidget(simbolos[i], i / 2, i % 2);
    const QList<SpeedButton *> palavras = {B_IniciadoPor, B_Contendo, B_FinalizadoPor, B_Periodo};
    for (int i = 0; i < palavras.size(); ++i)
        operadores->addWidget(palavras[i], i, 2);
    criterio->addWidget(Label1, 0, 0);
    criterio->addWidget(ListFieldWhere, 1, 0, 3, 1);
    criterio->addWidget(Label2, 0, 1);
    criterio->addWidget(MemoWhere, 1, 1, 1, 2);
    criterio->addWidget(SpeedButton1, 2, 1, Qt::AlignLeft);
    criterio->addWidget(SpeedButton2, 2, 2, Qt::AlignRight);
    criterio->addWidget(GroupBox1, 3, 1, 1, 2);
    criterio->setColumnStretch(1, 1);
    criterio->setRowStretch(1, 1);
    PageControl1->addTab(TabCriterio, QString());

    TabClassificacao = new QWidget(PageControl1);
    TabClassificacao->setObjectName("TabClassificacao");
    auto *ordem = new QGridLayout(TabClassificacao);
    Label3 = new QLabel(TabClassificacao);
    Label3->setObjectName("Label3");
    ListFieldOrder = new QListWidget(TabClassificacao);
    ListFieldOrder->setObjectName("ListFieldOrder");
    ListFieldOrder->setSortingEnabled(true);
    Label4 = new QLabel(TabClassificacao);
    Label4->setObjectName("Label4");
    ListFieldOrderSelect = new QListWidget(TabClassificacao);
    ListFieldOrderSelect->setObjectName("ListFieldOrderSelect");
    ckDesc = new QCheckBox(TabClassificacao);
    ckDesc->setObjectName("ckDesc");
    B_adiciona = botao(TabClassificacao, "B_adiciona", 100);
    B_Remove = botao(TabClassificacao, "B_Remove", 100);
    auto *meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(ckDesc);
    meio->addWidget(B_adiciona);
    meio->addWidget(B_Remove);
    meio->addStretch();
    ordem->addWidget(Label3, 0, 0);
    ordem->addWidget(ListFieldOrder, 1, 0);
    ordem->addLayout(meio, 1, 1);
    ordem->addWidget(Label4, 0, 2);
    ordem->addWidget(ListFieldOrderSelect, 1, 2);
    PageControl1->addTab(TabClassificacao, QString());

    resize(600, 420);
    TCF_FiltroGlobal::RetranslateUi();
}

void TCF_FiltroGlobal::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    setWindowTitle(tr("Filtro"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    PageControl1->setTabText(0, tr("Critério de Seleção"));
    PageControl1->setTabText(1, tr("Classificação"));
    Label1->setText(tr("Campos disponíveis"));
    Label2->setText(tr("Critério"));
    SpeedButton1->setText(tr("&Limpar"));
    SpeedButton2->setText(tr("&Restaurar"));
    GroupBox1->setTitle(tr("Operadores"));
    const QList<QPair<SpeedButton *, QString>> simbolos = {
        {B_Igual, tr("Igual")}, {B_Diferente, tr("Diferente")}, {B_Menor, tr("Menor")},
        {B_Maior, tr("Maior")}, {B_MenorIgual, tr("Menor ou Igual")}, {B_MaiorIgual, tr("Maior ou Igual")},
        {B_AbreParenteses, tr("Abre Parênteses")}, {B_FechaParenteses, tr("Fecha Parênteses")}};
    const QStringList textos = {"=", "<>", "<", ">", "<=", ">=", "(", ")"};
    for (int i = 0; i < simbolos.size(); ++i) {
        simbolos[i].first->setText(textos[i]);
        simbolos[i].first->setToolTip(simbolos[i].second);
    }
    B_E->setText(tr("E"));
    B_OU->setText(tr("OU"));
    B_IniciadoPor->setText(tr("Iniciado por"));
    B_Contendo->setText(tr("Contendo"));
    B_FinalizadoPor->setText(tr("Finalizado por"));
    B_Periodo->setText(tr("Período"));
    Label3->setText(tr("Campos disponíveis"));
    Label4->setText(tr("Classificar por"));
    ckDesc->setText(tr("Decrescente"));
    B_adiciona->setText(tr("&Adiciona >>"));
    B_Remove->setText(tr("<< &Remove"));
}
