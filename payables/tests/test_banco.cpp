// The bank register: its list and editor, the boleto field maps with their
// row editor and copy, and the cheque layout designer.
#include "EditorTituloFixture.h"

#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Edit.h"
#include "framework/ui/NumEdit.h"
#include "payables/U_Banco.h"
#include "payables/U_BancoConfigBoleto.h"
#include "payables/U_BancoCopiaConfigBoleto.h"
#include "payables/U_BancoDetalhe.h"
#include "payables/U_BancoDetalheCheque.h"
#include "payables/U_BancoDetalheChequeValores.h"
#include "payables/U_BancoNomeProcedureBoleto.h"

#include <QLabel>

using namespace orvik;
using payables::testing::foto;
using payables::testing::usuario;

namespace {

// Drives the bank forms through nested modal windows: registro opens the list, editor opens a bank
// from it, and a test's lambda runs inside. The copy test creates its form directly instead.
// mensagens collects the messages shown and answers their questions.
class BancoTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The rows overlap on purpose: number 1234 is account 70 at bank 901 and account 71 at
        // bank 900, bank 900 uses account 72 by default, and bank 902 has no maps. Bank 900 gets
        // its default account by an UPDATE, since the account rows come after the bank.
        exec(R"SQL(
INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome, home_page) VALUES
  (900, 'Banco Teste', 'BANCO TESTE', 'www.teste.com'), (901, 'Outro', 'OUTRO BANCO', NULL),
  (902, 'Vazio', 'BANCO VAZIO', NULL);
INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (900, '10', 'Centro'), (901, '20', 'Sul');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_agencia, numero_conta, nome) VALUES
  (70, 901, '20', '1234', 'Conta do outro'), (71, 900, '10', '1234', 'Conta da casa'),
  (72, 900, '10', '5555', 'Movimento');
UPDATE orvik_fin.banco SET sequencial_conta_corrente = 72 WHERE codigo_banco = 900;
INSERT INTO orvik_fin.config_boleto (codigo_banco, tipo, ordem, nome_campo, posicao, tamanho, descricao) VALUES
  (900, 0, 1, 'VALOR_DOCUMENTO', 10, 10, 'VALOR'), (900, 0, 2, 'DATA_VENCIMENTO', 6, 4, 'FATOR'),
  (900, 1, 3, 'VALOR_DOCUMENTO', 38, 10, 'VALOR'),
  (901, 0, 7, 'NUMERO_TITULO', 20, 10, 'NOSSO'), (901, 1, 8, 'NUMERO_TITULO', 22, 10, 'NOSSO');
)SQL");
        database();
        // The search forms are reached through global pointers, so they are created before any
        // window opens, and TearDown frees and nulls them so that no later test finds a freed
        // form.
        F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
        F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
        // Yes is the answer to every question unless a test sets another responder.
        mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrYes); };
    }
    void TearDown() override
    {
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal5 = nullptr;
        DbTest::TearDown();
    }

    // The register opened as "Cadastrar Bancos" opens it; `acao` acts on the list.
    void registro(const std::function<void(TF_Banco &)> &acao)
    {
        ModalScript modal;
        // The hook is queued before Abre, which runs the window; done() then ends it. A hook still
        // pending afterwards would mean that the list never opened.
        modal.then([&](QDialog &d) {
            acao(static_cast<TF_Banco &>(d));
            d.done(mrCancel);
        });
        TF_Banco::Abre(nullptr);
        EXPECT_EQ(modal.pendingHooks(), 0);
    }
    // The editor over bank `codigo` (0: a new bank); `acao` acts on it and closes it.
    void editor(TF_Banco &l, int codigo, const std::function<void(TF_BancoDetalhe &)> &acao)
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            acao(static_cast<TF_BancoDetalhe &>(d));
            // A save that passes may already have closed the editor, so it is closed here only if
            // still visible.
            if (d.isVisible())
                d.done(mrCancel);
        });
        if (codigo) {
            ASSERT_TRUE(l.MainTable->Locate("CODIGO_BANCO", codigo));
            usuario([&] { l.B_Altera->Click(); });
        } else {
            usuario([&] { l.B_Novo->Click(); });
        }
        EXPECT_EQ(modal.pendingHooks(), 0);
    }
    QString mapas(int banco)
    {
        // Writes each map row as kind:field@position, sorted by kind and then by order: bank 901
        // starts as 0:NUMERO_TITULO@20,1:NUMERO_TITULO@22. Sizes and descriptions are not part of
        // the text, so comparisons do not cover them.
        return scalar(QStringLiteral("SELECT string_agg(tipo || ':' || nome_campo || '@' || posicao, ',' ORDER BY tipo, "
                                     "ordem) FROM orvik_fin.config_boleto WHERE codigo_banco = %1")
                          .arg(banco));
    }

    MessageScript mensagens;
};

