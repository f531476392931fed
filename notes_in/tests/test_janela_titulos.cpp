// The payables of a note as a user drives them from the editor's
// "Vencimentos" box: a new title for what is left of the note (through the
// hidden title list and its editor), the refusals, a covered note, detaching
// an advance, titles the user may not see, the approval refusals of a delete;
// the advances the supplier may bind to the note; and the two promissory
// notes with the purchase referent.
#include "NotasJanelaSupport.h"

#include "framework/db/Errors.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Edit.h"
#include "notes_in/U_NotaEntradaDetalhe.h"
#include "notes_in/U_NotaEntradaDetalheCompraReferente.h"
#include "notes_in/U_NotaEntradaDetalheTituloAdiantamento.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QItemSelectionModel>
#include <QRadioButton>

using namespace orvik;
using namespace notas_teste;

namespace {

using Editor = TF_NotaEntradaDetalhe;
using Adiantamento = TF_NotaEntradaDetalheTituloAdiantamento;

class TitulosTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        // Species DUP for the user, OUT for nobody; the user sees every title
        // of his species; the company's title complement "A".
        exec("INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES "
             "(10, 'DUP', 'Duplicata'), (13, 'OUT', 'Outra');"
             "INSERT INTO orvik_fin.especie_titulo_usuario (id_especie_titulo, usuario) "
             "VALUES (10, UPPER(session_user)), (10, session_user);"
             "INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_pagar) "
             "VALUES (1, 'Comprador', session_user, 1);"
             "INSERT INTO orvik_mat.parametro_materiais (codigo_empresa, complemento_titulo) VALUES (1, 'A');"
             "UPDATE orvik_mat.fornecedor SET cgc = '11222333000270', cgc_matriz = '11222333000100' "
             "WHERE codigo_fornecedor = 500;"
             "UPDATE orvik_fis.empresa SET cidade = 'Campo Grande', cep = '79000-000', endereco = 'Rua Um', "
             "numero = '10', cgc = '12345678000195', inscricao_estadual = '28.111.222-3', fone = '(67) 3333-0000' "
             "WHERE codigo_empresa = 1");
    }

    // Note 1 (number 123) of `valor` entered on 2026-01-12.
    void notaComValor(double valor, const QString &entrada = "DATE '2026-01-12'")
    {
        nota(1, 1, 123, "NFE", "1");
        exec(QString("UPDATE orvik_mat.nota_entrada SET total_produtos = %1, valor_total = %1, data_entrada = %2 "
                     "WHERE sequencial_nota_entrada = 1")
                 .arg(valor)
                 .arg(entrada));
    }

    // A stored title: key, value, origin, species, due date; `extra` sets more columns.
    void titulo(int chave, double valor, const QString &origem, int especie = 10, const QString &vencimento = "2026-02-10",
                const QString &extra = {}, int fornecedor = 500)
    {
        exec(QString("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
                     "sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, "
                     "valor, codigo_indice, usuario_criacao, origem) VALUES (%1, 1, 1, %3, 'T%1', %6, DATE '2026-01-12', "
                     "DATE '%5', %2, 1, session_user, '%4')")
                 .arg(chave)
                 .arg(valor)
                 .arg(especie)
                 .arg(origem, vencimento)
                 .arg(fornecedor));
        if (!extra.isEmpty())
            exec(QString("UPDATE orvik_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2").arg(extra).arg(chave));
    }

    QString chaves(const QString &where)
    {
        return scalar("SELECT COALESCE(string_agg(sequencial_titulo_pagar::text, ',' ORDER BY sequencial_titulo_pagar), '') "
                      "FROM orvik_fin.titulo_pagar WHERE " + where);
    }

    // The texts of the preview's pages.
    static QStringList textos(TF_Preview &preview)
    {
        QStringList out;
        const report::ReportPages &paginas = *preview.ppViewer1->Pages();
        for (int i = 0; i < paginas.PageCount(); ++i)
            out << paginas.PageTexts(i);
        return out;
    }

};

