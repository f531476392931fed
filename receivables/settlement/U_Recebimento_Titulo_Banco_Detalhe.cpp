/*
 * Edits the values and ledger accounts of one settlement work row: gross and net, two additions
 * and two discounts. The radio buttons decide which of gross and net is typed, and Atualiza_Valor
 * derives the other whenever a value field is left. FormShow applies the company's parameters to
 * the fields, and somente_contas, which must be set before the show, further limits editing to the
 * accounts. Saving requires an account for each positive addition or discount; Tag ends as 1 after
 * a save and 0 after B_SairClick.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include <QLabel>
#include <QRadioButton>

using namespace orvik;

TF_Recebimento_Titulo_Banco_Detalhe *F_Recebimento_Titulo_Banco_Detalhe = nullptr;

namespace {
// The accounts of the local company, or of a company listed as its head.
const char *const kContasDaEmpresa =
    "(C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN\n"
    "   (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))";

// Unlike read-only, a disabled field takes no focus, so its exit handler does not run either.
void habilita(QWidget *w, bool habilitado)
{
    w->setEnabled(habilitado);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : w->palette().color(QPalette::Button));
    w->setPalette(p);
}
} // namespace

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(QWidget *owner)
    : TCF_Recebimento_Titulo_Banco_Detalhe(owner, F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr)
{
    // The clicked signal comes only from the user, not from setChecked, so FormShow has to call
    // Verifica_Opcao itself for the initial choice.
    for (QRadioButton *r : {Radio_Bruto, Radio_Liquido})
        connect(r, &QRadioButton::clicked, this, [this, r] { Guard(this, [this, r] { Verifica_Opcao(r); }); });
    // Leaving any of the six value fields recalculates the row, so gross and net agree before the
    // next field is edited.
    for (TDBEdit *e : {DBEdit1, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        e->OnExit = [this](QObject *s) { Atualiza_Valor(s); };
    DBEdit11->OnExit = [this](QObject *s) { DBEdit11Exit(s); };
    DBEdit12->OnExit = [this](QObject *s) { DBEdit12Exit(s); };
    DBEdit13->OnExit = [this](QObject *s) { DBEdit13Exit(s); };
    DBEdit14->OnExit = [this](QObject *s) { DBEdit14Exit(s); };
    // F3 opens the account search only while the button is enabled; FormShow switches field and
    // button together, so the key cannot get round the parameters.
    const std::pair<TDBEdit *, SpeedButton *> lookups[] = {{DBEdit11, b_ca1}, {DBEdit12, b_ca2}, {DBEdit13, b_cd1},
                                                           {DBEdit14, b_cd2}};
    for (const auto &[edit, botao] : lookups) {
        SpeedButton *b = botao;
        edit->OnKeyDown = [b](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && b->isEnabled())
                b->Click();
        };
    }
    b_ca1->OnClick = [this](QObject *s) { b_ca1Click(s); };
    b_ca2->OnClick = [this](QObject *s) { b_ca2Click(s); };
    b_cd1->OnClick = [this](QObject *s) { b_cd1Click(s); };
    b_cd2->OnClick = [this](QObject *s) { b_cd2Click(s); };
    B_Sair->OnClick = [this](QObject *s) { B_SairClick(s); };
    // The date starts locked; a caller that wants it editable uses HabilitaData before the show,
    // since FormShow reads the enabled state to choose the first field.
    AdrockDBDateTimeEdit1->setEnabled(false);
}

TF_Recebimento_Titulo_Banco_Detalhe::~TF_Recebimento_Titulo_Banco_Detalhe()
{
    if (F_Recebimento_Titulo_Banco_Detalhe == this)
        F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

// Throws when there is no workbench, because the parameters and the account searches depend on its
// chosen local company.
TF_Recebimento_Titulo &TF_Recebimento_Titulo_Banco_Detalhe::Bancada() const
{
    if (!F_Recebimento_Titulo)
        throw Error(QStringLiteral("F_Recebimento_Titulo"));
    return *F_Recebimento_Titulo;
}

void TF_Recebimento_Titulo_Banco_Detalhe::HabilitaData(bool habilitada)
{
    habilita(AdrockDBDateTimeEdit1, habilitada);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(QObject *Sender)
{
    // The first field is chosen before the base class show: the date if enabled, otherwise gross
    // or net according to the radio. Verifica_Opcao settles afterwards which of the two remains
    // editable.
    habilita(DBEdit6, true);
    FirstTabField = AdrockDBDateTimeEdit1->isEnabled() ? static_cast<QWidget *>(AdrockDBDateTimeEdit1)
                    : Radio_Bruto->isChecked()         ? static_cast<QWidget *>(DBEdit1)
                                                       : static_cast<QWidget *>(DBEdit6);
    TCF_Recebimento_Titulo_Banco_Detalhe::FormShow(Sender);
    B_Novo->setEnabled(false);
    Verifica_Opcao(Radio_Bruto->isChecked() ? Radio_Bruto : Radio_Liquido);
    // A company without parameters lets nothing change.
    const QVariantMap p = SelectRow(QStringLiteral("SELECT * FROM ORVIK_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                    {{QStringLiteral("EMPRESA"), Bancada().LocalSelecionado()}});
    // Only the value 1 grants a permission; null, 0 or an absent column converts to something else
    // and denies it. Gross and net have no flag here, they follow the radio buttons.
    auto chave = [&p](const char *nome) { return p.value(QLatin1String(nome)).toInt() == 1; };
    for (QWidget *w : {static_cast<QWidget *>(DBEdit11), static_cast<QWidget *>(b_ca1)})
        habilita(w, chave("REC_ACRESCIMO1_PERMITE_CONTA"));
    for (QWidget *w : {static_cast<QWidget *>(DBEdit12), static_cast<QWidget *>(b_ca2)})
        habilita(w, chave("REC_ACRESCIMO2_PERMITE_CONTA"));
    habilita(DBEdit7, chave("REC_ACRESCIMO1_PERMITE_VALOR"));
    habilita(DBEdit8, chave("REC_ACRESCIMO2_PERMITE_VALOR"));
    for (QWidget *w : {static_cast<QWidget *>(DBEdit13), static_cast<QWidget *>(b_cd1)})
        habilita(w, chave("REC_DESCONTO1_PERMITE_CONTA"));
    for (QWidget *w : {static_cast<QWidget *>(DBEdit14), static_cast<QWidget *>(b_cd2)})
        habilita(w, chave("REC_DESCONTO2_PERMITE_CONTA"));
    habilita(DBEdit9, chave("REC_DESCONTO1_PERMITE_VALOR"));
    habilita(DBEdit10, chave("REC_DESCONTO2_PERMITE_VALOR"));
    // The exit handlers have not run yet for this row, so the four descriptions are loaded here;
    // otherwise the labels could still show those of a previous row.
    DescricaoConta("CONTA_CA1", Label_CA1);
    DescricaoConta("CONTA_CA2", Label_CA2);
    DescricaoConta("CONTA_CD1", Label_CD1);
    DescricaoConta("CONTA_CD2", Label_CD2);
    // This must stay after the parameter block, whose habilita calls would paint permitted fields
    // white again. The account fields are left out, so they keep what the parameters allow.
    if (somente_contas)
        for (TDBEdit *e : {DBEdit1, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10}) {
            SetControlReadOnly(e, true);
            QPalette p = e->palette();
            p.setColor(QPalette::Base, e->palette().color(QPalette::Button));
            e->setPalette(p);
        }
}

// Exactly one of gross and net is editable, the one Atualiza_Valor treats as the source; the
// sender is ignored and the radio state read directly.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao(QObject *)
{
    const bool bruto = Radio_Bruto->isChecked();
    HabilitaCampoEdicao(DBEdit1, bruto ? 1 : 0);
    HabilitaCampoEdicao(DBEdit6, bruto ? 0 : 1);
}

// Net is gross plus additions minus discounts, and the reverse when net is the typed side. With
// additions 5 and 2 and discounts 3 and 0, a gross of 100 gives a net of 104, and a net of 104
// gives back 104 - 5 - 2 + 3 + 0 = 100.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor(QObject *)
{
    if (!MainTable)
        return;
    Query &w = *MainTable;
    // Outside edit or insert nothing is written, so merely walking through the fields does not
    // change the row.
    if (w.State() != DataSetState::Edit && w.State() != DataSetState::Insert)
        return;
    auto valor = [&w](const char *nome) { return w.FieldByName(QLatin1String(nome)).AsFloat(); };
    const double a1 = valor("ACRESCIMO1"), a2 = valor("ACRESCIMO2"), d1 = valor("DESCONTO1"), d2 = valor("DESCONTO2");
    if (Radio_Bruto->isChecked())
        w.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(valor("VALOR_BRUTO") + a1 + a2 - d1 - d2);
    else
        w.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(valor("VALOR_LIQUIDO") - a1 - a2 + d1 + d2);
}

// Shows the description of the account held in the given field. An account unknown to the company
// just leaves the label blank; it is not rejected here.
void TF_Recebimento_Titulo_Banco_Detalhe::DescricaoConta(const char *campo, QLabel *label)
{
    if (!MainTable || !MainTable->Active()) {
        label->clear();
        return;
    }
    const Field &numero = MainTable->FieldByName(QLatin1String(campo));
    if (numero.IsNull()) {
        label->clear();
        return;
    }
    // MIN reduces the result to one row: several companies may hold the same account number, and
    // with no match it yields null, which becomes an empty label.
    label->setText(SelectValue(QStringLiteral("SELECT MIN(C.DESCRICAO) FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                                              " WHERE C.CONTA = :CONTA AND ") +
                                   QLatin1String(kContasDaEmpresa),
                               {{QStringLiteral("CONTA"), numero.Value()},
                                {QStringLiteral("LOCAL"), Bancada().LocalSelecionado()}})
                       .toString());
}

// The search uses the same company condition as DescricaoConta, so an account picked here also
// finds its description. The label is left alone when the search does not return true.
void TF_Recebimento_Titulo_Banco_Detalhe::PesquisaConta(const char *campo, QLabel *label)
{
    if (!MainTable)
        return;
    if (PesquisaParaCampo(*MainTable, QLatin1String(campo),
                          QStringLiteral("SELECT C.DESCRICAO \"Descrição\", C.CONTA \"Conta Contábil\"\n"
                                         "  FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                                         " WHERE UPPER(C.DESCRICAO) LIKE :WordSearch AND ") +
                              QLatin1String(kContasDaEmpresa) + QStringLiteral("\n ORDER BY C.DESCRICAO"),
                          2, {{QStringLiteral("LOCAL"), Bancada().LocalSelecionado()}}))
        DescricaoConta(campo, label);
}

void TF_Recebimento_Titulo_Banco_Detalhe::b_ca1Click(QObject *) { PesquisaConta("CONTA_CA1", Label_CA1); }
void TF_Recebimento_Titulo_Banco_Detalhe::b_ca2Click(QObject *) { PesquisaConta("CONTA_CA2", Label_CA2); }
void TF_Recebimento_Titulo_Banco_Detalhe::b_cd1Click(QObject *) { PesquisaConta("CONTA_CD1", Label_CD1); }
void TF_Recebimento_Titulo_Banco_Detalhe::b_cd2Click(QObject *) { PesquisaConta("CONTA_CD2", Label_CD2); }
// Leaving an account field only refreshes its label; whether an account is missing is decided in
// B_GravaClick.
void TF_Recebimento_Titulo_Banco_Detalhe::DBEdit11Exit(QObject *) { DescricaoConta("CONTA_CA1", Label_CA1); }
void TF_Recebimento_Titulo_Banco_Detalhe::DBEdit12Exit(QObject *) { DescricaoConta("CONTA_CA2", Label_CA2); }
void TF_Recebimento_Titulo_Banco_Detalhe::DBEdit13Exit(QObject *) { DescricaoConta("CONTA_CD1", Label_CD1); }
void TF_Recebimento_Titulo_Banco_Detalhe::DBEdit14Exit(QObject *) { DescricaoConta("CONTA_CD2", Label_CD2); }

// Brings the row up to date, stores the two totals, checks the accounts and only then saves. An
// abort on the way comes before Grava, so the row stays in edit with what was typed.
void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(QObject *)
{
    ExecutaOnExit();
    // Recalculates once more so that the saved gross and net match the last amounts. It comes
    // before the Edit call below, so a row still in browse keeps its stored pair.
    Atualiza_Valor(nullptr);
    Query &w = *MainTable;
    auto valor = [&w](const char *nome) { return w.FieldByName(QLatin1String(nome)).AsFloat(); };
    // The totals below are written even when the user changed nothing, and that needs the row in
    // edit state.
    if (w.State() == DataSetState::Browse)
        w.Edit();
    w.FieldByName(QStringLiteral("ACRESCIMOS")).SetAsFloat(valor("ACRESCIMO1") + valor("ACRESCIMO2"));
    w.FieldByName(QStringLiteral("DESCONTOS")).SetAsFloat(valor("DESCONTO1") + valor("DESCONTO2"));
    // QT_TR_NOOP only marks the texts for translation; the tr call in the loop translates them
    // when shown.
    const struct {
        const char *valor, *conta, *mensagem;
    } contas[] = {{"ACRESCIMO1", "CONTA_CA1", QT_TR_NOOP("Falta Conta Acréscimo 1 !")},
                  {"ACRESCIMO2", "CONTA_CA2", QT_TR_NOOP("Falta Conta Acréscimo 2 !")},
                  {"DESCONTO1", "CONTA_CD1", QT_TR_NOOP("Falta Conta Desconto 1 !")},
                  {"DESCONTO2", "CONTA_CD2", QT_TR_NOOP("Falta Conta Desconto 2 !")}};
    // An account is demanded only for amounts above zero. A first discount of 3.00 with a blank
    // CONTA_CD1 stops with its message, while a discount of 0 passes without an account.
    for (const auto &c : contas)
        if (valor(c.valor) > 0 && w.FieldByName(QLatin1String(c.conta)).AsString().trimmed().isEmpty()) {
            MessageDlg(tr(c.mensagem), MsgDlgType::mtError, mbOK);
            Abort();
        }
    // In return mode the save is a savepoint of the caller's transaction, so
    // the line keeps what the user typed and the caller's commit decides.
    Grava();
    // Tag is set after Grava returns, so a failed save that throws never reports success.
    Tag = 1;
    Close();
}

// Leaves without calling Grava, though the row is still recalculated; what becomes of pending
// changes is left to the close handling selected in FormClose.
void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(QObject *)
{
    ExecutaOnExit();
    Atualiza_Valor(nullptr);
    Tag = 0;
    Close();
}

// In return mode the direct base class is bypassed and the close handler of TF_Global_Form5 is
// called instead. Anything added to the direct base's FormClose will therefore not run in that
// mode.
void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao)
        TF_Global_Form5::FormClose(Sender, Action);
    else
        TCF_Recebimento_Titulo_Banco_Detalhe::FormClose(Sender, Action);
}
