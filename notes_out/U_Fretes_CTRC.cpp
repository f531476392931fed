/*
 * Lists freight bills by company, state and period and runs the actions on them: entry through the
 * detail form, deletion, cancelling, release, printing, manifests and titles. FiltrarTipo reloads
 * the list from the filter controls, and the open and scroll hooks keep the buttons in step with
 * the current row. Printing and the release for issue share a path: EtapaTitulos decides the
 * bill's class and collects the title data in members of this form, then GerarTitulosFrete reads
 * them and calls the database package bill by bill. Saving a bill passes through
 * Q_FretesBeforePost, which fills in values and aborts the post at the first refusal.
 */
#include "notes_out/U_Fretes_CTRC.h"

#include "framework/db/Database.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/RDprint.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/FreteSql.h"
#include "notes_out/ImpressaoFrete.h"
#include "notes_out/ImpressaoManifesto.h"
#include "notes_out/ListasFrete.h"
#include "notes_out/U_ManifestoCarga.h"

#include <QCoreApplication>
#include "notes_out/U_Fretes_CTRC_Detalhe.h"
#include "notes_out/U_Fretes_CTRC_Titulo.h"

using namespace orvik;
using notes_out::Executa;

TF_Fretes_CTRC *F_Fretes_CTRC = nullptr;

