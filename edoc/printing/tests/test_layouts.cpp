// The pre-printed note layouts: the list and its editor over
// ORVIK_FIS.LAYOUT_NOTA_FISCAL, the template designer's save question and the
// printer paper form of SetCustomForm (over a fake spooler).
#include "edoc/printing/Plataforma.h"
#include "edoc/printing/U_DesignerModelo.h"
#include "edoc/printing/U_LayoutNotaFiscal.h"
#include "edoc/printing/U_LayoutNotaFiscalDetalhe.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

using namespace orvik;

namespace {

// Drives the layout list, its editor and the designer by clicking their buttons, then reads the
// table back to see what was stored. The fixture opens the list over one seeded row; AbreDesigner
// chains the list button, the modal editor and the modal designer, and runs the test's callback in
// the innermost dialog. The spooler is shared state outside the fixture: a test installs
// Impressora, which supplies a default printer name and an empty queue, and TearDown removes it.
class Impressora : public edoc::Spooler {
public:
    explicit Impressora(QString nome) : m_nome(std::move(nome)) {}
    QString ImpressoraPadrao() override { return m_nome; }
    std::optional<int> TrabalhosNaFila(const QString &) override { return 0; }
    void Imprime(const QString &, const QString &, int) override {}

private:
    QString m_nome;
};

class Layouts : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The layout column is left out, so Modelo(1) reads as an empty string until a designer
        // save fills it.
        exec("INSERT INTO orvik_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (1, 'NOTA MODELO 1')");
        // setval marks 10 as already used, so the next key is 11, clear of the seeded row 1.
        exec("SELECT setval('orvik_fis.sq_layout_nota_fiscal', 10)");
        database();
        lista = CreateForm<TF_LayoutNotaFiscal>();
        orvik::testing::ativa(lista);
    }
    void TearDown() override
    {
        // The form is released before the base fixture is torn down.
        lista->Free();
        // Removes whatever printer the test installed, so that the next test does not inherit it.
        edoc::InstalaSpooler(nullptr);
        FormsTest::TearDown();
    }
    // "A&brir Arquivo" on the current layout's editor; `noDesigner` acts in the designer.
    void AbreDesigner(const std::function<void(TF_DesignerModelo &)> &noDesigner, bool novo = false,
                      const QString &descricao = {})
    {
        // Both handlers must be queued before the click at the end: Click shows the editor modally
        // and returns only once it closes. The first handler gets the editor, the second the
        // designer that the first one opens.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &editor = dynamic_cast<TF_LayoutNotaFiscalDetalhe &>(d);
            // Tests for null, not empty: the default argument leaves the description alone, while
            // an empty but non-null string would be written.
            if (!descricao.isNull())
                editor.MainTable->FieldByName("DESCRICAO").SetAsString(descricao);
            // The abort is caught inside the handler so that the editor is still closed below.
            try {
                editor.B_AbrirArquivo->Click();
            } catch (const AbortException &) {
                // refused with its message
            }
            d.done(mrCancel);
        });
        modal.then([&](QDialog &d) {
            auto &designer = dynamic_cast<TF_DesignerModelo &>(d);
            // The callback may leave the designer open, for instance after a Cancel answer; the
            // done call that follows ends the modal loop in any case.
            noDesigner(designer);
            d.done(mrCancel);
        });
        if (novo)
            lista->B_Novo->Click();
        else
            lista->B_Altera->Click();
    }
    // Queries the table directly instead of the form's dataset, so it shows what was really
    // stored.
    QString Modelo(int id) { return scalar(QStringLiteral("SELECT layout FROM orvik_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = %1").arg(id)); }
    TF_LayoutNotaFiscal *lista = nullptr;
};

