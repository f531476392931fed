// The settlement statement of an order: the values of layouts A and B over
// the lots fixture, before and after a settlement, the currency of the total,
// the e-mail queued with the statement and the lots' weighing sheets, its
// refusals, and the lots tab's button that opens it.
#include "purchase/abate/tests/AbateFixture.h"

#include "framework/db/Field.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/NumEdit.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/RomaneioAbate.h"
#include "purchase/acerto/U_OrdemCompraDetalheRelAdiantamento.h"

#include <QDir>
#include <QTemporaryDir>

using namespace orvik;
using namespace purchase::testing;

namespace {

// Holds at most one statement form per test in `form`. The base fixture supplies the order, its
// lots and the database; this class adds the tax settings, a way to open the form without showing
// it, a settlement on demand and the printed text.
class RelAcertoTest : public AbateTest {
protected:
    // The base SetUp has to run first, because the UPDATEs change rows it is expected to have
    // created and would silently match nothing otherwise. The config_orvik row inserted here is
    // the one the country and layout H tests later update.
    void SetUp() override
    {
        AbateTest::SetUp();
        // Rancher 10 withholds Funrural on revenue at the company's 1.5 %.
        exec(R"SQL(
UPDATE orvik_pec.pecuarista SET destaca_funrural = 1, incidencia_funrural = 'R' WHERE id_entidade = 10;
UPDATE orvik_pec.parametros SET funrural_pessoa_fisica = 1.5, descricao_funrural = 'Funrural' WHERE codigo_empresa = 1;
UPDATE orvik_fis.empresa SET nome_fantasia = 'Frigo Um', cidade = 'Campo Grande', e_mail_comprador = 'compras@frigo.test'
  WHERE codigo_empresa = 1;
INSERT INTO orvik.config_orvik (codigo_pais_empresa) VALUES (55);
)SQL");
    }
    // Frees a form that a failed assertion left open, before the base fixture tears down what the
    // form works on. Tests that free the form themselves must also set `form` to null, or it would
    // be freed twice here.
    void TearDown() override
    {
        if (form)
            form->Free();
        AbateTest::TearDown();
    }

    // Creates the form for order 1 without showing it, so a test has to call PreparaRelatorio
    // itself before reading a query or printing. `informa` 1 deducts the advance passed in
    // `adiantamento`, 0 takes the advances of the settlements. vFILTRA_LOTE_ABATE stays 0, which
    // covers every lot of the order. The previous form must be freed first, since `form` is
    // overwritten.
    TF_OrdemCompraDetalheRelAdiantamento &novo(double informa = 0, double adiantamento = 0)
    {
        form = CreateForm<TF_OrdemCompraDetalheRelAdiantamento>();
        form->vORDEM_COMPRA = 1;
        form->vINFORMA_ADTO = informa;
        form->vVALOR_ADIANTAMENTO = adiantamento;
        return *form;
    }
    // Settles lot 31 with stored amounts that differ from what the lines would give: 2 % of
    // 75776.67 is 1515.53, not 1500. A total showing 1500 therefore proves that the settlement's
    // own value is used and not recalculated. The fixed ids allow one call per test.
    void acerto()
    {
        exec(R"SQL(
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, valor_funrural, aliquota_funrural, valor_despesas,
  valor_adiantamento, valor_fundesa) VALUES (1, 1, 1500, 2, 100, 500, 10);
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 31);
)SQL");
    }
    // Prints the data already prepared, so PreparaRelatorio must come first. Pages in the returned
    // text are separated by a form feed, which the layout B and fetus tests split on.
    QString pdf()
    {
        auto r = form->Relatorio();
        return textoPdf(*r);
    }

    TF_OrdemCompraDetalheRelAdiantamento *form = nullptr;
};

