// The settlement's financial documents: the amounts and days in words (client
// and server alike), the receipt phrase, the documents window from the header
// with its issuer, layouts, copies and Spanish variant, and the checks before it.
#include "DescontoFixture.h"
#include "EditorAcertoFixture.h"

#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/Extenso.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/NumEdit.h"
#include "settlement/DocumentosFinanceiros.h"
#include "settlement/JanelasNotas.h"
#include "settlement/U_RFaturamentoEntrada.h"

#include <QLabel>
#include <QRadioButton>

using namespace orvik;
using namespace orvik::testing;
namespace documentos = settlement::documentos;

namespace {

// The same amounts in words from the client's component and the server's function.
class ExtensoServidorTest : public settlement::testing::FaturamentoFixture {};

TEST_F(ExtensoServidorTest, AmountsInWordsMatchTheComponentAndSpanish)
{
    const TExtenso extenso;
    // Chosen for the joining words, which change with the amount: "mil e cem" takes an "e" before
    // a round hundred while "mil duzentos e trinta e quatro" has none after "mil"; an exact
    // million takes "de" before the currency, 2,500,000 does not. Cents are joined by "e" in
    // Portuguese and by "con" in Spanish.
    const struct {
        double valor;
        const char *portugues;
        const char *espanhol;
    } casos[] = {
        {0.5, "cinquenta centavos", "cincuenta centavos"},
        {1, "um real", "un real"},
        {2.01, "dois reais e um centavo", "dos reales con un centavo"},
        {21.21, "vinte e um reais e vinte e um centavos", "veintiún reales con veintiún centavos"},
        {100, "cem reais", "cien reales"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos",
         "mil doscientos treinta y cuatro reales con cincuenta y seis centavos"},
        {1100, "mil e cem reais", "mil cien reales"},
        {21000, "vinte e um mil reais", "veintiún mil reales"},
        {1000000, "um milhão de reais", "un millón de reales"},
        {2500000, "dois milhões e quinhentos mil reais", "dos millones quinientos mil reales"},
        {1000001, "um milhão e um reais", "un millón un reales"},
    };
    for (const auto &c : casos) {
        // Both languages come back in one row, and the double is cast to numeric because the
        // functions are called with that type. Spanish is checked on the server's side alone; the
        // component is compared with the Portuguese text.
        const QVariantMap r = SelectRow("SELECT orvik.extenso(CAST(:V AS numeric), 1) AS PT,"
                                        " orvik.extenso_espanhol(CAST(:V AS numeric), 1) AS ES",
                                        {{"V", c.valor}});
        // EXPECT lets the loop go on after a mismatch, so the amount is streamed to tell which
        // case failed.
        EXPECT_EQ(extenso.Texto(c.valor).toStdString(), c.portugues) << c.valor;
        EXPECT_EQ(r.value("PT").toString().toStdString(), c.portugues) << c.valor;
        EXPECT_EQ(r.value("ES").toString().toStdString(), c.espanhol) << c.valor;
    }
    // Months from our own tables, blank-padded as the documents print them.
    EXPECT_EQ(SelectValue("SELECT orvik.data_extenso(DATE '2026-03-05')").toString(),
              QString::fromUtf8("05 de MARÇO     de 2026"));
    // True as second argument selects Spanish month names, whose field is one character wider:
    // ENERO and six blanks take 11 characters before "de", MARÇO and five blanks take 10. The
    // blanks are part of the expected text and must not be tidied.
    EXPECT_EQ(SelectValue("SELECT orvik.data_extenso(DATE '2026-01-16', true)").toString(),
              QString::fromUtf8("16 de ENERO      de 2026"));
}

// With one line the phrase is "total" when the running total equals the net value, and otherwise
// blank unless the first copy finds it equal to the note's value. With several lines it is
// "parcial" below the net value and "saldo" once it is reached, alike for both copies.
TEST(DocumentosFinanceiros, ReceiptPhraseByCopyAndTotals)
{
    // q lines, L the net value, the running total and the note's value.
    const struct {
        bool primeira;
        int q;
        // A note of 0 keeps the note's value out of the comparison. In the last case 0.1 + 0.2
        // gives 0.30000000000000004, so an exact equality with 0.3 would miss the closing balance;
        // in cents both are 30.
        double L, valor, nota;
        const char *prefixo;
    } casos[] = {
        {true, 1, 1000, 1000, 0, "total líquido da "},
        {true, 1, 1000, 900, 900, "total líquido da "},   // the note's value matches
        {true, 1, 1000, 900, 950, ""},
        {true, 2, 1000, 400, 0, "parcial do total líquido da "},
        {true, 2, 1000, 1000, 0, "saldo do total líquido da "},
        {false, 1, 1000, 1000, 0, "total líquido da "},
        {false, 1, 1000, 900, 900, ""},   // the second copy looks at the net value only
        {false, 2, 1000, 400, 0, "parcial do total líquido da "},
        {false, 2, 1000, 1000, 0, "saldo do total líquido da "},
        {true, 3, 0.3, 0.1 + 0.2, 0, "saldo do total líquido da "},   // compared in cents
    };
    for (const auto &c : casos)
        EXPECT_EQ(documentos::PrefixoRecibo(c.primeira, c.q, c.L, c.valor, c.nota, false).toStdString(), c.prefixo)
            << c.primeira << ' ' << c.q << ' ' << c.valor;
    // The Spanish flag changes just the ending, "da " becoming "de la factura   " with three
    // trailing blanks; "parcial do total líquido" stays in Portuguese.
    EXPECT_EQ(documentos::PrefixoRecibo(true, 2, 1000, 400, 0, true).toStdString(),
              "parcial do total líquido de la factura   ");
}

TEST(DocumentosFinanceiros, ProducerNoteRunsTruncationAndMask)
{
    // The numbers are sorted first, then consecutive ones collapse into "first a last": 15, 11,
    // 10, 12 becomes the run 10 to 12 and the single 15, joined by "e".
    EXPECT_EQ(TF_RFaturamentoEntrada::ConcatenaNumeros({15, 11, 10, 12}).toStdString(), "10 a 12 e 15");
    EXPECT_EQ(TF_RFaturamentoEntrada::ConcatenaNumeros({7}).toStdString(), "7");
    // Two neighbours already count as a run, so 5 and 6 give "5 a 6" and not "5 e 6".
    EXPECT_EQ(TF_RFaturamentoEntrada::ConcatenaNumeros({3, 5, 6}).toStdString(), "3 e 5 a 6");
    // An empty list must give an empty text, with no stray connector.
    EXPECT_EQ(TF_RFaturamentoEntrada::ConcatenaNumeros({}).toStdString(), "");
    // The third decimal is dropped, not rounded: rounding would give 10.13.
    EXPECT_DOUBLE_EQ(TF_RFaturamentoEntrada::Truncar(10.129), 10.12);
    // Cutting the raw product would leave 28 cents and print 0.28, so the binary error has to be
    // absorbed before the cut.
    EXPECT_DOUBLE_EQ(TF_RFaturamentoEntrada::Truncar(0.29), 0.29);   // 0.29 * 100 is 28.999...
    // A number that already has its dash comes back unchanged, so masking twice does no harm.
    EXPECT_EQ(documentos::MascaraRuc("80012345-6").toStdString(), "80012345-6");
    // Nine bare digits get a dash before the last one, the check digit.
    EXPECT_EQ(documentos::MascaraRuc("800123456").toStdString(), "80012345-6");
    // A Brazilian CNPJ goes through the same function and must keep its own punctuation.
    EXPECT_EQ(documentos::MascaraRuc("12.345.678/0001-95").toStdString(), "12.345.678/0001-95");
}

// Settlement 60 of the order's lot: net 3,000.00 in three lines "C" with
// payables (1,234.56 due 5 January 2027, 765.44 and 1,000.00), its note 4321
// of 10 heads of the group "BOVINOS"; a fourth line "R" and one without a
// payable print nothing. Entity 40 (code 140) is an employee.
class DocumentosTest : public settlement::testing::ItemFaturamentoDetalheTest {
protected:
    void SetUp() override
    {
        // The base rows have to exist first: the UPDATEs below change existing records, and an
        // UPDATE that matches nothing raises no error, so the wrong order would surface far from
        // here.
        ItemFaturamentoDetalheTest::SetUp();
        // Line ids 3, 2, 1 run against the due dates, so printing the highest id first puts
        // January first. The three amounts add up to the net value, 1,234.56 + 765.44 + 1,000.00 =
        // 3,000.00, which the receipt phrases depend on. Due days 5, 16 and 31 give each page a
        // different day in words. Parents are inserted before the rows that refer to them.
        exec(R"SQL(
UPDATE orvik_fis.empresa SET cgc = '12.345.678/0001-95', inscricao_estadual = '10.123.456-7', endereco = 'Rodovia GO-164',
  numero = 'km 3', cidade = 'Nova Crixás', cep = '76520-000', fone = '(62) 3333-4444' WHERE codigo_empresa = 1;
UPDATE orvik_pec.parametros SET sequencial_grupo_icms = 1, modelo_npr = 0 WHERE codigo_empresa = 1;
INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0);
INSERT INTO orvik_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'BOVINOS');
UPDATE orvik_pec.especie_gado SET id_grupo_especie = 1;
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade)
  VALUES (1, 1, 1, 10);
UPDATE orvik_fin.indice SET cifra = 'R$' WHERE codigo_indice = 1;
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, situacao,
  origem, data_emissao, total_produtos, valor_total, id_propriedade_rural, codigo_indice)
  VALUES (900, 1, 700, 4321, 'I', 'F', DATE '2026-12-18', 3000, 3000, 100, 1);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido, situacao_acerto,
  id_propriedade_rural, sequencial_nota_entrada, encerrado) VALUES (60, 1, CURRENT_DATE, 3000, 3000, 'C', 100, 900, 0);
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (60, 60, 1);
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, tipo_nota)
  VALUES (60, 60, 900, 'P');
INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade)
  VALUES (1, 900, 1, 10);
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_emissao, data_vencimento, valor,
  codigo_indice, sequencial_nota_entrada, codigo_fornecedor) VALUES
  (801, 1, DATE '2026-12-18', DATE '2027-01-05', 1234.56, 1, 900, 700),
  (802, 1, DATE '2026-12-18', DATE '2027-02-16', 765.44, 1, 900, 700),
  (803, 1, DATE '2026-12-18', DATE '2027-03-31', 1000, 1, 900, 700);
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor, situacao_pagamento,
  sequencial_titulo_pagar, sequencial_nota_entrada) VALUES
  (3, 60, DATE '2027-01-05', 1234.56, 'C', 801, 900),
  (2, 60, DATE '2027-02-16', 765.44, 'C', 802, 900),
  (1, 60, DATE '2027-03-31', 1000, 'C', 803, 900),
  (4, 60, DATE '2027-03-31', 50, 'R', NULL, 900),
  (5, 60, DATE '2027-03-31', 50, 'C', NULL, 900);
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, endereco, numero)
  VALUES (40, 140, 'Emitente Quarenta', 1, 'F', '987.654.321-00', 'Rua Um', '10');
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (70, 7, 'Funcionário');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (40, 70);
)SQL");
    }

    // The documents window from the header's "Documentos Financeiros";
    // `passo` runs in it while it shows.
    void documentosDoAcerto(const std::function<void(TF_RFaturamentoEntrada &)> &passo)
    {
        abre();
        // The button works on the current settlement, so the record is located before the click. A
        // failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 60));
        ModalScript modal;
        // Queued before the click because the click does not return until the modal window closes.
        modal.then([&](QDialog &d) {
            passo(static_cast<TF_RFaturamentoEntrada &>(d));
            // A failed ASSERT inside `passo` returns from that lambda alone, so the window may
            // still be open here; closing it lets the modal loop end instead of hanging the test.
            if (d.isVisible())
                d.done(mrCancel);
        });
        cabecalho->SpeedButton8->Click();
        // Guards against a silent pass: had the window not opened, `passo` and its expectations
        // would never have run.
        EXPECT_EQ(modal.shown().size(), 1u);
    }

    // Each page's texts of the report `f` previews ("&Visualiza"); none when no preview showed.
    static std::vector<QStringList> visualiza(TF_RFaturamentoEntrada &f, const QString &figura = {})
    {
        std::vector<QStringList> paginas;
        ModalScript preview;
        preview.then([&](QDialog &d) {
            // The reference cast throws if the dialog shown is not the preview, so another window
            // cannot be read as one.
            auto &p = dynamic_cast<TF_Preview &>(d);
            // Texts are copied out while the preview is open, since the pages are reached through
            // its viewer.
            for (int i = 0; i < p.ppViewer1->Pages()->PageCount(); ++i)
                paginas.push_back(p.ppViewer1->Pages()->PageTexts(i));
            // A picture is saved for named figures only, and it shows just the first page.
            if (!figura.isEmpty())
                SavePicture(p.ppViewer1->Pages()->RenderPage(0, 80), figura);
            d.done(mrCancel);
        });
        // Returns after the script has closed the preview, so `paginas` is complete by the next
        // line, or still empty if no preview came up.
        f.B_Visualiza->Click();
        return paginas;
    }

    // Compares whole text items, not substrings: blanks and padding count, and a sentence printed
    // in pieces has to be looked up piece by piece. For a part of a longer text the tests join the
    // page first.
    static bool tem(const QStringList &pagina, const QString &texto) { return pagina.contains(texto); }
};

