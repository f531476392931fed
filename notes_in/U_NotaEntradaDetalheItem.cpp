/*
 * Drives the item dialog of an entry note: an edit's exit reads the code or number just typed from
 * the current row and writes the descriptions, totals or tax values that follow from it, through
 * poe. A lookup button goes through escolhe, which stores the choice and runs the same exit, so
 * typing and choosing end alike. The events are lambdas that call virtual methods, which lets the
 * species dialog reuse this class with Especie set and override what differs. FormShow fills the
 * defaults of a new free item and sets which rates are open at the start.
 */
#include "notes_in/U_NotaEntradaDetalheItem.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "notes_in/ItemNota.h"
#include "notes_in/U_NotaEntradaDetalhe.h"

#include <QTabWidget>

using namespace orvik;
using namespace orvik::notas_entrada;

// Set in the public constructor; the protected one, used for species lines, leaves it alone.
TF_NotaEntradaDetalheItem *F_NotaEntradaDetalheItem = nullptr;

TF_NotaEntradaDetalheItem::TF_NotaEntradaDetalheItem(TF_NotaEntradaDetalhe *editor)
    : TF_NotaEntradaDetalheItem(editor, editor->DS_ItemNota, false)
{
    F_NotaEntradaDetalheItem = this;
    // These handlers are wired here and not in ligaEventos, so they apply to the free item only;
    // the species dialog wires its own for the unit value.
    DBEdit_Unidade->OnExit = [this](QObject *s) { DBEdit_UnidadeExit(s); };
    B_Unidade->OnClick = [this](QObject *s) { B_UnidadeClick(s); };
    DBEdit_ValorUnitario->OnExit = [this](QObject *s) { DBEdit_ValorUnitarioExit(s); };
    // The three ICMS edits share one exit, which recomputes the line's total.
    for (TDBEdit *e : {DBEdit_AliquotaICMS, DBEdit_ReducaoICMS, DBEdit_AliquotaICMS2})
        e->OnExit = [this](QObject *s) { DBEdit_AliquotaICMSExit(s); };
    DBEdit_AliquotaIPI->OnExit = [this](QObject *s) { DBEdit_AliquotaIPIExit(s); };
    DBEdit_Classificacao->OnExit = [this](QObject *s) { DBEdit_ClassificacaoExit(s); };
    B_Classificacao->OnClick = [this](QObject *s) { B_ClassificacaoClick(s); };
}

TF_NotaEntradaDetalheItem::TF_NotaEntradaDetalheItem(TF_NotaEntradaDetalhe *editor, DataSource *item, bool especie)
    : TCF_NotaEntradaDetalheItem(editor, item, especie), Editor(editor)
{
    // Runs before the body of a derived constructor. The lambdas call through this only when an
    // event fires, and by then the overrides are in force.
    ligaEventos();
}

TF_NotaEntradaDetalheItem::~TF_NotaEntradaDetalheItem()
{
    // The test keeps a dialog being destroyed from clearing the pointer of another one created
    // after it.
    if (F_NotaEntradaDetalheItem == this)
        F_NotaEntradaDetalheItem = nullptr;
}

void TF_NotaEntradaDetalheItem::ligaEventos()
{
    // The exits and lookups both kinds share; the dispatch reaches the kind's own.
    DBEdit_SituacaoICMS->OnExit = [this](QObject *s) { DBEdit_SituacaoICMSExit(s); };
    B_SituacaoICMS->OnClick = [this](QObject *s) { B_SituacaoICMSClick(s); };
    DBEdit_SituacaoIPI->OnExit = [this](QObject *s) { DBEdit_SituacaoIPIExit(s); };
    B_SituacaoIPI->OnClick = [this](QObject *s) { B_SituacaoIPIClick(s); };
    DBEdit_BaseCredito->OnExit = [this](QObject *s) { DBEdit_BaseCreditoExit(s); };
    B_BaseCredito->OnClick = [this](QObject *s) { B_BaseCreditoClick(s); };
    DBEdit_TipoCredito->OnExit = [this](QObject *s) { DBEdit_TipoCreditoExit(s); };
    B_TipoCredito->OnClick = [this](QObject *s) { B_TipoCreditoClick(s); };
    DBEdit_SituacaoPisCofins->OnExit = [this](QObject *s) { DBEdit_SituacaoPisCofinsExit(s); };
    B_SituacaoPisCofins->OnClick = [this](QObject *s) { B_SituacaoPisCofinsClick(s); };
    DBEdit_AliquotaPis->OnExit = [this](QObject *s) { DBEdit_AliquotaPisExit(s); };
    DBEdit_AliquotaCofins->OnExit = [this](QObject *s) { DBEdit_AliquotaCofinsExit(s); };
}

