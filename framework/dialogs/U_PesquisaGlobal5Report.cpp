/*
 * Runs a modal lookup that returns the result column of one row or of several ticked rows. Open
 * prepares the grid from the caller's parameters and waits in ShowModal, where FormShow makes the
 * first search. Each search rebuilds the statement, so ticks live in m_marcados between searches:
 * GuardaMarcas collects them before the rows go, RestauraMarcas puts them back on the new ones.
 * When Open ends, parameters, ticks and query are cleared for the next call.
 */
#include "framework/dialogs/U_PesquisaGlobal5Report.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/SqlPesquisa.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>

using namespace orvik;

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {
// Re-enables the dataset's controls however the walk over its rows ends.
struct SemControles {
    Query *q;
    explicit SemControles(Query *query) : q(query) { q->DisableControls(); }
    ~SemControles() { q->EnableControls(); }
};
} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *owner) : TCF_PesquisaGlobal5Report(owner)
{
    B_Localiza->OnClick = [this](QObject *s) { B_LocalizaClick(s); };
    Pesquisar1->OnClick = [this](QObject *s) { Pesquisar1Click(s); };
    Localizar1->OnClick = [this](QObject *s) { Localizar1Click(s); };
    Connect(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(Word_Search); });
    EnterDoControle(Word_Search, [this] { Localizar1->Click(); });
    Connect(chkAtivos, &QCheckBox::clicked, this, [this] { chkAtivosClick(chkAtivos); });
    Connect(chkInativos, &QCheckBox::clicked, this, [this] { chkInativosClick(chkInativos); });
    b_SelecionarTodos->OnClick = [this](QObject *s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](QObject *s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](QObject *s) { b_InverterSelecaoClick(s); };
    cxGrid1DBTableView1->OnCellDblClick = [this](TcxGridTableView &v, TcxGridColumn *) {
        cxGrid1DBTableView1DblClick(&v);
    };
    cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridTableView &, CellDraw &c) {
        cxGrid1DBTableView1CustomDrawCell(c);
    };
    B_Localiza->setEnabled(false);
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // The parameters serve one call, however it ends.
    struct Encerra {
        TF_PesquisaGlobal5Report *f;
        ~Encerra()
        {
            // Runs after the returned list is built and, since encerra stands outside the try,
            // after the handlers too. An error is thus reported while the query and parameters are
            // still there.
            f->parametrosPesquisa = {};
            f->m_marcados.clear();
            f->Query->Close();
        }
    } encerra{this};
    try {
        // A reference, so the active column found below is also what FiltroAtivo, Pesquisa and the
        // cell drawing see.
        TParametrosPesquisa &p = parametrosPesquisa;
        pnlMultiplasSelecao->setVisible(Multipla());
        grdColunSelecionado->SetVisible(Multipla());
        MontaConsulta();
        // The text test is only a first sieve: "INATIVO" passes it too, but FindField decides
        // whether there is a column ATIVO. A name given by the caller is kept.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            if (Field *ativo = Query->FindField(QStringLiteral("ATIVO")))
                p.nomeCampoAtivo = ativo->FieldName;
        if (!p.nomeCampoAtivo.isEmpty())
            p.nomeCampoAtivo = CampoDaConsulta(*Query, p.nomeCampoAtivo).FieldName;
        pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());
        grdAtivo->SetFieldName(p.nomeCampoAtivo);

        Panel1->show();
        Pesquisar1->setEnabled(true);
        // With several selections the first field, SEL, is the tick column.
        const int primeiro = Multipla() ? 1 : 0;
        grdColunSelecionado->SetFieldName(Multipla() && Query->FieldCount() > 0 ? Query->Fields(0).FieldName
                                                                                 : QString());
        grdColunSelecionado->SetCaption(Multipla() ? QStringLiteral(" ") : QString());
        for (int k = 0; k < ColunasDados; ++k) {
            const int i = k + primeiro;
            // The active column has its own grid column, so its slot here stays hidden. With SEL,
            // codigo, nome, ativo, slots 0 and 1 show codigo and nome, slot 2 (ativo) is hidden,
            // and later slots have no field.
            const bool dado = i < Query->FieldCount()
                && Query->Fields(i).FieldName.compare(p.nomeCampoAtivo, Qt::CaseInsensitive) != 0;
            grdColuna[k]->SetFieldName(dado ? Query->Fields(i).FieldName : QString());
            grdColuna[k]->SetVisible(dado);
        }
        QStringList retirar{p.nomeCampoAtivo};
        PreencheCampos(ComboBox1, *Query, 1, retirar);
        // The count is taken while SEL may still be in the combo; the second fill then drops it,
        // since a tick is not something to search by.
        cxGrid1DBTableView1->Site()->horizontalHeader()->setSectionResizeMode(
            ComboBox1->count() > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
        PreencheCampos(ComboBox1, *Query, 1, retirar << QStringLiteral("SEL"));
        // Counts from 1 among the entries left in the combo, after SEL and the active column are
        // taken out: 2 selects entry 1.
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        B_Localiza->setEnabled(!Word_Search->text().isEmpty());

        if (ShowModal() != mrOk)
            return std::nullopt;

        // Settles a row still being edited, so that its tick is read below.
        Query->CheckBrowseMode();
        QStringList lista;
        if (Multipla()) {
            // Adds the ticks of the current list to those of earlier searches. If 1 was ticked
            // earlier and 3 and 5 are ticked now, m_marcados holds 1, 3, 5; the loops below give
            // 3, 5, then 1. A row alone in the list counts even without a tick, because a search
            // with one match presses OK by itself.
            GuardaMarcas();
            const Field &sel = Query->Fields(0);
            for (int r = 1; r <= Query->RecordCount(); ++r)
                if (Query->RecordCount() == 1 || Query->ValueAt(r, sel).toString() == QLatin1String("1"))
                    lista << Chave(r);
            for (const QString &k : m_marcados)
                if (!lista.contains(k))
                    lista << k;
        } else if (Query->Active() && !Query->IsEmpty()) {
            // Without a row the list stays empty, so OK on an empty query returns an empty list
            // and not nullopt.
            lista << Chave(Query->RecNo());
        }
        return lista;
    } catch (const AbortException &) {
        // An abort ends the lookup silently, as if cancelled; the other exceptions are reported
        // first.
        return std::nullopt;
    } catch (...) {
        HandleCurrentException(this);
        return std::nullopt;
    }
}

