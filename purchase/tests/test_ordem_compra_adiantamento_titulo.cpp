// The payable title of an advance through the payable title editor: the
// species right, the title pre-filled and locked, the link written only for a
// stored title with its supplier advance; the linked title opened for change
// or refused when the user cannot see it; the advance receipt.
#include "OrdemCompraDetalheFixture.h"

#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "notes_in/U_RAdiantamentoRecibo.h"
#include "payables/C_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "purchase/ReciboAdiantamento.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

// Drives the advance tab of the order editor end to end. Each test opens an order from the list,
// picks an advance, clicks the button that generates or changes its title or prints its receipt,
// and compares what the dialog shows with what the database holds afterwards. The seeded rows
// decide each outcome: species 7 is granted to the session user and species 8 is not, and a
// trigger plays the part of whatever records a supplier advance. Title steps run while the modal
// title editor is open, so they must finish with its dataset before it closes.
class TituloAdiantamentoTest : public DetalheTest {
protected:
    void SetUp() override
    {
        // The rows below refer to entity 10 and to orders 1 and 3 without inserting them, so the
        // base setup has to run first.
        DetalheTest::SetUp();
        // Species ADT for the user, DP for nobody; the rancher of order 1 is
        // supplier 1, the one of order 3 none. A supplier advance is recorded
        // for every stored title of 700.
        exec(R"SQL(
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional, aprovacao_pagamento) VALUES (1, 1, 0);
INSERT INTO orvik_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 1);
INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome) VALUES (1, 'Banco Um', 'Banco Um');
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (7, 'ADT', 'Adiantamento'), (8, 'DP', 'Duplicata');
INSERT INTO orvik_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (7, UPPER(session_user));
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_pagar)
  VALUES (1, 'Comprador', session_user, 1);
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (1, 'Pecuarista Fornecedor', 10);
INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data_pagamento,
  tipo, favorecido, codigo_banco, agencia, conta_corrente, valor, deduz_acerto_final, sequencial_especie_titulo,
  codigo_empresa_local) VALUES
  (1, 1, CURRENT_DATE + 10, 'TED', 'Pecuarista', 1, '10', '20', 1500.25, 1, 7, 1),
  (2, 1, CURRENT_DATE + 12, 'TED', 'Pecuarista', 1, '10', '20', 700, 1, 7, 1),
  (3, 1, CURRENT_DATE + 12, 'TED', 'Pecuarista', 1, '10', '20', 300, 1, 8, 1),
  (4, 3, CURRENT_DATE + 12, 'TED', 'Jurídica', 1, '10', '20', 400, 1, 7, 1);
CREATE FUNCTION pg_temp.adiantamento_fornecedor() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.valor = 700 THEN
    INSERT INTO orvik_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor)
    VALUES (77, NEW.sequencial_titulo_pagar, NEW.valor);
  END IF;
  RETURN NEW;
END $$;
)SQL");
        // Fires after the insert, when the title row and its key already exist for the supplier
        // advance to point at. Among the seeded advances only number 2 is worth 700, so only its
        // title gets supplier advance 77.
        exec("CREATE TRIGGER titulo_adiantado AFTER INSERT ON orvik_fin.titulo_pagar FOR EACH ROW "
             "EXECUTE FUNCTION pg_temp.adiantamento_fornecedor()");
        // Comes after the inserts so that whatever the list reads on opening already includes
        // them.
        abre("O");
    }

    // Runs `passo` in the title editor that "Gera Título" / "Modifica Título"
    // opens for advance `adiantamento` of the order's editor; false when none opened.
    bool noTitulo(TF_OrdemCompraDetalhe &e, int adiantamento,
                  const std::function<void(TF_Titulo_Pagar_Detalhe &, Query &)> &passo)
    {
        e.PageControl2->setCurrentWidget(e.TabSheet5);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function
        // returning bool cannot do.
        EXPECT_TRUE(e.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", adiantamento));
        bool aberto = false;
        ModalScript modal;
        // Queued before the click because the dialog is modal: by the time Click returns the
        // editor has closed, so `passo` can only run from in here.
        modal.then([&](QDialog &d) {
            // The cast gives null for a dialog of another type; the ASSERT then leaves only this
            // lambda and `aberto` stays false.
            auto *editor = qobject_cast<TF_Titulo_Pagar_Detalhe *>(&d);
            ASSERT_TRUE(editor);
            aberto = true;
            // The title dataset belongs to the list form, which exists only while the editor is
            // open. A step must not keep the reference for later.
            passo(*editor, *F_Titulo_Pagar->Q_TituloPagar);
            // A step that saved has already closed the editor. Otherwise it is cancelled here,
            // with No ready for a question asked on the way out, so nothing is stored by accident.
            if (editor->isVisible()) {
                MessageScript nao;
                nao.answer(mrNo);
                editor->done(mrCancel);
            }
        });
        e.SpeedButton7->Click();
        // Also reached when no editor opened, so a refusal has to release the list just as a
        // completed edit does.
        EXPECT_EQ(F_Titulo_Pagar, nullptr) << "the hidden list is released";
        return aberto;
    }

    // Swallows the abort of a refused save, so that the failure is reported by the visibility
    // check with its own message. Other exceptions still pass through.
    static void grava(TF_Titulo_Pagar_Detalhe &editor)
    {
        try {
            editor.B_Grava->Click();
        } catch (const AbortException &) {
        }
        EXPECT_FALSE(editor.isVisible()) << "the title editor refused the save";
    }

    // Reads the link from the advance row and not from the title, giving '-' while it is NULL. The
    // cast lets COALESCE mix the numeric key with that text.
    QString titulo(int adiantamento)
    {
        return scalar(QString("SELECT COALESCE(CAST(a.sequencial_titulo_pagar AS varchar), '-') FROM "
                              "orvik_pec.adiantamento_compra_gado a WHERE a.id_adiantamento_compra_gado = %1")
                          .arg(adiantamento));
    }
};