// The refusals before a new title, as a table; the new title takes the rest
// of the note (titles of taxation lines do not count), origin "M", bank number
// "." and the note's numbering; a covered note gets none; the entry date is
// editable only while the note has no title.
TEST_F(TitulosTest, NewTitleTakesTheRestOfTheNote)
{
    struct Recusa {
        double valor;
        const char *entrada;
        const char *mensagem;
    };
    for (const Recusa &r : {Recusa{0, "DATE '2026-01-12'", "É necessário informar o Valor da Nota!"},
                            Recusa{1000, "NULL", "A Data Entrada a Nota não pode ser Nulo!"}}) {
        SCOPED_TRACE(r.mensagem);
        exec("DELETE FROM orvik_mat.nota_entrada");
        notaComValor(r.valor, r.entrada);
        abre();
        noEditor([&](Editor &ed) {
            EXPECT_EQ(mensagem([&] { ed.SpeedButton10->Click(); }), QString::fromUtf8(r.mensagem));
            EXPECT_FALSE(ed.DBDateEdit2->isReadOnly());
        });
        lista->Free();
        lista = nullptr;
        EXPECT_EQ(chaves("TRUE"), "");
    }

    exec("DELETE FROM orvik_mat.nota_entrada");
    notaComValor(1000);
    titulo(901, 400, "D", 10, "2026-02-10", "sequencial_nota_entrada = 1");
    titulo(902, 100, "D", 10, "2026-02-20", "sequencial_nota_entrada = 1, sequencial_tributacao_entrada = 5");
    abre();
    noEditor([&](Editor &ed) {
        EXPECT_EQ(ed.Q_Titulo_Pagar->RecordCount(), 2);
        EXPECT_TRUE(ed.B_Promissoria->isEnabled());
        EXPECT_TRUE(ed.DBDateEdit2->isReadOnly()) << "the entry date of a note with titles";
        ModalScript modal;
        bool mostrado = false;
        modal.then([&](QDialog &d) {
            mostrado = true;
            auto &editor = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(d);
            Query &t = *F_Titulo_Pagar->Q_TituloPagar;
            EXPECT_EQ(t.State(), DataSetState::Insert);
            EXPECT_EQ(t.FieldByName("VALOR").AsFloat(), 600);
            EXPECT_EQ(t.FieldByName("ORIGEM").AsString(), "M");
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO_BANCO").AsString(), ".");
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "123-3/A");
            EXPECT_EQ(t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 1);
            EXPECT_EQ(t.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 500);
            EXPECT_EQ(t.FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate(2026, 1, 12));
            MessageScript nao;
            nao.answer(mrNo);
            editor.done(mrCancel);
        });
        ed.SpeedButton10->Click();
        EXPECT_TRUE(mostrado) << "the title editor was not shown";
        EXPECT_EQ(F_Titulo_Pagar, nullptr) << "the hidden list is released";

        // Due dates of another title cover the rest: nothing more is proposed.
        titulo(903, 600, "D", 10, "2026-03-10");
        exec("INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, codigo_fornecedor, "
             "sequencial_titulo_pagar, valor_pago) VALUES (1, 500, 903, 600)");
        ModalScript nada;
        ed.SpeedButton10->Click();
        EXPECT_TRUE(nada.shown().empty());
        ed.AbreTitulos();
        EXPECT_EQ(ed.Q_Titulo_Pagar->RecordCount(), 3);
        ed.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", 903);
        EXPECT_EQ(ed.Q_Titulo_Pagar->FieldByName("VALOR_TITULO").AsFloat(), 600);
        EXPECT_EQ(ed.Q_Titulo_Pagar->FieldByName("Vencimento NP").AsString(), "10 de Março de 2026");
        foto(ed, "nota_entrada_vencimentos");
    });
    EXPECT_EQ(chaves("TRUE"), "901,902,903");
}