TEST_F(RelAcertoTest, LayoutATotalsBeforeAndAfterTheSettlement)
{
    // Lines of lot 31: 2955.5 kg at 300 and 1000 kg at 250 the arroba (the empty line is left out).
    struct Caso {
        const char *nome;
        bool acertado;
        double informa, adiantamento;
        double funrural, despesas, descontoAdiantamento, fundesa, liquido;
    };
    // The order of the cases matters: the settlement is inserted at the second one and nothing
    // removes it, so the case without a settlement has to stay first.
    const Caso casos[] = {
        // Funrural of each line at 1.5 %; the typed advance.
        {"sem acerto", false, 1, 200, 1136.65, 0, 200, 0, 74440.02},
        // The settlement's Funrural and expenses; a typed advance of 0 deducts nothing.
        {"acertado, adiantamento digitado 0", true, 1, 0, 1500, 100, 0, 10, 74166.67},
        {"acertado, adiantamento dos acertos", true, 0, 0, 1500, 100, 500, 10, 73666.67},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The third case finds the settlement of the second still there; inserting it again would
        // repeat id_acerto 1.
        if (c.acertado && scalar("SELECT COUNT(*) FROM orvik_pec.acerto").toInt() == 0)
            acerto();
        auto &f = novo(c.informa, c.adiantamento);
        f.PreparaRelatorio();
        const Query &t = *f.Q_TotaisA;
        // Prices are per arroba of 15 kg: 2955.5 x 300 / 15 = 59110 and 1000 x 250 / 15 =
        // 16666.6667, together 75776.6667. This total is not rounded to cents, hence the
        // tolerance, while the deductions and the net value are compared as cents.
        EXPECT_NEAR(t.FieldByName("TOTAL_GERAL").AsFloat(), 75776.6667, 1e-6);
        // Without a settlement the tax is the sum of the lines: 1.5 % of 59110 is 886.65 and of
        // 16666.67 is 250.00, giving 1136.65.
        EXPECT_DOUBLE_EQ(t.FieldByName("FUNRURAL").AsFloat(), c.funrural);
        EXPECT_DOUBLE_EQ(t.FieldByName("DESPESAS").AsFloat(), c.despesas);
        EXPECT_DOUBLE_EQ(t.FieldByName("ADIANTAMENTO").AsFloat(), c.descontoAdiantamento);
        EXPECT_DOUBLE_EQ(t.FieldByName("FUNDEPEC_FUNDESA").AsFloat(), c.fundesa);
        // Net value is the total less the four deductions. First case: 75776.67 - 1136.65 - 200 =
        // 74440.02. Last case: 75776.67 - 1500 - 100 - 500 - 10 = 73666.67.
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_TOTAL_GERAL").AsFloat(), c.liquido);
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_MEDIO").AsFloat(), 287.3594);   // total / net weight x 15
        // Lot 31 has four price lines, but the live-weight one and the one without heads do not
        // reach the statement.
        EXPECT_EQ(f.Q_LayoutA->RecordCount(), 2);
        form->Free();
        form = nullptr;
    }
}

