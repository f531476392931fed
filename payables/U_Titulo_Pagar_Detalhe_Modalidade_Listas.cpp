// The banks whose payment forms and service lists come from the database
// (Banrisul, Safra, Sofisa, Sicoob): their lists, the page each form shows and
// what a new instruction takes or loses when its form changes; the FGTS boxes
// of the bills pages.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ToolBar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// Exact comparison, so the code must come already trimmed, as formaDaLista returns it. An empty
// code matches none of the lists used here.
bool em(const QString &m, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (m == QLatin1String(c))
            return true;
    return false;
}

// `pagina` the only page of the tab shown, on top (none: no page).
void soPagina(const AbaBancoModalidade &a, QWidget *pagina)
{
    // A bank's tab need not have all six pages; the missing ones are null pointers and are
    // skipped.
    for (QWidget *p : {a.CC, a.DUP, a.TRIB, a.IPVA, a.CTCB, a.PIX})
        if (p)
            a.Paginas->setTabVisible(a.Paginas->indexOf(p), p == pagina);
    // Comes after the loop, when the page is already visible and can be brought to the front.
    if (pagina)
        a.Paginas->setCurrentWidget(pagina);
}

// These four groups name the fields that padroesLista empties when a new instruction moves to a
// form that does not use them. This one holds the bar code, the typed line and the dates of a
// bill.
const char *const kBoleto[] = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                               "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                               "DATA_PAGAMENTO_BOLETO"};
// Includes TIPO_CONTRIBUINTE, so clearing this group also removes the contributor type that
// padroesLista writes at its start.
const char *const kTributo[] = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
                                "ID_CONTRIBUINTE",        "NOME_CONTRIBUINTE",         "EXERCICIO",
                                "VALOR_OUTRAS_ENTIDADES"};
// Code, description and id of one payment parameter; they are cleared together so that no
// description is left without its code.
const char *const kCodigoPagamento[] = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                        "ID_PARAMETRO_PAGAMENTO_INSS"};
const char *const kFgts[] = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"};

} // namespace

// Connects the four list boxes to their handlers and the five FGTS boxes to a single one.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaListas()
{
    using Passo = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(QObject *);
    const std::pair<AbaBancoModalidade *, Passo> listas[] = {
        {&Banrisul, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange},
        {&Safra, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange},
        {&Sofisa, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange},
        {&Sicoob, &TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange},
    };
    // The method pointer is copied into the lambda, since the array it comes from ends with this
    // method.
    for (const auto &[aba, passo] : listas)
        aba->ListaModalidade->OnClick = [this, passo = passo](QObject *s) { (this->*passo)(s); };
    // One handler can serve all these boxes because it reads the mark from the row and ignores
    // which box was clicked.
    for (TDBCheckBox *fgts : {Brasil.PagamentoFGTS, Real.PagamentoFGTS, Banrisul.PagamentoFGTSContas,
                              Sofisa.PagamentoFGTSContas, Sicoob.PagamentoFGTSContas})
        fgts->OnClick = [this](QObject *s) { PagamentoFGTSClick(s); };
}

// Reloads the four lists for the bank of the current row, so CODIGO_BANCO_MODALIDADE has to be
// filled in before the call.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco()
{
    const QVariant banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).Value();
    for (Query *q : {Q_ModalidadePagto, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        // The query is closed before its parameter changes and opened afterwards, so that it runs
        // again and does not go on showing the previous bank's rows.
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
        q->Open();
    }
}

