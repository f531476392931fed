/*
 * Shows one line's orders on a planner and routes edits through the shared query MainTable. A
 * search binds the selected line, its company and the planner's period; opening the query fills
 * the planner, and from then on the order number ties an item to its row. Hooks on MainTable hand
 * inserts, posts and deletes to Regras, which reaches the editor only through callbacks. The
 * checks at the end read the order's state, payment terms and transport plans from the database,
 * not from the row on screen, and answer with a bool or abort after their message.
 */
#include "purchase/U_OrdemCompra.h"

#include "framework/db/Currency.h"
#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Planner.h"
#include "framework/ui/U_DetailGrid5.h"
#include "purchase/OrdemCompraPlanejador.h"
#include "purchase/OrdemCompraRelatorio.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/JanelasAbate.h"
#include "purchase/envio/EnvioOrdemCompra.h"
#include "purchase/U_OrdemCompraPesquisa.h"
#include "purchase/U_OrdemCompraRegras.h"

#include <QDir>
#include <QStandardPaths>
#include <QTimer>

using namespace orvik;

TF_OrdemCompra *F_OrdemCompra = nullptr;

namespace {

// Days before and after the base date that a search lists.
constexpr int kDiasPeriodo = 14;

const char *const kDuasCasas[] = {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total",
                                  "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL",
                                  "ALIQUOTA_FUNRURAL", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA",
                                  "VALOR_COMISSAO", "RENDIMENTO_NEGOCIADO", "RENDIMENTO_REAL",
                                  "PREJUIZO_LUCRO_LOTE", "AUMENTO_DIMINUICAO_CUSTO"};
const char *const kTresCasas[] = {"PESO_ORIGEM", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB",
                                  "QUEBRA_SOBRA_CB"};

} // namespace

QString RetornaPastaTemporaria()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // Qt may name a temporary folder that does not exist, so existence is tested too. The result
    // ends in a separator, which lets a caller append a file name directly; an empty result must
    // be tested before that.
    if (pasta.isEmpty() || !QDir(pasta).exists())
        return {};
    return QDir::toNativeSeparators(QDir(pasta).absolutePath()) + QDir::separator();
}

