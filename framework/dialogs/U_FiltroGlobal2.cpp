/*
 * Lets the user edit criteria as rows of Q_Criterio and rewrites the WHERE part of the list's
 * statement from them. Filtro shows the dialog, splits the statement at its marker lines, turns
 * each row into SQL with parameters, tries the result on QryTeste and only then changes and
 * reopens the list's query. OK tells the caller whether that happened. An adapter at the end of
 * the anonymous namespace offers the same form through the FiltroDialogo interface.
 */
#include "framework/dialogs/U_FiltroGlobal2.h"

#include "framework/db/Query.h"
#include "framework/dialogs/DBCtrlGrid.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QEvent>

using namespace orvik;

namespace {
// Runs `acao` on the mouse presses (and, when asked, the focus entries) of an edit.
class Cliques : public QObject {
public:
    // The edit becomes the parent and deletes the filter with itself, which is why the constructor
    // below can create these objects without keeping a pointer.
    Cliques(QWidget *edit, bool aoEntrar, std::function<void()> acao)
        : QObject(edit), m_aoEntrar(aoEntrar), m_acao(std::move(acao))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        const bool clique = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        // The action runs before the edit sees the event, and the event is then passed on, so the
        // edit still reacts to the click with its new read-only state.
        if (clique || (m_aoEntrar && e->type() == QEvent::FocusIn))
            Guard(watched, m_acao);
        return QObject::eventFilter(watched, e);
    }

private:
    bool m_aoEntrar;
    std::function<void()> m_acao;
};

void somenteLeitura(TDBEdit *edit, bool sim)
{
    edit->setReadOnly(sim);
    edit->setCursor(sim ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// Owns the form and forwards to it. Criterios opens the row set on demand, so a caller can copy
// remembered rows in before calling Filtro.
class DialogoFiltro2 : public FiltroDialogo {
public:
    explicit DialogoFiltro2(QWidget *owner) : m_form(CreateForm<TF_FiltroGlobal2>(owner)) {}
    Query &Criterios() override
    {
        if (!m_form->Q_Criterio->Active())
            m_form->Q_Criterio->Open();
        return *m_form->Q_Criterio;
    }
    void Filtro(Query &mainTable) override { m_form->Filtro(mainTable); }
    bool OK() const override { return m_form->OK; }

private:
    std::unique_ptr<TF_FiltroGlobal2> m_form;
};
} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *owner) : TCF_FiltroGlobal2(owner)
{
    Q_Criterio->OnNewRecord = [this](orvik::Query &q) { Q_CriterioNewRecord(q); };
    // Field handlers belong to the fields of each opening.
    Q_Criterio->AfterOpen = [this](orvik::Query &q) {
        q.FieldByName("OPERADOR").OnChange = [this](Field &f) { Q_CriterioOPERADORChange(f); };
    };
    new Cliques(DBEdit1, false, [this] { DBEdit1Click(DBEdit1); });
    // The second value also reacts to focus, so its read-only state is refreshed when it is
    // reached with the keyboard.
    new Cliques(DBEdit2, true, [this] { DBEdit2Click(DBEdit2); });
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject *s) { B_CancelaClick(s); };
}

void TF_FiltroGlobal2::FormCreate(QObject *Sender)
{
    TCF_FiltroGlobal2::FormCreate(Sender);
    Q_Criterio->Open();
}

