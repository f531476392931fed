// Freight letters of the CT-e ticked on the window: the first print recorded
// before the report, the reprint rule with and without the second-copy right,
// the CIOT texts and the header removal, the letters left out, and the
// incoming note each letter gets once.
#include "edoc/tests/EdocTest.h"
#include "edoc/window/U_eDoc.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"

using namespace orvik;

namespace {

// Each test ticks CT-e by filling marcados, calls the window's print routine and reads what it
// left behind: the emission rows in the database, the messages caught by a MessageScript, and
// saidas, which gains one entry per report that reaches the replaced output step. The seeded CT-e
// 1 to 6 differ in state, emission mode, carrier, CIOT and letter, so a test picks its situation
// by id.
class CartaFreteTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        parametrosManager();
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, fantasia, cpf_cnpj, rg_inscricao, uf, endereco, "
             "numero, cidade, cep, fone) VALUES "
             "(900, 'Transportes Serra Ltda', 'Serra', '11222333000181', '283001234', 'MS', 'Rua A', '10', "
             "'Campo Grande', '79000-000', NULL), "
             "(901, 'Pedro Agregado', NULL, '12345678909', '1234567', 'MS', 'Rua B', '20', 'Dourados', NULL, "
             "'6799990000'), "
             "(902, 'Frota Própria', NULL, '12345678000190', NULL, 'MS', NULL, NULL, NULL, NULL, NULL), "
             "(903, 'Atacado Pagador SA', 'Atacadão', '33444555000166', '99887766', 'SP', 'Av. C', '300', "
             "'São Paulo', '01000-000', NULL), "
             "(904, 'João Motorista', NULL, '98765432100', '7654321', 'MS', NULL, NULL, 'Dourados', NULL, "
             "'6788880000')");
        // The company's own fleet: a carrier registered with the company's CNPJ.
        exec("INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj, id_entidade) "
             "VALUES (1, 'Frota Própria', '12.345.678/0001-90', 902)");
        exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, id_entidade, cnh, numero_pis) VALUES "
             "(1, 'João Motorista', 904, '01234567890', '12012345678')");
        // Ties the session's database user to an employee. The name Ana Faturista is stored
        // nowhere else here, so finding it on a page shows that the printing user was looked up.
        exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username) VALUES (2, 'Ana Faturista', session_user)");
        exec("INSERT INTO orvik_fro.equipamento (codigo_equipamento, descricao, marca, numero_placa, cidade_placa, "
             "uf_placa) VALUES (50, 'Cavalo mecânico', 'Scania', 'ABC1D23', 'Dourados', 'MS'), "
             "(51, 'Semirreboque frigorífico de três eixos com grade', NULL, 'XYZ9K87', 'Campo Grande', 'MS')");
        exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES "
             "(30, 'Pedro Agregado', 901)");
        // CT-e 1 and 2 authorised (2 with a CIOT), 3 of the own fleet, 4 not
        // authorised in normal emission, 5 in contingency, 6 without letter.
        exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, forma_emissao, "
             "data_emissao, tomador_papel, id_entidade_tomador, subcontratado_id_entidade, subcontratado_adiantamento, "
             "produto_predominante, valor_total_carga) VALUES "
             "(1, 1, 101, '1', 'A', 1, TIMESTAMP '2026-12-20 08:00', 4, 903, 901, 1000, 'CARNE BOVINA', 90000), "
             "(2, 1, 102, '1', 'A', 1, TIMESTAMP '2026-12-20 09:00', 4, 903, 901, 0, 'CARNE BOVINA', 50000), "
             "(3, 1, 103, '1', 'A', 1, TIMESTAMP '2026-12-20 09:00', 4, 903, 902, 0, NULL, NULL), "
             "(4, 1, 104, '1', 'D', 1, NULL, 4, 903, 901, 0, NULL, NULL), "
             "(5, 1, 105, '1', 'D', 5, NULL, 4, 903, 901, 0, NULL, NULL), "
             "(6, 1, 106, '1', 'A', 1, NULL, 4, 903, 901, 0, NULL, NULL)");
        // Every CT-e gets one trip, numbered ten times its id, and one order with the same
        // deductions; only CT-e 2 has a CIOT. For CT-e 1, the letter's 5000 less the advance of
        // 1000 and less 30, 80, 100, 50 and 20 gives 3720, the 3.720,00 expected on its page.
        for (int id = 1; id <= 6; ++id) {
            exec(QString("INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte, id_entidade_emitente, subcontratacao) "
                         "VALUES (%1, %2, 900, 1)")
                     .arg(id * 10)
                     .arg(id));
            exec(QString("INSERT INTO orvik_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, registro_ciot, "
                         "valor_seguro_carta_frete, valor_pedagio_carta_frete, valor_inss_subcontratado, "
                         "valor_sistsenat_subcontratado, valor_irrf_subcontratado) VALUES (%1, 100, %2, 30, 80, 100, 50, 20)")
                     .arg(id * 10)
                     .arg(id == 2 ? "'123456789012'" : "NULL"));
        }
        exec("INSERT INTO orvik_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, id_funcionario) "
             "VALUES (1, 10, 1), (2, 20, 1)");
        exec("INSERT INTO orvik_fis.cte_viagem_veiculo (id_cte_viagem, ordem, codigo_equipamento) VALUES "
             "(10, 1, 50), (10, 2, 51)");
        // The first note has a key but no number, and the second a number but no key. The page
        // must still list both as 000004567,880, and the digits 000004567 can only come from
        // inside the key.
        exec("INSERT INTO orvik_fis.cte_documento (id_cte, modelo, numero_documento, chave_acesso) VALUES "
             "(1, 55, NULL, '50261212345678000190550010000045671000045678'), (1, 1, '880', NULL)");
        // A letter's id is its CT-e's id plus 70, so 71 to 75 exist and CT-e 6 has none. The
        // amounts 5000 and 5200 differ, which lets a check tell which of the two was used.
        exec("INSERT INTO orvik_fis.cte_carta_frete (sequencial_carta_frete, id_cte, total_subcontratacao, "
             "valor_subcontratacao, quantidade_entregue, percentual_tolerancia, tipo_tolerancia, outros_descontos) "
             "SELECT id_cte + 70, id_cte, 5000, 5200, 24000, 0.5, 'EXCEDENTE', NULL FROM orvik_fis.cte "
             "WHERE id_cte <= 5");
        janela = orvik::CreateForm<TF_eDoc>();
        // The grid's ticked CT-e, and the letters' pages instead of the printer.
        janela->selecionarCTeGrade = [this] {
            LimpaClausulaIn(1);
            for (int id : marcados)
                InsereClausulaIn(1, id);
        };
        // Renders the report at once and keeps only its text. The emission rows are counted at the
        // moment the report arrives, so a test can prove they were written before the output and
        // not after it. The count covers the whole table, not one letter.
        janela->emitirCartaFrete = [this](report::Report &relatorio, bool imprimir) {
            Saida s;
            s.imprimir = imprimir;
            s.emissoesAntes = scalar("SELECT count(*) FROM orvik_fis.cte_carta_frete_emissao").toInt();
            const auto paginas = relatorio.Prepare();
            for (int p = 0; p < paginas->PageCount(); ++p)
                s.paginas << paginas->PageTexts(p).join('\n');
            saidas.push_back(s);
        };
    }
    void TearDown() override
    {
        // The pointer is still null when SetUp returned early. The window is freed before the base
        // is torn down, while the fixture that its two replaced steps point to is still whole.
        if (janela)
            janela->Free();
        EdocTest::TearDown();
    }
    // Takes the letter's id, not the CT-e's: emissoes(71) counts the prints recorded for CT-e 1.
    int emissoes(int carta)
    {
        return scalar(QString("SELECT count(*) FROM orvik_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete = %1")
                          .arg(carta))
            .toInt();
    }

    // One report that reached the output step. Each string in paginas holds all the texts of one
    // page, so count() on it gives the occurrences on that page.
    struct Saida {
        bool imprimir = false;
        int emissoesAntes = 0;
        QStringList paginas;
    };
    TF_eDoc *janela = nullptr;
    QList<int> marcados;
    std::vector<Saida> saidas;
};

} // namespace

