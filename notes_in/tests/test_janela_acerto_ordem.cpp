// The settlement records of a purchase order: the list shows only the order's
// settlements of situation 'C' with their formats, the detail shows the
// settlement's own Funrural rate and only its 'C' payment lines, and the line
// dialog values, dates and commits a line by its payment form, its
// percentage and the chart of accounts, storing it in its own transaction.
#include "NotasJanelaSupport.h"

#include "framework/db/Format.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "notes_in/U_Acerto.h"
#include "notes_in/U_AcertoDetalhe.h"
#include "notes_in/U_AcertoDetalheItem.h"

#include <QLabel>

using namespace orvik;
using namespace notas_teste;

namespace {

using Item = TF_AcertoDetalheItem;

class AcertoOrdemTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        exec("INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Compras', 'D');"
             "UPDATE orvik_ger.empenho SET codigo_grupo_empenho = 1;"
             "UPDATE orvik.config_orvik SET empenho_a_prazo = 3101, empenho_a_vista = 3102, grupo_empenho = 1;"
             "UPDATE orvik_pec.parametros SET empenho_transferencia = 3103 WHERE codigo_empresa = 1;"
             "INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES "
             "(10, 'Dez dias', 10), (30, 'Trinta dias', 30), (99, 'Data informada', NULL);"
             "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES "
             "(1, 'DUP', 'Duplicata'), (2, 'NP', 'Nota promissória');"
             "INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa) "
             "VALUES (300, 600, 'Pecuarista Um', 1);"
             "INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) "
             "VALUES (10, 'Fazenda Boa', 300);"
             "INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa, "
             "id_entidade_proprietario) VALUES (7, 'F', 1, 300), (8, 'F', 1, 300);"
             // Settlement 1 of order 7 is listed; 2 is not 'C', 3 is of another order.
             "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, id_propriedade_rural, situacao_acerto, "
             "data, valor_bruto, valor_liquido, aliquota_funrural, valor_funrural) VALUES "
             "(1, 7, 10, 'C', '2026-01-08', 1100, 1000.05, 1.5, 16.5), (2, 7, 10, 'R', '2026-01-09', 0, 10, 0, 0), "
             "(3, 8, 10, 'C', '2026-01-09', 0, 20, 0, 0);"
             // A line of the settlement and one of the real settlement's difference.
             "INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, "
             "codigo_forma_pagamento, sequencial_especie_titulo, data, percentagem, valor, codigo_empenho, "
             "situacao_pagamento) VALUES (901, 1, 30, 1, '2026-02-07', 100, 1000.05, 3101, 'C'), "
             "(902, 1, 10, 1, '2026-01-18', 100, 5, 3102, 'R')");
    }
    void TearDown() override
    {
        if (lista_)
            lista_->Free();
        lista_ = nullptr;
        JanelaTest::TearDown();
    }

    // The order's settlement list as the order editor opens it.
    TF_Acerto *abreOrdem(double ordem)
    {
        lista_ = CreateForm<TF_Acerto>();
        lista_->FIdOrdemCompraGado = ordem;
        lista_->show();
        settle();
        return lista_;
    }

    // "&Altera" of the list, then `acao` in the settlement detail.
    void noDetalhe(const std::function<void(TF_AcertoDetalhe &)> &acao)
    {
        ModalScript modal;
        bool mostrado = false;
        modal.then([&](QDialog &d) {
            mostrado = true;
            auto &detalhe = dynamic_cast<TF_AcertoDetalhe &>(d);
            settle();
            acao(detalhe);
            if (detalhe.isVisible())
                detalhe.done(mrCancel);
        });
        lista_->B_Altera->Click();
        EXPECT_TRUE(mostrado) << "the detail was not shown";
    }

    QString linhas()
    {
        return scalar("SELECT string_agg(codigo_forma_pagamento || ':' || valor || ':' || situacao_pagamento, ' ' "
                      "ORDER BY id_acerto_forma_pagamento) FROM orvik_pec.acerto_forma_pagamento");
    }

    TF_Acerto *lista_ = nullptr;
};

