// The invoicing list and its totals against their earlier per-order
// sub-select texts, kept here as they were: the same rows and values, to the
// cent, for orders with several items, settlements that are cancelled, not
// ordinary, without lots or linked to several lots, notes printed or
// cancelled, changed carcasses, pens, incomplete price lines and orders
// without producer notes, with and without the window's markers and the
// species filter.
#include "FaturamentoFixture.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "settlement/FaturamentoSql.h"

#include <QDate>

using namespace orvik;

namespace {

namespace antigo {

// The list's conditions over the order C, its last line the marker. Lots and
// species are tested with EXISTS, so each order is one row without DISTINCT.
const char *const kCondicoes = R"SQL(WHERE C.CODIGO_EMPRESA = :EMPRESA
  AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)
  AND (:ORDEM_COMPRA = 0 OR C.DATA_COMPRA BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:ABATE = 0 OR C.DATA_ABATE BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:FECHAMENTO = 0 OR CAST(C.DATA_FECHAMENTO AS date) BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:EMISSAO = 0 OR C.DATA_EMISSAO BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:PROPRIETARIO = 0 OR NVL(C.ID_ENTIDADE_PROPRIETARIO, 0) = :PROPRIETARIO)
  AND (:ASSESSOR = 0 OR NVL(C.ID_ENTIDADE_ACESSOR, 0) = :ASSESSOR)
  AND (:ID_ORDEM_COMPRA_GADO = 0 OR C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
  AND (:ID_ESPECIE_GADO = 0 OR EXISTS (SELECT 1 FROM ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO IE
                                        WHERE IE.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                                          AND NVL(IE.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO))
  AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)
  AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE LL
               WHERE LL.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND LL.DATA_LIBERACAO_FAT IS NOT NULL)
/*FILTRO*/)SQL";

// The order's settlement value; the second marker's condition names the
// settlement "a", which inside this sub-select hides the list's adviser.
const char *const kValorAcerto = R"SQL((SELECT SUM(A.VALOR_BRUTO + NVL(A.VALOR_FUNRURAL, 0) + NVL(A.VALOR_FUNDEPEC, 0)
                    + NVL(A.VALOR_FUNDEINFRA, 0))
     FROM ORVIK_PEC.ACERTO A
    WHERE A.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND A.CANCELADO = 0
      AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL2 WHERE AL2.ID_ACERTO = A.ID_ACERTO)
      /*FILTRO2*/))SQL";

const char *const kValorCompra = R"SQL((SELECT ROUND(SUM(I2.PESO_MEDIO * I2.VALOR_ARROBA * I2.QUANTIDADE), 2)
     FROM ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO I2 WHERE I2.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO))SQL";

// Orders with at least one lot price line whose unit value, species of the
// note, discount and net weight are all filled.
const char *const kPrecoCompleto = R"SQL(
  AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE LP JOIN ORVIK_PEC.LOTE_ABATE_PRECO P
                ON P.ID_LOTE_ABATE = LP.ID_LOTE_ABATE
               WHERE LP.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                 AND P.VALOR_UNITARIO IS NOT NULL AND P.ID_ESPECIE_GADO_NOTA IS NOT NULL
                 AND P.DESCONTO IS NOT NULL AND P.PESO_LIQUIDO IS NOT NULL))SQL";

