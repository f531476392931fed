/*
 * Builds the parameter window of the cash-available report and the queries behind it, leaving the
 * report queries for the derived form to bind and open. One day-by-day SELECT serves both layouts:
 * sorted, it is the synthetic query; wrapped in a CTE, it feeds the analytic one, which attaches
 * purchase orders to each day. Rows and totals share the same filter text and the same three named
 * parameters, so they cover the same companies and period.
 */
#include "balance/C_RSaldoDisponivelVencimento.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Company 0 ("< Todas >") stands for every company the user may use.
constexpr const char *kFiltroDia =
    "WHERE (a.codigo_empresa = :empresa OR (:empresa = 0 AND orvik.permissao_empresa(a.codigo_empresa) = 1))\n"
    "  AND a.data BETWEEN :data_inicial AND :data_final";

// The date, seven spaces and the weekday, whatever the server's locale.
constexpr const char *kDataAlcada =
    "TO_CHAR(a.data, 'DD/MM/YYYY') || '       ' ||\n"
    "  (ARRAY['SEG','TER','QUA','QUI','SEX','SÁB','DOM'])[EXTRACT(ISODOW FROM a.data)] AS data_alcada";

// NULL plus a number is NULL in SQL, so each part is zeroed before the addition: valor_comprado
// 5000 with valor_faturado NULL gives total_pagar 5000. A day with both parts zero or NULL yields
// exactly 0, and the analytic query picks its quiet days by that equality.
constexpr const char *kValoresDia =
    "COALESCE(a.caixa_previsto, 0) AS caixa_previsto, COALESCE(a.valor_comprado, 0) AS valor_comprado,\n"
    "COALESCE(a.valor_faturado, 0) AS valor_faturado,\n"
    "COALESCE(a.valor_comprado, 0) + COALESCE(a.valor_faturado, 0) AS total_pagar,\n"
    "COALESCE(a.caixa_disponivel, 0) AS caixa_disponivel";

} // namespace