TEST_F(RelAcertoTest, CountryAndCurrencyOfTheTotal)
{
    struct Caso {
        const char *pais;
        const char *moeda;
        bool mostraMoeda;
        const char *total;
    };
    // Country 55 prints no currency line, while a null country or another one does. The guarani
    // total has its symbol and no cents, so 74440.02 becomes "GS 74.440". The codes are text
    // because they are pasted into the SQL, which lets NULL stand unquoted.
    const Caso casos[] = {{"55", "Real", false, "74.440,02"},
                          {"NULL", "Real", true, "74.440,02"},
                          {"595", "GUARANI", true, "GS 74.440"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pais);
        exec(QString("UPDATE orvik.config_orvik SET codigo_pais_empresa = %1; UPDATE orvik_fin.indice SET descricao = '%2'")
                 .arg(c.pais, c.moeda));
        // The typed advance of 200 gives the same net value as the unsettled case of the totals
        // test, 74440.02, so the cases here differ just in how it is printed.
        auto &f = novo(1, 200);
        f.PreparaRelatorio();
        const QString texto = pdf();
        EXPECT_TRUE(texto.contains("Acerto")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Pecuarista:"));
        EXPECT_EQ(texto.contains("Moneda:"), c.mostraMoeda) << texto.toStdString();
        EXPECT_TRUE(texto.contains(c.total)) << texto.toStdString();
        form->Free();
        form = nullptr;
    }
}

TEST_F(RelAcertoTest, LayoutBPrintsAPagePerLotWithItsNetValue)
{
    // Lot 32 gets a single line of 600 kg at 300 the arroba, 600 x 300 / 15 = 12000, so its
    // figures cannot be confused with those of lot 31. Price id 7 follows the six of the lots
    // fixture.
    exec(R"SQL(
UPDATE orvik_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 1;
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia, data_abate)
  VALUES (32, 1, 1, 'L32', 2, CURRENT_DATE);
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
  id_tipificacao_gado, id_qualidade_carcaca, quantidade, peso, peso_liquido, valor_unitario)
  VALUES (7, 32, 'M', 1, 1, 1, 2, 600, 600, 300);
)SQL");
    auto &f = novo(1, 0);
    f.PreparaRelatorio();
    EXPECT_EQ(f.Layout(), "B");
    const QString texto = pdf();
    EXPECT_TRUE(texto.contains("Lote / Sequencia:")) << texto.toStdString();
    // Both lots appear although CLAUSULA_IN was not filled, because the form was opened without
    // the lot filter.
    EXPECT_TRUE(texto.contains("L31 / 1") && texto.contains("L32 / 2")) << texto.toStdString();
    // Lot 31: 75776.67 less its lines' Funrural; lot 32: 12000 less 180.
    EXPECT_TRUE(texto.contains("74.640,02")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("11.820,00")) << texto.toStdString();
    // Each lot's page ends with its own quality and age summaries.
    const QStringList paginas = texto.split('\f');
    // Stops the test here if the lots were not split into pages, since at(1) below needs a second
    // page.
    ASSERT_GE(paginas.size(), 2) << texto.toStdString();
    EXPECT_TRUE(paginas.at(0).contains("Resumo por Acabamento de Carcaça")) << paginas.at(0).toStdString();
    // The columns are heads, net weight, share of the lot, kg per head and arrobas per head:
    // 3955.5 / 15 = 263.70 kg and 263.70 / 15 = 17.58. Lot 32 gives 600 / 2 = 300 kg and 20
    // arrobas. A summary over both lots would show 17 heads instead.
    EXPECT_TRUE(paginas.at(0).contains(QRegularExpression("Boa\\s+15\\s+3.955,50\\s+100,00\\s+263,70\\s+17,58")))
        << paginas.at(0).toStdString();
    EXPECT_TRUE(paginas.at(1).contains(QRegularExpression("Boa\\s+2\\s+600,00\\s+100,00\\s+300,00\\s+20,00")))
        << paginas.at(1).toStdString();
    EXPECT_TRUE(paginas.at(1).contains("Resumo por Idade do Animal"));
}

