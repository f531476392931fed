#pragma once
// A shipping list 7 of company 1 (branch set per test) with orders 70 and 71
// of customers 60 and 61, category 5, and the test user as employee 1 with
// the right to change invoiced notes. The shipping-list context is a double
// whose fields a test sets before the list is shown.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"
#include "notes_out/faturadas/ContextoRomaneio.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <functional>
#include <memory>

class TF_Faturamento_Nota_Saida;

namespace notes_out::testing {

class RomaneioDuplo : public ContextoRomaneio {
public:
    double romaneio = 7;
    int empresa = 1;
    int marchant = 0;
    QString distribuir;
    int empresaFaturamento = 1;
    bool bloqueia = false;
    double SequencialRomaneio() const override { return romaneio; }
    int EmpresaRomaneio() const override { return empresa; }
    int Marchant() const override { return marchant; }
    QString Distribuir() const override { return distribuir; }
    QVariant Frete() const override { return 0; }
    int EmpresaFaturamento() const override { return empresaFaturamento; }
    bool BloqueiaInclusao() const override { return bloqueia; }
};

class NotaFaturadaTest : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf, ramo_atividade) VALUES
  (1, 'Empresa Um', '11.111.111/0001-11', 'MS', 'OUTR');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);
INSERT INTO orvik.config_orvik (ativa_log_auditoria, controla_formulario, faturamento_manual) VALUES (1, 0, 1);
INSERT INTO orvik_ven.parametros (codigo_empresa, serie, utiliza_selo_fiscal) VALUES (1, '1', 0);
INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade) VALUES (10, 'Cliente A', 'J'), (11, 'Cliente B', 'J');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade) VALUES
  (60, 'Cliente A Ltda', 'A', 10), (61, 'Cliente B SA', 'B', 11);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie) VALUES (5, 'Venda', '1');
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, alterar_nota_saida, cancelar_pedido)
  VALUES (1, 'Faturista', session_user, 1, 1);
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, data) VALUES (7, 1, DATE '2024-03-03'),
  (8, 1, DATE '2024-03-03');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (70, 700, 1, 60, 7), (71, 710, 1, 61, 7);
)SQL");
        contexto = std::make_shared<RomaneioDuplo>();
        InstalaContextoRomaneio(contexto);
    }

    void TearDown() override
    {
        if (lista)
            lista->Free();
        lista = nullptr;
        InstalaContextoRomaneio(nullptr);
        FormsTest::TearDown();
    }

    // A note of shipping list `romaneio` for order `pedido`.
    void Nota(qint64 seq, int numero, const QString &situacao, double valor, qint64 pedido = 70,
              double romaneio = 7)
    {
        exec(QStringLiteral("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, "
                            "especie, serie, situacao, valor_total, codigo_cliente, sequencial_pedido, "
                            "sequencial_romaneio, sequencial_categoria_pedido, origem, data_emissao, data_saida) "
                            "VALUES (%1, 1, %2, 'NF', '1', NULLIF('%3', ''), %4, 60, %5, %6, 5, 'F', "
                            "DATE '2024-03-03', DATE '2024-03-03')")
                 .arg(seq)
                 .arg(numero)
                 .arg(situacao)
                 .arg(valor)
                 .arg(pedido)
                 .arg(romaneio));
    }

    // What titles are generated with: species "DUP" (11), collection kind 3 of
    // commitment 100, agent 5 and payment condition 40 (30 and 60 days).
    void CadastrosTitulos()
    {
        exec(R"SQL(
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Duplicata');
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (100, 'Venda de carne', 1);
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_especie_titulo, codigo_empenho)
  VALUES (3, 'Carteira', 'CA', 11, 100);
INSERT INTO orvik_fin.representante (codigo_representante, razao_social) VALUES (5, 'Agente Sul');
INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
  VALUES (40, '30/60', '30 e 60 dias');
INSERT INTO orvik_ven.parcela_condicao (sequencial_condicao_pagamento, parcela, quantidade_dias) VALUES (40, 1, 30),
  (40, 2, 60);
)SQL");
    }

    TF_Nota_Faturada &Lista()
    {
        if (!lista) {
            database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
            lista = orvik::CreateForm<TF_Nota_Faturada>();
            orvik::testing::ativa(lista);
        }
        return *lista;
    }

    // The list created again (after the configuration or the context changed).
    TF_Nota_Faturada &Reabre()
    {
        if (lista)
            lista->Free();
        lista = nullptr;
        return Lista();
    }

    QList<int> Numeros()
    {
        QList<int> out;
        orvik::Query &q = *lista->Q_Nota_Fiscal;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("NOTA_SAIDA").AsInteger();
        return out;
    }

    // Ctrl-clicks the listed notes with those numbers; the cursor ends on the last.
    void Seleciona(const QList<int> &numeros);
    void Vai(int numero) { ASSERT_TRUE(lista->Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), numero)); }
    // Opens the detail on note `numero` through "&Modifica" and runs `passo`
    // on it; the note's changes are then given up and the detail closed.
    void Detalhe(int numero, const std::function<void(TF_Faturamento_Nota_Saida &)> &passo);

    std::shared_ptr<RomaneioDuplo> contexto;
    TF_Nota_Faturada *lista = nullptr;
};

} // namespace notes_out::testing
