/*
 * Runs a modal lookup that can end by itself: a search leaving one row presses OK for the user.
 * Open builds and opens the wrapped statement, stores in the form's tag whether the search panel
 * is in use, and waits in ShowModal; FormShow reads the tag to place the focus. Searches, the
 * title sort and the ROWID hiding work on the one Query that Open closes at the end.
 */
#include "framework/dialogs/U_PesquisaGlobal5.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/SqlPesquisa.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace orvik;

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *owner) : TCF_PesquisaGlobal5(owner)
{
    Query->AfterOpen = [this](orvik::Query &q) { QueryAfterOpen(q); };
    DBGrid1->OnTitleClick = [this](TColumn &c) { DBGrid1TitleClick(&c); };
    B_Localiza->OnClick = [this](QObject *s) { B_LocalizaClick(s); };
    Pesquisar1->OnClick = [this](QObject *s) { Pesquisar1Click(s); };
    Localizar1->OnClick = [this](QObject *s) { Localizar1Click(s); };
    Connect(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(Word_Search); });
    EnterDoControle(Word_Search, [this] { Localizar1->Click(); });
    B_Localiza->setEnabled(false);
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField, const QVariantMap &Params)
{
    FechaAoSair fecha{Query};

    Query->Close();
    QStringList linhas{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") X"), MarcadorWhere,
                       MarcadorOrderBy};
    // An order field of blanks counts as none; the text then ends at the marker and the caller's
    // own order stands.
    if (!OrderField.trimmed().isEmpty())
        linhas << "ORDER BY " + EntreAspas(OrderField.trimmed());
    Query->SQL.Assign(linhas);
    AtribuiValores(*Query, Params);
    Query->Open();

    if (Style == pgWordSearch) {
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        PreencheCampos(ComboBox1, *Query, DefaultField, {QStringLiteral("ROWID")});
        // Operators count from 1 here and from 0 in the combo, so 3 selects entry 2.
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        SetTag(this, 1);
    } else {
        B_Localiza->hide();
        Panel1->hide();
        Pesquisar1->setEnabled(false);
        SetTag(this, 0);
    }
    // The instance is reused, so the search box may still hold the text of an earlier call. No
    // textChanged comes for it, hence the button state is worked out again.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());

    return ValorEscolhido(ShowModal(), *Query, ResultField);
}

Condicao TF_PesquisaGlobal5::Predicado(const QString &operador, const QString &valor) const
{
    return PredicadoPesquisa(operador, valor);
}

void TF_PesquisaGlobal5::FormShow(QObject *Sender)
{
    TCF_PesquisaGlobal5::FormShow(Sender);
    // Open sets the tag before ShowModal; 1 means the search panel is shown.
    if (TagOf(this) == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Hooked to AfterOpen, so it applies to the reopening after a search as well as to the first
// opening.
void TF_PesquisaGlobal5::QueryAfterOpen(orvik::Query &DataSet)
{
    if (Field *rowid = DataSet.FindField(QStringLiteral("ROWID")))
        rowid->Visible = false;
    // The grid columns are hidden as well as the field, and the name matches in either case,
    // "rowid" like "ROWID".
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (DBGrid1->Column(i)->FieldName().compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
            DBGrid1->Column(i)->SetVisible(false);
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(TColumn *Column)
{
    OrdenaPelaColuna(Column, true);
}

void TF_PesquisaGlobal5::B_SairClick(QObject *) { Close(); }
void TF_PesquisaGlobal5::B_SairClick2(QObject *) { Close(); }

void TF_PesquisaGlobal5::B_LocalizaClick(QObject *)
{
    Ampulheta ampulheta;
    MontaPesquisa(*Query, ComboBox1->currentText(), OperadorEscolhido(ComboBox2), Word_Search->text(),
                 CaixaEscolhida(RadioMinuscula, RadioIdentico));
    Query->Open();
    // With no match the dialog stays open on an empty list, so the user can change the text and
    // try again.
    if (Query->RecordCount() == 1)
        B_OK->Click();
    else if (Query->RecordCount() > 1)
        Query->First();
}

void TF_PesquisaGlobal5::Word_SearchChange(QObject *)
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::Pesquisar1Click(QObject *) { B_Localiza->Click(); }

void TF_PesquisaGlobal5::Localizar1Click(QObject *)
{
    B_Localiza->Click();
    // The search may have pressed OK and closed the dialog; the focus moves only if it is still
    // up.
    if (isVisible())
        DBGrid1->setFocus();
}
