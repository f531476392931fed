/*
 * Runs the print form on which the user picks a financial document and its issuer. An issuer code
 * may be typed, chosen in the lookup or proposed from the configuration, and the three ways all
 * end in edtEmitenteExit, which checks it in the database and fills emitente. A code that fails
 * the check leaves emitente empty. The last two methods give derived windows the printer question
 * and the preview.
 */
#include "settlement/C_RFaturamentoEntrada.h"

#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/U_Consult_Form5.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The employees: the entities related to the entity type of code 7.
const char *const kFuncionarios = R"SQL(SELECT DISTINCT E.CODIGO_ENTIDADE AS "Entidade", E.NOME AS "Nome", E.CPF_CNPJ
  FROM ORVIK_VEN.ENTIDADE E
  JOIN ORVIK_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN ORVIK_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
 WHERE T.CODIGO_TIPO_ENTIDADE = 7)SQL";

} // namespace

TCF_RFaturamentoEntrada::TCF_RFaturamentoEntrada(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName("F_RFaturamentoEntrada");
    resize(560, 300);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Imprime Documentos Financeiros"));

    auto *corpo = static_cast<QVBoxLayout *>(layout());
    GB_Documento = kit.Make<QGroupBox>(this, "GB_Documento");
    kit.Caption(GB_Documento, QT_TR_NOOP("Documento"));
    auto *tipos = new QHBoxLayout(GB_Documento);
    rbNotaPromissoria = kit.Make<QRadioButton>(GB_Documento, "rbNotaPromissoria");
    kit.Caption(rbNotaPromissoria, QT_TR_NOOP("Nota Promissória"));
    rbNotaPromissoriaRural = kit.Make<QRadioButton>(GB_Documento, "rbNotaPromissoriaRural");
    kit.Caption(rbNotaPromissoriaRural, QT_TR_NOOP("Nota Promissória Rural"));
    rbRecibo = kit.Make<QRadioButton>(GB_Documento, "rbRecibo");
    kit.Caption(rbRecibo, QT_TR_NOOP("Recibo"));
    for (QRadioButton *r : {rbNotaPromissoria, rbNotaPromissoriaRural, rbRecibo})
        tipos->addWidget(r);
    tipos->addStretch(1);
    corpo->addWidget(GB_Documento);

    GB_Emitente = kit.Make<QGroupBox>(this, "GB_Emitente");
    kit.Caption(GB_Emitente, QT_TR_NOOP("Emitente"));
    auto *linha = new QHBoxLayout(GB_Emitente);
    edtEmitente = kit.Make<TNumEdit>(GB_Emitente, "edtEmitente");
    edtEmitente->SetDecimals(0);
    edtEmitente->SetShowSeparator(false);
    edtEmitente->setFixedWidth(90);
    spbEmitente = kit.LookupButton(GB_Emitente, "spbEmitente", edtEmitente);
    kit.Hint(spbEmitente, QT_TR_NOOP("Pesquisa Emitente"));
    lblEmitente = kit.Make<QLabel>(GB_Emitente, "lblEmitente");
    // Font and palette are edited as copies and set back, since changing the copy alone would not
    // touch the label.
    QFont negrito = lblEmitente->font();
    negrito.setBold(true);
    lblEmitente->setFont(negrito);
    QPalette azul = lblEmitente->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblEmitente->setPalette(azul);
    linha->addWidget(edtEmitente);
    linha->addWidget(spbEmitente);
    linha->addWidget(lblEmitente, 1);
    corpo->addWidget(GB_Emitente);

    chkContrato = kit.Make<TCheckBox>(this, "chkContrato");
    kit.Caption(chkContrato, QT_TR_NOOP("Gerar N.P.R. com Contrato"));
    corpo->addWidget(chkContrato);
    corpo->addStretch(1);

    // The lambdas call the virtual handlers through this, so an override in a derived window is
    // the one that runs.
    edtEmitente->OnExit = [this](QObject *s) { edtEmitenteExit(s); };
    edtEmitente->OnKeyDown = [this](QObject *s, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            spbEmitenteClick(s);
    };
    spbEmitente->OnClick = [this](QObject *s) { spbEmitenteClick(s); };
}