QString SqlFaturamentoLista()
{
    return QString::fromUtf8(R"SQL(SELECT * FROM (
SELECT /*3320*/ O.*, CASE WHEN O.QUANTIA_NOTAS > 0 THEN 'C' ELSE 'R' END AS SITUACAO_OC FROM (
SELECT C.ID_ORDEM_COMPRA_GADO AS "Número Ordem Compra",
       C.DATA_COMPRA AS "Data",
       C.DATA_ABATE AS "Data Abate",
       A.CODIGO_ENTIDADE AS "Código Assessor", A.NOME AS "Assessor Pecuário",
       P.CODIGO_ENTIDADE AS "Código Pecuarista", P.NOME AS "Pecuarista",
       CASE PC.PREVIDENCIA_CONTRIBUICAO WHEN 'I' THEN 'Contribuinte Individual'
            WHEN 'S' THEN 'Segurado Especial' ELSE 'Não Informado' END AS PREVIDENCIA,
       C.USUARIO AS "Comprador",
       PR.DISTANCIA_TERRA AS "Distância Terra", PR.DISTANCIA_ASFALTO AS "Distância Asfalto",
       PR.DISTANCIA_TERRA + PR.DISTANCIA_ASFALTO AS "Distância Total",
       )SQL") + QString::fromUtf8(kValorCompra) + QString::fromUtf8(R"SQL( AS "Valor Total Compra",
       )SQL") + QString::fromUtf8(kValorAcerto) + QString::fromUtf8(R"SQL( AS "Valor Total Acerto",
       C.SITUACAO AS "Situação",
       SUBSTR(PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(C.SITUACAO), 1, 10) AS "Descrição Situação",
       C.CODIGO_EMPRESA AS "Empresa",
       C.ID_PROPRIEDADE_RURAL, PR.DESCRICAO AS "Propriedade Rural",
       C.ID_ENTIDADE_ACESSOR, C.ID_ENTIDADE_PROPRIETARIO,
       C.QUANTIDADE_CAMINHAO AS "Quantidade Caminhão", C.DATA_EMBARQUE AS "Data Embarque",
       C.PESAR_BALANCA AS "Pesar Balança", C.PESO_MORTO AS "Peso Morto",
       C.FUNRURAL_LIVRE AS "Funrural",
       C.OBSERVACAO AS "Observação",
       CI.DESCRICAO AS "Cidade", CI.UF,
       C.ALIQUOTA_ICMS, C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO, C.REDUCAO_ICMS, C.VALOR_ICMS,
       C.VALOR_FUNRURAL, C.ALIQUOTA_FUNRURAL, C.DATA_APROVACAO, C.USUARIO_APROVACAO, C.DATA_EMISSAO,
       C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO, C.KM_FRETE, C.VALOR_TOTAL_FRETE, C.TOTAL_PAUTA, C.CABECA,
       C.ID_LINHA_PRODUCAO,
       CASE C.TIPO_FRETE WHEN 'C' THEN 'F' WHEN 'P' THEN 'C' END AS TIPO_FRETE,
       (SELECT COUNT(*) FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR NP
         WHERE NP.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) AS QUANTIA_NOTAS,
       (SELECT COUNT(*) FROM ORVIK_PEC.CARCACA_PESAGEM CP JOIN ORVIK_PEC.LOTE_ABATE LC
            ON LC.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
         WHERE LC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND CP.MODIFICADO = 1) AS QUANTIDADE_CARCACAS,
       C.COMPRA_TRANSFERENCIA,
       (SELECT COUNT(*) FROM ORVIK_PEC.ACERTO AC
         WHERE AC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) AS ORDENS_COMPRA,
       (SELECT NVL(SUM(AV.VALOR_LIQUIDO), 0)
          FROM ORVIK_PEC.LOTE_ABATE LV
          JOIN ORVIK_PEC.ACERTO_LOTE ALV ON ALV.ID_LOTE_ABATE = LV.ID_LOTE_ABATE
          JOIN ORVIK_PEC.ACERTO AV ON AV.ID_ACERTO = ALV.ID_ACERTO
                                  AND AV.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
         WHERE LV.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) AS VL_LIQUIDO,
       (SELECT COUNT(*) FROM ORVIK_PEC.LOTE_ABATE LQ
         WHERE LQ.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND LQ.DATA_LIBERACAO_FAT IS NOT NULL
           AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE ALQ WHERE ALQ.ID_LOTE_ABATE = LQ.ID_LOTE_ABATE)
           AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE_CURRAL LCQ
                        WHERE LCQ.ID_LOTE_ABATE = LQ.ID_LOTE_ABATE)) AS QTD_LT_ABATE,
       (SELECT COUNT(*) FROM ORVIK_PEC.ACERTO AI JOIN ORVIK_MAT.NOTA_ENTRADA NI
            ON NI.SEQUENCIAL_NOTA_ENTRADA = AI.SEQUENCIAL_NOTA_ENTRADA
         WHERE AI.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND NI.USO_INTERNO = 'I') AS IMPRESSA,
       (SELECT COUNT(*) FROM ORVIK_PEC.ACERTO AN JOIN ORVIK_MAT.NOTA_ENTRADA NN
            ON NN.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
         WHERE AN.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND NN.SITUACAO = 'C') AS CANCELADA,
       C.PARTICIPA_PROGRAMA_BONUS, C.CODIGO_INDICE,
       P.ID_ENTIDADE AS ID_PECUARISTA
  FROM ORVIK_PEC.ORDEM_COMPRA_GADO C
  LEFT JOIN ORVIK_VEN.ENTIDADE A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR
  LEFT JOIN ORVIK_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN LATERAL (SELECT PC1.PREVIDENCIA_CONTRIBUICAO FROM ORVIK_PEC.PECUARISTA PC1
                      WHERE PC1.ID_ENTIDADE = P.ID_ENTIDADE ORDER BY PC1.ID_PECUARISTA LIMIT 1) PC ON TRUE
  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE
)SQL") + QString::fromUtf8(kCondicoes) +
           QString::fromUtf8(R"SQL(
) O
) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Número Ordem Compra")SQL");
}