// The order of the steps matters, because later ones use pointers set by earlier ones: DS_Empresa
// before the combo box takes it, each group box before its layout and children.
TCF_RSaldoDisponivelVencimento::TCF_RSaldoDisponivelVencimento(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName("F_RSaldoDisponivelVencimento");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("ABT050 - Relatório de Saldo Disponível por Vencimento"));

    // TO_CHAR leaves a blank for the sign before the digits, which TRIM removes, so company 1
    // reads '(01) ' and its name. The constant row bypasses the permission test, and ORDER BY 1
    // places its key 0 ahead of positive codes.
    Q_Empresa = kit.NewQuery("Q_Empresa",
                         "SELECT /*PRG #8097*/ codigo_empresa,\n"
                         "       '(' || TRIM(TO_CHAR(codigo_empresa, '09')) || ') ' || razao_social AS descricao\n"
                         "FROM orvik_fis.empresa WHERE orvik.permissao_empresa(codigo_empresa) = 1\n"
                         "UNION ALL SELECT 0, '< Todas >'\n"
                         "ORDER BY 1",
                         &DS_Empresa);

    // The inner COALESCE counts a NULL amount as zero; the outer one covers a period without rows,
    // where SUM gives NULL. An aggregate without GROUP BY returns one row even then, so this query
    // cannot tell whether there is anything to report.
    Q_Totais = kit.NewQuery("Q_Totais",
                        QStringLiteral(
                            "SELECT COALESCE(SUM(COALESCE(a.caixa_previsto, 0)), 0) AS caixa_previsto,\n"
                            "       COALESCE(SUM(COALESCE(a.valor_comprado, 0)), 0) AS valor_comprado,\n"
                            "       COALESCE(SUM(COALESCE(a.valor_faturado, 0)), 0) AS valor_faturado,\n"
                            "       COALESCE(SUM(COALESCE(a.caixa_disponivel, 0)), 0) AS caixa_disponivel,\n"
                            "       COALESCE(SUM(COALESCE(a.valor_comprado, 0) + COALESCE(a.valor_faturado, 0)), 0)"
                            " AS total_pagar\n"
                            "FROM orvik_pec.alcada_compra_diaria a\n")
                            + kFiltroDia);

    // Has no ORDER BY because the same text is embedded as the CTE dia. The analytic UNION expands
    // it through d.*, so its columns come first in every branch and the order columns have to line
    // up after them.
    const QString dia = QStringLiteral("SELECT a.id_alcada_compra_diaria, a.codigo_empresa, a.data,\n") + kDataAlcada
                        + ",\n" + kValoresDia + "\nFROM orvik_pec.alcada_compra_diaria a\n" + kFiltroDia;
    // The analytic query below sorts only after its joins. There an order cannot appear as both
    // open and settled: the instalment branch refuses orders with a closed acerto, the payables
    // branch requires one. Both tie their date to d.data, so data_parcela is the day itself, and
    // two instalments of 18000 and 12000 for one order on one day merge into a single row of
    // 30000.
    Q_Sintetico = kit.NewQuery("Q_Sintetico", dia + "\nORDER BY a.data, a.codigo_empresa");

    // Per day: the open purchase-order instalments and the open value of the
    // settled payables falling due; days with nothing to pay appear alone.
    Q_Analitico = kit.NewQuery(
        "Q_Analitico",
        "WITH dia AS (\n" + dia
            + "\n), linha AS (\n"
              "  SELECT d.*, CAST(NULL AS numeric) AS id_ordem_compra_gado, d.data AS data_parcela,\n"
              "         CAST(0 AS numeric) AS parcela_comprado, CAST(0 AS numeric) AS parcela_faturado,\n"
              "         CAST(NULL AS varchar) AS abate, CAST(NULL AS varchar) AS pecuarista\n"
              "  FROM dia d\n"
              "  WHERE d.total_pagar = 0\n"
              "  UNION ALL\n"
              "  SELECT d.*, o.id_ordem_compra_gado, f.data, COALESCE(f.valor_parcela, 0), 0,\n"
              "         'Abate: ' || COALESCE(TO_CHAR(o.data_abate, 'DD/MM/YYYY'), ''),\n"
              "         'Pecuarista: ' || COALESCE(CAST(en.id_entidade AS varchar), '') || ' - ' || COALESCE(en.nome, '')\n"
              "  FROM dia d\n"
              "  JOIN orvik_pec.ordem_compra_gado o ON o.codigo_empresa = d.codigo_empresa\n"
              "  JOIN orvik_pec.forma_pagamento_ordem_compra f\n"
              "    ON f.id_ordem_compra_gado = o.id_ordem_compra_gado AND f.data = d.data\n"
              "  LEFT JOIN orvik_ven.entidade en ON en.id_entidade = o.id_entidade_proprietario\n"
              "  WHERE o.situacao NOT IN ('PE', 'CA')\n"
              "    AND NOT EXISTS (SELECT 1 FROM orvik_pec.acerto ac\n"
              "                    WHERE ac.id_ordem_compra_gado = o.id_ordem_compra_gado AND ac.encerrado = 1)\n"
              "  UNION ALL\n"
              "  SELECT d.*, o.id_ordem_compra_gado, fp.data, 0,\n"
              "         COALESCE(pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar), 0),\n"
              "         'Abate: ' || COALESCE(TO_CHAR(o.data_abate, 'DD/MM/YYYY'), ''),\n"
              "         'Pecuarista: ' || COALESCE(CAST(en.id_entidade AS varchar), '') || ' - ' || COALESCE(en.nome, '')\n"
              "  FROM dia d\n"
              "  JOIN orvik_pec.ordem_compra_gado o ON o.codigo_empresa = d.codigo_empresa\n"
              "  JOIN orvik_pec.acerto ac ON ac.id_ordem_compra_gado = o.id_ordem_compra_gado AND ac.encerrado = 1\n"
              "  JOIN orvik_pec.acerto_forma_pagamento fp\n"
              "    ON fp.id_acerto = ac.id_acerto AND fp.situacao_pagamento = 'C' AND fp.data = d.data\n"
              "  JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar\n"
              "  LEFT JOIN orvik_ven.entidade en ON en.id_entidade = o.id_entidade_proprietario\n"
              "  WHERE t.data_vencimento BETWEEN :data_inicial AND :data_final\n"
              ")\n"
              "SELECT id_alcada_compra_diaria, codigo_empresa, data_alcada, caixa_previsto, valor_comprado,\n"
              "       valor_faturado, total_pagar, caixa_disponivel,\n"
              "       'OC ' || id_ordem_compra_gado AS ordem_compra_gado, data_parcela,\n"
              "       SUM(parcela_comprado) AS parcela_comprado, SUM(parcela_faturado) AS parcela_faturado,\n"
              "       abate, pecuarista\n"
              "FROM linha\n"
              "GROUP BY id_alcada_compra_diaria, codigo_empresa, data, data_alcada, caixa_previsto, valor_comprado,\n"
              "         valor_faturado, total_pagar, caixa_disponivel, id_ordem_compra_gado, data_parcela, abate,\n"
              "         pecuarista\n"
              "ORDER BY data_parcela, codigo_empresa, id_ordem_compra_gado");

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *grade = new QVBoxLayout(corpo);
    grade->setContentsMargins(10, 8, 10, 10);
    grade->setSpacing(8);

    GB_Empresa = kit.Make<QGroupBox>(corpo, "GB_Empresa");
    kit.Caption(GB_Empresa, QT_TR_NOOP("Empresa"));
    auto *le = new QHBoxLayout(GB_Empresa);
    LCB_Empresa = kit.Make<TDBLookupComboBox>(GB_Empresa, "LCB_Empresa");
    LCB_Empresa->SetListSource(DS_Empresa);
    LCB_Empresa->SetKeyField("CODIGO_EMPRESA");
    LCB_Empresa->SetListField("DESCRICAO");
    le->addWidget(LCB_Empresa);
    grade->addWidget(GB_Empresa);

    GB_Periodo = kit.Make<QGroupBox>(corpo, "GB_Periodo");
    kit.Caption(GB_Periodo, QT_TR_NOOP("Período"));
    auto *lp = new QHBoxLayout(GB_Periodo);
    DE_DataInicial = kit.Make<TcxDateEdit>(GB_Periodo, "DE_DataInicial");
    L_A = kit.Make<QLabel>(GB_Periodo, "L_A");
    kit.Caption(L_A, QT_TR_NOOP("à"));
    DE_DataFinal = kit.Make<TcxDateEdit>(GB_Periodo, "DE_DataFinal");
    lp->addWidget(DE_DataInicial);
    lp->addWidget(L_A);
    lp->addWidget(DE_DataFinal);
    lp->addStretch(1);
    grade->addWidget(GB_Periodo);

    RG_Opcoes = kit.Make<TRadioGroup>(corpo, "RG_Opcoes");
    kit.Caption(RG_Opcoes, QT_TR_NOOP("Opções"));
    // Relatorio depends on this order: index 1 selects the analytic query, index 0 the synthetic
    // one.
    kit.Items(RG_Opcoes, {QT_TR_NOOP("Sintético"), QT_TR_NOOP("Analítico")}, {}, 2);
    grade->addWidget(RG_Opcoes);
    grade->addStretch(1);

    // The base constructor must have installed a QVBoxLayout, as static_cast does not check the
    // type. Stretch 1 gives the panel the spare height.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    resize(440, 260);
    // Analytic is the starting choice; the derived FormShow sets the dates and the company, not
    // this.
    RG_Opcoes->SetItemIndex(1);
}