// The same change, 900 to 903, is tried twice: first while an agency row names the bank, then
// after that row is deleted. The second try finds bank 900 again because the refused save left its
// code alone.
TEST_F(BancoTest, AChangedCodeUpdatesTheBankFoundByItsOldCodeAndItsMapsFollow)
{
    auto muda = [&](int novo) {
        registro([&](TF_Banco &l) {
            EXPECT_EQ(l.MainTable->RecordCount(), 3);
            EXPECT_FALSE(l.B_Filtro->isVisible());
            foto(l, "banco_lista");
            editor(l, 900, [&](TF_BancoDetalhe &e) {
                EXPECT_EQ(e.Q_Config_Boleto->RecordCount(), 3);
                EXPECT_EQ(e.PageControl1->currentWidget(), e.TS_PagamentoEletronico);
                foto(e, "banco_detalhe");
                e.MainTable->FieldByName("CODIGO_BANCO").SetAsInteger(novo);
                mensagens.clear();
                usuario([&] { e.B_Grava->Click(); });
                e.done(mrCancel);
            });
        });
    };
    // A bank its agencies still name: the database refuses, nothing changes.
    muda(903);
    ASSERT_TRUE(mensagens.last());
    EXPECT_TRUE(mensagens.last()->text.contains("agencia")) << mensagens.last()->text.toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.banco WHERE codigo_banco = 900").toStdString(), "1");
    exec("DELETE FROM orvik_fin.agencia WHERE codigo_banco = 900");
    muda(903);
    // Name and home page come along under the new code, and the count of 0 for 900 below shows
    // that the row was updated rather than copied.
    EXPECT_EQ(scalar("SELECT nome || '/' || home_page FROM orvik_fin.banco WHERE codigo_banco = 903").toStdString(),
              "BANCO TESTE/www.teste.com");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.banco WHERE codigo_banco = 900").toStdString(), "0");
    EXPECT_EQ(mapas(903).toStdString(), "0:VALOR_DOCUMENTO@10,0:DATA_VENCIMENTO@6,1:VALOR_DOCUMENTO@38");
}

// Bank 900 starts with account 72. The test picks a number from the search, then enters an unknown
// one and saves, then saves one that two banks share.
TEST_F(BancoTest, TheDefaultAccountIsSearchedAmongTheBanksAccountsAndKeptWhenTheNumberIsNoAccount)
{
    registro([&](TF_Banco &l) {
        editor(l, 900, [&](TF_BancoDetalhe &e) {
            EXPECT_EQ(e.MainTable->FieldByName("NOME_CONTA_CORRENTE").AsString(), "Movimento");
            // The search lists this bank's accounts only.
            ModalScript lookup;
            lookup.then([](QDialog &p) {
                auto &f = static_cast<TF_PesquisaGlobal &>(p);
                QStringList contas;
                for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
                    contas << f.Query->Fields(0).AsString();
                // Account 70, "Conta do outro", is absent because it belongs to bank 901.
                EXPECT_EQ(contas.join(',').toStdString(), "Conta da casa,Movimento");
                f.Query->Locate("Número Conta", "1234");
                p.done(mrOk);
            });
            usuario([&] { e.B_ContaCorrente->Click(); });
            EXPECT_EQ(e.MainTable->FieldByName("NUMERO_CONTA").AsString(), "1234");
            // The name is found by the number alone: 1234 belongs to accounts 70 and 71, and 70
            // comes first.
            EXPECT_EQ(e.MainTable->FieldByName("NOME_CONTA_CORRENTE").AsString(), "Conta do outro");
            // A number of no account: no name, and the stored key stays.
            e.MainTable->FieldByName("NUMERO_CONTA").SetAsString("9999");
            // Setting the field moves no focus, so the exit handler that looks the name up is
            // called by hand.
            usuario([&] { e.DBEdit_NUMERO_CONTAExit(e.DBEdit_NUMERO_CONTA); });
            EXPECT_TRUE(e.MainTable->FieldByName("NOME_CONTA_CORRENTE").IsNull());
            usuario([&] { e.B_Grava->Click(); });
        });
    });
    EXPECT_EQ(scalar("SELECT sequencial_conta_corrente FROM orvik_fin.banco WHERE codigo_banco = 900").toStdString(), "72");
    // A number found at several banks stores the first account with it in the whole table.
    registro([&](TF_Banco &l) {
        editor(l, 900, [&](TF_BancoDetalhe &e) {
            // The test calls no exit handler this time: the save itself turns 1234 into account
            // 70, replacing 72.
            e.MainTable->FieldByName("NUMERO_CONTA").SetAsString("1234");
            usuario([&] { e.B_Grava->Click(); });
        });
    });
    EXPECT_EQ(scalar("SELECT sequencial_conta_corrente FROM orvik_fin.banco WHERE codigo_banco = 900").toStdString(), "70");
}