TEST_F(RelAcertoTest, EmailQueuesTheStatementWithTheWeighingSheetOfEachLot)
{
    // The data steers both addresses. The process has no default sender, so the company's buyer
    // address must be used; the rancher's main address is null, so the 'PE' addresses are taken
    // and the 'CO' one is skipped. The message repeats its tag to show that each occurrence is
    // replaced.
    exec(R"SQL(
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia, data_abate)
  VALUES (32, 1, 1, 'L32', 2, CURRENT_DATE), (33, 1, 1, 'L33', 3, CURRENT_DATE);
INSERT INTO orvik.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES (8, 'Acerto', NULL);
INSERT INTO orvik.auto_texto (id_processo_notificacao, assunto, mensagem)
  VALUES (8, 'Acerto <DATA_ABATE> - <NOME_FANTASIA_EMPRESA>/<UF_EMPRESA>', 'Prezado <NOME_PECUARISTA>, <NOME_PECUARISTA>');
UPDATE orvik_ven.entidade SET e_mail = NULL WHERE id_entidade = 10;
INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email)
  VALUES (10, 'PE', 'um@pec.test'), (10, 'CO', 'outro@pec.test'), (10, 'PE', 'dois@pec.test');
)SQL");
    // The test works in an empty folder of its own, so that a file written to the current
    // directory would be noticed by the check at the end of each case.
    QTemporaryDir trabalho;
    const QString antes = QDir::currentPath();
    QDir::setCurrent(trabalho.path());
    // Restores the working directory even when an assertion leaves the test early. It is declared
    // after `trabalho` and so destroyed before it, which means the process has left the temporary
    // folder by the time that folder is deleted.
    struct Volta {
        QString d;
        ~Volta() { QDir::setCurrent(d); }
    } volta{antes};

    // From the lots tab: the two lots chosen (key 1); from the settlement window: every lot of the order.
    struct Caso {
        const char *nome;
        bool soEmail;
        QStringList anexos;
    };
    const Caso casos[] = {
        {"lotes escolhidos", false,
         {"ACERTO_OC1.PDF", "ROMANEIO_DE_ABATE_ACERTO_OC1LOTE_31.txt", "ROMANEIO_DE_ABATE_ACERTO_OC1LOTE_33.txt"}},
        {"só e-mail", true,
         {"ACERTO_OC1.PDF", "ROMANEIO_DE_ABATE_ACERTO_OC1LOTE_31.txt", "ROMANEIO_DE_ABATE_ACERTO_OC1LOTE_32.txt",
          "ROMANEIO_DE_ABATE_ACERTO_OC1LOTE_33.txt"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The attachments are read below without a filter, so those of the previous case must
        // disappear together with their notification.
        exec("DELETE FROM orvik.notificacao");
        // Lot 32 is left out of key 1. It is the lot that tells the two cases apart: its sheet is
        // expected just when the dialog covers the whole order.
        LimpaClausulaIn(1);
        InsereClausulaIn(1, 33.0);
        InsereClausulaIn(1, 31.0);
        MessageScript m;
        m.answer(IDYES);
        ModalScript modal;
        // The script must be registered before the dialog opens, because ShowModal does not return
        // until the dialog closes. The cast relies on the settlement statement being the dialog
        // that opens.
        modal.then([](QDialog &d) {
            auto &f = static_cast<TF_OrdemCompraDetalheRelAdiantamento &>(d);
            f.CB_EnviarRomaneio->SetChecked(true);
            f.B_Envia->Click();
            d.done(mrOk);
        });
        // The static call makes its own dialog and leaves `form` null, so the clean-up at the end
        // of the loop has to test for it.
        if (c.soEmail) {
            TF_OrdemCompraDetalheRelAdiantamento::EnviaAcertoPorEmail(nullptr, 1, 1);
        } else {
            auto &f = novo();
            f.vFILTRA_LOTE_ABATE = 1;
            f.ShowModal();
        }
        EXPECT_EQ(m.texts(), QStringList({"Deseja enviar o acerto para o email do Pecuarista?"}));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.notificacao").toInt(), 1);
        // Concatenating with || yields null as soon as one column is null, so this single
        // comparison also proves that the eight columns are filled. The two 'PE' addresses are
        // joined by a semicolon.
        EXPECT_EQ(scalar("SELECT destinatario || '|' || remetente || '|' || tabela || '|' || chave || '|' || codigo_empresa "
                         "|| '|' || id_processo_notificacao || '|' || enviado || '|' || tipo FROM orvik.notificacao")
                  ,
                  "um@pec.test;dois@pec.test|compras@frigo.test|ORVIK_PEC.LOTE_ABATE|0|1|8|0|E");
        EXPECT_EQ(scalar("SELECT assunto FROM orvik.notificacao"),
                  "Acerto " + QDate::currentDate().toString("dd/MM/yyyy") + " - Frigo Um/MS");
        EXPECT_EQ(scalar("SELECT mensagem FROM orvik.notificacao"),
                  "Prezado Pecuarista Pessoa Física de Nome Longo, Pecuarista Pessoa Física de Nome Longo");
        EXPECT_EQ(scalar("SELECT STRING_AGG(nome_arquivo, ',' ORDER BY nome_arquivo) FROM orvik.notificacao_anexo")
                      .split(','),
                  c.anexos);
        // Counts the text attachments whose content holds the rancher's label. The expected number
        // is the list less one, because its first entry is the statement's PDF: 2 sheets for the
        // chosen lots, 3 for the whole order.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.notificacao_anexo WHERE nome_arquivo LIKE '%.txt' "
                         "AND convert_from(anexo, 'UTF8') LIKE '%PECUARISTA:%'")
                      .toInt(),
                  c.anexos.size() - 1);
        // Just the first four bytes are converted to text, since the rest of a PDF is binary and
        // may not be valid UTF-8.
        EXPECT_EQ(scalar("SELECT convert_from(substr(anexo, 1, 4), 'UTF8') FROM orvik.notificacao_anexo "
                         "WHERE nome_arquivo LIKE '%.PDF'"),
                  "%PDF");
        // Nothing is left on disk where the user works.
        EXPECT_TRUE(QDir(trabalho.path()).entryList(QDir::Files).isEmpty()) << QDir(trabalho.path()).entryList().join(",").toStdString();
        if (form) {
            form->Free();
            form = nullptr;
        }
    }
}

