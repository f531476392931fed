// TeDocMDFe: the MDF-e tab of the window and the checks other families ask
// of the manifests.
#include "edoc/mdfe/U_eDoc_MDFe.h"

#include "edoc/window/U_eDoc.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"

#include <QCoreApplication>

using namespace orvik;

TeDocMDFe::TeDocMDFe() = default;
TeDocMDFe::~TeDocMDFe() = default;

TF_eDoc &TeDocMDFe::mdfeJanela() { return static_cast<TF_eDoc &>(*this); }

QString TeDocMDFe::situacaoMDFeAtivo(double id_cte, double id_nota_fiscal)
{
    const QVariantMap mdfe = SelectRow(
        QStringLiteral("SELECT M.SITUACAO_MDFE, SUBSTR(PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO\n"
                       "FROM ORVIK_FIS.MDFE_DOCUMENTO D JOIN ORVIK_FIS.MDFE M ON M.ID_MDFE = D.ID_MDFE\n"
                       "WHERE (:ID_CTE <> 0 AND D.ID_CTE = :ID_CTE) OR (:ID_NOTA <> 0 AND D.ID_NOTA_FISCAL = :ID_NOTA)\n"
                       "ORDER BY D.ID_MDFE_DOCUMENTO LIMIT 1"),
        {{QStringLiteral("ID_CTE"), id_cte}, {QStringLiteral("ID_NOTA"), id_nota_fiscal}});
    if (mdfe.isEmpty())
        return {};
    const QString situacao = mdfe.value(QStringLiteral("SITUACAO_MDFE")).toString().trimmed();
    if (situacao == QLatin1String("D") || situacao == QLatin1String("C"))
        return {};
    const QString descricao = mdfe.value(QStringLiteral("DESCRICAO")).toString();
    return descricao.isEmpty() ? situacao : descricao;
}

bool TeDocMDFe::possuiMDFeAtivo(double id_cte, double id_nota_fiscal)
{
    return !situacaoMDFeAtivo(id_cte, id_nota_fiscal).isEmpty();
}

bool TeDocMDFe::verificaGuiaRecolhimento(double id_ordem_compra, double codigo_empresa)
{
    const QVariant informa = SelectValue(
        QStringLiteral("SELECT NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) FROM ORVIK_PEC.PARAMETRO_ORDEM_COMPRA_GADO "
                       "WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), codigo_empresa}});
    if (informa.toInt() != 1)
        return false;
    return SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_PEC.ORDEM_COMPRA_GUIA_REC_ICMS "
                                      "WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                       {{QStringLiteral("ORDEM"), id_ordem_compra}})
               .toInt() > 0;
}

void TeDocMDFe::iniciarMDFe()
{
    TF_eDoc &janela = mdfeJanela();
    janela.possuiMDFeAtivo = [this](double id_nota_fiscal) { return situacaoMDFeAtivo(0, id_nota_fiscal); };
    janela.verificaGuiaRecolhimento = [this, &janela](double id_ordem_compra) {
        return TeDocMDFe::verificaGuiaRecolhimento(id_ordem_compra, janela.empresaAtiva());
    };
}