// The boleto button saves the new bank before its dialog opens, which the query inside the dialog
// proves. The value typed in the dialog then waits in the editor until the bank is saved again.
TEST_F(BancoTest, ANewBankIsSavedBeforeItsDialogsAndTheirValuesReachTheDatabaseWithTheBank)
{
    registro([&](TF_Banco &l) {
        editor(l, 0, [&](TF_BancoDetalhe &e) {
            e.MainTable->FieldByName("CODIGO_BANCO").SetAsInteger(905);
            // Typed in lower case and stored as BANCO NOVO.
            payables::testing::digita(e.DBEdit_NOME, "banco novo");
            ModalScript dialogo;
            dialogo.then([&](QDialog &d) {
                auto &f = dynamic_cast<TF_BancoNomeProcedureBoleto &>(d);
                EXPECT_EQ(scalar("SELECT nome FROM orvik_fin.banco WHERE codigo_banco = 905").toStdString(), "BANCO NOVO");
                payables::testing::digita(f.DBEdit_PROCEDURE_IMPRIME_BOLETO, "ImprimeBoletoNovo");
                f.B_OK->Click();
            });
            usuario([&] { e.B_Boleto->Click(); });
            EXPECT_EQ(dialogo.pendingHooks(), 0);
            // Not stored until the bank is saved.
            EXPECT_EQ(scalar("SELECT coalesce(procedure_imprime_boleto, '-') FROM orvik_fin.banco WHERE codigo_banco = 905").toStdString(),
                      "-");
            usuario([&] { e.B_Grava->Click(); });
        });
    });
    // One null column would make the whole joined text null, so this also checks that the
    // untouched columns hold values: 1 for the number of cheques, 0 for positions and width, and
    // the name repeated in descricao.
    EXPECT_EQ(scalar("SELECT procedure_imprime_boleto || '/' || quantidade_cheques || '/' || linha_valor || '/' || "
                     "coluna_ano_cheque3 || '/' || largura || '/' || descricao FROM orvik_fin.banco WHERE codigo_banco = 905").toStdString(),
              "ImprimeBoletoNovo/1/0/0/0/BANCO NOVO");
}

