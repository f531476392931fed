/*
 * Builds the payee account dialog from one group, filled by purchase::MontaFavorecido with
 * controls bound to the caller's current account link. The base's buttons are kept, apart from the
 * one for a new record, which is hidden.
 */
#include "purchase/C_OrdemCompraContaFavorecido.h"

#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QLayout>

using namespace orvik;

// Same positional slots as in the advance dialog, but with the field names of the account query:
// DESCRICAO is the bank's name.
const purchase::CamposFavorecido TCF_OrdemCompraContaFavorecido::Campos{
    "CODIGO_BANCO", "DESCRICAO",  "AGENCIA",     "DIGITO_AGENCIA",         "CONTA",
    "DIGITO_CONTA", "FAVORECIDO", "TIPO_CONTA", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"};

TCF_OrdemCompraContaFavorecido::TCF_OrdemCompraContaFavorecido(QWidget *owner, DataSource *Conta)
    : TF_DetailGrid5(owner), DS_Conta(Conta)
{
    setObjectName("F_OrdemCompraContaFavorecido");
    resize(560, 300);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Contas Bancárias do Favorecido"));
    B_Novo->hide();
    // The menu entry goes along with the button, or Novo1 would stay reachable.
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
    purchase::MontaFavorecido(r, gbFavorecido, DS_Conta, Campos, *this);
    r.End();
    p.End();
    FirstTabField = DBEdit3;
}
