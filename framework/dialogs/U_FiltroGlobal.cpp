/*
 * Builds a filter from button clicks and turns it into a new SELECT wrapped around the list's
 * statement. Each condition, connector or parenthesis is appended to Criterio, and both the
 * readable text of MemoWhere and the SQL with its parameters are generated from that list; the
 * shown text is never parsed back. Filtro must run first, because it sets m_tabela and saves the
 * list's parameters that Monta and AtribuiParametros use. Monta publishes ResultCommand and
 * ResultParams only after the database has accepted a trial statement.
 */
#include "framework/dialogs/U_FiltroGlobal.h"

#include "framework/db/Query.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QListWidget>
#include <QCheckBox>
#include <QPlainTextEdit>

using namespace orvik;

namespace {
// Marks a descending entry in ListFieldOrderSelect and is also the SQL text itself. The leading
// space belongs to it: Ordem, Monta and B_RemoveClick exchange entries in exactly this form.
const QString Desc = QStringLiteral(" desc");

// Used only for the text shown to the user; the SQL gets its operators from MontaCriterio. A name
// outside the table gives an empty string.
QString simbolo(const QString &operador)
{
    static const QHash<QString, QString> s = {{"IGUAL", "="},  {"DIFERENTE", "<>"},  {"MAIOR", ">"},
                                              {"MAIOR IGUAL", ">="}, {"MENOR", "<"}, {"MENOR IGUAL", "<="}};
    return s.value(operador);
}

// The fixed text of a connector or parenthesis.
QString ligacao(ItemCriterio::Tipo tipo)
{
    switch (tipo) {
    case ItemCriterio::E:
        return QStringLiteral(" AND ");
    case ItemCriterio::OU:
        return QStringLiteral(" OR ");
    case ItemCriterio::AbreParenteses:
        return QStringLiteral(" ( ");
    case ItemCriterio::FechaParenteses:
        return QStringLiteral(" ) ");
    // A condition has no fixed text, so the callers test for Condicao before they come here.
    default:
        return {};
    }
}

// Doubles inner apostrophes for display, so D'Avila becomes 'D''Avila'. It works on a copy because
// replace changes the string in place.
QString aspas(const QString &v) { return '\'' + QString(v).replace('\'', QStringLiteral("''")) + '\''; }
} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget *owner) : TCF_FiltroGlobal(owner)
{
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject *s) { B_CancelaClick(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject *s) { SpeedButton2Click(s); };
    B_adiciona->OnClick = [this](QObject *s) { B_adicionaClick(s); };
    B_Remove->OnClick = [this](QObject *s) { B_RemoveClick(s); };
    // A double click goes through the button's Click, so both ways run the same handler.
    Connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { B_adiciona->Click(); });
    Connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { B_Remove->Click(); });

    B_Igual->OnClick = [this](QObject *) { Comparacao("IGUAL", tr("Valor igual a")); };
    B_Diferente->OnClick = [this](QObject *) { Comparacao("DIFERENTE", tr("Diferente de")); };
    B_Menor->OnClick = [this](QObject *) { Comparacao("MENOR", tr("Menor que")); };
    B_Maior->OnClick = [this](QObject *) { Comparacao("MAIOR", tr("Maior que")); };
    B_MenorIgual->OnClick = [this](QObject *) { Comparacao("MENOR IGUAL", tr("Menor ou igual a")); };
    B_MaiorIgual->OnClick = [this](QObject *) { Comparacao("MAIOR IGUAL", tr("Maior ou igual a")); };
    B_IniciadoPor->OnClick = [this](QObject *) { Semelhanca("INICIADO", B_IniciadoPor->text()); };
    B_Contendo->OnClick = [this](QObject *) { Semelhanca("CONTENDO", B_Contendo->text()); };
    B_FinalizadoPor->OnClick = [this](QObject *) { Semelhanca("FINALIZADO", B_FinalizadoPor->text()); };
    B_Periodo->OnClick = [this](QObject *) { Periodo(); };
    B_E->OnClick = [this](QObject *) { Acrescenta({ItemCriterio::E}); };
    B_OU->OnClick = [this](QObject *) { Acrescenta({ItemCriterio::OU}); };
    B_AbreParenteses->OnClick = [this](QObject *) { Acrescenta({ItemCriterio::AbreParenteses}); };
    B_FechaParenteses->OnClick = [this](QObject *) { Acrescenta({ItemCriterio::FechaParenteses}); };
}