TEST_F(CartaFreteTest, NewLettersAreRecordedBeforeTheirPrintAndAReprintWithoutTheRightIsMarkedWithoutAsking)
{
    marcados = {1, 2, 3, 6};
    MessageScript mensagens;
    janela->imprimeCartaFrete(true);
    // The sizes are asserted fatally because the next lines index into the lists, and a missing
    // entry would crash the run instead of failing the test.
    ASSERT_EQ(saidas.size(), 1u);
    EXPECT_TRUE(saidas[0].imprimir);
    EXPECT_EQ(saidas[0].emissoesAntes, 2);   // both new letters, before the report
    // The own fleet's letter and the CT-e without letter are left out.
    ASSERT_EQ(saidas[0].paginas.size(), 2);
    // The letter of CT-e 101 is printed as 1101 padded with zeros to 13 digits. Checking each page
    // by its index also fixes the order of the letters.
    EXPECT_TRUE(saidas[0].paginas[0].contains("0000000001101"));
    EXPECT_TRUE(saidas[0].paginas[1].contains("0000000001102"));
    for (const QString &p : saidas[0].paginas)
        EXPECT_FALSE(p.contains("Sem Valor"));
    // The joined condition is selected as a bare boolean, which PostgreSQL returns as "t"; a null
    // user would give an empty result and fail as well.
    EXPECT_EQ(scalar("SELECT usuario = session_user AND data IS NOT NULL FROM orvik_fis.cte_carta_frete_emissao "
                     "WHERE id_cte_carta_frete = 71"),
              "t");
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // Printed now: the second call reprints them marked, without a question or a row.
    marcados = {1, 2};
    janela->imprimeCartaFrete(false);
    ASSERT_EQ(saidas.size(), 2u);
    EXPECT_FALSE(saidas[1].imprimir);
    ASSERT_EQ(saidas[1].paginas.size(), 2);
    // Three marks on the page, as many as the title has in the CIOT test: each repetition of the
    // letter must carry its own mark.
    EXPECT_EQ(saidas[1].paginas[0].count("Sem Valor"), 3);
    EXPECT_EQ(emissoes(71) + emissoes(72), 2);
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // The print must leave the window's send button usable.
    EXPECT_TRUE(janela->btnEnvia->isEnabled());
}

