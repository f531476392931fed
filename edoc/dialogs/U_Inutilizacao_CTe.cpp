/*
 * Runs the window that voids a range of CT-e numbers. FormShow opens an entry record and picks a
 * company and an issuer; the user then fills in the range and confirms, and inutiliza checks the
 * record before envia posts it to the Manager. The entry record Q_Inutilizacao is the shared
 * state: the issuer handlers write to it, the list is filtered by its issuer, and both the form
 * fields and the stored row are taken from it. NumEdit_EmitenteExit is where every choice of
 * issuer ends, so the name, the record and the list change together.
 */
#include "edoc/dialogs/U_Inutilizacao_CTe.h"

#include "edoc/ManagerEdoc.h"
#include "edoc/dialogs/Inutilizacao.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"

#include <QLabel>

using namespace orvik;
using namespace orvik::edoc;

namespace {

// The key name must also be among the columns that envia collects, since Inutiliza looks the id up
// under it.
const RegistroInutilizacao kRegistro(QStringLiteral("ORVIK_FIS.CTE_INUTILIZACAO"),
                                     QStringLiteral("ID_CTE_INUTILIZACAO"));

// The CT-e issuers: entities whose carrier row issues transport documents.
const char *const kEmitentes = "FROM ORVIK_VEN.ENTIDADE N\n"
                               "WHERE EXISTS (SELECT 1 FROM ORVIK_VEN.TRANSPORTADORA T\n"
                               "              WHERE T.ID_ENTIDADE = N.ID_ENTIDADE\n"
                               "                AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)\n";

// Called before each change of a field outside a fresh insert: a refused check or a failed send
// leaves the record posted, and it must be reopened first.
void EditaRegistro(Query &q)
{
    if (q.State() != DataSetState::Edit && q.State() != DataSetState::Insert)
        q.Edit();
}

} // namespace

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(QWidget *owner) : TCF_Inutilizacao_CTe(owner) {}

void TF_Inutilizacao_CTe::FormCreate(QObject *Sender)
{
    TCF_Inutilizacao_CTe::FormCreate(Sender);
    FirstTabField = DBEdit_SERIE;
    B_Inutiliza->OnClick = [this](QObject *s) { B_InutilizaClick(s); };
    B_Emitente->OnClick = [this](QObject *s) { B_EmitenteClick(s); };
    NumEdit_Emitente->OnExit = [this](QObject *s) { NumEdit_EmitenteExit(s); };
    ComboBox_Empresa->OnClick = [this](QObject *s) { ComboBox_EmpresaClick(s); };
    // Each Insert draws its key from the sequence at once, because the pending row is written with
    // that key before the request. The Insert in novaFaixa gets a new one the same way.
    Q_Inutilizacao->OnNewRecord = [](Query &q) {
        q.FieldByName("ID_CTE_INUTILIZACAO")
            .SetValue(SelectValue(QStringLiteral("SELECT nextval('orvik_fis.sq_cte_inutilizacao')")));
    };
}

void TF_Inutilizacao_CTe::FormShow(QObject *Sender)
{
    TCF_Inutilizacao_CTe::FormShow(Sender);
    Q_Inutilizacao->Close();
    Q_Inutilizacao->Open();
    // The record must exist before the rest of this method, as atualizaGrid reads its issuer and
    // the issuer handlers write to it.
    Q_Inutilizacao->Insert();

    const QVariant atual = SelectValue(QStringLiteral("SELECT PKG_ORVIK.GET_EMPRESA()"));
    m_empresas.clear();
    QStringList textos;
    Q_Empresas->Close();
    Q_Empresas->Open();
    for (Q_Empresas->First(); !Q_Empresas->Eof(); Q_Empresas->Next()) {
        textos << Q_Empresas->FieldByName("DESCRICAO").AsString();
        // m_empresas runs parallel to the combo's texts: the code at index i belongs to item i,
        // and EmpresaEscolhida depends on that.
        m_empresas << Q_Empresas->FieldByName("CODIGO_EMPRESA").AsFloat();
    }
    Q_Empresas->Close();
    ComboBox_Empresa->SetItems(textos);
    // A current company that is not in the list gives index -1, so nothing is selected and
    // EmpresaEscolhida answers 0.
    ComboBox_Empresa->SetItemIndex(int(m_empresas.indexOf(atual.toDouble())));

    atualizaGrid();
    TManagerEdoc *manager = ManagerEdoc();
    // An issuer already chosen in the manager window goes before the company's own, and the cursor
    // moves on to the series.
    if (manager && manager->FEmitente_CTe > 0) {
        NumEdit_Emitente->SetValue(manager->FEmitente_CTe);
        // Called by hand so that the name, the record and the list follow the number just set.
        NumEdit_EmitenteExit(NumEdit_Emitente);
        DBEdit_SERIE->setFocus(Qt::OtherFocusReason);
    } else {
        setarEmitenteDefault();
    }
}

// Answers 0 when no item is selected or the index lies outside m_empresas.
double TF_Inutilizacao_CTe::EmpresaEscolhida() const
{
    const int i = ComboBox_Empresa->ItemIndex();
    return i >= 0 && i < m_empresas.size() ? m_empresas[i] : 0;
}