bool TF_NotaEntradaDetalheItem::editando() const
{
    // False without a dataset and while the row is only browsed; poe then does nothing.
    return MainTable && (MainTable->State() == DataSetState::Insert || MainTable->State() == DataSetState::Edit);
}

void TF_NotaEntradaDetalheItem::poe(const char *campo, const QVariant &valor)
{
    if (!editando())
        return;
    // Both the null flag and the text are compared, so null and an empty string count as
    // different, while an equal value is not written again. An exit that finds nothing new thus
    // makes no write to the row.
    Field &f = MainTable->FieldByName(campo);
    if (f.IsNull() == valor.isNull() && f.Value().toString() == valor.toString())
        return;
    f.SetValue(valor);
}

// Species lines override this because their total sits in a field of another name, VALOR_TOTAL.
double TF_NotaEntradaDetalheItem::total() const { return MainTable->FieldByName("Valor Total").AsFloat(); }

void TF_NotaEntradaDetalheItem::habilita(std::initializer_list<QWidget *> edits, bool habilitado)
{
    // Null entries are skipped, so a list may hold an edit that was not created.
    for (QWidget *e : edits)
        if (e)
            HabilitaCampo(e, habilitado ? 1 : 0);
}

void TF_NotaEntradaDetalheItem::FormShow(QObject *Sender)
{
    TCF_NotaEntradaDetalheItem::FormShow(Sender);
    Query &q = *MainTable;
    if (q.State() == DataSetState::Insert && !Especie) {
        // Defaults for a new free item only; species lines and stored rows keep what they have.
        // They come before the two exits below, which look up the descriptions of the codes 2 and
        // 6 just written.
        q.FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").SetAsFloat(2);
        q.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").SetAsFloat(6);
        q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("0"));
        q.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetAsString(QStringLiteral("0"));
        for (const char *c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "CRED_PRESUMIDO_PISCOFINS",
                              "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS"})
            q.FieldByName(c).SetAsFloat(0);
        DBEdit_BaseCreditoExit(DBEdit_BaseCredito);
        DBEdit_TipoCreditoExit(DBEdit_TipoCredito);
    }
    PageControl1->setCurrentWidget(TS_ICMS);
    // The rates of the situations already chosen, without touching the values.
    const SituacaoItem icms = SituacaoIcms(q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    // When no situation is found for the code, the three edits keep their state.
    if (!Especie && icms.existe)
        habilita({DBEdit_AliquotaICMS, DBEdit_ReducaoICMS, DBEdit_AliquotaICMS2}, icms.tipo == 1);
    const SituacaoItem ipi = SituacaoIpi(q.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString());
    habilita({DBEdit_AliquotaIPI}, ipi.tipo == 1);
    const SituacaoItem pis = SituacaoPisCofins(q.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
    // Only type 2 locks the four edits. The amounts in the row stay as stored, unlike in
    // aplicaPisCofins, which zeroes them.
    if (pis.existe)
        habilita({DBEdit_AliquotaPis, DBEdit_AliquotaCofins, DBEdit_ValorPis, DBEdit_ValorCofins}, pis.tipo != 2);
}

// ---------------------------------------------------------------- exits

void TF_NotaEntradaDetalheItem::DBEdit_UnidadeExit(QObject *)
{
    poe("DESCRICAO_UNIDADE_MEDIDA", DescricaoUnidade(MainTable->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()));
}

namespace {
double totalDe(const Query &q)
{
    // The unit code is passed along with both quantity and weight, so these must be in the row
    // before the total is asked for.
    return TotalItemNota(q.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), q.FieldByName("QUANTIDADE").AsFloat(),
                         q.FieldByName("PESO").AsFloat(), q.FieldByName("VALOR_UNITARIO").AsFloat());
}
} // namespace

void TF_NotaEntradaDetalheItem::DBEdit_ValorUnitarioExit(QObject *)
{
    // A record that RegistroFoiAlterado reports as unchanged keeps its stored total. The PIS base
    // is copied from Valor Total afterwards, so it has to follow this step to pick up the new
    // figure.
    if (RegistroFoiAlterado(MainTable))
        poe("Valor Total", totalDe(*MainTable));
    poe("BASE_CALCULO_PIS", MainTable->FieldByName("Valor Total").Value());
}