// Three windows are nested here: the bank editor, the cheque designer and the position dialog.
// Values entered in the innermost one reach the bank's record directly, so closing it with
// B_Cancela does not undo them.
TEST_F(BancoTest, ACancelledPositionStaysInTheBankAndIsStoredWithIt)
{
    registro([&](TF_Banco &l) {
        editor(l, 901, [&](TF_BancoDetalhe &e) {
            ModalScript dialogos;
            dialogos.then([&](QDialog &d) {
                auto &designer = dynamic_cast<TF_BancoDetalheCheque &>(d);
                foto(designer, "banco_cheque");
                ModalScript posicao;
                posicao.then([&](QDialog &p) {
                    auto &f = dynamic_cast<TF_BancoDetalheChequeAno &>(p);
                    EXPECT_EQ(f.windowTitle().toStdString(), "Informe os Valores...");
                    f.edtLinha->GetField()->SetAsInteger(12);
                    f.edtColuna->GetField()->SetAsInteger(40);
                    f.B_Cancela->Click();
                });
                usuario([&] { designer.B_Ano->Click(); });
                designer.DBEdit_LARGURA->GetField()->SetAsInteger(80);
                usuario([&] { designer.B_Sair->Click(); });
            });
            usuario([&] { e.B_Cheque->Click(); });
            EXPECT_EQ(e.MainTable->FieldByName("LINHA_ANO").AsInteger(), 12);
            // The editor holds 12 while the table still holds 0; B_Grava then writes line, column
            // and width together.
            EXPECT_EQ(scalar("SELECT linha_ano FROM orvik_fin.banco WHERE codigo_banco = 901").toStdString(), "0");
            usuario([&] { e.B_Grava->Click(); });
        });
    });
    EXPECT_EQ(scalar("SELECT linha_ano || '/' || coluna_ano || '/' || largura FROM orvik_fin.banco WHERE codigo_banco = 901").toStdString(),
              "12/40/80");
}

// Bank 902 has no maps, so the row added here is its first. The field name is tried unknown, then
// empty, and then chosen from the search.
TEST_F(BancoTest, AMapRowNamesAColumnOfTheTitleAndANewOneProposesTheNextOrder)
{
    registro([&](TF_Banco &l) {
        editor(l, 902, [&](TF_BancoDetalhe &e) {
            ModalScript linha;
            linha.then([&](QDialog &d) {
                auto &f = dynamic_cast<TF_BancoConfigBoleto &>(d);
                Query &q = *f.MainTable;
                // The seed uses orders 1, 2, 3, 7 and 8 across banks 900 and 901, so 8 + 1 = 9 is
                // proposed although 902 has no row.
                EXPECT_EQ(q.FieldByName("ORDEM").AsInteger(), 9);   // the largest of every bank, plus one
                EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 902);
                EXPECT_EQ(q.FieldByName("TIPO").AsInteger(), 0);
                foto(f, "banco_config_boleto");
                // An empty name is refused with the same message as an unknown one.
                for (const char *nome : {"NAO_EXISTE", ""}) {
                    q.FieldByName("NOME_CAMPO").SetAsString(nome);
                    mensagens.clear();
                    usuario([&] { f.DBEdit_NOME_CAMPOExit(f.DBEdit_NOME_CAMPO); });
                    ASSERT_TRUE(mensagens.last()) << nome;
                    EXPECT_EQ(mensagens.last()->text.toStdString(), "Nome de Campo Inválido!");
                }
                ModalScript colunas;
                colunas.then([](QDialog &p) {
                    auto &c = static_cast<TF_PesquisaGlobal5 &>(p);
                    EXPECT_TRUE(c.Query->Locate("Nome do Campo", "VALOR_DOCUMENTO"));
                    p.done(mrOk);
                });
                usuario([&] { f.B_NomeCampo->Click(); });
                // Cleared first, so an empty list proves that the chosen name passes the check
                // that refused the other two.
                mensagens.clear();
                usuario([&] { f.DBEdit_NOME_CAMPOExit(f.DBEdit_NOME_CAMPO); });
                EXPECT_TRUE(mensagens.shown().empty());
                q.FieldByName("POSICAO").SetAsInteger(10);
                q.FieldByName("TAMANHO").SetAsInteger(10);
                usuario([&] { f.B_Grava->Click(); });
            });
            usuario([&] { e.B_AdicionaConfig->Click(); });
            EXPECT_EQ(e.Q_Config_Boleto->RecordCount(), 1);
        });
    });
    EXPECT_EQ(mapas(902).toStdString(), "0:VALOR_DOCUMENTO@10");
}

