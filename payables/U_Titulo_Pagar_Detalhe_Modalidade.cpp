/*
 * Edits one payment instruction, with a tab per bank whose pages, panels and lists follow the
 * bank, its file layout and the payment form. MostraTabBanco picks the tab, then
 * MostraFormaLancamento reads the form from the row and passes it to that bank's routine;
 * padroesFavorecido afterwards fills or clears beneficiary data by the panels left showing. Boleto
 * codes are decoded into the row, and a small grid mirrors the resulting fields in both
 * directions. The handlers share MainTable, leiaute_pagfor, m_valorTravado and m_montandoGrade, so
 * the row must be open and the layout known before a page is chosen.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/db/Format.h"
#include "framework/ui/Caption.h"
#include "framework/ui/ComLed.h"
#include "framework/ui/ComPort.h"
#include "framework/ui/U_ConfiguraPorta.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarModalidade.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSerialPort>
#include <QTabWidget>

using namespace orvik;

// Points to the latest instance built. The title editor reaches the dialog through it, so it is
// valid only between that constructor and the destructor.
TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

// Wires the controls to their handlers. The row itself is bound later: MainTable is set in
// FormShow or by the caller, so handlers that can fire earlier test isVisible() or the dataset
// state before they touch it.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe *editor)
    : TCF_Titulo_Pagar_Detalhe_Modalidade(editor, editor->DS_Titulo_Modalidade), Editor(editor)
{
    F_Titulo_Pagar_Detalhe_Modalidade = this;
    DBEdit2->OnExit = [this](QObject *s) { DBEdit2Exit(s); };
    b_PesquisaBanco->OnClick = [this](QObject *s) { b_PesquisaBancoClick(s); };
    B_AtualizaCadForn->OnClick = [this](QObject *s) { B_AtualizaCadFornClick(s); };
    ToolBar1->Arrange();
    B_Leitor->OnClick = [this](QObject *s) { B_LeitorClick(s); };
    using Passo = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(QObject *);
    // Maps each reader lamp to the step that relabels its caption. Lamps that share a step also
    // share a label: ComLed1, ComLed12, ComLed13 and ComLed14 all drive the one set by
    // ComLed1Change. A new lamp needs a row here to get the port and its handler.
    const std::pair<TComLed *, Passo> lampadas[] = {
        {ComLed1, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change},
        {ComLed12, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change},
        {ComLed13, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change},
        {ComLed14, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change},
        {ComLed2, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed2Change},
        {ComLed3, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed3Change},
        {ComLed4, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed4Change},
        {ComLed5, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed5Change},
        {ComLed6, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed6Change},
        {ComLed7, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change},
        {ComLed9, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change},
        {ComLed10, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change},
        {ComLed11, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change},
        {ComLed8, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed8Change},
        {ComLedSicoob, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLedSicoobChange},
        {ComLedCtoSicoob, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLedCtoSicoobChange},
    };
    for (const auto &[led, passo] : lampadas) {
        led->SetComPort(ComPortLeitor);
        // The init capture copies the member pointer out of the structured binding, which C++17
        // does not let a lambda capture by name, and keeps it valid after the loop ends.
        led->OnChange = [this, passo = passo](QObject *s) { (this->*passo)(s); };
    }

    // Three lists are chosen by mouse only.
    for (QWidget *lista : {static_cast<QWidget *>(Brasil.FormaLancamento), static_cast<QWidget *>(DBComboBox1),
                           static_cast<QWidget *>(DBComboBox2)})
        lista->installEventFilter(this);
    // The order matters: the first call writes MODALIDADE_PAGAMENTO from the chosen item and the
    // second reads it back to pick the page. Swapped, the page would belong to the previous form.
    Brasil.FormaLancamento->OnChange = [this](QObject *) {
        AplicaFormaLancamentoBB();
        MostraFormaLancamento();
    };
    DBComboBox1->OnChange = [this](QObject *s) { DBComboBox1Change(s); };
    DBComboBox2->OnChange = [this](QObject *s) { DBComboBox2Change(s); };
    // MostraTabBanco changes the current tab itself, and that emits this signal too; the
    // visibility test keeps it from laying out pages before the dialog is on screen.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (isVisible())
            Guard(this, [&] { MostraFormaLancamento(); });
    });
    // The layout group of each boleto page relabels its own code and rebuilds the grid.
    for (AbaBancoModalidade *a : {&Brasil, &Santander, &Banrisul, &Bradesco240, &Itau, &Real, &Unibanco, &Safra,
                                  &Sofisa, &CitiBank, &Sicoob}) {
        TRadioGroup *grupo = a->TipoLayout;
        QLabel *label = a->LabelCodigo;
        grupo->OnClick = [this, grupo, label](QObject *) {
            if (isVisible())
                TipoLayoutClick(grupo, label);
        };
        // Only some pages have a second layout group, the one for bills and taxes. Its first item
        // selects barcode entry ("B"), any other the typed line ("L"); an index of -1 means
        // nothing is chosen and leaves the entry mode alone.
        if (a->TipoLayoutContas) {
            TRadioGroup *contas = a->TipoLayoutContas;
            contas->OnClick = [this, contas](QObject *) {
                if (isVisible() && contas->ItemIndex() >= 0)
                    ModoEntradaContasTributos(contas->ItemIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L"));
            };
        }
        // Editing the value column copies just the current grid line into its field of the row, so
        // the row follows the grid without waiting for a save.
        a->TV_GradeBoleto->Column(1)->OnEditValueChanged = [this](TColumn &, const QVariant &) {
            SetaValorCampoBoleto(false);
        };
    }
    rg_Linha_Barra->OnClick = [this](QObject *) {
        if (isVisible())
            TipoLayoutClick(rg_Linha_Barra, lblCodigoBarraBradesco);
    };
    rgTipoLayoutHSBC->OnClick = [this](QObject *) {
        if (isVisible())
            TipoLayoutClick(rgTipoLayoutHSBC, lblCodigoBarraHSBC);
    };
    // These two pages are not AbaBancoModalidade members, so the loop above does not reach them
    // and their groups and grids are wired by hand.
    for (TcxGridTableView *v : {TV_GradeBoletoBradesco, TV_GradeBoletoHSBC})
        v->Column(1)->OnEditValueChanged = [this](TColumn &, const QVariant &) { SetaValorCampoBoleto(false); };
    // The grid is the row's fields: moving in it writes the one left and the one reached; no row is added.
    Q_Grid->BeforeScroll = [this](Query &) { SetaValorCampoBoleto(false); };
    Q_Grid->AfterScroll = [this](Query &) { SetaValorCampoBoleto(false); };
    // The user cannot add lines to the grid. MontaGradeCamposBoleto raises m_montandoGrade around
    // its own Append calls, which is what lets them through.
    Q_Grid->BeforeInsert = [this](Query &) {
        if (!m_montandoGrade)
            Abort();
    };
    rgTipoDocTed->OnClick = [this](QObject *) { rgTipoDocTedClick(); };
    rgTipoDocTed->OnExit = [this](QObject *) { rgTipoDocTedExit(); };
    rgFinalidadeDoc->OnExit = [this](QObject *) { rgFinalidadeDocExit(); };
    LigaEntrada();
    LigaFormas();
    LigaPix();
    LigaListas();
}

// Returning true consumes the key press before the list sees it, so a stray key cannot change the
// payment form and with it the fields that the change handler rewrites. Keys for other controls go
// through FiltroChavePix, which may also consume them, and the rest reach the base class.
bool TF_Titulo_Pagar_Detalhe_Modalidade::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        (watched == Brasil.FormaLancamento || watched == DBComboBox1 || watched == DBComboBox2))
        return true;
    if (event->type() == QEvent::KeyPress && FiltroChavePix(watched, static_cast<QKeyEvent *>(event)))
        return true;
    return TCF_Titulo_Pagar_Detalhe_Modalidade::eventFilter(watched, event);
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade()
{
    // The global is cleared only while it still names this object; if a newer dialog has replaced
    // it, that pointer must survive.
    if (F_Titulo_Pagar_Detalhe_Modalidade == this)
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

// Without an editor the dialog counts as being in normal mode.
bool TF_Titulo_Pagar_Detalhe_Modalidade::modoDevolucao() const { return Editor && Editor->ModoDevolucao(); }

QList<QWidget *> TF_Titulo_Pagar_Detalhe_Modalidade::abasBanco() const
{
    return {TabBrasil, TabSantander, TabBanrisul, TabBradesco, TabBradesco240, TabItau, TabReal,
            TabHSBC,   TabUnibanco,  TabSafra,    TabSofisa,   TabCitiBank,    TabSicoob};
}

// Shows the tab of the row's bank and hides the other ones. Bradesco has two tabs and the layout
// decides: bank 237 with "CNAB 240" gives TabBradesco240, with anything else TabBradesco. With no
// open dataset the bank is -1, which matches no entry, so every bank tab is hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    Query *m = MainTable;
    const bool aberta = m && m->Active();
    const int banco = aberta ? m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger() : -1;
    // leiaute_pagfor must already belong to this bank; FormShow and DBEdit2Exit set it before they
    // call here.
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    const std::pair<QWidget *, bool> abas[] = {
        {TabBrasil, banco == 1},         {TabSantander, banco == 33},
        {TabBanrisul, banco == 41},      {TabBradesco, banco == 237 && !cnab240},
        {TabBradesco240, banco == 237 && cnab240},
        {TabItau, banco == 341},         {TabReal, banco == 356},
        {TabHSBC, banco == 399},         {TabUnibanco, banco == 409},
        {TabSafra, banco == 422},        {TabSofisa, banco == 637},
        {TabCitiBank, banco == 745},     {TabSicoob, banco == 756},
    };
    for (const auto &[aba, mostra] : abas) {
        PageControl1->setTabVisible(PageControl1->indexOf(aba), mostra);
        // The shown tab is also brought to the front, since hiding the others does not by itself
        // say which page the user should see.
        if (mostra)
            PageControl1->setCurrentWidget(aba);
    }
    V_ModalidadePagamento.clear();
    // These four banks get their lists opened before MostraFormaLancamento, whose branches for
    // them lay out the page and apply its defaults.
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756)
        AbreListasBanco();
    MostraFormaLancamento();
}

// Prepares the dialog for the current row. The bank tab is chosen before the base class shows the
// form, then the code entries are reset, missing account data is filled in, and the locks for a
// closed note or another beneficiary come last, so that they override what the page routines
// enabled.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject *Sender)
{
    FirstTabField = DBEdit2;
    MainTable = Editor->Q_Titulo_Modalidade;
    B_Novo->setEnabled(!modoDevolucao());
    Query &m = *MainTable;
    // The bank a boleto page compares with is this row's from the start, so
    // that opening a stored boleto never takes another bank's default type.
    NovoCodBanco = m.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
    // A row being changed brings its own stored layout. For a new row the member keeps its last
    // value until DBEdit2Exit looks up the bank.
    if (m.State() == DataSetState::Edit)
        leiaute_pagfor = m.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    Itau.PanelPagador->setVisible(false);
    MostraTabBanco();
    TCF_Titulo_Pagar_Detalhe_Modalidade::FormShow(Sender);
    Q_Grid->Close();
    // The form is trimmed because the comparisons that follow are exact: a padded "45 " would not
    // count as "45".
    const QString forma = m.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
    if (forma != QLatin1String("45") && forma != QLatin1String("47") &&
        m.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger() == 237 &&
        leiaute_pagfor != QLatin1String("CNAB 240") && !edtBancoBoletoBradesco->text().isEmpty())
        BancoFornecedorPagforExit();
    // Every code entry starts empty, read as a barcode.
    for (AbaBancoModalidade *a : {&Brasil, &Santander, &Banrisul, &Bradesco240, &Itau, &Real, &Unibanco, &Safra,
                                  &Sofisa, &CitiBank, &Sicoob}) {
        a->CodigoBarra->clear();
        a->TipoLayout->SetItemIndex(0);
    }
    for (TEdit *e : {ed_Codigo_Barra, edtCodBarHSBC})
        e->clear();
    for (TRadioGroup *g : {rg_Linha_Barra, rgTipoLayoutHSBC})
        g->SetItemIndex(0);
    // PAGFOR and HSBC pages are laid out here with the second argument false, meaning that a
    // stored row is being displayed. The routines then skip the values they write when the user
    // picks a form from the list.
    const int bancoModalidade = m.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    if (bancoModalidade == 237 && leiaute_pagfor != QLatin1String("CNAB 240")) {
        formaBradescoPagfor(forma, false);
    } else if (bancoModalidade == 399) {
        // The position in this list is the item number formaHSBC works with: "05" is item 3 and
        // "31" is item 7. A form not listed gives -1, which matches no case there and leaves the
        // page as it was.
        static const QStringList codigos = {"01", "02", "03", "05", "07", "34", "30", "31"};
        formaHSBC(int(codigos.indexOf(forma)), false);
    }
    Bradesco240.Paginas->setTabVisible(Bradesco240.Paginas->indexOf(Bradesco240.PIX), false);
    // For Banco do Brasil the list item is turned into the row's form code first, and the page is
    // then laid out from the row. For another bank the first call returns at once.
    AplicaFormaLancamentoBB();
    MostraFormaLancamento();
    // A new row takes each missing part of the supplier's account; a failing lookup leaves it.
    if (m.State() == DataSetState::Insert) {
        // The account comes from the supplier of the title, column by column. A column that
        // already holds text is skipped, so a partly filled account is completed and not
        // overwritten.
        const QVariant fornecedor = Editor->MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        const std::pair<const char *, const char *> contas[] = {
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
            {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
            {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"},
        };
        for (const auto &[coluna, doFornecedor] : contas) {
            Field &f = m.FieldByName(QLatin1String(coluna));
            if (!f.IsNull() && !f.AsString().isEmpty())
                continue;
            // The try block sits inside the loop, so one column that cannot be read does not stop
            // the remaining ones from being filled.
            try {
                const QVariant v = RetornaValorCampo(QStringLiteral("ORVIK_MAT.FORNECEDOR"), QLatin1String(doFornecedor),
                                                     QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor);
                if (!v.isNull())
                    f.SetValue(v);
            } catch (const std::exception &) {
            }
        }
    }
    // A PIX transfer by key has no account; a QR code no key.
    const QString modalidade = m.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
    // Runs after the supplier's account was filled in, so that a new transfer by key loses those
    // values again. Form 45 drops the account and the QR code and keeps the key. Form 47 drops the
    // account and the key, but only on a row opened for change.
    if (modalidade == QLatin1String("45") || (modalidade == QLatin1String("47") && m.State() == DataSetState::Edit)) {
        for (const char *nome : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            m.FieldByName(QLatin1String(nome)).Clear();
        if (modalidade == QLatin1String("45"))
            m.FieldByName(QStringLiteral("PIX_QRCODE")).Clear();
        else
            for (const char *nome : {"TIPO_CHAVE", "CHAVE_PIX"})
                m.FieldByName(QLatin1String(nome)).Clear();
    }
    // The supplier's record can be updated from here only when the title pays the supplier itself;
    // with another beneficiary the account on screen is not the supplier's.
    const int favorecido = Editor->MainTable->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsInteger();
    B_AtualizaCadForn->setEnabled(favorecido == 0);
    AbreLeitorCodigoBarras();
    // A closed note's title: only "&Sair".
    if (Editor->v_nota_entrada_fechado == 1) {
        // Disabling the tab control covers the bank pages; the buttons and fields outside it have
        // to be switched off one by one.
        HabilitaControles(PageControl1, false);
        for (QWidget *w : std::initializer_list<QWidget *>{b_PesquisaBanco, B_CadastrarBancos, B_Novo, B_Grava,
                                                           B_AtualizaCadForn, B_Leitor})
            w->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit2, DBEdit_Valor, DBEdit_Modalidade,
                                                           DBEdit_DescricaoModalidade})
            HabilitaCampo(w, false);
    }
    // Another beneficiary than the supplier: its account is the title's, read-only here.
    if (favorecido > 0) {
        for (AbaBancoModalidade *a : {&Brasil, &Santander, &Bradesco240, &Itau, &Real, &Unibanco, &CitiBank, &Sicoob})
            a->PesquisaBancoFornecedor->setEnabled(false);
        for (const char *nome : {"btnPesquisaBancoFornecedorBradesco", "btnPesquisaBancoFornecedorHSBC",
                                 "btnPesquisaBancoFornecedorHSBC2"})
            if (auto *b = findChild<QWidget *>(QLatin1String(nome)))
                b->setEnabled(false);
        static const QStringList conta = {"CODIGO_BANCO_FORNECEDOR",   "CODIGO_AGENCIA_FORNECEDOR",
                                          "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                                          "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                                          "CNPJ_CPF_FAVORECIDO"};
        // Fields are found by the database column they edit, so the lock reaches every bank page
        // without naming its controls. The grey background goes to each read-only edit of the
        // dialog, including those that were read-only before.
        for (TDBEdit *e : findChildren<TDBEdit *>()) {
            if (conta.contains(e->DataField()))
                e->setReadOnly(true);
            if (e->isReadOnly()) {
                QPalette p = e->palette();
                p.setColor(QPalette::Base, p.color(QPalette::Button));
                e->setPalette(p);
            }
        }
        for (TDBRadioGroup *g : findChildren<TDBRadioGroup *>())
            if (g->DataField() == QLatin1String("TIPO_PESSOA_FAVORECIDO"))
                g->setReadOnly(true);
    }
    // Taken again because the steps above may have filled or cleared the supplier's bank since the
    // first reading.
    NovoCodBanco = m.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
}

// Looks for the bank in three places and takes the first that is not null: the stored instruction,
// the supplier's record, then the supplier entity's active account with the lowest id. The lateral
// join is a left join, so a supplier without such an account still yields a row. No result at all
// means that the title was not found; a title found with no bank anywhere gives a null value
// instead, and the caller writes that null.
std::optional<QVariant> TF_Titulo_Pagar_Detalhe_Modalidade::BancoPadraoFornecedor()
{
    Query &m = *MainTable;
    Query padrao;
    padrao.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4044*/ COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR FROM ORVIK_FIN.TITULO_PAGAR_MODALIDADE M\n"
        "               WHERE M.ID_TITULO_PAGAR_MODALIDADE = :MODALIDADE),\n"
        "              F.CODIGO_BANCO, CCE.CODIGO_BANCO) CODIGO_BANCO\n"
        "  FROM ORVIK_FIN.TITULO_PAGAR T\n"
        "  JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN LATERAL (SELECT C.CODIGO_BANCO FROM ORVIK_FIN.CONTA_CORRENTE_ENTIDADE C\n"
        "              WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1\n"
        "              ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO"));
    padrao.ParamByName(QStringLiteral("MODALIDADE"))
        .SetValue(m.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).Value());
    padrao.ParamByName(QStringLiteral("TITULO"))
        .SetValue(m.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    padrao.Open();
    if (padrao.IsEmpty())
        return std::nullopt;
    return padrao.Fields(0).Value();
}

