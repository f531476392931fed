// The conference reports of documents the manager cannot print yet, read
// back from their PDF text: the DACTE conference (one page per CT-e, its own
// driver, insurance and cargo), the bill typed by hand with its tariff row,
// and the service-note conference.
#include "edoc/tests/EdocTest.h"
#include "edoc/tests/TextoPdf.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"

#include <QTemporaryDir>

using namespace orvik;
using namespace orvik::testing;

namespace {

// A key of 44 digits with model 55, series 001 and number 000001020. The report prints the number
// with its leading zeros, not as the 1020 stored in the document row.
const QString KNFe = "50261212345678000190550010000010201314159263";

// Each test fills the tables through the small helpers, builds the report from the window's own
// SQL and compares the text of the resulting PDF. Pages are told apart by the form feeds in that
// text.
class ConferenciaTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        // Entity 7 is the sender and 8 the receiver of the CT-es that cte() inserts. The CNPJ is
        // stored with its punctuation, while the report shows only the digits.
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, cidade, uf) VALUES "
             "(7, 'Remetente Sete', 'J', '11.222.333/0001-44', 'Dourados', 'MS'), "
             "(8, 'Destino Oito', 'J', '55.666.777/0001-88', 'Goiânia', 'GO')");
        exec("INSERT INTO orvik_fis.seguradora (id_seguradora, nome) VALUES (1, 'Seguradora Alfa'), "
             "(2, 'Seguradora Beta')");
        // The names in capitals are what the service rows show, not the descriptions.
        exec("INSERT INTO orvik_mat.material (codigo_material, descricao, nome) VALUES (900, 'Frete peso', "
             "'FRETE PESO'), (901, 'Pedagio', 'PEDÁGIO')");
    }
    void cte(int id, int numero, int tipo = 0)
    {
        // Type 0 is a normal CT-e and 1 a complement. The CT-es differ only in id, number and
        // type, so other differences between the sheets come from the detail tables.
        exec(QString("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, tipo_cte, "
                     "modelo, data_emissao, id_entidade_remetente, id_entidade_destinatario, tomador_papel) VALUES "
                     "(%1, 1, %2, '1', 'D', %3, '57', TIMESTAMP '2026-08-03 08:30:00', 7, 8, 0)")
                 .arg(id)
                 .arg(numero)
                 .arg(tipo));
    }
    void componentes(int id, double frete, double pedagio)
    {
        // One call fills two rows: arg replaces both occurrences of %1 with the same id.
        exec(QString("INSERT INTO orvik_fis.cte_componente (id_cte, codigo_material, valor) VALUES (%1, 900, %2), "
                     "(%1, 901, %3)")
                 .arg(id)
                 .arg(frete)
                 .arg(pedagio));
    }
    void carga(int id, const QString &unidade, double quantidade)
    {
        // The unit code decides how the quantity counts in the tariff: 01 is kilograms, 02 tonnes
        // and 03 units.
        exec(QString("INSERT INTO orvik_fis.cte_carga (id_cte, codigo_unidade, tipo_medida, quantidade) VALUES "
                     "(%1, '%2', 'PESO BRUTO', %3)")
                 .arg(id)
                 .arg(unidade)
                 .arg(quantidade));
    }
    // The report of key 5 (manual false) or 25, as its PDF reads.
    QString dacte(bool manual)
    {
        Query ctes, documentos, servicos, veiculos;
        for (Query *q : {&ctes, &documentos, &servicos, &veiculos})
            q->RequestLive = false;
        // Only the query of the CT-es is opened here. The other three get their SQL and are handed
        // over closed, since their rows depend on the CT-e being printed.
        ctes.SQL.Assign({TF_eDoc::sqlDacteConferencia()});
        ctes.ParamByName("MANUAL").SetAsInteger(manual ? 1 : 0);
        documentos.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlDocDacte)});
        servicos.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlServicoDacte)});
        veiculos.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlDacteTransportador)});
        ctes.Open();
        auto relatorio = TF_eDoc::relatorioDacteConferencia(ctes, documentos, servicos, veiculos, manual);
        // The queries are locals of this function, so the PDF has to be written and read before it
        // returns. The two file names keep the reports apart when one test asks for both.
        return textoPdf(*relatorio, pasta.filePath(manual ? "rct.pdf" : "dacte.pdf"));
    }

    QTemporaryDir pasta;
};