TEST_F(TituloAdiantamentoTest, ASpeciesTheUserMayNotUseOpensNoTitle)
{
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // Advance 3 has species 8, which no row of especie_titulo_usuario grants; the step is
        // empty because it should never run.
        EXPECT_FALSE(noTitulo(e, 3, [](TF_Titulo_Pagar_Detalhe &, Query &) {}));
        EXPECT_EQ(script.texts().last(), "Espécie de Título não permitida para o usuário! Por favor, verifique!");
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_pagar"), "0");
}

TEST_F(TituloAdiantamentoTest, GeneratedTitleIsLockedAndLinkedOnlyOnceStored)
{
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // Leaving without saving links nothing.
        EXPECT_TRUE(noTitulo(e, 1, [&](TF_Titulo_Pagar_Detalhe &editor, Query &t) {
            EXPECT_EQ(t.State(), DataSetState::Insert);
            EXPECT_EQ(t.FieldByName("ORIGEM").AsString(), "A");
            // An exact comparison works here because 1500.25 has an exact binary form.
            EXPECT_EQ(t.FieldByName("VALOR").AsFloat(), 1500.25);
            // Found through the entity: advance 1 is of order 1, whose rancher is entity 10, and
            // the supplier row with id_entidade 10 has code 1.
            EXPECT_EQ(t.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 1);
            EXPECT_EQ(t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "Pecuarista Fornecedor");
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "1");
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO_BANCO").AsString(), ".");
            EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE").AsString(), "ADT");
            EXPECT_EQ(t.FieldByName("DATA_VENCIMENTO").AsDateTime().date(), QDate::currentDate().addDays(10));
            // The title starts out approved because orders are not yet under approval; the last
            // part of this test turns that on and expects 0.
            EXPECT_EQ(t.FieldByName("COMPRA_GADO_APROVADA").AsInteger(), 1);
            EXPECT_TRUE(editor.RG_Origem->isReadOnly());
            EXPECT_FALSE(editor.RG_Origem->isEnabled());
            EXPECT_FALSE(editor.DBEdit2->isEnabled());
            EXPECT_FALSE(editor.b_Fornecedor->isEnabled());
            EXPECT_FALSE(editor.B_Novo->isEnabled());
            EXPECT_FALSE(editor.Novo1->isEnabled());
            EXPECT_TRUE(editor.DBEdit7->isReadOnly());
        }));
        // The step above only looked, so noTitulo cancelled the insert: the advance keeps its NULL
        // link and the button still offers to generate.
        EXPECT_EQ(titulo(1), "-");
        EXPECT_EQ(e.SpeedButton7->toolTip(), "Gera Título");

        // Saved: the title is stored and linked; without a supplier advance its id stays empty.
        EXPECT_TRUE(noTitulo(e, 1, [&](TF_Titulo_Pagar_Detalhe &editor, Query &) { grava(editor); }));
        // ASSERT because the key is pasted into the next query, where '-' would not be valid SQL.
        ASSERT_NE(titulo(1), "-");
        // The last part is '-' because 1500.25 is not the value the trigger reacts to.
        EXPECT_EQ(scalar("SELECT origem || ' ' || valor || ' ' || codigo_fornecedor || ' ' || compra_gado_aprovada || ' ' "
                         "|| COALESCE(CAST(id_adiantamento_fornecedor AS varchar), '-') FROM orvik_fin.titulo_pagar "
                         "WHERE sequencial_titulo_pagar = " +
                         titulo(1)),
                  "A 1500.25 1 1 -");
        // The cursor must still be on advance 1 after the link is written, or the hint checked
        // next would speak of another row.
        EXPECT_EQ(e.Q_Adiantamento->FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").AsInteger(), 1);
        EXPECT_EQ(e.SpeedButton7->toolTip(), "Modifica Título");

        // With orders under approval the title is not approved; a supplier advance goes into the title.
        exec("UPDATE orvik_pec.parametros SET aprovacao_ordem_compra = 1");
        // The UPDATE went straight to the database, past this open dataset; closing and opening it
        // makes the list read the new value.
        lista->Q_Parametros->Close();
        lista->Q_Parametros->Open();
        EXPECT_TRUE(noTitulo(e, 2, [&](TF_Titulo_Pagar_Detalhe &editor, Query &t) {
            EXPECT_EQ(t.FieldByName("COMPRA_GADO_APROVADA").AsInteger(), 0);
            grava(editor);
        }));
        // No COALESCE this time: a missing supplier advance would turn the whole concatenation
        // into NULL and fail the comparison with "0 77".
        EXPECT_EQ(scalar("SELECT compra_gado_aprovada || ' ' || id_adiantamento_fornecedor FROM orvik_fin.titulo_pagar "
                         "WHERE sequencial_titulo_pagar = " +
                         titulo(2)),
                  "0 77");
    });
}

