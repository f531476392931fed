// Batch collection instructions: titles searched, added to the pending list
// with the complement dialog, removed, and confirmed in one transaction, with
// the charges of manual titles that move to a bank collection kind.
#include "TituloReceberFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/U_Instrucao_Titulo.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::TituloReceberTest;

namespace {

class InstrucaoLote : public TituloReceberTest {
protected:
    void SetUp() override
    {
        TituloReceberTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento,
       campo_modificacao) VALUES
  (1, 'Pedido de Baixa', 0, NULL, NULL), (6, 'Prorrogação', 1, 'D', NULL), (7, 'Abatimento', 1, 'N', NULL),
  (12, 'Troca de Espécie', 0, NULL, 'I');
INSERT INTO orvik_fin.banco (codigo_banco, descricao) VALUES (1, 'Banco Um'), (2, 'Banco Dois');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, nome, codigo_empresa)
  VALUES (20, 1, '1000', 'Cobrança Um', 1);
UPDATE orvik_fin.especie_cobranca SET codigo_banco = 1, percentual_mora_diaria = 2, multa = 10 WHERE id_especie_cobranca = 1;
)SQL");
        for (int chave = 81; chave <= 85; ++chave)
            Titulo(chave, 1, QStringLiteral("L-%1").arg(chave), hoje.addDays(chave - 60));
        Titulo(86, 1, "NF-86", hoje.addDays(40), "origem = 'F', manual = 0");
        Entra();
        janela = CreateForm<TF_Instrucao_Titulo>();
        ativa(janela);
    }

    void TearDown() override
    {
        if (janela)
            janela->Free();
        janela = nullptr;
        TituloReceberTest::TearDown();
    }

    void instrucao(const QString &codigo)
    {
        janela->Edit_Instrucao->SetText(codigo);
        janela->Edit_InstrucaoExit(janela->Edit_Instrucao);
    }

    // Selects the listed titles `chaves` (none: the current row only).
    void seleciona(std::initializer_list<qint64> chaves)
    {
        Query &t = *janela->Q_Titulo;
        QItemSelectionModel *sel = janela->TV_Titulos->Site()->selectionModel();
        sel->clearSelection();
        for (qint64 c : chaves) {
            ASSERT_TRUE(t.Locate("Chave", c, 0)) << c;
            const QModelIndex i = janela->TV_Titulos->Site()->model()->index(t.RecNo() - 1, 0);
            sel->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    QStringList pendentes()
    {
        QStringList out;
        Query &p = *janela->Q_Instrucao;
        for (p.First(); !p.Eof(); p.Next())
            out << p.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + u' ' + p.FieldByName("COMPLEMENTO").AsString();
        return out;
    }

    TF_Instrucao_Titulo *janela = nullptr;
};

TEST_F(InstrucaoLote, TwoTitlesWithADateComplementShareOneDialogAndLeaveTheSearch)
{
    instrucao("6");
    seleciona({81, 82});
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Instrucao_Titulo_Detalhe &>(d);
        digita(f.DBEdit_Complemento, "10022027");
        f.B_OK->Click();
    });
    janela->B_Adiciona->Click();
    EXPECT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(pendentes(), (QStringList{"81 10/02/2027", "82 10/02/2027"}));
    EXPECT_EQ(janela->Label_Total->text(), "200,00");
    EXPECT_FALSE(janela->Q_Titulo->Locate("Chave", 81, 0));   // pending titles are not listed again
    EXPECT_TRUE(janela->Q_Titulo->Locate("Chave", 83, 0));
    SavePicture(janela, "receivables-instrucao-lote");
    // Removing gives the title back to the search.
    janela->B_RemoveClick(janela->B_Remove);
    EXPECT_EQ(pendentes().size(), 1);
    EXPECT_EQ(janela->Label_Total->text(), "100,00");
}

TEST_F(InstrucaoLote, ANumberComplementMayNotBeNegative)
{
    instrucao("7");
    seleciona({83});
    MessageScript mensagens;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Instrucao_Titulo_Detalhe &>(d);
        digita(f.DBEdit_Complemento, "-1");
        f.B_OK->Click();
        EXPECT_EQ(mensagens.texts(), QStringList{"Não são permitidos valores negativos!"});
        EXPECT_TRUE(InsideShowModal(&f));
        digita(f.DBEdit_Complemento, "0");
        f.B_OK->Click();
    });
    janela->B_Adiciona->Click();
    EXPECT_EQ(pendentes(), QStringList{"83 0"});
}

TEST_F(InstrucaoLote, PendingRowsAreWrittenInOneTransaction)
{
    instrucao("1");
    seleciona({81, 82, 83, 84, 85});
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Instrucao_Titulo_Detalhe &>(d);
        EXPECT_FALSE(f.DBEdit_Complemento->isEnabled());
        f.B_OK->Click();
    });
    janela->B_Adiciona->Click();
    ASSERT_EQ(pendentes().size(), 5);
    // A fault on the fourth title writes none.
    exec(R"SQL(
CREATE FUNCTION orvik_fin.falha_teste() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'falha injetada'; END $$;
CREATE TRIGGER falha_teste BEFORE INSERT ON orvik_fin.instrucao_titulo
  FOR EACH ROW WHEN (NEW.sequencial_titulo_receber = 84) EXECUTE FUNCTION orvik_fin.falha_teste();
)SQL");
    EXPECT_THROW(janela->B_Confirmar->Click(), std::exception);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.instrucao_titulo"), "0");
    EXPECT_EQ(pendentes().size(), 5);
    exec("DROP TRIGGER falha_teste ON orvik_fin.instrucao_titulo");
    MessageScript mensagens;
    janela->B_Confirmar->Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Operação confirmada !"});
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_receber || ':' || complemento, ',' ORDER BY sequencial_titulo_receber) FROM "
                     "orvik_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 1"),
              "81:.,82:.,83:.,84:.,85:.");
    EXPECT_EQ(janela->Label_Total->text(), "0,00");
    EXPECT_TRUE(pendentes().isEmpty());
}

TEST_F(InstrucaoLote, ANewBankCollectionKindNeedsItsAccountAndCarriesItsCharges)
{
    instrucao("12");
    EXPECT_TRUE(janela->Edit_EspecieCobranca->isEnabled());
    janela->Edit_EspecieCobranca->SetText("1");
    janela->Edit_EspecieCobrancaExit(janela->Edit_EspecieCobranca);
    EXPECT_TRUE(janela->Panel_Conta->isVisibleTo(janela));
    seleciona({81});
    MessageScript mensagens;
    janela->B_Adiciona->Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a Empresa Local!"});
    EXPECT_TRUE(pendentes().isEmpty());
    janela->Edit_Local->SetText("1");
    janela->Edit_Conta->SetText("1000");
    ASSERT_TRUE(janela->ValidaConta(false));
    EXPECT_EQ(janela->Label_Banco->text(), "1 - Banco Um");
    seleciona({81, 86});
    janela->B_Adiciona->Click();
    ASSERT_EQ(pendentes(), (QStringList{"81 1", "86 1"}));
    janela->B_Confirmar->Click();
    // The manual title takes the kind's interest (2 % of 100) and fine (10); the invoicing one keeps its own.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_receber || ':' || mora_diaria || ':' || multa, ',' ORDER BY sequencial_titulo_receber) "
                     "FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber IN (81, 86)"),
              "81:2.0000:10.00,86:0.0000:0.00");
    EXPECT_EQ(scalar("SELECT string_agg(CAST(seq_conta_corrente AS text), ',') FROM orvik_fin.instrucao_titulo"), "20,20");
}

} // namespace
