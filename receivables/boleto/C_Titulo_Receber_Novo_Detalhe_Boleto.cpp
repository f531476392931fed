/*
 * Lays out the print options of one title's boleto and prepares the queries behind them. The
 * constructor only creates the queries; their parameters are left to be filled before opening. The
 * three static methods return SQL text without touching a window, which lets the complementary
 * window build its own queries from the same statements.
 */
#include "receivables/boleto/C_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "framework/db/Query.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/RadioGroup.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace orvik;

TCF_Titulo_Receber_Novo_Detalhe_Boleto::TCF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"));
    // Inside this class staticMetaObject is its own meta object, and Qt extracts the QT_TR_NOOP
    // texts under that same class name.
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Impressão Boleto"));

    auto *corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("Panel_Corpo"));
    auto *grade = new QVBoxLayout(corpo);
    grade->setContentsMargins(10, 8, 10, 10);
    grade->setSpacing(6);

    // Created without a parent: addLayout below hands it over to grade, which then owns it.
    auto *linhaData = new QHBoxLayout;
    auto *lData = kit.Make<QLabel>(corpo, QStringLiteral("lblDataBase"));
    kit.Caption(lData, QT_TR_NOOP("Data Base"));
    edtDataBase = kit.Make<TcxDateEdit>(corpo, QStringLiteral("edtDataBase"));
    edtDataBase->setFixedWidth(110);
    linhaData->addWidget(lData);
    linhaData->addWidget(edtDataBase);
    linhaData->addStretch(1);
    grade->addLayout(linhaData);

    rdgValorDocumento = kit.Make<TRadioGroup>(corpo, QStringLiteral("rdgValorDocumento"));
    kit.Caption(rdgValorDocumento, QT_TR_NOOP("Valor Documento"));
    // The choices are told apart by position: 0 original, 1 open, 2 updated. Reordering the texts
    // changes what a stored or tested index means.
    kit.Items(rdgValorDocumento, {QT_TR_NOOP("Valor Original"), QT_TR_NOOP("Valor Em Aberto"),
                                  QT_TR_NOOP("Valor Atualizado")}, {}, 3);
    grade->addWidget(rdgValorDocumento);

    auto *lJust = kit.Make<QLabel>(corpo, QStringLiteral("lblJustificativa"));
    kit.Caption(lJust, QT_TR_NOOP("Justificativa"));
    grade->addWidget(lJust);
    mmJustificativa = kit.Make<TMemo>(corpo, QStringLiteral("mmJustificativa"));
    mmJustificativa->setMinimumHeight(70);
    // The memo is the only entry with a stretch factor, so it takes the extra height when the
    // window grows.
    grade->addWidget(mmJustificativa, 1);
    // The cast is unchecked and is there for the stretch argument, which QLayout::addWidget lacks;
    // the base form must already have installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    resize(460, 270);

    // A null setting reads as 0, but a company without a PARAMETROS row yields no row at all,
    // because the join is an inner one.
    qryParametrosFinanceiro = kit.NewQuery(
        QStringLiteral("qryParametrosFinanceiro"),
        QStringLiteral("SELECT COALESCE(p.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO FROM ORVIK_FIN.TITULO_RECEBER t "
                       "JOIN ORVIK_FIN.PARAMETROS p ON p.CODIGO_EMPRESA = t.CODIGO_EMPRESA "
                       "WHERE t.SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    Q_Obs_Banco = kit.NewQuery(QStringLiteral("Q_Obs_Banco"), SqlObsBanco());
    Q_SolicitaPlugBoleto = kit.NewQuery(QStringLiteral("Q_SolicitaPlugBoleto"), SqlSolicitaPlugBoleto());
    Q_ParametrosPlugBoleto = kit.NewQuery(QStringLiteral("Q_ParametrosPlugBoleto"), SqlParametrosPlugBoleto());
}

// Picks the note of the account when its UTILIZA_OBSERVACAO_BOLETO is 1, even if that note is
// empty, and the bank's note otherwise. The account is matched by parameter alone in a LEFT JOIN,
// so a null or unknown account still returns the bank's row.
QString TCF_Titulo_Receber_Novo_Detalhe_Boleto::SqlObsBanco()
{
    return QStringLiteral("SELECT CASE WHEN c.UTILIZA_OBSERVACAO_BOLETO = 1 THEN c.OBSERVACAO_BOLETO ELSE b.OBSERVACAO_BOLETO "
                          "END OBSERVACAO_BOLETO FROM ORVIK_FIN.BANCO b LEFT JOIN ORVIK_FIN.CONTA_CORRENTE c "
                          "ON c.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT WHERE b.CODIGO_BANCO = :CODIGO_BANCO");
}

// The print type comes from the account set on the title's bank, not from the account on the title
// itself. A title without a bank, or a bank without an account, still returns its row, with type
// 0.
QString TCF_Titulo_Receber_Novo_Detalhe_Boleto::SqlSolicitaPlugBoleto()
{
    return QStringLiteral("SELECT t.SEQUENCIAL_TITULO_RECEBER, t.VALOR, t.ID_INTEGRACAO_PLUGBOLETO, "
                          "COALESCE(cd.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO FROM ORVIK_FIN.TITULO_RECEBER t "
                          "LEFT JOIN ORVIK_FIN.BANCO b ON b.CODIGO_BANCO = t.CODIGO_BANCO "
                          "LEFT JOIN ORVIK_FIN.CONTA_CORRENTE cd ON cd.SEQUENCIAL_CONTA_CORRENTE = b.SEQUENCIAL_CONTA_CORRENTE "
                          "WHERE t.SEQUENCIAL_TITULO_RECEBER = :TITULO");
}

// The general query is wrapped as q so that the title condition can be added without knowing how
// that query ends. The text must keep ending in an open WHERE condition and keep the alias q: the
// complementary window appends an AND that refers to q. The quotes around SacadoEnderecoPais
// preserve its mixed case.
QString TCF_Titulo_Receber_Novo_Detalhe_Boleto::SqlParametrosPlugBoleto()
{
    // The registration data of the title: the boleto engine's title query for one title.
    return QStringLiteral("SELECT q.*, CAST('Brasil' AS varchar) \"SacadoEnderecoPais\" FROM (") +
           TF_eDocImpressaoBoleto::SqlBoletoGeral() + QStringLiteral(") q WHERE q.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER");
}