TEST_F(DocumentosTest, PromissoryNotesOnePagePerLineWithBothCopiesAndIssuer)
{
    documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
        SavePicture(&f, "documentos_financeiros");
        EXPECT_FALSE(f.rbNotaPromissoria->isChecked() || f.rbNotaPromissoriaRural->isChecked() || f.rbRecibo->isChecked());
        // Visibility is asked relative to the form, so the answer reflects the group's own state.
        // The issuer group stays hidden until the promissory note is chosen.
        EXPECT_FALSE(f.GB_Emitente->isVisibleTo(&f));
        f.rbNotaPromissoria->click();
        EXPECT_TRUE(f.GB_Emitente->isVisibleTo(&f));

        // A code that is not an employee's is refused; an employee is accepted.
        MessageScript mensagens;
        mensagens.answerDefaults();
        f.edtEmitente->SetValue(110);
        // The exit handler does the lookup and is called directly, because setting the value from
        // code moves no focus.
        f.edtEmitenteExit(f.edtEmitente);
        // ASSERT, because the next line indexes the first message.
        ASSERT_EQ(mensagens.shown().size(), 1u);
        EXPECT_EQ(mensagens.shown()[0].text, QString::fromUtf8("O Código selecionado não é um funcionário válido! "));
        EXPECT_TRUE(f.lblEmitente->text().isEmpty());
        EXPECT_TRUE(f.emitente.nome.isEmpty());
        // The lookup goes by the entity's code, 140, and not by its id, 40.
        f.edtEmitente->SetValue(140);
        f.edtEmitenteExit(f.edtEmitente);
        EXPECT_EQ(f.lblEmitente->text(), "Emitente Quarenta");

        const auto paginas = visualiza(f, "nota_promissoria");
        // Lines "C" with a payable only, highest line first.
        ASSERT_EQ(paginas.size(), 3u);
        for (const QStringList &p : paginas) {
            for (const char *t : {"1ª Via", "2ª Via", "Cópia", "Nota Promissória ", "Não Negociável",
                                  "Emitente Quarenta", "987.654.321-00", "Rua Um 10"})
                EXPECT_TRUE(tem(p, QString::fromUtf8(t))) << t;
        }
        const QStringList &primeira = paginas[0];
        EXPECT_TRUE(tem(primeira, "Cinco"));
        EXPECT_TRUE(tem(primeira, " dia(s) do mes de "));
        EXPECT_TRUE(tem(primeira, "JANEIRO   de 2027"));
        EXPECT_TRUE(tem(primeira, "1.234,56"));
        EXPECT_TRUE(tem(primeira, "(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS)"));
        EXPECT_TRUE(tem(primeira, QString::fromUtf8("Nova Crixás, 18 de DEZEMBRO  de 2026")));
        // Both copies share the page, so the supplier's name is expected twice.
        EXPECT_EQ(primeira.count("Pecuarista Dez"), 2);
        EXPECT_TRUE(tem(paginas[1], "Dezesseis"));
        EXPECT_TRUE(tem(paginas[2], "Trinta e Um"));
    });
}

