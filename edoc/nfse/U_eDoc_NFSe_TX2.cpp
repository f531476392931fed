// TeDocNFSe: the RPS TX2 document of a service note, in the general layout
// and in the layout of the city hall of Cavroli, with the printer line and
// the e-mail block; the groups are the queries of ConsultasTX2NFSe written by
// the window's TX2 writer.
#include "edoc/nfse/U_eDoc_NFSe.h"

#include "edoc/nfse/ConsultasTX2NFSe.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/ComboBox.h"

using namespace orvik;
using namespace orvik::edoc::tx2nfse;

namespace {

// Points one of the member queries at a note. It is closed first because the same query object
// serves note after note, then it gets its text, the ID_NOTA_FISCAL parameter that each text must
// declare, and the extra values of `outros`, whose keys are parameter names. It is left open for
// the caller to read.
void abre(Query &q, const char *sql, double id_nota, const QVariantMap &outros = {})
{
    q.Close();
    q.RequestLive = false;
    q.SQL.SetText(QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
    for (auto it = outros.cbegin(); it != outros.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
}

} // namespace

// rNFe.NFe is emptied first, so a repeated call gives the same document again instead of a longer
// one.
void TeDocNFSe::gerarNFSe(TNFe &rNFe)
{
    TF_eDoc &janela = nfseJanela();
    const double id = rNFe.id_nota;
    rNFe.NFe.clear();
    rNFe.NFe << QStringLiteral("INCLUIRRPS");
    abre(Q_DadosImpressaoNFSe, kQ_DadosImpressaoNFSe, id);
    // No row, or a null first column, leaves `dados` null. The general layout turns that into one
    // space, while the Cavroli query receives the null itself.
    const QVariant dados = Q_DadosImpressaoNFSe.IsEmpty() || Q_DadosImpressaoNFSe.Fields(0).IsNull()
                               ? QVariant()
                               : QVariant(Q_DadosImpressaoNFSe.Fields(0).AsString());
    if (!layoutCavroli()) {
        abre(Q_TagsNFSe, kQ_TagsNFSe, id,
             {{QStringLiteral("DADOS_IMPRESSAO"), dados.isNull() ? QStringLiteral(" ") : dados.toString()}});
        TF_eDoc::gerarTX2Campos(rNFe.NFe, Q_TagsNFSe);
        // Printer and e-mail lines belong inside the RPS group in this layout, so both come before
        // SALVARRPS.
        incluirImpressoraNFSe(rNFe);
        janela.gerarTX2EmailNFSe(rNFe);
        rNFe.NFe << QStringLiteral("SALVARRPS");
    } else {
        Query &tags = Q_TagsNFSeCavroli;
        abre(tags, kQ_TagsNFSeCavroli, id, {{QStringLiteral("DADOS_IMPRESSAO"), dados}});
        TF_eDoc::gerarTX2Campos(rNFe.NFe, tags);
        incluirImpressoraNFSe(rNFe);
        rNFe.NFe << QStringLiteral("SALVARRPS");
        abre(Q_FaturaNFSe, kQ_FaturaNFSe, id);
        // One title is the invoice itself; instalments are listed one by one.
        if (!Q_FaturaNFSe.IsEmpty() && Q_FaturaNFSe.FieldByName(QStringLiteral("CONT")).AsInteger() > 1) {
            for (Q_FaturaNFSe.First(); !Q_FaturaNFSe.Eof(); Q_FaturaNFSe.Next())
                rNFe.NFe << QStringLiteral("INCLUIRFATURA")
                         << TF_eDoc::linhaTX2(QStringLiteral("NumFatura"),
                                              Q_FaturaNFSe.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString())
                         << TF_eDoc::linhaTX2(QStringLiteral("VencimentoFatura"),
                                              Q_FaturaNFSe.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsString())
                         << TF_eDoc::linhaTX2(QStringLiteral("ValorFatura"),
                                              Q_FaturaNFSe.FieldByName(QStringLiteral("VALOR")).AsString())
                         << QStringLiteral("SALVARFATURA");
        }
        abre(Q_ItensNFSeCavroli, kQ_ItensNFSeCavroli, id);
        for (Q_ItensNFSeCavroli.First(); !Q_ItensNFSeCavroli.Eof(); Q_ItensNFSeCavroli.Next()) {
            rNFe.NFe << QStringLiteral("INCLUIRSERVICO");
            TF_eDoc::gerarTX2Campos(rNFe.NFe, Q_ItensNFSeCavroli);
            rNFe.NFe << QStringLiteral("SALVARSERVICO");
        }
        // Here the e-mail block closes the document, after the title and service groups.
        janela.gerarTX2EmailNFSe(rNFe);
    }
    // Stored after either layout has finished, so ARQUIVO_TX2 receives the whole text.
    janela.gravarTX2NFe(rNFe);
}

void TeDocNFSe::incluirImpressoraNFSe(TNFe &rNFe)
{
    TF_eDoc &janela = nfseJanela();
    // IS NOT DISTINCT FROM also matches null with null, so without an entity the row whose
    // ID_ENTIDADE is null is used. With several rows the lowest ID_USUARIO_PREFERENCIAS wins.
    const QVariantMap preferencia = SelectRow(
        QStringLiteral("SELECT NVL(UTILIZA_IMPRESSAO_EDOC, 0) UTILIZA_IMPRESSAO_EDOC, IMPRESSORA\n"
                       "FROM ORVIK.USUARIO_PREFERENCIAS\n"
                       "WHERE ID_ENTIDADE IS NOT DISTINCT FROM CAST(:ENTIDADE AS numeric)\n"
                       "ORDER BY ID_USUARIO_PREFERENCIAS LIMIT 1"),
        {{QStringLiteral("ENTIDADE"), janela.m_entidadePreferencias}});
    if (preferencia.isEmpty())
        return;
    const int utiliza = preferencia.value(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).toInt();
    // 0 writes no line, 1 writes it unless the first combo entry (index 0) is chosen, and another
    // value such as 2 writes it whatever the combo shows. The name written comes from the
    // preference, not from the combo.
    if (utiliza != 0 && (utiliza != 1 || janela.comboImpressora->ItemIndex() != 0))
        rNFe.NFe << TF_eDoc::linhaTX2(QStringLiteral("IMPRESSORA"), preferencia.value(QStringLiteral("IMPRESSORA")).toString());
}
