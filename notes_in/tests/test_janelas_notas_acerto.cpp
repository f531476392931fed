// The windows the cattle settlement hands its return notes to: the hidden
// list on one note with its print context, and its editor on that note.
#include "NotasJanelaSupport.h"

#include "framework/db/Field.h"
#include "notes_in/JanelasNotasEntrada.h"

namespace {

using namespace orvik;
using namespace notas_teste;

class JanelasNotasAcertoTest : public JanelaTest {};

TEST_F(JanelasNotasAcertoTest, TheHiddenListOpensTheEditorOnTheOneNote)
{
    nota(1, 1, 11, "NFE", "1");
    nota(2, 1, 12, "NFE", "1");
    orvik::notas_entrada::JanelasNotasEntrada janelas;
    auto janela = janelas.NotaEntrada(nullptr, 1, 2, 12);
    auto *lista = dynamic_cast<TF_NotaEntrada *>(janela->Janela());
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(lista->numero_nota, 12);
    EXPECT_EQ(lista->MainTable->RecordCount(), 1);
    EXPECT_EQ(lista->Q_Parametros->FieldByName("Sequencial_Grupo_Icms").AsInteger(), 1);
    EXPECT_TRUE(lista->Q_Empresa->Active());
    EXPECT_EQ(lista->Q_Empresa->FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(janela->Impressora(), lista->RDprint);
    double editada = 0;
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            editada = dynamic_cast<TF_NotaEntradaDetalhe &>(d).MainTable->FieldByName("NOTA_ENTRADA").AsFloat();
            d.done(mrCancel);
        });
        janela->Altera();
    }
    EXPECT_EQ(editada, 12);
}

} // namespace