// Renders the criterion for reading, with the values written in place. For the value An, INICIADO
// shows like 'An%', CONTENDO shows like '%An%' and FINALIZADO shows like '%An'.
QString TF_FiltroGlobal::TextoCriterio(const CriterioFiltro &criterio)
{
    QString texto;
    for (const ItemCriterio &i : criterio) {
        if (i.tipo != ItemCriterio::Condicao) {
            texto += ligacao(i.tipo);
            continue;
        }
        const QString campo = ' ' + EntreAspas(i.campo);
        if (i.operador == QLatin1String("INICIADO"))
            texto += campo + " like " + aspas(i.valor1.trimmed() + '%');
        else if (i.operador == QLatin1String("CONTENDO"))
            texto += campo + " like " + aspas('%' + i.valor1.trimmed() + '%');
        else if (i.operador == QLatin1String("FINALIZADO"))
            texto += campo + " like " + aspas('%' + i.valor1.trimmed());
        else if (i.operador == QLatin1String("ENTRE"))
            texto += campo + " BETWEEN " + aspas(i.valor1) + " AND " + aspas(i.valor2);
        else
            texto += campo + ' ' + simbolo(i.operador) + ' ' + aspas(i.valor1);
    }
    return texto;
}

// A list can keep a current item after its selection is gone, so both are required. An empty
// result means that no field is chosen.
QString TF_FiltroGlobal::CampoSelecionado() const
{
    QListWidgetItem *item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool TF_FiltroGlobal::FormataValor(const QString &campo, const QString &valor)
{
    // Only date fields are checked; a field that is not found, or of another type, lets the value
    // through.
    const Field *f = m_tabela ? m_tabela->FindField(campo) : nullptr;
    if (f && (f->DataType == FieldType::Date || f->DataType == FieldType::DateTime) && !LeDataDMA(valor)) {
        MessageDlg(tr("Data Inválida!") + '\n' + tr("Estilo válido : DD/MM/AAAA"), MsgDlgType::mtError, mbOK);
        return false;
    }
    return true;
}

// Checks no syntax: a missing connector or an unbalanced parenthesis is accepted here and surfaces
// only in the trial run of Monta. The memo is rebuilt from the whole list, so it cannot drift from
// Criterio.
void TF_FiltroGlobal::Acrescenta(const ItemCriterio &item)
{
    Criterio << item;
    MemoWhere->setPlainText(TextoCriterio(Criterio));
}

void TF_FiltroGlobal::Comparacao(const QString &operador, const QString &titulo)
{
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        MessageDlg(tr("Selecione um campo disponível!"), MsgDlgType::mtError, mbOK);
        return;
    }
    QString valor;
    // The tests run in this order so that cancelling or leaving the value empty ends quietly, and
    // the date message appears only for a value really typed.
    if (!InputQuery(titulo, campo, valor) || valor.isEmpty() || !FormataValor(campo, valor))
        return;
    Acrescenta({ItemCriterio::Condicao, campo, operador, valor, {}});
}