TF_OrdemCompra::TF_OrdemCompra(QWidget *owner) : TCF_OrdemCompraLista(owner)
{
    Relatorio = std::make_unique<purchase::TRelatorioOrdemCompra>();
    // The rules work on MainTable and know no window: what they need from the screen comes through
    // the callbacks below. The editor exists only while B_NovoClick runs, so each callback that
    // uses it tests the pointer at the time of the call.
    Regras = std::make_unique<purchase::TRegrasOrdemCompra>(*MainTable);
    Regras->EmpresaLinha = [this] { return EmpresaSelecionada(); };
    Regras->LinhaProducao = [this] { return LinhaSelecionada(); };
    Regras->EditorVisivel = [this] { return F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->isVisible(); };
    Regras->AposNovoRegistro = [this] {
        if (F_OrdemCompraDetalhe)
            F_OrdemCompraDetalhe->v_id_modifica_oc = 0;
    };
    Regras->FocaControle = [this](const QString &nome) {
        if (!F_OrdemCompraDetalhe || !F_OrdemCompraDetalhe->isVisible())
            return;
        auto *w = F_OrdemCompraDetalhe->findChild<QWidget *>(nome);
        // A rule names the control by its object name. One that is not found, hidden, disabled or
        // unable to take focus is passed over, and the rule goes on without an error.
        if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            w->setFocus();
    };

    MainTable->AfterInsert = [this](Query &) { Regras->AfterInsert(); };
    MainTable->BeforePost = [this](Query &) { Regras->BeforePost(); };
    MainTable->BeforeDelete = [this](Query &) { Regras->BeforeDelete(); };
    MainTable->AfterScroll = [this](Query &q) { MainTableAfterScroll(q); };
    Q_Parametro_Compra->AfterOpen = [this](Query &q) { Q_Parametro_CompraAfterOpen(q); };

    // Until a search sets them, the list shows nothing.
    MainTable->ParamByName("EMPRESA").SetAsInteger(0);
    for (const char *p : {"ID_LINHA_PRODUCAO", "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO", "ASSESSOR",
                          "ID_ORDEM_COMPRA_GADO", "ID_ESPECIE_GADO", "PROPRIETARIO", "PROPRIETARIO_NOTA"})
        MainTable->ParamByName(p).SetAsInteger(0);

    for (SpeedButton *b : {B_Novo, B_Altera, B_Exclui})
        b->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Pesquisa_Principal->OnClick = [this](QObject *s) { B_Pesquisa_PrincipalClick(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject *s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    B_Pesquisa_Principal->show();
    DBLookupComboBox1->OnCloseUp = [this](QObject *s) { DBLookupComboBox1CloseUp(s); };

    DBPlanner2->OnItemMove = [this](int index, const QDate &day) { return moveOrdem(index, day); };
    DBPlanner2->OnItemDblClick = [this](int index) { Guard(this, [&] { DBPlanner2ItemDblClick(index); }); };
    // Selecting an item makes its order the current row, so the state buttons and the editor act
    // on what is marked in the planner.
    DBPlanner2->OnItemSelect = [this](int index) {
        Guard(this, [&] { MainTable->Locate("Número Ordem Compra", DBPlanner2->Item(index).key); });
    };

    b_enviar->OnClick = [this](QObject *) { purchase::EnviaOrdemCompra(*this); };
    purchase::LigaEscalaLista(*this);
}

TF_OrdemCompra::~TF_OrdemCompra()
{
    // The hooks capture this form and use Regras. Regras is destroyed before the base class part,
    // so a hook still set could fire during the rest of the teardown and reach a destroyed object.
    MainTable->AfterInsert = nullptr;
    MainTable->BeforePost = nullptr;
    MainTable->BeforeDelete = nullptr;
    MainTable->AfterScroll = nullptr;
    Q_Parametro_Compra->AfterOpen = nullptr;
    if (F_OrdemCompra == this)
        F_OrdemCompra = nullptr;
}

double TF_OrdemCompra::EmpresaSelecionada() const
{
    const QVariant linha = DBLookupComboBox1->KeyValue();
    // The list's key is the line, and the company is looked up in Q_Empresa. With no key or a
    // closed query the answer is 0.
    if (linha.isNull() || !Q_Empresa->Active())
        return 0;
    return Q_Empresa->Lookup("ID_LINHA_PRODUCAO", {linha}, "CODIGO_EMPRESA").toDouble();
}

double TF_OrdemCompra::LinhaSelecionada() const
{
    return DBLookupComboBox1->KeyValue().toDouble();
}

void TF_OrdemCompra::FormCreate(QObject *Sender)
{
    TCF_OrdemCompraLista::FormCreate(Sender);
    // Created once and kept until FormDestroy. FormShow and B_Pesquisa_PrincipalClick use the
    // dialog without testing the pointer, so this must have run before them.
    F_OrdemCompraPesquisa = CreateForm<TF_OrdemCompraPesquisa>(this);
    F_OrdemCompraPesquisa->Lista = this;
}

void TF_OrdemCompra::FormDestroy(QObject *Sender)
{
    TCF_OrdemCompraLista::FormDestroy(Sender);
    if (F_OrdemCompraPesquisa) {
        F_OrdemCompraPesquisa->Free();
        F_OrdemCompraPesquisa = nullptr;
    }
}

void TF_OrdemCompra::FormShow(QObject *Sender)
{
    // The order below matters: the line must be selected before EmpresaSelecionada can give a
    // company, and the base date must be set before B_Localiza is clicked, because
    // posicionaPlanejador throws without a valid one.
    TCF_OrdemCompraLista::FormShow(Sender);
    reposicionar_calendario = true;
    Q_Empresa->Close();
    Q_Empresa->Open();
    Q_Empresa->First();
    DBLookupComboBox1->SetKeyValue(Q_Empresa->IsEmpty() ? QVariant() : Q_Empresa->FieldByName("ID_LINHA_PRODUCAO").Value());
    cxDatePeriodo->SetDate(RetornaDataHoraServidor().date());
    // The approvers keep the company of the line selected now.
    Q_Permissao->Close();
    Q_Permissao->ParamByName("EMPRESA").SetAsFloat(EmpresaSelecionada());
    Q_Permissao->ParamByName("USUARIO").SetAsString(RetornaUsuarioBanco());
    Q_Permissao->Open();
    B_Localiza->Click();
    form = "O";
    AbreParametros();
    AtivaBotoes();
    F_OrdemCompraPesquisa->AbreListas();
}

void TF_OrdemCompra::AbreParametros()
{
    // Opening Q_Parametro_Compra also fires its AfterOpen hook, which shows or hides the button
    // for the slaughter forecast according to the company just bound.
    for (Query *q : {Q_Parametros, Q_Parametro_Compra}) {
        q->Close();
        q->ParamByName("EMPRESA").SetAsFloat(EmpresaSelecionada());
        q->Open();
    }
}

void TF_OrdemCompra::B_LocalizaClick(QObject *Sender)
{
    TCF_OrdemCompraLista::B_LocalizaClick(Sender);
    // Must come before MainTable opens: its AfterOpen fills the planner, and that reads
    // UTILIZA_FECHAMENTO_PREVISAO from the parameters of the same company.
    AbreParametros();
    MainTable->Close();
    auto p = [this](const char *n) -> Param & { return MainTable->ParamByName(n); };
    p("EMPRESA").SetAsFloat(EmpresaSelecionada());
    p("ID_LINHA_PRODUCAO").SetAsFloat(LinhaSelecionada());
    // The search dialog shares these parameters, so they are put back to 0 here; otherwise values
    // from an earlier search there would carry over into this one.
    for (const char *n : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO", "ID_ORDEM_COMPRA_GADO",
                          "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
        p(n).SetAsInteger(0);
    p("ABATE").SetAsInteger(1);
    const char *situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    // The parameter names count from 1: i = 0 binds SITUACAO1 to PE and i = 5 binds SITUACAO6 to
    // CA. A seventh state needs a parameter in the query as well as an entry here.
    for (int i = 0; i < 6; ++i)
        MainTable->ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1)).SetAsString(situacoes[i]);
    // The planner gets its period first because the two date parameters are read back from it.
    // That way the rows fetched and the days shown cover the same range.
    posicionaPlanejador();
    p("DATA_INICIO").SetAsDate(DBPlanner2->Start());
    p("DATA_FIM").SetAsDate(DBPlanner2->End());
    MainTable->Open();
    if (reposicionar_calendario)
        ReposicionarCalendario();
}

void TF_OrdemCompra::posicionaPlanejador()
{
    const QDate base = cxDatePeriodo->Date();
    if (!base.isValid())
        throw Error(tr("Informe a Data Base."));
    // A base date of 20/05 gives 06/05 to 03/06: 14 days to each side, 29 days with the base date
    // itself.
    DBPlanner2->SetPeriod(base.addDays(-kDiasPeriodo), base.addDays(kDiasPeriodo));
    if (reposicionar_calendario)
        ReposicionarCalendario();
}

void TF_OrdemCompra::ReposicionarCalendario()
{
    const QDate base = cxDatePeriodo->Date();
    // Unlike posicionaPlanejador, this only scrolls, so a missing date is ignored instead of
    // raising an error.
    if (!base.isValid())
        return;
    // The period is set again only when it does not start 14 days before the base date. The end
    // comes from the same date and span, so comparing the start is enough.
    if (DBPlanner2->Start() != base.addDays(-kDiasPeriodo))
        DBPlanner2->SetPeriod(base.addDays(-kDiasPeriodo), base.addDays(kDiasPeriodo));
    DBPlanner2->SetFirstVisibleDay(base);
}

void TF_OrdemCompra::DBLookupComboBox1CloseUp(QObject *)
{
    // Picking a line searches at once; a new base date waits for "Localiza".
    B_Localiza->Click();
}

void TF_OrdemCompra::MainTableAfterOpen(Query &DataSet)
{
    TCF_OrdemCompraLista::MainTableAfterOpen(DataSet);
    // FindField gives null for a column the query does not return, so a name in either list
    // without a column is skipped, where FieldByName would be the call for a required one.
    for (const char *campo : kDuasCasas)
        if (Field *f = DataSet.FindField(campo))
            f->DisplayFormat = "##,###,##0.00";
    for (const char *campo : kTresCasas)
        if (Field *f = DataSet.FindField(campo))
            f->DisplayFormat = "##,###,##0.000";
    // The items come first, because MainTableAfterScroll looks for the current order among them.
    // Calling it here also sets the buttons when the search returned no rows.
    DBPeriodSource1FieldsToItem();
    MainTableAfterScroll(DataSet);
}

void TF_OrdemCompra::MainTableAfterPost(Query &DataSet)
{
    TCF_OrdemCompraLista::MainTableAfterPost(DataSet);
    // A drop still holds the planner's item; the items follow once it is done.
    if (m_movendo)
        return;
    atualizaPlanejador();
}

void TF_OrdemCompra::atualizaPlanejador()
{
    // The first visible day is kept across the refill, so a save leaves the user looking at the
    // same days instead of wherever the new items or the selection would scroll to.
    const QDate primeiro = DBPlanner2->FirstVisibleDay();
    DBPeriodSource1FieldsToItem();
    DBPlanner2->SetFirstVisibleDay(primeiro);
}

void TF_OrdemCompra::DBPeriodSource1FieldsToItem()
{
    // A closed query or a company without a parameter row counts as not using the forecast
    // closing.
    const bool fechamento = Q_Parametro_Compra->Active() && !Q_Parametro_Compra->IsEmpty() &&
                            Q_Parametro_Compra->FieldByName("UTILIZA_FECHAMENTO_PREVISAO").AsInteger() == 1;
    purchase::PreenchePlanejador(*MainTable, *DBPlanner2, fechamento);
    // An item's index holds only until the next refill, so the current order is found again by its
    // number.
    if (MainTable->Active() && !MainTable->IsEmpty())
        DBPlanner2->SetSelected(DBPlanner2->FindItem(MainTable->FieldByName("Número Ordem Compra").AsInteger()));
}

void TF_OrdemCompra::MainTableAfterScroll(Query &DataSet)
{
    // Code that walks the rows with the controls disabled would otherwise update buttons and
    // selection at each row.
    if (DataSet.ControlsDisabled())
        return;
    AtivaBotoes();
    // Only state P offers closing the forecast. Any other state, and an empty list, gives the
    // button its reopening text.
    const bool aberta = DataSet.Active() && !DataSet.IsEmpty() &&
                        DataSet.FieldByName("SITUACAO_ESCALA_OC").AsString() == QLatin1String("P");
    if (aberta) {
        btnFecharPrevisao->setText(tr("&Fechar Previsão Abate"));
        btnFecharPrevisao->setToolTip(tr("Fechar previsão de Escala de Abate por linha"));
    } else {
        btnFecharPrevisao->setText(tr("&Reabrir Previsão Abate"));
        btnFecharPrevisao->setToolTip(tr("Reabrir previsão de Escala de Abate por linha"));
    }
    ToolBar1->Arrange();
    if (DataSet.Active() && !DataSet.IsEmpty()) {
        const int item = DBPlanner2->FindItem(DataSet.FieldByName("Número Ordem Compra").AsInteger());
        // Selecting an item locates its row, and the scroll to that row comes back here. Leaving
        // an already selected item alone keeps the two from answering each other.
        if (item >= 0 && item != DBPlanner2->Selected())
            DBPlanner2->SetSelected(item);
    }
}

void TF_OrdemCompra::Q_Parametro_CompraAfterOpen(Query &DataSet)
{
    const bool usa = !DataSet.IsEmpty() && DataSet.FieldByName("UTILIZA_FECHAMENTO_PREVISAO").AsInteger() == 1;
    btnFecharPrevisao->setVisible(usa);
    ToolBar1->Arrange();
}

// Wraps the move for the planner, whose drop waits for the answer. moveu starts false, so a move
// that throws counts as refused. m_movendo keeps MainTableAfterPost from rebuilding the items
// during the drop; the zero timer does it from the event loop afterwards, and having this form as
// its context drops the call if the form is destroyed first.
bool TF_OrdemCompra::moveOrdem(int index, const QDate &day)
{
    bool moveu = false;
    m_movendo = true;
    Guard(this, [&] { moveu = DBPlanner2ItemMove(index, day); });
    m_movendo = false;
    // The order's new position on its day, once the planner has finished the drop.
    if (moveu)
        QTimer::singleShot(0, this, [this] { Guard(this, [this] { atualizaPlanejador(); }); });
    return moveu;
}

bool TF_OrdemCompra::DBPlanner2ItemMove(int index, const QDate &day)
{
    if (index < 0 || index >= DBPlanner2->ItemCount())
        return false;
    // The edit below acts on the current row, so a key that is not found must end here; otherwise
    // another order would get the new slaughter date.
    if (!MainTable->Locate("Número Ordem Compra", DBPlanner2->Item(index).key))
        return false;
    MainTable->Edit();
    MainTable->FieldByName("Data Abate").SetValue(day);
    // The header rules run in the post; their follow-up writes and the row
    // itself are one transaction, and a refusal leaves the order where it was.
    try {
        SaveUpdates(*MainTable->GetDatabase(), {MainTable});
    } catch (...) {
        // Two stages may need undoing. A rule that refuses in the post can leave the row in edit,
        // which Cancel ends; a failure after the post leaves a pending update, which CancelUpdates
        // drops. The error is then thrown on, so moveOrdem answers false.
        if (MainTable->State() != DataSetState::Browse)
            MainTable->Cancel();
        if (MainTable->UpdatesPending())
            MainTable->CancelUpdates();
        throw;
    }
    return true;
}

void TF_OrdemCompra::DBPlanner2ItemDblClick(int index)
{
    // An index outside the items skips the search, and the editor opens on the row that is already
    // current. The click runs only when B_Altera is enabled, so a double click cannot do more than
    // the button.
    if (index >= 0 && index < DBPlanner2->ItemCount())
        MainTable->Locate("Número Ordem Compra", DBPlanner2->Item(index).key);
    if (B_Altera->isEnabled())
        B_Altera->Click();
}

void TF_OrdemCompra::B_NovoClick(QObject *Sender)
{
    // New, alter and delete share this handler and differ only by Sender. Each run gets a fresh
    // editor, held in the member so that the callbacks of Regras can reach it during the
    // operation.
    F_OrdemCompraDetalhe = CreateForm<TF_OrdemCompraDetalhe>(this, nullptr);
    // A destructor does the cleanup so that it also happens when the editor's operation throws.
    // Afterwards the pointer is null again, which is how the callbacks know that no editor is
    // open.
    struct Libera {
        TF_OrdemCompra *lista;
        ~Libera()
        {
            lista->reposicionar_calendario = true;
            if (lista->F_OrdemCompraDetalhe)
                lista->F_OrdemCompraDetalhe->Free();
            lista->F_OrdemCompraDetalhe = nullptr;
        }
    } libera{this};
    if (Sender == B_Novo)
        F_OrdemCompraDetalhe->NovoRegistro(*MainTable);
    else if (Sender == B_Altera)
        F_OrdemCompraDetalhe->AlteraRegistro(*MainTable);
    else if (Sender == B_Exclui) {
        F_OrdemCompraDetalhe->ExcluiRegistro(*MainTable, true, 0);
        // A deletion causes no post, so the planner is refilled here; new and altered orders reach
        // it through MainTableAfterPost.
        DBPeriodSource1FieldsToItem();
    }
}

void TF_OrdemCompra::B_Pesquisa_PrincipalClick(QObject *)
{
    F_OrdemCompraPesquisa->show();
    F_OrdemCompraPesquisa->raise();
    F_OrdemCompraPesquisa->activateWindow();
}

void TF_OrdemCompra::B_PrintClick(QObject *)
{
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    // Declared before the report and the preview, and so destroyed after them: the data opened by
    // AbreRelatorio is closed only when nothing that prints it is left, even if the preview
    // throws.
    struct Fecha {
        purchase::TRelatorioOrdemCompra &r;
        ~Fecha() { r.Fecha(); }
    } fecha{*Relatorio};
    Relatorio->AbreRelatorio(MainTable->FieldByName("Número Ordem Compra").AsFloat());
    std::unique_ptr<report::Report> ppReport1 = Relatorio->MontaRelatorio();
    TF_Preview preview(this);
    preview.Execute(*ppReport1);
}

bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento)
{
    // Without a current order there is nothing to refuse.
    if (!MainTable->Active() || MainTable->IsEmpty())
        return true;
    const double ordem = MainTable->FieldByName("Número Ordem Compra").AsFloat();
    // The state is read from the table, so a change that the list has not fetched yet still
    // counts.
    const QVariantMap o = SelectRow("SELECT /*PRG# 3355*/ situacao, NVL(id_modifica_oc, 0) AS id_modifica_oc, "
                                    "codigo_empresa FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = :ordem",
                                    {{"ordem", ordem}});
    // An open change request lets the order change.
    if (o.value("ID_MODIFICA_OC").toDouble() > 0)
        return true;
    const QString situacao = o.value("SITUACAO").toString();
    // Tells whether the company's parameters let an approved or received order change: one of the
    // two being 1 is enough. A company without parameter rows yields nulls, which read as 0, so
    // the exception does not apply.
    auto inclui = [&] {
        if (situacao != QLatin1String("AP") && situacao != QLatin1String("RE"))
            return false;
        const QVariantMap p = SelectRow(
            "SELECT /*PRG# 3355*/ (SELECT NVL(validar_cota_oc, 0) FROM orvik_pec.parametro_ordem_compra_gado "
            "         WHERE codigo_empresa = :empresa) AS cota, "
            "       (SELECT NVL(validar_especie_negociada_oc, 0) FROM orvik_pec.parametros "
            "         WHERE codigo_empresa = :empresa) AS especie",
            {{"empresa", o.value("CODIGO_EMPRESA")}});
        return p.value("COTA").toInt() == 1 || p.value("ESPECIE").toInt() == 1;
    };
    QString recusa;
    // CA and AC are refused whatever the parameters say. AP is refused unless inclui allows it,
    // and RE likewise but only when the caller asks for that check; PE and FE pass. For example,
    // an AP order with cota 0 and especie 1 may change, while an AC order of the same company may
    // not.
    if (situacao == QLatin1String("AP") && !inclui())
        recusa = tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!");
    else if (situacao == QLatin1String("CA"))
        recusa = tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!");
    else if (situacao == QLatin1String("AC"))
        recusa = tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!");
    else if (situacao == QLatin1String("RE") && validar_recebimento && !inclui())
        recusa = tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi "
                    "recebida!");
    if (recusa.isEmpty())
        return true;
    MessageBox(recusa, tr("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

void TF_OrdemCompra::validaFormaPagamento(double id_ordem_compra)
{
    const double soma = SelectValue("SELECT /*PRG# 3355*/ COALESCE(SUM(porcentagem), 0) "
                                    "FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = :ordem",
                                    {{"ordem", id_ordem_compra}})
                            .toDouble();
    // An order without payment terms sums to 0 and stops here, as does one with terms of 60 and
    // 30, whose message shows 90.
    if (soma < 100) {
        MessageDlg(tr("Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja "
                      "igual a 100%! ") +
                       "\n" + tr("Percentual informado na Ordem de Compra: ") + FloatToStr(soma) + "%!",
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    // The cash check applies only with the daily limits switched on; a closed or empty
    // Q_Parametros counts as off.
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty() ||
        Q_Parametros->FieldByName("ATIVA_ALCADA_COMPRA").AsInteger() != 1)
        return;
    // Each instalment against the day's available cash as it is now (the days
    // follow every state step), with what this order itself already holds of
    // that day given back: undoing its close must not find its own
    // instalments in the way.
    const double empresa = EmpresaSelecionada();
    Query q;
    // Suppose a day has 2,000 left and this closed order already holds an instalment of 5,000 on
    // it: the query returns 2,000 + 5,000 = 7,000, and the 5,000 passes. For an order in PE or CA,
    // or one with an ended settlement, nothing is added and the 2,000 stand. A day without a
    // limits row starts from 0.
    q.SQL.SetText("SELECT /*PRG# 3355*/ f.data, COALESCE(f.valor_parcela, 0) AS valor_parcela, "
                  "COALESCE(a.caixa_disponivel, 0) + CASE WHEN o.situacao NOT IN ('PE', 'CA') AND NOT EXISTS ("
                  "  SELECT 1 FROM orvik_pec.acerto c WHERE c.id_ordem_compra_gado = o.id_ordem_compra_gado "
                  "  AND c.encerrado = 1) THEN (SELECT COALESCE(SUM(g.valor_parcela), 0) "
                  "  FROM orvik_pec.forma_pagamento_ordem_compra g WHERE g.id_ordem_compra_gado = f.id_ordem_compra_gado "
                  "  AND TRUNC(g.data) = TRUNC(f.data) AND g.valor_parcela > 0) ELSE 0 END AS caixa_disponivel "
                  "FROM orvik_pec.forma_pagamento_ordem_compra f "
                  "JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado "
                  "LEFT JOIN orvik_pec.alcada_compra_diaria a ON a.codigo_empresa = :empresa AND a.data = f.data "
                  "WHERE f.id_ordem_compra_gado = :ordem ORDER BY f.data, f.id_forma_pagamen_ordem_compra");
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.ParamByName("ordem").SetAsFloat(id_ordem_compra);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const Currency parcela = q.FieldByName("VALOR_PARCELA").AsCurrency();
        const Currency caixa = q.FieldByName("CAIXA_DISPONIVEL").AsCurrency();
        // An instalment equal to the cash passes. The first one above it, in date order, gives its
        // message and aborts, so later days are not reported.
        if (parcela <= caixa)
            continue;
        MessageDlg(tr("Não foi possível fechar a Ordem de Compra, porque o \"Valor da Parcela\" com vencimento %1 "
                      "excedeu o \"Caixa Disponível\" para esta data na empresa %2!")
                           .arg(q.FieldByName("DATA").AsDateTime().date().toString("dd/MM/yyyy"))
                           .arg(qint64(empresa)) +
                       "\n" +
                       tr("Valor Parcela: %1, Caixa Disponível: %2")
                           .arg(FormatFloat(",0.00", parcela), FormatFloat(",0.00", caixa)),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

bool TF_OrdemCompra::ValidaPlanejamentos()
{
    // One finished transport plan is enough to refuse. The count is taken for the list's current
    // row, so the order to reopen must be current when this is called.
    const double finalizados =
        SelectValue("SELECT /*PRG# 3355*/ COUNT(*) FROM orvik_pec.transporte_animal "
                    "WHERE id_ordem_compra_gado = :ordem AND data_encerramento IS NOT NULL",
                    {{"ordem", MainTable->FieldByName("Número Ordem Compra").AsFloat()}})
            .toDouble();
    if (finalizados <= 0)
        return true;
    MessageDlg(tr("ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte "
                  "finalizado para a mesma.") +
                   "\n" +
                   tr("Para realizar essa operação será necessário desfazer a finalização do(s) planejamento(s) de "
                      "transporte desta ordem de compra!"),
               MsgDlgType::mtWarning, mbOK);
    return false;
}

bool TF_OrdemCompra::validarParametrizacaoAprovacaoPrecoAcimaTabela()
{
    const QVariantMap p = SelectRow(
        "SELECT /*PRG# 3355*/ (SELECT NVL(aprovacao_ordem_compra, 0) FROM orvik_pec.parametros "
        "         WHERE codigo_empresa = :empresa) AS aprovacao, "
        "       (SELECT NVL(aprovacao_preco_acima_wf, 0) FROM orvik_pec.parametro_ordem_compra_gado "
        "         WHERE codigo_empresa = :empresa) AS acima, "
        "       (SELECT NVL(validar_cota_oc, 0) FROM orvik_pec.parametro_ordem_compra_gado "
        "         WHERE codigo_empresa = :empresa) AS cota",
        {{"empresa", EmpresaSelecionada()}});
    // Only one combination is refused: order approval off, automatic approval of prices at 1 and
    // cota at 2. With 0, 1, 2 the message appears; with 1, 1, 2 or 0, 1, 1 the answer is true.
    // Missing parameter rows read as 0 and pass as well.
    if (p.value("APROVACAO").toInt() != 0 || p.value("ACIMA").toInt() != 1 || p.value("COTA").toInt() != 2)
        return true;
    MessageDlg(tr("Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É "
                  "ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" nos Parâmetros de Compra de "
                  "Matéria-Prima"),
               MsgDlgType::mtWarning, mbOK);
    return false;
}

void TF_OrdemCompra::InsereLog(const QString &tipo, double ordem_compra)
{
    Query q;
    // The id is drawn from the sequence inside the insert, so the caller passes only order and
    // type. The type is stored as given, without a check here.
    q.SQL.SetText("INSERT /*PRG# 3356*/ INTO orvik_pec.historico_aprovacao_compra "
                  "(id_historico_aprovacao_compra, id_ordem_compra_gado, tipo) "
                  "VALUES (nextval('orvik_pec.sq_historico_aprovacao_compra'), :ordem, :tipo)");
    q.ParamByName("ordem").SetAsFloat(ordem_compra);
    q.ParamByName("tipo").SetAsString(tipo);
    q.ExecSQL();
}
