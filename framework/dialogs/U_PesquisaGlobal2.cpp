/*
 * Runs a modal lookup over a statement given by the caller. Open wraps that statement in an outer
 * SELECT, opens it, sets up the search panel and turns the row the user leaves with OK into the
 * return value. The constructor leads the menu items and Enter on the panel to B_PesquisaClick,
 * which rewrites the text of the same Query and opens it again while the dialog stays up.
 */
#include "framework/dialogs/U_PesquisaGlobal2.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/SqlPesquisa.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace orvik;

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *owner) : TCF_PesquisaGlobal2(owner)
{
    DBGrid1->OnTitleClick = [this](TColumn &c) { DBGrid1TitleClick(&c); };
    B_Pesquisa->OnClick = [this](QObject *s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](QObject *s) { Pesquisar1Click(s); };
    Localizar1->OnClick = [this](QObject *s) { Localizar1Click(s); };
    // Enter anywhere on the search panel searches; in the grid it is OK1's.
    for (QWidget *controle : {static_cast<QWidget *>(Word_Search), static_cast<QWidget *>(ComboBox1),
                              static_cast<QWidget *>(ComboBox2), static_cast<QWidget *>(RadioMaiuscula),
                              static_cast<QWidget *>(RadioMinuscula), static_cast<QWidget *>(RadioIdentico)})
        EnterDoControle(controle, [this] { Localizar1->Click(); });
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QVariantMap &Params)
{
    // Declared before the query opens, so it closes it on an exception too, and after the return
    // expression has read the chosen row.
    FechaAoSair fecha{Query};

    Query->Close();
    // As a subselect named X, the caller's statement can have its own WHERE or joins while
    // searches filter on its result columns.
    Query->SQL.Assign({QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") X"), MarcadorWhere, MarcadorOrderBy});
    AtribuiValores(*Query, Params);
    Query->Open();

    const bool busca = Style == pgWordSearch;
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    SetTag(this, busca ? 1 : 0);
    if (busca) {
        PreencheCampos(ComboBox1, *Query, DefaultField, {});
        // DefaultOperator counts from 1 and the combo from 0: 1 picks entry 0, and 0 gives -1,
        // which leaves no entry chosen.
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }

    return ValorEscolhido(ShowModal(), *Query, ResultField);
}

Condicao TF_PesquisaGlobal2::Predicado(const QString &operador, const QString &valor) const
{
    return PredicadoPesquisa(operador, valor);
}

void TF_PesquisaGlobal2::FormShow(QObject *Sender)
{
    TCF_PesquisaGlobal2::FormShow(Sender);
    // isVisibleTo answers for the dialog as if it were shown, so this follows the panel state set
    // by Open even before the window is on screen.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(TColumn *Column) { OrdenaPelaColuna(Column, true); }

void TF_PesquisaGlobal2::B_PesquisaClick(QObject *)
{
    Ampulheta ampulheta;
    MontaPesquisa(*Query, ComboBox1->currentText(), OperadorEscolhido(ComboBox2), Word_Search->text(),
                  CaixaEscolhida(RadioMinuscula, RadioIdentico));
    Query->Open();
    Query->First();
}

void TF_PesquisaGlobal2::Pesquisar1Click(QObject *) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal2::Localizar1Click(QObject *)
{
    B_Pesquisa->Click();
    // With the focus in the grid, the next Enter goes to OK1 instead of searching again.
    DBGrid1->setFocus();
}