TEST_F(Layouts, SetCustomFormRegistersOneFormOfEachNameInThousandthsOfAMillimetre)
{
    orvik::testing::SavePicture(lista, "layouts_nota_fiscal");
    edoc::InstalaSpooler(std::make_unique<Impressora>("LX300"));
    lista->SetCustomForm("Custom", 18, 18);
    // Taken between two identical calls, so that the second one can be shown to keep both the
    // count and the position.
    const int posicao = edoc::PosicaoFormularioPapel("LX300", "Custom");
    lista->SetCustomForm("Custom", 18, 18);
    const auto f = edoc::FormularioPapelRegistrado("LX300", "Custom");
    ASSERT_TRUE(f);
    // 18 becomes 180000 thousandths of a millimetre, which is 180 mm, so SetCustomForm takes
    // centimetres.
    EXPECT_EQ(f->largura, 180000);
    EXPECT_EQ(f->altura, 180000);
    EXPECT_EQ(edoc::QuantidadeFormulariosPapel("LX300"), 1);
    EXPECT_EQ(edoc::PosicaoFormularioPapel("LX300", "Custom"), posicao);
    // No form was selected explicitly: SetCustomForm alone is enough for the media option to name
    // it.
    EXPECT_EQ(edoc::OpcaoMidia("LX300"), "media=Custom.180x180mm");
    // Only "Custom" is registered for this printer, so an unknown name raises an error instead of
    // being ignored.
    EXPECT_THROW(lista->SetFormToPrinter("A5"), Error);
    // Without a printer nothing is registered.
    edoc::InstalaSpooler(std::make_unique<Impressora>(QString()));
    EXPECT_NO_THROW(lista->SetCustomForm("Outro", 10, 10));
    EXPECT_FALSE(edoc::FormularioPapelRegistrado(QString(), "Outro"));
}

TEST_F(Layouts, ANewLayoutTakesItsKeyAndNeedsADescriptionBeforeTheDesigner)
{
    MessageScript msgs;
    // Closing the unsaved new layout: not stored.
    msgs.responder = [](const ShownMessage &m) -> std::optional<int> {
        if (m.text == "Dados alterados. Deseja gravar o registro?")
            return mrNo;
        return std::nullopt;
    };
    bool abriu = false;
    int chave = 0;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &editor = dynamic_cast<TF_LayoutNotaFiscalDetalhe &>(d);
        // The key is read before any save, so it must already be assigned when the editor opens on
        // a new record.
        chave = editor.MainTable->FieldByName("ID_LAYOUT_NOTA_FISCAL").AsInteger();
        try {
            editor.B_AbrirArquivo->Click();
        } catch (const AbortException &) {
            // refused with its message
        }
        d.done(mrCancel);
    });
    // Receives dialogs beyond the scripted one. A designer would land here, so abriu staying false
    // proves that it never opened.
    modal.fallback = [&](QDialog &d) {
        abriu = true;
        d.done(mrCancel);
    };
    lista->B_Novo->Click();
    EXPECT_FALSE(abriu);
    EXPECT_EQ(chave, 11);   // the next key of the sequence
    EXPECT_TRUE(msgs.texts().contains("É necessário preencher o campo Descrição! Por favor, verifique!"));
    // The refused layout used up key 11 but left no row; the one counted is the seeded row.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.layout_nota_fiscal"), "1");
}

TEST_F(Layouts, TheDesignerAsksToSaveOnlyAfterAChange)
{
    // Unchanged: no question, nothing stored; the empty report is offered.
    {
        // Scoped to this block so that it is gone before the second script, with its queued
        // answers, is created.
        MessageScript msgs;
        QString inicial;
        AbreDesigner([&](TF_DesignerModelo &d) {
            inicial = d.Modelo();
            d.Close();
        });
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join("|").toStdString();
        // The offered report carries the layout's description although the stored column is still
        // empty.
        EXPECT_TRUE(inicial.contains("NOTA MODELO 1"));
        EXPECT_EQ(Modelo(1), "");
    }
    // Changed: Cancel keeps it open with the change, Yes stores it.
    MessageScript msgs;
    // Answers are used in order: the first Close gets Cancel, the second gets Yes.
    msgs.answer(mrCancel).answer(mrYes);
    const QString novo = "<relatorio titulo=\"NOTA MODELO 1\"><banda tipo=\"detalhe\" altura=\"5\"/></relatorio>";
    QString depoisDoCancel, gravadoAntes;
    AbreDesigner([&](TF_DesignerModelo &d) {
        d.MemoModelo->SetText(novo);
        d.Close();
        depoisDoCancel = d.Modelo();
        // Read while the designer is still open, to show that Cancel wrote nothing.
        gravadoAntes = Modelo(1);
        orvik::testing::SavePicture(&d, "designer_layout");
        d.Close();
    });
    EXPECT_EQ(depoisDoCancel, novo);
    EXPECT_EQ(gravadoAntes, "");
    // The same question twice: the change was still pending after Cancel, and no other message
    // appeared.
    EXPECT_EQ(msgs.texts(), (QStringList{"Deseja salvar as alterações?", "Deseja salvar as alterações?"}));
    EXPECT_EQ(Modelo(1), novo);
}

