/*
 * Voids a range of invoice numbers through the e-document manager and lists the ranges already
 * voided for the current company. FormShow fills the list and opens an empty entry; the button and
 * the save key both end in B_InutilizaClick, which asks for confirmation and then runs inutiliza
 * and envia. The entry record Q_Inutilizacao is the shared state: its fields become both the form
 * posted to the manager and the columns handed to kRegistro. m_tipo selects the list filter and
 * the manager path, so setarTipoInutilizacao has to run before FormShow.
 */
#include "edoc/dialogs/U_Inutilizacao_eDoc.h"

#include "edoc/ManagerEdoc.h"
#include "edoc/dialogs/Inutilizacao.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBEdit.h"

using namespace orvik;
using namespace orvik::edoc;

namespace {
const RegistroInutilizacao kRegistro(QStringLiteral("ORVIK_MAT.INUTILIZACAO_NFE"),
                                     QStringLiteral("ID_INUTILIZACAO_NFE"));
}

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(QWidget *owner) : TCF_Inutilizacao_eDoc(owner) {}

void TF_Inutilizacao_eDoc::FormCreate(QObject *Sender)
{
    TCF_Inutilizacao_eDoc::FormCreate(Sender);
    FirstTabField = DBEdit_SERIE;
    B_Inutiliza->OnClick = [this](QObject *s) { B_InutilizaClick(s); };
    ComboBox_Operacao->SetItems({tr("0 - Entrada"), tr("1 - Saída")});
    // The item index itself is stored as INDICADOR_OPERACAO, so the order of the two items must
    // match their numbers: 0 Entrada, 1 Saída.
    ComboBox_Operacao->SetItemIndex(1);
    // Blanking the typed character keeps the box on one of its two items.
    ComboBox_Operacao->OnKeyPress = [](QObject *, QChar &key) { key = QChar(); };
    // A new range takes its key when its entry starts, and the operation chosen then.
    Q_Inutilizacao->OnNewRecord = [this](Query &q) {
        q.FieldByName("ID_INUTILIZACAO_NFE")
            .SetValue(SelectValue(QStringLiteral("SELECT nextval('orvik_mat.sq_inutilizacao_nfe')")));
        q.FieldByName("INDICADOR_OPERACAO").SetAsInteger(ComboBox_Operacao->ItemIndex());
    };
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) { m_tipo = pnota_servico_eletronica; }

void TF_Inutilizacao_eDoc::FormShow(QObject *Sender)
{
    TCF_Inutilizacao_eDoc::FormShow(Sender);
    abreLista();
    abreEntrada();
}

void TF_Inutilizacao_eDoc::abreLista()
{
    Q_Lista->Close();
    Q_Lista->ParamByName("CODIGO_EMPRESA").SetValue(SelectValue(QStringLiteral("SELECT PKG_ORVIK.GET_EMPRESA()")));
    // The type is reduced to a flag: 0 stays 0 and any other value, such as 3, becomes 1.
    Q_Lista->ParamByName("NFSE").SetAsInteger(m_tipo == 0 ? 0 : 1);
    Q_Lista->Open();
}

void TF_Inutilizacao_eDoc::abreEntrada()
{
    // Pending edits are dropped before the query is closed, so a half-typed range does not carry
    // over into the new entry.
    if (Q_Inutilizacao->Active())
        Q_Inutilizacao->CancelUpdates();
    Q_Inutilizacao->Close();
    Q_Inutilizacao->Open();
}

// The new-record action of the editor base has no use here (its button is hidden).
void TF_Inutilizacao_eDoc::B_NovoClick(QObject *) {}

// The save key asks to void, as the button does.
void TF_Inutilizacao_eDoc::B_GravaClick(QObject *Sender) { B_InutilizaClick(Sender); }

void TF_Inutilizacao_eDoc::B_InutilizaClick(QObject *)
{
    ExecutaOnExit();
    if (ConfirmaInutilizacao())
        inutiliza();
}

void TF_Inutilizacao_eDoc::validaException(const QString &retorno) { ValidaExceptionInutilizacao(retorno); }

void TF_Inutilizacao_eDoc::inutiliza()
{
    Query &q = *Q_Inutilizacao;
    // The company is filled in here because envia reads CODIGO_EMPRESA back from the record to
    // find the manager parameters.
    PreparaRegistro(q, {}, [&] {
        q.FieldByName("CODIGO_EMPRESA").SetValue(SelectValue(QStringLiteral("SELECT PKG_ORVIK.GET_EMPRESA()")));
    });
    envia();
}

void TF_Inutilizacao_eDoc::envia()
{
    Query &q = *Q_Inutilizacao;
    const bool voided = ExecutaEnvio([&] {
        const double empresa = q.FieldByName("CODIGO_EMPRESA").AsFloat();
        const std::optional<ParametrosManager> p = LeParametrosManager(empresa);
        if (!p)
            throw Error(tr("Parâmetros não cadastrados para empresa %1! Por Favor verifique!")
                            .arg(QString::number(empresa)));
        // Set before the post, so after a failed send it already holds the new address while
        // Protocolo and Retorno still hold the earlier reply.
        ServerURL = p->EnderecoBase();
        const QString caminho =
            CaminhoManager(m_tipo == 0 ? QStringLiteral("nfe") : QStringLiteral("nfse"), QStringLiteral("inutiliza"));
        // These names are the manager's form fields. Ano is the two-digit year of the database
        // clock, so 2031 goes as 31.
        const CamposFormulario campos{
            {"Grupo", p->grupo},
            {"CNPJ", p->cnpj},
            {"Ano", SelectValue(QStringLiteral("SELECT TO_CHAR(LOCALTIMESTAMP(0), 'YY') FROM DUAL")).toString()},
            {"Serie", q.FieldByName("SERIE").AsString()},
            {"NFIni", q.FieldByName("NUMERO_INICIAL").AsString()},
            {"NFFin", q.FieldByName("NUMERO_FINAL").AsString()},
            {"Justificativa", q.FieldByName("MOTIVO").AsString()},
        };
        // The values are copied out of the entry before the post, with the key that OnNewRecord
        // drew from the sequence.
        QVariantMap colunas;
        for (const char *c : {"ID_INUTILIZACAO_NFE", "SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO",
                              "CODIGO_EMPRESA", "INDICADOR_OPERACAO"})
            colunas.insert(QString::fromLatin1(c), q.FieldByName(QString::fromLatin1(c)).Value());
        // The post is passed as a callback, so kRegistro controls when it runs in relation to its
        // own work on the record.
        const RetornoInutilizacao r = kRegistro.Inutiliza(
            colunas, [&] { return PostaInutilizacao(*p, caminho, campos, ConnectTimeoutMs, TimeoutMs); }, false);
        Protocolo = r.protocolo;
        Retorno = r.texto;
        return r.texto;
    });
    // After a failure the entry is left open with what was typed, so the user can correct it and
    // try again.
    if (voided) {
        abreLista();
        abreEntrada();
    }
}