void TF_Inutilizacao_CTe::atualizaGrid()
{
    Q_Lista->Close();
    Q_Lista->ParamByName("ID_ENTIDADE_EMIT").SetValue(Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT").Value());
    Q_Lista->Open();
}

void TF_Inutilizacao_CTe::ComboBox_EmpresaClick(QObject *)
{
    // Needed although setarEmitenteDefault can refresh the list too: that method returns early
    // when the company has no matching issuer.
    atualizaGrid();
    setarEmitenteDefault();
}

// Looks the typed code up among the CT-e issuers and copies the result into the record. For 0 or
// an unknown code the map stays empty, its values are null, and name, id and CNPJ are all cleared,
// so inutiliza then refuses with the issuer message.
void TF_Inutilizacao_CTe::NumEdit_EmitenteExit(QObject *)
{
    Query &q = *Q_Inutilizacao;
    const double codigo = NumEdit_Emitente->Value();
    QVariantMap emitente;
    // Only an issuer can be chosen; a code that is none leaves the record without one.
    if (codigo != 0)
        emitente = SelectRow(QStringLiteral("SELECT N.ID_ENTIDADE, N.NOME, ORVIK.SO_NUMERO(N.CPF_CNPJ) CNPJ\n") +
                                 QString::fromLatin1(kEmitentes) + QStringLiteral("  AND N.CODIGO_ENTIDADE = :CODIGO"),
                             {{"CODIGO", codigo}});
    Label_NomeEmitente->setText(emitente.value("NOME").toString());
    EditaRegistro(q);
    q.FieldByName("ID_ENTIDADE_EMIT").SetValue(emitente.value("ID_ENTIDADE"));
    q.FieldByName("NOME").SetValue(emitente.value("NOME"));
    q.FieldByName("CNPJ_EMITENTE").SetValue(emitente.value("CNPJ"));
    atualizaGrid();
}

void TF_Inutilizacao_CTe::B_EmitenteClick(QObject *)
{
    NumEdit_Emitente->setFocus(Qt::OtherFocusReason);
    const QVariant id = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT N.CODIGO_ENTIDADE \"Emitente\", N.NOME \"Razão Social\", N.ID_ENTIDADE\n") +
            QString::fromLatin1(kEmitentes) + QStringLiteral("ORDER BY N.NOME"),
        3, 2, 3 /* "Contendo" */, pgWordSearch, QString());
    // No choice was made, so the current issuer stays.
    if (id.isNull())
        return;
    EditaRegistro(*Q_Inutilizacao);
    Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT").SetValue(id);
    // The search answers the entity's id, while the box holds its code, so the id is translated
    // first. The exit handler then goes back from code to id and fills in the name and CNPJ.
    NumEdit_Emitente->SetValue(
        SelectValue(QStringLiteral("SELECT CODIGO_ENTIDADE FROM ORVIK_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID"), {{"ID", id}})
            .toDouble());
    NumEdit_EmitenteExit(NumEdit_Emitente);
}

// Finds the issuer with the same registration number as the chosen company, comparing both after
// ORVIK.SO_NUMERO.
void TF_Inutilizacao_CTe::setarEmitenteDefault()
{
    // Reset first, so a company without a match leaves 0; inutiliza takes that as the sign to
    // store no company.
    m_emitenteDefault = 0;
    const QVariantMap emitente = SelectRow(
        QStringLiteral("SELECT N.ID_ENTIDADE, N.CODIGO_ENTIDADE\n") + QString::fromLatin1(kEmitentes) +
            QStringLiteral("  AND ORVIK.SO_NUMERO(N.CPF_CNPJ) = (SELECT ORVIK.SO_NUMERO(E.CGC) FROM ORVIK_FIS.EMPRESA E\n"
                           "                                    WHERE E.CODIGO_EMPRESA = :EMPRESA)\n"
                           "ORDER BY N.ID_ENTIDADE"),
        {{"EMPRESA", EmpresaEscolhida()}});
    if (emitente.isEmpty())
        return;
    m_emitenteDefault = emitente.value("ID_ENTIDADE").toDouble();
    EditaRegistro(*Q_Inutilizacao);
    Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT").SetValue(emitente.value("ID_ENTIDADE"));
    // A number already in the box is kept. If 7 is there, the exit handler looks up 7 and
    // overwrites the id set just above, so the record follows the box.
    if (NumEdit_Emitente->Value() == 0)
        NumEdit_Emitente->SetValue(emitente.value("CODIGO_ENTIDADE").toDouble());
    NumEdit_EmitenteExit(NumEdit_Emitente);
}

// The new-record action of the editor base has no use here (its button is hidden).
void TF_Inutilizacao_CTe::B_NovoClick(QObject *) {}

// The save key asks to void, as the button does.
void TF_Inutilizacao_CTe::B_GravaClick(QObject *Sender) { B_InutilizaClick(Sender); }

void TF_Inutilizacao_CTe::B_InutilizaClick(QObject *)
{
    // Comes before the question, so anything it changes is in the record when inutiliza reads it.
    ExecutaOnExit();
    if (ConfirmaInutilizacao())
        inutiliza();
}