void TF_NotaEntradaDetalheItem::DBEdit_AliquotaICMSExit(QObject *)
{
    if (RegistroFoiAlterado(MainTable))
        poe("Valor Total", totalDe(*MainTable));
}

void TF_NotaEntradaDetalheItem::DBEdit_SituacaoICMSExit(QObject *)
{
    // The description is written before the test for existence, so it follows the code in either
    // case; the rates stay untouched when the code is not found. Type 1 opens the rate edits,
    // another type locks them and zeroes ALIQUOTA_ICMS.
    const SituacaoItem s = SituacaoIcms(MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    poe("DESCRICAO_SITUACAO_TRIBUTARIA", s.descricao);
    if (!s.existe)
        return;
    habilita({DBEdit_AliquotaICMS, DBEdit_ReducaoICMS, DBEdit_AliquotaICMS2}, s.tipo == 1);
    if (s.tipo != 1)
        poe("ALIQUOTA_ICMS", 0.0);
}

void TF_NotaEntradaDetalheItem::DBEdit_SituacaoIPIExit(QObject *)
{
    const QString codigo = MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString();
    const SituacaoItem s = SituacaoIpi(codigo);
    poe("DESCRICAO_SITUACAO_IPI", s.descricao);
    // Species lines skip this check; their dialog disables the edit and its lookup button.
    if (!Especie)
        ValidaSituacaoIpi(codigo);
    habilita({DBEdit_AliquotaIPI}, s.tipo == 1);
    // The two kinds keep the rate in different fields, so the zero must go to the one that belongs
    // to the row.
    if (s.tipo != 1)
        poe(Especie ? "ALIQUOTA_IPI_NFE" : "ALIQUOTA_IPI", 0.0);
}

void TF_NotaEntradaDetalheItem::DBEdit_AliquotaIPIExit(QObject *)
{
    // A total of 1000 with a rate of 5 gives a VALOR_IPI of 50. A record not reported as changed
    // keeps its stored amount.
    if (RegistroFoiAlterado(MainTable))
        poe("VALOR_IPI", total() * MainTable->FieldByName("ALIQUOTA_IPI").AsFloat() / 100);
}

void TF_NotaEntradaDetalheItem::DBEdit_ClassificacaoExit(QObject *)
{
    poe("DESCRICAO_CLASSIFICACAO_FISCAL",
        DescricaoClassificacao(MainTable->FieldByName("CODIGO_CLASSIFICACAO_FISCAL").AsString()));
}

void TF_NotaEntradaDetalheItem::DBEdit_BaseCreditoExit(QObject *)
{
    poe("DESCRICAO_BASE_CREDITO", DescricaoBaseCredito(MainTable->FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").AsString()));
}

void TF_NotaEntradaDetalheItem::DBEdit_TipoCreditoExit(QObject *)
{
    const QString codigo = MainTable->FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").AsString();
    if (!codigo.trimmed().isEmpty())
        poe("DESCRICAO_TIPO_CREDITO", DescricaoTipoCredito(codigo));
}

void TF_NotaEntradaDetalheItem::aplicaPisCofins(bool zera)
{
    habilita({DBEdit_AliquotaPis, DBEdit_AliquotaCofins, DBEdit_ValorPis, DBEdit_ValorCofins}, !zera);
    // Unlocking stops here: the rates and values already in the row are kept.
    if (!zera)
        return;
    for (const char *c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
        poe(c, 0.0);
    if (Especie)
        poe("CRED_PRESUMIDO_PISCOFINS", 0.0);
}

void TF_NotaEntradaDetalheItem::DBEdit_SituacaoPisCofinsExit(QObject *)
{
    const SituacaoItem s = SituacaoPisCofins(MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
    // A situation counts only if it exists and its operacao is E. Otherwise the description is
    // cleared with a null QString, and the locks and amounts stay as they were.
    const bool entrada = s.existe && s.operacao == QLatin1String("E");
    poe("DESCRICAO_SITUACAO_PIS", entrada ? s.descricao : QString());
    if (entrada)
        aplicaPisCofins(s.tipo == 2);
}

void TF_NotaEntradaDetalheItem::DBEdit_AliquotaPisExit(QObject *)
{
    // total() is virtual, so this serves both kinds: 2000 at 1.5 gives 30. There is no test for a
    // changed record, so leaving the rate edit of a row being edited replaces a value typed by
    // hand.
    poe("VALOR_PIS_NFE", total() * MainTable->FieldByName("ALIQUOTA_PERCENTUAL_PIS").AsFloat() / 100);
}

void TF_NotaEntradaDetalheItem::DBEdit_AliquotaCofinsExit(QObject *)
{
    poe("VALOR_COFINS_NFE", total() * MainTable->FieldByName("ALIQUOTA_PERCENTUAL_COFINS").AsFloat() / 100);
}

// ---------------------------------------------------------------- lookups

void TF_NotaEntradaDetalheItem::escolhe(const QStringList &sql, const char *campo,
                                        void (TF_NotaEntradaDetalheItem::*saida)(QObject *), QWidget *edit,
                                        const QString &ordem)
{
    // A null result leaves the row and its state alone.
    const QVariant v = F_PesquisaGlobal5->Open(sql.join('\n'), 1, 2, 3, pgWordSearch, ordem);
    if (v.isNull() || !MainTable)
        return;
    // The row must be in edit state before the write, since the poe calls in the exit do nothing
    // otherwise. A row already in Insert stays in it.
    if (!editando())
        MainTable->Edit();
    // The exit that follows is called through a member pointer. As the exits are virtual, a
    // species dialog runs its own version, for example of DBEdit_SituacaoICMSExit.
    MainTable->FieldByName(campo).SetValue(v);
    (this->*saida)(edit);
}

void TF_NotaEntradaDetalheItem::B_UnidadeClick(QObject *)
{
    escolhe(SqlPesquisaUnidade(), "CODIGO_UNIDADE_MEDIDA", &TF_NotaEntradaDetalheItem::DBEdit_UnidadeExit,
            DBEdit_Unidade);
}

void TF_NotaEntradaDetalheItem::B_SituacaoICMSClick(QObject *)
{
    escolhe(SqlPesquisaSituacaoIcms(), "CODIGO_SITUACAO_TRIBUTARIA", &TF_NotaEntradaDetalheItem::DBEdit_SituacaoICMSExit,
            DBEdit_SituacaoICMS);
}

void TF_NotaEntradaDetalheItem::B_SituacaoIPIClick(QObject *)
{
    escolhe(SqlPesquisaSituacaoIpi(), "SITUACAO_TRIBUTARIA_IPI", &TF_NotaEntradaDetalheItem::DBEdit_SituacaoIPIExit,
            DBEdit_SituacaoIPI);
}

void TF_NotaEntradaDetalheItem::B_ClassificacaoClick(QObject *)
{
    escolhe(SqlPesquisaClassificacao(), "CODIGO_CLASSIFICACAO_FISCAL",
            &TF_NotaEntradaDetalheItem::DBEdit_ClassificacaoExit, DBEdit_Classificacao);
}

void TF_NotaEntradaDetalheItem::B_BaseCreditoClick(QObject *)
{
    // This lookup gives escolhe an ordem, which goes unchanged to the search; the unit lookup
    // leaves it empty.
    escolhe(SqlPesquisaBaseCredito(), "CODIGO_BASE_CREDITO_PISCOFINS", &TF_NotaEntradaDetalheItem::DBEdit_BaseCreditoExit,
            DBEdit_BaseCredito, QStringLiteral("Código"));
}

void TF_NotaEntradaDetalheItem::B_TipoCreditoClick(QObject *)
{
    escolhe(SqlPesquisaTipoCredito(), "CODIGO_TIPO_CREDITO_PISCOFINS", &TF_NotaEntradaDetalheItem::DBEdit_TipoCreditoExit,
            DBEdit_TipoCredito, QStringLiteral("Código"));
}

void TF_NotaEntradaDetalheItem::B_SituacaoPisCofinsClick(QObject *)
{
    // The choice goes to SITUACAO_TRIBUTARIA_PIS, the one code from which the exit settles the
    // rates and values of both PIS and COFINS.
    escolhe(SqlPesquisaSituacaoPisCofins(), "SITUACAO_TRIBUTARIA_PIS",
            &TF_NotaEntradaDetalheItem::DBEdit_SituacaoPisCofinsExit, DBEdit_SituacaoPisCofins, QStringLiteral("Código"));
}
