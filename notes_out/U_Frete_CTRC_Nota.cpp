/*
 * Edits one note of a freight bill in a dataset that belongs to the bill detail form, which must
 * be this form's parent. Changes of model or ownership come back through the data source and
 * choose the panels shown. The access key is filled by SaiNotaSaida, reached both from the lookup
 * and on leaving the number field. Saving passes through the before-post hook, which refuses a
 * model different from that of the bill's other notes.
 */
#include "notes_out/U_Frete_CTRC_Nota.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"
#include "notes_out/U_Fretes_CTRC.h"
#include "notes_out/U_Fretes_CTRC_Detalhe.h"

#include <QGroupBox>

using namespace orvik;

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(QWidget *owner) : TCF_Frete_CTRC_Nota(owner)
{
    // Resolving the dataset first makes a wrong parent throw in Detalhe before a handler is set.
    Query &notas = Notas();
    notas.AfterInsert = [this](Query &q) { Q_FreteCTRCNotaAfterInsert(q); };
    notas.BeforePost = [this](Query &q) { Q_FreteCTRCNotaBeforePost(q); };
    DS_FreteCTRCNota->OnDataChange = [this](DataSource &, Field *f) {
        // Nothing is cleared while the form is hidden, so values written to the record before it
        // is shown survive; FormShow then adjusts the panels.
        if (!f || !isVisible())
            return;
        if (f->FieldName.compare("MODELO_NF", Qt::CaseInsensitive) == 0) {
            // The number, key and amounts belong to the former model, so they go before the panels
            // change. NOTA_FISCAL_PROPRIA is not among the cleared fields and keeps its value.
            LimparCampos();
            AjustaPaineis();
        } else if (f->FieldName.compare("NOTA_FISCAL_PROPRIA", Qt::CaseInsensitive) == 0) {
            AjustaPaineis();
        }
    };
    B_NotaSaida->OnClick = [this](QObject *) { PesquisaNotaSaida(); };
    DBEdit_NOTA_SAIDA->OnExit = [this](QObject *) { SaiNotaSaida(); };
}

TF_Fretes_CTRC_Detalhe &TF_Frete_CTRC_Nota::Detalhe() const
{
    auto *detalhe = qobject_cast<TF_Fretes_CTRC_Detalhe *>(parentWidget());
    if (!detalhe)
        throw Error(QStringLiteral("TF_Frete_CTRC_Nota: created without its bill detail"));
    return *detalhe;
}

Query &TF_Frete_CTRC_Nota::Notas() const
{
    return *Detalhe().Q_FreteCTRCNota;
}

void TF_Frete_CTRC_Nota::FormShow(QObject *Sender)
{
    TCF_Frete_CTRC_Nota::FormShow(Sender);
    // Forgets the choice made for an earlier note, so an equal number in this one is not taken for
    // that choice.
    m_escolhida = QVariant();
    m_numeroEscolhido.clear();
    AjustaPaineis();
}

// Whatever is not '1A' counts as electronic. With the dataset closed both flags are false, so the
// electronic and third-party panels show. A paper note hides the own and third-party panels and
// needs the taller window.
void TF_Frete_CTRC_Nota::AjustaPaineis()
{
    const Query &q = Notas();
    const bool papel = q.Active() && q.FieldByName("MODELO_NF").AsString() == QLatin1String("1A");
    const bool propria = q.Active() && q.FieldByName("NOTA_FISCAL_PROPRIA").AsInteger() == 1;
    Panel_Papel->setVisible(papel);
    Panel_NFe->setVisible(!papel);
    Panel_Propria->setVisible(!papel && propria);
    Panel_Terceiros->setVisible(!papel && !propria);
    resize(width(), papel ? 470 : 240);
}

void TF_Frete_CTRC_Nota::LimparCampos()
{
    Query &q = Notas();
    // Fields can be written just in edit or insert state; in other states the record stays as it
    // is.
    if (q.State() != DataSetState::Edit && q.State() != DataSetState::Insert)
        return;
    for (const char *c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "SEQUENCIAL_NOTA_SAIDA",
                          "CHAVE_ACESSO_NFE", "CHAVE_ACESSO", "SERIE", "BASE_CALCULO_ICMS", "VALOR_ICMS",
                          "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"}) {
        Field &f = q.FieldByName(QLatin1String(c));
        if (!f.IsNull())
            f.Clear();
    }
}

void TF_Frete_CTRC_Nota::Q_FreteCTRCNotaAfterInsert(Query &q)
{
    q.FieldByName("MODELO_NF").SetAsString(QStringLiteral("55"));
    q.FieldByName("NOTA_FISCAL_PROPRIA").SetAsInteger(1);
    // The key is taken at insert, not at saving, because the before-post query uses it to leave
    // this note out.
    q.FieldByName("ID_FRETE_CTRC_NOTA").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_FRETE_CTRC_NOTA"));
    // The bill's key comes from the list's current row, so the list must stand on the bill being
    // edited.
    q.FieldByName("ID_FRETE_CTRC").SetValue(Detalhe().Lista().Q_Fretes->FieldByName("ID_FRETE_CTRC").Value());
}

