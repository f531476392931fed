// The instruction editor's supplier-bank and boleto-code entry: the bank's
// name on leaving a bank field, the default bar-code type of a newly typed
// boleto bank, the bank and type lookups, and the checks of a boleto's
// barcode or typeable line before it is decoded into the row.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/ComDataPacket.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarModalidade.h"
#include "payables/U_Banco.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// Looks up the name in ORVIK_FIN.BANCO by code. A null code returns a null variant without
// touching the database, and callers lean on that: writing the result into BANCO_CREDITO then
// empties the name.
QVariant nomeBanco(const QVariant &codigo)
{
    if (codigo.isNull())
        return {};
    return RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                             {}, codigo);
}

// Blank text counts as empty as well as null, so a column holding nothing but spaces is treated as
// not filled in.
bool vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// Exact comparison, so the caller trims the column first: "30 " would not match "30".
bool umDe(const QString &m, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (m == QLatin1String(c))
            return true;
    return false;
}

} // namespace

// Returns the type flagged as default for the bank, or 0 when it has none. If several are flagged,
// the ORDER BY makes the lowest ID win, so the choice is repeatable. A null bank matches no row in
// SQL and gives 0 as well.
int TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(const QVariant &banco)
{
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT /*PRG #6018 */ ID_TIPO_CODBAR FROM ORVIK_FIN.TIPO_CODBAR\n"
                                 " WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1\n"
                                 " ORDER BY ID_TIPO_CODBAR"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
    q.Open();
    return q.IsEmpty() ? 0 : int(q.Fields(0).AsInteger());
}

