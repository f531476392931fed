// The settlement header of an order as a user drives it: the checks of a new
// settlement and the editor it opens with the defaults, the save that keeps
// the stored fund, the delete action, the colours of the settlements, and
// the question about an advance no settlement deducts when closing.
#include "FaturamentoFixture.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/NumEdit.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <QLabel>
#include <libpq-fe.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Shared state of the tests: order 1, the invoicing window positioned on it and the settlement
// header over that window. The tests seed their settlements first and call abre() after, so the
// windows open on finished data. The taxpayer register is replaced by a scripted answer.
class FaturamentoDetalheTest : public settlement::testing::FaturamentoFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below update rows it has to provide,
        // such as the parameters of company 1. Supplier 700 is tied to entity 10, the rancher
        // whose type and relation the first test changes.
        FaturamentoFixture::SetUp();
        exec("INSERT INTO orvik.config_orvik (empenho_a_vista, empenho_a_prazo) VALUES (1, 2);"
             "INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade, "
             "imprime_nota_devolucao, forma_pgto_sefaz) VALUES (5, 'Compra de Gado', 'F', 1, '15');"
             "UPDATE orvik_pec.parametros SET categoria_a_prazo = 5 WHERE codigo_empresa = 1;"
             "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (700, 'Pecuarista', 10)");
        ordem(1);
    }
    // The header goes first because it was created over the invoicing window, and both go before
    // the base tears down. The null checks cover a test that stopped before a window was created.
    void TearDown() override
    {
        if (cabecalho)
            cabecalho->Free();
        if (lista)
            lista->Free();
        FaturamentoFixture::TearDown();
    }
    // The invoicing window on order 1 and the header over it.
    void abre()
    {
        lista = CreateForm<TF_FaturamentoEntrada>();
        ativa(lista);
        // The header is created while the list stands on order 1. A failed ASSERT here leaves
        // abre() but not the calling test, and cabecalho then stays null.
        ASSERT_TRUE(lista->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 1));
        cabecalho = CreateForm<TF_FaturamentoDetalhe>(nullptr, lista);
        // Stands in for the register lookup: it records what was asked and returns the answer the
        // test has set. It is installed before the header is activated, so a lookup made while it
        // opens would be recorded too.
        cabecalho->ConsultaCNPJ = [this](const QString &cnpj, const QString &uf, double empresa) {
            consultas << cnpj + "/" + uf + "/" + QString::number(empresa);
            return respostaCNPJ;
        };
        ativa(cabecalho);
        settle();
    }
    // Reads the ids from the header's own dataset, not from the database, so it shows what the
    // user sees. The walk moves the cursor to the end, so a test has to Locate again before acting
    // on a row.
    QStringList acertos()
    {
        QStringList out;
        Query &q = *cabecalho->Q_Acerto;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("ID_ACERTO").AsString();
        return out;
    }

    TF_FaturamentoEntrada *lista = nullptr;
    TF_FaturamentoDetalhe *cabecalho = nullptr;
    // 0 lets a new settlement go on, 1 gives the message about an inactive CNPJ and -1 the one
    // about a failed check.
    int respostaCNPJ = 0;
    // One "cnpj/state/company" text per lookup, in the order of the calls.
    QStringList consultas;
};

