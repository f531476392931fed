#pragma once
// The order editor as the list opens it, over the order fixture: the list is
// shown in a mode, an editor is opened by one of its buttons on one order,
// a step runs inside it and the editor is left without saving.
#include "OrdemCompraFixture.h"

#include "framework/db/Errors.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <functional>

namespace purchase::testing {

using namespace orvik;

// Picks item `i` of a radio group as a click does.
inline void escolhe(QWidget *grupo, int i)
{
    grupo->findChildren<QAbstractButton *>().at(i)->click();
}

inline bool abaVisivel(QWidget *aba)
{
    auto *abas = qobject_cast<QTabWidget *>(aba->parentWidget()->parentWidget());
    return abas && abas->isTabVisible(abas->indexOf(aba));
}

// The lookup dialog the host's library shares, for the length of a test.
struct Pesquisa {
    std::unique_ptr<TF_PesquisaGlobal5> f{CreateForm<TF_PesquisaGlobal5>()};
    Pesquisa() { F_PesquisaGlobal5 = f.get(); }
    ~Pesquisa() { F_PesquisaGlobal5 = nullptr; }
};

class DetalheTest : public OrdemCompraFixture {
protected:
    void SetUp() override
    {
        OrdemCompraFixture::SetUp();
        exec(R"SQL(
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);
SELECT pkg_orvik.set_empresa(1);
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade) VALUES
  (21, 121, 'Assessor Inativo', 0, 'F');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (21, 60);
INSERT INTO orvik_pec.destino_abate (id_destino_abate, sigla, descricao, exige_conferencia_assinatura, rastreado)
  VALUES (1, 'SIF', 'Abate SIF', 0, 1), (2, 'EUR', 'Lista Europa', 1, 1);
UPDATE orvik_pec.pecuarista SET destaca_funrural = 1 WHERE id_entidade = 11;
)SQL");
        ordem(1, 0);
        ordem(3, 1, "PE", "id_entidade_proprietario = 11, id_propriedade_rural = 101, funrural_livre = 0");
    }
    void TearDown() override
    {
        if (lista)
            lista->Free();
        OrdemCompraFixture::TearDown();
    }

    void abre(const char *modo = nullptr)
    {
        lista = CreateForm<TF_OrdemCompra>();
        lista->Regras->ConsultaCNPJ = [](const QString &, const QString &, double) { return 0; };
        lista->show();
        settle();
        if (modo)
            lista->form = modo;
    }

    // Runs `passo` inside the editor opened by `botao` (on order `id` unless
    // new), then leaves it without saving.
    void noEditor(SpeedButton *botao, int id, const std::function<void(TF_OrdemCompraDetalhe &)> &passo)
    {
        if (id) {
            ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", id));
        }
        ModalScript modal;
        bool aberto = false;
        modal.then([&](QDialog &d) {
            auto *e = qobject_cast<TF_OrdemCompraDetalhe *>(&d);
            ASSERT_TRUE(e);
            aberto = true;
            settle();
            passo(*e);
            e->Cancela();
            e->done(mrCancel);
        });
        botao->Click();
        EXPECT_TRUE(aberto);
    }

    // Leaves a control as the user does; false when its exit refused.
    static bool sai(ControlEvents *c)
    {
        try {
            return c->Leave();
        } catch (const AbortException &) {
            return false;
        }
    }

    Field &campo(const char *nome) { return lista->MainTable->FieldByName(nome); }

    TF_OrdemCompra *lista = nullptr;
};

} // namespace purchase::testing