void TF_PesquisaGlobal5Report::MontaConsulta()
{
    Query->Close();
    // Starts again from the caller's text, which drops the conditions and order of earlier
    // searches.
    Query->SQL.Assign({QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "),
                       MarcadorWhere, MarcadorOrderBy});
    AtribuiValores(*Query, parametrosPesquisa.Params);
    Query->Open();
}

Condicao TF_PesquisaGlobal5Report::Predicado(const QString &operador, const QString &valor) const
{
    return PredicadoPesquisa(operador, valor);
}

bool TF_PesquisaGlobal5Report::FiltroAtivo() const
{
    // isHidden looks at the panel's own flag. isVisible would be false until the dialog is on
    // screen and would switch the filter off in the meantime.
    return !pnlAtivo->isHidden() && !parametrosPesquisa.nomeCampoAtivo.isEmpty();
}

QString TF_PesquisaGlobal5Report::Chave(int recNo) const
{
    // With several selections the result column counts from the first after SEL.
    const int coluna = parametrosPesquisa.ResultField.toInt() - (Multipla() ? 0 : 1);
    if (coluna < 0 || coluna >= Query->FieldCount())
        throw Error(tr("Coluna de resultado inválida: %1").arg(parametrosPesquisa.ResultField.toInt()));
    return Query->ValueAt(recNo, Query->Fields(coluna)).toString();
}

void TF_PesquisaGlobal5Report::GuardaMarcas()
{
    // Must run while the old rows are still loaded. Only listed rows are touched, so ticks on rows
    // that the last search left out survive.
    if (!Multipla() || !Query->Active() || Query->FieldCount() == 0)
        return;
    Query->CheckBrowseMode();
    const Field &sel = Query->Fields(0);
    for (int r = 1; r <= Query->RecordCount(); ++r) {
        const QString chave = Chave(r);
        if (Query->ValueAt(r, sel).toString() == QLatin1String("1")) {
            if (!m_marcados.contains(chave))
                m_marcados << chave;
        } else {
            // Unticking a listed row also forgets a tick it got in an earlier search.
            m_marcados.removeAll(chave);
        }
    }
}

void TF_PesquisaGlobal5Report::RestauraMarcas()
{
    if (!Multipla() || m_marcados.isEmpty() || Query->IsEmpty())
        return;
    // Each restored tick is an Edit and a Post, so the controls are held off during the walk.
    SemControles sem(Query);
    for (Query->First(); !Query->Eof(); Query->Next()) {
        if (!m_marcados.contains(Chave(Query->RecNo())))
            continue;
        Query->Edit();
        Query->Fields(0).SetAsInteger(1);
        Query->Post();
    }
    Query->First();
}