// Differs from Comparacao in two ways: a missing field raises Error instead of showing a message
// here, and an empty value is accepted.
void TF_FiltroGlobal::Semelhanca(const QString &operador, const QString &titulo)
{
    const QString campo = CampoSelecionado();
    if (campo.isEmpty())
        throw Error(tr("Nenhum campo foi selecionado !"));
    QString valor;
    // The title is a button caption, whose '&' marks the shortcut key and would otherwise show in
    // the prompt.
    if (!InputQuery(QString(titulo).remove('&'), campo, valor))
        return;
    Acrescenta({ItemCriterio::Condicao, campo, operador, valor.trimmed(), {}});
}

// Both ends are collected before anything is added, so cancelling or failing at the second prompt
// leaves Criterio as it was.
void TF_FiltroGlobal::Periodo()
{
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        MessageDlg(tr("Selecione um campo disponível!"), MsgDlgType::mtError, mbOK);
        return;
    }
    QString inicio, fim;
    if (!InputQuery(tr("Valor Inicial"), campo, inicio) || !FormataValor(campo, inicio))
        return;
    if (!InputQuery(tr("Valor Final"), campo, fim) || !FormataValor(campo, fim))
        return;
    Acrescenta({ItemCriterio::Condicao, campo, QStringLiteral("ENTRE"), inicio, fim});
}

QStringList TF_FiltroGlobal::Ordem() const
{
    QStringList ordem;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        ordem << ListFieldOrderSelect->item(i)->text();
    return ordem;
}

void TF_FiltroGlobal::SetOrdem(const QStringList &ordem)
{
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(ordem);
}

// To be called after the new statement has been set in consulta, since it fills the parameters of
// that text: first the values the list had when Filtro was called, then those of the criterion.
void TF_FiltroGlobal::AtribuiParametros(Query &consulta) const
{
    DevolveParametros(consulta, ParametersValues);
    AtribuiValores(consulta, ResultParams);
}