TEST_F(TituloAdiantamentoTest, ARancherWithoutSupplierRecordGivesATitleWithoutSupplier)
{
    MessageScript script;
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(noTitulo(e, 4, [&](TF_Titulo_Pagar_Detalhe &, Query &t) {
            // The only supplier row belongs to entity 10, so the rancher of order 3 finds none.
            // The title opens all the same, with the supplier left NULL.
            EXPECT_TRUE(t.FieldByName("CODIGO_FORNECEDOR").IsNull());
            // Advance 4 is of order 3, which shows that the title number comes from the order;
            // with advance 1 of order 1 the two could not be told apart.
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "3");
        }));
    });
}

TEST_F(TituloAdiantamentoTest, ModifyOpensTheLinkedTitleOrRefusesAnUnseenOne)
{
    // Links both advances beforehand, so the button changes a title instead of generating one.
    // Title 501 has the granted species 7, title 502 species 8.
    exec(R"SQL(
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
  sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, valor, codigo_indice,
  usuario_criacao, origem) VALUES
  (501, 1, 1, 7, '1', 1, CURRENT_DATE, CURRENT_DATE + 10, 1500.25, 1, session_user, 'A'),
  (502, 1, 1, 8, '1', 1, CURRENT_DATE, CURRENT_DATE + 12, 300, 1, session_user, 'A');
UPDATE orvik_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = 501 WHERE id_adiantamento_compra_gado = 1;
UPDATE orvik_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = 502 WHERE id_adiantamento_compra_gado = 3;
)SQL");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // The same advance as in the species test, but now linked: the refusal speaks of the right
        // to change this title, not of the species.
        EXPECT_FALSE(noTitulo(e, 3, [](TF_Titulo_Pagar_Detalhe &, Query &) {}));
        EXPECT_EQ(script.texts().last(), "Usuário não possui direitos para alterar este vencimento !");
        EXPECT_TRUE(noTitulo(e, 1, [&](TF_Titulo_Pagar_Detalhe &editor, Query &t) {
            EXPECT_EQ(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 501);
            // A generated title has these controls disabled; an existing one has them hidden.
            EXPECT_TRUE(editor.B_Novo->isHidden());
            EXPECT_FALSE(editor.Novo1->isVisible());
            EXPECT_TRUE(editor.RG_Origem->isReadOnly());
        }));
    });
}

TEST_F(TituloAdiantamentoTest, ReceiptOfTheCurrentAdvance)
{
    exec("UPDATE orvik_fis.empresa SET cidade = 'Campo Grande' WHERE codigo_empresa = 1");
    purchase::RegistraReciboAdiantamento(PreviewReciboAdiantamento);
    // Puts back an empty callback when the test body ends, by an exception too, so that the
    // registration does not reach later tests.
    struct Desregistra {
        ~Desregistra() { purchase::RegistraReciboAdiantamento({}); }
    } desregistra;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        e.PageControl2->setCurrentWidget(e.TabSheet5);
        ASSERT_TRUE(e.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", 1));
        QStringList textos;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &preview = static_cast<TF_Preview &>(d);
            ASSERT_EQ(preview.ppViewer1->PageCount(), 1);
            // Taken while the preview is open and checked after it has closed.
            textos = preview.ppViewer1->Pages()->PageTexts(0);
            d.done(mrCancel);
        });
        e.SpeedButton8->Click();
        EXPECT_EQ(e.Q_Empresa->FieldByName("RAZAO_SOCIAL").AsString(), "Frigorífico Um");
        // count() matches whole list entries, so the city with its comma and space must be a text
        // of its own. With a single page, two matches mean both copies share it.
        EXPECT_EQ(textos.count("Campo Grande, "), 2) << textos.join('|').toStdString();
        // The advance's 1500.25 written out: 1500 reais and 25 centavos.
        EXPECT_EQ(textos.count("(MIL E QUINHENTOS REAIS E VINTE E CINCO CENTAVOS)"), 2) << textos.join('|').toStdString();
        EXPECT_GE(textos.count("Frigorífico Um"), 2) << textos.join('|').toStdString();
    });
}

} // namespace
