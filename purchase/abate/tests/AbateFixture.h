#pragma once
// The slaughter windows over the lots fixture: weight classes of the two
// species for company 1 (and one of company 2 that must never be taken), the
// carcass qualities with the generated one (24) and the generated
// typification (54), and helpers to run a window inside the order editor.
#include "purchase/tests/LotesFixture.h"

#include "framework/report/Report.h"
#include "framework/report/tests/ReportTestUtil.h"

#include <QTemporaryDir>

namespace purchase::testing {

class AbateTest : public LotesTest {
protected:
    void SetUp() override
    {
        LotesTest::SetUp();
        exec(R"SQL(
UPDATE orvik_pec.classificacao_pesagem SET peso_inicial = 0, peso_final = 300 WHERE id_classificacao_pesagem = 1;
UPDATE orvik_pec.classificacao_pesagem SET peso_inicial = 0, peso_final = 999.99 WHERE id_classificacao_pesagem = 2;
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
  peso_inicial, peso_final, sigla) VALUES
  (3, 1, 71, 'Boi B', 300.001, 999.99, 'BB'), (4, 2, 71, 'Boi Outra Empresa', 0, 9999, 'BO'),
  (5, 1, 71, 'Boi Inativo', 0, 9999, 'BI');
UPDATE orvik_pec.classificacao_pesagem SET ativo = 0 WHERE id_classificacao_pesagem = 5;
INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
  (24, 'Padrão'), (25, 'Magra'), (26, 'Gorda'), (27, 'Extra');
INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES (54, 'Gerada');
UPDATE orvik_pec.lote_abate SET data_abate = CURRENT_DATE, id_linha_producao = 1;
)SQL");
    }

    // Runs `passo` with the editor of order `ordem` on its lots tab.
    void naAbaLotes(int ordem, const std::function<void(TF_OrdemCompraDetalhe &)> &passo)
    {
        if (!lista)
            abre("O");
        noEditor(lista->B_Altera, ordem, [&](TF_OrdemCompraDetalhe &e) {
            abreLotes(e);
            passo(e);
        });
    }

    // The text of a report as pdftotext reads it.
    static QString textoPdf(orvik::report::Report &r, bool layout = true)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("r.pdf");
        r.ExportPdf(pdf);
        return orvik::report::testing::PdfText(pdf, 0, layout);
    }
};

} // namespace purchase::testing