// Accepts the instruction's bank when the user leaves the field. It completes the supplier's bank
// and the two bank names, looks up the payment layout and then switches tabs. An empty or zero
// bank skips the lookups and goes straight to MostraTabBanco, which finds no match and hides the
// bank tabs.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(QObject *)
{
    Query &m = *MainTable;
    Field &banco = m.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    if (!banco.IsNull() && banco.AsInteger() != 0) {
        if (m.State() == DataSetState::Edit || m.State() == DataSetState::Insert) {
            const std::optional<QVariant> padrao = BancoPadraoFornecedor();
            Field &doFornecedor = m.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            // A row being changed takes the looked-up bank, and that lookup prefers the one
            // already stored in the row. A new row takes it only while the field is null, so a
            // bank typed by the user stays.
            if (padrao && !doFornecedor.ReadOnly && (m.State() == DataSetState::Edit || doFornecedor.IsNull()))
                doFornecedor.SetValue(*padrao);
            // The credit bank's name is read from the field after the assignment above, so that
            // name and number match.
            m.FieldByName(QStringLiteral("BANCO_CREDITO"))
                .SetValue(RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                            QStringLiteral("CODIGO_BANCO"), {}, doFornecedor.Value()));
        }
        // Limits the two lookups below to banks set up for electronic payment; for any other bank
        // they find nothing and the check on the layout refuses it.
        const QString condicao = QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL");
        const QVariant nome = RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                                QStringLiteral("CODIGO_BANCO"), condicao, banco.Value());
        if (m.State() == DataSetState::Edit || m.State() == DataSetState::Insert)
            m.FieldByName(QStringLiteral("BANCO_MODALIDADE")).SetValue(nome);
        // The layout is shared state: MostraTabBanco, abaDoBanco, grupoLayout and campoCodigo all
        // compare it with "CNAB 240" to tell the two Bradesco pages apart.
        leiaute_pagfor = RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                           QStringLiteral("CODIGO_BANCO"), condicao, banco.Value())
                             .toString();
        // A bank that is missing, not set up for electronic payment or without a layout ends here:
        // the focus returns to the field and Abort keeps MostraTabBanco from opening a page for
        // it.
        if (leiaute_pagfor.trimmed().isEmpty()) {
            MessageDlg(tr("Banco não Localizado! Por favor, verifique!"), MsgDlgType::mtError, mbOK);
            for (QWidget *aba : abasBanco())
                if (aba != TabBanrisul && aba != TabSofisa)
                    PageControl1->setTabVisible(PageControl1->indexOf(aba), false);
            DBEdit2->setFocus();
            Abort();
        }
    }
    MostraTabBanco();
}

// A bank picked from the search goes through the same exit step as a typed one, so the layout,
// names and tab follow it. A cancelled search changes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::b_PesquisaBancoClick(QObject *)
{
    if (PesquisaParaCampo(
            *MainTable, QStringLiteral("CODIGO_BANCO_MODALIDADE"),
            QStringLiteral("SELECT /*PRG #4044*/ COALESCE(NOME, DESCRICAO) \"Banco\", CODIGO_BANCO \"Código\"\n"
                           "  FROM ORVIK_FIN.BANCO WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL\n"
                           "   AND UPPER(COALESCE(NOME, DESCRICAO)) LIKE :WordSearch\n"
                           " ORDER BY 1"),
            2))
        DBEdit2Exit(DBEdit2);
}

