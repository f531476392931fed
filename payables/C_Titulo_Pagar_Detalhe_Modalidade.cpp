#include "payables/C_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QSerialPort>
#include <QLayout>
#include <QStyle>
#include <QTabWidget>

using namespace orvik;

TCF_Titulo_Pagar_Detalhe_Modalidade::TCF_Titulo_Pagar_Detalhe_Modalidade(QWidget *owner, DataSource *instrucoes)
    : TF_DetailGrid2(owner), DS_Titulo_Modalidade(instrucoes)
{
    setObjectName("F_Titulo_Pagar_Detalhe_Modalidade");
    resize(900, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Modalidade de Pagamento"));
    Q_ParametroPerifericos = kit.NewQuery(
        "Q_ParametroPerifericos",
        QStringLiteral("SELECT /*PRG #6018 */ * FROM ORVIK_PCP.PARAMETRO_BALANCA\n"
                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ESTACAO = :ESTACAO"));
    ComPortLeitor = new QSerialPort(this);
    ComPortLeitor->setObjectName("ComPortLeitor");
    ComPortLeitor->setBaudRate(QSerialPort::Baud9600);

    B_AtualizaCadForn = kit.Button(ToolBar1, "B_AtualizaCadForn", QT_TR_NOOP("&Atualizar Fornecedor"),
                                   QT_TR_NOOP("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_AtualizaCadForn->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    B_AtualizaCadForn->move(B_Sair->x() - 1, B_AtualizaCadForn->y());
    B_Leitor = kit.Button(ToolBar1, "B_Leitor", QT_TR_NOOP("&Leitor"),
                          QT_TR_NOOP("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
    B_Leitor->setIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    B_Leitor->move(B_Sair->x() - 1, B_Leitor->y());
    ToolBar1->Arrange();

    const Bind m{instrucoes, {}};
    auto campo = [&m](const char *nome) { return Bind{m.source, QLatin1String(nome)}; };
    Panel_Banco = kit.Make<QFrame>(this, "Panel_Banco");
    layout()->addWidget(Panel_Banco);
    FormRows r(kit, Panel_Banco);
    r.Row(QT_TR_NOOP("Banco"))
        .Add(DBEdit2, "DBEdit2", campo("CODIGO_BANCO_MODALIDADE"), 70)
        .Lookup(b_PesquisaBanco, "b_PesquisaBanco")
        .Add(DBText_Banco, "DBText_Banco", campo("BANCO_MODALIDADE"));
    kit.Hint(b_PesquisaBanco, QT_TR_NOOP("Pesquisa Banco"));
    B_CadastrarBancos = kit.TextButton(Panel_Banco, "B_CadastrarBancos", QT_TR_NOOP("Cadastrar Bancos"), 130);
    r.Widget(B_CadastrarBancos);
    r.Row(QT_TR_NOOP("Valor")).Add(DBEdit_Valor, "DBEdit_Valor", campo("VALOR"), 120);
    r.Row(QT_TR_NOOP("Modalidade"))
        .Add(DBEdit_Modalidade, "DBEdit_Modalidade", campo("MODALIDADE_PAGAMENTO"), 60)
        .Add(DBEdit_DescricaoModalidade, "DBEdit_DescricaoModalidade", campo("DESCRICAO_MODALIDADE"));
    r.End();

    PageControl1 = kit.Tabs(this, "PageControl1");
    static_cast<QBoxLayout *>(layout())->addWidget(PageControl1, 1);
    struct Aba {
        QWidget **membro;
        const char *nome, *caption;
    } const abas[] = {
        {&TabBrasil, "TabBrasil", QT_TR_NOOP("Banco do Brasil")},
        {&TabSantander, "TabSantander", QT_TR_NOOP("Santander")},
        {&TabBanrisul, "TabBanrisul", QT_TR_NOOP("Banrisul")},
        {&TabBradesco, "TabBradesco", QT_TR_NOOP("Bradesco")},
        {&TabBradesco240, "TabBradesco240", QT_TR_NOOP("Bradesco")},
        {&TabItau, "TabItau", QT_TR_NOOP("Itaú")},
        {&TabReal, "TabReal", QT_TR_NOOP("Banco Real")},
        {&TabHSBC, "TabHSBC", QT_TR_NOOP("HSBC")},
        {&TabUnibanco, "TabUnibanco", QT_TR_NOOP("Unibanco")},
        {&TabSafra, "TabSafra", QT_TR_NOOP("Safra")},
        {&TabSofisa, "TabSofisa", QT_TR_NOOP("Sofisa")},
        {&TabCitiBank, "TabCitiBank", QT_TR_NOOP("CitiBank")},
        {&TabSicoob, "TabSicoob", QT_TR_NOOP("SICOOB")},
    };
    for (const Aba &a : abas)
        *a.membro = kit.Page(PageControl1, QLatin1String(a.nome), a.caption);
}