// Common to the four list boxes. Only the caption is written here; the layout and default methods
// read the code from MODALIDADE_PAGAMENTO in the row, not from the box.
void TF_Titulo_Pagar_Detalhe_Modalidade::listaModalidadeChange(AbaBancoModalidade &a)
{
    if (emEdicao())
        escreve("DESCRICAO_MODALIDADE", a.ListaModalidade->Text());
    MostraFormaLancamento();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange(QObject *) { listaModalidadeChange(Banrisul); }
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange(QObject *) { listaModalidadeChange(Safra); }
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange(QObject *) { listaModalidadeChange(Sofisa); }
void TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange(QObject *) { listaModalidadeChange(Sicoob); }

// Does nothing outside editing, not even a refresh of the page. Ticking the box on a new row sets
// contributor type 2; unticking it does not take that value back.
void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFGTSClick(QObject *)
{
    if (!emEdicao())
        return;
    Query &q = *MainTable;
    if (q.State() == DataSetState::Insert && q.FieldByName(QStringLiteral("PAGAMENTO_FGTS")).AsInteger() == 1)
        escreve("TIPO_CONTRIBUINTE", 2);
    MostraFormaLancamento();
}

// The form as the row holds it, without padding blanks, since the comparisons that use it are
// exact.
QString TF_Titulo_Pagar_Detalhe_Modalidade::formaDaLista() const
{
    return MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
}

// The common starting point of the four layouts: no page visible, name and data panels shown. The
// panels have to be shown again because the guide page hides them, and a code that no branch
// handles leaves the tab without a page.
void TF_Titulo_Pagar_Detalhe_Modalidade::inicioLayoutLista(AbaBancoModalidade &a)
{
    soPagina(a, nullptr);
    a.PanelNome->setVisible(true);
    a.PanelDados->setVisible(true);
}

// Opens the supplier's bank, branch and account for typing. If the row already has a bank, the
// step for leaving the bank box is run as well, as though the user had just typed it; a blank or
// zero bank is passed over.
void TF_Titulo_Pagar_Detalhe_Modalidade::contaFornecedorEditavel(AbaBancoModalidade &a)
{
    for (QWidget *w : {a.BancoFornecedor, a.Agencia, a.DigitoAgencia, a.Conta, a.DigitoConta})
        HabilitaCampo(w, true);
    a.PesquisaBancoFornecedor->setEnabled(true);
    if (MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger() > 0)
        BancoCreditoExit(a);
}

// Shows the bill page and builds its field grid. When a bank is already filled in, the matching
// bill page is looked up by bank number, skipping the pagfor entries, and its exit step is run.
void TF_Titulo_Pagar_Detalhe_Modalidade::paginaBoletoLista(AbaBancoModalidade &a)
{
    soPagina(a, a.DUP);
    MontaGradeCamposBoleto();
    if (!a.BancoBoleto->text().trimmed().isEmpty())
        for (const PaginaBoleto &p : PaginasBoleto)
            if (p.banco == a.Banco && !p.pagfor)
                BancoBoletoExit(p);
}

// Adapts the one guide page to the form. Code 16 shows the reference and the payment code; the
// other guides hide both.
void TF_Titulo_Pagar_Detalhe_Modalidade::paginaTributoLista(AbaBancoModalidade &a, const QString &m)
{
    soPagina(a, a.TRIB);
    a.PanelNome->setVisible(false);
    a.PanelDados->setVisible(false);
    a.PanelReferencia->setVisible(m == QLatin1String("16"));
    a.PanelCodigoPagamento->setVisible(m == QLatin1String("16"));
    // Codes 16 and 18 take a full date of 8 digits, the rest month and year in 6. Caption and
    // length limit come from the same flag so that they cannot disagree: code 17 shows MMAAAA and
    // accepts 6 characters.
    const bool dia = em(m, {"16", "18"});
    a.LabelExercicio->setText(dia ? tr("Exercício (DDMMAAAA)") : tr("Exercício (MMAAAA)"));
    if (auto *e = a.PanelExercicio->findChild<TDBEdit *>())
        e->setMaxLength(dia ? 8 : 6);
}

// The first option, or no option chosen (an index below zero), selects entry mode B; any later
// option selects L.
void TF_Titulo_Pagar_Detalhe_Modalidade::paginaContasLista(AbaBancoModalidade &a)
{
    soPagina(a, a.CTCB);
    ModoEntradaContasTributos(a.TipoLayoutContas->ItemIndex() <= 0 ? QStringLiteral("B") : QStringLiteral("L"));
}

// Locks or opens the compensation box and, if asked, sets its field: a given value is written, a
// null one empties the field. With escreveValor false the row is not touched.
void TF_Titulo_Pagar_Detalhe_Modalidade::compensacaoLista(AbaBancoModalidade &a, bool habilitada, const char *valor,
                                                          bool escreveValor)
{
    a.Compensacao->setEnabled(habilitada);
    if (!escreveValor)
        return;
    if (valor)
        escreve("CODIGO_COMPENSACAO", QLatin1String(valor));
    else
        limpa({"CODIGO_COMPENSACAO"});
}

// Applies the page and the state of its boxes for the form in the row. It also runs while the row
// is only viewed, which is why the writes below test emEdicao or the insert state first.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutBanrisul()
{
    AbaBancoModalidade &a = Banrisul;
    const QString m = formaDaLista();
    const bool novo = MainTable->State() == DataSetState::Insert;
    // Codes 01 and 10 write no compensation below, so a value left by an earlier form has to be
    // removed here.
    if (novo)
        limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    inicioLayoutLista(a);
    if (em(m, {"01", "03", "05", "10", "41", "43", "45"})) {
        soPagina(a, a.CC);
        // The account page starts from a fixed state, with compensation open and the Pix controls
        // off, and the codes that differ change it afterwards. Without this reset, a move from 45
        // to 01 would leave the Pix boxes open.
        a.Compensacao->setEnabled(true);
        // The casts give the entries of the braced list one common type, which the loop needs to
        // deduce its own.
        for (QWidget *w : {PanelPixBanrisul, static_cast<QWidget *>(a.TipoChave), static_cast<QWidget *>(a.TipoContaPix)})
            w->setEnabled(false);
        a.ChavePix->setReadOnly(true);
        contaFornecedorEditavel(a);
        // The box is locked where the code decides the value: 700 for 03 and 05, 018 for 41 and
        // 43, 009 for 45. With 01 and 10 it stays open.
        if (em(m, {"03", "05", "41", "43", "45"}))
            a.Compensacao->setEnabled(false);
        if (emEdicao() && em(m, {"03", "05"}))
            escreve("CODIGO_COMPENSACAO", QStringLiteral("700"));
        if (emEdicao() && em(m, {"41", "43"}))
            escreve("CODIGO_COMPENSACAO", QStringLiteral("018"));
        // The key transfer uses the same account page, so it turns the Pix controls back on.
        if (m == QLatin1String("45")) {
            for (QWidget *w :
                 {PanelPixBanrisul, static_cast<QWidget *>(a.TipoChave), static_cast<QWidget *>(a.TipoContaPix)})
                w->setEnabled(true);
            a.ChavePix->setReadOnly(false);
            if (emEdicao())
                escreve("CODIGO_COMPENSACAO", QStringLiteral("009"));
        }
        DadosBancariosBanrisul();
    } else if (em(m, {"20", "30", "31"})) {
        paginaBoletoLista(a);
    } else if (em(m, {"16", "17", "18"})) {
        paginaTributoLista(a, m);
    } else if (m == QLatin1String("11")) {
        paginaContasLista(a);
    }
}

// This bank's forms are letter codes. Transfers and the cheque share the account page, so both
// branches set the tab caption and the visibility of the compensation panel; otherwise those of
// the form shown before would remain.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutSafra()
{
    AbaBancoModalidade &a = Safra;
    const QString m = formaDaLista();
    if (MainTable->State() == DataSetState::Insert)
        limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    inicioLayoutLista(a);
    if (em(m, {"CC", "DOC", "TED"})) {
        soPagina(a, a.CC);
        a.Paginas->setTabText(a.Paginas->indexOf(a.CC), tr("DOC / TED / Crédito em Conta"));
        a.PanelCompensacao->setVisible(true);
        // DOC gives 01, TED 02 and CC 03. The value follows from the form alone, so the box is
        // locked right after.
        if (emEdicao())
            escreve("CODIGO_COMPENSACAO", m == QLatin1String("DOC")   ? QStringLiteral("01")
                                          : m == QLatin1String("TED") ? QStringLiteral("02")
                                                                      : QStringLiteral("03"));
        a.Compensacao->setEnabled(false);
    } else if (m == QLatin1String("CHQ")) {
        soPagina(a, a.CC);
        a.Paginas->setTabText(a.Paginas->indexOf(a.CC), tr("Cheque Administrativo"));
        a.PanelCompensacao->setVisible(false);
    }
    // A second test on purpose: these steps are common to the transfers and to the cheque, whose
    // pages were prepared separately above.
    if (em(m, {"CC", "DOC", "TED", "CHQ"})) {
        contaFornecedorEditavel(a);
        if (emEdicao()) {
            escreve("TIPO_DOCUMENTO", QStringLiteral("OUT"));
            escreve("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        }
    } else if (em(m, {"CAB", "COB"})) {
        paginaBoletoLista(a);
        a.Paginas->setTabText(a.Paginas->indexOf(a.DUP), tr("Liquidação de cobrança"));
        // On a bill, document type and occurrence are filled in only where their boxes are blank,
        // so what the user chose survives when the layout is applied again.
        if (emEdicao()) {
            if (a.TipoDocumentoSafraDUP->Value().isEmpty())
                escreve("TIPO_DOCUMENTO", QStringLiteral("OUT"));
            if (a.OcorrenciaSafraDUP->Value().isEmpty())
                escreve("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        }
    }
}

// Covers more forms than the other list banks: accounts, bills, bar-code payments, twelve guides
// and a Pix page of its own.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutSofisa()
{
    AbaBancoModalidade &a = Sofisa;
    const QString m = formaDaLista();
    // The fixed compensation is written here for stored rows only; a new row gets it from
    // padroesLista. With code 41, a stored row is set to 018 at this point, while a new one just
    // has the box locked.
    const bool alterando = MainTable->State() == DataSetState::Edit;
    inicioLayoutLista(a);
    if (em(m, {"01", "03", "04", "05", "41", "43", "44", "50", "70"})) {
        soPagina(a, a.CC);
        a.Compensacao->setEnabled(true);
        contaFornecedorEditavel(a);
        if (em(m, {"03", "41", "43", "44"}))
            compensacaoLista(a, false, m == QLatin1String("03") ? "700" : "018", alterando);
        else
            compensacaoLista(a, true, nullptr, emEdicao());
    } else if (em(m, {"30", "31"})) {
        paginaBoletoLista(a);
    } else if (m == QLatin1String("11")) {
        paginaContasLista(a);
    } else if (em(m, {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})) {
        paginaTributoLista(a, m);
    } else if (em(m, {"45", "47"})) {
        soPagina(a, a.PIX);
        // Key and QR code exclude each other: 45 opens the key and its type, 47 opens the QR code.
        const bool chave = m == QLatin1String("45");
        a.TipoChave->setEnabled(chave);
        a.ChavePix->setEnabled(chave);
        a.QRCode->setEnabled(!chave);
        // The purpose takes the first entry of the service list. The test for an empty list is
        // needed because first() may not be called on one.
        if (emEdicao() && !a.TipoServicoPix->Values().isEmpty())
            escreve("FINALIDADE_DOC", a.TipoServicoPix->Values().first());
    }
}

// Same course as the Sofisa layout with fewer codes and no Pix page. A code outside these branches
// leaves all pages hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutSicoob()
{
    AbaBancoModalidade &a = Sicoob;
    const QString m = formaDaLista();
    const bool alterando = MainTable->State() == DataSetState::Edit;
    inicioLayoutLista(a);
    if (em(m, {"01", "03", "05", "41", "43"})) {
        soPagina(a, a.CC);
        a.Compensacao->setEnabled(true);
        contaFornecedorEditavel(a);
        if (em(m, {"03", "41", "43"}))
            compensacaoLista(a, false, m == QLatin1String("03") ? "700" : "018", alterando);
        else
            compensacaoLista(a, true, nullptr, emEdicao());
    } else if (em(m, {"30", "31"})) {
        paginaBoletoLista(a);
    } else if (m == QLatin1String("11")) {
        paginaContasLista(a);
    } else if (em(m, {"16", "17", "18"})) {
        paginaTributoLista(a, m);
    }
}

// The defaults of a new instruction, when its payment form changed (the
// layout is applied again on other occasions, and must not wipe what the user
// typed since choosing the form).
void TF_Titulo_Pagar_Detalhe_Modalidade::padroesLista(AbaBancoModalidade &a)
{
    // Runs in three stages: general defaults, then the clearing and the values of the group the
    // form belongs to (account, bill, guide or Pix), and last the record of the form in
    // V_ModalidadePagamento.
    Query &q = *MainTable;
    if (q.State() != DataSetState::Insert)
        return;
    const QString m = formaDaLista();
    // V_ModalidadePagamento holds the form whose defaults were last applied. If 41 is already
    // recorded, a second call with 41 ends here and the user's entries stay.
    if (m == V_ModalidadePagamento)
        return;
    const int banco = a.Banco;
    // The bank numbered 422 has letter codes and other rules for document type and purpose, so it
    // is tested apart in most steps below.
    const bool safra = banco == 422;
    escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    // Lasts only where kTributo is not cleared afterwards: a guide keeps type 2, while a transfer
    // or a bill loses it again.
    escreve("TIPO_CONTRIBUINTE", 2);
    // A bank of 0 is turned into an empty field, so that no zero stands for a bank.
    if (q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger() == 0)
        limpa({"CODIGO_BANCO_FORNECEDOR"});
    if (safra) {
        escreve("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        escreve("TIPO_DOCUMENTO", QStringLiteral("OUT"));
    }
    // limpa takes a braced list written out in the call, which an array cannot supply, so the
    // groups are cleared one field at a time.
    auto limpaLista = [this](const char *const *campos, size_t n) {
        for (size_t i = 0; i < n; ++i)
            limpa({campos[i]});
    };
    // The id is in the row and the description in a control, so the two have to be cleared
    // together.
    auto semTipoCodBar = [this, &a] {
        limpa({"ID_TIPO_CODBAR"});
        a.DescricaoTipoCodBar->clear();
    };
    auto vazio = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).AsString().trimmed().isEmpty(); };
    const QString anterior = V_ModalidadePagamento;
    // Tells whether a code is an account form for the bank at hand. It is asked about the new form
    // and also about the previous one, to see whether the group changed.
    auto contaDoBanco = [banco](const QString &c) {
        switch (banco) {
        case 41: return em(c, {"01", "03", "10", "41", "43", "45"});
        case 637: return em(c, {"01", "03", "04", "05", "41", "43", "44", "50", "70"});
        case 756: return em(c, {"01", "03", "05", "41", "43"});
        default: return em(c, {"CC", "DOC", "TED", "CHQ"});
        }
    };
    // The same number can belong to different groups: 20 is a bill for bank 41 and a guide for
    // bank 637. That is why the groups are decided by bank as well as by code.
    const bool boleto = safra ? em(m, {"CAB", "COB"})
                              : banco == 41 ? em(m, {"20", "30", "31"}) : em(m, {"30", "31"});
    const bool tributo = banco == 637 ? em(m, {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})
                                      : banco != 422 && em(m, {"16", "17", "18"});
    // An account form takes nothing from bills or guides, so their fields, the bar-code box and
    // the grid are emptied before the transfer values are written.
    if (contaDoBanco(m)) {
        limpaLista(kBoleto, std::size(kBoleto));
        limpaLista(kFgts, std::size(kFgts));
        limpaLista(kTributo, std::size(kTributo));
        limpaLista(kCodigoPagamento, std::size(kCodigoPagamento));
        limpa({"VALOR_DOCUMENTO"});
        a.CodigoBarra->clear();
        limpa({safra ? "FINALIDADE_DOC" : "INDICATIVO_FORMA_PAGAMENTO"});
        Q_Grid->Close();
        // The bar-code type is dropped when the previous form was of another group: from 30 to 01
        // it goes, from 01 to 03 it stays. With no previous form recorded, it stays too.
        if (!safra && !anterior.isEmpty() && !contaDoBanco(anterior))
            semTipoCodBar();
        // Bank 41 fills in blank fields only, so a purpose or service type already chosen is kept.
        // The other two banks with numeric codes overwrite the first three values.
        if (banco == 41) {
            for (const auto &[campo, valor] : {std::pair{"FINALIDADE_TED", "5"}, std::pair{"FINALIDADE_DOC", "20"},
                                               std::pair{"COMP_TIPO_SERVICO", "01"},
                                               std::pair{"INDICATIVO_FORMA_PAGAMENTO", "01"}})
                if (vazio(campo))
                    escreve(campo, QLatin1String(valor));
        } else if (!safra) {
            escreve("FINALIDADE_TED", QStringLiteral("5"));
            escreve("FINALIDADE_DOC", QStringLiteral("20"));
            escreve("COMP_TIPO_SERVICO", QStringLiteral("01"));
            if (vazio("INDICATIVO_FORMA_PAGAMENTO"))
                escreve("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        }
        if (!safra) {
            const bool doc = m == QLatin1String("03");
            const bool ted = banco == 41 ? em(m, {"41", "43", "10"})
                             : banco == 637 ? em(m, {"41", "43", "44"}) : em(m, {"41", "43"});
            // A DOC gets 700 and a TED 018, with the box locked. Other codes lose any compensation
            // left by the form before.
            if (doc || ted) {
                escreve("CODIGO_COMPENSACAO", doc ? QStringLiteral("700") : QStringLiteral("018"));
                a.Compensacao->setEnabled(false);
            } else {
                limpa({"CODIGO_COMPENSACAO"});
            }
        }
        // Must follow the block above, which has just emptied the compensation for code 45.
        if (banco == 41 && m == QLatin1String("45")) {
            escreve("CODIGO_COMPENSACAO", QStringLiteral("009"));
            // With key type 05 the account and the key stay in the row. With any other type they
            // are all emptied, and the key and its type are then read from the supplier's record.
            if (q.FieldByName(QStringLiteral("TIPO_CHAVE")).AsString().trimmed() != QLatin1String("05"))
                limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                       "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                       "TIPO_CHAVE", "CHAVE_PIX"});
            limpa({"PIX_QRCODE"});
            limpaLista(kBoleto, std::size(kBoleto));
            const QVariant fornecedor = Editor->MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
            for (const char *campo : {"CHAVE_PIX", "TIPO_CHAVE"})
                if (vazio(campo))
                    escreve(campo, RetornaValorCampo(QStringLiteral("ORVIK_MAT.FORNECEDOR"), QLatin1String(campo),
                                                     QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor));
            DadosBancariosBanrisul();
        }
    } else if (boleto) {
        limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
        limpaLista(kFgts, std::size(kFgts));
        limpaLista(kTributo, std::size(kTributo));
        limpaLista(kCodigoPagamento, std::size(kCodigoPagamento));
        limpaLista(kBoleto, std::size(kBoleto));
        // Bank 422 keeps the indicator and document type written at the start and goes without a
        // purpose; the others lose the indicator and get purpose 3.
        if (safra) {
            limpa({"FINALIDADE_DOC"});
            semTipoCodBar();
        } else {
            limpa({"INDICATIVO_FORMA_PAGAMENTO"});
            escreve("FINALIDADE_DOC", QStringLiteral("3"));
        }
    } else if (tributo) {
        // The kTributo group is left alone as a whole, so contributor and period survive a change
        // from one guide to another.
        limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO",
               "VALOR_DOCUMENTO"});
        limpaLista(kBoleto, std::size(kBoleto));
        semTipoCodBar();
        a.CodigoBarra->clear();
        Q_Grid->Close();
        // A DARF keeps its reference and payment code; the other guides have none.
        if (m != QLatin1String("16")) {
            limpa({"NUMERO_REFERENCIA_TRIBUTO"});
            limpaLista(kCodigoPagamento, std::size(kCodigoPagamento));
        }
        escreve("FINALIDADE_DOC", QStringLiteral("3"));
    } else if (banco == 637 && em(m, {"45", "47"})) {
        // Unlike code 45 at bank 41, nothing is looked up from the supplier here: account, key and
        // QR code all start empty.
        limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"});
    } else {
        // A form outside the groups, such as 11, is not recorded, so V_ModalidadePagamento keeps
        // the last form that was.
        return;
    }
    // Set at the end, once the defaults are in the row; from then on a call with the same form
    // changes nothing.
    V_ModalidadePagamento = m;
}

// One entry per bank, so a caller need not know which tab goes with it. Calling one repeatedly
// does no harm to typed values while a recorded form stays the same.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaPadroesBanrisul() { padroesLista(Banrisul); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaPadroesSafra() { padroesLista(Safra); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaPadroesSofisa() { padroesLista(Sofisa); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaPadroesSicoob() { padroesLista(Sicoob); }
