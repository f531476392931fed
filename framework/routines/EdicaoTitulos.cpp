/*
 * Fills the origin radio group, overwrites a title row with values already stored, and decides
 * whether a typed issue date is allowed. The date functions build on each other:
 * ConfereDataEmissaoAvulsa first asks HabilitarDataEmissao, and both take the number of days from
 * DiasEmissaoAvulso, which looks it up again on each call.
 */
#include "framework/routines/EdicaoTitulos.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <vector>

namespace orvik {

namespace {
QString tr(const char *text) { return QCoreApplication::translate("EdicaoTitulos", text); }
} // namespace

void TOrigemTituloRadioGroup::Preenche(const char *contexto, std::span<const ItemOrigem> itens, bool academico,
                                       int colunas, DataSource *titulos)
{
    std::vector<const char *> captions;
    QStringList codigos;
    // Caption and code are added together, so the same position in both lists is the same item.
    // Leaving out an academic item moves the later ones up.
    for (const ItemOrigem &i : itens)
        if (academico || !i.academico) {
            captions.push_back(i.caption);
            codigos << QLatin1String(i.codigo);
        }
    SetItemCaptions(this, contexto, captions);
    SetValues(codigos);
    SetColumns(colunas);
    SetDataSource(titulos);
    SetDataField(QStringLiteral("ORIGEM"));
}

void TOrigemTituloRadioGroup::HabilitaItem(int indice, bool habilitado)
{
    const QList<QAbstractButton *> botoes = findChildren<QAbstractButton *>();
    if (indice >= 0 && indice < botoes.size())
        botoes[indice]->setEnabled(habilitado);
}

void TOrigemTituloRadioGroup::userChanged()
{
    TDBRadioGroup::userChanged();
    // The record is updated first, so OnUserClick already finds the new origin in it.
    UpdateRecord();
    if (OnUserClick)
        Guard(this, [&] { OnUserClick(this); });
}

void TomaValoresGravados(Query &q, const QVariantMap &lido)
{
    // Takes the handlers off and puts them back in the destructor, so they return on an exception
    // too, and only after the Cancel in the catch block.
    struct Eventos {
        Query &q;
        Query::Event antes, depois, edicao;
        explicit Eventos(Query &qq) : q(qq), antes(qq.BeforePost), depois(qq.AfterPost), edicao(qq.AfterEdit)
        {
            q.BeforePost = nullptr;
            q.AfterPost = nullptr;
            q.AfterEdit = nullptr;
        }
        ~Eventos()
        {
            q.BeforePost = antes;
            q.AfterPost = depois;
            q.AfterEdit = edicao;
        }
    } eventos(q);
    const bool editava = q.State() != DataSetState::Browse;
    // Must be worked out before the fields are set, since those values would themselves count as
    // changes. A row being inserted is never clean.
    const bool limpo = !editava || (q.State() == DataSetState::Edit && !::RegistroFoiAlterado(&q));
    if (!editava)
        q.Edit();
    try {
        // Names the query does not have, and calculated fields, are passed over.
        for (auto it = lido.cbegin(); it != lido.cend(); ++it)
            if (Field *f = q.FindField(it.key()); f && !f->Calculated)
                f->SetValue(it.value());
        if (limpo) {
            q.RefreshRecord();
            if (editava)
                q.Edit();
        }
    } catch (...) {
        // Only an edit begun here is cancelled; one that was already open stays open.
        if (!editava)
            q.Cancel();
        throw;
    }
}

int DiasEmissaoAvulso()
{
    return ::RetornaValorCampo(QStringLiteral("ORVIK_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                               QStringLiteral("NOME"), {}, QStringLiteral("p$dias_emissao_titulo_avulso"))
        .toInt();
}

bool HabilitarDataEmissao(Query &titulos)
{
    // The parameter is looked up last, only for a new title with a "D" origin.
    return titulos.State() == DataSetState::Insert &&
           titulos.FieldByName(QStringLiteral("ORIGEM")).AsString().startsWith(u'D') && DiasEmissaoAvulso() > 0;
}

bool ConfereDataEmissaoAvulsa(Query &titulos, const QDate &hoje)
{
    if (!HabilitarDataEmissao(titulos))
        return false;
    const QDate primeira = hoje.addDays(-DiasEmissaoAvulso());
    const QDate emissao = titulos.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
    // Both ends count: with 5 days and today 10/03/2024, 05/03 to 10/03 pass. An empty date is not
    // valid and gets the warning.
    if (emissao.isValid() && emissao >= primeira && emissao <= hoje)
        return true;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    MessageBox(tr("Data de Emissão não permitida!") + u'\r' + tr(" Informe uma data entre ") +
                   primeira.toString(formato) + tr(" e ") + hoje.toString(formato),
               tr("Atenção"), MB_OK | MB_ICONWARNING);
    // Does not return, so no value is needed after it.
    Abort();
}

} // namespace orvik