TEST_F(DocumentosTest, DefaultIssuerIsProposedAndARejectedOneLeavesTheIssuerEmpty)
{
    // Code 130 is not accepted as an employee's, so the configured default goes through the same
    // refusal as a typed code.
    exec("UPDATE orvik.config_orvik SET emitente_default = 130");
    documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
        MessageScript mensagens;
        mensagens.answerDefaults();
        f.rbNotaPromissoria->click();
        ASSERT_EQ(mensagens.shown().size(), 1u);
        // The refused code stays in the field while the issuer's data is empty; printing is still
        // allowed and gives the three pages without an issuer.
        EXPECT_EQ(f.edtEmitente->Value(), 130);
        EXPECT_TRUE(f.emitente.nome.isEmpty());
        const auto paginas = visualiza(f);
        ASSERT_EQ(paginas.size(), 3u);
        EXPECT_FALSE(tem(paginas[0], "Sem Relação"));
    });
    // The window is opened anew so that the changed default is the one proposed.
    exec("UPDATE orvik.config_orvik SET emitente_default = 140");
    documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
        f.rbNotaPromissoria->click();
        EXPECT_EQ(f.lblEmitente->text(), "Emitente Quarenta");
    });
}

TEST_F(DocumentosTest, MissingIcmsGroupWarnsAndPrintsNothing)
{
    exec("UPDATE orvik_pec.parametros SET sequencial_grupo_icms = NULL WHERE codigo_empresa = 1");
    abre();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 60));
    MessageScript mensagens;
    // Set up before the window opens, because the first warning already comes while it is being
    // shown.
    mensagens.answerDefaults();
    ModalScript modal;
    // Starts with a dummy page so that an empty result proves the print was tried and gave
    // nothing; had the window never opened, the dummy would remain and the test fail.
    std::vector<QStringList> paginas = {{"não visto"}};
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_RFaturamentoEntrada &>(d);
        f.rbRecibo->click();
        paginas = visualiza(f);
        d.done(mrCancel);
    });
    cabecalho->SpeedButton8->Click();
    EXPECT_TRUE(paginas.empty());
    // The company's number follows "Empresa" with no blank between them, and the comparison is
    // exact.
    const QString aviso = QString::fromUtf8("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba "
                                            "Faturamento) para a Empresa1.\nPara continuar faça a parametrização "
                                            "necessária.");
    ASSERT_EQ(mensagens.shown().size(), 2u);   // on show and on the print
    EXPECT_EQ(mensagens.shown()[0].text, aviso);
    EXPECT_EQ(mensagens.shown()[1].text, aviso);
}

