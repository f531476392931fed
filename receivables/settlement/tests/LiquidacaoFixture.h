#pragma once
// The receivables world of the title tests plus what settling needs: the six
// settlement types (1 'B', 2 'D', 3 'C', 4 'N', 5 'F', 6 'V'), accounting
// accounts of companies 1 (3201001 and 3301001) and 3 (3201001 again),
// financial parameters of company 1 naming them, a bank account 101 of
// company 1 with histories, and "Data_Base" signed in as the buyer.
#include "receivables/titles/tests/TituloReceberFixture.h"

#include "framework/testing/FormTest.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/NumEdit.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

namespace receivables::testing {

class LiquidacaoTest : public TituloReceberTest {
protected:
    void SetUp() override
    {
        TituloReceberTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
  (1, 'Banco', 'B', 1), (2, 'A Vista', 'D', 1), (3, 'Cheque Pré-Datado', 'C', 1), (4, 'Cancelamento', 'N', 1),
  (5, 'Desconto Folha', 'F', 1), (6, 'Conversão', 'V', 1), (7, 'Outra', 'X', 1);
INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
  (501, 1, 3201001, 'Multas Recebidas'), (502, 1, 3301001, 'Descontos Concedidos'),
  (503, 3, 3201002, 'Juros de Outra Empresa');
UPDATE orvik_fin.parametros SET rec_acrescimo1 = 501, rec_acrescimo2 = 501, rec_desconto1 = 502,
       rec_desconto2 = 502 WHERE codigo_empresa = 1;
INSERT INTO orvik_fin.banco (codigo_banco, nome, descricao) VALUES (1, 'Banco do Brasil', 'Banco do Brasil S.A.');
INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (1, '1234', 'Centro');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, codigo_agencia, nome,
       codigo_empresa, ativa) VALUES (101, 1, '5555-1', '1234', 'Movimento', 1, 'S'), (102, 1, '7777-0', '1234',
       'Encerrada', 1, 'N');
INSERT INTO orvik_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEP', 'Depósito', 'C'), ('CHQ', 'Cheque', 'D');
INSERT INTO orvik_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
       permite_alterar_especie) VALUES (10, 'Recebimento de Títulos', 'DEP', 1);
UPDATE orvik_fin.tipo_baixa SET sequencial_conta_corrente = 101, codigo_historico_bancario = 10
 WHERE codigo_tipo_baixa = 1;
UPDATE orvik_fis.empresa SET codigo_historico_recebimento = 10;
)SQL");
    }

    void TearDown() override
    {
        if (bancada)
            bancada->Free();
        bancada = nullptr;
        TituloReceberTest::TearDown();
    }

    // "Data_Base" as the buyer, without the title list.
    void Conecta()
    {
        Entra();
        lista->Free();
        lista = nullptr;
    }

    // The workbench created and shown standalone on company 1, base date `base`.
    TF_Recebimento_Titulo &Bancada(const QDate &base)
    {
        if (!comprador)
            Conecta();
        bancada = orvik::CreateForm<TF_Recebimento_Titulo>();
        F_Recebimento_Titulo = bancada;
        orvik::testing::ativa(bancada);
        bancada->DataBase->SetDate(base);
        return *bancada;
    }

    // Lists the titles `chaves` by the criterion "Chave".
    void Lista(const QList<qint64> &chaves)
    {
        for (qint64 c : chaves) {
            bancada->Edit1->SetValue(double(c));
            bancada->Edit1Exit(bancada->Edit1);
        }
    }

    // The settlement type `codigo` validated as leaving its field does.
    void Tipo(int codigo)
    {
        bancada->Edit3->SetValue(codigo);
        bancada->Edit3Exit(bancada->Edit3);
    }

    // Lists `chaves`, marks them all and runs "&Baixar" with type `tipo`;
    // `passo` acts on the window the type opens while it is shown (cancelled
    // afterwards when still open).
    template <class Janela>
    void BaixaPor(int tipo, const QList<qint64> &chaves, const std::function<void(Janela &)> &passo)
    {
        TF_Recebimento_Titulo &b = bancada ? *bancada : Bancada(hoje);
        Lista(chaves);
        Tipo(tipo);
        b.DBGrid3->selectAll();
        orvik::ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &f = static_cast<Janela &>(d);
            orvik::testing::ativa(&f);
            passo(f);
            if (f.isVisible())
                f.B_Cancela->Click();
        });
        b.b_baixar->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
    }

    double ValorTitulo(qint64 chave, const char *coluna)
    {
        return scalar(QStringLiteral("SELECT %1 FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = %2")
                          .arg(QLatin1String(coluna))
                          .arg(chave))
            .toDouble();
    }

    TF_Recebimento_Titulo *bancada = nullptr;
};

} // namespace receivables::testing
