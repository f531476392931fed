// TeDocCTe: the CT-e's TX2 document. The header and its twelve groups are
// queries whose column aliases are the manager's field names
// (ConsultasTX2CTe), written by the window's TX2 writer (gerarTX2Campos).
#include "edoc/cte/U_eDoc_CTe.h"

#include "edoc/cte/ConsultasTX2CTe.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"

#include <QCoreApplication>

using namespace orvik;
using namespace orvik::edoc::tx2cte;

namespace {

// Builds the TX2 text of one CT-e and keeps a copy of it on the CT-e's row. gerarCTe binds the
// CT-e id to one query after another and appends each row, framed by its incluir and salvar lines,
// to cte.CTe; the order of those calls is the order of the text. The hash comes first, because the
// header query takes it as a parameter. The header and vehicle queries belong to the window and
// are closed before they are bound again, while the other groups use local queries. setarTx2CTe
// runs only after the whole text is built, and gerarLoteCTe supplies the batch number separately.
QString tr(const char *texto) { return QCoreApplication::translate("TeDocCTe", texto); }

// The keys of parametros must be parameter names of this SQL, which is why the text is set before
// the values are bound. The caller owns q and has to keep it alive while it reads the rows.
void abre(Query &q, const char *sql, const QVariantMap &parametros)
{
    q.RequestLive = false;
    q.SQL.SetText(QString::fromUtf8(sql));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
}

// Each row of the CT-e's query between "incluir" and "salvar" of its group.
void grupos(QStringList &tx2, const char *sql, double id_cte, const QString &grupo)
{
    Query q;
    abre(q, sql, {{QStringLiteral("ID_CTE"), id_cte}});
    // A CT-e without rows here adds nothing, not even an empty incluir and salvar pair.
    for (q.First(); !q.Eof(); q.Next()) {
        tx2 << QStringLiteral("incluir") + grupo;
        TF_eDoc::gerarTX2Campos(tx2, q);
        tx2 << QStringLiteral("salvar") + grupo;
    }
}

// Vehicles and drivers: a row without observation field is the group of its
// kind; one with it is only that observation (field and text).
void veiculosOuObservacoes(QStringList &tx2, Query &q, const QString &grupo)
{
    // The equals sign belongs to the prefix, so a field whose name merely begins the same way is
    // not taken for the observation.
    static const QStringList observacao = {QStringLiteral("XCAMPO_89="), QStringLiteral("XTEXTO_90=")};
    for (q.First(); !q.Eof(); q.Next()) {
        // The fields go to a list of their own first, because the row decides both the frame and
        // how many of its lines are kept.
        QStringList campos;
        TF_eDoc::gerarTX2Campos(campos, q);
        // With grupo "veic", a null xCampo_89 gives incluirveic, all the row's fields and
        // salvarveic. A filled one gives incluirObsCont, the XCAMPO_89 and XTEXTO_90 lines and
        // salvarObsCont, and the row's other fields are dropped.
        if (q.FieldByName("xCampo_89").IsNull()) {
            tx2 << QStringLiteral("incluir") + grupo << campos << QStringLiteral("salvar") + grupo;
            continue;
        }
        tx2 << QStringLiteral("incluirObsCont");
        for (const QString &c : campos)
            if (c.startsWith(observacao[0]) || c.startsWith(observacao[1]))
                tx2 << c;
        tx2 << QStringLiteral("salvarObsCont");
    }
}

} // namespace

QString TeDocCTe::hashCSRTCTe(double id_cte, const QString &chave_acesso)
{
    // The NF-e's and MDF-e's hexadecimal hash, in the CT-e's 6-bit encoding.
    const QString hex = TF_eDoc::hashCSRTDocumento("ORVIK_FIS.CTE", "ID_CTE", id_cte, chave_acesso);
    // An empty hash stays empty instead of being encoded, and gerarCTe then binds it to HASHCSRT
    // as it is.
    return hex.isEmpty() ? QString() : Codifica64(hex);
}