TEST_F(DocumentosTest, RuralNoteClassicAndContractLayouts)
{
    documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
        f.rbNotaPromissoriaRural->click();
        EXPECT_FALSE(f.chkContrato->isVisibleTo(&f));   // MODELO_NPR 0
        const auto paginas = visualiza(f, "nota_promissoria_rural");
        ASSERT_EQ(paginas.size(), 3u);
        const QStringList &p = paginas[0];
        // The key printed after "Chave:" is the payable's number, 801 for the first page. The
        // sentence is laid out in separate items, hence the fragments.
        for (const char *t : {"   Nota Promissória Rural ", "NOTA PROMISSÓRIA RURAL", "Pecuarista Dez", "4321", "10",
                              "BOVINOS para abate conforme Nota(s) Fiscal(is)", "- a quantia de", "a quantia de",
                              "Nova Crixás - GO", " dia(s) do mes de ", "Frigorífico Um", "12.345.678/0001-95",
                              "Chave:", "801", "(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS)"})
            EXPECT_TRUE(tem(p, QString::fromUtf8(t))) << t;
    });

    exec("UPDATE orvik_pec.parametros SET modelo_npr = 1 WHERE codigo_empresa = 1");
    for (const bool contrato : {false, true}) {
        // Each pass opens a new window, so the contract box is seen unticked before the pass sets
        // it.
        documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
            f.rbNotaPromissoriaRural->click();
            ASSERT_TRUE(f.chkContrato->isVisibleTo(&f));
            EXPECT_FALSE(f.chkContrato->isChecked());
            f.chkContrato->setChecked(contrato);
            const auto paginas = visualiza(f, contrato ? "nota_promissoria_contrato" : QString());
            // One document, of the first line's payable; the contract page when ticked.
            ASSERT_EQ(paginas.size(), contrato ? 2u : 1u);
            // Here the due date is one text item and spelt "mês", unlike the classic layout, which
            // prints the day, the connector "mes" and the month apart.
            EXPECT_TRUE(tem(paginas[0], "Cinco dia(s) do mês de JANEIRO   de 2027"));
            EXPECT_TRUE(tem(paginas[0], "10 (dez) BOVINOS para abate"));
            if (contrato) {
                EXPECT_TRUE(tem(paginas[1], QString::fromUtf8("CAPÍTULO II - DO PREÇO E FORMA DE PAGAMENTO")));
                // The contract lists the three payables together, though the note itself covers
                // just the first. The page is joined because this is a search within a longer
                // text.
                EXPECT_TRUE(paginas[1].join(' ').contains(
                    QString::fromUtf8("05/JAN/2027 - R$ 1.234,56 / 16/FEV/2027 - R$ 765,44 / 31/MAR/2027 - R$ 1.000,00")));
                EXPECT_TRUE(paginas[1].join(' ').contains("NÃO INFORMADO"));
            }
        });
    }
}