// Joining a CT-e with several drivers or documents could repeat its sheet, and the rows of one
// CT-e could stay on the next. The data gives each CT-e different details, so a repeated page or a
// foreign value is noticed.
TEST_F(ConferenciaTest, DacteShowsEachCteOnceOnItsOwnSheetWithItsOwnDriverInsuranceAndCargo)
{
    // 101 without driver, insured, with cargo; 102 with two drivers; 103 a
    // complement (its cargo is not shown), with another insurer; 104 typed by hand.
    cte(101, 5001);
    cte(102, 5002);
    cte(103, 5003, 1);
    cte(104, 5004);
    exec("INSERT INTO orvik_fis.cte_motorista (id_cte, nome, cpf) VALUES (102, 'João Motorista', '111'), "
         "(102, 'Pedro Segundo', '222'), (103, 'Ana Terceira', '333')");
    exec("INSERT INTO orvik_fis.cte_seguro (id_cte, id_seguradora, responsavel_seguro, numero_averbacao) VALUES "
         "(101, 1, 4, 'AV-101'), (103, 2, 5, 'AV-103')");
    carga(101, "01", 1500.5);
    carga(103, "01", 777.25);
    // An electronic note with a key and a paper note without one. They are shown in different
    // ways: the first by its key, the second by the sender's CNPJ and 2/123.
    exec("INSERT INTO orvik_fis.cte_documento (id_cte, modelo, serie, numero_documento, chave_acesso) VALUES "
         "(101, 55, '1', '1020', '" + KNFe + "'), (101, 1, '2', '123', NULL)");
    exec("INSERT INTO orvik_fis.cte_veiculo (id_cte, placa, uf_placa) VALUES (102, 'ABC1D23', 'MS')");
    // The reports take their documents from these numbered lists, which do not belong to the
    // fixture. They are emptied first, as ids left in them would add pages.
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    for (int id : {101, 102, 103})
        InsereClausulaIn(5, double(id));
    InsereClausulaIn(25, 104.0);

    const QString texto = dacte(false);
    const QStringList paginas = texto.split('\f', Qt::SkipEmptyParts);
    // One page for each id in list 5, although 102 has two drivers and 101 two documents. The loop
    // below indexes the pages, so a wrong count stops here.
    ASSERT_EQ(paginas.size(), 3) << texto.toStdString();
    // The second list holds what belongs to another sheet or must be left out: the second driver
    // of 102, and the cargo 777,2500 of the complement 103. 102 has no insurance, so even the word
    // Seguradora must be missing.
    const struct {
        const char *numero, *folha;
        QStringList tem, naoTem;
    } casos[] = {
        {"5001", "1/1", {"Seguradora Alfa", "Emitente do CT-e", "AV-101", "1500,5000",
                         "CHAVE: " + KNFe + " NF 000001020", "11222333000144", "2/123"},
         {"Seguradora Beta", "João"}},
        {"5002", "1/2", {"João Motorista", "ABC1D23"}, {"Pedro Segundo", "Seguradora", "1500,5000"}},
        {"5003", "1/3", {"Seguradora Beta", "Tomador de Serviço", "AV-103", "Ana Terceira"}, {"777,2500", "Seguradora Alfa"}},
    };
    for (int i = 0; i < 3; ++i) {
        const auto &c = casos[i];
        SCOPED_TRACE(c.numero);
        const QString &p = paginas[i];
        EXPECT_TRUE(p.contains(c.numero)) << p.toStdString();
        EXPECT_TRUE(p.contains(c.folha));
        for (const QString &t : c.tem)
            EXPECT_TRUE(p.contains(t)) << t.toStdString();
        for (const QString &t : c.naoTem)
            EXPECT_FALSE(p.contains(t)) << t.toStdString();
        // The words of the mark are looked for one by one, so the result does not depend on how
        // the text reader joins its lines.
        for (const char *marca : {"DACTE", "Documento", "sem", "Valor Fiscal"})
            EXPECT_TRUE(p.contains(marca)) << marca;
        EXPECT_FALSE(p.contains("TARIFA"));
    }
    EXPECT_FALSE(texto.contains("5004"));
    // The NF-e document shows its key only; the paper note its issuer and series/number.
    EXPECT_FALSE(paginas[0].contains("1/1020"));

    const QString manual = dacte(true);
    // A page ends with a form feed, so a single one means a single page.
    EXPECT_EQ(manual.count('\f'), 1) << manual.toStdString();
    EXPECT_TRUE(manual.contains("5004"));
    EXPECT_TRUE(manual.contains("Conhecimento Transporte"));
    EXPECT_TRUE(manual.contains("TARIFA"));
    EXPECT_TRUE(manual.contains("1/1"));
    EXPECT_FALSE(manual.contains("DACTE"));
    EXPECT_FALSE(manual.contains("5001"));

    auto *w = CreateForm<TF_eDoc>();
    // temDocumentos follows the lists as they are at the time of the call: emptying list 25
    // changes the answer of a window that already exists.
    EXPECT_TRUE(w->conferenciaCTe.temDocumentos());
    EXPECT_TRUE(w->conferenciaCTeManual.temDocumentos());
    LimpaClausulaIn(25);
    EXPECT_FALSE(w->conferenciaCTeManual.temDocumentos());
    w->Free();
}