// The key that comes in with cte serves only for the hash; it is then replaced by the one read
// from the header. If anything throws, cte.CTe may hold part of the text and nothing is stored.
void TeDocCTe::gerarCTe(TCTe &cte)
{
    // Everything below appends, so text left from an earlier run would end up in front of this
    // one.
    cte.CTe.clear();
    const double id = cte.id_cte;
    const QString hash = hashCSRTCTe(id, cte.chave_acesso);

    Query &cabecalho = *cteJanela().Q_TagsCTe;
    cabecalho.Close();
    cabecalho.ParamByName("ID_CTE").SetAsFloat(id);
    cabecalho.ParamByName("HASHCSRT").SetAsString(hash);
    try {
        cabecalho.Open();
        // The key is the 44 characters after a three-character prefix, positions 3 to 46 of id_3.
        // No row, or a value of three characters or fewer, gives an empty key and stops at the
        // check below.
        cte.chave_acesso = cabecalho.IsEmpty() ? QString() : cabecalho.FieldByName("id_3").AsString().mid(3, 44);
        if (cte.chave_acesso.trimmed().isEmpty())
            throw orvik::Error(tr("Atenção! A Chave de acesso não foi gerada corretamente!"));

        QStringList &tx2 = cte.CTe;
        tx2 << QStringLiteral("incluirCTe");
        TF_eDoc::gerarTX2Campos(tx2, cabecalho);
        tx2 << QStringLiteral("salvarCTe");

        // 1: NF-e and paper notes; a row without model is an NF-e.
        {
            Query q;
            abre(q, kQ_TagsCTeInfNFe, {{QStringLiteral("ID_CTE"), id}});
            for (q.First(); !q.Eof(); q.Next()) {
                // The group can change from row to row, which is why this loop does not go through
                // grupos with its fixed name.
                const QString grupo = q.FieldByName("mod_605").IsNull() ? QStringLiteral("InfNFe") : QStringLiteral("InfNF");
                tx2 << QStringLiteral("incluir") + grupo;
                TF_eDoc::gerarTX2Campos(tx2, q);
                tx2 << QStringLiteral("salvar") + grupo;
            }
        }
        grupos(tx2, kQ_TagsCTeInfOutros, id, QStringLiteral("InfOutros"));
        grupos(tx2, kQ_TagsCTeCompPrest, id, QStringLiteral("Comp"));
        grupos(tx2, kQ_TagsCTeCarga, id, QStringLiteral("infQ"));
        grupos(tx2, kQ_TagsCTeSeguro, id, QStringLiteral("seg"));
        // 6: the issuer of the previous documents once, around their keys.
        {
            Query emissor;
            abre(emissor, kQ_CTeDocAnteeriorEmissor, {{QStringLiteral("ID_CTE"), id}});
            // Without an issuer neither the frame nor the previous keys are written. With several
            // rows only the first is used, so the frame appears once.
            if (!emissor.IsEmpty()) {
                emissor.First();
                tx2 << QStringLiteral("incluiremiDocAnt");
                TF_eDoc::gerarTX2Campos(tx2, emissor);
                // The keys are written before salvaremiDocAnt, which nests them inside the
                // issuer's group.
                grupos(tx2, kQ_CteDocAnterior, id, QStringLiteral("idDocAntEle"));
                tx2 << QStringLiteral("salvaremiDocAnt");
            }
        }
        grupos(tx2, kQ_TagsCTeDocMultimodal, id, QStringLiteral("infCTeMultimodal"));
        // 8: each complement followed by its components.
        {
            Query complementos;
            abre(complementos, kQ_TagsCTeComplemento, {{QStringLiteral("ID_CTE"), id}});
            for (complementos.First(); !complementos.Eof(); complementos.Next()) {
                tx2 << QStringLiteral("incluirinfCTeComp");
                TF_eDoc::gerarTX2Campos(tx2, complementos);
                tx2 << QStringLiteral("salvarinfCTeComp");
                const double complemento = complementos.FieldByName("id_cte_complemento").AsFloat();
                // Components hang on the complement's own id, not on the CT-e's. They follow
                // salvarinfCTeComp and so are not nested in it.
                if (complemento > 0) {
                    Query componentes;
                    abre(componentes, kQ_TagsCTeComplementoCompPrest, {{QStringLiteral("ID_CTE_COMPLEMENTO"), complemento}});
                    for (componentes.First(); !componentes.Eof(); componentes.Next()) {
                        tx2 << QStringLiteral("incluircompComp");
                        TF_eDoc::gerarTX2Campos(tx2, componentes);
                        tx2 << QStringLiteral("salvarcompComp");
                    }
                }
            }
        }
        grupos(tx2, kQ_TagsCTeValePedagio, id, QStringLiteral("valePed"));
        {
            Query &veiculos = *cteJanela().Q_TagsCTeVeiculos;
            veiculos.Close();
            veiculos.ParamByName("ID_CTE").SetAsFloat(id);
            veiculos.Open();
            veiculosOuObservacoes(tx2, veiculos, QStringLiteral("veic"));
            veiculos.Close();
        }
        {
            Query motoristas;
            abre(motoristas, kQ_TagsCTeMotoristas, {{QStringLiteral("ID_CTE"), id}});
            veiculosOuObservacoes(tx2, motoristas, QStringLiteral("moto"));
        }
        // Still inside the try, so a failure here also closes the header and skips the stored
        // copy.
        cteJanela().incluirDestinatariosEmailCTe(cte);
    } catch (...) {
        // The header query outlives this call, so it is closed before the exception goes on to the
        // caller.
        cabecalho.Close();
        throw;
    }
    cabecalho.Close();
    setarTx2CTe(cte);
}

// Each call takes a new number from the sequence, also when no envelope lines are written.
double TeDocCTe::gerarLoteCTe(QStringList &lista)
{
    TF_eDoc &janela = cteJanela();
    Query &parametros = *janela.Q_Parametros;
    // A query that is already open is used as it stands; the company is bound only when it has to
    // be opened.
    if (!parametros.Active()) {
        parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(janela.empresaAtiva());
        parametros.Open();
    }
    const double lote = RetornaSequencial(QStringLiteral("ORVIK_FIS.SQ_CTE_NUMERO_LOTE"));
    const QString versao = parametros.FieldByName("VERSAO_MODAL_CTE").AsString();
    // Version 4.00 gets the number but no envelope. With 3.00 and batch 1234567 the list gains
    // incluirenviCTe, idLote=1234567, versao=3.00 and salvarenviCTe. The cast to qint64 matters,
    // since QString::number on a double would print 1.23457e+06.
    if (versao.trimmed() != QLatin1String("4.00"))
        lista << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(qint64(lote))
              << QStringLiteral("versao=") + versao << QStringLiteral("salvarenviCTe");
    return lote;
}

void TeDocCTe::setarTx2CTe(const TCTe &cte)
{
    try {
        // The copy has a transaction of its own, committed only after the update has run.
        Transaction t(*Database::Find(QStringLiteral("Data_Base")));
        Query q;
        q.SQL.Assign({" update orvik_fis.cte ", "    set arquivo_tx2 = :tx2 ", "  where id_cte = :id_cte "});
        q.ParamByName("tx2").SetAsString(cte.CTe.join(QStringLiteral("\r\n")));
        q.ParamByName("id_cte").SetAsInteger(cte.id_cte);
        q.ExecSQL();
        t.Commit();
    } catch (const std::exception &) {
        // Without the stored copy the send still goes on.
    }
}
