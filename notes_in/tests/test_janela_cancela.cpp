// "Cancela Nota" of the incoming note list: manual notes lose their payables,
// settlement notes go through the settlement package (with or without a
// reprint note), in one transaction; the emitter's own notes, a paid or
// approved payable and the missing delete right stop it.
#include "NotasJanelaSupport.h"

#include <QRadioButton>
#include <QStringList>

using namespace orvik;
using namespace notas_teste;

namespace {

class CancelaJanelaTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        nota(1, 1, 11, "NFE", "1");
        nota(2, 1, 12, "NFE", "1");
        nota(3, 1, 13, "NFE", "1");
        exec("SELECT setval('orvik_mat.sq_nota_entrada', 100), setval('orvik_pec.sq_item_especie_nota', 100)");
        // Note 13 came from a settlement: it has cattle-species items.
        exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi');"
             "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
             "quantidade, valor_unitario, valor_total) VALUES (1, 3, 1, 2, 500, 1000)");
        exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, "
             "sequencial_nota_entrada) VALUES (21, 1, DATE '2026-02-10', 100, 1), (22, 1, DATE '2026-02-10', 200, 2), "
             "(23, 1, DATE '2026-02-10', 1000, 3)");
    }

    // The messages of one click, answered in turn.
    QStringList cancela(std::initializer_list<int> respostas)
    {
        MessageScript script;
        for (int r : respostas)
            script.answer(r);
        lista->SpeedButton2->Click();
        return script.texts();
    }

    QString estado()
    {
        return scalar("SELECT string_agg(nota_entrada || situacao || '/' || (SELECT count(*) FROM orvik_fin.titulo_pagar t "
                      "WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada), ' ' ORDER BY nota_entrada) "
                      "FROM orvik_mat.nota_entrada n");
    }

    const QString confirma = "Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos títulos "
                             "relacionados à ela?";
    const QString reimprime = "Gerar uma nova nota para reimpressão?";
    const QString sucesso = "Nota(s) cancelada(s) com sucesso!";
};

TEST_F(CancelaJanelaTest, ManualNotesLoseTheirPayables)
{
    abre();
    ASSERT_TRUE(lista->SpeedButton2->isEnabled());

    // No to the question: nothing changes.
    seleciona({11, 12});
    EXPECT_EQ(cancela({mrNo}), QStringList{confirma});
    EXPECT_EQ(estado(), "11F/1 12F/1 13F/1");

    seleciona({11});
    EXPECT_EQ(cancela({mrYes}), (QStringList{confirma, sucesso}));
    EXPECT_EQ(estado(), "11C/0 12F/1 13F/1");
    // The list was refreshed: the cancelled note left it.
    EXPECT_EQ(numeros(), QStringList{"12"});
}

TEST_F(CancelaJanelaTest, SettlementNotesGoThroughTheSettlementPackage)
{
    abre();
    lista->RadioButton2->click();
    ASSERT_EQ(numeros(), QStringList{"13"});

    // With a reprint note: it takes the next number of the species and series, the items and the payable.
    seleciona({13});
    EXPECT_EQ(cancela({mrYes}), (QStringList{reimprime, sucesso}));
    EXPECT_EQ(estado(), "11F/1 12F/1 13C/0 14F/1");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.item_especie_nota i JOIN orvik_mat.nota_entrada n "
                     "ON n.sequencial_nota_entrada = i.sequencial_nota_entrada WHERE n.nota_entrada = 14"),
              "1");

    // Without: the note is cancelled and its payable goes.
    ASSERT_EQ(numeros(), QStringList{"14"});
    seleciona({14});
    EXPECT_EQ(cancela({mrNo}), (QStringList{reimprime, sucesso}));
    EXPECT_EQ(estado(), "11F/1 12F/1 13C/0 14C/0");
}