void TF_Frete_CTRC_Nota::Q_FreteCTRCNotaBeforePost(Query &q)
{
    // New notes start with this flag at 1, and a paper note would keep it without this line.
    if (q.FieldByName("MODELO_NF").AsString() == QLatin1String("1A"))
        q.FieldByName("NOTA_FISCAL_PROPRIA").SetAsInteger(0);
    // One other note is enough to compare with, as each save checks against the stored ones. With
    // a '55' stored, a '1A' is refused. The note itself is left out, so a bill's sole note may
    // change its model, and a bill without other notes accepts either.
    const QVariantMap gravada = SelectRow(
        "SELECT /*PRG# 5129*/ MODELO_NF,\n"
        "       CASE WHEN MODELO_NF = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END AS MODELO_DESCRICAO\n"
        "  FROM ORVIK_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC AND ID_FRETE_CTRC_NOTA <> :ID_NOTA\n"
        " ORDER BY ID_FRETE_CTRC_NOTA LIMIT 1",
        {{"ID_FRETE_CTRC", q.FieldByName("ID_FRETE_CTRC").Value()},
         {"ID_NOTA", q.FieldByName("ID_FRETE_CTRC_NOTA").Value()}});
    if (!gravada.isEmpty() && gravada.value("MODELO_NF").toString() != q.FieldByName("MODELO_NF").AsString()) {
        MessageDlg(tr("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras "
                      "com a espécie ") +
                       gravada.value("MODELO_DESCRICAO").toString() + "!\r" +
                       tr("Somente é possível inserir notas com a mesma espécie."),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
}

void TF_Frete_CTRC_Nota::PesquisaNotaSaida()
{
    const QVariant v = F_PesquisaGlobal2->Open(
        "SELECT NF.NUMERO_DOCUMENTO AS \"Nota Saida\", NS.SERIE AS \"Série\", NS.DATA_EMISSAO AS \"Data Emissão\",\n"
        "       NF.CHAVE_ACESSO AS \"Chave de Acesso\", NS.SEQUENCIAL_NOTA_SAIDA AS \"Sequencial\"\n"
        "  FROM ORVIK_NFE.NOTA_FISCAL NF\n"
        "  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
        " WHERE NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2",
        5, 2, 1, pgWordSearch);
    if (v.isNull())
        return;
    Query &q = Notas();
    q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(v);
    const QVariant numero =
        SelectValue("SELECT NOTA_SAIDA FROM ORVIK_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S", {{"S", v}});
    q.FieldByName("NUMERO_DOCUMENTO").SetValue(numero);
    // The choice must be recorded before SaiNotaSaida runs, since that method uses it to tell a
    // looked-up note from a typed number.
    m_escolhida = v;
    m_numeroEscolhido = q.FieldByName("NUMERO_DOCUMENTO").AsString();
    SaiNotaSaida();
}

void TF_Frete_CTRC_Nota::SaiNotaSaida()
{
    Query &q = Notas();
    const QString numero = q.FieldByName("NUMERO_DOCUMENTO").AsString().trimmed();
    bool inteiro = false;
    numero.toLongLong(&inteiro);
    // An empty or non-integer number such as "12A" ends here with the record untouched.
    if (!inteiro)
        return;
    QVariant chave;
    // The choice holds while the number is unchanged: after choosing note 500, leaving the field
    // again finds the same note by its key, while typing 501 goes to the search by number.
    if (!m_escolhida.isNull() && numero == m_numeroEscolhido) {
        chave = SelectValue("SELECT NF.CHAVE_ACESSO FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                            "  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
                            " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S",
                            {{"S", m_escolhida}});
    } else {
        // A typed number: the bill company's note of that number; the link
        // to a note chosen before no longer holds.
        m_escolhida = QVariant();
        if (!q.FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull())
            q.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
        // If the company has several notes with this number, the highest sequence wins.
        chave = SelectValue("SELECT NF.CHAVE_ACESSO FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                            "  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
                            " WHERE NS.NOTA_SAIDA = :NUMERO AND NS.CODIGO_EMPRESA = :EMPRESA\n"
                            " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC LIMIT 1",
                            {{"NUMERO", numero.toLongLong()},
                             {"EMPRESA", Detalhe().Lista().EmpresaSelecionada()}});
    }
    // When no note is found the value is null, which empties the access key.
    q.FieldByName("CHAVE_ACESSO").SetValue(chave);
}
