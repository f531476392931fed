#include "purchase/C_OrdemCompraContaFavorecido.h"

#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>

using namespace orvik;

TCF_OrdemCompraContaFavorecido::TCF_OrdemCompraContaFavorecido(QWidget *owner, DataSource *Conta)
    : TF_DetailGrid5(owner), DS_Conta(Conta)
{
    setObjectName("F_OrdemCompraContaFavorecido");
    resize(560, 300);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Contas Bancárias do Favorecido"));
    B_Novo->hide();
    Novo1->setVisible(false);
    kit.Caption(B_Grava, QT_TR_NOOP("&Grava"));
    kit.Hint(B_Grava, QT_TR_NOOP("Gravar e fechar a tela"));
    kit.Caption(B_Sair, QT_TR_NOOP("&Sair"));
    kit.Hint(B_Sair, QT_TR_NOOP("Fechar a janela"));

    auto *painel = new QWidget(this);
    painel->setObjectName("Panel1");
    layout()->addWidget(painel);
    FormRows p(kit, painel);
    FormRows r = p.Group(gbFavorecido, "gbFavorecido", QT_TR_NOOP(" Favorecido "));
    const auto c = [this](const char *campo) { return Bind{DS_Conta, QString::fromUtf8(campo)}; };
    r.Row(QT_TR_NOOP("Banco"))
        .Add(DBEdit3, "DBEdit3", c("CODIGO_BANCO"), 60)
        .Lookup(SpeedButton12, "SpeedButton12")
        .Hint(QT_TR_NOOP("Pesquisa Bancos"))
        .Add(DBText_Banco, "DBText_Banco", c("DESCRICAO"), 220);
    SpeedButton3 = kit.TextButton(gbFavorecido, "SpeedButton3", QT_TR_NOOP("Contas..."), 90);
    kit.Hint(SpeedButton3, QT_TR_NOOP("Pesquisa Bancos"));
    r.Widget(SpeedButton3);
    QLabel *digito = nullptr;
    r.Row(QT_TR_NOOP("Agência"))
        .Add(DBEdit4, "DBEdit4", c("AGENCIA"), 80)
        .Add(digito, "lblDigitoAgencia")
        .Text(QT_TR_NOOP("Dígito"))
        .Add(DBEdit8, "DBEdit8", c("DIGITO_AGENCIA"), 36);
    r.Row(QT_TR_NOOP("Conta"))
        .Add(DBEdit5, "DBEdit5", c("CONTA"), 120)
        .Add(digito, "lblDigitoConta")
        .Text(QT_TR_NOOP("Dígito"))
        .Add(DBEdit9, "DBEdit9", c("DIGITO_CONTA"), 36);
    r.Row(QT_TR_NOOP("Nome")).Add(DBEdit2, "DBEdit2", c("FAVORECIDO"), 300);
    r.Line(DBRadioGroup1, "DBRadioGroup1", c("TIPO_CONTA"))
        .Text(QT_TR_NOOP("Tipo"))
        .Items({QT_TR_NOOP("Conta Corrente"), QT_TR_NOOP("Conta Poupança")}, {"1", "2"}, 2);
    r.Line(rdgTipoFavorecido, "rdgTipoFavorecido", c("TIPO_PESSOA_FAVORECIDO"))
        .Text(QT_TR_NOOP("Tipo Favorecido"))
        .Items({QT_TR_NOOP("Pessoa Jurídica"), QT_TR_NOOP("Pessoa Física")}, {"J", "F"}, 2);
    r.Row(lblCnpjCpf, QT_TR_NOOP("CNPJ/CPF"), "lblCnpjCpf").Add(edtCnpjCpf, "edtCnpjCpf", c("CNPJ_CPF_FAVORECIDO"), 160);
    r.End();
    p.End();
    FirstTabField = DBEdit3;
}
