#include "flows/Books.h"

#include "framework/db/QueryKit.h"

#include <QVariantMap>

using orvik::SelectRow;

namespace flows::livros {

QString CaixaDoDia(int empresa, const QDate &dia)
{
    const QVariantMap r = SelectRow(
        "SELECT a.valor_comprado, a.caixa_disponivel, "
        "  (SELECT COALESCE(SUM(f.valor_parcela), 0) FROM orvik_pec.forma_pagamento_ordem_compra f "
        "     JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado "
        "    WHERE o.codigo_empresa = a.codigo_empresa AND CAST(f.data AS date) = a.data "
        "      AND o.situacao NOT IN ('PE', 'CA') AND NOT EXISTS (SELECT 1 FROM orvik_pec.acerto x "
        "          WHERE x.id_ordem_compra_gado = o.id_ordem_compra_gado AND x.encerrado = 1)) AS comprado, "
        "  (SELECT COALESCE(SUM(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_pago, 0), 0)), 0) FROM orvik_pec.acerto_forma_pagamento fp "
        "     JOIN orvik_pec.acerto x ON x.id_acerto = fp.id_acerto AND x.encerrado = 1 "
        "     JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = x.id_ordem_compra_gado "
        "     JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar "
        "    WHERE o.codigo_empresa = a.codigo_empresa AND fp.situacao_pagamento = 'C' "
        "      AND CAST(t.data_vencimento AS date) = a.data) AS faturado, "
        "  COALESCE(a.caixa_previsto, 0) AS previsto "
        "FROM orvik_pec.alcada_compra_diaria a WHERE a.codigo_empresa = :EMPRESA AND a.data = :DIA",
        {{"EMPRESA", empresa}, {"DIA", dia}});
    const QString nome = QStringLiteral("caixa do dia %1").arg(dia.toString(QStringLiteral("dd/MM/yyyy")));
    if (r.isEmpty())
        return nome + QStringLiteral(": o dia não tem limite");
    const double comprado = r.value("COMPRADO").toDouble();
    const double disponivel = r.value("PREVISTO").toDouble() - comprado - r.value("FATURADO").toDouble();
    if (qAbs(r.value("VALOR_COMPRADO").toDouble() - comprado) >= 0.005 ||
        qAbs(r.value("CAIXA_DISPONIVEL").toDouble() - disponivel) >= 0.005)
        return nome + QStringLiteral(": comprado %1, disponível %2; as ordens e os títulos dão %3 e %4")
                          .arg(r.value("VALOR_COMPRADO").toString(), r.value("CAIXA_DISPONIVEL").toString())
                          .arg(comprado, 0, 'f', 2)
                          .arg(disponivel, 0, 'f', 2);
    return {};
}

} // namespace flows::livros