QString SqlFaturamentoTotalOrdemCompra()
{
    // Each item of a listed order counts once (the species filter keeps only
    // that species' items), whatever the number of its lots and price lines.
    return QString::fromUtf8(R"SQL(SELECT /*3320*/ COUNT(DISTINCT C.ID_ORDEM_COMPRA_GADO) AS QUANTIDADE,
       SUM(CASE WHEN E.SEXO = 'M' THEN I.QUANTIDADE END) AS "TOTAL BOI",
       SUM(CASE WHEN E.SEXO = 'F' THEN I.QUANTIDADE END) AS "TOTAL VACA",
       ROUND(SUM(CASE WHEN PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(C.CODIGO_EMPRESA) = '@'
                      THEN I.PESO_MEDIO / 15 ELSE I.PESO_MEDIO END * I.VALOR_ARROBA * I.QUANTIDADE), 2)
         AS "TOTAL REAIS"
  FROM ORVIK_PEC.ORDEM_COMPRA_GADO C
  LEFT JOIN ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                                             AND (:ID_ESPECIE_GADO = 0 OR NVL(I.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO)
  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
)SQL") + QString::fromUtf8(kCondicoes) + QString::fromUtf8(kPrecoCompleto);
}

QString SqlFaturamentoTotalGeral()
{
    return QString::fromUtf8(R"SQL(SELECT /*3320*/ SUM(T.VALOR_TOTAL_COMPRA) AS VALOR_TOTAL_COMPRA,
       SUM(T.VALOR_TOTAL_ACERTO) AS VALOR_TOTAL_ACERTO
  FROM (
SELECT )SQL") + QString::fromUtf8(kValorCompra) + " AS VALOR_TOTAL_COMPRA,\n       " +
           QString::fromUtf8(kValorAcerto) + QString::fromUtf8(R"SQL( AS VALOR_TOTAL_ACERTO
  FROM ORVIK_PEC.ORDEM_COMPRA_GADO C
)SQL") + QString::fromUtf8(kCondicoes) + QString::fromUtf8(kPrecoCompleto) + "\n) T";
}

} // namespace antigo

struct Busca {
    bool marcadores;   // only orders with producer notes and ordinary settlements
    int especie;
    int abate;         // the slaughter date filter
};

