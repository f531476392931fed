/*
 * Generates installments as new payable titles, based on the title open in m_editor. The radio
 * groups decide which inputs are shown: how due dates are reckoned, and whether the installments
 * are forecasts with their own company and issue date. B_OKClick confirms, saves the title if
 * needed and reads the inputs, then loops once per installment to work out date, amount and number
 * and insert the row. Date and number each build on the previous turn, so the loop must run in
 * order.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "payables/ParcelasTitulo.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QLabel>

using namespace orvik;

namespace {

bool emEdicao(const Query &q) { return q.State() == DataSetState::Edit || q.State() == DataSetState::Insert; }

} // namespace

// The editor is used without a null test, so the caller must pass one that outlives this form.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(QWidget *owner, TF_Titulo_Pagar_Detalhe *editor)
    : TCF_GerarParcelasContasPagar(owner), m_editor(editor)
{
    Edit_Parcelas->OnExit = [this](QObject *s) { Edit_ParcelasExit(s); };
    RG_Prazo->OnClick = [this](QObject *s) { RG_PrazoClick(s); };
    RG_Origem->OnClick = [this](QObject *s) { RG_OrigemClick(s); };
    b_Local->OnClick = [this](QObject *s) { b_LocalClick(s); };
    Edit_Local->OnExit = [this](QObject *s) { Edit_LocalExit(s); };
}

void TF_GerarParcelasContasPagar::FormShow(QObject *Sender)
{
    TCF_GerarParcelasContasPagar::FormShow(Sender);
    bool ok = false;
    const int n = Edit_Parcelas->Text().trimmed().toInt(&ok);
    // Only a valid whole number is rewritten; other text stays as it was typed.
    if (ok)
        Edit_Parcelas->SetText(FormatFloat(QStringLiteral("####"), n));
    v_new_sequencial = 0;
    RG_Origem->SetItemIndex(0);
    Panel_Previsao->setVisible(false);
    // Called by hand so that the visible inputs match the current choice from the start and the
    // base date is loaded.
    RG_PrazoClick(RG_Prazo);
    Edit_Parcelas->setFocus();
}

void TF_GerarParcelasContasPagar::Edit_ParcelasExit(QObject *)
{
    // Only an empty field is caught here; text that is not a number is refused later, in
    // B_OKClick.
    if (!Edit_Parcelas->Text().trimmed().isEmpty())
        return;
    MessageDlg(tr("Digite a quantidade de parcelas !"), MsgDlgType::mtError, mbOK);
    Edit_Parcelas->setFocus();
    Abort();
}

void TF_GerarParcelasContasPagar::RG_PrazoClick(QObject *)
{
    // Option 0 shows the base date, 1 the fixed day and 2 the number of days, one pair at a time.
    // The casts give the two pointers in each list a common type, which the loop needs.
    const int prazo = RG_Prazo->ItemIndex();
    for (QWidget *w : {static_cast<QWidget *>(Label_DataBase), static_cast<QWidget *>(Date_Base)})
        w->setVisible(prazo == 0);
    for (QWidget *w : {static_cast<QWidget *>(Label_DiaFixo), static_cast<QWidget *>(NumEdit_DiaFixo)})
        w->setVisible(prazo == 1);
    for (QWidget *w : {static_cast<QWidget *>(Label_Dias), static_cast<QWidget *>(Edit_Dias)})
        w->setVisible(prazo == 2);
    // Choosing option 0 loads the title's original due date again, replacing a date typed earlier.
    if (prazo == 0 && m_editor->MainTable && m_editor->MainTable->Active())
        Date_Base->SetDate(m_editor->MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate());
}

void TF_GerarParcelasContasPagar::RG_OrigemClick(QObject *)
{
    const bool previsao = RG_Origem->ItemIndex() == 1;
    Panel_Previsao->setVisible(previsao);
    // For a forecast the company and issue date start from the title's own values, which the user
    // may then change.
    if (!previsao || !m_editor->MainTable || !m_editor->MainTable->Active())
        return;
    Query &t = *m_editor->MainTable;
    Edit_Local->SetText(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString());
    Label_RazaoLocal->setText(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).AsString());
    Date_Emissao->SetDate(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate());
}

void TF_GerarParcelasContasPagar::b_LocalClick(QObject *)
{
    // The subquery limits the choice to the companies listed in EMPRESAS_PERMITIDAS.
    const QVariant escolha = F_PesquisaGlobal2->Open(
        QString::fromUtf8("SELECT /*PRG #4043*/ CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\"\n"
                          "  FROM ORVIK_FIS.EMPRESA\n"
                          " WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS)"),
        1, 2, 1, pgWordSearch);
    if (escolha.isNull())
        return;
    Edit_Local->SetText(escolha.toString());
    Edit_LocalExit(Edit_Local);
}

void TF_GerarParcelasContasPagar::Edit_LocalExit(QObject *)
{
    const QString codigo = Edit_Local->Text().trimmed();
    Label_RazaoLocal->setText(codigo.isEmpty() ? QString()
                                               : RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"),
                                                                   QStringLiteral("RAZAO_SOCIAL"),
                                                                   QStringLiteral("CODIGO_EMPRESA"), {}, codigo)
                                                     .toString());
}