TEST_F(RelAcertoTest, EmailRefusalsWriteNothing)
{
    struct Caso {
        const char *nome;
        const char *preparo;
        int resposta;
        QStringList mensagens;
    };
    // The changes add up from case to case, since nothing undoes them. In the last case the
    // rancher still has no address and the company has lost its own, yet the sender's message is
    // the one expected: the sender is checked before the recipient, and the first refusal ends the
    // sending.
    const Caso casos[] = {
        {"não", "", IDNO, {"Deseja enviar o acerto para o email do Pecuarista?"}},
        {"sem destinatário", "UPDATE orvik_ven.entidade SET e_mail = NULL WHERE id_entidade = 10", IDYES,
         {"Deseja enviar o acerto para o email do Pecuarista?",
          "Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado\n"
          "nos Dados Gerais da Entidade ou então e-mail do tipo \"Pessoal\" na relação de e-mails\ncadastrados."}},
        {"sem remetente", "UPDATE orvik_fis.empresa SET e_mail_comprador = NULL", IDYES,
         {"Deseja enviar o acerto para o email do Pecuarista?",
          "É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros Internet ->  E-Mail "
          "Setor Compras)"}},
    };
    // Gives the rancher an address so that in the first case the answer "no" is what stops the
    // sending, not a missing recipient.
    exec("UPDATE orvik_ven.entidade SET e_mail = 'pec@pec.test' WHERE id_entidade = 10");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo)
            exec(c.preparo);
        MessageScript m;
        m.answer(c.resposta);
        // Called directly on a form that was neither shown nor prepared, so the refusals do not
        // depend on an earlier preview.
        novo().EnviarEmail();
        EXPECT_EQ(m.texts(), c.mensagens);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.notificacao").toInt(), 0);
        form->Free();
        form = nullptr;
    }
}

TEST_F(RelAcertoTest, LotsTabButtonOpensTheStatementOfTheChosenLots)
{
    naAbaLotes(1, [&](TF_OrdemCompraDetalhe &e) {
        ModalScript modal;
        // Filled inside the dialog script and checked after the click, once the dialog has closed.
        // The lots are read while it is open, the moment when the statement would use them.
        double ordem = 0, filtra = 0;
        QVariant lotes;
        modal.then([&](QDialog &d) {
            auto &f = static_cast<TF_OrdemCompraDetalheRelAdiantamento &>(d);
            ordem = f.vORDEM_COMPRA;
            filtra = f.vFILTRA_LOTE_ABATE;
            lotes = SelectValue("SELECT STRING_AGG(CAST(numero AS varchar), ',') FROM orvik.clausula_in WHERE chave = 1");
            EXPECT_TRUE(f.B_Envia->isVisible());
            EXPECT_TRUE(f.CB_ValorAdiantamento->Checked());
            EXPECT_FALSE(f.E_ValorAdiantamento->isReadOnly());
            // Clearing the box locks the amount and sets vINFORMA_ADTO to 0, which makes the
            // statement fall back on the advances of the settlements.
            f.CB_ValorAdiantamento->SetChecked(false);
            EXPECT_TRUE(f.E_ValorAdiantamento->isReadOnly());
            EXPECT_EQ(f.vINFORMA_ADTO, 0);
            foto(f, "rel_acerto");
            d.done(mrCancel);
        });
        e.SpeedButton5->Click();
        EXPECT_EQ(ordem, 1);
        EXPECT_EQ(filtra, 1);
        EXPECT_EQ(lotes.toString(), "31");
    });
}

TEST_F(RelAcertoTest, UnderLayoutHOneRomaneioCoversTheStatementsLots)
{
    // Carcass ids alternate between the lots (31, 32, 31), so numbering by lot would give another
    // sequence than numbering by id. The process has a default sender this time, and the rancher a
    // main address.
    exec(R"SQL(
UPDATE orvik.config_orvik SET layout_romaneio_ordem_compra = 'layout_h';
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia, data_abate)
  VALUES (32, 1, 1, 'L32', 2, CURRENT_DATE);
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,
  id_qualidade_carcaca, id_classificacao_pesagem, peso1, peso2, id_tipificacao_gado_b) VALUES
  (1, 31, 71, 1, 1, 1, 125.5, 125, 2), (2, 32, 71, 1, 1, 1, 110, 111, NULL), (3, 31, 71, 1, 1, 1, 100, 100, NULL);
UPDATE orvik_pec.parametros SET utiliza_desclassificacao_banda = 1 WHERE codigo_empresa = 1;
INSERT INTO orvik.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
  VALUES (8, 'Acerto', 'acerto@frigo.test');