TEST_F(DocumentosTest, ReceiptPhrasesAndSpanishVariant)
{
    documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
        f.rbRecibo->click();
        const auto paginas = visualiza(f, "recibo");
        ASSERT_EQ(paginas.size(), 3u);
        // q counts every line (5); the running total reaches the net value on the last page.
        EXPECT_TRUE(tem(paginas[0], QString::fromUtf8("parcial do total líquido da NFF 4321 de 18/12/2026")));
        // The running total goes 1,234.56, then 2,000.00, then 3,000.00, so only the third page
        // reaches the net value and changes from "parcial" to "saldo".
        EXPECT_TRUE(tem(paginas[2], QString::fromUtf8("saldo do total líquido da NFF 4321 de 18/12/2026")));
        EXPECT_EQ(paginas[2].count(QString::fromUtf8("saldo do total líquido da NFF 4321 de 18/12/2026")), 2);
        EXPECT_TRUE(tem(paginas[0], "R$ 1.234,56"));
    });

    // Country 5860: Spanish days, months and amounts; the parent company's block.
    exec("UPDATE orvik.config_orvik SET codigo_pais_empresa = 5860;"
         "UPDATE orvik_fis.empresa SET cgc = '800123456' WHERE codigo_empresa = 2;"
         "INSERT INTO orvik_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1)");
    // Company 1 is now a branch of company 2, so the name and the tax number come from company 2,
    // whose bare 800123456 prints with its dash.
    documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
        f.rbNotaPromissoriaRural->click();
        const auto paginas = visualiza(f, "nota_promissoria_rural_es");
        ASSERT_EQ(paginas.size(), 3u);
        for (const char *t : {"Cinco", " dia(s) del mes de ", "ENERO      de 2027", "Frigorífico Dois", "80012345-6",
                              "(MIL DOSCIENTOS TREINTA Y CUATRO REALES CON CINCUENTA Y SEIS CENTAVOS)"})
            EXPECT_TRUE(tem(paginas[0], QString::fromUtf8(t))) << t;
        // "Cinco" reads the same in both languages; the 16th is what shows that the days are in
        // Spanish.
        EXPECT_TRUE(tem(paginas[1], QString::fromUtf8("Dieciséis")));
    });
    documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
        f.rbNotaPromissoria->click();
        const auto paginas = visualiza(f);
        ASSERT_EQ(paginas.size(), 3u);
        // The promissory note keeps its connector with the Spanish words.
        EXPECT_TRUE(tem(paginas[2], "Treinta y uno"));
        EXPECT_TRUE(tem(paginas[2], " dia(s) do mes de "));
    });
}