namespace {

// Translation context of the captions set in HabilitaBotoes. It must equal the context in their
// QT_TRANSLATE_NOOP marks, or the lookup finds no translation.
constexpr const char *kContexto = "TCF_Fretes_CTRC";

// Detail tabs that the checks bring to the front.
constexpr int kAbaCtrc = 0;
constexpr int kAbaAdicionais = 1;
constexpr int kAbaNota = 2;

// Null and blank text count as missing, but a 0 does not: a key of 0 passes here and fails in
// VazioOuZero.
bool Vazio(const Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// Keys given as 0 count as missing in the second chain of checks.
bool VazioOuZero(const Field &f)
{
    return Vazio(f) || f.AsFloat() == 0;
}

// A title code as the package takes it: empty gives `vazio`; anything else
// must be a number.
QVariant Numero(const QString &texto, const QVariant &vazio)
{
    // Blank text gives `vazio` and "12.5" gives 12.5. The conversion uses the C locale, so "12,5"
    // throws just as "abc" does.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return vazio;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw Error(QCoreApplication::translate("TF_Fretes_CTRC", "'%1' não é um valor numérico válido").arg(t));
    return v;
}

} // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC(QWidget *owner) : TCF_Fretes_CTRC(owner)
{
    F_Fretes_CTRC = this;
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    B_Print->OnClick = [this](QObject *s) { B_PrintClick(s); };
    B_Visualiza->OnClick = [this](QObject *s) { B_VisualizaClick(s); };
    B_Cancelar->OnClick = [this](QObject *s) { B_CancelarClick(s); };
    B_Liberar->OnClick = [this](QObject *s) { B_LiberarClick(s); };
    B_Manifesto->OnClick = [this](QObject *s) { B_ManifestoClick(s); };
    B_Imprime_Manifesto->OnClick = [this](QObject *s) { B_Imprime_ManifestoClick(s); };
    B_Liberar_Emissao->OnClick = [this](QObject *s) { B_Liberar_EmissaoClick(s); };
    Q_Fretes->AfterInsert = [this](Query &q) { Q_FretesAfterInsert(q); };
    Q_Fretes->BeforePost = [this](Query &q) { Q_FretesBeforePost(q); };
    Q_Fretes->AfterScroll = [this](Query &) { HabilitaBotoes(); };
    // The formats are put on again after every open. FindField lets a column that the query lacks
    // be passed over.
    Q_Fretes->AfterOpen = [this](Query &q) {
        for (const char *campo : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
            if (Field *f = q.FindField(QLatin1String(campo)))
                f->DisplayFormat = QStringLiteral(",0.00");
        HabilitaBotoes();
    };
    notes_out::PreparaGradeSituacoes(*this, *DBGrid1, 'P');
    Combo_Empresa->OnClick = [this](QObject *) { FiltrarTipo(); };
    Combo_Empresa->OnExit = [this](QObject *) { CarregaParametros(); };
    Date_Final->OnExit = [this](QObject *) { FiltrarTipo(); };
    for (TCheckBox *cb : {CB_Pendentes, CB_Impressos, CB_Cancelados})
        cb->OnClick = [this](QObject *) { FiltrarTipo(); };
}

void TF_Fretes_CTRC::FormCreate(QObject *Sender)
{
    TCF_Fretes_CTRC::FormCreate(Sender);
    MainTable = Q_Fretes;
    Faturamento = false;
    // Starts false so that FormShow sets the default company and dates; code that fills those
    // filters itself must set it after creation and before showing.
    editar_frete = false;
}

void TF_Fretes_CTRC::FormShow(QObject *Sender)
{
    TCF_Fretes_CTRC::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    // When the flag is set, the company and dates already in the controls are kept. Otherwise the
    // list starts on the current company and on today by the server's clock.
    if (!editar_frete) {
        Combo_Empresa->SetKeyValue(RetornaEmpresaCorrente());
        const QDate hoje = RetornaDataHoraServidor().date();
        Date_Inicial->SetDate(hoje);
        Date_Final->SetDate(hoje);
    }
    // The company must be set before this, because the parameters are read for it. The list must
    // be opened after it, because its open hook runs HabilitaBotoes, which reads the parameters.
    CarregaParametros();
    B_Liberar_Emissao->setVisible(ParametroInt("UTILIZA_CTE", 1));
    FiltrarTipo();
}

int TF_Fretes_CTRC::EmpresaSelecionada() const
{
    return Combo_Empresa->KeyValue().toInt();
}

void TF_Fretes_CTRC::CarregaParametros()
{
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetValue(EmpresaSelecionada());
    Q_Parametros->Open();
}

// Without a parameters row the answer is false for any value, so a question for 1 and a question
// for 2 can both fail. Callers must not take "not 1" to mean "2".
bool TF_Fretes_CTRC::ParametroInt(const char *coluna, int valor) const
{
    return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
           Q_Parametros->FieldByName(QLatin1String(coluna)).AsInteger() == valor;
}

void TF_Fretes_CTRC::FiltrarTipo()
{
    // The query is closed to take new values and reopened at the end, which triggers
    // HabilitaBotoes. A cleared box sends a blank in place of its state letter, so each parameter
    // has a value even with no box checked.
    Q_Fretes->Close();
    Q_Fretes->ParamByName("Pendentes").SetValue(CB_Pendentes->Checked() ? "P" : " ");
    Q_Fretes->ParamByName("Impressos").SetValue(CB_Impressos->Checked() ? "I" : " ");
    Q_Fretes->ParamByName("Cancelados").SetValue(CB_Cancelados->Checked() ? "C" : " ");
    Q_Fretes->ParamByName("EMPRESA").SetValue(EmpresaSelecionada());
    Q_Fretes->ParamByName("DATA_INICIAL").SetValue(Date_Inicial->Date());
    Q_Fretes->ParamByName("DATA_FINAL").SetValue(Date_Final->Date());
    Q_Fretes->Open();
}

void TF_Fretes_CTRC::HabilitaBotoes()
{
    // On an empty or closed list the state is an empty string, so the bill is neither pending nor
    // printed and the buttons that depend on those states go off.
    const bool aberta = Q_Fretes->Active() && !Q_Fretes->IsEmpty();
    const QString situacao = aberta ? Q_Fretes->FieldByName("SITUACAO").AsString() : QString();
    const bool pendente = situacao == QLatin1String("P");
    const bool impresso = situacao == QLatin1String("I");

    B_Exclui->setEnabled(pendente && !NO_Delete);
    Exclui1->setEnabled(B_Exclui->isEnabled());

    const bool liberado = aberta && Q_Fretes->FieldByName("LIBERADO").AsInteger() == 1;
    if (!liberado) {
        SetCaption(B_Liberar_Emissao, kContexto, QT_TRANSLATE_NOOP("TCF_Fretes_CTRC", "Libera&r p/ Emissão"));
        B_Liberar_Emissao->setEnabled(true);
    } else {
        SetCaption(B_Liberar_Emissao, kContexto, QT_TRANSLATE_NOOP("TCF_Fretes_CTRC", "Libera&r p/ Alteração"));
        B_Liberar_Emissao->setEnabled(Q_Fretes->FieldByName("SITUACAO_CTE").AsString() == QLatin1String("D"));
    }

    const bool cte = ParametroInt("UTILIZA_CTE", 1);
    // Environment 1 counts only while CT-e is in use, so a company without it takes the second
    // branch whatever its environment parameter says.
    const bool producao = cte && ParametroInt("IDENTIFICACAO_AMBIENTE_CTE", 1);
    if (cte)
        B_Liberar_Emissao->setEnabled(true);
    if (producao) {
        // Printing follows the rule of the companies without CT-e.
        B_Print->setEnabled(pendente);
        for (SpeedButton *b : {B_Visualiza, B_Cancelar, B_Liberar, B_Manifesto, B_Imprime_Manifesto})
            b->setEnabled(false);
    } else {
        // Outside production a pending bill allows printing; a printed one allows release,
        // cancelling and both manifest buttons; a cancelled one allows release alone among these.
        B_Print->setEnabled(pendente);
        B_Liberar->setEnabled(aberta && !pendente);
        if (!cte)
            B_Visualiza->setEnabled(true);
        B_Cancelar->setEnabled(impresso);
        B_Manifesto->setEnabled(impresso);
        B_Imprime_Manifesto->setEnabled(impresso);
    }
    Imprime1->setEnabled(B_Print->isEnabled());
}

// Collects the keys of the selected rows whose state passes `situacao`; without a filter it takes
// them all. Because it returns keys and not row positions, callers can delete, move the cursor or
// reload the list while they work through the result.
QList<qint64> TF_Fretes_CTRC::FretesSelecionados(const std::function<bool(const QString &)> &situacao) const
{
    QList<qint64> chaves;
    const Field &chave = Q_Fretes->FieldByName("ID_FRETE_CTRC");
    const Field &estado = Q_Fretes->FieldByName("SITUACAO");
    for (int recNo : DBGrid1->SelectedRows())
        if (!situacao || situacao(Q_Fretes->ValueAt(recNo, estado).toString()))
            chaves << Q_Fretes->ValueAt(recNo, chave).toLongLong();
    return chaves;
}

bool TF_Fretes_CTRC::ExigeSelecao()
{
    if (Q_Fretes->Active() && !DBGrid1->SelectedRows().isEmpty())
        return true;
    MessageDlg(tr("ATENÇÃO: É necessário selecionar o(s) frete(s) !"), MsgDlgType::mtInformation, mbOK);
    return false;
}

// ---- Entry actions ----

void TF_Fretes_CTRC::ComDetalhe(const std::function<void(TF_Fretes_CTRC_Detalhe &)> &acao)
{
    F_Fretes_CTRC_Detalhe = CreateForm<TF_Fretes_CTRC_Detalhe>(this);
    // Frees the detail form and clears the pointer on every way out, an exception included. The
    // pointer must be set while the action runs, since Recusa uses it to show the field that
    // stopped a save, and null afterwards so that no freed form is used.
    struct Libera {
        TF_Fretes_CTRC *lista;
        ~Libera()
        {
            lista->F_Fretes_CTRC_Detalhe->Free();
            lista->F_Fretes_CTRC_Detalhe = nullptr;
        }
    } libera{this};
    acao(*F_Fretes_CTRC_Detalhe);
}

void TF_Fretes_CTRC::B_NovoClick(QObject *)
{
    ComDetalhe([this](TF_Fretes_CTRC_Detalhe &d) { d.NovoRegistro(*Q_Fretes); });
}

void TF_Fretes_CTRC::B_AlteraClick(QObject *Sender)
{
    TCF_Fretes_CTRC::B_AlteraClick(Sender);
    if (Q_Fretes->Active() && !Q_Fretes->IsEmpty())
        ComDetalhe([this](TF_Fretes_CTRC_Detalhe &d) { d.AlteraRegistro(*Q_Fretes); });
}

void TF_Fretes_CTRC::B_ExcluiClick(QObject *Sender)
{
    TCF_Fretes_CTRC::B_ExcluiClick(Sender);
    ExcluirFretes();
}

void TF_Fretes_CTRC::ExcluirFretes()
{
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // Only pending bills go; a printed or cancelled one stays whatever the selection.
    const QList<qint64> chaves = FretesSelecionados([](const QString &s) { return s == QLatin1String("P"); });
    if (chaves.isEmpty())
        return;
    // Deletions are held in the dataset until ApplyUpdates writes them inside the transaction. If
    // one fails, the transaction is not committed and CancelUpdates brings the rows back to the
    // list before the error goes on.
    Database &db = *Q_Fretes->GetDatabase();
    try {
        Transaction tx(db);
        for (qint64 k : chaves) {
            if (!Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), k))
                continue;
            Q_Fretes->Delete();
        }
        Q_Fretes->ApplyUpdates();
        tx.Commit();
    } catch (...) {
        Q_Fretes->CancelUpdates();
        throw;
    }
    // The held changes are dropped only after the commit; done earlier, a failed commit would
    // leave CancelUpdates nothing to restore.
    Q_Fretes->CommitUpdates();
}