UPDATE orvik_ven.entidade SET e_mail = 'pec@pec.test' WHERE id_entidade = 10;
)SQL");
    // The carcasses of both lots numbered in id order; the summary of the first lot by whole carcass.
    purchase::TRomaneioAbate romaneio;
    ASSERT_TRUE(romaneio.AbreLayoutHOrdem(1, false, 31));
    // Three carcasses come back although lot 31 is passed: the list spans the order, while the lot
    // given limits the summary, which counts carcasses 1 and 3.
    EXPECT_EQ(romaneio.Q_RomaneioAbate->RecordCount(), 3);
    // Side B of carcass 1 is typed apart, yet each carcass counts once under its own typification.
    EXPECT_EQ(colunas(*romaneio.Q_ResumoRomaneioAbate, {"TIPIFICACAO", "QUANTIDADE"}), QStringList({"Macho Inteiro 2"}));
    const QString texto = textoPdf(*romaneio.rbRelatorioRomaneioAbate(true));
    EXPECT_TRUE(texto.contains("Romaneo de Faena")) << texto.toStdString();
    // Each half carcass takes a number: carcass 1 uses 0001 and 0002, so carcass 2 of the other
    // lot continues with 0003 (110 kg) and 0004 (111 kg).
    EXPECT_TRUE(texto.contains(QRegularExpression("0003\\s+110,00\\s+0004\\s+111,00"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Romaneio de Abate"));

    MessageScript m;
    m.answer(IDYES);
    ModalScript modal;
    modal.then([](QDialog &d) {
        auto &f = static_cast<TF_OrdemCompraDetalheRelAdiantamento &>(d);
        f.CB_EnviarRomaneio->SetChecked(true);
        f.B_Envia->Click();
        d.done(mrOk);
    });
    TF_OrdemCompraDetalheRelAdiantamento::EnviaAcertoPorEmail(nullptr, 1, 1);
    // Two lots but one weighing sheet, as a PDF without a lot suffix in its name, where the other
    // layout attaches a text file per lot.
    EXPECT_EQ(scalar("SELECT STRING_AGG(nome_arquivo, ',' ORDER BY nome_arquivo) FROM orvik.notificacao_anexo"),
              "ACERTO_OC1.PDF,ROMANEIO_DE_ABATE_ACERTO_OC1.PDF");
    EXPECT_EQ(m.texts(), QStringList({"Deseja enviar o acerto para o email do Pecuarista?"}));
}

TEST_F(RelAcertoTest, FetusWeighingsOfTheLotsFollowTheSummary)
{
    // Both weighings belong to lot 31 and lot 32 has none, so under layout B the second page shows
    // whether the block is limited to the lot of its page.
    exec(R"SQL(
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia, data_abate)
  VALUES (32, 1, 1, 'L32', 2, CURRENT_DATE);
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
  id_tipificacao_gado, id_qualidade_carcaca, quantidade, peso, peso_liquido, valor_unitario)
  VALUES (7, 32, 'M', 1, 1, 1, 2, 600, 600, 300);
INSERT INTO orvik_pec.pesagem_feto (id_lote_abate, sequencia_carcaca, pesagem, peso_bruto, tara, peso_liquido)
  VALUES (31, 4, 1, 12.5, 0.5, 12), (31, 9, 2, 10.25, 0.25, 10);
)SQL");
    for (const char *layout : {"A", "B"}) {
        SCOPED_TRACE(layout);
        exec(QString("UPDATE orvik_pec.parametros SET layout_acerto = '%1'").arg(layout));
        auto &f = novo(1, 0);
        f.PreparaRelatorio();
        const QStringList paginas = pdf().split('\f');
        // Net and gross sums of lot 31's two weighings.
        EXPECT_TRUE(paginas.at(0).contains(QRegularExpression("Sequência Carcaça\\s+Pesagem Feto\\s+Peso Líquido\\s+Peso Bruto\\s+Tara")))
            << paginas.at(0).toStdString();
        // Net 12 + 10 = 22,000 and gross 12.5 + 10.25 = 22,750, in the order of the column
        // headings, with three decimals.
        EXPECT_TRUE(paginas.at(0).contains(QRegularExpression("22,000\\s+22,750"))) << paginas.at(0).toStdString();
        if (QLatin1String(layout) == QLatin1String("B")) {
            ASSERT_GE(paginas.size(), 2);
            EXPECT_FALSE(paginas.at(1).contains("Pesagem Feto")) << paginas.at(1).toStdString();   // lot 32 has none
        }
        form->Free();
        form = nullptr;
    }
}

} // namespace
