/*
 * Lists the weighed carcasses of one purchase order in a banded grid. The constructor makes the
 * query and its data source first, binds the grid view to that source, then adds the bands and the
 * columns read from kColunas. Captions stay empty until RetranslateUi fills them by position from
 * kBandas and kColunas, so the order of those two tables is what ties the two methods together.
 * The code here neither opens the query nor gives ID_ORDEM_COMPRA_GADO a value.
 */
#include "settlement/C_ConsultaCarcacas.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QCoreApplication>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The left joins keep a carcass that has no species, grade, quality or class, with those columns
// null. NVL keeps the total usable when one half was not weighed: PESO1 120.5 and a null PESO2
// give 120.5, not null. The quoted aliases are the field names kColunas looks up, so rename them
// in both places.
const char *const kCarcacas = R"SQL(SELECT /*3320*/ DISTINCT CP.ID_CARCACA_PESAGEM, CP.ID_LOTE_ABATE,
       E.DESCRICAO AS "Espécie",
       CP.NUMERO_CARCACA1 AS "Número Carcaça1", CP.PESO1 AS "Peso",
       CP.NUMERO_CARCACA2 AS "Número Carcaça2", CP.PESO2 AS "Peso2",
       NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) AS "Total",
       CL.SIGLA, T.DESCRICAO AS "Tipificação", Q.DESCRICAO AS "Qualidade", CL.DESCRICAO AS "Classificação",
       CP.ID_ESPECIE_GADO, CP.ID_TIPIFICACAO_GADO, CP.ID_QUALIDADE_CARCACA, CP.ID_CLASSIFICACAO_PESAGEM
  FROM ORVIK_PEC.CARCACA_PESAGEM CP
  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
  LEFT JOIN ORVIK_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN ORVIK_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA
  LEFT JOIN ORVIK_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND CP.MODIFICADO = 1
 ORDER BY CP.ID_CARCACA_PESAGEM)SQL";

// One grid column. `campo` must match an alias of kCarcacas to the letter, accents included;
// `titulo` is the source text for translation, and `banda` is an index into kBandas.
struct Coluna {
    const char *nome;
    const char *campo;
    const char *titulo;
    int largura;
    int banda;
};

const Coluna kColunas[] = {
    {"cxEspecie", "Espécie", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Espécie"), 120, 0},
    {"cxNumero1", "Número Carcaça1", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Número"), 70, 1},
    {"cxPeso1", "Peso", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Peso 1"), 80, 1},
    {"cxNumero2", "Número Carcaça2", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Número"), 70, 2},
    {"cxPeso2", "Peso2", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Peso2"), 80, 2},
    {"cxTotal", "Total", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Total"), 80, 3},
    {"cxTipificacao", "Tipificação", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Tipificacao"), 110, 3},
    {"cxQualidade", "Qualidade", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Qualidade"), 110, 3},
    {"cxClassificacao", "Classificação", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Classificação"), 110, 3},
};

// Indexed by Coluna::banda. The literal 4 in the loops of the constructor and of RetranslateUi
// must follow the length of this array.
const char *const kBandas[] = {"", QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Carcaça 1"),
                               QT_TRANSLATE_NOOP("TCF_ConsultaCarcacas", "Carcaça 2"), ""};

} // namespace

TCF_ConsultaCarcacas::TCF_ConsultaCarcacas(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_ConsultaCarcacas");
    resize(900, 480);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Consulta Classificação das Carcaças"));

    Q_Carcacas = kit.NewQuery("Q_Carcacas", QString::fromUtf8(kCarcacas), &DS_Carcacas);

    cxGrid1 = kit.Make<TcxGrid>(this, "cxGrid1");
    cxGrid1DBBandedTableView1 = new TcxGridBandedTableView(cxGrid1);
    cxGrid1DBBandedTableView1->setObjectName("cxGrid1DBBandedTableView1");
    cxGrid1DBBandedTableView1->SetDataSource(DS_Carcacas);
    for (int b = 0; b < 4; ++b)
        cxGrid1DBBandedTableView1->AddBand(QString());
    for (const Coluna &c : kColunas) {
        TcxGridColumn *col = cxGrid1DBBandedTableView1->AddColumn(QString::fromUtf8(c.campo), QString(), c.largura);
        col->setObjectName(QLatin1String(c.nome));
        col->SetBand(c.banda);
        col->SetReadOnly(true);
    }
    // The cast is unchecked: it relies on the base form having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(cxGrid1, 1);
    // Has to come after the bands and columns exist, because it reaches them by index.
    RetranslateUi();
}

void TCF_ConsultaCarcacas::RetranslateUi()
{
    TF_Single_Form5::RetranslateUi();
    // A call that arrives before the constructor has made the view stops here, after the base
    // class part.
    if (!cxGrid1DBBandedTableView1)
        return;
    for (int b = 0; b < 4; ++b)
        cxGrid1DBBandedTableView1->Band(b)->SetCaption(
            *kBandas[b] ? QCoreApplication::translate("TCF_ConsultaCarcacas", kBandas[b]) : QString());
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        cxGrid1DBBandedTableView1->Column(i)->SetCaption(
            QCoreApplication::translate("TCF_ConsultaCarcacas", kColunas[i].titulo));
}