TEST_F(Layouts, TheDesignerOffersTheIvaWithholdingReceiptWithItsTotalsInSpanishWords)
{
    // T-2 is inserted before T-1 so that the expected order proves sorting by title. Receipt 91
    // would add rows and alter the totals if the filter on 90 failed.
    exec("INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (7, 'Guarani', 'Gs.');"
         "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (40, 'Estancia Norte', "
         "'80012345-6');"
         "INSERT INTO orvik_fis.parametro_retencao_iva (id_parametro_retencao_iva, codigo_empresa, "
         "percentual_retencao_5, percentual_retencao_10, id_layout_nota_fiscal, codigo_indice) VALUES (3, 1, 30, 30, 1, 7);"
         "INSERT INTO orvik_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, id_parametro_retencao_iva, "
         "numero_comprovante, data_comprovante, data_pagamento, codigo_fornecedor, numero_titulo, valor_transacao, "
         "valor_retencao_5, valor_retencao_10) VALUES "
         "(90, 3, '001-001-0000042', DATE '2027-02-10', DATE '2027-02-09', 40, 'T-2', 2100, 30, 60),"
         "(90, 3, '001-001-0000042', DATE '2027-02-10', DATE '2027-02-09', 40, 'T-1', 1050, 10, 0),"
         "(91, 3, '001-001-0000043', DATE '2027-02-11', DATE '2027-02-11', 40, 'T-3', 500, 5, 5)");
    // What the receipt cannot hold is refused by the table.
    {
        Query negativa;
        negativa.SQL.SetText("INSERT INTO orvik_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, "
                             "id_parametro_retencao_iva, numero_comprovante, data_comprovante, codigo_fornecedor, "
                             "valor_retencao_5) VALUES (92, 3, 'X', CURRENT_DATE, 40, -1)");
        EXPECT_THROW(negativa.ExecSQL(), std::exception);
    }
    QStringList linhas;
    AbreDesigner([&](TF_DesignerModelo &d) {
        Query *q = d.Dados("Imprime_Comprovante_Retencao");
        // A failed assertion leaves only this callback; AbreDesigner still closes both dialogs.
        ASSERT_NE(q, nullptr);
        q->ParamByName("ID_RELACIONAMENTO_RETENCAO_IVA").SetAsFloat(90);
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            linhas << QStringList{q->FieldByName("NUMERO_COMPROVANTE").AsString(), q->FieldByName("NUMERO_TITULO").AsString(),
                                  q->FieldByName("FORNECEDOR").AsString(), q->FieldByName("CNPJ_FORNECEDOR").AsString(),
                                  q->FieldByName("DATA_PAGAMENTO").AsDate().toString(Qt::ISODate),
                                  q->FieldByName("VALOR_RETENCAO").AsString(), q->FieldByName("TOTAL_RETENCAO_5").AsString(),
                                  q->FieldByName("TOTAL_RETENCAO_10").AsString(), q->FieldByName("TOTAL_RETENCAO").AsString(),
                                  q->FieldByName("TOTAL_RETENCAO_EXTENSO").AsString(), q->FieldByName("LAYOUT").AsString(),
                                  q->FieldByName("PERCENTUAL_RETENCAO_10").AsString(), q->FieldByName("CIFRA").AsString()}
                          .join('|');
        // The query was obtained from the designer, so it is closed while the designer still
        // exists.
        q->Close();
        d.Close();
    });
    // The expected words come from the database function itself, so the test does not fix their
    // wording; the check for empty keeps two blanks from matching.
    const QString extenso = scalar("SELECT orvik.extenso_espanhol(100)");
    EXPECT_FALSE(extenso.isEmpty());
    // Each row has its own withholding, T-1 10 + 0 = 10 and T-2 30 + 60 = 90, while the receipt
    // totals repeat on both: 10 + 30 = 40, 0 + 60 = 60, together 100.
    EXPECT_EQ(linhas, (QStringList{"001-001-0000042|T-1|Estancia Norte|80012345-6|2027-02-09|10|40|60|100|" + extenso +
                                       "|NOTA MODELO 1|30|Gs.",
                                   "001-001-0000042|T-2|Estancia Norte|80012345-6|2027-02-09|90|40|60|100|" + extenso +
                                       "|NOTA MODELO 1|30|Gs."}));
}

} // namespace