TEST_F(DocumentosTest, ChecksBeforeTheDocuments)
{
    // Advances left to deduct stop the window.
    exec("UPDATE orvik_pec.parametros SET obrigatorio_desc_adiantamento = 1 WHERE codigo_empresa = 1;"
         "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, valor)"
         "  VALUES (1, 1, 500)");
    abre();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 60));
    {
        // The inner scope ends both scripts before the second half creates its own, so messages
        // from this check cannot count there.
        MessageScript mensagens;
        mensagens.answerDefaults();
        ModalScript modal;
        cabecalho->SpeedButton8->Click();
        EXPECT_TRUE(modal.shown().empty());
        // ASSERT, because taking the last message of an empty list would be undefined.
        ASSERT_FALSE(mensagens.shown().empty());
        EXPECT_EQ(mensagens.shown().back().text,
                  QString::fromUtf8("ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor "
                                    "total dos Adiantamentos no(s) acerto(s) desta Ordem de Compra!"));
    }
    // The server's validation: another open settlement of the order without its note.
    exec("DELETE FROM orvik_pec.adiantamento_compra_gado;"
         "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido,"
         "  situacao_acerto) VALUES (61, 1, CURRENT_DATE, 0, 0, 'C')");
    // The header is opened again after the data changed, and the settlement has to be located once
    // more.
    abre();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 60));
    MessageScript mensagens;
    mensagens.answerDefaults();
    ModalScript modal;
    // This refusal arrives as an error raised by the click, not as a message box, so it is caught
    // and searched for the server's sentence, which names settlement 61 and not the one selected.
    EXPECT_TRUE(settlement::testing::erro([&] { cabecalho->SpeedButton8->Click(); })
                    .contains(QString::fromUtf8("O Acerto 61 não possui Nota Fiscal de Entrada!")));
    EXPECT_TRUE(modal.shown().empty());
}

} // namespace

namespace {

TEST_F(DocumentosTest, NotePrintRunsTheConfiguredRoutineOrReportsItCannot)
{
    documentosDoAcerto([&](TF_RFaturamentoEntrada &f) {
        // Points the global at the window under test; the routine later receives a form pointer,
        // which has to be this same window.
        F_RFaturamentoEntrada = &f;
        {
            // No routine configured.
            MessageScript m;
            m.answerDefaults();
            f.ImprimeNota(900);
            EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Não foi possível executar a impressão da(s) nota(s)!")});
        }
        // Changed while the window is open, so the setting has to be read at print time. The
        // blanks around the name must be trimmed to find the routine registered without them.
        exec("UPDATE orvik.config_orvik SET imprime_nota_entrada_gado = ' IMPRIME_NOTA_GADO '");
        double impressa = 0;
        TF_RFaturamentoEntrada *formulario = nullptr;
        settlement::RegistraImpressaoNotaGado("IMPRIME_NOTA_GADO", [&](TF_RFaturamentoEntrada *&janela, double nota) {
            formulario = janela;
            impressa = nota;
        });
        // A fresh script, so the failure message caught above is not counted in the check for
        // none.
        MessageScript m;
        f.ImprimeNota(900);
        EXPECT_TRUE(m.texts().isEmpty());
        EXPECT_EQ(impressa, 900);
        EXPECT_EQ(formulario, &f);
        // The registration would outlive this test while its lambda refers to local variables, so
        // it is replaced by null before they go out of scope.
        settlement::RegistraImpressaoNotaGado("IMPRIME_NOTA_GADO", nullptr);
    });
}

} // namespace