class FaturamentoSqlTest : public settlement::testing::FaturamentoFixture {
protected:
    // Every row of `modelo` under `b`, each as its columns' texts.
    QList<QStringList> linhas(const QString &modelo, const Busca &b)
    {
        QString sql = modelo;
        if (b.marcadores) {
            sql.replace(QStringLiteral("/*FILTRO2*/"), settlement::FiltroAcertoComum());
            sql.replace(QStringLiteral("/*FILTRO*/"), settlement::FiltroNotasProdutor());
        }
        Query q;
        q.SQL.SetText(sql);
        q.ParamByName("EMPRESA").SetAsFloat(1);
        const char *situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
        for (int i = 0; i < 6; ++i)
            q.ParamByName(QString("SITUACAO%1").arg(i + 1)).SetAsString(situacoes[i]);
        for (const char *n : {"ORDEM_COMPRA", "FECHAMENTO", "EMISSAO", "ASSESSOR", "PROPRIETARIO", "ID_ORDEM_COMPRA_GADO"})
            q.ParamByName(n).SetAsInteger(0);
        q.ParamByName("ABATE").SetAsInteger(b.abate);
        q.ParamByName("ID_ESPECIE_GADO").SetAsFloat(b.especie);
        q.ParamByName("DATA_INICIO").SetAsDate(QDate::currentDate().addDays(-1));
        q.ParamByName("DATA_FIM").SetAsDate(QDate::currentDate().addDays(1));
        q.Open();
        QList<QStringList> out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << q.Fields(i).FieldName + u'=' + (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
            out << l;
        }
        return out;
    }

    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        // 1: two species, a cancelled settlement, one without a lot, one not
        //    ordinary, one with Funrural, Fundepec and Fundeinfra; notes printed
        //    for internal use and cancelled.
        ordem(1);
        item(1, 1, 1, 10, 450.5, 301.37);
        item(2, 1, 2, 7, 380.25, 288.11);
        preco(1, 1);
        acerto(11, 1, 1000.55, true, "F", true);
        acerto(12, 1, 500.10, true, "C");
        acerto(13, 1, 250.33, false);
        acerto(14, 1, 99.99, true);
        acerto(15, 1, 10.01, true, "F");
        exec("UPDATE orvik_pec.acerto SET cancelado = 1 WHERE id_acerto = 12;"
             "UPDATE orvik_pec.acerto SET situacao_acerto = 'R' WHERE id_acerto = 14;"
             "UPDATE orvik_pec.acerto SET valor_funrural = 23.17, valor_fundepec = 2.05, valor_fundeinfra = 1.11 "
             "WHERE id_acerto = 11");
        // 2: two lots (one not released, with a pen), one settlement linked to
        //    both and its net value counted once per lot; changed carcasses.
        ordem(2);
        item(3, 2, 1, 3, 500, 299.99);
        exec("INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate) "
             "VALUES (202, 2, 1, CURRENT_DATE);"
             "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, peso1, peso2, "
             "modificado) VALUES (2021, 202, 1, 120, 121, 1), (2022, 2, 1, 120, 121, 1), (2023, 2, 1, 1, 1, 0);"
             "INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, numero_curral) "
             "VALUES (1, 2, 'C1'), (2, 202, 'C2');"
             "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, valor_unitario, "
             "id_especie_gado_nota, desconto, peso_liquido) VALUES (22, 202, 300, 1, NULL, 250)");
        acerto(21, 2, 1234.56, true);
        exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (212, 21, 202)");
        // 3: no producer note, a settlement of order 2 linked to its lot; the
        //    value of the purchase is rounded once, over its items (0.125 each).
        ordem(3, false);
        item(4, 3, 2, 4, 410, 280.5);
        item(5, 3, 1, 1, 0.5, 0.25);
        item(6, 3, 1, 1, 0.5, 0.25);
        preco(3, 3);
        exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (213, 21, 3)");
        acerto(31, 3, 77.7, true, "C", true);
        // 4: no items, no settlement, two producer notes, slaughtered ten days ago.
        ordem(4);
        exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate, "
             "numero_nota) VALUES (44, 4, 4, '44');"
             "UPDATE orvik_pec.ordem_compra_gado SET data_abate = CURRENT_DATE - 10 WHERE id_ordem_compra_gado = 4");
        preco(4, 4);
        // 5: lot not released (never listed); 6: of another company.
        ordem(5);
        exec("UPDATE orvik_pec.lote_abate SET data_liberacao_fat = NULL WHERE id_lote_abate = 5");
        ordem(6);
        exec("UPDATE orvik_pec.ordem_compra_gado SET codigo_empresa = 2 WHERE id_ordem_compra_gado = 6");
    }
};

TEST_F(FaturamentoSqlTest, ListAndTotalsReadAsTheirPerOrderTexts)
{
    const struct {
        const char *nome;
        QString antigo, novo;
    } textos[] = {{"lista", antigo::SqlFaturamentoLista(), settlement::SqlFaturamentoLista()},
                  {"total", antigo::SqlFaturamentoTotalOrdemCompra(), settlement::SqlFaturamentoTotalOrdemCompra()},
                  {"geral", antigo::SqlFaturamentoTotalGeral(), settlement::SqlFaturamentoTotalGeral()}};
    const Busca buscas[] = {{false, 0, 0}, {true, 0, 0}, {true, 2, 0}, {false, 1, 1}, {true, 0, 1}};
    for (const auto &t : textos)
        for (const Busca &b : buscas) {
            SCOPED_TRACE(QString("%1 marcadores=%2 especie=%3 abate=%4").arg(t.nome).arg(b.marcadores).arg(b.especie)
                             .arg(b.abate).toStdString());
            const QList<QStringList> antes = linhas(t.antigo, b);
            EXPECT_FALSE(antes.isEmpty());
            EXPECT_EQ(linhas(t.novo, b), antes);
        }
    // The fixture reaches the cases: the unfiltered list holds four orders.
    EXPECT_EQ(linhas(settlement::SqlFaturamentoLista(), {false, 0, 0}).size(), 4);
}

} // namespace