// Only the visibility of the box changes; a code already entered and the accepted issuer are kept
// while it is hidden.
void TCF_RFaturamentoEntrada::MostraEmitente(bool mostra) { GB_Emitente->setVisible(mostra); }

void TCF_RFaturamentoEntrada::edtEmitenteExit(QObject *)
{
    // Cleared before any check, so that the early returns below cannot leave the previous issuer
    // in place beside a new code.
    emitente = {};
    // An empty box is read as 0 without asking for its value, so blank and 0 take the same path.
    const double codigo = edtEmitente->text().trimmed().isEmpty() ? 0 : edtEmitente->Value();
    if (codigo == 0) {
        lblEmitente->clear();
        return;
    }
    // The employee test is a counted column and not a filter, so the row of an entity that is no
    // employee still comes back, with FUNCIONARIO 0. COALESCE keeps a null street or number from
    // making the whole address null, and TRIM drops the blank left when one is missing.
    const QVariantMap e = SelectRow(
        QStringLiteral("SELECT E.ID_ENTIDADE, E.NOME, E.CPF_CNPJ,\n"
                       "       TRIM(COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '')) AS ENDERECO,\n"
                       "       (SELECT COUNT(*) FROM ORVIK_VEN.RELACIONAMENTO_ENTIDADE R\n"
                       "          JOIN ORVIK_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                       "         WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 7) AS FUNCIONARIO\n"
                       "  FROM ORVIK_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = :CODIGO"),
        {{"CODIGO", codigo}});
    // An unknown code gives an empty row and a non-employee gives a count of 0; both get the same
    // message.
    if (e.isEmpty() || e.value("FUNCIONARIO").toInt() == 0) {
        MessageDlg(tr("O Código selecionado não é um funcionário válido! "), MsgDlgType::mtInformation, mbOK);
        edtEmitente->setFocus();
        lblEmitente->clear();
        return;
    }
    emitente.nome = e.value("NOME").toString();
    emitente.cpf_cnpj = e.value("CPF_CNPJ").toString();
    emitente.endereco = e.value("ENDERECO").toString();
    lblEmitente->setText(emitente.nome);
}

void TCF_RFaturamentoEntrada::spbEmitenteClick(QObject *)
{
    if (!F_PesquisaGlobal5)
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(QString::fromUtf8(kFuncionarios), 1, 2, 1, pgWordSearch, "");
    // A null result means nothing was chosen; the box and the issuer accepted earlier stay as they
    // were.
    if (codigo.isNull())
        return;
    edtEmitente->SetValue(codigo.toDouble());
    // Called directly because the value was set by code; the chosen entity passes the same check
    // as a typed one and its name and address are loaded.
    edtEmitenteExit(edtEmitente);
}

void TCF_RFaturamentoEntrada::PropoeEmitentePadrao()
{
    const QVariant padrao = RetornaConfiguracao(QStringLiteral("EMITENTE_DEFAULT"));
    if (padrao.isNull() || padrao.toDouble() == 0)
        return;
    edtEmitente->SetValue(padrao.toDouble());
    // The configured code is checked like a typed one, so a code that no longer belongs to an
    // employee brings up the message and leaves no issuer.
    edtEmitenteExit(edtEmitente);
}

bool TCF_RFaturamentoEntrada::ConfirmaImpressora(QObject *Sender)
{
    // The order of the test matters: for a sender other than B_Imprime the left side is already
    // true and the printer dialog does not open.
    return Sender != B_Imprime || PrintDialog1->Execute();
}

void TCF_RFaturamentoEntrada::MostraRelatorio(orvik::report::Report &relatorio) { Preview(this, relatorio); }