// Two desks add a title to one note at once: both are shown the same number,
// the other desk stores it first; this save takes the number again under the
// note's lock and stores the next one.
TEST_F(TitulosTest, TwoDesksStoreDifferentTitleNumbers)
{
    notaComValor(1000);
    titulo(901, 400, "D", 10, "2026-02-10", "sequencial_nota_entrada = 1");
    abre();
    noEditor([&](Editor &ed) {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &editor = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(d);
            Query &t = *F_Titulo_Pagar->Q_TituloPagar;
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "123-2/A");
            t.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
            t.FieldByName("DATA_VENCIMENTO").SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));

            whileAnotherSessionHolds(
                "INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
                "sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento, valor, "
                "codigo_indice, origem, sequencial_nota_entrada) SELECT 950, 1, 1, 10, "
                "orvik_fin.complemento_titulo(1, 'A', NULL), 500, DATE '2026-01-12', DATE '2026-03-01', 300, 1, "
                "'M', 1",
                [&] { editor.B_Grava->Click(); });
            if (editor.isVisible())
                editor.done(mrCancel);
        });
        ed.SpeedButton10->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
    });
    EXPECT_EQ(scalar("SELECT string_agg(numero_titulo, ',' ORDER BY numero_titulo) FROM orvik_fin.titulo_pagar "
                     "WHERE sequencial_nota_entrada = 1 AND sequencial_titulo_pagar <> 901"),
              "123-2/A,123-3/A");
}

// An advance leaves the note and stays; titles the user may not see give
// their messages; a delete honours the approvals and asks first.
TEST_F(TitulosTest, ModifyAndDeleteOfTheNotesTitles)
{
    notaComValor(1000);
    titulo(901, 300, "A", 10, "2026-02-01", "sequencial_nota_entrada = 1");
    titulo(904, 200, "D", 13, "2026-02-02", "sequencial_nota_entrada = 1");
    titulo(905, 100, "D", 10, "2026-02-03", "sequencial_nota_entrada = 1");
    exec("INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, codigo_fornecedor, sequencial_titulo_pagar, "
         "valor_pago) VALUES (1, 500, 901, 300)");
    config("aprovacao_pagamento = 1");
    exec("INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo) VALUES (905, 'A')");
    abre();
    noEditor([&](Editor &ed) {
        Query &t = *ed.Q_Titulo_Pagar;
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_PAGAR", 904));
        EXPECT_EQ(mensagem([&] { ed.SpeedButton11->Click(); }),
                  "Usuário não possui direitos para alterar este vencimento !");
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_PAGAR", 904));
        EXPECT_EQ(mensagem([&] { ed.SpeedButton12->Click(); }),
                  "Usuário não possui direitos para excluir este vencimento !");

        // The advance is detached, not deleted.
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_PAGAR", 901));
        ed.SpeedButton12->Click();
        EXPECT_EQ(scalar("SELECT COALESCE(sequencial_nota_entrada::text, 'null') FROM orvik_fin.titulo_pagar "
                         "WHERE sequencial_titulo_pagar = 901"),
                  "null");
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.vencimentos_nota"), "0");
        EXPECT_FALSE(t.Locate("SEQUENCIAL_TITULO_PAGAR", 901));

        // An approved title is refused; once the approval is gone, the question and the delete.
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_PAGAR", 905));
        {
            MessageScript recusa;
            recusa.answer(mrYes);
            try {
                ed.SpeedButton12->Click();
            } catch (const AbortException &) {
            }
            ASSERT_TRUE(recusa.last());
            EXPECT_EQ(recusa.last()->text, "Atenção! Não é permitido excluir um título já aprovado!");
        }
        EXPECT_TRUE(t.Locate("SEQUENCIAL_TITULO_PAGAR", 905));
        exec("DELETE FROM orvik_fin.titulo_pagar_aprovacao");
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_PAGAR", 905));
        MessageScript sim;
        sim.answer(mrYes);
        ed.SpeedButton12->Click();
        ASSERT_TRUE(sim.last());
        EXPECT_EQ(sim.last()->text, "Deseja excluir registro?");
        EXPECT_FALSE(t.Locate("SEQUENCIAL_TITULO_PAGAR", 905));
    });
    EXPECT_EQ(chaves("TRUE"), "901,904");
}