TEST_F(CartaFreteTest, AnEntitledUserChoosesBetweenADraftAndAValidSecondCopy)
{
    // A row for the session's user in this table is what grants the second-copy right; without
    // one, the same reprint is marked and no question is asked.
    exec("INSERT INTO orvik_fis.parametros_usuario_2via (usuario) VALUES (session_user)");
    marcados = {1, 2};
    MessageScript mensagens;
    janela->imprimeCartaFrete(true);
    ASSERT_EQ(emissoes(71) + emissoes(72), 2);

    // The rows run in order on the same two letters, which already have one emission row each. The
    // valid copy takes the total from 2 to 4; the draft and the refusal leave it at 4. The last
    // row ticks the draft box together with No, so the answer must win over the box.
    struct Caso {
        int resposta;
        bool rascunho;
        int paginas;       // pages printed
        int semValor;      // "Sem Valor" marks on the first page
        int novasLinhas;   // emission rows added
    } casos[] = {
        {mrYes, false, 2, 0, 2},
        {mrYes, true, 2, 3, 0},
        {mrNo, true, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        // Reports and emission rows pile up over the loop, so each case is measured against the
        // values taken just before its call.
        const size_t antes = saidas.size();
        const int linhas = emissoes(71) + emissoes(72);
        mensagens.clear();
        mensagens.answerCheck(c.resposta, c.rascunho);
        janela->imprimeCartaFrete(true);
        ASSERT_EQ(mensagens.shown().size(), 1u);
        const ShownMessage &m = mensagens.shown()[0];
        EXPECT_EQ(m.caption, "Reimpressão de Carta frete");
        EXPECT_EQ(m.text, "Carta Frete  Nº [1101, 1102] já impressa.\nDeseja reimprimir?");
        EXPECT_EQ(m.checkBox, "Modo Rascunho.");
        EXPECT_EQ(m.buttons, mbYesNo);
        EXPECT_EQ(emissoes(71) + emissoes(72) - linhas, c.novasLinhas) << c.rascunho;
        // A refused reprint adds no report. Going on would make saidas.back() return the previous
        // case's pages and check the wrong output.
        if (c.paginas == 0) {
            EXPECT_EQ(saidas.size(), antes);
            continue;
        }
        ASSERT_EQ(saidas.size(), antes + 1);
        ASSERT_EQ(saidas.back().paginas.size(), c.paginas);
        EXPECT_EQ(saidas.back().paginas[0].count("Sem Valor"), c.semValor) << c.rascunho;
    }
}

TEST_F(CartaFreteTest, AnEmissionRowTheDatabaseRefusesRecordsNoLetterAndPrintsNothing)
{
    // The database refuses the emission rows of letter 72 while the trigger stands.
    exec("CREATE FUNCTION orvik_fis.recusa_emissao_72() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "IF NEW.id_cte_carta_frete = 72 THEN RAISE EXCEPTION 'emissão recusada'; END IF; RETURN NEW; END $$");
    // Kept as a string because the trigger is created twice. Dropping it leaves the function in
    // place, so running this again is enough to bring the refusal back.
    const QString recusa = "CREATE TRIGGER recusa_72 BEFORE INSERT ON orvik_fis.cte_carta_frete_emissao "
                           "FOR EACH ROW EXECUTE FUNCTION orvik_fis.recusa_emissao_72()";
    exec(recusa);
    marcados = {1, 2};
    MessageScript mensagens;
    EXPECT_TRUE(Erro([&] { janela->imprimeCartaFrete(true); }).contains("emissão recusada"));
    // Only letter 72 is refused, yet 71 must have no row either: the rows of one print stand or
    // fall together. A row left for 71 would turn its next print into a reprint although it never
    // came out.
    EXPECT_EQ(emissoes(71) + emissoes(72), 0) << "letter 71 is still new";
    EXPECT_TRUE(saidas.empty());

    // A valid second copy of both: the same, the first letter gets no row.
    exec("DROP TRIGGER recusa_72 ON orvik_fis.cte_carta_frete_emissao");
    // With the trigger gone both letters print normally. This gives each its first row, so that
    // the next call goes down the second-copy path.
    janela->imprimeCartaFrete(true);
    ASSERT_EQ(emissoes(71) + emissoes(72), 2);
    exec(recusa);
    exec("INSERT INTO orvik_fis.parametros_usuario_2via (usuario) VALUES (session_user)");
    const size_t antes = saidas.size();
    mensagens.answerCheck(mrYes, false);
    EXPECT_TRUE(Erro([&] { janela->imprimeCartaFrete(true); }).contains("emissão recusada"));
    // The row from the successful print remains and the refused second copy adds none, so the
    // count is 1 and not 2.
    EXPECT_EQ(emissoes(71), 1);
    EXPECT_EQ(saidas.size(), antes);
}

TEST_F(CartaFreteTest, TheCiotMakesATransportContractAndTheCarrierMayRemoveTheHeaderOfLettersWithoutOne)
{
    marcados = {1, 2};
    MessageScript mensagens;
    janela->imprimeCartaFrete(false);
    ASSERT_EQ(saidas.size(), 1u);
    ASSERT_EQ(saidas[0].paginas.size(), 2);
    // The pages follow the CT-e, so index 0 is the letter without CIOT and index 1 the one of CT-e
    // 2, whose order holds the registration.
    const QString semCiot = saidas[0].paginas[0], comCiot = saidas[0].paginas[1];
    EXPECT_EQ(semCiot.count("CARTA FRETE"), 3);
    EXPECT_FALSE(semCiot.contains("CONTRATO DE TRANSPORTES"));
    // Each text traces one source to the page: the issuer, the payer, the driver, the
    // subcontractor, both plates, the notes and the amounts. 24.000,000 is the delivered quantity
    // and 5.200,00 the subcontracting amount. "Reimpresso por:" is expected on a first print too.
    for (const char *texto : {"VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS", "EM ATÉ 10 DIAS DA EMISSÃO",
                              "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,", "PLACA E DADOS DO MOTORISTA",
                              "NÃO VALE PARA RECEBIMENTO DE FRETE", "Transportes Serra Ltda", "Atacado Pagador SA",
                              "João Motorista", "Pedro Agregado", "ABC1D23", "XYZ9K87", "000004567,880", "24.000,000",
                              "5.200,00", "3.720,00", "Ana Faturista", "Reimpresso por:", "Saldo a Receber"})
        EXPECT_TRUE(semCiot.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_EQ(comCiot.count("CONTRATO DE TRANSPORTES"), 3);
    EXPECT_EQ(comCiot.count("RODOVIÁRIO DE BENS"), 3);
    EXPECT_EQ(comCiot.count("REGISTRO NO CIOT: 123456789012"), 3);
    EXPECT_EQ(comCiot.count("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"), 3);
    EXPECT_FALSE(comCiot.contains("CARTA FRETE"));
    EXPECT_FALSE(comCiot.contains("VALIDO PARA TROCA"));

    // The carrier removes the header: gone from the letter without CIOT, kept on
    // the contract; the title is hidden on both, letter by letter in one run.
    exec("UPDATE orvik_ven.parametros SET sequencial_transportadora = 900, retirar_cabecalho_carta_frete = 1");
    // The report is built here directly from its query and list 6, without the window, so no
    // emission row or reprint rule comes into play.
    LimpaClausulaIn(6);
    InsereClausulaIn(6, 1);
    InsereClausulaIn(6, 2);
    Query cartas;
    cartas.SQL.SetText(TeDocCTe::kSqlCartaFrete);
    cartas.ParamByName("CHAVE").SetAsInteger(6);
    cartas.Open();
    const auto paginas = TeDocCTe::relatorioCartaFrete(cartas, false)->Prepare();
    ASSERT_EQ(paginas->PageCount(), 2);
    // Both letters come from one run: the first loses its header and the second must have it back,
    // so a setting made for one letter may not carry over to the next.
    const QString semCabecalho = paginas->PageTexts(0).join('\n'), contrato = paginas->PageTexts(1).join('\n');
    EXPECT_FALSE(semCabecalho.contains("Transportes Serra Ltda"));
    EXPECT_FALSE(semCabecalho.contains("ADIANTAMENTO DE FRETE"));
    EXPECT_FALSE(semCabecalho.contains("CARTA FRETE"));
    EXPECT_TRUE(semCabecalho.contains("Pedro Agregado"));
    EXPECT_TRUE(contrato.contains("Transportes Serra Ltda"));
    EXPECT_TRUE(contrato.contains("ADIANTAMENTO DE FRETE"));
    EXPECT_FALSE(contrato.contains("CONTRATO DE TRANSPORTES"));
}

TEST_F(CartaFreteTest, OnlyAuthorisedOrContingencyCteArePrintedAndAnEmptySelectionIsRefused)
{
    MessageScript mensagens;
    janela->imprimeCartaFrete(true);
    EXPECT_EQ(mensagens.texts(), QStringList{"Nenhum Documento Selecionado para ser Impresso!"});
    EXPECT_TRUE(saidas.empty());

    mensagens.clear();
    // Both are in state D and differ only in emission mode, 1 for CT-e 4 and 5 for CT-e 5. The
    // first is refused by name, and the refusal must not stop the second from printing.
    marcados = {4, 5};
    janela->imprimeCartaFrete(true);
    EXPECT_EQ(mensagens.texts(), QStringList{"O CT-e 104 Não esta com situação Autorizada! Por favor Verifique."});
    ASSERT_EQ(saidas.size(), 1u);
    ASSERT_EQ(saidas[0].paginas.size(), 1);
    EXPECT_TRUE(saidas[0].paginas[0].contains("0000000001105"));
    // A refused letter must not be recorded, or its first real print after authorisation would
    // count as a reprint.
    EXPECT_EQ(emissoes(74), 0);
    EXPECT_EQ(emissoes(75), 1);
}

TEST_F(CartaFreteTest, EachPrintedLetterGetsItsIncomingNoteOnce)
{
    marcados = {1};
    MessageScript mensagens;
    janela->imprimeCartaFrete(true);
    janela->geraNotaEntradaCartaFrete();
    // concat_ws skips nulls, so a missing column shortens the string and fails the comparison. The
    // supplier 30 is found through the subcontractor's entity 901, the value is the letter's total
    // of 5000 and not 5200, and the date is the day of the CT-e's emission.
    EXPECT_EQ(scalar("SELECT concat_ws('|', codigo_empresa, codigo_fornecedor, documento, serie, total_produtos, "
                     "valor_total, data_emissao) FROM orvik_mat.nota_entrada WHERE sequencial_carta_frete = 71"),
              "1|30|0000000001101|1|5000.00|5000.00|2026-12-20");
    // A reprint finds its note; the package itself books a letter once.
    janela->imprimeCartaFrete(true);
    // Letter 71 already has its note here, so both this call and the direct call of the package
    // must leave the table at one row.
    janela->geraNotaEntradaCartaFrete();
    exec("SELECT pkg_cte.gerar_nota_entrada_carta_frete(1)");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), "1");

    // A subcontractor who is no supplier: the database's refusal reaches the caller.
    exec("DELETE FROM orvik_mat.fornecedor");
    marcados = {2};
    janela->imprimeCartaFrete(true);
    // Letter 72 has no note yet, so the package must look for the supplier deleted above. The
    // error has to leave the window's method instead of being swallowed there.
    EXPECT_TRUE(Erro([&] { janela->geraNotaEntradaCartaFrete(); }).contains("não está cadastrado como fornecedor"));
}
