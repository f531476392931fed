// The instruction editor's payment-form lists of the banks with lists of
// their own (Real, Unibanco, Citibank, Itaú, Santander, Bradesco CNAB 240):
// the caption chosen is stored as shown, its code and the fields it sets or
// clears go into the row, then the page of the code is shown.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// One choice of a bank's list: the caption offered in the combo box and the form code that goes to
// MODALIDADE_PAGAMENTO. The handlers use the combo box index directly as the index into these
// arrays, so the position of an entry matters as much as its code.
struct Item {
    const char *caption, *codigo;
};

// The handler tests positions, not codes: 0 to 3 are credit, cheque, DOC / TED and receipt, 4 is
// the bar-code payment, 5 to 14 the guides with code 20 among them at 8, 15 and 16 the bills, 17
// and 18 the TED forms. Adding or moving an entry shifts those tests, so both have to change
// together.
const Item kReal[] = {
    {"Crédito em Conta Corrente", "01"},
    {"Cheque Pagamento / Administrativo", "02"},
    {"DOC / TED", "03"},
    {"Recibo (OP à Disposição)", "10"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Pagamento com Autenticação", "20"},
    {"Tributo - GARE SP ICMS", "22"},
    {"Tributo - GARE SP DR", "23"},
    {"Tributo - GARE SP ITCMD", "24"},
    {"Tributo - IPVA SP", "25"},
    {"Tributo - Licenciamento SP", "26"},
    {"Tributo - DPVAT SP", "27"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"TED - Outra Titularidade", "41"},
    {"TED - Mesma Titularidade", "43"},
};

// Not in code order: the bills, 30 and 31, stand at 4 and 5 and the guides at 6 to 8. The handler
// relies on that split, since positions up to 5 drop the contributor and those from 6 on set its
// type.
const Item kUnibanco[] = {
    {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
    {"Crédito em Conta Corrente do Unibanco", "02"},
    {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
    {"Ordem Pagamento/Cheque Administrativo", "04"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Tributo - DARF Simples", "05"},
    {"Tributo - DARF Normal", "06"},
    {"Tributo - GPS (Guia da Previdência Social)", "07"},
};

// These codes have three digits and are stored as text, which keeps the leading zero. Position 2,
// code 073, is the one that keeps the branch in CODIGO_FILIAL.
const Item kCitiBank[] = {
    {"DOC COMPE", "071"},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
    {"Cheque administrativo", "073"},
    {"Pagamento de título bancário (Ficha de Compensação)", "081"},
    {"TED (novo)", "083"},
};

// The Pix forms must stay last, at 21 and 22: the handler treats any position from 21 on as Pix.
// An entry added after them would be taken for Pix, and one added before them moves the limit.
// Positions 1 and 6, codes 02 and 10, are tested by number too.
const Item kItau[] = {
    {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
    {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
    {"DOC \"C\"", "03"},
    {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
    {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
    {"DOC \"D\"", "07"},
    {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
    {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
    {"DARF NORMAL", "16"},
    {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
    {"DARF SIMPLES", "18"},
    {"IPTU", "19"},
    {"GARE - SP ICMS", "22"},
    {"IPVA", "25"},
    {"DPVAT", "27"},
    {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
    {"TED - OUTRO TITULAR", "41"},
    {"TED - MESMO TITULAR", "43"},
    {"CARTÃO SALÁRIO", "60"},
    {"PIX TRANSFERÊNCIA", "45"},
    {"PIX QR-CODE", "47"},
};

// The flags in kSantanderObservacao run parallel to this list, 18 entries in both, so a form added
// here needs its flag at the same position there. The handler also tests positions 0, 1 and 3,
// codes 01, 03 and 10.
const Item kSantander[] = {
    {"Crédito em Conta Corrente", "01"},
    {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
    {"Crédito em Conta Poupança", "05"},
    {"Ordem de Pagamento/Recibo", "10"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Caixa \"Autenticação\"", "20"},
    {"Tributo - GARE SP ICMS", "22"},
    {"Tributo - GARE SP DR", "23"},
    {"Tributo - GARE SP ITCMD", "24"},
    {"Tributo - IPVA SP, RS e MG", "25"},
    {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
    {"Tributo - DPVAT SP, RS e MG", "27"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Liquidação de Títulos outros Bancos", "31"},
    {"Ordem de Crédito por Teleprocessamento - OCT", "35"},
};
// The Santander items that allow the electronic-payment note.
const bool kSantanderObservacao[] = {true,  true,  true,  true,  false, false, false, false, true,
                                     false, false, false, false, false, false, false, false, false};

// Alphabetical; all but four captions end in a tab, which is stored too.
const Item kBradesco240[] = {
    {"Cadastro de favorecidos \t", "99"},
    {"Cartão Salário\t", "04"},
    {"Cheque Pagamento / Administrativo\t", "02"},
    {"Crédito em Conta Corrente\t", "01"},
    {"Crédito em Conta Poupança\t", "05"},
    {"Débito em Conta Corrente\t", "50"},
    {"Depósito Judicial em Conta Corrente\t", "71"},
    {"Depósito Judicial em Poupança\t", "72"},
    {"DOC/TED\t", "03"},
    {"Extrato de Conta Corrente\t", "40"},
    {"Extrato de Conta Investimento\t", "73"},
    {"Extrato para Gestão de Caixa\t", "70"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"OP à Disposição\t", "10"},
    {"Pagamento com Autenticação\t", "20"},
    {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Pix QR-CODE", "47"},
    {"Pix Transferência", "45"},
    {"TED - Mesma Titularidade \t", "43"},
    {"TED - Outra Titularidade \t", "41"},
    {"TED para Transferência de Conta Investimento\t", "44"},
    {"Tributo - DARF Normal\t", "16"},
    {"Tributo - DARF Simples\t", "18"},
    {"Tributo - DARJ\t", "21"},
    {"Tributo - DPVAT\t", "27"},
    {"Tributo - GARE-SP DR\t", "23"},
    {"Tributo - GARE-SP ICMS\t", "22"},
    {"Tributo - GARE-SP ITCMD\t", "24"},
    {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
    {"Tributo - IPTU - Prefeituras\t", "19"},
    {"Tributo - IPVA\t", "25"},
    {"Tributo - Licenciamento\t", "26"},
};

// Taking the array by reference lets the compiler supply its length, so no count has to be kept
// beside the lists.
template <size_t N>
QStringList captions(const Item (&itens)[N])
{
    // The order of the array is kept, which is what makes a combo box index valid as an array
    // index later on.
    QStringList l;
    for (const Item &i : itens)
        l << QString::fromUtf8(i.caption);
    return l;
}

// A field holding nothing but blanks counts as empty, just like a null one.
bool vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// The supplier's bank, bank name, branch and account with their check digits. Both Pix forms empty
// them as a block in padroesPix.
const char *const kContaFornecedor[] = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                        "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                        "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

} // namespace

// Fills the six combo boxes and then attaches their handlers. In that order, a change raised while
// the lists are first filled finds none of these handlers attached and cannot write to the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaFormas()
{
    Real.FormaLancamento->SetItems(captions(kReal));
    Unibanco.FormaLancamento->SetItems(captions(kUnibanco));
    CitiBank.FormaLancamento->SetItems(captions(kCitiBank));
    Itau.FormaLancamento->SetItems(captions(kItau));
    Santander.FormaLancamento->SetItems(captions(kSantander));
    Bradesco240.FormaLancamento->SetItems(captions(kBradesco240));
    using Passo = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(QObject *);
    // Pairs a bank's tab with the method that handles its form, so a further bank with a fixed
    // list needs its SetItems call above and one entry here.
    const std::pair<AbaBancoModalidade *, Passo> listas[] = {
        {&Real, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange},
        {&Unibanco, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange},
        {&CitiBank, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange},
        {&Itau, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange},
        {&Santander, &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange},
        {&Bradesco240, &TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange},
    };
    // The array is local to this method, so the lambda copies the method pointer through its own
    // capture; a reference to the pair would dangle once the method returns. The explicit passo =
    // passo is also needed because C++17 does not let a lambda capture a structured binding by
    // name.
    for (const auto &[aba, passo] : listas)
        aba->FormaLancamento->OnChange = [this, passo = passo](QObject *s) { (this->*passo)(s); };
    edtFilialCtb->OnExit = [this](QObject *) { FilialCitiBankExit(); };
    btnFilialCtb->OnClick = [this](QObject *) { btnFilialCtbClick(); };
}

// Gives the handlers two facts in one number: -2 when the row is not being edited, otherwise the
// combo box index, which is -1 with no entry selected. The handlers therefore compare with -2
// before they write, and check the range again before they index an array.
int TF_Titulo_Pagar_Detalhe_Modalidade::itemForma(const AbaBancoModalidade &a) const
{
    if (!emEdicao())
        return -2;
    return a.FormaLancamento->currentIndex();
}

// Empties the named fields of the current row. It does not look at the row's state, so that check
// is up to the caller.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpa(std::initializer_list<const char *> campos)
{
    for (const char *c : campos)
        MainTable->FieldByName(QLatin1String(c)).Clear();
}

// The value travels as a QVariant, so numbers and text pass the same way: TIPO_CONTRIBUINTE gets
// the number 2 for Real and the text 1 for Unibanco.
void TF_Titulo_Pagar_Detalhe_Modalidade::escreve(const char *campo, const QVariant &valor)
{
    MainTable->FieldByName(QLatin1String(campo)).SetValue(valor);
}

// Writes in layers: the defaults of a new row, then the code, then the exceptions of the chosen
// position, and last the beneficiary. Later writes are meant to win over earlier ones, so the
// order of the blocks matters.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange(QObject *)
{
    const int item = itemForma(Real);
    if (item != -2) {
        Query &q = *MainTable;
        // Splits the rules in two: those tied to novo act on a new row and leave the stored values
        // of an existing one alone, while the others apply to both.
        const bool novo = q.State() == DataSetState::Insert;
        limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
        // Starting values that the chosen form may replace below. A new row with position 0 loses
        // TIPO_CONTRIBUINTE again, and one with position 5 ends with FINALIDADE_DOC 22 and without
        // the person type F.
        if (novo) {
            escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
            escreve("TIPO_CONTRIBUINTE", 2);
            escreve("FINALIDADE_DOC", QStringLiteral("20"));
        }
        // With no entry selected the block is skipped and MODALIDADE_PAGAMENTO keeps its former
        // code, though the beneficiary is still cleared further down.
        if (item >= 0 && item < int(std::size(kReal))) {
            escreve("MODALIDADE_PAGAMENTO", QLatin1String(kReal[item].codigo));
            if (item == 0 || item == 3)
                escreve("CODIGO_BANCO_FORNECEDOR", 356);
            // The cheque and the receipt lose the account number and its digit; the branch stays
            // in the row.
            if (item == 1 || item == 3)
                limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            // Codes 01, 02, 03, 10, 31, 41 and 43 carry no contributor. This has to follow the
            // defaults, which have just put 2 in TIPO_CONTRIBUINTE on a new row.
            if (item <= 3 || item >= 16)
                limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
            // A bar-code payment takes its purpose from the FGTS mark: blank or 0 gives 98,
            // anything else 22. Either one replaces the 20 written above.
            if (item == 4 && novo) {
                const Field &fgts = q.FieldByName(QStringLiteral("PAGAMENTO_FGTS"));
                escreve("FINALIDADE_DOC", vazio(fgts) || fgts.AsInteger() == 0 ? QStringLiteral("98")
                                                                                : QStringLiteral("22"));
            }
            // Covers codes 16, 17, 18, 22, 23, 24 and 25. Position 8, code 20, lies inside the
            // range but is left out, so a new row with it keeps purpose 20.
            if (item >= 5 && item <= 12 && item != 8 && novo)
                escreve("FINALIDADE_DOC", QStringLiteral("22"));
            // Starting values for the DARF Simples, written on a new row only, so choosing this
            // form on a stored instruction does not reset its revenue code or accumulated revenue.
            if (item == 7 && novo) {
                escreve("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
                escreve("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
            }
            // Unlike the guides before them, codes 26 and 27 set the purpose on a stored row as
            // well.
            if (item == 13 || item == 14)
                escreve("FINALIDADE_DOC", QStringLiteral("22"));
            if (item == 14)
                escreve("NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("5"));
            if (item == 15 || item == 16)
                escreve("FINALIDADE_DOC", QStringLiteral("98"));
        }
        // Tax guides have no beneficiary.
        if (item < 0 || (item >= 5 && item <= 14))
            limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
    }
    // Also reached when nothing was written, so the page shown follows the form while the row is
    // merely being viewed.
    MostraFormaLancamento();
}

// Same layering as for Real. A new row with position 3, for example, gets F and compensation 5,
// then code 04, loses the contributor, takes supplier bank 409 and ends with purpose 7.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange(QObject *)
{
    const int item = itemForma(Unibanco);
    if (item != -2) {
        const bool novo = MainTable->State() == DataSetState::Insert;
        limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
        if (novo) {
            escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
            escreve("CODIGO_COMPENSACAO", QStringLiteral("5"));
        }
        if (item >= 0 && item < int(std::size(kUnibanco))) {
            escreve("MODALIDADE_PAGAMENTO", QLatin1String(kUnibanco[item].codigo));
            // The transfers, the cheque and the bills have no contributor; the guides, from
            // position 6 on, set theirs below.
            if (item <= 5)
                limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
            // Codes 02, 03 and 04 fix the supplier's bank, on stored rows too, so a bank entered
            // earlier is replaced.
            if (item >= 1 && item <= 3)
                escreve("CODIGO_BANCO_FORNECEDOR", 409);
            if ((item == 0 || item == 1) && novo)
                escreve("FINALIDADE_DOC", QStringLiteral("2"));
            if (item == 1 && novo)
                escreve("CODIGO_COMPENSACAO", QStringLiteral("5"));
            // Code 03 goes without a purpose, so one left by a form chosen earlier has to be
            // removed.
            if (item == 2)
                limpa({"FINALIDADE_DOC"});
            if (item == 3 && novo)
                escreve("FINALIDADE_DOC", QStringLiteral("7"));
            if (item == 5)
                escreve("FINALIDADE_DOC", QStringLiteral("9"));
            // Applies to stored rows as well as new ones: a change from a transfer to a guide must
            // supply the contributor type, which the transfer forms clear.
            if (item >= 6) {
                escreve("TIPO_CONTRIBUINTE", QStringLiteral("1"));
                escreve("FINALIDADE_DOC", QStringLiteral("6"));
            }
            // The DARF Simples starts with a revenue code on a new row; on a stored one the
            // existing code is left as it is.
            if (item == 6 && novo)
                escreve("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
        }
    }
    MostraFormaLancamento();
}

// The simplest of the handlers: purpose and compensation are emptied for all five forms, because
// none of them writes either field here.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange(QObject *)
{
    const int item = itemForma(CitiBank);
    if (item != -2) {
        limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
        // The person type is the single default of a new row for this bank.
        if (MainTable->State() == DataSetState::Insert)
            escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        if (item >= 0 && item < int(std::size(kCitiBank))) {
            escreve("MODALIDADE_PAGAMENTO", QLatin1String(kCitiBank[item].codigo));
            // Only the administrative cheque is collected at a branch.
            if (item != 2)
                limpa({"CODIGO_FILIAL"});
        }
    }
    MostraFormaLancamento();
}

// Shows the branch name that belongs to the code in the row. It runs when the user leaves the code
// box and again after a branch is picked from the search.
void TF_Titulo_Pagar_Detalhe_Modalidade::FilialCitiBankExit()
{
    // Cleared before anything else, so a blank or unknown code, or a closed table, does not leave
    // the previous branch's name on screen.
    lblFilialCtb->clear();
    if (!MainTable || !MainTable->Active())
        return;
    // The code is trimmed before the comparison, because blanks around it would keep it from
    // matching a listed branch.
    const QString codigo = MainTable->FieldByName(QStringLiteral("CODIGO_FILIAL")).AsString().trimmed();
    for (const auto &[c, filial] : FiliaisCitiBank())
        if (!codigo.isEmpty() && codigo == QLatin1String(c))
            lblFilialCtb->setText(QString::fromUtf8(filial));
}

// The branches live in the program, not in a table. They are turned into a SQL VALUES list so that
// the common search dialog can show them like any query, sorted by code.
void TF_Titulo_Pagar_Detalhe_Modalidade::btnFilialCtbClick()
{
    QList<QStringList> linhas;
    for (const auto &[c, filial] : FiliaisCitiBank())
        linhas << QStringList{QLatin1String(c), QString::fromUtf8(filial)};
    const QVariant valor = PesquisaLista(
        QStringLiteral("SELECT * FROM (VALUES %1) F (\"Código\", \"Filial\")\n ORDER BY 1").arg(ValoresSql(linhas)), 1,
        false);
    // A null result means that no branch was picked, and the row then stays as it was.
    if (valor.isNull())
        return;
    escreve("CODIGO_FILIAL", valor.toString());
    // Called directly because the code was written here and not typed in the box, so the label
    // would otherwise keep the old name.
    FilialCitiBankExit();
}

// Settles the fields that the two Pix forms exclude from each other: 45 pays by key and drops the
// QR code, 47 pays by QR code and drops the key. Both drop the supplier's account. Any other code
// changes nothing, which lets the Bradesco handler call it for whatever form was chosen.
void TF_Titulo_Pagar_Detalhe_Modalidade::padroesPix(const QString &m)
{
    Query &q = *MainTable;
    if (m == QLatin1String("45")) {
        // The supplier comes from the title open in the parent editor. The key and its type are
        // looked up in the supplier's record where the row has them blank, so values already
        // entered stay.
        const QVariant fornecedor = Editor->MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        for (const char *campo : {"CHAVE_PIX", "TIPO_CHAVE"})
            if (vazio(q.FieldByName(QLatin1String(campo))))
                escreve(campo, RetornaValorCampo(QStringLiteral("ORVIK_MAT.FORNECEDOR"), QLatin1String(campo),
                                                 QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor));
        for (const char *campo : kContaFornecedor)
            limpa({campo});
        limpa({"PIX_QRCODE"});
    } else if (m == QLatin1String("47")) {
        for (const char *campo : kContaFornecedor)
            limpa({campo});
        limpa({"TIPO_CHAVE", "CHAVE_PIX"});
    }
}

// Differs from the handlers above in that it keeps the chosen code in a variable, which stays
// empty when no entry is selected. The later test on the code therefore works in that case too.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange(QObject *)
{
    const int item = itemForma(Itau);
    if (item != -2) {
        if (MainTable->State() == DataSetState::Insert) {
            escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
            escreve("TIPO_CONTRIBUINTE", 2);
            escreve("FINALIDADE_DOC", QStringLiteral("20"));
        }
        QString codigo;
        if (item >= 0 && item < int(std::size(kItau))) {
            codigo = QLatin1String(kItau[item].codigo);
            escreve("MODALIDADE_PAGAMENTO", codigo);
            // The cheque and the payment order, codes 02 and 10, are not paid into an account, so
            // branch and account are removed; the supplier's bank stays.
            if (item == 1 || item == 6)
                limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                       "DIGITO_CONTA_FORNECEDOR"});
            // Positions 21 and 22, the Pix forms. The purpose is written for stored rows too,
            // since the default of 20 above reaches new rows only.
            if (item >= 21) {
                padroesPix(codigo);
                escreve("FINALIDADE_DOC", QStringLiteral("20"));
            }
        }
        // The payment parameter belongs to the DARF Normal, code 16. Any other form drops it, and
        // so does an empty selection.
        if (codigo != QLatin1String("16"))
            limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    }
    // The layout step shows the credit page again for the codes that use it.
    Itau.Paginas->setTabVisible(Itau.Paginas->indexOf(Itau.CC), false);
    // Must come after the credit page is hidden: in the opposite order the page would stay hidden
    // for the codes that need it.
    MostraFormaLancamento();
}

// Besides the usual defaults, this handler keeps the supplier's bank in step with the form: 33 for
// the credit to an account, the supplier's own bank for the rest. It may also show up to two
// messages, neither of which stops the change.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(QObject *)
{
    const int item = itemForma(Santander);
    if (item != -2) {
        Query &q = *MainTable;
        limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
        // Any other item than the own-bank credit brings the supplier's own bank back.
        if (item != 0 && q.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger() == 33) {
            // Both an absent result and a null value mean there is no bank to bring back, and the
            // row then keeps the one it has.
            const std::optional<QVariant> banco = BancoPadraoFornecedor();
            if (banco && !banco->isNull()) {
                escreve("CODIGO_BANCO_FORNECEDOR", *banco);
                // The name is looked up for the same bank code, so that code and name in the row
                // agree.
                escreve("BANCO_CREDITO", RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                                           QStringLiteral("CODIGO_BANCO"), {}, *banco));
            }
        }
        if (q.State() == DataSetState::Insert)
            escreve("FINALIDADE_DOC", QStringLiteral("20"));
        QString codigo;
        if (item >= 0 && item < int(std::size(kSantander))) {
            codigo = QLatin1String(kSantander[item].codigo);
            escreve("MODALIDADE_PAGAMENTO", codigo);
            // If the supplier's bank in the row is not 33, the user is told first and then the
            // bank is set to 33. Going from this form to another and back can show the message
            // again, because the other form may have restored the supplier's own bank.
            if (item == 0) {
                escreve("CODIGO_COMPENSACAO", QStringLiteral("000"));
                if (q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger() != 33) {
                    MessageBox(tr("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander "
                                  "para efetuar o pagamento!!"),
                               tr(".:: Somente Transferência Bancária ::."), MB_OK | MB_ICONINFORMATION);
                    escreve("CODIGO_BANCO_FORNECEDOR", 33);
                }
            }
            if (item == 1)
                escreve("CODIGO_COMPENSACAO", QStringLiteral("700"));
            // The payment order, code 10, is collected in person, so branch and account are
            // emptied.
            if (item == 3)
                limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                       "DIGITO_CONTA_FORNECEDOR"});
        }
        if (codigo != QLatin1String("16"))
            limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
        // Only a warning: neither the form nor the note is changed. The range test has to come
        // first because it guards the access to the flags. With a note on the title, position 4
        // (code 11) warns and position 8 (code 20) does not.
        if (item >= 0 && item < int(std::size(kSantanderObservacao)) && !kSantanderObservacao[item] &&
            !vazio(Editor->MainTable->FieldByName(QStringLiteral("OBSERVACAO_PAGFOR"))))
            MessageDlg(tr("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                          "permite o envio.\r\nPor Favor verificar."),
                       MsgDlgType::mtWarning, mbOK);
    }
    MostraFormaLancamento();
}

// Works like the Itaú handler, but a new row starts with purpose 01 and the Pix step is called for
// whatever code was chosen, since the list is alphabetical and the Pix forms are not at its end.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange(QObject *)
{
    const int item = itemForma(Bradesco240);
    if (item != -2) {
        if (MainTable->State() == DataSetState::Insert) {
            escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
            escreve("TIPO_CONTRIBUINTE", 2);
            escreve("FINALIDADE_DOC", QStringLiteral("01"));
        }
        QString codigo;
        if (item >= 0 && item < int(std::size(kBradesco240))) {
            codigo = QLatin1String(kBradesco240[item].codigo);
            escreve("MODALIDADE_PAGAMENTO", codigo);
            // Position 2 is the cheque, code 02. As the list is sorted by caption, a new caption
            // that sorts before it would move this number.
            if (item == 2)
                limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                       "DIGITO_CONTA_FORNECEDOR"});
            padroesPix(codigo);
        }
        // An empty code, left when no entry is selected, also counts as different from 16 and
        // clears the parameter.
        if (codigo != QLatin1String("16"))
            limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    }
    MostraFormaLancamento();
}