void TF_Inutilizacao_CTe::validaException(const QString &retorno) { ValidaExceptionInutilizacao(retorno); }

void TF_Inutilizacao_CTe::inutiliza()
{
    Query &q = *Q_Inutilizacao;
    // The first callback checks the issuer, the second sets the company. A refusal or an error
    // leaves by exception, so envia runs only on a record that passed.
    PreparaRegistro(
        q,
        [&] {
            if (q.FieldByName("ID_ENTIDADE_EMIT").IsNull()) {
                MessageDlg(tr("O Emitente deve ser preenchido!"), MsgDlgType::mtError, mbOK);
                Abort();
            }
        },
        [&] {
            // A company that is not itself an issuer keeps its voidings without company.
            if (m_emitenteDefault == 0)
                q.FieldByName("CODIGO_EMPRESA").Clear();
            else
                q.FieldByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
        });
    envia();
}

void TF_Inutilizacao_CTe::envia()
{
    Query &q = *Q_Inutilizacao;
    // Everything inside the lambda may raise: ExecutaEnvio shows an orvik::Error and answers
    // false. The text returned at the end is what the user sees on success.
    const bool voided = ExecutaEnvio([&] {
        const double empresa = EmpresaEscolhida();
        std::optional<ParametrosManager> p = LeParametrosManager(empresa);
        if (!p)
            throw Error(tr("Parâmetros não cadastrados para empresa %1! Por Favor verifique!")
                            .arg(QString::number(empresa)));
        // The manager knows the issuer by its own CNPJ.
        p->cnpj = SelectValue(QStringLiteral("SELECT ORVIK.SO_NUMERO(CPF_CNPJ) FROM ORVIK_VEN.ENTIDADE "
                                             "WHERE ID_ENTIDADE = :ID"),
                              {{"ID", q.FieldByName("ID_ENTIDADE_EMIT").Value()}})
                      .toString();
        ServerURL = p->EnderecoBase();
        // The year has two digits and comes from the database clock, not from this computer: 2031
        // is sent as "31".
        CamposFormulario campos{
            {"Ano", SelectValue(QStringLiteral("SELECT TO_CHAR(LOCALTIMESTAMP(0), 'YY') FROM DUAL")).toString()},
            {"cnpj", p->cnpj},
            {"Serie", q.FieldByName("SERIE").AsString()},
            {"CTIni", q.FieldByName("NUMERO_INICIAL").AsString()},
            {"CTFin", q.FieldByName("NUMERO_FINAL").AsString()},
            {"Justificativa", q.FieldByName("MOTIVO").AsString()},
        };
        // The argument is built before append runs, so "arquivo" holds the six fields above and
        // not itself. Its text is already encoded and CorpoFormulario encodes it once more, so
        // decoding the form leaves it encoded once.
        campos.append({QStringLiteral("arquivo"), ArquivoFormulario(campos)});
        QVariantMap colunas;
        // Each name is both a field of the entry record and a column of the table. NOME and
        // CNPJ_EMITENTE are left out, so they are not part of the INSERT.
        for (const char *c : {"ID_CTE_INUTILIZACAO", "SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO",
                              "CODIGO_EMPRESA", "ID_ENTIDADE_EMIT"})
            colunas.insert(QString::fromLatin1(c), q.FieldByName(QString::fromLatin1(c)).Value());
        // The final true selects the CT-e way of splitting the reply. The post callback may
        // capture by reference, since Inutiliza runs it before returning.
        const RetornoInutilizacao r = kRegistro.Inutiliza(
            colunas,
            [&] {
                return PostaInutilizacao(*p, CaminhoManager(QStringLiteral("cte"), QStringLiteral("inutiliza")),
                                         campos, ConnectTimeoutMs, TimeoutMs);
            },
            true);
        // Reached only once the protocol is stored, so after a failure Protocolo and Retorno keep
        // their earlier values.
        Protocolo = r.protocolo;
        Retorno = r.texto;
        return r.texto;
    });
    // After a failure the typed range stays in the window, to be corrected or sent again.
    if (voided)
        novaFaixa();
}

// After a voiding: an empty range for the same issuer.
void TF_Inutilizacao_CTe::novaFaixa()
{
    Query &q = *Q_Inutilizacao;
    // The three values are copied out first, because closing the query discards the record they
    // come from.
    const QVariant emitente = q.FieldByName("ID_ENTIDADE_EMIT").Value();
    const QVariant nome = q.FieldByName("NOME").Value();
    const QVariant cnpj = q.FieldByName("CNPJ_EMITENTE").Value();
    // kRegistro has already inserted the row with its own statement, so the entry query's pending
    // changes are dropped instead of being written.
    q.CancelUpdates();
    q.Close();
    q.Open();
    q.Insert();
    q.FieldByName("ID_ENTIDADE_EMIT").SetValue(emitente);
    q.FieldByName("NOME").SetValue(nome);
    q.FieldByName("CNPJ_EMITENTE").SetValue(cnpj);
    // Reloads the list for the restored issuer, now that the voiding has been recorded.
    atualizaGrid();
}