// "Título Adiantamento": the head office's advance and a partly used one
// with what is left; nothing selected is refused; a failure at the second
// title binds neither, nor does a title another clerk bound meanwhile; a bind
// takes both and the new title the rest, each advance counted by its free
// balance (the contract's 300 less the 100 another note took).
TEST_F(TitulosTest, AdvancesBoundToTheNote)
{
    exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade) VALUES "
         "(502, 'Matriz', '11222333000100', 100), (503, 'Outro', '99888777000166', 100)");
    notaComValor(1000);
    nota(2, 1, 124, "NFE", "1");
    titulo(910, 500, "A", 10, "2026-02-01", {}, 502);
    titulo(911, 700, "A", 10, "2026-02-02", {}, 503);
    titulo(912, 300, "T", 10, "2026-02-03", {}, 500);
    exec("INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, codigo_fornecedor, sequencial_titulo_pagar, "
         "valor_pago) VALUES (2, 500, 912, 100)");
    abre();
    noEditor([&](Editor &ed) {
        ModalScript modal;
        bool mostrado = false;
        modal.then([&](QDialog &d) {
            mostrado = true;
            auto &a = dynamic_cast<Adiantamento &>(d);
            settle();
            EXPECT_EQ(a.windowTitle(), "Título Adiantamento");
            Query &q = *a.Q_Titulo_Adiantamento;
            QStringList linhas;
            for (q.First(); !q.Eof(); q.Next())
                linhas << q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() + ":" +
                              q.FieldByName("VALOR_ABERTO").AsString() + ":" + q.FieldByName("DESCRICAO_ORIGEM").AsString();
            EXPECT_EQ(linhas, (QStringList{"910:500:Adiantamento", "912:200:Contratos"}));
            EXPECT_EQ(mensagem([&] { a.B_Adiciona->Click(); }).toStdString(),
                      std::string("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"));
            foto(a, "nota_entrada_titulo_adiantamento");

            // The second update fails: neither title is bound.
            exec("CREATE FUNCTION public.recusa_vinculo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                 "IF NEW.sequencial_titulo_pagar = 912 THEN RAISE EXCEPTION 'recusado'; END IF; RETURN NEW; END $$;"
                 "CREATE TRIGGER recusa BEFORE UPDATE ON orvik_fin.titulo_pagar FOR EACH ROW "
                 "EXECUTE FUNCTION public.recusa_vinculo()");
            a.DBGrid1->selectAll();
            EXPECT_ANY_THROW(a.B_Adiciona->Click());
            EXPECT_EQ(chaves("sequencial_nota_entrada = 1"), "");
            exec("DROP TRIGGER recusa ON orvik_fin.titulo_pagar");

            // Another clerk bound the advance to note 124 since the list was read.
            exec("UPDATE orvik_fin.titulo_pagar SET sequencial_nota_entrada = 2 WHERE sequencial_titulo_pagar = 910");
            a.DBGrid1->selectAll();
            try {
                a.B_Adiciona->Click();
                ADD_FAILURE() << "a title bound meanwhile was moved";
            } catch (const Error &e) {
                EXPECT_TRUE(e.Message().contains("O Título 910 já foi vinculado à nota 124 por outro usuário!"))
                    << e.Message().toStdString();
            }
            EXPECT_EQ(chaves("sequencial_nota_entrada = 1"), "");
            EXPECT_EQ(chaves("sequencial_nota_entrada = 2"), "910");
            exec("UPDATE orvik_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE sequencial_titulo_pagar = 910");

            a.DBGrid1->selectAll();
            a.B_Adiciona->Click();
            EXPECT_EQ(chaves("sequencial_nota_entrada = 1"), "910,912");
            EXPECT_TRUE(q.IsEmpty()) << "bound titles leave the list";
            a.done(mrOk);
        });
        // Then the title editor with the rest: 1000 less the free balances of the bound advances.
        double proposto = -1;
        modal.then([&](QDialog &d) {
            proposto = F_Titulo_Pagar->Q_TituloPagar->FieldByName("VALOR").AsFloat();
            MessageScript nao;
            nao.answer(mrNo);
            d.done(mrCancel);
        });
        ed.SpeedButton10->Click();
        EXPECT_TRUE(mostrado);
        EXPECT_EQ(proposto, 300);
        EXPECT_EQ(ed.Q_Titulo_Pagar->RecordCount(), 1) << "the bound advance among the note's titles";
    });
}