// The refusals are met one after another: category, register, supplier relation. Each cause is
// removed before the next click, so the single message expected shows which check stopped it.
TEST_F(FaturamentoDetalheTest, NewSettlementChecksThenOpensTheEditorWithTheDefaults)
{
    abre();
    EXPECT_EQ(cabecalho->windowTitle(), "Detalhes do Faturamento de Entrada");
    // 5 is the category SetUp stored as categoria_a_prazo of company 1.
    EXPECT_EQ(cabecalho->edtCategoriaEntrada->Value(), 5);
    EXPECT_EQ(cabecalho->lblCategoriaEntrada->text(), "Compra de Gado");
    // The order has no settlement yet, so there is nothing for the edit button to open.
    EXPECT_FALSE(cabecalho->SpeedButton5->isEnabled());
    EXPECT_EQ(cabecalho->lblEmitidas->text(), "* Emitidas");

    {
        // The script lives in its own block so that its texts hold the messages of this one click
        // and not those of later ones.
        MessageScript mensagens;
        cabecalho->edtCategoriaEntrada->SetValue(0);
        cabecalho->SpeedButton4->Click();
        EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Informe a Categoria de Entrada!"});
    }
    cabecalho->edtCategoriaEntrada->SetValue(5);

    // A legal entity is asked of the taxpayer register.
    exec("UPDATE orvik_ven.entidade SET tipo_entidade = 'J', cpf_cnpj = '11.222.333/0001-81' WHERE id_entidade = 10");
    const struct {
        int resposta;
        const char *mensagem;
    } casos[] = {
        {1, "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."},
        {-1, "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, "
             "tente novamente mais tarde."},
    };
    // The click is the same in both rounds and only the register's answer differs, so the text
    // depends on that answer alone.
    for (const auto &c : casos) {
        respostaCNPJ = c.resposta;
        MessageScript mensagens;
        cabecalho->SpeedButton4->Click();
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // The CNPJ is passed with its punctuation, followed by the state and the company. Taking the
    // first entry also shows that no earlier step asked with other data.
    EXPECT_EQ(consultas.first(), "11.222.333/0001-81/GO/1");
    // With the register content again, the next click gets as far as the check of the supplier
    // relation.
    respostaCNPJ = 0;

    // Without the supplier relation nothing opens.
    exec("DELETE FROM orvik_ven.relacionamento_entidade WHERE id_tipo_entidade = 30");
    {
        MessageScript mensagens;
        cabecalho->SpeedButton4->Click();
        EXPECT_EQ(mensagens.texts(), QStringList{"É necessário cadastrar o Pecuarista como Fornecedor! "});
    }
    exec("INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (10, 30);"
         "SELECT setval('orvik_pec.sq_acerto', 41, false)");
    // The row is copied while the editor is open, since closing it changes the row's state. The
    // expectations then run after the click has returned.
    QVariantMap linha;
    ModalScript modal;
    // The script has to be in place before the click: the editor is modal, so Click() does not
    // return until this step has closed it.
    modal.then([&](QDialog &d) {
        Query &q = *cabecalho->Q_Acerto;
        for (const char *c : {"ID_ACERTO", "ID_ORDEM_COMPRA_GADO", "DATA", "SITUACAO_ACERTO", "VALOR_BRUTO",
                              "VALOR_LIQUIDO", "SUBTOTALIZA", "DEVOLUCAO_FINANCEIRA", "ACERTO_PESSOA_JURIDICA",
                              "VALOR_INCENTIVO"})
            linha[c] = q.FieldByName(c).AsString();
        linha["estado"] = int(q.State());
        linha["situacao"] = cabecalho->situacao_acerto;
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton4->Click();
    // Also guards the checks below: without a shown editor the map would be empty.
    ASSERT_EQ(modal.shown().size(), 1u);
    // A new settlement has no note while its editor shows (closing saves it with its note).
    EXPECT_EQ(linha["situacao"], "N");
    // setval with false makes 41 itself the next value of the sequence, so the id shows that the
    // key was drawn from it.
    EXPECT_EQ(linha["ID_ACERTO"], "41");
    EXPECT_EQ(linha["ID_ORDEM_COMPRA_GADO"], "1");
    EXPECT_EQ(linha["SITUACAO_ACERTO"], "C");
    EXPECT_EQ(linha["VALOR_BRUTO"], "0");
    EXPECT_EQ(linha["SUBTOTALIZA"], "0");
    EXPECT_EQ(linha["DEVOLUCAO_FINANCEIRA"], "OC");
    EXPECT_EQ(linha["ACERTO_PESSOA_JURIDICA"], "0");
    EXPECT_EQ(linha["VALOR_INCENTIVO"], "0");
    // The row is still being inserted while the editor shows, so the defaults above are not yet
    // posted.
    EXPECT_EQ(linha["estado"].toInt(), int(DataSetState::Insert));
}

// Four settlements cover the states: 11 open without lots, 12 closed without lots, 13 closed with
// lots, 14 closed with lots and cancelled. The last argument of acerto() says whether the
// settlement has a lot.
TEST_F(FaturamentoDetalheTest, SavingKeepsTheStoredFundAndDeleteRespectsClosing)
{
    acerto(11, 1, 1000, false);
    acerto(12, 1, 500, false);
    acerto(13, 1, 300, true);
    acerto(14, 1, 200, true);
    // The two fund columns get different values, 7 and 50, so that the checks below can tell which
    // one is shown and which one is stored.
    exec("UPDATE orvik_pec.acerto SET valor_fundepec = 7, valor_fundesa = 50 WHERE id_acerto = 11;"
         "UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto IN (12, 13, 14);"
         "UPDATE orvik_pec.acerto SET cancelado = 1 WHERE id_acerto = 14");
    abre();
    SavePicture(cabecalho, "faturamento_detalhe");
    EXPECT_EQ(acertos(), QStringList({"11", "12", "13", "14"}));
    Query &q = *cabecalho->Q_Acerto;
    ASSERT_TRUE(q.Locate("ID_ACERTO", 11));
    // The dataset gives 50, the valor_fundesa, under the name VALOR_FUNDEPEC, although the column
    // of that name holds 7. Posting this field back as read would overwrite the 7.
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_FUNDEPEC").AsFloat(), 50);

    // The colours: a closed settlement with lots green, a cancelled one RGB
    // 145, 61, 4; an open one and a closed one holding only returns keep the
    // grid's own.
    auto cor = [&](int id) {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(q.Locate("ID_ACERTO", id));
        // The draw handler is called directly with a cell filled in by hand, so the colour is read
        // from the cell and not from pixels. A colour that is still invalid afterwards means the
        // handler left the grid's own.
        CellDraw cell;
        cell.DataSet = &q;
        cell.RecNo = q.RecNo();
        cell.Column = cabecalho->DBGrid_Acerto->Column(0);
        cabecalho->DBGrid_AcertoDrawColumnCell(cabecalho->DBGrid_Acerto, cell);
        return cell.TextColor;
    };
    EXPECT_EQ(cor(13), QColor(0, 128, 0));
    // 14 is closed and has lots just like 13, so this also shows that cancellation outranks the
    // green.
    EXPECT_EQ(cor(14), QColor(145, 61, 4));
    EXPECT_FALSE(cor(11).isValid());
    EXPECT_FALSE(cor(12).isValid());

    // The editor saves the row; the fund column keeps what was stored.
    ASSERT_TRUE(q.Locate("ID_ACERTO", 11));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        // The amount changes from 1000 to 1200 so that the stored value proves the row was really
        // written.
        q.FieldByName("VALOR_BRUTO").SetAsFloat(1200);
        static_cast<TF_ItemFaturamentoDetalhe &>(d).B_Grava->Click();
        // If saving leaves the editor open, it is closed here. Otherwise the click that opened it
        // would not return and the test would hang instead of failing.
        if (d.isVisible())
            d.done(mrOk);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    // 1200.00 proves the save, and 7.00 proves that the 50 shown in the fund field was not written
    // over the stored value.
    EXPECT_EQ(scalar("SELECT valor_bruto || '/' || valor_fundepec FROM orvik_pec.acerto WHERE id_acerto = 11"),
              "1200.00/7.00");

    // A closed settlement is not deleted; an open one is.
    ASSERT_TRUE(q.Locate("ID_ACERTO", 12));
    cabecalho->SpeedButton6->Click();
    // Looks for the refusal among all texts, because this script also collected any messages of
    // the save before it.
    EXPECT_TRUE(mensagens.texts().contains("Exclusão não permitida! Nota já impressa!"));
    ASSERT_TRUE(q.Locate("ID_ACERTO", 11));
    cabecalho->SpeedButton6->Click();
    // Only 11 is gone; 12 is still there, so the earlier refusal did keep it.
    EXPECT_EQ(acertos(), QStringList({"12", "13", "14"}));
}

// The window is closed four times: Yes while one settlement is closed, No, Yes with all of them
// open, and finally without settlements. Only the last one really closes it.
TEST_F(FaturamentoDetalheTest, ClosingWithAnAdvanceNoSettlementDeductsAsksAndStaysOpen)
{
    // The question needs both rows: the parameter that makes deducting advances mandatory and an
    // advance of 300 on the order that neither settlement deducts.
    exec("UPDATE orvik_pec.parametros SET obrigatorio_desc_adiantamento = 1 WHERE codigo_empresa = 1;"
         "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, valor) "
         "VALUES (1, 1, 300)");
    acerto(11, 1, 1000, false);
    acerto(12, 1, 800, false);
    exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 12");
    abre();
    // Another connection's chosen advances stay; this one's go.
    PGconn *outra = PQconnectdb(connInfo().toUtf8().constData());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    // This row is written through a second session and is committed at once. Its 300 differs from
    // the 100 inserted below, so the sum at the end tells whose row was left.
    PQclear(PQexec(outra, "INSERT INTO orvik_pec.temp_adiantamento_nota_entrada_dados (id_ordem_compra_gado, valor) "
                          "VALUES (1, 300)"));
    Query minha;
    minha.SQL.SetText("INSERT INTO orvik_pec.temp_adiantamento_nota_entrada_dados (id_ordem_compra_gado, valor) "
                      "VALUES (1, 100)");
    minha.ExecSQL();

    const QString pergunta = "ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). "
                             "Deseja Cancelar?";
    {
        MessageScript mensagens;
        // Yes means cancelling the settlements of the order, not cancelling the closing of the
        // window.
        mensagens.answer(IDYES);
        cabecalho->Close();
        // One settlement is closed: the order's settlements stay.
        EXPECT_EQ(mensagens.texts(), QStringList({pergunta, "Exclusão não permitida! Nota já impressa!"}));
        EXPECT_TRUE(cabecalho->isVisible());
        // The deletion is all or nothing: 11 is open and could go by itself, but it stays because
        // 12 is closed.
        EXPECT_EQ(acertos(), QStringList({"11", "12"}));
    }
    // With 12 open again, nothing stands against the deletion that the second Yes below asks for.
    exec("UPDATE orvik_pec.acerto SET encerrado = 0");
    {
        MessageScript mensagens;
        mensagens.answer(IDNO);
        cabecalho->Close();
        EXPECT_TRUE(cabecalho->isVisible());
        mensagens.answer(IDYES);
        cabecalho->Close();
        EXPECT_TRUE(cabecalho->isVisible());
        // Yes has removed both settlements, yet the window is still open; it takes another Close()
        // to leave.
        EXPECT_TRUE(acertos().isEmpty());
    }
    // Without settlements the window closes, clearing only this connection's rows.
    cabecalho->Close();
    EXPECT_FALSE(cabecalho->isVisible());
    // One row of 300 is the other session's. Had this connection's row stayed too, the result
    // would be 2/400.00.
    EXPECT_EQ(scalar("SELECT COUNT(*) || '/' || SUM(valor) FROM orvik_pec.temp_adiantamento_nota_entrada_dados"),
              "1/300.00");
    // The second session is ended after the count, so its row belonged to a live connection while
    // the window was clearing.
    PQfinish(outra);
}

// Calls the header's lookups directly on one settlement. The seed mixes rows that count with rows
// that must not, and each amount is different, so a wrong sum points to the row that slipped in.
TEST_F(FaturamentoDetalheTest, ValueLookupsOfTheSettlementNotesReturnsAndOccurrences)
{
    acerto(11, 1, 1000, true);
    // Of the notes of settlement 11, 901 is authorised with 700, while 902 ('C') and 903 ('G')
    // carry 200 and 50 that must stay out. Note 904 belongs to company 2 and has the highest
    // number, to tempt the search for the latest observations.
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (1, 'A'), (2, 'C'), (3, 'G');"
         "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, id_nota_fiscal, "
         "  forma_pgto_sefaz, desc_meio_pagamento_sefaz, observacoes, observacoes_adicionais) VALUES "
         "  (901, 1, 1, 1, '99', 'Permuta', 'Obs Um', NULL), (902, 1, 2, 2, '15', NULL, NULL, 'Adic Um'),"
         "  (903, 1, 3, 3, NULL, NULL, NULL, NULL), (904, 2, 4, NULL, NULL, NULL, 'Zz Outra Empresa', 'Zz Outra');"
         "INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota, valor) VALUES "
         "  (11, 901, 'J', 700), (11, 902, 'J', 200), (11, 903, 'J', 50);"
         "INSERT INTO orvik_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, id_especie_gado, quantidade, "
         "  valor_total) VALUES (1, 11, 1, 1, 80), (2, 11, 2, 1, 20.5);"
         "INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo, gera_nota_complemento) VALUES "
         "  (1, 'Frete', 'D', 1), (2, 'Desconto', 'D', 0), (3, 'Prêmio', 'C', 1);"
         "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) VALUES "
         "  (1, 11, 1, 10), (2, 11, 1, 5), (3, 11, 2, 40), (4, 11, 3, 99);"
         "UPDATE orvik_mat.categoria_nota_entrada SET contabilizar = 1 WHERE sequencial_categoria_entrada = 5;"
         "INSERT INTO orvik_ven.parametros (codigo_empresa, controla_numeracao_nota, especie_materia_prima, "
         "  serie_materia_prima) VALUES (1, 0, 'NFE', '1');"
         "UPDATE orvik_pec.parametros SET serie = '3' WHERE codigo_empresa = 1");
    abre();
    // Only notes whose NF-e is neither cancelled nor denied count.
    EXPECT_DOUBLE_EQ(cabecalho->TotalNotasPessoaJuridica(11), 700);
    // Settlement 12 does not exist; the sum over no rows comes back as 0.
    EXPECT_DOUBLE_EQ(cabecalho->TotalNotasPessoaJuridica(12), 0);
    // Both returns are added, across different species: 80 + 20.5.
    EXPECT_DOUBLE_EQ(cabecalho->ValorDevolucaoAcerto(11), 100.5);
    // Debits paid by a complement note only.
    EXPECT_DOUBLE_EQ(cabecalho->ValorOcorrenciaNFComplementoDebito(11), 15);
    // For settlement 11 the sum was 10 + 5. The 40 has no complement note and the 99 is a credit,
    // so neither counts. Without occurrences the result is 0.
    EXPECT_DOUBLE_EQ(cabecalho->ValorOcorrenciaNFComplementoDebito(12), 0);
    EXPECT_EQ(cabecalho->CategoriaContabiliza(), 1);

    // A closed slaughter day that counted the settlement's lot; reopened ('A'), or
    // not listing the lot, it does not close the settlement.
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 11));
    EXPECT_FALSE(cabecalho->DataAbateFechada());
    // The day is closed, but the lot it lists is 99 and not the settlement's own, so the next
    // check still expects false.
    exec("INSERT INTO orvik_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data, "
         "fechamento_data, situacao) VALUES (1, 1, CURRENT_DATE, LOCALTIMESTAMP(0), 'F');"
         "INSERT INTO orvik_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) VALUES (1, 99)");
    EXPECT_FALSE(cabecalho->DataAbateFechada());
    exec("INSERT INTO orvik_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) VALUES (1, 1)");
    EXPECT_TRUE(cabecalho->DataAbateFechada());
    // Only the situation changes; the closing timestamp stays filled in. The answer therefore
    // depends on the situation and not on the timestamp alone.
    exec("UPDATE orvik_pcp.sigsif_apuracao_abate SET situacao = 'A'");
    EXPECT_FALSE(cabecalho->DataAbateFechada());
    EXPECT_EQ(cabecalho->BuscaFormaPgtoSefazNota(901), std::make_pair(QString("99"), QString("Permuta")));
    // An unknown note gives the code "0" with an empty description, not an empty code.
    EXPECT_EQ(cabecalho->BuscaFormaPgtoSefazNota(999), std::make_pair(QString("0"), QString()));

    // The settlement series numbers the note; series and species are the raw material's.
    const settlement::NumeroNota n = cabecalho->proximoNumeroNotaEntradaEspecieSerie();
    EXPECT_EQ(n.numero, 1);
    // The settlement series is '3', but the note carries '1', the raw material series of the other
    // parameter table.
    EXPECT_EQ(n.serie, "1");
    EXPECT_EQ(n.especie, "NFE");

    // Empty observations take the company's latest; another company's never.
    Query nota;
    nota.SQL.SetText("SELECT SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES, OBSERVACOES_ADICIONAIS FROM ORVIK_MAT.NOTA_ENTRADA "
                     "WHERE SEQUENCIAL_NOTA_ENTRADA = 903");
    // Cached updates keep the edit in memory, so the Cancel at the end leaves the stored note as
    // it was.
    nota.CachedUpdates = true;
    nota.Open();
    // The dataset is only being browsed here, and the call must leave it alone; the fields are
    // filled once it is in edit.
    cabecalho->inserirObservacoesNota(nota);
    EXPECT_TRUE(nota.FieldByName("OBSERVACOES").IsNull());
    nota.Edit();
    cabecalho->inserirObservacoesNota(nota);
    // The two fields are searched separately: this text comes from note 901, the additional one
    // from 902, since each of those notes has just one of them.
    EXPECT_EQ(nota.FieldByName("OBSERVACOES").AsString(), "Obs Um");
    EXPECT_EQ(nota.FieldByName("OBSERVACOES_ADICIONAIS").AsString(), "Adic Um");
    nota.Cancel();
}

} // namespace