// Opens the serial barcode reader configured for this company and this workstation. A station with
// no configuration simply has no reader and gets no message. Any failure ends in one message and
// the dialog stays usable with typed codes.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodigoBarras()
{
    try {
        // An open port is closed first, because the dialog can be shown repeatedly and the port
        // name may differ from the one in use.
        if (ComPortLeitor->isOpen())
            ComPortLeitor->close();
        Query &p = *Q_ParametroPerifericos;
        p.Close();
        p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(RetornaEmpresaCorrente());
        // The station is looked up by its name in upper case, so the stored name has to be in
        // upper case for an exact match.
        p.ParamByName(QStringLiteral("ESTACAO")).SetAsString(RetornaNomeComputador().toUpper());
        p.Open();
        if (p.IsEmpty())
            return;
        auto c = [&p](const char *nome) -> Field & { return p.FieldByName(QLatin1String(nome)); };
        ComPortLeitor->setPortName(c("PORTA_LEITOR").AsString().trimmed());
        // A speed outside this list, or none, falls back to 9600. The 14400 case passes a plain
        // number because QSerialPort has no constant for it.
        switch (c("BITS_SEGUNDOS_LEITOR").AsInteger()) {
        case 2400: ComPortLeitor->setBaudRate(QSerialPort::Baud2400); break;
        case 4800: ComPortLeitor->setBaudRate(QSerialPort::Baud4800); break;
        case 9600: ComPortLeitor->setBaudRate(QSerialPort::Baud9600); break;
        case 14400: ComPortLeitor->setBaudRate(14400); break;
        case 19200: ComPortLeitor->setBaudRate(QSerialPort::Baud19200); break;
        case 38400: ComPortLeitor->setBaudRate(QSerialPort::Baud38400); break;
        default: ComPortLeitor->setBaudRate(QSerialPort::Baud9600); break;
        }
        switch (c("BITS_DADOS_LEITOR").AsInteger()) {
        case 5: ComPortLeitor->setDataBits(QSerialPort::Data5); break;
        case 6: ComPortLeitor->setDataBits(QSerialPort::Data6); break;
        case 7: ComPortLeitor->setDataBits(QSerialPort::Data7); break;
        case 8: ComPortLeitor->setDataBits(QSerialPort::Data8); break;
        // An unlisted number of data bits leaves the port's current setting in place, unlike the
        // speed, which has a default.
        default: break;
        }
        const double parada = c("BITS_PARADA_LEITOR").AsFloat();
        // Anything other than 1 or 1.5 means two stop bits, an unfilled column included.
        ComPortLeitor->setStopBits(parada == 1 ? QSerialPort::OneStop
                                   : parada == 1.5 ? QSerialPort::OneAndHalfStop
                                                   : QSerialPort::TwoStop);
        const QString paridade = c("PARIDADE_LEITOR").AsString().trimmed();
        // The stored value is the Portuguese word shown to the user, compared exactly. A word
        // outside the first four selects space parity.
        ComPortLeitor->setParity(paridade == QLatin1String("Nenhum")          ? QSerialPort::NoParity
                                 : paridade == QLatin1String("Par")           ? QSerialPort::EvenParity
                                 : paridade == QString::fromUtf8("Ímpar")     ? QSerialPort::OddParity
                                 : paridade == QLatin1String("Marca")         ? QSerialPort::MarkParity
                                                                              : QSerialPort::SpaceParity);
        const QString fluxo = c("CONTROLE_FLUXO_LEITOR").AsString().trimmed();
        if (fluxo == QLatin1String("Nenhum"))
            ComPortLeitor->setFlowControl(QSerialPort::NoFlowControl);
        else if (fluxo == QLatin1String("Hardware"))
            ComPortLeitor->setFlowControl(QSerialPort::HardwareControl);
        else if (fluxo == QLatin1String("Software"))
            ComPortLeitor->setFlowControl(QSerialPort::SoftwareControl);
        // open() reports failure by its return value; throwing turns that into the same path as a
        // failed lookup, so one message covers both.
        if (!ComPortLeitor->open(QIODevice::ReadOnly))
            throw Error(ComPortLeitor->errorString());
    } catch (const std::exception &) {
        MessageDlg(tr("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro "
                      "de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   MsgDlgType::mtError, mbOK);
    }
}

// The port is released before its settings are edited and reopened afterwards only if the
// configuration dialog did not leave it open. Exceptions are absorbed here without a message.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(QObject *)
{
    try {
        if (ComPortLeitor->isOpen())
            ComPortLeitor->close();
        TF_ConfiguraPorta::Executa(ComPortLeitor, this);
        if (!ComPortLeitor->isOpen())
            ComPortLeitor->open(QIODevice::ReadOnly);
    } catch (const std::exception &) {
    }
}

namespace {

// Sets a page's caption from the state of the lamp that sent the event. The cast relies on the
// constructor connecting this handler to TComLed objects alone, as nothing checks the type.
void legendaLeitor(QLabel *label, QObject *lampada)
{
    if (static_cast<TComLed *>(lampada)->State())
        SetCaption(label, "TF_Titulo_Pagar_Detalhe_Modalidade", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                                                                                  "Leitor CodBar ativado"));
    else
        SetCaption(label, "TF_Titulo_Pagar_Detalhe_Modalidade",
                   QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Leitor CodBar desativado"));
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change(QObject *s) { legendaLeitor(lblCodBarBrd, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed2Change(QObject *s) { legendaLeitor(lblCodBarHSBC, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed3Change(QObject *s) { legendaLeitor(lblCodBarBrasil, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed4Change(QObject *s) { legendaLeitor(lblCodBarraReal, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed5Change(QObject *s) { legendaLeitor(lblCodBarraUnb, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed6Change(QObject *s) { legendaLeitor(lblCodBarraCtb, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change(QObject *s) { legendaLeitor(lblCodBarraItau, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed8Change(QObject *s) { legendaLeitor(lblCodBarraSantander, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedSicoobChange(QObject *s) { legendaLeitor(LblCodBarSicoob, s); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedCtoSicoobChange(QObject *s) { legendaLeitor(LblCodBarCtoSicoob, s); }

// Copies what was typed here back to the supplier's record after a confirmation. Depending on the
// bank and the form, either the PIX key or the bank account is updated, not both.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(QObject *)
{
    if (MessageDlg(tr("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                      "fornecedor?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    Query &m = *MainTable;
    const int banco = m.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    const QString modalidade = m.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
    // The key is sent only for these four banks with form 45 or 47. Form 45 at bank 341 updates
    // the key, while form 45 at bank 33, or form 01 at bank 341, updates the account.
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                     (modalidade == QLatin1String("45") || modalidade == QLatin1String("47"));
    try {
        if (pix) {
            // The key is validated before it is written, so a refused key does not reach the
            // supplier's record.
            Editor->Modalidades->ValidaChavePix();
            Editor->Modalidades->AtualizaChavePixFornecedor();
        } else {
            Editor->Modalidades->AtualizaContaFornecedor();
        }
    } catch (const AbortException &) {
        // An abort passes through untouched, so a check that already stopped the operation is not
        // followed by the general warning below.
        throw;
    } catch (const std::exception &) {
        MessageDlg(tr("Não foi possível atualizar os dados no cad. do forncedor!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

// In normal mode the base class saves the row. In return mode the steps are done here instead:
// ExecutaOnExit runs first, the row is then applied through AplicaSemTransacao, and the dialog
// closes itself.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(QObject *Sender)
{
    // The PIX key is checked in both modes, before either path writes anything.
    if (MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed() == QLatin1String("45"))
        Editor->Modalidades->ValidaChavePix();
    if (!modoDevolucao()) {
        TCF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(Sender);
        return;
    }
    ExecutaOnExit();
    TF_Titulo_Pagar_Detalhe::AplicaSemTransacao(*MainTable);
    close();
}

// ---------------------------------------------------------------------------
// In-memory lookup lists.

const std::vector<TF_Titulo_Pagar_Detalhe_Modalidade::LinhaGPS> &TF_Titulo_Pagar_Detalhe_Modalidade::CodigosGPS()
{
    // The payment codes of the social-security guide, by document type.
    static const std::vector<LinhaGPS> codigos = {
        {"1201", "Contribuinte Individual - Recolhimento Mensal - DEBCAD", "1"},
        {"3204", "Recolhimento de Débito - DEBCAD", "1"},
        {"4006", "Pagamento de Parcelamento - DEBCAD", "1"},
        {"6440", "Pagamento de Débito Parcelado - DEBCAD", "1"},
        {"6009", "Recolhimento de Débito - Referência", "2"},
        {"6106", "Contribuinte Individual - Débito - Referência", "2"},
        {"6203", "Empregado Doméstico - Débito - Referência", "2"},
        {"6300", "Segurado Especial - Débito - Referência", "2"},
        {"8001", "Pagamento de Parcelamento - Referência", "2"},
        {"8109", "Pagamento de Parcelamento Especial - Referência", "2"},
        {"8133", "Parcelamento - Órgão do Poder Público - Referência", "2"},
        {"8141", "Parcelamento - Entidades Filantrópicas - Referência", "2"},
        {"8150", "Parcelamento - Clubes de Futebol - Referência", "2"},
        {"8168", "Parcelamento - Empresas em Geral - Referência", "2"},
        {"8176", "Parcelamento - Reclamatória Trabalhista - Referência", "2"},
        {"8206", "Parcelamento - Produtor Rural - Referência", "2"},
        {"8257", "Parcelamento Simplificado - Referência", "2"},
        {"2003", "Simples - CNPJ", "3"},
        {"2011", "Simples Reclamatória Trabalhista - CNPJ", "3"},
        {"2020", "Simples - Recolhimento exclusivo para Outras Entidades - CNPJ", "3"},
        {"2100", "Empresas em Geral CNPJ", "3"},
        {"2119", "Empresas em Geral - Recolhimento exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.) - "
                 "CNPJ",
         "3"},
        {"2305", "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", "3"},
        {"2402", "Órgãos do Poder Público - CNPJ", "3"},
        {"2437", "Órgãos do Poder Público - Recolhimento sobre aquisição de produto rural do Produtor Rural Pessoa "
                 "Física - CNPJ",
         "3"},
        {"2445", "Órgãos do Poder Público - Recolhimento sobre contratação de transportador rodoviário autônomo - "
                 "CNPJ",
         "3"},
        {"2500", "Recolhimento sobre Receita de Espetáculo Desportivo - CNPJ", "3"},
        {"2607", "Recolhimento sobre Comercialização de Produto Rural - CNPJ", "3"},
        {"2615", "Recolhimento sobre Comercialização de Produto Rural - Recolhimento exclusivo para o SENAR - "
                 "CNPJ",
         "3"},
        {"2631", "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", "3"},
        {"2640", "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço (uso exclusivo do Órgão do Poder "
                 "Público) - CNPJ",
         "3"},
        {"2909", "Reclamatória Trabalhista - CNPJ", "3"},
        {"2917", "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CNPJ", "3"},
        {"3000", "ACAL - CNPJ", "3"},
        {"4103", "Pagamento de Parcelamento - CNPJ", "3"},
        {"4316", "Pagamento de Parcelamento - Recolhimento exclusivo para Outras Entidades - CNPJ", "3"},
        {"5037", "Parcelamento Simplificado - Empresas em Geral - CNPJ", "3"},
        {"5045", "Parcelamento Simplificado - Órgãos do Poder Público - CNPJ", "3"},
        {"5053", "Parcelamento Simplificado - Entidades Filantrópicas - CNPJ", "3"},
        {"5061", "Parcelamento Simplificado - Simples - CNPJ", "3"},
        {"5088", "Parcelamento Simplificado - Reclamatória Trabalhista - CNPJ", "3"},
        {"5096", "Parcelamento Simplificado - Comercialização de Produto Rural - CNPJ", "3"},
        {"5100", "Parcelamento Simplificado - Espetáculo Desportivo - CNPJ", "3"},
        {"5118", "Parcelamento Simplificado - Contribuição Retida sobre NF/Fatura - CNPJ", "3"},
        {"5126", "Parcelamento Simplificado - ACAL - CNPJ", "3"},
        {"5134", "Parcelamento Simplificado - Outras Entidades - CNPJ", "3"},
        {"6408", "Débito - Pagamento por CNPJ", "3"},
        {"2208", "Empresas em Geral - CEI", "6"},
        {"2216", "Empresas em Geral - Recolhimento exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.) - "
                 "CEI",
         "6"},
        {"2321", "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", "6"},
        {"2429", "Órgãos do Poder Público - CEI", "6"},
        {"2658", "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço - CEI", "6"},
        {"2682", "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço (uso exclusivo do Órgão do Poder "
                 "Público) - CEI",
         "6"},
        {"2704", "Recolhimento sobre Comercialização de Produto Rural - CEI", "6"},
        {"2712", "Recolhimento sobre Comercialização de Produto Rural - Recolhimento exclusivo para o SENAR - "
                 "CEI",
         "6"},
        {"2801", "Reclamatória Trabalhista - CEI", "6"},
        {"2810", "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CEI", "6"},
        {"3107", "ACAL - CEI", "6"},
        {"6432", "Débito - Pagamento por CEI", "6"},
        {"1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
        {"1104", "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
        {"1120", "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei nº 9.876/99) - NIT/PIS/PASEP",
         "7"},
        {"1147", "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei nº 9.876/99) - "
                 "NIT/PIS/PASEP",
         "7"},
        {"1406", "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
        {"1457", "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
        {"1503", "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
        {"1554", "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
        {"1600", "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
        {"1651", "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
        {"1708", "Reclamatória Trabalhista - NIT/PIS/PASEP", "7"},
        {"6467", "Débito - Pagamento por NIT/PIS/PASEP", "7"},
        {"6459", "Devolução de Benefício - NB", "8"},
        {"9008", "Devolução de Benefício Pago Indevidamente - NB", "8"},
        {"9016", "Devolução de Benefício - Órgão Pagador - NB", "8"},
        {"4200", "Pagamento de Débito - Número do Título de Cobrança", "9"},
        {"4308", "Pagamento de Parcelamento - Número do Título de Cobrança", "9"},
    };
    // The table is built once, on the first call, and lives until the program ends, so callers may
    // keep references to its rows.
    return codigos;
}

// Codes are text because their leading zeros count: "001" is not the number 1. The returned
// reference stays valid for the life of the program.
const std::vector<std::pair<const char *, const char *>> &TF_Titulo_Pagar_Detalhe_Modalidade::FiliaisCitiBank()
{
    static const std::vector<std::pair<const char *, const char *>> filiais = {
        {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
        {"007", "SALVADOR"},  {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
    };
    return filiais;
}

// ---------------------------------------------------------------------------
// Pages by payment form.

namespace {

// Tells whether a form code is in a short list. The comparison is exact, so callers pass a trimmed
// code; an empty code matches only a list that holds an empty entry.
bool em(const QString &m, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (m == QLatin1String(c))
            return true;
    return false;
}

// Accepts null because the same member may be unset on a bank page that lacks the panel, which
// lets the shared routines name panels without checking each page.
void visivel(QWidget *w, bool v)
{
    if (w)
        w->setVisible(v);
}

void habilita(QWidget *w, bool v)
{
    if (w)
        w->setEnabled(v);
}

// A panel's own visibility (a page not on top hides its children without changing it).
bool mostrado(const QWidget *w) { return w && !w->isHidden(); }

// A page that is not in the tab control has index -1, and Qt reports that index as not visible, so
// a missing page reads as hidden.
bool abaVisivel(QTabWidget *paginas, QWidget *pagina)
{
    return paginas && pagina && paginas->isTabVisible(paginas->indexOf(pagina));
}

// The three-argument overload sets the visibility; the two-argument one above only asks for it.
void abaVisivel(QTabWidget *paginas, QWidget *pagina, bool v)
{
    if (paginas && pagina)
        paginas->setTabVisible(paginas->indexOf(pagina), v);
}

// `pagina` on top and the only one of `lista` shown.
void mostraPagina(QTabWidget *paginas, QWidget *pagina, std::initializer_list<QWidget *> lista)
{
    // The other pages are hidden first and the wanted one is then shown and selected, so the
    // result does not depend on which page was on top. Null entries are skipped, which lets a bank
    // leave out a page.
    for (QWidget *p : lista)
        if (p && p != pagina)
            abaVisivel(paginas, p, false);
    abaVisivel(paginas, pagina, true);
    if (pagina)
        paginas->setCurrentWidget(pagina);
}

// Item `i` of a radio group enabled or not.
void habilitaItem(TRadioGroup *grupo, int i, bool v)
{
    if (!grupo)
        return;
    // Items are addressed by the order of the group's own buttons, and only direct children are
    // searched so that nested controls do not shift the numbering. An index past the last button
    // is ignored.
    const QList<QAbstractButton *> botoes = grupo->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    if (i >= 0 && i < botoes.size())
        botoes.at(i)->setEnabled(v);
}

} // namespace

// Gate for writes to the row: setting a field is allowed only in edit or insert, while the page
// routines also run on rows that are merely being viewed.
bool TF_Titulo_Pagar_Detalhe_Modalidade::emEdicao() const
{
    return MainTable && (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert);
}

// Finds the shared page structure for a bank. HSBC and the Bradesco PAGFOR page have none and give
// null, so callers handle those two separately. Bradesco 240 is left out of the loop because its
// bank number alone does not identify it; the layout has to agree as well.
AbaBancoModalidade *TF_Titulo_Pagar_Detalhe_Modalidade::abaDoBanco(int banco)
{
    for (AbaBancoModalidade *a : {&Brasil, &Santander, &Banrisul, &Itau, &Real, &Unibanco, &Safra, &Sofisa, &CitiBank,
                                  &Sicoob})
        if (a->Banco == banco)
            return a;
    if (banco == 237 && leiaute_pagfor == QLatin1String("CNAB 240"))
        return &Bradesco240;
    return nullptr;
}

// Gives the group that says how the typed code is read, barcode or typed line. It has to follow
// the same bank and layout choice as campoCodigo, since SetarCodBarraBoleto combines the two
// results.
TRadioGroup *TF_Titulo_Pagar_Detalhe_Modalidade::grupoLayout(int banco) const
{
    if (banco == 237)
        return leiaute_pagfor == QLatin1String("CNAB 240") ? Bradesco240.TipoLayout : rg_Linha_Barra;
    if (banco == 399)
        return rgTipoLayoutHSBC;
    // The cast is needed because abaDoBanco is not const; it only returns a pointer and changes
    // nothing in the dialog.
    auto *self = const_cast<TF_Titulo_Pagar_Detalhe_Modalidade *>(this);
    AbaBancoModalidade *a = self->abaDoBanco(banco);
    return a ? a->TipoLayout : nullptr;
}

// Gives the entry that holds the boleto code for a bank, or null for one without a page here, in
// which case SetarCodBarraBoleto does nothing.
TEdit *TF_Titulo_Pagar_Detalhe_Modalidade::campoCodigo(int banco) const
{
    if (banco == 237)
        return leiaute_pagfor == QLatin1String("CNAB 240") ? Bradesco240.CodigoBarra : ed_Codigo_Barra;
    if (banco == 399)
        return edtCodBarHSBC;
    auto *self = const_cast<TF_Titulo_Pagar_Detalhe_Modalidade *>(this);
    AbaBancoModalidade *a = self->abaDoBanco(banco);
    return a ? a->CodigoBarra : nullptr;
}

// Writes the form code and its dependent fields from the item chosen on the Banco do Brasil page.
// It runs when the list changes and also from FormShow, so it acts only on that bank and only
// while the row accepts changes.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB()
{
    Query &q = *MainTable;
    if (!q.Active() || q.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger() != 1 || !emEdicao())
        return;
    auto c = [&q](const char *n) -> Field & { return q.FieldByName(QLatin1String(n)); };
    const bool novo = q.State() == DataSetState::Insert;
    // The two INSS parameters are cleared before the item is looked at, so they go even when
    // nothing is selected in the list.
    c("CODIGO_PARAMETRO_PAG_INSS").Clear();
    c("ID_PARAMETRO_PAGAMENTO_INSS").Clear();
    if (novo) {
        c("TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
        c("FINALIDADE_DOC").SetAsString(QStringLiteral("20"));
    }
    const int item = Brasil.FormaLancamento->currentIndex();
    // The index is the item's position in the list on screen, so the order must match that list.
    // Item 5 gives "10", item 8 gives "11" and item 11 gives "18". The switch below uses the same
    // positions, not the codes.
    static const char *const codigos[] = {"01", "02", "03", "04", "05", "10", "30", "31",
                                          "11", "16", "17", "18", "21", "22", "23", "24"};
    // No selection gives -1, and a position past the table is refused as well, so the array is not
    // read outside its bounds.
    if (item < 0 || item >= int(std::size(codigos)))
        return;
    c("MODALIDADE_PAGAMENTO").SetAsString(QLatin1String(codigos[item]));
    auto semContribuinte = [&] {
        c("TIPO_CONTRIBUINTE").Clear();
        c("ID_CONTRIBUINTE").Clear();
    };
    // Forms that pay a person or company drop the taxpayer data, except items 4 and 5, which leave
    // it alone. Each case clears only what its form does not use.
    switch (item) {
    case 0:
        // Credit in account stays within the bank, so the supplier's bank is set to 1, the number
        // this routine tested at the top.
        c("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
        semContribuinte();
        break;
    case 1:
        // Form "02" has no account, so only the account and its digit are cleared; bank and branch
        // stay.
        c("CONTA_CORRENTE_FORNECEDOR").Clear();
        c("DIGITO_CONTA_FORNECEDOR").Clear();
        semContribuinte();
        break;
    case 2: semContribuinte(); break;
    case 3:
        c("FINALIDADE_DOC").SetAsString(QStringLiteral("30"));
        semContribuinte();
        break;
    case 4:
        if (novo)
            c("FINALIDADE_DOC").SetAsString(QStringLiteral("20"));
        break;
    case 5:
        // Form "10" needs no bank details at all, so the whole account is emptied, including the
        // bank's name.
        for (const char *n : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            c(n).Clear();
        break;
    default:
        // Boletos, bills and taxes get a default purpose only on a new row, so opening a stored
        // one does not replace what was saved.
        if (novo) {
            c("FINALIDADE_DOC").SetAsString(QStringLiteral("98"));
            // Item 11 is form "18". Besides the purpose it starts with revenue code 6106 and
            // accumulated gross revenue of zero.
            if (item == 11) {
                c("CODIGO_RECEITA_TRIBUTO").SetAsString(QStringLiteral("6106"));
                c("VALOR_RECEITA_BRUTA_ACUMULADA").SetAsFloat(0);
            }
        }
        break;
    }
}

// Lays out the Banco do Brasil page for a form. One branch picks the page and its panels, and the
// lines after the branches then enable fields for every form, so an unknown code changes only
// those.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaBrasil(const QString &m)
{
    AbaBancoModalidade &a = Brasil;
    Query &q = *MainTable;
    const bool fgts = q.FieldByName(QStringLiteral("PAGAMENTO_FGTS")).AsInteger() == 1;
    auto tributos = {a.PanelExercicio, a.PanelParcela, a.PanelReceita, a.PanelOutrasEntidades, a.PanelInscricao,
                     a.PanelDividaAtiva, a.PanelHonorario, a.PanelCodigoPagamento, a.PanelReferencia,
                     a.PanelTipoDocumento};
    if (em(m, {"01", "02", "03", "04", "05", "10"})) {
        mostraPagina(a.Paginas, a.CC, {a.CC, a.DUP, a.TRIB});
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
    } else if (em(m, {"30", "31"})) {
        mostraPagina(a.Paginas, a.DUP, {a.CC, a.DUP, a.TRIB});
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        MontaGradeCamposBoleto();
    } else if (m == QLatin1String("11")) {
        // Bills use the boleto page, and the tax page joins it only when the row is marked as an
        // FGTS payment. That is why this branch sets each page by hand: mostraPagina would leave
        // just one visible.
        abaVisivel(a.Paginas, a.DUP, true);
        a.Paginas->setCurrentWidget(a.DUP);
        abaVisivel(a.Paginas, a.TRIB, fgts);
        abaVisivel(a.Paginas, a.CC, false);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, false);
        visivel(a.PanelFGTS, fgts);
        for (QWidget *p : {a.PanelExercicio, a.PanelParcela, a.PanelReceita, a.PanelOutrasEntidades, a.PanelInscricao,
                           a.PanelDividaAtiva, a.PanelTipoServicoTributo})
            visivel(p, false);
        if (!fgts && emEdicao())
            q.FieldByName(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("98"));
        MontaGradeCamposBoleto();
    } else if (em(m, {"16", "17", "18", "21", "22", "23", "24"})) {
        mostraPagina(a.Paginas, a.TRIB, {a.CC, a.DUP, a.TRIB});
        visivel(a.PanelNome, false);
        visivel(a.PanelDados, false);
        visivel(a.PanelFGTS, false);
        visivel(a.PanelTipoServicoTributo, false);
        // The whole set is hidden first and the needed panels are shown after it, so nothing
        // remains from the tax form chosen before. Form 18 thus ends with the period, revenue and
        // other entities panels, and form 22 swaps revenue for instalment, registration and active
        // debt.
        for (QWidget *p : tributos)
            visivel(p, false);
        visivel(a.PanelExercicio, true);
        const bool gare = em(m, {"22", "23", "24"});
        visivel(a.PanelOutrasEntidades, em(m, {"16", "17", "18"}) || gare);
        visivel(a.PanelReceita, m == QLatin1String("18"));
        visivel(a.PanelInscricao, m == QLatin1String("21") || gare);
        visivel(a.PanelParcela, gare);
        visivel(a.PanelDividaAtiva, gare);
        // The label tells the user the expected layout of the period: a full date for form 16,
        // month and year plus an instalment for 21, month and year for the others.
        a.LabelExercicio->setText(m == QLatin1String("16")   ? tr("Exercício (DDMMAAAA)")
                                  : m == QLatin1String("21") ? tr("Exercício (MMAAAA) / N° Parcela")
                                                             : tr("Exercício (MMAAAA)"));
    }
    // Form 10 disables bank, branch and account. Form 02 disables branch and account but leaves
    // the bank open, as it still has to be told where to pay.
    habilita(a.BancoFornecedor, m != QLatin1String("10"));
    for (QWidget *w : {static_cast<QWidget *>(a.Agencia), static_cast<QWidget *>(a.DigitoAgencia),
                       static_cast<QWidget *>(a.Conta), static_cast<QWidget *>(a.DigitoConta)})
        habilita(w, !em(m, {"02", "10"}));
    habilitaItem(a.TipoServico, 0, m != QLatin1String("05"));
    habilita(a.TipoServicoDUP, !em(m, {"30", "31"}));
    visivel(a.PanelTipoServico, m != QLatin1String("04"));
    visivel(a.PagamentoFGTS, m == QLatin1String("11"));
}

// Lays out the Santander page. Each branch records in `mostrada` the page it brought up, and the
// caption step near the end uses it; a code that matches no branch leaves it null and the captions
// untouched.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaSantander(const QString &m)
{
    AbaBancoModalidade &a = Santander;
    Query &q = *MainTable;
    PageControl1->setCurrentWidget(a.Tab);
    const auto paginas = {a.CC, a.DUP, a.TRIB, a.IPVA, a.CTCB};
    QWidget *mostrada = nullptr;
    auto cc = [&] {
        mostraPagina(a.Paginas, a.CC, paginas);
        mostrada = a.CC;
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        visivel(a.PanelFGTS, false);
        abaVisivel(a.Paginas, a.CTCB, false);
        // Account type and clearing panels belong to credit in account alone and are hidden for
        // the other forms that share this page.
        visivel(a.PanelTipoConta, m == QLatin1String("01"));
        visivel(a.PanelCompensacao, m == QLatin1String("01"));
        visivel(a.PanelTipoServico, true);
    };
    if (em(m, {"01", "03", "05", "10", "20", "35"})) {
        cc();
    } else if (m == QLatin1String("11")) {
        mostraPagina(a.Paginas, a.CTCB, paginas);
        mostrada = a.CTCB;
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        // Each layout starts bill entry in barcode mode; the page's own group can switch it to the
        // typed line afterwards.
        ModoEntradaContasTributos(QStringLiteral("B"));
        if (emEdicao())
            q.FieldByName(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("98"));
        MontaGradeCamposBoleto();
    } else if (em(m, {"30", "31"})) {
        mostraPagina(a.Paginas, a.DUP, paginas);
        mostrada = a.DUP;
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        MontaGradeCamposBoleto();
    } else if (em(m, {"25", "26", "27"})) {
        mostraPagina(a.Paginas, a.IPVA, paginas);
        mostrada = a.IPVA;
        visivel(a.PanelNome, false);
        visivel(a.PanelDados, false);
    } else if (em(m, {"16", "17", "18", "19", "21", "22", "23", "24"})) {
        mostraPagina(a.Paginas, a.TRIB, paginas);
        mostrada = a.TRIB;
        visivel(a.PanelNome, false);
        visivel(a.PanelDados, false);
        visivel(a.PanelFGTS, false);
        visivel(a.PanelExercicio, true);
        visivel(a.PanelTipoServicoTributo, true);
        const bool gare = em(m, {"22", "23", "24"});
        visivel(a.PanelParcela, gare);
        visivel(a.PanelInscricao, gare);
        visivel(a.PanelDividaAtiva, gare);
        visivel(a.PanelReceita, m == QLatin1String("18"));
        visivel(a.PanelOutrasEntidades, em(m, {"16", "17", "18"}));
        a.LabelExercicio->setText(em(m, {"16", "18"}) ? tr("Exercício (\"DDMMAAAA\")") : tr("Exercício (\"MMAAAA\")"));
        // Only forms 16 and 17 touch the reference field. The other tax forms leave it in the
        // state it had.
        if (m == QLatin1String("16"))
            habilita(a.Referencia, true);
        else if (m == QLatin1String("17"))
            habilita(a.Referencia, false);
    }
    // The caption is the text of the chosen form, with a prefix on the two pages for taxes without
    // a barcode. With nothing selected in the list the old caption stays.
    if (mostrada && a.FormaLancamento->currentIndex() >= 0) {
        QString caption = a.FormaLancamento->currentText();
        if (mostrada == a.TRIB || mostrada == a.IPVA)
            caption = tr("Tributos e Impostos SEM código de barras - ") + caption;
        a.Paginas->setTabText(a.Paginas->indexOf(mostrada), caption);
    }
    visivel(PanelObservacaoSantander, em(m, {"01", "03", "05", "10", "20"}));
    // The supplier's bank is open only when the form is not credit in account and the title pays
    // the supplier itself. Form 03 with beneficiary 0 can be edited, while form 01, or any form
    // with another beneficiary, cannot.
    const bool podeBanco = m != QLatin1String("01") &&
                           Editor->MainTable->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsInteger() == 0;
    habilita(a.BancoFornecedor, podeBanco);
    habilita(a.PesquisaBancoFornecedor, podeBanco);
}

// Lays out the Bradesco PAGFOR page. `lista` is true when the user has just picked the form, which
// permits side effects on the data, and false when the page is only being shown again.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaBradescoPagfor(const QString &m, bool lista)
{
    Query &q = *MainTable;
    const bool novo = q.State() == DataSetState::Insert;
    const auto paginas = {TabBradescoCC, TabBradescoDOC, TabBradescoTitulo, TabBradescoChequeOP, TabBradescoDDA};
    auto pagina = [&](QWidget *p, const char *caption, bool ativa = true) {
        // With `ativa` false the page's tab is made the only visible one without being explicitly
        // selected. Form 31 uses this when redisplaying a row, all the others select their page.
        if (ativa) {
            mostraPagina(PageControlBradesco, p, paginas);
        } else {
            for (QWidget *o : paginas)
                abaVisivel(PageControlBradesco, o, o == p);
        }
        SetTabCaption(PageControlBradesco, p, "TF_Titulo_Pagar_Detalhe_Modalidade", caption);
    };
    auto valor = [&](bool editavel) {
        // m_valorTravado remembers that this page locked the amount, so MostraFormaLancamento can
        // unlock it when the row moves to another bank or layout. Forms 02, 07 and 31 lock it.
        HabilitaCampo(DBEdit_Valor, editavel);
        m_valorTravado = !editavel;
    };
    // Reopens the DOC and TED groups and calls rgTipoDocTedClick so that the purpose group shown
    // agrees with the current type.
    auto doc = [&] {
        for (QWidget *w : {static_cast<QWidget *>(rgTipoDocTed), static_cast<QWidget *>(rgFinalidadeDoc),
                           static_cast<QWidget *>(rgFinalidadeDocMesmo)})
            w->setEnabled(true);
        rgTipoDocTedClick();
    };
    if (m == QLatin1String("01")) {
        pagina(TabBradescoCC, QT_TR_NOOP("Crédito em Conta Corrente"));
        if (lista)
            edtInstrucaoBradesco->clear();
        visivel(PanelTipoDocumentoBradesco, true);
        valor(true);
        visivel(PanelHoraConsultaSaldo, false);
        // The default document type goes only to a new row that accepts changes; a stored type is
        // kept.
        if (novo && emEdicao())
            q.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(QStringLiteral("05"));
    } else if (m == QLatin1String("02")) {
        pagina(TabBradescoChequeOP, QT_TR_NOOP("Cheque OP"));
        valor(false);
    } else if (m == QLatin1String("03")) {
        pagina(TabBradescoDOC, QT_TR_NOOP("DOC - Documento de Ordem de Crédito"));
        doc();
        valor(true);
        visivel(PanelHoraConsultaSaldo, false);
    } else if (m == QLatin1String("05")) {
        pagina(TabBradescoCC, QT_TR_NOOP("Crédito em Conta Corrente Real Time"));
        visivel(PanelTipoDocumentoBradesco, false);
        valor(true);
        visivel(PanelHoraConsultaSaldo, true);
    } else if (m == QLatin1String("07")) {
        pagina(TabBradescoDOC, QT_TR_NOOP("TED CIP"));
        doc();
        valor(false);
        visivel(PanelHoraConsultaSaldo, true);
        if (novo && emEdicao())
            q.FieldByName(QStringLiteral("CAMPO_LIVRE")).SetAsString(QStringLiteral("C"));
    } else if (m == QLatin1String("08")) {
        pagina(TabBradescoDOC, QT_TR_NOOP("TED STR"));
        doc();
        valor(true);
        visivel(PanelHoraConsultaSaldo, true);
    } else if (m == QLatin1String("31")) {
        pagina(TabBradescoTitulo, QT_TR_NOOP("Título de Terceiro"), lista);
        // With a supplier bank known, its exit step is run at once, as if the user had just left
        // that field.
        if (lista && q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger() > 0)
            BancoFornecedorPagforExit();
        valor(false);
    } else if (m == QLatin1String("30")) {
        pagina(TabBradescoDDA, QT_TR_NOOP("Rastreamento de Titulos (DDA)"));
        const int banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger();
        // The panel appears only for a bank that is filled in and is not Bradesco itself: 341
        // shows it, 237 and null do not.
        visivel(PanelDDA, !q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).IsNull() && banco != 237);
    }
}

// The array follows the order of the items on screen, where "31" precedes "30". The code is stored
// first, the page is laid out with the effects of a choice, and MostraFormaLancamento then runs
// the same layout again without them, followed by the beneficiary defaults.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(QObject *)
{
    static const char *const codigos[] = {"01", "02", "03", "05", "07", "08", "31", "30"};
    const int item = DBComboBox1->currentIndex();
    if (item < 0 || item >= int(std::size(codigos)) || !emEdicao())
        return;
    MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(QLatin1String(codigos[item]));
    formaBradescoPagfor(QLatin1String(codigos[item]), true);
    MostraFormaLancamento();
}

// Lays out the HSBC page by list position, not by form code. `lista` separates a choice just made,
// which may write to the row, from the display of a stored row, which leaves its values alone. An
// item outside 0 to 7 changes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaHSBC(int item, bool lista)
{
    Query &q = *MainTable;
    const bool novo = q.State() == DataSetState::Insert;
    auto c = [&q](const char *n) -> Field & { return q.FieldByName(QLatin1String(n)); };
    // Takes branch and account separately since the forms differ: credit uses both, the
    // administrative credit only the branch, savings only the account, and salary cheques and
    // taxes neither.
    auto campos = [&](bool agencia, bool conta) {
        HabilitaCampo(edtAgenciaHSBC, agencia);
        HabilitaCampo(edtDigitoAgenciaHSBC, agencia);
        HabilitaCampo(edtContaHSBC, conta);
        HabilitaCampo(edtDigitoContaHSBC, conta);
    };
    // Supplies 399 when the supplier has no bank, then runs the bank's exit step. A bank already
    // filled in is respected, and on mere display nothing happens.
    auto banco399 = [&](TDBEdit *edit) {
        if (!lista)
            return;
        if (c("CODIGO_BANCO_FORNECEDOR").IsNull())
            c("CODIGO_BANCO_FORNECEDOR").SetAsInteger(399);
        BancoFornecedorHSBCExit(edit);
    };
    auto pagina1 = [&](const char *caption) {
        mostraPagina(PageControlHSBC, TabHSBC1, {TabHSBC1, TabHSBC2});
        SetTabCaption(PageControlHSBC, TabHSBC1, "TF_Titulo_Pagar_Detalhe_Modalidade", caption);
    };
    // Items 0 to 4 carry no INSS data, so their parameters are cleared when chosen. Item 5 is the
    // tax form that shows the INSS panel, so it keeps them.
    if (lista && item >= 0 && item <= 4) {
        c("CODIGO_PARAMETRO_PAG_INSS").Clear();
        c("ID_PARAMETRO_PAGAMENTO_INSS").Clear();
    }
    switch (item) {
    case 0:
        pagina1(QT_TR_NOOP("Crédito em Conta Corrente"));
        // A new row starts as a current account, type "1". On a stored row the type is not
        // replaced, even when the form is chosen again.
        if (lista && novo)
            c("TIPO_CONTA").SetAsString(QStringLiteral("1"));
        banco399(edtBancoFornecedorHSBC);
        campos(true, true);
        rgFinalidadeHSBC->setReadOnly(false);
        visivel(PanelINSSHSBC, false);
        break;
    case 1:
        pagina1(QT_TR_NOOP("Crédito Administrativo"));
        banco399(edtBancoFornecedorHSBC);
        campos(true, false);
        visivel(PanelINSSHSBC, false);
        break;
    case 2:
        pagina1(QT_TR_NOOP("DOC - Documento de Ordem de Crédito"));
        campos(true, true);
        visivel(PanelINSSHSBC, false);
        break;
    case 3:
        pagina1(QT_TR_NOOP("Crédito em Conta Poupança"));
        if (lista)
            c("TIPO_CONTA").SetAsString(QStringLiteral("2"));
        banco399(edtBancoFornecedorHSBC);
        campos(false, true);
        visivel(PanelINSSHSBC, false);
        break;
    case 4:
        pagina1(QT_TR_NOOP("Emissão de Cheque Salário"));
        banco399(edtBancoFornecedorHSBC);
        campos(false, false);
        visivel(PanelINSSHSBC, false);
        break;
    case 5:
        pagina1(QT_TR_NOOP("Arrecadação de Tributos Federeais"));
        if (lista)
            c("FINALIDADE_DOC").SetAsString(QStringLiteral("95"));
        banco399(edtBancoFornecedorHSBC);
        // The purpose is fixed for taxes, so the group becomes read-only. Item 0 is the case that
        // opens it again.
        rgFinalidadeHSBC->setReadOnly(true);
        campos(false, false);
        visivel(PanelINSSHSBC, true);
        break;
    case 6:
    case 7: {
        mostraPagina(PageControlHSBC, TabHSBC2, {TabHSBC1, TabHSBC2});
        const char *caption = item == 6 ? QT_TR_NOOP("Liquidação de Títulos em Carteira de Cobrança no HSBC")
                              : lista   ? QT_TR_NOOP("Liquidação de Títulos em Carteira de Cobrança em outros Bancos")
                                        : QT_TR_NOOP("Liquidação de Títulos em Carteira em outros Bancos");
        SetTabCaption(PageControlHSBC, TabHSBC2, "TF_Titulo_Pagar_Detalhe_Modalidade", caption);
        if (lista) {
            // Item 7 is for titles held at other banks, so a leftover 399 is removed. Item 6 is
            // for HSBC's own titles and gets 399 when the bank is empty.
            if (item == 7 && c("CODIGO_BANCO_FORNECEDOR").AsInteger() == 399)
                c("CODIGO_BANCO_FORNECEDOR").Clear();
            c("TIPO_CONTA").SetAsString(QStringLiteral("1"));
            c("FINALIDADE_DOC").SetAsString(QStringLiteral("1"));
            if (item == 6)
                banco399(edtBancoFornecedorHSBC2);
        } else if (c("CODIGO_BANCO_FORNECEDOR").AsInteger() > 0) {
            // A stored row with a bank runs the exit step even though nothing was chosen.
            BancoFornecedorHSBCExit(edtBancoFornecedorHSBC2);
        }
        break;
    }
    default: break;
    }
}

// Here the item number itself goes on to formaHSBC, so this order must match both its cases and
// the list in FormShow.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(QObject *)
{
    static const char *const codigos[] = {"01", "02", "03", "05", "07", "34", "30", "31"};
    const int item = DBComboBox2->currentIndex();
    if (item < 0 || item >= int(std::size(codigos)) || !emEdicao())
        return;
    MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(QLatin1String(codigos[item]));
    formaHSBC(item, true);
    MostraFormaLancamento();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::paineisTributo(AbaBancoModalidade &a, const QString &m)
{
    // The tax panels of forms 16, 17, 18 and 22 on the Bradesco CNAB 240 and Itaú pages.
    visivel(a.PanelExercicio, true);
    // The label gives the layout of the period: day, month and year for forms 16 and 18, month and
    // year for 17 and 22.
    a.LabelExercicio->setText(em(m, {"16", "18"}) ? tr("Exercício (DDMMAAAA)") : tr("Exercício (MMAAAA)"));
    // Form 22 swaps panels with the other three: it shows instalment, registration, active debt
    // and fees and hides the other entities panel, while 16, 17 and 18 do the reverse. Revenue is
    // for 18 alone, payment code and reference for 16 alone.
    const bool gare = m == QLatin1String("22");
    for (QWidget *p : {a.PanelParcela, a.PanelInscricao, a.PanelDividaAtiva, a.PanelHonorario})
        visivel(p, gare);
    visivel(a.PanelReceita, m == QLatin1String("18"));
    visivel(a.PanelOutrasEntidades, em(m, {"16", "17", "18"}));
    visivel(a.PanelCodigoPagamento, m == QLatin1String("16"));
    visivel(a.PanelReferencia, m == QLatin1String("16"));
    visivel(a.PanelTipoServicoTributo, true);
    visivel(a.PanelFGTS, false);
    visivel(a.PanelTipoDocumento, false);
}

// Lays out the Bradesco CNAB 240 page. After the page is chosen, the account fields and the
// service items are enabled for any form, so the last part also runs for a code without a page.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaBradesco240(const QString &m)
{
    AbaBancoModalidade &a = Bradesco240;
    const auto paginas = {a.CC, a.DUP, a.TRIB, a.IPVA, a.CTCB, a.PIX};
    visivel(a.PanelNome, true);
    if (em(m, {"01", "02", "03", "04", "05", "10", "41", "43"})) {
        mostraPagina(a.Paginas, a.CC, paginas);
        visivel(a.PanelDados, true);
    } else if (m == QLatin1String("11")) {
        mostraPagina(a.Paginas, a.CTCB, paginas);
        visivel(a.PanelDados, true);
        // Starts bill entry on the barcode. ModoEntradaContasTributos reads the bank from the row,
        // so it works on this page only while the row's bank is 237 and the layout CNAB 240.
        ModoEntradaContasTributos(QStringLiteral("B"));
    } else if (em(m, {"19", "30", "31"})) {
        mostraPagina(a.Paginas, a.DUP, paginas);
        visivel(a.PanelDados, true);
        MontaGradeCamposBoleto();
    } else if (em(m, {"16", "17", "18", "22"})) {
        mostraPagina(a.Paginas, a.TRIB, paginas);
        visivel(a.PanelDados, false);
        paineisTributo(a, m);
    } else if (em(m, {"25", "27"})) {
        mostraPagina(a.Paginas, a.IPVA, paginas);
        visivel(a.PanelDados, false);
    } else if (em(m, {"45", "47"})) {
        mostraPagina(a.Paginas, a.PIX, paginas);
        // Key and QR code exclude each other: form 45 opens the key and its type, form 47 only the
        // QR code. FormShow clears the columns that the form does not use.
        const bool chave = m == QLatin1String("45");
        habilita(a.TipoChave, chave);
        habilita(a.ChavePix, chave);
        habilita(a.QRCode, !chave);
        if (emEdicao())
            MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("01"));
    }
    // Forms 02 and 10 pay without an account, so branch, account, their digits and labels are all
    // greyed out.
    const bool conta = !em(m, {"02", "10"});
    for (QWidget *w : {static_cast<QWidget *>(a.Agencia), static_cast<QWidget *>(a.DigitoAgencia),
                       static_cast<QWidget *>(a.Conta), static_cast<QWidget *>(a.DigitoConta),
                       static_cast<QWidget *>(a.LabelAgencia), static_cast<QWidget *>(a.LabelConta)})
        habilita(w, conta);
    // Entry i lists the forms that may use item i of the service group. For form 05 that enables
    // items 0, 2, 5 and 8 and disables the rest; item 3 is for taxes only. Reordering the group on
    // screen means reordering this table.
    const std::initializer_list<const char *> servicos[] = {
        {"01", "02", "03", "05", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "05", "10", "30", "31", "41", "43"},
        {"16", "17", "18", "19", "21", "22", "25", "27"},
        {"01", "02", "03", "04", "10", "41"},
        {"01", "02", "03", "05", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"},
    };
    for (int i = 0; i < int(std::size(servicos)); ++i)
        habilitaItem(a.TipoServico, i, em(m, servicos[i]));
    habilitaItem(a.TipoServicoDUP, 0, em(m, {"30", "31"}));
    habilitaItem(a.TipoServicoDUP, 1, em(m, {"13", "30", "31"}));
    habilitaItem(a.TipoServicoDUP, 2, em(m, {"19", "28"}));
}

// Lays out the Itaú page on the same plan as Bradesco 240, with its own form codes and its own
// service table. Tax and PIX forms handle the tabs one by one, so the credit tab keeps whatever
// visibility it had.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaItau(const QString &m)
{
    AbaBancoModalidade &a = Itau;
    const auto paginas = {a.CC, a.DUP, a.TRIB, a.IPVA, a.PIX};
    if (em(m, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"})) {
        mostraPagina(a.Paginas, a.CC, paginas);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
    } else if (em(m, {"13", "19", "28", "30", "31"})) {
        mostraPagina(a.Paginas, a.DUP, paginas);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        // The payer panel is for boletos only; forms 13, 19 and 28 share the page without it.
        // FormShow starts with the panel hidden.
        visivel(a.PanelPagador, em(m, {"30", "31"}));
        MontaGradeCamposBoleto();
    } else if (em(m, {"16", "17", "18", "22"})) {
        // The credit page keeps its state beside the tax page.
        for (QWidget *p : {a.DUP, a.IPVA, a.PIX})
            abaVisivel(a.Paginas, p, false);
        abaVisivel(a.Paginas, a.TRIB, true);
        a.Paginas->setCurrentWidget(a.TRIB);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, false);
        // The period, revenue and active debt panels are set by the routine shared with Bradesco
        // 240, so a change there affects both banks.
        paineisTributo(a, m);
    } else if (em(m, {"25", "27"})) {
        mostraPagina(a.Paginas, a.IPVA, paginas);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, false);
    } else if (em(m, {"45", "47"})) {
        for (QWidget *p : {a.DUP, a.TRIB, a.IPVA})
            abaVisivel(a.Paginas, p, false);
        abaVisivel(a.Paginas, a.PIX, true);
        a.Paginas->setCurrentWidget(a.PIX);
        // Form 45 takes a key, form 47 a QR code, and the entry that is not used is disabled.
        const bool chave = m == QLatin1String("45");
        habilita(a.TipoChave, chave);
        habilita(a.ChavePix, chave);
        habilita(a.QRCode, !chave);
        if (emEdicao())
            MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("20"));
    }
    const bool conta = !em(m, {"02", "10"});
    for (QWidget *w : {static_cast<QWidget *>(a.Agencia), static_cast<QWidget *>(a.DigitoAgencia),
                       static_cast<QWidget *>(a.Conta), static_cast<QWidget *>(a.DigitoConta),
                       static_cast<QWidget *>(a.LabelAgencia), static_cast<QWidget *>(a.LabelConta)})
        habilita(w, conta);
    // Read by position like the table in formaBradesco240, but the contents differ: form 60
    // enables item 4 alone, and item 2 also accepts 06, 07 and 13. The two tables must be
    // maintained separately.
    const std::initializer_list<const char *> servicos[] = {
        {"01", "02", "03", "05", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
        {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"},
        {"01", "02", "03", "10", "41", "60"},
        {"01", "02", "03", "05", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
    };
    for (int i = 0; i < int(std::size(servicos)); ++i)
        habilitaItem(a.TipoServico, i, em(m, servicos[i]));
    habilitaItem(a.TipoServicoDUP, 0, em(m, {"13", "30", "31"}));
    habilitaItem(a.TipoServicoDUP, 1, em(m, {"13", "30", "31"}));
    habilitaItem(a.TipoServicoDUP, 2, em(m, {"19", "28"}));
}

// Lays out the page of bank 356. Two local helpers keep the tax branches short: `trib` brings up
// the tax page with its common panels, and `tributos` sets the ones that differ.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaReal(const QString &m)
{
    AbaBancoModalidade &a = Real;
    Query &q = *MainTable;
    const auto paginas = {a.CC, a.DUP, a.TRIB, a.IPVA};
    const bool fgts = q.FieldByName(QStringLiteral("PAGAMENTO_FGTS")).AsInteger() == 1;
    // The first argument governs three panels at once, instalment, registration and active debt,
    // since forms 22 and 23 need them together.
    auto tributos = [&](bool parcela, bool receita, bool outras, bool servico) {
        visivel(a.PanelParcela, parcela);
        visivel(a.PanelInscricao, parcela);
        visivel(a.PanelDividaAtiva, parcela);
        visivel(a.PanelReceita, receita);
        visivel(a.PanelOutrasEntidades, outras);
        visivel(a.PanelTipoServicoTributo, servico);
    };
    auto trib = [&] {
        mostraPagina(a.Paginas, a.TRIB, paginas);
        visivel(a.PanelNome, false);
        visivel(a.PanelDados, false);
        visivel(a.PanelFGTS, false);
        visivel(a.PanelExercicio, true);
        visivel(a.PanelHonorario, false);
        visivel(a.PanelCodigoPagamento, false);
        visivel(a.PanelTipoDocumento, false);
    };
    if (em(m, {"01", "02", "03", "10", "20", "41", "43"})) {
        mostraPagina(a.Paginas, a.CC, paginas);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        if (em(m, {"01", "02", "03", "10"})) {
            visivel(a.PanelExercicio, false);
            visivel(a.PanelFGTS, false);
        }
    } else if (m == QLatin1String("11")) {
        abaVisivel(a.Paginas, a.DUP, true);
        a.Paginas->setCurrentWidget(a.DUP);
        abaVisivel(a.Paginas, a.CC, false);
        abaVisivel(a.Paginas, a.IPVA, false);
        // The tax page stands beside the boleto page only for an FGTS payment, so the tabs are set
        // singly instead of through mostraPagina.
        abaVisivel(a.Paginas, a.TRIB, fgts);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, false);
        visivel(a.PanelFGTS, fgts);
        visivel(a.PanelExercicio, false);
        tributos(false, false, false, false);
        if (!fgts && emEdicao())
            q.FieldByName(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("98"));
        MontaGradeCamposBoleto();
    } else if (em(m, {"30", "31"})) {
        mostraPagina(a.Paginas, a.DUP, paginas);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        MontaGradeCamposBoleto();
    } else if (m == QLatin1String("16") || m == QLatin1String("17")) {
        trib();
        a.LabelExercicio->setText(m == QLatin1String("16") ? tr("Exercício (\"DDMMAAAA\")")
                                                           : tr("Exercício (\"MMAAAA\")"));
        tributos(false, false, true, true);
        habilita(a.Referencia, m == QLatin1String("16"));
    } else if (m == QLatin1String("18")) {
        trib();
        a.LabelExercicio->setText(tr("Exercício (\"DDMMAAAA\")"));
        tributos(false, true, true, true);
    } else if (m == QLatin1String("19")) {
        trib();
        // `trib` shows the period panel, and form 19 has no period, so it is hidden again after
        // that call. Before it the line would have no effect.
        visivel(a.PanelExercicio, false);
        tributos(false, false, false, true);
    } else if (em(m, {"22", "23"})) {
        trib();
        a.LabelExercicio->setText(tr("Exercício (\"MMAAAA\")"));
        tributos(true, false, false, true);
    } else if (em(m, {"24", "25", "26", "27"})) {
        mostraPagina(a.Paginas, a.IPVA, paginas);
        visivel(a.PanelNome, false);
        visivel(a.PanelDados, false);
    }
    // These lines run for every form, outside the branches, so moving from one form to another
    // restores what the earlier one had disabled.
    visivel(a.PanelParcelaIPVA, m != QLatin1String("27"));
    habilita(a.BancoFornecedor, m != QLatin1String("01"));
    habilita(a.PesquisaBancoFornecedor, m != QLatin1String("01"));
    habilita(a.Conta, !em(m, {"02", "10"}));
    habilita(a.DigitoConta, !em(m, {"02", "10"}));
    habilita(a.TipoServicoDUP, !em(m, {"30", "31"}));
    visivel(a.PagamentoFGTS, m == QLatin1String("11"));
}

// Lays out the Unibanco page. Codes 05, 06 and 07 are taxes here, although other pages use 05 for
// a credit, so the lists of one bank cannot be reused for another.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaUnibanco(const QString &m)
{
    AbaBancoModalidade &a = Unibanco;
    const auto paginas = {a.CC, a.DUP, a.TRIB};
    if (em(m, {"01", "02", "03", "04"})) {
        mostraPagina(a.Paginas, a.CC, paginas);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
    } else if (em(m, {"30", "31"})) {
        mostraPagina(a.Paginas, a.DUP, paginas);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        MontaGradeCamposBoleto();
    } else if (em(m, {"05", "06", "07"})) {
        mostraPagina(a.Paginas, a.TRIB, paginas);
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, false);
        for (QWidget *p : {a.PanelFGTS, a.PanelParcela, a.PanelInscricao, a.PanelDividaAtiva, a.PanelHonorario,
                           a.PanelCodigoPagamento})
            visivel(p, false);
        for (QWidget *p : {a.PanelExercicio, a.PanelOutrasEntidades, a.PanelTipoServicoTributo, a.PanelReferencia})
            visivel(p, true);
        visivel(a.PanelTipoDocumento, m == QLatin1String("07"));
        // The period is written year first on this page: year and month for form 07, with the day
        // added for 05 and 06.
        a.LabelExercicio->setText(m == QLatin1String("07") ? tr("Exercício (AAAAMM)") : tr("Exercício (AAAAMMDD)"));
        habilita(a.Referencia, m != QLatin1String("05"));
    }
    visivel(a.PanelReceita, m == QLatin1String("05"));
    visivel(a.PesquisaCodigoReceita, m == QLatin1String("07"));
    habilitaItem(a.Compensacao, 2, m == QLatin1String("01"));
    // The first four service items serve forms 01 and 02, the next two form 04 or a row that has
    // no form yet. For any other form all six are disabled.
    for (int i = 0; i < 4; ++i)
        habilitaItem(a.TipoServico, i, em(m, {"01", "02"}));
    for (int i = 4; i < 6; ++i)
        habilitaItem(a.TipoServico, i, m == QLatin1String("04") || m.isEmpty());
}

// This bank's form codes have three digits, so "071" must be compared whole. Only the credit and
// boleto pages exist here.
void TF_Titulo_Pagar_Detalhe_Modalidade::formaCitiBank(const QString &m)
{
    AbaBancoModalidade &a = CitiBank;
    if (em(m, {"071", "072", "073", "083"})) {
        mostraPagina(a.Paginas, a.CC, {a.CC, a.DUP});
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
    } else if (m == QLatin1String("081")) {
        mostraPagina(a.Paginas, a.DUP, {a.CC, a.DUP});
        visivel(a.PanelNome, true);
        visivel(a.PanelDados, true);
        MontaGradeCamposBoleto();
    }
    visivel(PanelFilialCtb, m == QLatin1String("073"));
    // The branch office step runs whenever the credit page is visible, not just for form 073, so
    // it also runs when an unknown code leaves that page up.
    if (abaVisivel(a.Paginas, a.CC))
        FilialCitiBankExit();
}

// Central step of the dialog: it reads bank and form from the row and lays out the matching page.
// Whoever changes either field must call it after writing them, because nothing is passed in. It
// may run repeatedly for the same row, so the defaults it applies test for empty fields or a new
// row where a value must be kept.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaLancamento()
{
    Query *q = MainTable;
    if (!q || !q->Active())
        return;
    // Cleared on each pass; the routine for the row's bank turns back on what it needs, forms 45
    // and 47 for the PIX page and the Santander credit forms for the note panel.
    abaVisivel(Bradesco240.Paginas, Bradesco240.PIX, false);
    visivel(PanelObservacaoSantander, false);
    const int banco = q->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    const QString m = q->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
    // Only Bradesco's PAGFOR forms lock the value; another bank gives it back.
    if ((banco != 237 || leiaute_pagfor == QLatin1String("CNAB 240")) && m_valorTravado) {
        // The flag is tested so that an amount disabled for another reason, such as a closed note,
        // is not reopened here.
        HabilitaCampo(DBEdit_Valor, true);
        m_valorTravado = false;
    }
    // HSBC has no case: its page depends on the list item and on whether it was just chosen, so
    // FormShow and DBComboBox2Change call formaHSBC themselves.
    switch (banco) {
    case 1: formaBrasil(m); break;
    case 33: formaSantander(m); break;
    case 237:
        if (leiaute_pagfor == QLatin1String("CNAB 240"))
            formaBradesco240(m);
        else
            formaBradescoPagfor(m, false);
        break;
    case 341: formaItau(m); break;
    case 356: formaReal(m); break;
    case 409: formaUnibanco(m); break;
    case 745: formaCitiBank(m); break;
    case 41:
        MostraLayoutBanrisul();
        AplicaPadroesBanrisul();
        break;
    case 422:
        MostraLayoutSafra();
        AplicaPadroesSafra();
        break;
    case 637:
        MostraLayoutSofisa();
        AplicaPadroesSofisa();
        break;
    case 756:
        MostraLayoutSicoob();
        AplicaPadroesSicoob();
        break;
    default: break;
    }
    // Has to follow the switch, because it decides what to fill and what to clear by looking at
    // which panels the bank's routine left visible.
    padroesFavorecido();
    TamanhoChavesPix();
    // A closed note's title stays locked whatever the page enabled.
    if (Editor->v_nota_entrada_fechado == 1)
        HabilitaControles(PageControl1, false);
}

// Fills the beneficiary, payer and drawer from the title in numbered steps whose order matters,
// since later ones copy what earlier ones wrote. Most steps fill only empty fields; step 5
// replaces them, and the last two remove what the page does not show. Only a row in edit or insert
// is touched.
void TF_Titulo_Pagar_Detalhe_Modalidade::padroesFavorecido()
{
    Query &q = *MainTable;
    if (!emEdicao())
        return;
    Query &t = *Editor->MainTable;
    auto c = [&q](const char *n) -> Field & { return q.FieldByName(QLatin1String(n)); };
    auto titulo = [&t](const char *n) { return t.FieldByName(QLatin1String(n)).Value(); };
    // A field of blanks counts as empty, the same as a null one.
    auto vazio = [](const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); };
    const bool novo = q.State() == DataSetState::Insert;
    const int banco = c("CODIGO_BANCO_MODALIDADE").AsInteger();
    const bool bradesco = abaVisivel(PageControl1, TabBradesco) || abaVisivel(PageControl1, TabBradesco240);
    const bool hsbc = abaVisivel(PageControl1, TabHSBC);
    // 1: the supplier's name where a name panel shows.
    bool painelNome = bradesco || hsbc;
    for (const AbaBancoModalidade *a : {&Bradesco240, &Brasil, &Real, &Santander, &Unibanco, &CitiBank, &Sicoob})
        painelNome = painelNome || (abaVisivel(PageControl1, a->Tab) && mostrado(a->PanelNome));
    if (novo && vazio(c("RAZAO_SOCIAL_FAVORECIDO")) && painelNome)
        c("RAZAO_SOCIAL_FAVORECIDO").SetValue(titulo("RAZAO_SOCIAL_FORNECEDOR"));
    // 2: Itaú's payer (the company) and drawer.
    const bool nomeItau = abaVisivel(PageControl1, Itau.Tab) && mostrado(Itau.PanelNome);
    // The company is read again on each pass with the title's local company, because the dialog
    // object is reused for other titles.
    if (nomeItau) {
        Q_EmpresaLocal->Close();
        Q_EmpresaLocal->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(titulo("CODIGO_EMPRESA_LOCAL"));
        Q_EmpresaLocal->Open();
        // The drawer defaults to the beneficiary, whose name step 1 has just filled for pages in
        // its list. This also applies to a row being changed, not only to a new one.
        if (vazio(c("RAZAO_SOCIAL_SACADOR")))
            c("RAZAO_SOCIAL_SACADOR").SetValue(c("RAZAO_SOCIAL_FAVORECIDO").Value());
        // Name, person type and document are copied together and only when the name is empty, so a
        // payer typed by the user is not mixed with the company's data. With no company found, all
        // three stay as they are.
        if (!Q_EmpresaLocal->IsEmpty() && vazio(c("RAZAO_SOCIAL_PAGADOR"))) {
            c("RAZAO_SOCIAL_PAGADOR").SetValue(Q_EmpresaLocal->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
            c("TIPO_PESSOA_PAGADOR").SetValue(Q_EmpresaLocal->FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
            c("CNPJ_CPF_PAGADOR").SetValue(Q_EmpresaLocal->FieldByName(QStringLiteral("CGC")).Value());
        }
    }
    // 3: the supplier's document where a data panel shows.
    bool painelDados = bradesco || hsbc;
    for (const AbaBancoModalidade *a : {&Brasil, &Real, &Unibanco, &CitiBank})
        painelDados = painelDados || (abaVisivel(PageControl1, a->Tab) && mostrado(a->PanelDados));
    for (const AbaBancoModalidade *a : {&Santander, &Bradesco240})
        painelDados = painelDados || (abaVisivel(PageControl1, a->Tab) && mostrado(a->PanelNome));
    painelDados = painelDados || (abaVisivel(PageControl1, Sicoob.Tab) && mostrado(Sicoob.PanelDados));
    // Person type and document go together: if the document is empty both are taken from the
    // supplier, otherwise neither is.
    if (novo && vazio(c("CNPJ_CPF_FAVORECIDO")) && painelDados) {
        c("TIPO_PESSOA_FAVORECIDO").SetValue(titulo("TIPO_PESSOA_FORNECEDOR"));
        c("CNPJ_CPF_FAVORECIDO").SetValue(titulo("CGC_FORNECEDOR"));
    }
    // 4: the drawer's document.
    if (nomeItau && vazio(c("CNPJ_CPF_SACADOR"))) {
        // Copies the document after step 3, so a value filled there reaches the drawer in the same
        // pass.
        c("TIPO_PESSOA_SACADOR").SetValue(c("TIPO_PESSOA_FAVORECIDO").Value());
        c("CNPJ_CPF_SACADOR").SetValue(c("CNPJ_CPF_FAVORECIDO").Value());
    }
    // 5: a title paying another beneficiary gives its data.
    if (novo && t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsInteger() != 0) {
        // There is no test for empty fields here: the beneficiary's data must replace the
        // supplier's values that FormShow and the steps above have put in. On a stored row this
        // step is skipped.
        c("TIPO_PESSOA_FAVORECIDO").SetValue(titulo("TIPO_PESSOA_FORNECEDOR"));
        c("CNPJ_CPF_FAVORECIDO").SetValue(titulo("CGC_FAVORECIDO"));
        c("CODIGO_BANCO_FORNECEDOR").SetValue(titulo("CODIGO_BANCO_FAVORECIDO_CCE"));
        c("CODIGO_AGENCIA_FORNECEDOR").SetValue(titulo("AGENCIA_FAVORECIDO_CCE"));
        c("CONTA_CORRENTE_FORNECEDOR").SetValue(titulo("CONTA_FAVORECIDO_CCE"));
        c("DIGITO_AGENCIA_FORNECEDOR").SetValue(titulo("DIGITO_AGENCIA_CCE"));
        c("DIGITO_CONTA_FORNECEDOR").SetValue(titulo("DIGITO_CONTA_FAVORECIDO_CCE"));
        c("RAZAO_SOCIAL_FAVORECIDO").SetValue(titulo("RAZAO_FAVORECIDO"));
    }
    // A stored row keeps its name and document even when the page hides them; the removal below is
    // only for new rows.
    if (!novo)
        return;
    // 6 and 7: a new row keeps no name or document its bank's page does not show.
    bool semNome = false, semDados = false, conhecido = true;
    // Decides by bank which panel governs the name and which the document. Some banks have one
    // panel for both. An unknown bank clears nothing.
    switch (banco) {
    case 341:
        semNome = !mostrado(Itau.PanelNome);
        semDados = !mostrado(Itau.PanelDados);
        break;
    case 237:
        if (leiaute_pagfor == QLatin1String("CNAB 240"))
            semNome = semDados = !mostrado(Bradesco240.PanelDados);
        else
            semNome = semDados = !abaVisivel(PageControl1, TabBradesco);
        break;
    case 1:
    case 33:
    case 356:
    case 409:
    case 745: {
        const AbaBancoModalidade *a = abaDoBanco(banco);
        // These pages have separate panels, so one value can go while the other stays: form 16 at
        // bank 1 hides both, form 11 hides only the data panel and keeps the name.
        semNome = !mostrado(a->PanelNome);
        semDados = !mostrado(a->PanelDados);
        break;
    }
    case 41:
    case 422:
    case 637: {
        const AbaBancoModalidade *a = abaDoBanco(banco);
        semNome = semDados = !mostrado(a->PanelDados);
        break;
    }
    case 399: semNome = semDados = !abaVisivel(PageControl1, TabHSBC); break;
    case 756: semNome = semDados = !mostrado(Sicoob.PanelDados); break;
    default: conhecido = false; break;
    }
    if (!conhecido)
        return;
    // Only a filled field is cleared, so a pass with nothing to remove leaves the row untouched.
    if (semNome && !vazio(c("RAZAO_SOCIAL_FAVORECIDO")))
        c("RAZAO_SOCIAL_FAVORECIDO").Clear();
    if (semDados && !vazio(c("CNPJ_CPF_FAVORECIDO"))) {
        c("TIPO_PESSOA_FAVORECIDO").Clear();
        c("CNPJ_CPF_FAVORECIDO").Clear();
    }
}

// Switches bill entry between one barcode field ("B") and the blocks of the typed line (any other
// value). Exactly one of the two is open at a time. Banks outside the list, or without a bills
// page, are left alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::ModoEntradaContasTributos(const QString &modo)
{
    Query &q = *MainTable;
    const int banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    if (!em(QString::number(banco), {"33", "41", "237", "637", "756"}))
        return;
    AbaBancoModalidade *a = abaDoBanco(banco);
    if (!a || !a->CTCB)
        return;
    const bool barra = modo == QLatin1String("B");
    HabilitaCampo(a->CodBarContas, barra);
    for (TDBEdit *b : a->Bloco)
        HabilitaCampo(b, !barra);
    const QDate emissao = Editor->MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
    // The due date can be typed only when the barcode carries none. The emission date of the title
    // is passed along for that test.
    HabilitaCampo(a->VencimentoContas,
                  !payables::CodBarTemVencimento(q.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString(), emissao));
    // The amount is closed in both entry modes.
    HabilitaCampo(a->ValorContas, false);
}

// ---------------------------------------------------------------------------
// The boleto field grid.

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    // Decodes the code typed for the bank into the row's fields and then rebuilds the grid from
    // them. An entry that is empty or holds just "!" is ignored, as is a bank without an entry or
    // layout group.
    Query &q = *MainTable;
    const int banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    TEdit *codigo = campoCodigo(banco);
    TRadioGroup *grupo = grupoLayout(banco);
    if (!codigo || !grupo || codigo->text().isEmpty() || codigo->text() == QLatin1String("!"))
        return;
    try {
        // With nothing selected the group's index is -1, which qMax turns into 0, the barcode
        // reading that FormShow sets as the start.
        payables::DecodificaCodigoBoleto(q, codigo->text(), qMax(grupo->ItemIndex(), 0));
    } catch (...) {
        // A failed decoding may have changed some fields already, so the grid is rebuilt to match
        // the row before the error goes on to the caller.
        MontaGradeCamposBoleto();
        throw;
    }
    MontaGradeCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGradeCamposBoleto()
{
    // Rebuilds the grid with one line per row field that the boleto type and the chosen layout
    // use. The line keeps the field's name beside its value, and SetaValorCampoBoleto uses that
    // name to write it back. Without a boleto type or a layout group the old grid stays.
    Query &q = *MainTable;
    if (!q.Active())
        return;
    TRadioGroup *grupo = grupoLayout(q.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger());
    const Field &tipo = q.FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    if (!grupo || tipo.IsNull())
        return;
    Query pares;
    pares.SQL.SetText(QStringLiteral("SELECT /*PRG #6018 */ DISTINCT DESCRICAO, NOME_CAMPO FROM ORVIK_FIN.V_CONFIG_BOLETO\n"
                                     " WHERE COALESCE(ID_TIPO_CODBAR, 0) = :ID_TIPO_CODBAR AND TIPO = :TIPO"));
    pares.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(tipo.Value());
    // The type is the layout item, so the same boleto can list different fields for the barcode
    // and for the typed line. That is why TipoLayoutClick rebuilds the grid.
    pares.ParamByName(QStringLiteral("TIPO")).SetAsInteger(qMax(grupo->ItemIndex(), 0));
    pares.Open();
    // While this is set, the insert check lets the appends through and SetaValorCampoBoleto
    // ignores the scroll events. Without it each new line would write half-built values to the
    // row.
    m_montandoGrade = true;
    try {
        Q_Grid->Close();
        // When the view has no fields for this type and layout the grid stays closed, and later
        // writes from it are skipped because it is not active.
        if (!pares.IsEmpty()) {
            Q_Grid->Open();
            for (; !pares.Eof(); pares.Next()) {
                const QString nome = pares.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
                const Field &f = q.FieldByName(nome);
                QString valor;
                // Numbers are shown with at most two decimals, in a form that TryStrToFloat parses
                // on the way back. Text that is empty shows as one blank.
                if (f.DataType == FieldType::Float || f.DataType == FieldType::Numeric)
                    valor = FormatFloat(QStringLiteral("0.##"), f.AsFloat());
                else
                    valor = f.AsString().isEmpty() ? QStringLiteral(" ") : f.AsString();
                Q_Grid->Append();
                Q_Grid->FieldByName(QStringLiteral("DESCRICAO_CAMPO")).SetValue(pares.FieldByName(QStringLiteral("DESCRICAO")).Value());
                Q_Grid->FieldByName(QStringLiteral("NOME_CAMPO")).SetAsString(nome);
                Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO")).SetAsString(valor);
                Q_Grid->Post();
            }
            Q_Grid->First();
        }
    } catch (...) {
        // The flag must drop on failure too; left set, it would let the user insert lines and stop
        // the edits from reaching the row.
        m_montandoGrade = false;
        throw;
    }
    m_montandoGrade = false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    if (m_montandoGrade || !emEdicao() || !Q_Grid->Active() || Q_Grid->IsEmpty())
        return;
    Query &q = *MainTable;
    auto escreve = [&] {
        const QString nome = Q_Grid->FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
        // A line without a field name has nowhere to go and is passed over.
        if (nome.isEmpty())
            return;
        Field &f = q.FieldByName(nome);
        const QString valor = Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO")).AsString();
        if (f.DataType == FieldType::Float || f.DataType == FieldType::Numeric) {
            double v = 0;
            // Text that is not a number raises an error that quotes it, before the field is
            // changed, so the row keeps its last valid number.
            if (!TryStrToFloat(valor.trimmed(), v))
                throw Error(tr("'%1' não é um valor numérico válido").arg(valor));
            f.SetAsFloat(v);
        } else {
            f.SetAsString(valor);
        }
    };
    if (!todosCampos) {
        escreve();
        return;
    }
    // A line still being edited is posted first, since moving to the first line must not lose the
    // value just typed.
    if (Q_Grid->State() != DataSetState::Browse)
        Q_Grid->Post();
    for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next())
        escreve();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoLayoutClick(TRadioGroup *grupo, QLabel *label)
{
    // Index -1 leaves the label as it was, and so does a missing label; the grid is rebuilt in
    // either case.
    if (label && grupo->ItemIndex() >= 0)
        label->setText(grupo->Items().value(grupo->ItemIndex()));
    MontaGradeCamposBoleto();
}

// ---------------------------------------------------------------------------
// Bradesco PAGFOR, DOC/TED.

void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoDocTedClick()
{
    // The two purpose groups swap places by the selected type: "D" shows rgFinalidadeDocMesmo, any
    // other value or none shows rgFinalidadeDoc. Exactly one is visible after this.
    const bool mesmo = rgTipoDocTed->Value() == QLatin1String("D");
    rgFinalidadeDoc->setVisible(!mesmo);
    rgFinalidadeDocMesmo->setVisible(mesmo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoDocTedExit()
{
    // Runs when the user leaves the type group. An empty purpose becomes "1" and the focus moves
    // to whichever purpose group rgTipoDocTedClick left visible; a purpose already chosen is kept
    // and the focus is not redirected.
    if (!emEdicao())
        return;
    Field &f = MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC"));
    if (f.IsNull() || f.AsString().trimmed().isEmpty()) {
        f.SetAsString(QStringLiteral("1"));
        QWidget *grupo = mostrado(rgFinalidadeDocMesmo) ? static_cast<QWidget *>(rgFinalidadeDocMesmo)
                                                         : static_cast<QWidget *>(rgFinalidadeDoc);
        grupo->setFocus();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgFinalidadeDocExit()
{
    if (!emEdicao())
        return;
    Field &f = MainTable->FieldByName(QStringLiteral("TIPO_CONTA"));
    const QString conta = f.AsString().trimmed();
    // The one-digit values "1" and "2" are the ones formaHSBC writes to the same column, so here
    // they count as not chosen, like an empty one. Each becomes "01" and the focus goes to the
    // account type; "01" itself or another two-digit value stays.
    if (conta.isEmpty() || conta == QLatin1String("1") || conta == QLatin1String("2")) {
        f.SetAsString(QStringLiteral("01"));
        rgTipoContaBradesco->setFocus();
    }
}

// ---------------------------------------------------------------------------
// Banrisul's PIX before the save.

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    Query &q = *MainTable;
    // The checks below concern Banrisul's row alone. Other banks go straight to the base class,
    // which performs the save.
    if (q.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger() == 41) {
        const QString m = q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
        // Shows the reason and aborts, so the checks after it and the save at the end are not
        // reached.
        auto recusa = [](const QString &texto) {
            MessageBox(texto, tr(".:: Opção Não Disponível ::."), MB_OK | MB_ICONINFORMATION);
            Abort();
        };
        const bool pix = m == QLatin1String("45");
        // Clearing item 2 stands for PIX here and is refused with any other form. The reverse is
        // not checked: form 45 passes with another clearing item.
        if (Banrisul.Compensacao && Banrisul.Compensacao->ItemIndex() == 2 && !pix)
            recusa(tr("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
        if (pix) {
            const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
            if (tipo < 0)
                recusa(tr("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo "
                          "PIX\" prenchido! Por favor verifique"));
            // Key types 0 to 3 require a key; an item from 4 up is accepted with the key empty.
            if (tipo < 4 && q.FieldByName(QStringLiteral("CHAVE_PIX")).AsString().trimmed().isEmpty())
                recusa(tr("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE "
                          "PIX\" prenchido! Por favor verifique"));
        }
    }
    // Reached only when nothing was refused, so the row is saved after the checks and not before.
    TCF_Titulo_Pagar_Detalhe_Modalidade::Grava();
}