TEST_F(AcertoOrdemTest, TheOrdersSettlementsAndTheirDetail)
{
    TF_Acerto *l = abreOrdem(7);
    EXPECT_EQ(l->windowTitle(), "Acerto");
    Query &a = *l->MainTable;
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.FieldByName("ID_ACERTO").AsInteger(), 1);
    EXPECT_EQ(a.FieldByName("PROPRIETARIO").AsString(), "Pecuarista Um");
    EXPECT_EQ(a.FieldByName("VALOR_LIQUIDO").DisplayText(), "1.000,05");
    EXPECT_EQ(a.FieldByName("ALIQUOTA_FUNRURAL").DisplayText(), "1,5000");
    EXPECT_EQ(a.FieldByName("DEVOLUCAO").AsInteger(), 1);
    EXPECT_EQ(a.FieldByName("VALOR_IRRF").AsFloat(), 0);
    EXPECT_TRUE(l->B_Novo->isHidden());
    EXPECT_TRUE(l->B_Exclui->isHidden());
    foto(*l, "acerto_ordem");

    noDetalhe([&](TF_AcertoDetalhe &d) {
        EXPECT_EQ(d.windowTitle(), "Detalhe Acerto");
        EXPECT_EQ(d.Label_AliquotaFunrural->text(), "1,50");
        EXPECT_TRUE(d.DBEdit_Liquido->isReadOnly());
        // Only the line of situation 'C'.
        ASSERT_EQ(d.Q_FormaPagamento->RecordCount(), 1);
        EXPECT_EQ(d.Q_FormaPagamento->FieldByName("Forma Pagamento").AsString(), "Trinta dias");
        EXPECT_EQ(d.Q_FormaPagamento->FieldByName("VALOR").DisplayText(), "1.000,05");
        foto(d, "acerto_ordem_detalhe");
    });

    // The order editor's opener shows the list of its order modally and releases it.
    ModalScript modal;
    int listados = -1;
    modal.then([&](QDialog &d) {
        listados = dynamic_cast<TF_Acerto &>(d).MainTable->RecordCount();
        d.done(mrCancel);
    });
    AbreAcertoOrdem(8, true);
    EXPECT_EQ(listados, 1);
    EXPECT_EQ(F_Acerto, nullptr);
}

