// TeDocMDFe: the MDF-e's TX2 document. The header and its fifteen groups are
// queries whose column aliases are the manager's field names
// (ConsultasTX2MDFe), written by the window's TX2 writer (gerarTX2Campos).
#include "edoc/mdfe/U_eDoc_MDFe.h"

#include "edoc/mdfe/ConsultasTX2MDFe.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace orvik;
using namespace orvik::edoc::tx2mdfe;

namespace {

QString tr(const char *texto) { return QCoreApplication::translate("TeDocMDFe", texto); }

// One set is filled per document and passed to the header and to all the groups, so they all see
// the same answer for each technical note. The switches are integers, 1 for in force and 0 for
// not, because they are bound as SQL parameters.
struct ParametrosTX2 {
    double id_mdfe = 0;
    int nt2021001 = 0;
    int nt2021002 = 0;
    int nt2022001 = 0;
};

// The order matters: the text is set first, since the parameters are looked up by the names in it,
// then the values are bound, and the query opens last.
void abre(Query &q, const char *sql, const ParametrosTX2 &p, const QVariantMap &outros = {})
{
    q.RequestLive = false;
    q.SQL.SetText(QString::fromUtf8(sql));
    // The manifest and the switches go where the query's text names them.
    const QString texto = q.SQL.Text();
    // The word boundary keeps :ID_MDFE from matching inside a longer name. In :ID_MDFE_SEGURO the
    // character after the E is an underscore, which counts as a word character, so a query naming
    // only that parameter does not match here. The match is case-sensitive, so query texts must
    // write the name in capitals.
    static const QRegularExpression manifesto(QStringLiteral(":ID_MDFE\\b"));
    if (texto.contains(manifesto))
        q.ParamByName("ID_MDFE").SetAsFloat(p.id_mdfe);
    if (texto.contains(QLatin1String(":NT_2021_001")))
        q.ParamByName("NT_2021_001").SetAsInteger(p.nt2021001);
    if (texto.contains(QLatin1String(":NT_2021_002")))
        q.ParamByName("NT_2021_002").SetAsInteger(p.nt2021002);
    if (texto.contains(QLatin1String(":NT_2022_001")))
        q.ParamByName("NT_2022_001").SetAsInteger(p.nt2022001);
    // These are bound without looking at the text, so a caller passes only names that its query
    // uses.
    for (auto it = outros.cbegin(); it != outros.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
}

// Each row of a group's query between its opening and closing lines; `dentro`
// writes the groups nested in a row before its closing line.
void grupos(QStringList &tx2, const char *sql, const ParametrosTX2 &p, const QString &abre_, const QString &fecha,
            const std::function<void(Query &)> &dentro = {}, const QVariantMap &outros = {})
{
    Query q;
    abre(q, sql, p, outros);
    // A query without rows writes nothing, not even the opening and closing lines, so an optional
    // group simply disappears from the document.
    for (q.First(); !q.Eof(); q.Next()) {
        tx2 << abre_;
        TF_eDoc::gerarTX2Campos(tx2, q);
        // The query is still on the current row here, so the callback can read that row's fields
        // to filter the nested groups.
        if (dentro)
            dentro(q);
        tx2 << fecha;
    }
}

} // namespace

QString TeDocMDFe::hashCSRTMDFe(double id_mdfe, const QString &chave_acesso)
{
    return TF_eDoc::hashCSRTDocumento("ORVIK_FIS.MDFE", "ID_MDFE", id_mdfe, chave_acesso);
}

double TeDocMDFe::proximoLoteMDFe() { return RetornaSequencial(QStringLiteral("orvik_fis.sq_mdfe_numero_lote")); }

// Rebuilds the lines from empty and replaces the access key with the one the header query returns.
// A missing key throws before any line is added, leaving the list empty and the stored copy
// untouched.
void TeDocMDFe::gerarTX2MDFe(TMDFe &mdfe, double lote)
{
    TF_eDoc &janela = mdfeJanela();
    mdfe.MDFe.clear();
    ParametrosTX2 p;
    p.id_mdfe = mdfe.id_mdfe;
    p.nt2021001 = janela.notaTecnica2021001Vigente(p.id_mdfe) ? 1 : 0;
    p.nt2021002 = janela.notaTecnicaVigente(QStringLiteral("2021.002"), 1.02, p.id_mdfe) ? 1 : 0;
    p.nt2022001 = janela.notaTecnicaVigente(QStringLiteral("2022.001"), 1.00, p.id_mdfe) ? 1 : 0;

    QStringList &tx2 = mdfe.MDFe;
    {
        Query cabecalho;
        // The hash is computed from the key the manifest carries on entry, because the key is
        // replaced only after this query has run.
        abre(cabecalho, kQ_TagsMDFe, p,
             {{QStringLiteral("HASHCSRT"), hashCSRTMDFe(p.id_mdfe, mdfe.chave_acesso)}});
        // The key is the 44 characters after the "MDFe" prefix: "MDFe5026...0710" gives
        // "5026...0710". No row, or an id without that exact prefix, leaves the key empty and ends
        // in the error below.
        const QString id = cabecalho.IsEmpty() ? QString() : cabecalho.FieldByName("id_3").AsString();
        mdfe.chave_acesso = id.startsWith(QLatin1String("MDFe")) ? id.mid(4, 44) : QString();
        if (mdfe.chave_acesso.trimmed().isEmpty())
            throw orvik::Error(tr("Atenção! A Chave de acesso não foi gerada corretamente!"));
        // The batch number goes through an integer because QString::number on a double keeps six
        // significant digits: 1234567 would come out as 1.23457e+06.
        tx2 << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(qint64(lote))
            << QStringLiteral("versao=3.00");
        TF_eDoc::gerarTX2Campos(tx2, cabecalho);
        // The header closes before the first group, so the groups follow it instead of being
        // nested in it.
        tx2 << QStringLiteral("salvarenviMDFe");
    }
    grupos(tx2, kQ_TagsMDFeMunicipioCarregamento, p, QStringLiteral("incluirinfMunCarrega"),
           QStringLiteral("salvarinfMunCarrega"));
    grupos(tx2, kQ_TagsMDFePercurso, p, QStringLiteral("incluirinfPercurso"), QStringLiteral("salvarinfPercurso"));
    // For each unloading city the four document queries run again with that row's city code, so
    // the documents land between their own city's opening and closing lines.
    grupos(tx2, kQ_TagsMunicipioDescarga, p, QStringLiteral("incluirinfMunDescarga"),
           QStringLiteral("salvarinfMunDescarga"), [&](Query &municipio) {
               const QVariantMap codigo{
                   {QStringLiteral("CODIGO_MUNICIPIO_IBGE"), municipio.FieldByName("cMunDescarga_46").AsString()}};
               grupos(tx2, kQ_TagsMDFeCTe, p, QStringLiteral("incluirinfCTe"), QStringLiteral("salvarinfCTe"), {},
                      codigo);
               grupos(tx2, kQ_TagsMDFeCT, p, QStringLiteral("incluirinfCT"), QStringLiteral("salvarinfCT"), {}, codigo);
               grupos(tx2, kQ_TagsMDFeNFe, p, QStringLiteral("incluirinfNFe"), QStringLiteral("salvarinfNFe"), {},
                      codigo);
               grupos(tx2, kQ_TagsMDFeNF, p, QStringLiteral("incluirinfNF"), QStringLiteral("salvarinfNF"), {}, codigo);
           });
    grupos(tx2, kQ_TagsMDFeLacre, p, QStringLiteral("incluirlacres"), QStringLiteral("salvarlacres"));
    grupos(tx2, kQ_TagsMDFeModalRodoviario, p, QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"));
    grupos(tx2, kQ_TagsMDFeCiotRodoviario, p, QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("SALVARINFCIOT"));
    grupos(tx2, kQ_TagsMDFeCondutor, p, QStringLiteral("incluircondutor"), QStringLiteral("salvarcondutor"));
    grupos(tx2, kQ_TagsMDFeReboque, p, QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"));
    grupos(tx2, kQ_TagsMDFeValePedagio, p, QStringLiteral("incluirdisp"), QStringLiteral("salvardisp"));
    grupos(tx2, kQ_TagsMDFeContratante, p, QStringLiteral("INCLUIRINFCONTRATANTE"),
           QStringLiteral("SALVARINFCONTRATANTE"));
    // Nested like the cities: the inner query runs once per insurance row, keyed by that row's
    // id_mdfe_seguro.
    grupos(tx2, kQ_TagsMDFeSeguro, p, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"), [&](Query &seguro) {
        grupos(tx2, kQ_TagsMDFeAverbacao, p, QStringLiteral("INCLUIRNAVER"), QStringLiteral("SALVARNAVER"), {},
               {{QStringLiteral("ID_MDFE_SEGURO"), seguro.FieldByName("id_mdfe_seguro").AsFloat()}});
    });
    grupos(tx2, kQ_TagsMDFeInfPag, p, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"));
    grupos(tx2, kQ_TagsMDFeComp, p, QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
    grupos(tx2, kQ_TagsMDFeInfPrazo, p, QStringLiteral("incluirinfPrazo"), QStringLiteral("salvarinfPrazo"));
    // Comes last so that the stored text holds every group.
    gravarTX2MDFe(mdfe);
}

void TeDocMDFe::gravarTX2MDFe(const TMDFe &mdfe)
{
    // The try also covers finding the database and opening the transaction, so a standard
    // exception at any step is swallowed and the caller gets no sign of it. The lines in memory
    // stay complete either way.
    try {
        Transaction t(*Database::Find(QStringLiteral("Data_Base")));
        Query q;
        q.SQL.SetText(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET ARQUIVO_TX2 = :TX2 WHERE ID_MDFE = :ID_MDFE"));
        // CR LF goes between the lines only; the last one gets no terminator.
        q.ParamByName("TX2").SetAsString(mdfe.MDFe.join(QStringLiteral("\r\n")));
        q.ParamByName("ID_MDFE").SetAsFloat(mdfe.id_mdfe);
        q.ExecSQL();
        t.Commit();
    } catch (const std::exception &) {
        // Without the stored copy the send still goes on.
    }
}