void TF_GerarParcelasContasPagar::B_OKClick(QObject *)
{
    if (MessageDlg(tr("Confirma a criação das parcelas?"), MsgDlgType::mtInformation, mbYesNo) != mrYes) {
        Edit_Parcelas->setFocus();
        return;
    }
    Query &titulo = *m_editor->MainTable;
    // The title is stored first, as the installments are derived from it. Three conditions must
    // hold together: AtivaOuDesativa is 1, DATA_BAIXA is empty and the record is open for changes.
    if (m_editor->AtivaOuDesativa == 1 && titulo.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() &&
        emEdicao(titulo))
        m_editor->Grava();
    const QString contagem = Edit_Parcelas->Text().trimmed();
    // An empty count gets a message and the focus here; the conversion below would throw for it,
    // as it does for "3x" or "2.5".
    if (contagem.isEmpty()) {
        MessageDlg(tr("Digite a quantidade de parcelas !"), MsgDlgType::mtError, mbOK);
        Edit_Parcelas->setFocus();
        return;
    }
    bool ok = false;
    const int quantidade = contagem.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(contagem));

    // The amount is not divided by the count: three installments of a title of 100.00 get 100.00
    // each, unless the note rule below changes the last one.
    double valor = titulo.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // The base date applies under all three options, even when its input is hidden; without a
    // valid one the original due date stands in.
    const QDate base = Date_Base->Date().isValid()
                           ? Date_Base->Date()
                           : titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate();
    // The index is cast directly, so the order of the radio items must match the values of
    // PrazoParcelas.
    const auto prazo = static_cast<payables::PrazoParcelas>(RG_Prazo->ItemIndex());
    const bool previsao = RG_Origem->ItemIndex() == 1;
    const int dias = Edit_Dias->Text().trimmed().toInt();
    // Carries the due date from one turn to the next, starting at the base date.
    QDate atual = base;
    payables::NumeroDividido numero;
    int n = 0;
    for (int i = 1; i <= quantidade; ++i) {
        atual = payables::VencimentoParcela(prazo, base, atual, i, dias);
        const QString origem = previsao ? QStringLiteral("P") : titulo.FieldByName(QStringLiteral("ORIGEM")).AsString();
        m_editor->Verifica_Rateio();
        // Neither input changes inside the loop, so a missing one ends the run in the first turn,
        // before anything is inserted.
        if (previsao && Panel_Previsao->isVisible()) {
            if (Edit_Local->Text().trimmed().isEmpty()) {
                MessageDlg(tr("É necessário informar a Empresa Local!  "), MsgDlgType::mtError, mbOK);
                return;
            }
            if (!Date_Emissao->Date().isValid()) {
                MessageDlg(tr("É necessário informar data de Emissão!  "), MsgDlgType::mtError, mbOK);
                return;
            }
        }
        const qint64 fonte = titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
        // The last installment of a note takes what is left of the note.
        if (origem != QLatin1String("P") && i == quantidade &&
            !titulo.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) {
            // Asked only in the last turn, when the earlier installments are already inserted.
            // With a VALOR of 33.33, three installments and 33.34 left, the first two get 33.33
            // and the last 33.34. A remainder of zero or less keeps the title's amount.
            const double restante = payables::RestanteNota(fonte);
            if (restante > 0) {
                valor = restante;
                Label_ValorParcela->setText(FormatFloat(QStringLiteral("#,##0.00"), valor));
            }
        }
        // The title's number is split once, and later turns only count up: if the first
        // installment gets 2, a run of three uses 2, 3 and 4.
        if (i == 1) {
            numero = payables::DivideNumeroTitulo(titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
            n = payables::PrimeiraParcela(numero);
        } else {
            ++n;
        }
        v_numero_titulo = payables::NumeroParcela(numero, n);
        // Tested just before each insert, so a number already taken stops the run at that
        // installment.
        if (payables::ExisteNumeroParcela(fonte, v_numero_titulo)) {
            MessageDlg(tr("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
                          "espécie e empresa!"),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
        payables::Parcela parcela;
        parcela.origem = fonte;
        parcela.numero = v_numero_titulo;
        parcela.vencimento = atual;
        parcela.valor = valor;
        parcela.origemTitulo = origem;
        // For installments that are not forecasts these two members keep their defaults.
        if (previsao && Panel_Previsao->isVisible()) {
            parcela.local = Edit_Local->Text().trimmed();
            parcela.emissao = Date_Emissao->Date();
        }
        // Overwritten in each turn, so after the loop it holds the result of the last insert.
        v_new_sequencial = payables::InsereParcela(*titulo.GetDatabase(), parcela);
    }
    MessageDlg(tr("Parcelas geradas com sucesso !"), MsgDlgType::mtInformation, mbOK);
    Edit_Parcelas->setFocus();
}