// Turns Criterio and the sort order into the final statement. Failures leave by exception, so
// B_OKClick does not reach done and the dialog stays open for correction.
void TF_FiltroGlobal::Monta()
{
    if (!m_tabela)
        throw Error(tr("Filtro sem tabela."));
    // Named after the statement as first shown, so the same criterion gives the same text.
    QStringList usados = NomesParametros(QStringList{SQL_MAINTABLE, CONDICAO_EXTRA});
    std::vector<ValorCriterio> valores;
    QString criterio;
    try {
        for (const ItemCriterio &i : Criterio) {
            if (i.tipo != ItemCriterio::Condicao) {
                criterio += ligacao(i.tipo);
                continue;
            }
            // The same usados list, seeded with the names in the base statement and in
            // CONDICAO_EXTRA, goes to each condition, so that new parameter names can be kept
            // apart from existing ones.
            const CriterioSql c =
                MontaCriterio(CampoDaConsulta(*m_tabela, i.campo), i.operador, i.valor1, i.valor2, usados);
            criterio += ' ' + c.sql;
            valores.insert(valores.end(), c.valores.begin(), c.valores.end());
        }
    } catch (const DataInvalida &) {
        MessageDlg(tr("Data Inválida!") + '\n' + tr("Estilo válido : DD/MM/AAAA"), MsgDlgType::mtError, mbOK);
        Abort();
    }

    QString condicao;
    const bool temCriterio = !criterio.trimmed().isEmpty(), temExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
    // The parentheses keep an OR inside its own part. With the criterion A OR B and the extra
    // condition C, the result is (A OR B) AND (C); without them AND would bind first and give A OR
    // (B AND C).
    if (temCriterio && temExtra)
        condicao = '(' + criterio + ") AND (" + CONDICAO_EXTRA + ')';
    else if (temCriterio)
        condicao = '(' + criterio + ')';
    else if (temExtra)
        condicao = '(' + CONDICAO_EXTRA + ')';

    QStringList ordem;
    for (const QString &entrada : Ordem()) {
        // The suffix is cut off before the field lookup and put back outside the quoted name, so
        // "NOME desc" sorts by the field NOME in descending order.
        const bool desc = entrada.endsWith(Desc);
        const QString campo = desc ? entrada.chopped(Desc.size()) : entrada;
        ordem << EntreAspas(CampoDaConsulta(*m_tabela, campo).FieldName) + (desc ? Desc : QString());
    }
    const QString classificacao =
        ordem.isEmpty() ? QString() : MarcadorOrderBy + " order by " + ordem.join(QStringLiteral(", "));

    // As a derived table, the list's statement may have its own WHERE or GROUP BY, and the new
    // condition still applies to its result columns.
    const QString base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    // 1 = 0 makes the trial return no rows, while the database still has to parse the whole
    // statement with its condition and order. Apart from that it equals resultado.
    const QString teste =
        base + (condicao.isEmpty() ? " where 1 = 0" : " where " + condicao + " and 1 = 0") + classificacao;
    const QString resultado = base + (condicao.isEmpty() ? QString() : " where " + condicao) + classificacao;

    Query1->Close();
    Query1->SQL.SetText(teste);
    DevolveParametros(*Query1, ParametersValues);
    AtribuiValores(*Query1, valores);
    QString erro;
    if (!TestaConsulta(*Query1, &erro)) {
        MessageDlg(tr("Erro no filtro!") + '\n' + tr("Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.") + '\n'
                       + erro,
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    // Reached only after a successful trial; until then both results stay empty, as Filtro left
    // them.
    ResultCommand = resultado;
    ResultParams = valores;
}

void TF_FiltroGlobal::B_OKClick(QObject *)
{
    Monta();
    done(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(QObject *) { done(mrCancel); }

void TF_FiltroGlobal::SpeedButton1Click(QObject *)
{
    Criterio.clear();
    MemoWhere->clear();
}

// Goes back to the criterion that was there when Filtro was called. The sort order is not touched.
void TF_FiltroGlobal::SpeedButton2Click(QObject *)
{
    Criterio = m_criterioInicial;
    MemoWhere->setPlainText(TextoCriterio(Criterio));
}

void TF_FiltroGlobal::B_adicionaClick(QObject *)
{
    QListWidgetItem *item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString campo = item->text();
    // takeItem hands the item over to the caller, hence the delete. The text was copied first
    // because item is invalid afterwards.
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? campo + Desc : campo);
}

void TF_FiltroGlobal::B_RemoveClick(QObject *)
{
    QListWidgetItem *item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    // The bare name goes back to the available fields, at the end of the list and not at its
    // former place.
    QString campo = item->text();
    if (campo.endsWith(Desc))
        campo.chop(Desc.size());
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    ListFieldOrder->addItem(campo);
}

// MainTable needs its fields at this point, because they fill both lists. Its address is kept in
// m_tabela, so it must stay alive while the dialog works.
QString TF_FiltroGlobal::Filtro(Query &MainTable, bool Oculto)
{
    m_tabela = &MainTable;
    m_aplicado = false;
    ParametersValues = GuardaParametros(MainTable);
    ParametersCount = int(ParametersValues.size());
    ResultCommand.clear();
    ResultParams.clear();

    const QStringList escolhidos = Ordem();
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    for (int i = 0; i < MainTable.FieldCount(); ++i) {
        const QString nome = MainTable.Fields(i).FieldName;
        ListFieldWhere->addItem(nome);
        // A field already used for sorting is not offered again, in either direction: "NOME desc"
        // among the chosen entries keeps NOME out.
        if (!escolhidos.contains(nome) && !escolhidos.contains(nome + Desc))
            ListFieldOrder->addItem(nome);
    }
    m_criterioInicial = Criterio;
    MemoWhere->setPlainText(TextoCriterio(Criterio));

    if (Oculto) {
        // When Monta fails it throws, so m_aplicado remains false and the exception reaches the
        // caller of Filtro.
        Monta();
        m_aplicado = true;
    } else {
        m_aplicado = ShowModal() == mrOk;
    }
    return m_aplicado ? ResultCommand : MainTable.SQL.Text();
}