void TF_PesquisaGlobal5Report::Marca(int modo)
{
    if (!Multipla() || !Query->Active() || Query->IsEmpty())
        return;
    Query->CheckBrowseMode();
    const int atual = Query->RecNo();
    {
        SemControles sem(Query);
        for (Query->First(); !Query->Eof(); Query->Next()) {
            Field &sel = Query->Fields(0);
            // A mode of 0 or 1 is written as it is; -1 turns "1" into 0 and anything else into 1.
            const int novo = modo >= 0 ? modo : (sel.AsString() == QLatin1String("1") ? 0 : 1);
            Query->Edit();
            sel.SetAsInteger(novo);
            Query->Post();
        }
        // Still inside the block, so the walk has returned to the user's row before the controls
        // are enabled again.
        Query->SetRecNo(atual);
    }
}

void TF_PesquisaGlobal5Report::Pesquisa(bool aoMostrar)
{
    // With neither box ticked the search stops here, and the list and its ticks stay as they were.
    if (FiltroAtivo() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        MessageDlg(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    Ampulheta ampulheta;
    // Comes before MontaConsulta, which closes the query and with it loses the ticks on screen.
    GuardaMarcas();
    MontaConsulta();
    QStringList extra;
    // One box alone adds a condition, " = 1 " for active or " = 0 " for inactive; both together
    // add none. A null in that column meets neither condition, so such rows show only with both
    // boxes ticked. The column is looked up in the query MontaConsulta has just opened.
    if (FiltroAtivo() && chkAtivos->isChecked() != chkInativos->isChecked()) {
        const QString coluna = EntreAspas(CampoDaConsulta(*Query, parametrosPesquisa.nomeCampoAtivo).FieldName);
        extra << " AND " + coluna + (chkAtivos->isChecked() ? " = 1 " : " = 0 ");
    }
    MontaPesquisa(*Query, ComboBox1->currentText(), OperadorEscolhido(ComboBox2), Word_Search->text(),
                  CaixaEscolhida(RadioMinuscula, RadioIdentico), extra);
    Query->Close();
    Query->Open();
    // The reopened rows carry the SEL value of the statement, so the kept ticks are written again.
    RestauraMarcas();
    // The queued call checks isVisible when it runs, as the dialog may have been closed by then.
    // With no match nothing is pressed and the list stays empty.
    if (Query->RecordCount() == 1) {
        // At show the dialog is not yet in its loop; OK waits for it.
        if (aoMostrar)
            QMetaObject::invokeMethod(this, [this] { if (isVisible()) B_OK->Click(); }, Qt::QueuedConnection);
        else
            B_OK->Click();
    } else if (Query->RecordCount() > 1) {
        Query->First();
    }
}

void TF_PesquisaGlobal5Report::FormShow(QObject *Sender)
{
    TCF_PesquisaGlobal5Report::FormShow(Sender);
    Word_Search->setFocus();
    Word_Search->selectAll();
    // setChecked does not emit clicked, so presetting the boxes starts no search; the one below is
    // the only one.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    Pesquisa(true);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject *) { Pesquisa(false); }
void TF_PesquisaGlobal5Report::Pesquisar1Click(QObject *) { B_Localiza->Click(); }

void TF_PesquisaGlobal5Report::Localizar1Click(QObject *)
{
    B_Localiza->Click();
    // A single match may already have closed the dialog through OK.
    if (isVisible())
        cxGrid1DBTableView1->setFocus();
}

void TF_PesquisaGlobal5Report::Word_SearchChange(QObject *)
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

// Each click searches at once; unticking the last ticked box gives the message in Pesquisa
// instead.
void TF_PesquisaGlobal5Report::chkAtivosClick(QObject *) { Pesquisa(false); }
void TF_PesquisaGlobal5Report::chkInativosClick(QObject *) { Pesquisa(false); }
void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject *) { Marca(1); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject *) { Marca(0); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject *) { Marca(-1); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject *)
{
    if (!Query->Active() || Query->IsEmpty())
        return;
    // The row is ticked first, because OK returns the ticked rows; those ticked before come back
    // with it.
    if (Multipla()) {
        Query->CheckBrowseMode();
        Query->Edit();
        Query->Fields(0).SetAsInteger(1);
        Query->Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(CellDraw &Cell)
{
    // Tested first, so a selected inactive row is white on blue and not red. Otherwise any value
    // but 1 in the active column, null included, gives red text.
    if (Cell.Selected) {
        Cell.TextColor = Qt::white;
        Cell.Background = QColor(10, 36, 106);
    } else if (FiltroAtivo() && Cell.Value(parametrosPesquisa.nomeCampoAtivo).toString() != QLatin1String("1")) {
        Cell.TextColor = Qt::red;
    } else {
        Cell.TextColor = Qt::black;
    }
}