// Wires the entry events once the widgets exist, because the page records built here copy the
// widget pointers as they stand. It must run a single time per editor: PasBoletos are appended,
// not replaced, and a second run would list each page twice.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEntrada()
{
    // Brings a CNAB page into the same record the two hand-built pages below use, so one set of
    // handlers serves them all. The second value, false, marks the page as not PAGFOR.
    auto pagina = [](AbaBancoModalidade &a) {
        return PaginaBoleto{a.Banco, false, a.CodigoBarra, a.TipoLayout, a.LabelCodigo, a.LimpaCodigo, a.BancoBoleto,
                            a.PesquisaBancoBoleto, a.NomeBancoBoleto, a.TipoCodBar, a.PesquisaTipoCodBar,
                            a.DescricaoTipoCodBar};
    };
    for (AbaBancoModalidade *a : {&Brasil, &Santander, &Banrisul, &Bradesco240, &Itau, &Real, &Unibanco, &Safra,
                                  &Sofisa, &CitiBank, &Sicoob})
        PaginasBoleto.push_back(pagina(*a));
    // The flag true is what tells this page from the other Bradesco page: both modality checks and
    // the unknown-bank warning test bank 237 together with it.
    PaginasBoleto.push_back({237, true, ed_Codigo_Barra, rg_Linha_Barra, lblCodigoBarraBradesco,
                             btnLimpaCodigoBarraBradesco, edtBancoBoletoBradesco, btnPesquisaBancoBoletoBradesco,
                             lblBancoBoletoBradesco, edtTipoCodBarBradesco, btnTipoCodBarBradesco,
                             lblTipoCodBarBradesco});
    PaginasBoleto.push_back({399, false, edtCodBarHSBC, rgTipoLayoutHSBC, lblCodigoBarraHSBC, btnLimpaCodBarHSBC,
                             edtBancoFornecedorHSBC2, btnPesquisaBancoFornecedorHSBC2, lblBancoFornecedorHSBC2,
                             edtTipoCodBarHSBC, btnTipoCodBarHSBC, lblTipoCodBarHSBC});

    // Handlers keep the index and fetch the record when they fire. A captured reference to the
    // element would dangle if the vector were ever reallocated, and the loop's own reference ends
    // with each turn.
    for (size_t i = 0; i < PaginasBoleto.size(); ++i) {
        const PaginaBoleto &p = PaginasBoleto[i];
        p.codigo->OnExit = [this, i](QObject *) { CodigoBoletoExit(PaginasBoleto[i]); };
        // Enter decodes at once, through CodigoBoletoEnter, without the length and check-digit
        // tests that CodigoBoletoExit makes.
        p.codigo->OnKeyDown = [this, i](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                Guard(this, [&] { CodigoBoletoEnter(PaginasBoleto[i]); });
        };
        p.limpa->OnClick = [p](QObject *) {
            p.codigo->clear();
            p.codigo->setFocus();
        };
        p.bancoBoleto->OnExit = [this, i](QObject *) { BancoBoletoExit(PaginasBoleto[i]); };
        // The exit step is handed over as a callback because choosing a bank writes the column
        // directly, and the name and default type must still follow from it.
        p.pesquisaBanco->OnClick = [this, i](QObject *) {
            PesquisaBancoFornecedor(PaginasBoleto[i].bancoBoleto, [this, i] { BancoBoletoExit(PaginasBoleto[i]); });
        };
        p.tipo->OnExit = [this, i](QObject *) { TipoCodBarExit(PaginasBoleto[i]); };
        p.pesquisaTipo->OnClick = [this, i](QObject *) { TipoCodBarPesquisa(PaginasBoleto[i]); };
    }
    // "Cadastrar Bancos": the bank register, modally; nothing is read again afterwards.
    auto cadastro = [this](QObject *) { TF_Banco::Abre(this); };
    for (AbaBancoModalidade *a : {&Brasil, &Santander, &Banrisul, &Bradesco240, &Itau, &Real, &Unibanco, &Safra,
                                  &Sofisa, &CitiBank, &Sicoob})
        a->CadastrarBancosBoleto->OnClick = cadastro;
    btnCadastrarBancosBradesco->OnClick = cadastro;
    B_CadastrarBancos->OnClick = cadastro;
    // The PAGFOR layout group: the page's boleto step when a bank is there.
    rg_Linha_Barra->OnClick = [this](QObject *) {
        // A change of the group while the form is not visible, as when it is being filled, must
        // not start lookups or warnings.
        if (!isVisible())
            return;
        if (rg_Linha_Barra->ItemIndex() >= 0)
            lblCodigoBarraBradesco->setText(rg_Linha_Barra->Items().value(rg_Linha_Barra->ItemIndex()));
        // With no bank the full step would end in TipoCodBarExit, which warns and aborts. Changing
        // the layout first is legitimate, so here the grid is simply rebuilt.
        if (MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).IsNull())
            Guard(this, [&] { MontaGradeCamposBoleto(); });
        else
            Guard(this, [&] { BancoFornecedorPagforExit(); });
    };

    // Bills with barcode.
    for (AbaBancoModalidade *a : {&Santander, &Banrisul, &Bradesco240, &Sofisa, &Sicoob}) {
        // Pages without the bills section have no such widgets to connect.
        if (!a->CTCB)
            continue;
        for (int i = 0; i < 4; ++i)
            a->Bloco[i]->OnExit = [this, a, i](QObject *) { BlocoContasExit(*a, i); };
        a->CodBarContas->OnExit = [this, a](QObject *) { CodBarContasExit(*a); };
        a->LimpaCodBarContas->OnClick = [this, a](QObject *) {
            a->CodBarContas->clear();
            a->CodBarContas->setFocus();
            // Outside edit state the column cannot be written, so only the text on screen is
            // cleared.
            if (emEdicao())
                MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).Clear();
        };
        a->LimpaBlocos->OnClick = [this, a](QObject *) {
            for (TDBEdit *b : a->Bloco)
                b->clear();
            if (emEdicao())
                MainTable->FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).Clear();
        };
    }

    ComDataPacketLeitor->OnPacket = [this](const QString &pacote) {
        Guard(this, [&] { ComDataPacketLeitorPacket(pacote); });
    };

    // Social-security payment codes.
    for (AbaBancoModalidade *a : {&Itau, &Bradesco240, &Banrisul, &Sofisa, &Sicoob}) {
        a->CodigoPagamento->OnExit = [this, a](QObject *) { CodigoPagamentoExit(*a); };
        a->PesquisaCodigoPagamento->OnClick = [this, a](QObject *) {
            PesquisaCodigoPagamento(a->CodigoPagamento, [this, a] { CodigoPagamentoExit(*a); });
        };
    }
    // Found by object name and tested, so a form without this field is still wired without a
    // crash. The button is connected only when the field exists, since its handler needs it.
    if (auto *e = findChild<TDBEdit *>(QStringLiteral("edtCodigoPagamentoINSSHSBC"))) {
        e->OnExit = [this](QObject *) { CodigoPagamentoHSBCExit(); };
        if (auto *b = findChild<SpeedButton *>(QStringLiteral("btnCodigoPagamentoINSSHSBC")))
            b->OnClick = [this, e](QObject *) { PesquisaCodigoPagamento(e, [this] { CodigoPagamentoHSBCExit(); }); };
    }
    Unibanco.PesquisaCodigoReceita->OnClick = [this](QObject *) { PesquisaGPS(false); };
    Unibanco.PesquisaTipoDocumento->OnClick = [this](QObject *) { PesquisaGPS(true); };

    // Credit pages.
    for (AbaBancoModalidade *a : {&Brasil, &Santander, &Banrisul, &Bradesco240, &Itau, &Real, &Unibanco, &Safra,
                                  &Sofisa, &CitiBank, &Sicoob}) {
        a->BancoFornecedor->OnExit = [this, a](QObject *) { BancoCreditoExit(*a); };
        a->PesquisaBancoFornecedor->OnClick = [this, a](QObject *) {
            PesquisaBancoFornecedor(a->BancoFornecedor, [this, a] { BancoCreditoExit(*a); });
        };
    }
    // The tab is read when the field is left, not when the handler is connected, since the same
    // bank field serves the DDA tab and the others.
    edtBancoFornecedorBradesco->OnExit = [this](QObject *) {
        BancoPagforNomeExit(PageControlBradesco->currentWidget() == TabBradescoDDA);
    };
    if (auto *b = findChild<SpeedButton *>(QStringLiteral("btnPesquisaBancoFornecedorBradesco")))
        b->OnClick = [this](QObject *) {
            PesquisaBancoFornecedor(edtBancoFornecedorBradesco, [this] {
                BancoPagforNomeExit(PageControlBradesco->currentWidget() == TabBradescoDDA);
            });
        };
    edtBancoFornecedorHSBC->OnExit = [this](QObject *) { BancoFornecedorHSBCExit(edtBancoFornecedorHSBC); };
    if (auto *b = findChild<SpeedButton *>(QStringLiteral("btnPesquisaBancoFornecedorHSBC")))
        b->OnClick = [this](QObject *) {
            PesquisaBancoFornecedor(edtBancoFornecedorHSBC, [this] { BancoFornecedorHSBCExit(edtBancoFornecedorHSBC); });
        };

    // Defaults when fields are left.
    for (const char *nome : {"edtRazaoSocialBradesco", "edtRazaoSocialHSBC", "edtRazaoSocialSofisa",
                             "edtRazaoSocialBanrisul", "edtRazaoSocialSafra"})
        if (auto *e = findChild<TDBEdit *>(QLatin1String(nome)))
            e->OnExit = [this](QObject *) {
                Query &q = *MainTable;
                // A filled name sets the person type to F each time the field is left, replacing a
                // type already stored there.
                if (emEdicao() && !vazio(q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))))
                    q.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(QStringLiteral("F"));
            };
    if (auto *e = findChild<TDBEdit *>(QStringLiteral("edtCNPJCPFHSBC")))
        e->OnExit = [this](QObject *) {
            Field &f = MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC"));
            // Just a null purpose receives 20; a value chosen earlier survives leaving the field
            // again.
            if (emEdicao() && f.IsNull())
                f.SetAsString(QStringLiteral("20"));
        };
    if (auto *e = findChild<TDBEdit *>(QStringLiteral("edtHoraConsultaSaldo")))
        e->OnExit = [this](QObject *) {
            Field &f = MainTable->FieldByName(QStringLiteral("CAMPO_LIVRE"));
            const QString tipo = f.AsString().trimmed();
            // C and D are the accepted values and stay as they are. Anything else, blank included,
            // becomes C and the focus moves to the radio group so the user can change it.
            if (!emEdicao() || tipo == QLatin1String("C") || tipo == QLatin1String("D"))
                return;
            f.SetAsString(QStringLiteral("C"));
            rgTipoDocTed->setFocus();
        };
}