void TF_Fretes_CTRC::Q_FretesAfterInsert(Query &q)
{
    q.FieldByName("NOTA_PROPRIA").SetAsInteger(1);
    q.FieldByName("PROPRIEDADE_RURAL_REMETENTE").SetAsInteger(0);
    q.FieldByName("PROPRIEDADE_RURAL_DESTINATARIO").SetAsInteger(0);
    q.FieldByName("TIPO_VIAGEM").SetAsString(QStringLiteral("I"));
    q.FieldByName("TIPO_CONHECIMENTO").SetAsString(QStringLiteral("N"));
    q.FieldByName("SITUACAO_CTE").SetAsString(QStringLiteral("D"));
    q.FieldByName("TIPO_SERVICO").SetAsInteger(0);
    q.FieldByName("TIPO_FRETE").SetAsString(QStringLiteral("P"));
    // These start at 0 instead of null. With LIBERADO at 0 a new bill is one that HabilitaBotoes
    // offers to release for issue.
    for (const char *c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                          "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
        q.FieldByName(QLatin1String(c)).SetAsInteger(0);
}

// Does not return to its caller: after the message it aborts the post, which is why the checks
// need no return after it. An `aba` of -1 means the cause is not in a field of the detail, so no
// tab is brought forward.
void TF_Fretes_CTRC::Recusa(const QString &msg, int aba, const QString &campo, bool erro)
{
    MessageDlg(msg, erro ? MsgDlgType::mtError : MsgDlgType::mtInformation, mbOK);
    if (F_Fretes_CTRC_Detalhe && aba >= 0)
        F_Fretes_CTRC_Detalhe->MostraCampo(aba, campo);
    Abort();
}

// Runs its steps in a fixed order and stops at the first refusal: the checks for CT-e companies,
// the values stamped on the record, the checks for all companies, the questions the user may
// accept, and the final number. Values set before a refusal stay in the record being edited.
void TF_Fretes_CTRC::Q_FretesBeforePost(Query &q)
{
    // Done before the date checks, so if both dates are empty this copies a null and the missing
    // issue date is refused just below.
    if (Vazio(q.FieldByName("DATA_RETORNO")))
        q.FieldByName("DATA_RETORNO").SetValue(q.FieldByName("DATA_EMISSAO").Value());

    if (Vazio(q.FieldByName("NUMERO_CTRC")))
        Recusa(tr("É necessário Informar o número CTRC!"), kAbaCtrc, "NUMERO_CTRC");
    if (Vazio(q.FieldByName("DATA_EMISSAO")))
        Recusa(tr("É necessário Informar a data de Emissão!"), kAbaCtrc, "DATA_EMISSAO");

    if (ParametroInt("UTILIZA_CTE", 1)) {
        struct Exigido {
            const char *campo;
            const char *mensagem;
            int aba;
        };
        // QT_TR_NOOP merely marks the texts for translation; tr translates them when a message is
        // shown, so the static table does not fix the language. The order of the entries is the
        // order in which the user meets the refusals.
        static const Exigido antes[] = {
            {"ID_CIDADE_COLETA", QT_TR_NOOP("É necessário Informar o Local de Coleta!"), kAbaAdicionais},
            {"TOTAL_FATURA", QT_TR_NOOP("É necessário Informar o Valor da Fatura!"), kAbaNota},
            {"ID_CIDADE_ENTREGA", QT_TR_NOOP("É necessário Informar o Local da Entrega!"), kAbaAdicionais},
            {"ID_ENTIDADE_REMETENTE", QT_TR_NOOP("É necessário Informar dados do Remetente!"), kAbaCtrc},
            {"ID_ENTIDADE_DESTINATARIO", QT_TR_NOOP("É necessário Informar dados do Destinatário!"), kAbaCtrc},
            {"SITUACAO_TRIBUTACAO_ICMS", QT_TR_NOOP("É necessário Informar a Situação Tributária do ICMS!"),
             kAbaCtrc},
        };
        // These checks let a key of 0 pass. An ID_CIDADE_COLETA of 0 gets through here and is
        // refused by the later chain, which treats 0 as missing.
        for (const Exigido &e : antes)
            if (Vazio(q.FieldByName(QLatin1String(e.campo))))
                Recusa(tr(e.mensagem), e.aba, QLatin1String(e.campo));
        const QString situacao = q.FieldByName("SITUACAO_TRIBUTACAO_ICMS").AsString();
        // Finds a row only if the tax situation has a reduction type other than 0. An unknown code
        // finds none and asks for no rate here; the existence check further down refuses it.
        const QVariant reducao = SelectValue(
            "SELECT /*PRG# 14960*/ 1 FROM ORVIK_FIS.SITUACAO_TRIBUTARIA\n"
            " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO AND NVL(CODIGO_TIPO_REDUCAO, 0) <> 0",
            {{"CODIGO", situacao}});
        if (!reducao.isNull() && q.FieldByName("ALIQUOTA_REDUCAO").AsFloat() == 0)
            Recusa(tr("É necessário informar o campo Alíquota de Redução!"), kAbaCtrc, "ALIQUOTA_REDUCAO");
        static const Exigido depois[] = {
            {"CODIGO_NATUREZA_OPERACAO", QT_TR_NOOP("É necessário Informar o CFOP."), kAbaCtrc},
            {"QUEMPAGA", QT_TR_NOOP("É necessário Informar o campo Quem Paga do Frete!"), kAbaCtrc},
            {"CODIGO_VEICULO", QT_TR_NOOP("É necessário Informar o campo Código Veículo!"), kAbaCtrc},
        };
        for (const Exigido &e : depois)
            if (Vazio(q.FieldByName(QLatin1String(e.campo))))
                Recusa(tr(e.mensagem), e.aba, QLatin1String(e.campo));
        const QVariant existe = SelectValue("SELECT /*PRG# 14960*/ 1 FROM ORVIK_FIS.SITUACAO_TRIBUTARIA\n"
                                            " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                                            {{"CODIGO", situacao}});
        if (existe.isNull())
            Recusa(tr("Situação Tributária ICMS inexistente !"), kAbaCtrc, "SITUACAO_TRIBUTACAO_ICMS", true);
    }

    q.FieldByName("OBSERVACAO").SetAsString(q.FieldByName("OBSERVACAO").AsString().toUpper());
    // With Faturamento set, the bill keeps the company it already carries; otherwise it gets the
    // one selected in the list.
    if (!Faturamento)
        q.FieldByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
    // Only a change to a stored bill records the user and the changed mark; a new bill gets
    // neither here.
    if (q.State() != DataSetState::Insert) {
        q.FieldByName("USUARIO_ALTERACAO").SetAsString(RetornaUsuarioBanco());
        q.FieldByName("ALTERADO").SetAsInteger(1);
    }

    struct Obrigatorio {
        const char *campo;
        const char *mensagem;
        int aba;
        bool zeroVazio;
    };
    // Repeats some fields of the CT-e chain because it holds for every company. The last flag
    // makes 0 count as missing, as for the keys; the CFOP is tested just for blank text.
    static const Obrigatorio sempre[] = {
        {"ID_ENTIDADE_REMETENTE", QT_TR_NOOP("O campo Entidade do Remetente não foi informado!"), kAbaCtrc, true},
        {"ID_ENTIDADE_DESTINATARIO", QT_TR_NOOP("O campo Entidade do Destinatário não foi informado!"), kAbaCtrc,
         true},
        {"ID_NATUREZA_CARGA", QT_TR_NOOP("O campo Natureza Carga não foi informado!"), kAbaNota, true},
        {"ID_CIDADE_COLETA", QT_TR_NOOP("O campo Local de Coleta não foi informado!"), kAbaAdicionais, true},
        {"ID_CIDADE_ENTREGA", QT_TR_NOOP("O campo Local de Entrega não foi informado!"), kAbaAdicionais, true},
        {"CODIGO_NATUREZA_OPERACAO", QT_TR_NOOP("O campo CFOP não foi informado!"), kAbaCtrc, false},
    };
    for (const Obrigatorio &o : sempre) {
        const Field &f = q.FieldByName(QLatin1String(o.campo));
        if (o.zeroVazio ? VazioOuZero(f) : Vazio(f))
            Recusa(tr(o.mensagem), o.aba, QLatin1String(o.campo));
    }
    // The code must exist with OPERACAO 'S'. One that exists with another operation finds no row
    // and gets the same message as an unknown one.
    const QVariant natureza = SelectValue("SELECT /*PRG# 14960*/ 1 FROM ORVIK_MAT.NATUREZA_OPERACAO\n"
                                          " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO AND OPERACAO = 'S'",
                                          {{"CODIGO", q.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}});
    if (natureza.isNull())
        Recusa(tr("Natureza de Operação inexistente !"), kAbaCtrc, "CODIGO_NATUREZA_OPERACAO", true);

    if (!Vazio(q.FieldByName("ID_VIAGEM_TRANSPORTADORA"))) {
        // A trip is optional, and a mismatch is a question, not a refusal. A bill without a driver
        // matches no trip, because in SQL nothing equals null, so the question is asked then too.
        const QVariant mesma = SelectValue(
            "SELECT /*PRG# 5129*/ 1 FROM ORVIK_VEN.VIAGEM_TRANSPORTADORA\n"
            " WHERE ID_VIAGEM_TRANSPORTADORA = :VIAGEM AND codigo_motorista = :MOTORISTA AND placa_veiculo = :PLACA",
            {{"VIAGEM", q.FieldByName("ID_VIAGEM_TRANSPORTADORA").Value()},
             {"MOTORISTA", q.FieldByName("CODIGO_MOTORISTA").Value()},
             {"PLACA", q.FieldByName("PLACA").AsString()}});
        if (mesma.isNull() &&
            MessageDlg(tr("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            Abort();
    }

    if (ParametroInt("UTILIZA_CTE", 1) && !Vazio(q.FieldByName("CODIGO_VEICULO"))) {
        const QVariantMap veiculo =
            SelectRow("SELECT NVL(TRIM(RNTRC), '') AS RNTRC FROM ORVIK_FRO.EQUIPAMENTO WHERE codigo_equipamento = :V",
                      {{"V", q.FieldByName("CODIGO_VEICULO").Value()}});
        // Refuses a vehicle that is found but has a blank RNTRC. An empty row means the code was
        // not found, and this check then passes.
        if (!veiculo.isEmpty() && veiculo.value("RNTRC").toString().isEmpty())
            Recusa(tr("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!"), -1,
                   QString(), true);
    }

    // A company without parameters or without this category gives null, which toInt turns into 0,
    // so the question is skipped.
    const QVariant registro70 = SelectValue(
        "SELECT NVL(C.REGISTRO_70, 0) FROM ORVIK_VEN.PARAMETROS P\n"
        "  JOIN ORVIK_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", EmpresaSelecionada()}});
    if (registro70.toInt() == 1) {
        bool falta = false;
        for (const char *c :
             {"SERIE_NF_TRANSPORTADA", "EMISSAO_NF_TRANSPORTADA", "TOTAL_NF_TRANSPORTADA", "MODELO_NF_TRANSPORTADA"})
            falta = falta || Vazio(q.FieldByName(QLatin1String(c)));
        // One missing field of the four is enough to ask, and the user may still go on; any answer
        // but yes aborts the save.
        if (falta &&
            MessageDlg(tr("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está "
                          "parametrizada para gerar o arquivo 70 do Sintegra,e está faltando informar alguns campos "
                          "referente a nota fiscal transportada, essas informações são necessárias para geração do "
                          "Sintegra. Deseja Continuar? "),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            Abort();
    }
    // A homologation number by maximum is taken again under the lock of its
    // numbering group, inside the save's transaction, so two sessions never
    // store one number.
    if (q.State() == DataSetState::Insert && ParametroInt("IDENTIFICACAO_AMBIENTE_CTE", 2) && NumeroProposto != 0 &&
        q.FieldByName("NUMERO_CTRC").AsFloat() == NumeroProposto) {
        // Reached only if the field still holds the proposed number: a proposal of 120 left as 120
        // is taken again and may change, while a typed 125 is kept. A proposal of 0 means there
        // was none.
        const int controla = Q_Parametros->FieldByName("CONTROLA_CTRC_EMPRESA").AsInteger() == 1 ? 1 : 0;
        // The lock the freight generation takes too.
        SelectValue("SELECT CAST(pkg_frete_ctrc.trava_numeracao(:EMPRESA) AS varchar)", {{"EMPRESA", EmpresaSelecionada()}});
        // Must follow the lock: read before it, the number could be the same one another session
        // is about to store.
        const QVariant numero =
            SelectValue(notes_out::SqlNumeroGrupo(), {{"EMPRESA", EmpresaSelecionada()}, {"CONTROLA_CTRC_EMPRESA", controla}});
        q.FieldByName("NUMERO_CTRC").SetValue(numero);
    }
}

// ---- State actions ----

void TF_Fretes_CTRC::B_CancelarClick(QObject *)
{
    if (MessageDlg(tr("Deseja Realmente Cancelar o CTRC ???"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    if (!ExigeSelecao())
        return;
    // Only printed bills are cancelled; the others stay as they are.
    const QList<qint64> chaves = FretesSelecionados([](const QString &s) { return s == QLatin1String("I"); });
    Database &db = *Q_Fretes->GetDatabase();
    for (qint64 k : chaves) {
        // One transaction per bill: if the third of five fails, the first two stay cancelled.
        Transaction tx(db);
        Executa(db, "SELECT pkg_frete_ctrc.cancela_frete(:id_frete_ctrc)", {{"id_frete_ctrc", k}});
        tx.Commit();
    }
    FiltrarTipo();
}

void TF_Fretes_CTRC::B_LiberarClick(QObject *)
{
    if (!ExigeSelecao())
        return;
    if (MessageDlg(tr("Deseja Voltar o Frete para a Situação Pendente ???"), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    // Takes printed and cancelled bills alike; those already pending are left out.
    const QList<qint64> chaves = FretesSelecionados([](const QString &s) { return s != QLatin1String("P"); });
    Database &db = *Q_Fretes->GetDatabase();
    for (qint64 k : chaves) {
        // Undoing the note and returning the state to 'P' are committed together, so a bill does
        // not become pending with its note still in place.
        Transaction tx(db);
        Executa(db, "SELECT pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc)", {{"id_frete_ctrc", k}});
        Executa(db,
                "UPDATE /*PRG# 14960*/ ORVIK_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1\n"
                " WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC",
                {{"ID_FRETE_CTRC", k}});
        tx.Commit();
    }
    FiltrarTipo();
}

void TF_Fretes_CTRC::B_Liberar_EmissaoClick(QObject *)
{
    // Uses the same test of the current row as the caption in HabilitaBotoes, so the button does
    // what it says. The release for alteration then works on the selection, the release for issue
    // on the current row alone.
    if (Q_Fretes->Active() && !Q_Fretes->IsEmpty() && Q_Fretes->FieldByName("LIBERADO").AsInteger() == 1)
        LiberarAlteracao();
    else
        LiberarEmissao();
}

void TF_Fretes_CTRC::LiberarAlteracao()
{
    if (!ExigeSelecao())
        return;
    if (MessageDlg(tr("Deseja Liberar o Frete para alteração ???"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    Database &db = *Q_Fretes->GetDatabase();
    const QList<qint64> chaves = FretesSelecionados();
    // Reloads the list on every way out, including the early return at an authorised bill, since
    // bills before it may have changed. Errors are swallowed because an exception leaving a
    // destructor would end the program.
    struct Atualiza {
        TF_Fretes_CTRC *lista;
        ~Atualiza()
        {
            try {
                lista->FiltrarTipo();
            } catch (...) {
            }
        }
    } atualiza{this};
    for (qint64 k : chaves) {
        // Read from the database and not from the list, as the CT-e may have been authorised since
        // the list was loaded. With bills 10, 11 and 12 selected and 11 authorised, 10 is
        // released, the loop stops at 11 and 12 is not touched.
        const QString cte = SelectValue("SELECT /*PRG# 5129*/ SITUACAO_CTE FROM ORVIK_PEC.FRETE_CTRC\n"
                                        " WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC",
                                        {{"ID_FRETE_CTRC", k}})
                                .toString();
        if (cte == QLatin1String("A")) {
            MessageDlg(tr("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"), MsgDlgType::mtError, mbOK);
            return;
        }
        Transaction tx(db);
        Executa(db, "SELECT pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc)", {{"id_frete_ctrc", k}});
        Executa(db,
                "UPDATE /*PRG# 14960*/ ORVIK_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1, LIBERADO = 0\n"
                " WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC",
                {{"ID_FRETE_CTRC", k}});
        tx.Commit();
    }
}

void TF_Fretes_CTRC::LiberarEmissao()
{
    if (!Q_Fretes->Active() || Q_Fretes->IsEmpty())
        return;
    // The key is copied because generating titles moves the cursor and the reopening below loses
    // it.
    const qint64 frete = Q_Fretes->FieldByName("ID_FRETE_CTRC").AsInteger();
    const QVariant notas = SelectValue("SELECT /*PRG# 5129*/ 1 FROM ORVIK_PEC.FRETE_CTRC_NOTA\n"
                                       " WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC LIMIT 1",
                                       {{"ID_FRETE_CTRC", frete}});
    if (notas.isNull()) {
        MessageDlg(tr("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    if (!EtapaTitulos({frete}))
        return;
    // The false keeps the bill from being marked as printed. The titles are committed in a
    // transaction of their own before LIBERADO is set.
    if (TitulosDevidos())
        GerarTitulosFrete(false, {frete});
    Database &db = *Q_Fretes->GetDatabase();
    {
        Transaction tx(db);
        Executa(db,
                "UPDATE /*PRG# 14960*/ ORVIK_PEC.FRETE_CTRC SET LIBERADO = 1, SITUACAO_CTE = 'D'\n"
                " WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC",
                {{"ID_FRETE_CTRC", frete}});
        tx.Commit();
    }
    Q_Fretes->Close();
    Q_Fretes->Open();
    Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), frete);
}

// ---- Prints and manifests ----

void TF_Fretes_CTRC::B_PrintClick(QObject *)
{
    Imprimir = true;
    ImprimeFretes();
}

void TF_Fretes_CTRC::B_VisualizaClick(QObject *)
{
    Imprimir = false;
    ImprimeFretes();
}

void TF_Fretes_CTRC::ImprimeFretes()
{
    if (!ExigeSelecao())
        return;
    // The selection and the cursor's bill are noted first, because printing moves the cursor and
    // the reload at the end starts the list anew.
    const QList<qint64> fretes = FretesSelecionados();
    const qint64 atual = Q_Fretes->FieldByName("ID_FRETE_CTRC").AsInteger();
    // Needed here for the preview, which skips EtapaTitulos and the reset made there.
    ReiniciaDadosTitulo();
    // A configured routine is resolved before anything is written: a name
    // that resolves to none changes nothing.
    const QString rotina = RetornaConfiguracao("imprime_ctrc").toString().trimmed();
    plugin::RotinaImpressao impressao;
    if (!rotina.isEmpty()) {
        try {
            impressao = plugin::RotinaImpressaoPorNome(rotina);
        } catch (const plugin::ErroCarregandoDll &) {
            MessageDlg(tr("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário "
                          "de Cargas!"),
                       MsgDlgType::mtError, mbOK);
            return;
        }
    }
    if (Imprimir) {
        if (!EtapaTitulos(fretes))
            return;
        RDprint1->Preview = false;
    } else {
        RDprint1->Preview = true;
        // The preview writes no titles and no printed state, so its own print button is turned
        // off; otherwise a form could go out without them.
        RDprint1->BotaoImprimirPreview = report::RDprint::PreviewPrintButton::Disabled;
    }
    // A configured routine takes the place of the built-in form. Here the titles and the printed
    // state are stored before the routine runs, the reverse of the order below. It receives this
    // form and the key of the bill that was current at the start.
    if (impressao) {
        if (Imprimir)
            GerarTitulosFrete(true, fretes);
        impressao(*this, double(atual));
        return;
    }

    const QString cidade = SelectValue("SELECT CIDADE FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
                                       {{"EMPRESA", EmpresaSelecionada()}})
                               .toString();
    RDprint1->Open();
    try {
        bool primeiro = true;
        for (qint64 frete : fretes) {
            Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), frete);
            // ImprimeFrete prints the query's current row, hence the Locate above. The page break
            // comes before each bill but the first, so three bills take two breaks and no blank
            // page follows the last.
            if (!primeiro)
                RDprint1->NewPage();
            primeiro = false;
            notes_out::ImprimeFrete(*RDprint1, *Q_Fretes, *Q_PropriedadeRural, cidade);
        }
    } catch (...) {
        // The job is closed and the list reloaded before the error goes on, so no titles are
        // generated for a form that failed.
        RDprint1->Close();
        FiltrarTipo();
        throw;
    }
    // A failure while closing counts as a failed print: the error leaves the method before the
    // title step.
    try {
        RDprint1->Close();
    } catch (...) {
        FiltrarTipo();
        throw;
    }
    // Titles and the printed state only once the form has gone out.
    if (Imprimir)
        GerarTitulosFrete(true, fretes);
    FiltrarTipo();
    Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), atual);
}

bool TF_Fretes_CTRC::ExigeSelecaoManifesto(const QString &mensagem)
{
    if (Q_Fretes->Active() && !DBGrid1->SelectedRows().isEmpty())
        return true;
    MessageDlg(mensagem, MsgDlgType::mtInformation, mbOK);
    DBGrid1->setFocus();
    return false;
}

void TF_Fretes_CTRC::B_ManifestoClick(QObject *)
{
    if (!ExigeSelecaoManifesto(tr("É necessário selecionar o(s) fretes !")))
        return;
    // The guard below frees the form even if IniciaDoFrete throws.
    auto *manifestos = CreateForm<TF_ManifestoCarga>(this);
    struct Libera {
        TF_ManifestoCarga *m;
        ~Libera() { m->Free(); }
    } libera{manifestos};
    // A selection is merely required to exist; the manifests open for the bill under the cursor.
    manifestos->IniciaDoFrete(EmpresaSelecionada(), Q_Fretes->FieldByName("ID_FRETE_CTRC").Value(),
                              Q_Fretes->FieldByName("NUMERO_CTRC").Value());
}

void TF_Fretes_CTRC::B_Imprime_ManifestoClick(QObject *)
{
    if (!ExigeSelecaoManifesto(tr("É necessário selecionar o frete !")))
        return;
    const QVariant frete = Q_Fretes->FieldByName("ID_FRETE_CTRC").Value();
    const QString cidade = SelectValue("SELECT CIDADE FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
                                       {{"EMPRESA", EmpresaSelecionada()}})
                               .toString();
    RDprintManifesto->Open();
    int impressas = 0;
    try {
        Q_Relatorio->Close();
        Q_Relatorio->ParamByName("ID_FRETE_CTRC").SetValue(frete);
        Q_Relatorio->Open();
        impressas = notes_out::ImprimeManifesto(*RDprintManifesto, *Q_Relatorio, cidade, QDate::currentDate(),
                                                 report::RDprint::Bold);
        Q_Relatorio->Close();
    } catch (...) {
        // Closes the job before passing the error on, so a failed print leaves no open job and
        // does not reach the update below.
        RDprintManifesto->Close();
        throw;
    }
    RDprintManifesto->Close();
    // The bill's manifests are marked printed only after a job with rows went out.
    if (impressas > 0) {
        Database &db = *Q_Fretes->GetDatabase();
        Transaction tx(db);
        Executa(db, "UPDATE /*PRG# 14960*/ ORVIK_PEC.MANIFESTO_CARGA SET SITUACAO = 'I' WHERE ID_FRETE_CTRC = :ID",
                {{"ID", frete}});
        tx.Commit();
    }
}

// ---- Titles ----

std::pair<bool, bool> TF_Fretes_CTRC::ClasseFrete(qint64 frete)
{
    // Runs a query just to learn whether it finds the bill. The first flag of the pair becomes
    // FreteColigada and the second FreteTerceiros; both can be false.
    auto encontra = [frete](Query *q) {
        q->Close();
        q->ParamByName("ID_FRETE_CTRC").SetValue(frete);
        q->Open();
        const bool achou = !q->IsEmpty();
        q->Close();
        return achou;
    };
    return {encontra(Q_Verifica_Coligada), encontra(Q_Terceiros)};
}

void TF_Fretes_CTRC::ReiniciaDadosTitulo()
{
    // The due dates start from the server's clock, not the workstation's, as does the date
    // GerarTitulosFrete uses where no due date applies.
    const QDateTime agora = RetornaDataHoraServidor();
    objeto_custo.clear();
    observacao.clear();
    observacao_receber.clear();
    objeto_custo_receber.clear();
    especie_cobranca_receber.clear();
    empenho_receber.clear();
    vencimento_pagar = agora;
    vencimento_receber = agora;
}

// Must run before GerarTitulosFrete, which reads the class flags, GeraTituloGeral and the title
// data set here. True means go on, also when no titles are due and no dialog is shown; false means
// the user was told why and nothing may be printed or released. One dialog serves all the bills,
// which is why they must share a class.
bool TF_Fretes_CTRC::EtapaTitulos(const QList<qint64> &fretes)
{
    ReiniciaDadosTitulo();

    const qint64 atual = Q_Fretes->FieldByName("ID_FRETE_CTRC").AsInteger();
    std::tie(FreteColigada, FreteTerceiros) = ClasseFrete(atual);
    GeraTituloGeral = RetornaConfiguracao("gerar_titulo_frete_ctrc").toInt() == 1;
    // The cursor's class applies to every bill: a selection that mixes classes is refused.
    for (qint64 k : fretes)
        if (k != atual && ClasseFrete(k) != std::make_pair(FreteColigada, FreteTerceiros)) {
            MessageDlg(tr("Os fretes selecionados não são da mesma classe de frete (coligada ou terceiros) do frete "
                          "atual!") +
                           "\n" + tr("O frete não será impresso."),
                       MsgDlgType::mtError, mbOK);
            return false;
        }
    if (!TitulosDevidos())
        return true;

    auto *dialogo = CreateForm<TF_Fretes_CTRC_Titulo>(this);
    struct Libera {
        TF_Fretes_CTRC_Titulo *d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    if (dialogo->ShowModal() != mrOk) {
        MessageDlg(tr("Processo Cancelado!") + "\n" + tr("O frete não será impresso."), MsgDlgType::mtInformation,
                   mbOK);
        return false;
    }
    // Taken from the cargo nature of the cursor's bill alone, not of each selected one. A bill
    // without a cargo nature finds no row, and the null becomes 0.
    const int incluiPagar = SelectValue("SELECT NVL(N.INCLUI_TITULO_PAGAR, 0) FROM ORVIK_PEC.FRETE_CTRC F\n"
                                        "  JOIN ORVIK_PEC.NATUREZA_CARGA N ON N.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA\n"
                                        " WHERE F.ID_FRETE_CTRC = :ID",
                                        {{"ID", atual}})
                                .toInt();
    if (objeto_custo.trimmed().isEmpty() && FreteColigada && incluiPagar == 1) {
        MessageDlg(tr("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!") + "\n" +
                       tr("O frete não será impresso."),
                   MsgDlgType::mtError, mbOK);
        return false;
    }
    // With FreteColigada set and GeraTituloGeral off, no receivable data is asked for; in the
    // other cases a blank charge kind stops the process.
    if ((!FreteColigada || GeraTituloGeral) && especie_cobranca_receber.trimmed().isEmpty()) {
        MessageDlg(tr("Dados para o Titulo a Receber não informados!") + "\n" + tr("O frete não será impresso."),
                   MsgDlgType::mtError, mbOK);
        return false;
    }
    return true;
}

void TF_Fretes_CTRC::GerarTitulosFrete(bool Impressao)
{
    GerarTitulosFrete(Impressao, FretesSelecionados());
}

void TF_Fretes_CTRC::GerarTitulosFrete(bool Impressao, const QList<qint64> &fretes)
{
    Database &db = *Q_Fretes->GetDatabase();
    // With FreteTerceiros set there is a receivable and no payable. Otherwise FreteColigada alone
    // gives a payable, GeraTituloGeral alone gives a payable, and the two together give both. The
    // package is called in every case; a side that is not due gets neutral values.
    const bool pagar = (GeraTituloGeral || FreteColigada) && !FreteTerceiros;
    const bool receber = (FreteColigada && GeraTituloGeral) || FreteTerceiros;
    const QDate hoje = RetornaDataHoraServidor().date();
    for (qint64 frete : fretes) {
        Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), frete);
        CarregaParametros();
        // Without a supplier for the freight titles the run ends here, for this bill and those
        // after it.
        if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("FORNECEDOR_TITULO_FRETE").IsNull()) {
            MessageBox(tr("Fornecedor Nota/Título não Configurado!") + "\n" +
                           tr("Configure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC"),
                       tr("Atenção"), MB_ICONWARNING);
            return;
        }
        // An empty cost object goes as a null of numeric type, so the package can tell it from the
        // 0 sent for a side that is not due.
        const QVariant nulo(QMetaType(QMetaType::Double));
        QVariantMap p;
        p["id_frete_ctrc"] = frete;
        p["objeto_custo_pagar"] = pagar ? Numero(objeto_custo, nulo) : QVariant(0);
        p["observacao"] = pagar ? observacao : QString();
        // The chosen due date counts only with GeraTituloGeral on; a payable due to FreteColigada
        // alone takes today's date.
        p["vencimento_pagar"] = pagar && GeraTituloGeral ? vencimento_pagar.date() : hoje;
        p["objeto_custo_receber"] = receber ? Numero(objeto_custo_receber, nulo) : QVariant(0);
        p["especie_cobranca_receber"] = receber ? Numero(especie_cobranca_receber, 0) : QVariant(0);
        p["vencimento_receber"] = receber ? vencimento_receber.date() : hoje;
        p["observacao_receber"] = receber ? observacao_receber : QString();
        p["empenho_receber"] = receber ? Numero(empenho_receber, 0) : QVariant(0);
        if (pagar && empenho_pagar.trimmed().isEmpty())
            throw Error(tr("'' não é um valor numérico válido"));
        p["empenho_pagar"] = pagar ? Numero(empenho_pagar, 0) : QVariant(0);
        // Opened after the values are converted, so a bad number throws before anything is written
        // for this bill. The package call and the printed mark are committed together; if a later
        // bill fails, the earlier ones keep their titles and state.
        Transaction tx(db);
        Executa(db,
                "SELECT pkg_frete_ctrc.gera_nota(:id_frete_ctrc, :objeto_custo_pagar, :observacao,\n"
                "       CAST(:vencimento_pagar AS date), :objeto_custo_receber, :especie_cobranca_receber,\n"
                "       CAST(:vencimento_receber AS date), :observacao_receber, :empenho_receber, :empenho_pagar)",
                p);
        if (Impressao)
            Executa(db, "UPDATE /*PRG# 14960*/ ORVIK_PEC.FRETE_CTRC SET SITUACAO = 'I' WHERE ID_FRETE_CTRC = :ID",
                    {{"ID", frete}});
        tx.Commit();
    }
}