// A new line: the value by percentage (rounded half to even, a typed value
// kept), the due date and commitment by payment form, the transfer
// commitment, the commitment refusals, and the unified chart's check before
// the line is stored; the line of situation 'R' is never touched.
TEST_F(AcertoOrdemTest, PaymentLines)
{
    abreOrdem(7);
    noDetalhe([&](TF_AcertoDetalhe &d) {
        Query &acerto = d.Acerto();
        noDialogo<Item>(d.B_IncluiForma, [&](Item &i) {
            EXPECT_EQ(i.windowTitle(), "Itens do Acerto Forma de Pagamento");
            Query &l = *i.MainTable;
            EXPECT_EQ(l.State(), DataSetState::Insert);
            EXPECT_EQ(l.FieldByName("ID_ACERTO").AsInteger(), 1);
            EXPECT_EQ(l.FieldByName("SITUACAO_PAGAMENTO").AsString(), "C");
            EXPECT_EQ(i.Label_Empenho->text(), "Empenho");

            struct Valor {
                double liquido, percentagem, digitado, esperado;
            };
            for (const Valor &c : {Valor{1000.05, 33.33, 0, 333.32}, Valor{0.25, 50, 0, 0.12},
                                   Valor{1000.05, 10, 77.7, 77.7}}) {
                SCOPED_TRACE(c.percentagem);
                acerto.FieldByName("VALOR_LIQUIDO").SetAsFloat(c.liquido);
                l.FieldByName("VALOR").SetAsFloat(c.digitado);
                l.FieldByName("PERCENTAGEM").SetAsFloat(c.percentagem);
                i.DBEdit_PERCENTAGEMExit(i.DBEdit_PERCENTAGEM);
                EXPECT_DOUBLE_EQ(l.FieldByName("VALOR").AsFloat(), c.esperado);
            }

            const QDate hoje = RetornaDataHoraServidor().date();
            struct Forma {
                int codigo, transferencia;
                QDate vencimento;
                int empenho;
                bool dataLivre;
            };
            for (const Forma &c : {Forma{30, 0, hoje.addDays(30), 3101, false}, Forma{10, 0, hoje.addDays(10), 3102, false},
                                   Forma{30, 1, hoje.addDays(30), 3103, false}, Forma{99, 0, QDate(2026, 3, 1), 3102, true}}) {
                SCOPED_TRACE(c.codigo);
                acerto.FieldByName("COMPRA_TRANSFERENCIA").SetAsFloat(c.transferencia);
                l.FieldByName("DATA").SetValue(QDate(2026, 3, 1));
                l.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsFloat(c.codigo);
                i.DBEdit_CODIGO_FORMA_PAGAMENTOExit(i.DBEdit_CODIGO_FORMA_PAGAMENTO);
                EXPECT_EQ(l.FieldByName("DATA").AsDateTime().date(), c.vencimento);
                EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsInteger(), c.empenho);
                EXPECT_EQ(i.DBDate_DATA->isEnabled(), c.dataLivre);
            }
            EXPECT_EQ(i.lblFormaPagamento->text(), "Data informada");
            EXPECT_EQ(i.lblEmpenho->text(), "Manutenção");

            // Commitment refusals.
            for (auto [codigo, texto] : {std::pair{4000, "Empenho Desativado!!"},
                                         std::pair{4001, "Empenho não ativado para Financeiro!!"}}) {
                l.FieldByName("CODIGO_EMPENHO").SetAsFloat(codigo);
                i.DBEdit_CODIGO_EMPENHO->setText(QString::number(codigo));
                EXPECT_EQ(mensagem([&] { i.DBEdit_CODIGO_EMPENHOExit(i.DBEdit_CODIGO_EMPENHO); }), texto);
            }
            l.FieldByName("CODIGO_EMPENHO").SetAsFloat(3102);
            i.DBEdit_CODIGO_EMPENHO->setText(QStringLiteral("3102"));

            // Under the unified chart a parent account is refused before the
            // line is stored; a leaf of the company passes.
            config("plano_contas_unificado = 1");
            i.FormShow(&i);
            EXPECT_EQ(i.Label_Empenho->text(), "Conta Contábil");
            l.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsFloat(30);
            i.DBEdit_CODIGO_FORMA_PAGAMENTOExit(i.DBEdit_CODIGO_FORMA_PAGAMENTO);
            // Typed into the commitment, whose exit the save runs first.
            i.DBEdit_CODIGO_EMPENHO->setFocus();
            l.FieldByName("CODIGO_EMPENHO").SetAsFloat(3100);
            i.DBEdit_CODIGO_EMPENHO->setText(QStringLiteral("3100"));
            i.DBLookupComboBox1->SetKeyValue(2);
            EXPECT_EQ(mensagem([&] { i.B_Grava->Click(); }),
                      "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                      "É necessário configurá-la no cadastro de Plano de Contas! ");
            EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.acerto_forma_pagamento"), "2");
            l.FieldByName("CODIGO_EMPENHO").SetAsFloat(3101);
            i.DBEdit_CODIGO_EMPENHO->setText(QStringLiteral("3101"));
            foto(i, "acerto_ordem_linha");
            EXPECT_EQ(mensagem([&] { i.B_Grava->Click(); }), "");
        });
        EXPECT_EQ(scalar("SELECT percentagem || ' ' || valor || ' ' || sequencial_especie_titulo || ' ' || "
                         "codigo_empenho || ' ' || situacao_pagamento FROM orvik_pec.acerto_forma_pagamento "
                         "WHERE id_acerto_forma_pagamento NOT IN (901, 902)"),
                  "10.0000 77.70 2 3101 C");
        EXPECT_EQ(d.Q_FormaPagamento->RecordCount(), 2);

        // A stored line of another form than 99 keeps its due date.
        ASSERT_TRUE(d.Q_FormaPagamento->Locate("ID_ACERTO_FORMA_PAGAMENTO", 901));
        noDialogo<Item>(d.Modifica1, [&](Item &i) {
            EXPECT_EQ(i.MainTable->State(), DataSetState::Edit);
            EXPECT_FALSE(i.DBDate_DATA->isEnabled());
            EXPECT_EQ(i.DBLookupComboBox1->KeyValue().toInt(), 1);
        });

        // Deleting after the confirmation; the 'R' line stays.
        ASSERT_TRUE(d.Q_FormaPagamento->Locate("ID_ACERTO_FORMA_PAGAMENTO", 901));
        {
            MessageScript mensagens;
            mensagens.answer(mrYes);
            ModalScript modal;
            modal.fallback = [](QDialog &x) { x.done(mrCancel); };
            d.B_ExcluiForma->Click();
        }
    });
    EXPECT_EQ(linhas(), "30:77.70:C 10:5.00:R");
}

} // namespace