// Every exit before MTable.Close leaves the list's query as it was, with OK false.
void TF_FiltroGlobal2::Filtro(orvik::Query &MTable)
{
    QStringList campos;
    for (int i = 0; i < MTable.FieldCount(); ++i)
        campos << MTable.Fields(i).FieldName;
    DBComboBox1->SetItems(campos);
    CampoDefault = campos.value(0);
    ParametersValues = GuardaParametros(MTable);
    // Empties the saved parameters on every way out, including the exceptions raised by Abort.
    struct Limpa {
        std::vector<ValorParametro> &v;
        ~Limpa() { v.clear(); }
    } limpa{ParametersValues};

    QStringList linhas = MTable.SQL.Lines();
    QStringList ordem;
    if (!Q_Criterio->Active())
        Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (ShowModal() != mrOk)
        return;
    // Settles a row still being edited before the loop below reads the rows.
    Q_Criterio->CheckBrowseMode();

    const int order = UltimaLinhaCom(linhas, MarcadorOrderBy);
    if (order >= 0) {
        ordem = linhas.mid(order);
        linhas = linhas.mid(0, order);
    }
    const int where = UltimaLinhaCom(linhas, MarcadorWhere);
    if (where >= 0)
        linhas = linhas.mid(0, where);

    std::vector<ValorCriterio> valores;
    // Taken after the old criteria were cut off, so only the names still in the statement count as
    // used.
    QStringList usados = NomesParametros(linhas + ordem);
    bool valido = true;
    int n = 0;
    try {
        for (Q_Criterio->First(); !Q_Criterio->Eof(); Q_Criterio->Next(), ++n) {
            Field *campo = MTable.FindField(Q_Criterio->FieldByName("CAMPO").AsString().trimmed());
            if (!campo) {
                valido = false;
                break;
            }
            const CriterioSql c = MontaCriterio(*campo, Q_Criterio->FieldByName("OPERADOR").AsString(),
                                                Q_Criterio->FieldByName("VALOR1").AsString(),
                                                Q_Criterio->FieldByName("VALOR2").AsString(), usados);
            // The marker and WHERE are written with the first row only. Without rows neither is
            // added, which removes an earlier filter.
            if (n == 0)
                linhas << MarcadorWhere << QStringLiteral("WHERE ");
            // The first row's connector is ignored; in later rows anything other than OU counts as
            // AND.
            const QString conector = n == 0 ? QString()
                                     : Q_Criterio->FieldByName("CONECTOR").AsString() == QLatin1String("OU")
                                         ? QStringLiteral("OR")
                                         : QStringLiteral("AND");
            linhas << conector + "  " + c.sql;
            valores.insert(valores.end(), c.valores.begin(), c.valores.end());
        }
    } catch (const DataInvalida &) {
        MessageDlg(tr("Data Inválida!") + '\n' + tr("Formato válido : DD/MM/AAAA"), MsgDlgType::mtError, mbOK);
        Abort();
    } catch (const AbortException &) {
        throw;
    } catch (const Error &) {
        valido = false;   // an operator the rows should not hold
    }

    // The trial is skipped when a row was already found invalid.
    if (!valido || !TestaCriterio(linhas, n > 0, valores)) {
        MessageDlg(tr("Erro no Critério de Seleção!"), MsgDlgType::mtError, mbOK);
        return;
    }
    MTable.Close();
    MTable.SQL.Assign(linhas + ordem);
    DevolveParametros(MTable, ParametersValues);
    AtribuiValores(MTable, valores);
    MTable.Open();
    OK = true;
}

// Tries the statement on a separate query and without its order part. comCriterios selects the
// word that joins the added condition: AND when the rows have written a WHERE, otherwise a WHERE
// of its own.
bool TF_FiltroGlobal2::TestaCriterio(const QStringList &linhas, bool comCriterios,
                                     const std::vector<ValorCriterio> &valores)
{
    QryTeste->Close();
    QryTeste->SQL.Assign(linhas + QStringList{comCriterios ? QStringLiteral("AND 1 = 0")
                                                           : QStringLiteral("WHERE 1 = 0")});
    DevolveParametros(*QryTeste, ParametersValues);
    AtribuiValores(*QryTeste, valores);
    return TestaConsulta(*QryTeste);
}

void TF_FiltroGlobal2::Q_CriterioNewRecord(orvik::Query &DataSet)
{
    DataSet.FieldByName("CONECTOR").SetAsString("E");
    DataSet.FieldByName("OPERADOR").SetAsString("IGUAL");
    // CAMPO gets the list's first field only when it is still empty, so a field set earlier is
    // kept.
    if (DataSet.FieldByName("CAMPO").AsString().isEmpty())
        DataSet.FieldByName("CAMPO").SetAsString(CampoDefault);
}

// Clears values the new operator does not use: NULO keeps none, ENTRE keeps both and the others
// keep only VALOR1.
void TF_FiltroGlobal2::Q_CriterioOPERADORChange(Field &Sender)
{
    orvik::Query &q = *Sender.DataSet();
    const QString op = Sender.AsString();
    if (op == QLatin1String("NULO"))
        q.FieldByName("VALOR1").Clear();
    if (op != QLatin1String("ENTRE"))
        q.FieldByName("VALOR2").Clear();
}

// Worked out at each click, since the operator can differ from row to row.
void TF_FiltroGlobal2::DBEdit1Click(QObject *)
{
    somenteLeitura(DBEdit1, Q_Criterio->FieldByName("OPERADOR").AsString() == QLatin1String("NULO"));
}

void TF_FiltroGlobal2::DBEdit2Click(QObject *)
{
    somenteLeitura(DBEdit2, Q_Criterio->FieldByName("OPERADOR").AsString() != QLatin1String("ENTRE"));
}

void TF_FiltroGlobal2::B_OKClick(QObject *)
{
    // Takes the focus off the current edit first, so that a value still being typed can reach the
    // row before Filtro reads it.
    SetActiveControl(nullptr);
    done(mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(QObject *)
{
    done(mrCancel);
}

namespace orvik {
FabricaFiltroDialogo FabricaFiltroGlobal2()
{
    return [](QWidget *owner) -> std::unique_ptr<FiltroDialogo> { return std::make_unique<DialogoFiltro2>(owner); };
}
} // namespace orvik