// The plain note: a cancelled issuer prints nothing; the rural note of a
// cattle note prints the head count and the referent of automatic notes;
// both print two copies with the day and the value in words.
TEST_F(TitulosTest, PromissoryNotes)
{
    notaComValor(100);
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi');"
         "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
         "quantidade, valor_unitario, valor_total) VALUES (100, 1, 1, 20, 5, 100);"
         "INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (70, 7, 'Avalista');"
         "INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, endereco) "
         "VALUES (300, 900, 'Emitente Silva', '123.456.789-09', 'Rua Dois, 20');"
         "INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (300, 70)");
    titulo(901, 100, "D", 10, "2026-01-31", "sequencial_nota_entrada = 1");
    abre();
    lista->RadioButton2->click();
    noEditor([&](Editor &ed) {
        ASSERT_TRUE(ed.B_Promissoria->isEnabled());
        {
            ModalScript cancela;
            cancela.then([](QDialog &d) { d.done(mrCancel); });
            ed.B_Promissoria->Click();
            EXPECT_EQ(cancela.shown().size(), 1u) << "no preview after a cancelled issuer";
        }
        QStringList simples;
        {
            ModalScript modal;
            modal.then([](QDialog &d) { d.done(mrOk); });
            modal.then([&](QDialog &d) {
                simples = textos(dynamic_cast<TF_Preview &>(d));
                d.done(mrCancel);
            });
            ed.B_Promissoria->Click();
        }
        QStringList rural;
        QString proposto;
        {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto &r = dynamic_cast<TF_NotaEntradaDetalheCompraReferente &>(d);
                proposto = r.Edit1->Text();
                r.Edit1->SetText("Bois gordos");
                r.B_Sair->Click();
            });
            modal.then([&](QDialog &d) {
                auto &p = dynamic_cast<TF_Preview &>(d);
                rural = textos(p);
                foto(p, "nota_promissoria_rural");
                d.done(mrCancel);
            });
            ed.B_PromissoriaCompra->Click();
        }
        EXPECT_EQ(proposto, "Bovinos para Abate");
        for (const QStringList *t : {&simples, &rural}) {
            EXPECT_EQ(t->count("Trinta e Um"), 2);
            EXPECT_EQ(t->count("(CEM REAIS)"), 2);
            EXPECT_EQ(t->count("1º Via"), 1);
            EXPECT_EQ(t->count("2º Via"), 1);
            EXPECT_EQ(t->count("Cópia"), 1);
            EXPECT_TRUE(t->contains("Frigorífico Um"));
        }
        EXPECT_EQ(simples.count("Emitente Silva"), 4);
        EXPECT_EQ(rural.count("20 Cabeça(s)"), 2);
        EXPECT_TRUE(rural.contains("de Bois gordos conforme Nota(s) Fiscal(is)"));
        EXPECT_EQ(ed.compra_ref, "Bois gordos");
    });
}

// Under the service filter the referent proposes "Lenha".
TEST_F(TitulosTest, ReferentOfServiceNotes)
{
    notaComValor(100);
    titulo(901, 100, "D", 10, "2026-01-31", "sequencial_nota_entrada = 1");
    abre();
    noEditor([&](Editor &ed) {
        QString proposto;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &r = dynamic_cast<TF_NotaEntradaDetalheCompraReferente &>(d);
            proposto = r.Edit1->Text();
            foto(r, "nota_entrada_compra_referente");
            r.B_Sair->Click();
        });
        modal.then([](QDialog &d) { d.done(mrCancel); });
        ed.B_PromissoriaCompra->Click();
        EXPECT_EQ(proposto, "Lenha");
        EXPECT_EQ(ed.compra_ref, "Lenha");
    });
}

} // namespace