// Shared bank search for credit and boleto pages. A cancelled search returns null and changes
// nothing; otherwise the code goes into the row and passo runs the page's own exit step.
// PesquisaLista has already put a browsing row into edit, which the write needs.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedor(TDBEdit *campo, const std::function<void()> &passo)
{
    campo->setFocus();
    // Result column 2 is the code; column 1, the name, is what the user searches by.
    const QVariant codigo = PesquisaLista(
        QStringLiteral("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORVIK_FIN.BANCO\n"
                       " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME"),
        2, true);
    if (codigo.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetValue(codigo);
    passo();
}

// Runs the shared search dialog and returns the chosen value of the given 1-based column, or null
// when nothing was chosen. The row enters edit just for a real choice, so cancelling does not
// leave it modified. The SQL is opened as given: a query with a parameter of its own, as in
// TipoCodBarPesquisa, has to drive the dialog itself.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaLista(const QString &sql, int coluna, bool porPalavra)
{
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL.SetText(sql);
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = porPalavra;
    const QVariant valor = F_PesquisaGlobal->Open();
    if (!valor.isNull() && MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    return valor;
}

// Builds the body of a VALUES clause, one parenthesised tuple per row. The row {1, D'AGUA} becomes
// ('1', 'D''AGUA'). Every value is quoted as text, so sorting on these columns is textual too.
QString TF_Titulo_Pagar_Detalhe_Modalidade::ValoresSql(const QList<QStringList> &linhas)
{
    // The editor's own constant rows, quoted as SQL literals.
    QStringList sql;
    for (const QStringList &l : linhas) {
        QStringList valores;
        // Taken by value on purpose: replace changes the string in place and the list is const.
        for (QString v : l)
            valores << QLatin1Char('\'') + v.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        sql << QLatin1Char('(') + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return sql.join(QStringLiteral(",\n"));
}

// Fills BANCO_CREDITO from the typed bank of a credit page. Two behaviours live here: banks 756,
// 637, 41 and 422 refuse an unknown bank and abort, while the other pages accept the exit and
// store whatever the lookup gives, null included.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoExit(AbaBancoModalidade &a)
{
    Query &q = *MainTable;
    Field &banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    Field &nome = q.FieldByName(QStringLiteral("BANCO_CREDITO"));
    if (!emEdicao())
        return;
    if (a.Banco == 756 || a.Banco == 637 || a.Banco == 41 || a.Banco == 422) {
        // An emptied field on these pages leaves the stored name alone and lets the user move on.
        if (a.BancoFornecedor->text().trimmed().isEmpty())
            return;
        const QVariant n = nomeBanco(banco.Value());
        if (n.isNull()) {
            MessageDlg(tr("Banco do Fornecedor não Localizado! Por favor, verifique!"), MsgDlgType::mtError, mbOK);
            // Cleared before Abort, which raises and ends the handler, so the old name does not
            // stay beside an unknown code.
            nome.Clear();
            Abort();
        }
        nome.SetValue(n);
        return;
    }
    if (!vazio(banco))
        nome.SetValue(nomeBanco(banco.Value()));
    else if (a.Banco != 1)
        nome.Clear();
    if (a.Banco == 1 && banco.AsInteger() == 1)
        q.FieldByName(QStringLiteral("CODIGO_COMPENSACAO")).SetAsString(QString());
    // Compared by address, so it holds for this one page whatever its bank number. Unlike the
    // branch above it warns and returns the focus without aborting.
    if (&a == &Bradesco240 && !vazio(banco) && vazio(nome)) {
        MessageDlg(tr("Banco não encontrado. Verifique!"), MsgDlgType::mtError, mbOK);
        a.BancoFornecedor->setFocus();
    }
}

// An empty bank stores a null name here. On the DDA tab the extra panel shows for a supplier bank
// other than 237: bank 341 shows it, 237 or no bank hides it.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoPagforNomeExit(bool dda)
{
    if (!emEdicao())
        return;
    try {
        Query &q = *MainTable;
        Field &banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        q.FieldByName(QStringLiteral("BANCO_CREDITO")).SetValue(nomeBanco(banco.Value()));
        // Inside the try, after the name, so a failing lookup leaves the panel as it was too.
        if (dda)
            PanelDDA->setVisible(!banco.IsNull() && banco.AsInteger() != 237);
    } catch (const Error &) {
        // A failing name read leaves the name as it was.
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorHSBCExit(QWidget *campo)
{
    // This field belongs to the boleto page, so it takes the full boleto step, with type and grid,
    // instead of the plain name lookup below.
    if (campo == edtBancoFornecedorHSBC2) {
        for (const PaginaBoleto &p : PaginasBoleto)
            if (p.banco == 399)
                BancoBoletoExit(p);
        return;
    }
    Field &banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // A null or zero code keeps the name already in the row, unlike BancoPagforNomeExit, which
    // empties it.
    if (!emEdicao() || banco.IsNull() || banco.AsInteger() == 0)
        return;
    try {
        MainTable->FieldByName(QStringLiteral("BANCO_CREDITO")).SetValue(nomeBanco(banco.Value()));
    } catch (const Error &) {
    }
}

// Finds the page by its flag rather than by position, so the order in which LigaEntrada adds pages
// does not matter.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorPagforExit()
{
    for (const PaginaBoleto &p : PaginasBoleto)
        if (p.pagfor)
            BancoBoletoExit(p);
}

// Shows the bank's name, settles the bar-code type and lets TipoCodBarExit refresh the description
// and grid. A new bank, or an empty type, takes the bank's default; an unchanged bank keeps the
// type already there.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoBoletoExit(const PaginaBoleto &p)
{
    Query &q = *MainTable;
    Field &banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // On these four pages a failing lookup goes up to the caller. On the others it is swallowed
    // and the label keeps its previous text.
    const bool surge = p.banco == 41 || p.banco == 422 || p.banco == 637 || p.banco == 756;
    try {
        p.nomeBanco->setText(nomeBanco(banco.Value()).toString());
    } catch (const Error &) {
        if (surge)
            throw;
    }
    const bool cnab240 = p.banco == 237 && !p.pagfor;
    // A warning only: the step goes on to the type below, even for a bank without a name.
    if (cnab240 && p.nomeBanco->text().isEmpty() && !vazio(banco)) {
        MessageDlg(tr("Banco não encontrado. Verifique!"), MsgDlgType::mtError, mbOK);
        p.bancoBoleto->setFocus();
    }
    Field &tipo = q.FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // NovoCodBanco holds the last bank whose default was looked up and is shared by all pages. Say
    // 341 is typed and its default is 7: the type becomes 7. If the user then picks 9 and leaves
    // the bank field again, the bank equals NovoCodBanco and 9 is kept.
    const bool novoBanco = !p.bancoBoleto->text().trimmed().isEmpty() && banco.Value() != NovoCodBanco;
    if (!novoBanco && !vazio(tipo)) {
        TipoCodBarExit(p);
        return;
    }
    const int padrao = TipoCodBarPadrao(banco.Value());
    NovoCodBanco = banco.Value();
    // With no default, 0, the present type is not touched. TipoCodBarExit then matches it against
    // the new bank and shows an empty description if the pair has no row.
    if (padrao > 0 && emEdicao())
        tipo.SetAsInteger(padrao);
    TipoCodBarExit(p);
}

// Common last step of each bank or type change: it needs a bank, shows the type's description and
// rebuilds the grid. Without a bank it warns, returns to the bank field and aborts, so callers
// that allow an empty bank must test for it first.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(const PaginaBoleto &p)
{
    Query &q = *MainTable;
    Field &banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (vazio(banco)) {
        MessageBox(tr("Informe o banco do fornecedor/pagamento para continuar!"), tr(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        p.bancoBoleto->setFocus();
        Abort();
    }
    const bool surge = p.banco == 41 || p.banco == 422 || p.banco == 637 || p.banco == 756;
    try {
        Query d;
        // Type and bank must both match, so a type left from another bank does not lend its
        // description to this one.
        d.SQL.SetText(QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO FROM ORVIK_FIN.TIPO_CODBAR\n"
                                     " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND CODIGO_BANCO = :CODIGO_BANCO"));
        d.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(q.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value());
        d.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco.Value());
        d.Open();
        p.descricaoTipo->setText(d.IsEmpty() ? QString() : d.Fields(0).AsString());
    } catch (const Error &) {
        if (surge)
            throw;
    }
    // Comes last because it works from the bank and type now in the row. On the four pages that
    // rethrow, a failed read leaves the old grid.
    MontaGradeCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPesquisa(const PaginaBoleto &p)
{
    Query &q = *MainTable;
    const QVariant banco = q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
    p.tipo->setFocus();
    // Bank 1 goes back to the bank field with no message. On other pages a null bank still opens
    // the search, where the comparison with null finds no rows.
    if (p.banco == 1 && (banco.isNull() || banco.toString().trimmed().isEmpty())) {
        p.bancoBoleto->setFocus();
        Abort();
    }
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL.SetText(
        QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO \"Descrição\", ID_TIPO_CODBAR \"Código\" FROM ORVIK_FIN.TIPO_CODBAR\n"
                       " WHERE CODIGO_BANCO = :CODIGO_BANCO AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"));
    // The bank has to be bound after the SQL is set and before the dialog opens.
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    // The dialog is run directly here, so the step from browse to edit that PesquisaLista would
    // make is repeated.
    if (q.State() == DataSetState::Browse)
        q.Edit();
    q.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(codigo);
    TipoCodBarExit(p);
}

// Checks a typed boleto code against the length and check digits of the chosen layout, in the
// payment modalities where the page expects a boleto. Outside them the checks are skipped, yet a
// typeable line is still passed on for decoding at the end.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBoletoExit(const PaginaBoleto &p)
{
    Query &q = *MainTable;
    const QString texto = p.codigo->text();
    // These pages need the supplier's bank before a code; an empty code may be left without one.
    if ((p.banco == 41 || p.banco == 756 || p.banco == 637 || p.banco == 422) &&
        p.bancoBoleto->text().trimmed().isEmpty() && !texto.trimmed().isEmpty()) {
        MessageBox(tr("Informe o banco do fornecedor/pagamento para continuar!"), tr(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        p.bancoBoleto->setFocus();
        Abort();
    }
    // Trimmed so that padding in the column does not defeat the exact comparisons below.
    const QString m = q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
    bool valida = false;
    switch (p.banco) {
    // The PAGFOR page checks modality 31 alone, the other Bradesco page 19, 30 and 31 as well.
    case 237: valida = p.pagfor ? m == QLatin1String("31") : umDe(m, {"19", "30", "31"}); break;
    case 399: valida = m == QLatin1String("31"); break;
    case 1:
    case 356:
    case 409: valida = umDe(m, {"30", "31"}); break;
    case 745: valida = m == QLatin1String("081"); break;
    case 341: valida = umDe(m, {"13", "19", "28", "30", "31"}); break;
    case 33: valida = umDe(m, {"11", "30", "31"}); break;
    case 41:
    case 756:
    case 637: valida = umDe(m, {"30", "31"}); break;
    case 422: valida = umDe(m, {"CAB", "COB"}); break;
    default: break;
    }
    // Item 1 is the typeable line; any other index, including no selection, is handled as a
    // barcode.
    const bool linha = p.layout->ItemIndex() == 1;
    if (valida && !texto.isEmpty()) {
        // Focus goes back before Abort, since Abort raises and nothing after it runs. The tests
        // below count on that: they have no return between them.
        auto recusa = [&](const QString &mensagem) {
            MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
            p.codigo->setFocus();
            Abort();
        };
        if (!linha) {
            // Just too long a code is refused here; a shorter one is left to the check-digit test.
            // A 47-digit typeable line entered under the barcode layout stops at this test and
            // gets the message about length.
            if (texto.size() > 44)
                recusa(tr("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
            if (!ValidaCodigoBarrasBoleto(texto))
                recusa(tr("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"));
        } else {
            if (texto.size() > 47)
                recusa(tr("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
            if (!ValidaLinhaDigitavel(texto))
                recusa(tr("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"));
        }
        // For bank 33 the row receives the 44-digit barcode in either layout, so a typeable line
        // is converted first. It happens after the checks, so a refused code never reaches the
        // column.
        if (p.banco == 33 && emEdicao())
            q.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
                .SetAsString(linha ? LinhaDigitavelParaCodigoBarra(texto) : texto);
    }
    // Leaving the field decodes a typeable line just as Enter does; under the barcode layout
    // leaving it only checks the code.
    if (linha)
        CodigoBoletoEnter(p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBoletoEnter(const PaginaBoleto &p)
{
    // Bank 745's text is trimmed, so there a field of spaces counts as empty and is not decoded.
    const QString texto = p.banco == 745 ? p.codigo->text().trimmed() : p.codigo->text();
    if (texto.isEmpty() || texto == QLatin1String("!"))
        return;
    SetarCodBarraBoleto();
}

// Checks one block of a bill's typeable line as it is left and, once all four are complete,
// derives the barcode from them. An empty block, or the barcode layout, is let through unchecked.
void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoContasExit(AbaBancoModalidade &a, int bloco)
{
    TDBEdit *campo = a.Bloco[bloco];
    const QString texto = campo->text();
    if (a.TipoLayoutContas->ItemIndex() != 1 || texto.isEmpty())
        return;
    // Banrisul and Sofisa send the user back to the barcode or to block 1; the others stay on the block.
    const bool outroFoco = a.Banco == 41 || a.Banco == 637;
    // Ends the handler through Abort, so the code below may assume the tested condition holds.
    auto para = [&](const QString &mensagem, MsgDlgType tipo, QWidget *foco) {
        MessageDlg(mensagem, tipo, mbOK);
        foco->setFocus();
        Abort();
    };
    if (texto.size() != 12)
        para(tr("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."),
             MsgDlgType::mtWarning, campo);
    // Block 1 decides the modulus used to check every block, so it has to be complete before
    // another can be verified.
    const QString primeiro = a.Bloco[0]->text();
    if (primeiro.size() != 12)
        para(tr("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."),
             MsgDlgType::mtWarning, outroFoco ? static_cast<QWidget *>(a.CodBarContas) : campo);
    const int modulo = payables::ModuloContas(primeiro);
    // The first 11 digits are checked against the twelfth. digitValue gives -1 for a character
    // that is not a digit, which qMax turns into 0 for the comparison.
    if (DigitoModulo(texto.left(11), modulo) != qMax(texto.at(11).digitValue(), 0))
        para(tr("Atenção! Dígito Verificardo não confere!"), MsgDlgType::mtError,
             outroFoco ? static_cast<QWidget *>(a.Bloco[0]) : campo);
    QString linha;
    for (TDBEdit *b : a.Bloco)
        linha += b->text();
    // Four blocks of 12 make 48, so an unfinished line stops here without an error. Dropping each
    // block's check digit leaves 4 x 11 = 44 digits: block 123456789012 contributes 12345678901.
    if (linha.size() == 48 && emEdicao()) {
        QString barra;
        for (TDBEdit *b : a.Bloco)
            barra += b->text().left(11);
        MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).SetAsString(barra);
        // The column must be written first, because CodBarContasExit reads the barcode from the
        // row and not from the screen. It then writes the blocks back from the decoded result.
        CodBarContasExit(a);
    }
}

// Decodes the bill's barcode from the row and spreads it over due date, blocks, full line and
// amount. An empty barcode changes nothing, so values from an earlier code remain.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarContasExit(AbaBancoModalidade &a)
{
    Query &q = *MainTable;
    const QString codigo = q.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString();
    if (codigo.isEmpty() || !emEdicao())
        return;
    // The issue date comes from the parent editor's title, not from this instruction row.
    const payables::TCodBarFEBRABAN c = payables::DecodificaCodBarFEBRABAN(
        codigo, Editor->MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate());
    // When the barcode yields no valid date, the stored due date is kept.
    if (c.DataVencimento.isValid())
        q.FieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).SetAsDate(c.DataVencimento);
    const QString blocos[] = {c.linhaDigitavelBloco1, c.linhaDigitavelBloco2, c.linhaDigitavelBloco3,
                              c.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i)
        q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1)).SetAsString(blocos[i]);
    q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).SetAsString(blocos[0] + blocos[1] + blocos[2] + blocos[3]);
    q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(c.Valor);
    if (a.Banco == 33)
        q.FieldByName(QStringLiteral("VALOR_DOCUMENTO")).SetAsFloat(c.Valor);
    // The due date is open to typing just when the barcode did not supply one.
    HabilitaCampo(a.VencimentoContas, !c.DataVencimento.isValid());
}

// Turns the typed payment code into its key and description. No row gives a message and clears
// both, without aborting; null or 0 leaves them as they were. The page argument is unused because
// the columns are the same on all pages.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit(AbaBancoModalidade &)
{
    Query &q = *MainTable;
    Field &codigo = q.FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    if (!emEdicao() || codigo.IsNull() || codigo.AsInteger() == 0)
        return;
    try {
        Query p;
        p.SQL.SetText(QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, SUBSTR(DESCRICAO, 1, 250) DESCRICAO\n"
                                     "  FROM ORVIK_RH.PARAMETRO_PAGAMENTO_INSS WHERE CODIGO = :CODIGO"));
        p.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo.AsInteger());
        p.Open();
        if (!p.IsEmpty()) {
            q.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).SetValue(p.Fields(0).Value());
            q.FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).SetValue(p.Fields(1).Value());
            return;
        }
    } catch (const Error &) {
        // Returning here also keeps a database failure from being reported as a code that was not
        // found.
        return;   // a failing read keeps what the fields hold
    }
    MessageDlg(tr("Atenção! \rCódigo de Pagamento não localizado!"), MsgDlgType::mtError, mbOK);
    q.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).Clear();
    q.FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).Clear();
}

// Same lookup as CodigoPagamentoExit, but an unknown code clears the key and description without a
// message. Both writes follow Open, so a failing read leaves the old pair.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoHSBCExit()
{
    Query &q = *MainTable;
    Field &codigo = q.FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    if (!emEdicao() || codigo.IsNull() || codigo.AsInteger() == 0)
        return;
    try {
        Query p;
        p.SQL.SetText(QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, SUBSTR(DESCRICAO, 1, 250) DESCRICAO\n"
                                     "  FROM ORVIK_RH.PARAMETRO_PAGAMENTO_INSS WHERE CODIGO = :CODIGO"));
        p.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo.AsInteger());
        p.Open();
        // Without a row both go, so the stored key never belongs to another code.
        q.FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).SetValue(p.IsEmpty() ? QVariant() : p.Fields(1).Value());
        q.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).SetValue(p.IsEmpty() ? QVariant() : p.Fields(0).Value());
    } catch (const Error &) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCodigoPagamento(TDBEdit *campo, const std::function<void()> &passo)
{
    campo->setFocus();
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL.SetText(
        QStringLiteral("SELECT /*PRG #6018 */ CODIGO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\"\n"
                       "  FROM ORVIK_RH.PARAMETRO_PAGAMENTO_INSS WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY CODIGO"));
    // Here the code is the first column, unlike the bank search, where it is the second.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).SetValue(codigo);
    passo();
}