// The cases build on what earlier ones left, so their order matters: after the first copy bank 901
// holds the maps of bank 900, and later cases start from those.
TEST_F(BancoTest, CopyingMapsReplacesTheDestinationsKindsInOneTransaction)
{
    // Returns the messages of one copy joined by '|', so a comparison checks both their texts and
    // their order. barras stands for the rows of kind 0, linha for those of kind 1.
    auto copia = [&](int origem, int destino, bool barras, bool linha) {
        auto *f = CreateForm<TF_BancoCopiaConfigBoleto>();
        f->BancoOrigem = origem;
        f->chkCodigoBarras->setChecked(barras);
        f->chkLinhaDigitavel->setChecked(linha);
        f->edtBancoDestino->setText(QString::number(destino));
        mensagens.clear();
        usuario([&] { f->B_OK->Click(); });
        f->Free();
        return mensagens.texts().join('|').toStdString();
    };
    const std::string replica = "O Banco Destino já possui configurações! Deseja regravá-las?";
    EXPECT_EQ(copia(900, 900, true, true), "Não é permitido fazer a copia para o mesmo banco!");
    // Both kinds onto a bank with rows: asked once, both replaced.
    EXPECT_EQ(copia(900, 901, true, true), replica + "|Copia Efetuada!");
    // Bank 901's own rows, NUMERO_TITULO at 20 and 22, are gone and not merged with the new ones.
    EXPECT_EQ(mapas(901).toStdString(), mapas(900).toStdString());
    // Only the typeable line: the destination's barcode rows stay.
    exec("DELETE FROM orvik_fin.config_boleto WHERE codigo_banco = 902");
    exec("INSERT INTO orvik_fin.config_boleto (codigo_banco, tipo, ordem, nome_campo, posicao, tamanho) VALUES "
         "(902, 0, 1, 'NUMERO_TITULO', 1, 5), (902, 1, 2, 'NUMERO_TITULO', 1, 5)");
    EXPECT_EQ(copia(900, 902, false, true), replica + "|Copia Efetuada!");
    EXPECT_EQ(mapas(902).toStdString(), "0:NUMERO_TITULO@1,1:VALOR_DOCUMENTO@38");
    // A source without barcode rows, answered Yes: only its line rows go.
    exec("DELETE FROM orvik_fin.config_boleto WHERE codigo_banco = 901 AND tipo = 0");
    // With 902 empty there is nothing to replace, so the one question left is about the source.
    exec("DELETE FROM orvik_fin.config_boleto WHERE codigo_banco = 902");
    EXPECT_EQ(copia(901, 902, true, true),
              "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?|Copia "
              "Efetuada!");
    EXPECT_EQ(mapas(902).toStdString(), "1:VALOR_DOCUMENTO@38");
    // Answered No: nothing is written.
    mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrNo); };
    // Bank 900 keeps its two barcode rows: the question comes before anything is deleted.
    EXPECT_EQ(copia(901, 900, true, false),
              "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?");
    EXPECT_EQ(mapas(900).toStdString(), "0:VALOR_DOCUMENTO@10,0:DATA_VENCIMENTO@6,1:VALOR_DOCUMENTO@38");
    // A failure halfway: the destination keeps its rows.
    mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrYes); };
    // The trigger refuses one row alone, DATA_VENCIMENTO for bank 901, and lets the others
    // through, so the copy can fail with part of its work already done.
    exec("CREATE FUNCTION public.falha_copia() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "IF NEW.codigo_banco = 901 AND NEW.nome_campo = 'DATA_VENCIMENTO' THEN RAISE EXCEPTION 'falha'; END IF; "
         "RETURN NEW; END $$");
    exec("CREATE TRIGGER falha_copia BEFORE INSERT ON orvik_fin.config_boleto FOR EACH ROW "
         "EXECUTE FUNCTION public.falha_copia()");
    const QString antes = mapas(901);
    // The form is used without copia here, because copia runs the click through usuario, whose
    // Guard would keep the exception from reaching EXPECT_ANY_THROW.
    auto *f = CreateForm<TF_BancoCopiaConfigBoleto>();
    f->BancoOrigem = 900;
    f->edtBancoDestino->setText("901");
    EXPECT_ANY_THROW(f->B_OK->Click());
    f->Free();
    // The same text as before means that the removal of the old rows was undone together with the
    // inserts.
    EXPECT_EQ(mapas(901).toStdString(), antes.toStdString());
}

} // namespace