// A paid (and approved) advance bound to the note is only detached: the note
// is cancelled, its own payable goes, the advance keeps its payment and is
// free for another note.
TEST_F(CancelaJanelaTest, ACancelledNoteDetachesItsPaidAdvance)
{
    exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, origem, "
         "sequencial_nota_entrada) VALUES (24, 1, DATE '2026-01-10', 50, 'A', 1);"
         "INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
         "VALUES (1, 24, 50);"
         "INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) "
         "VALUES (24, DATE '2026-01-10', 50);"
         "INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo) VALUES (24, 'A')");
    config("aprovacao_pagamento = 1");
    abre();
    seleciona({11});
    EXPECT_EQ(cancela({mrYes}), (QStringList{confirma, sucesso}));
    EXPECT_EQ(estado(), "11C/0 12F/1 13F/1");
    EXPECT_EQ(scalar("SELECT COALESCE(CAST(sequencial_nota_entrada AS varchar), '-') || ' ' || valor_pago "
                     "FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 24"),
              "- 50.00");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.pagamento_titulo"), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.vencimentos_nota"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 21"), "0");
}

// A settlement's note cancelled at another desk after the list was read is
// refused up front, by its number, and nothing else changes.
TEST_F(CancelaJanelaTest, ANoteCancelledMeanwhileIsRefusedByItsNumber)
{
    abre();
    lista->RadioButton2->click();
    seleciona({13});
    exec("CALL pkg_acerto.cancelar_nota(3, 0)");
    const QString antes = estado();
    EXPECT_EQ(cancela({mrNo}), QStringList{"A nota 13 já está cancelada! Retire-a da seleção."});
    EXPECT_EQ(estado(), antes);
}

TEST_F(CancelaJanelaTest, RefusalsChangeNothing)
{
    abre();
    // A payable paid in part: the database refuses naming it and no note of the selection is cancelled.
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) "
         "VALUES (22, DATE '2026-02-01', 50)");
    seleciona({11, 12});
    {
        MessageScript script;
        script.answer(mrYes);
        try {
            lista->SpeedButton2->Click();
            ADD_FAILURE() << "the cancellation went through";
        } catch (const Error &e) {
            EXPECT_EQ(e.Message(), "Operação não permitida! O Título 22 já foi baixado.");
        }
    }
    EXPECT_EQ(estado(), "11F/1 12F/1 13F/1");

    // An approved payable is refused by the title rules before anything is written.
    config("aprovacao_pagamento = 1");
    exec("INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo) VALUES (23, 'A')");
    lista->RadioButton2->click();
    seleciona({13});
    {
        MessageScript script;
        script.answer(mrNo);
        EXPECT_THROW(lista->SpeedButton2->Click(), AbortException);
        EXPECT_EQ(script.texts(), (QStringList{reimprime, "Atenção! Não é permitido excluir um título já aprovado!"}));
    }
    EXPECT_EQ(estado(), "11F/1 12F/1 13F/1");

    // Nothing selected.
    lista->RadioButton1->click();
    lista->DBGrid1->clearSelection();
    EXPECT_EQ(cancela({}), QStringList{"É necessário selecionar a(s) nota(s) que deseja cancelar!"});

    // A note the plant's own emitter issued, in production with emitter type 1.
    exec("DELETE FROM orvik_fin.pagamento_titulo");
    exec("INSERT INTO orvik_nfe.nota_fiscal (sequencial_nota, emitente) VALUES (2, 0)");
    lista->utiliza_nfe = 1;
    lista->tipo_ambiente = 1;
    lista->tipo_emissor = 1;
    seleciona({12});
    EXPECT_EQ(cancela({}), QStringList{"Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik."});
    lista->tipo_emissor = 2;
    EXPECT_EQ(cancela({mrYes}), (QStringList{confirma, sucesso}));
    EXPECT_EQ(estado(), "11F/1 12C/0 13F/1");
}

TEST_F(CancelaJanelaTest, WithoutTheDeleteRightTheButtonIsDisabled)
{
    exec("INSERT INTO orvik.usuario_direito (usuario, no_delete) VALUES (session_user, 1)");
    abre();
    ASSERT_TRUE(lista->MainTable->Locate("NOTA_ENTRADA", 11));
    EXPECT_FALSE(lista->SpeedButton2->isEnabled());
    seleciona({11});
    lista->SpeedButton2->Click();
    EXPECT_EQ(estado(), "11F/1 12F/1 13F/1");
}

} // namespace