// One list serves both fields: the constant GPS rows are sent to the database as a VALUES table,
// and the flag picks which column comes back, 3 for the document type or 1 for the revenue code.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaGPS(bool tipoDocumento)
{
    (tipoDocumento ? Unibanco.TipoDocumento : Unibanco.CodigoReceita)->setFocus();
    QList<QStringList> linhas;
    for (const LinhaGPS &l : CodigosGPS())
        linhas << QStringList{QString::fromUtf8(l.codigo), QString::fromUtf8(l.descricao), QString::fromUtf8(l.tipo)};
    // Sorted by document type, then code. Word search is off because this SQL has no :WordSearch
    // parameter.
    const QVariant valor = PesquisaLista(QStringLiteral("SELECT * FROM (VALUES %1) G (\"Código\", \"Descrição\", "
                                                        "\"Tipo documento\")\n ORDER BY 3, 1")
                                             .arg(ValoresSql(linhas)),
                                         tipoDocumento ? 3 : 1, false);
    if (valor.isNull())
        return;
    MainTable->FieldByName(QLatin1String(tipoDocumento ? "TIPO_DOCUMENTO" : "CODIGO_RECEITA_TRIBUTO"))
        .SetAsString(valor.toString().toUpper());
}

// Routes a reader's packet by the instruction's bank and modality. With no open row it is ignored;
// with a bank that has no code field the user is asked to state the bank.
void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString &packet)
{
    const QString texto = packet.trimmed();
    Query *q = MainTable;
    if (!q || !q->Active())
        return;
    const int banco = q->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    const bool contas = q->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed() == QLatin1String("11");
    AbaBancoModalidade *aba = abaDoBanco(banco);
    // Modality 11 on a page with a bills section goes straight to the column. Outside edit state
    // the packet is dropped, not diverted to the boleto field.
    if (aba && contas && aba->CTCB) {
        // The bills page's barcode is the row's column.
        if (emEdicao())
            q->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).SetAsString(texto);
        return;
    }
    if (TEdit *codigo = campoCodigo(banco)) {
        // Placed in the field as if typed; the checks and decoding come when the field is left or
        // Enter is pressed.
        codigo->setText(texto);
        return;
    }
    MessageDlg(tr("Atenção!") + QLatin1Char('\n') + tr("Informe o Banco da Modalidade para Ler o Codbar!"),
               MsgDlgType::mtError, mbOK);
}