// The components always total 300 + 200 = 500. Each cargo line gives its own tariff, 500 divided
// by its thousands of kilograms or its tonnes, and these are added up. 2000 kg give 500 / 2 = 250
// and 5 t give 500 / 5 = 100, together 350; dividing by the joint weight of 7 would give about 71.
TEST_F(ConferenciaTest, TariffRowDividesTheComponentsByTheCargoInKilogramThousandsOrTonnes)
{
    const struct {
        const char *caso;
        QList<QPair<QString, double>> cargas;
        double tarifa;
    } casos[] = {
        {"no cargo line", {}, 0},
        {"units only", {{"03", 40}}, 0},
        {"kilograms in thousands", {{"01", 2000}}, 250},
        {"kilograms and tonnes summed", {{"01", 2000}, {"02", 5}}, 350},
        {"a line without quantity", {{"01", 0}, {"02", 5}}, 100},
    };
    int id = 200;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The ids run from 201 to 205 and serve as document numbers too. The parameter ID_CTE
        // keeps the rows of earlier cases out of the query.
        ++id;
        cte(id, id);
        componentes(id, 300, 200);
        for (const auto &[unidade, quantidade] : c.cargas)
            carga(id, unidade, quantidade);
        Query servicos;
        servicos.RequestLive = false;
        servicos.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlServicoDacte)});
        servicos.ParamByName("ID_CTE").SetAsInteger(id);
        servicos.Open();
        QStringList nomes;
        for (; !servicos.Eof(); servicos.Next())
            nomes << servicos.FieldByName("DESCRICAO_TIPO_DESPESA").AsString();
        EXPECT_EQ(nomes, (QStringList{"FRETE PESO", "PEDÁGIO", "TARIFA"}));
        // The loop has left the cursor past the end. TARIFA is the last row, as the list of names
        // has just shown.
        servicos.Last();
        EXPECT_NEAR(servicos.FieldByName("VALOR").AsFloat(), c.tarifa, 1e-6);
    }
}

// Two notes with one item each must give two pages, each with its own item only. Provider and
// taker have to appear on both.
TEST_F(ConferenciaTest, ServiceNoteConferenceShowsProviderTakerServicesAndInvoices)
{
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa) VALUES (300, 1), (310, 1)");
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
         "sequencial_nota_saida, numero_documento, serie, especie, data_emissao, id_entidade, razao_social) VALUES "
         "(30, 1, 'D', 1, 300, '77', '1', 'NFSE', DATE '2026-12-02', 8, 'Destino Oito'), "
         "(31, 1, 'D', 1, 310, '78', '1', 'NFSE', DATE '2026-12-02', 8, 'Destino Oito')");
    exec("INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, codigo_produto, descricao, unidade_medida, quantidade, "
         "valor_unitario, total_item, numero_item) VALUES (30, 501, 'Desossa terceirizada', 'UN', 1, 850, 850, 1), "
         "(31, 502, 'Armazenagem frigorificada', 'UN', 2, 100, 200, 1)");
    LimpaClausulaIn(5);
    InsereClausulaIn(5, 30.0);
    InsereClausulaIn(5, 31.0);
    Query notas, itens, faturas;
    for (Query *q : {&notas, &itens, &faturas})
        q->RequestLive = false;
    // As with the DACTE, the query of the notes is opened here and those of items and invoices are
    // handed over closed.
    notas.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlDanfeConferenciaNFSe)});
    itens.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlDanfeConferenciaItem)});
    faturas.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlDanfeConferenciaFatura)});
    notas.Open();
    // Checked before printing, so that a fault in the list or the query is not taken for one in
    // the page layout.
    ASSERT_EQ(notas.RecordCount(), 2);
    const QString texto = textoPdf(*TF_eDoc::relatorioNFSeConferencia(notas, itens, faturas), pasta.filePath("nfse.pdf"));
    const QStringList paginas = texto.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), 2) << texto.toStdString();
    for (const QString &p : paginas)
        for (const char *t : {"Prestador de Serviços", "Tomador de Serviços", "Destino Oito", "Frigorífico Um"})
            EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
    // The amount is printed with a decimal comma and two places. The other note's item must not
    // show here, which would mean the items were not limited to the current note.
    EXPECT_TRUE(paginas[0].contains("Desossa terceirizada") && paginas[0].contains("850,00"));
    EXPECT_FALSE(paginas[0].contains("Armazenagem"));
    EXPECT_TRUE(paginas[1].contains("Armazenagem frigorificada"));
}

} // namespace
