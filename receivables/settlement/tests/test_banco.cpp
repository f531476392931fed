// Bank settlement: the form the workbench opens for a bank type, its proposals,
// its checks, and the one movement with its settlement rows written on OK.
#include "LiquidacaoFixture.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Edit.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "framework/ui/ComboBox.h"

#include <QLabel>
#include <QRadioButton>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::LiquidacaoTest;

namespace {

class Banco : public LiquidacaoTest {
protected:
    void SetUp() override
    {
        LiquidacaoTest::SetUp();
        Titulo(1, 1, "900-1", hoje);
        Titulo(2, 1, "900-2", hoje, "valor = 50");
    }

    // Lists `chaves`, marks them all and runs "&Baixar" with the bank type;
    // `passo` acts on the bank form while it is shown.
    void Baixa(const QList<qint64> &chaves, const std::function<void(TF_Recebimento_Titulo_Banco &)> &passo)
    {
        BaixaPor<TF_Recebimento_Titulo_Banco>(1, chaves, passo);
    }

    QString Movimentos()
    {
        return scalar("SELECT STRING_AGG(CONCAT_WS('|', sequencial_conta_corrente, data = CURRENT_DATE, codigo_historico, "
                      "codigo_especie_movimento, documento, valor, origem, codigo_empresa), ';') "
                      "FROM orvik_fin.movimento_bancario");
    }
    QString Recebimentos()
    {
        return scalar("SELECT STRING_AGG(CONCAT_WS('|', r.sequencial_titulo_receber, r.valor_bruto, r.valor_liquido, "
                      "r.codigo_tipo_baixa, r.sequencial_movimento_bancario = m.sequencial_movimento_bancario), ';' "
                      "ORDER BY r.sequencial_titulo_receber) FROM orvik_fin.recebimento_titulo r "
                      "JOIN orvik_fin.movimento_bancario m ON m.sequencial_movimento_bancario = "
                      "r.sequencial_movimento_bancario");
    }
};

TEST_F(Banco, TwoTitlesMakeOneMovementOfTheirNetValuesAndTwoSettlementRows)
{
    Baixa({1, 2}, [&](TF_Recebimento_Titulo_Banco &f) {
        EXPECT_EQ(f.Edit7->Text(), "DIVERSOS");
        EXPECT_EQ(f.Label9->text(), "150,00");
        EXPECT_EQ(f.Edit3->Text(), "5555-1");
        EXPECT_EQ(f.Label_NomeConta->text(), "Movimento");
        EXPECT_EQ(f.Edit5->Text(), "10");
        EXPECT_EQ(f.Label_Historico->text(), "Recebimento de Títulos");
        EXPECT_EQ(f.Edit6->Text(), "DEP");
        EXPECT_EQ(f.DBGrid1->DataSet()->RecordCount(), 2);
        SavePicture(&f, "recebimento_titulo_banco");
        f.B_OK->Click();
    });
    EXPECT_EQ(Movimentos(), "101|t|10|DEP|DIVERSOS|150.00|R|1");
    EXPECT_EQ(Recebimentos(), "1|100.00|100.00|1|t;2|50.00|50.00|1|t");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE data_baixa IS NOT NULL"), "2");
    EXPECT_TRUE(bancada->Q_Titulo_Aberto->IsEmpty());
}

TEST_F(Banco, CancelWritesNothingAndOneTitleProposesItsNumber)
{
    Baixa({1}, [&](TF_Recebimento_Titulo_Banco &f) {
        EXPECT_EQ(f.Edit7->Text(), "900-1");
        f.B_Cancela->Click();
    });
    EXPECT_EQ(Movimentos(), "");
    EXPECT_EQ(Recebimentos(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE data_baixa IS NOT NULL"), "0");
}

TEST_F(Banco, SequentialDocumentIsTheMovementKeyAndAUsedDocumentIsRefused)
{
    exec("UPDATE orvik.config_orvik SET gera_doc_sequencial_bancario = 1");
    exec("INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
         "codigo_especie_movimento, documento, valor) VALUES (50, 101, 'DEP', 'USADO', 10)");
    MessageScript mensagens;
    QString documento;
    Baixa({1}, [&](TF_Recebimento_Titulo_Banco &f) {
        documento = f.Edit7->Text();
        EXPECT_EQ(documento, QString::number(qint64(f.seq_movimento_bancario)));
        f.Edit7->SetText("USADO");
        EXPECT_THROW(f.B_OKClick(f.B_OK), AbortException);
        f.Edit7->SetText(documento);
        f.B_OK->Click();
    });
    EXPECT_EQ(mensagens.texts(),
              QStringList{"ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"});
    EXPECT_EQ(scalar("SELECT sequencial_movimento_bancario || '|' || documento FROM orvik_fin.movimento_bancario "
                     "WHERE origem = 'R'"),
              documento + "|" + documento);
}

TEST_F(Banco, MissingDataAndAnUnusableAccountStopTheSettlement)
{
    MessageScript mensagens;
    Baixa({1}, [&](TF_Recebimento_Titulo_Banco &f) {
        f.Edit6->SetText(QString());
        EXPECT_THROW(f.B_OKClick(f.B_OK), AbortException);
        f.Edit6->SetText("DEP");
        f.Edit3->SetText("7777-0");   // inactive
        EXPECT_THROW(f.B_OKClick(f.B_OK), AbortException);
    });
    EXPECT_EQ(mensagens.texts(), (QStringList{"Falta Dados !", "Número de Conta Corrente Inválido !"}));
    EXPECT_EQ(Movimentos(), "");
}

TEST_F(Banco, ChangedAndRemovedLinesDecideTheMovement)
{
    // A net value typed gives the gross back; the movement sums the net values.
    Baixa({1, 2}, [&](TF_Recebimento_Titulo_Banco &f) {
        ModalScript editor;
        editor.then([&](QDialog &d) {
            auto &e = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(d);
            ativa(&e);
            e.Radio_Liquido->click();
            digita(e.DBEdit6, "90");
            e.B_Grava->Click();
        });
        f.b_modifica->Click();
        EXPECT_EQ(f.Label9->text(), "140,00");
        f.B_OK->Click();
    });
    EXPECT_EQ(Movimentos(), "101|t|10|DEP|DIVERSOS|140.00|R|1");
    EXPECT_EQ(Recebimentos(), "1|90.00|90.00|1|t;2|50.00|50.00|1|t");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE data_baixa IS NULL"), "1");

    // Removing every line leaves nothing to store: refused, nothing written.
    exec("DELETE FROM orvik_fin.recebimento_titulo");
    exec("DELETE FROM orvik_fin.movimento_bancario");
    // (title 1 is open again: the rows went)
    bancada->ComboBox1Change(bancada->ComboBox1);
    MessageScript mensagens;
    mensagens.answer(mrYes).answer(mrYes);
    Baixa({1, 2}, [&](TF_Recebimento_Titulo_Banco &f) {
        f.b_exclui->Click();
        f.b_exclui->Click();
        EXPECT_EQ(f.Label9->text(), "0,00");
        EXPECT_THROW(f.B_OKClick(f.B_OK), AbortException);
    });
    EXPECT_EQ(mensagens.texts().last(), "Nenhum título a baixar !");
    EXPECT_EQ(Movimentos(), "");
    EXPECT_EQ(Recebimentos(), "");
}

// A title settled elsewhere while the form was open refuses the whole
// movement: no movement, no row for the other title.
TEST_F(Banco, ATitleSettledMeanwhileRefusesTheMovement)
{
    Baixa({1, 2}, [&](TF_Recebimento_Titulo_Banco &f) {
        exec("INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
             "valor_liquido, data) VALUES (2, 2, 50, 50, CURRENT_DATE)");
        try {
            f.B_OKClick(f.B_OK);
            ADD_FAILURE() << "settled twice";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.Message().contains("O título 900-2 já está liquidado.")) << e.Message().toStdString();
        }
    });
    EXPECT_EQ(Movimentos(), "");
    EXPECT_EQ(Recebimentos(), "");
    EXPECT_EQ(ValorTitulo(2, "valor_recebido"), 50);
}

// A base date after today: the days late are counted to it, so the proposed
// fine and interest stand in their columns beside the net that holds them,
// and the movement and its row store the same.
TEST_F(Banco, ABaseDateAfterTodayProposesTheFineAndInterestTheNetHolds)
{
    exec("UPDATE orvik_fin.parametros SET rec_acrescimo1_multa = 1, rec_acrescimo2_mora = 1 WHERE codigo_empresa = 1");
    // Due today, settled on a base 10 days ahead: fine 2 % of 100, interest 10 x 0,05.
    Titulo(3, 1, "900-3", hoje, "multa = 2, mora_diaria = 0.05");
    Bancada(hoje.addDays(10));
    Baixa({3}, [&](TF_Recebimento_Titulo_Banco &f) {
        EXPECT_EQ(f.Label9->text(), "102,50");
        f.B_OK->Click();
    });
    EXPECT_EQ(scalar("SELECT CONCAT_WS('|', valor_bruto, acrescimo1, acrescimo2, valor_liquido, data - CURRENT_DATE) "
                     "FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = 3"),
              "100.00|2.00|0.50|102.50|10");
    EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.movimento_bancario"), "102.50");
    EXPECT_EQ(ValorTitulo(3, "valor_recebido"), 100);
}

} // namespace
