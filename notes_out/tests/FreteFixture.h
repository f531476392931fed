#pragma once
// A small world of road freight bills: the group's companies 1 (CNPJ
// 11.111.111/0001-11) and 2 (22.222.222/0001-22), both allowed to the test
// user; entities 10 (sender, SP, company 1's CNPJ), 20 (recipient, MS), 30
// (recipient of type 'E', MS) and 40 (an outside party, SP); the freight
// supplier 500 (entity 50, company 2's CNPJ) of company 1's parameters;
// cities 100 (Campo Grande, MS) and 101 (São Paulo, SP); cargo natures 1 and
// 2; outgoing CFOPs 6.352 and 5.352 with a freight CFOP row SP -> MS; tax
// situations '000' and '020' (with a base reduction); prices 7 (meat, 80.00
// a tonne, toll 25.00) and 8 (tallow, 90.00, toll 30.00); vehicle 900 (with
// RNTRC) and 901 (without). The bill list is created hidden on "Data_Base".
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "notes_out/U_Fretes_CTRC.h"
#include "notes_out/U_Fretes_CTRC_Detalhe.h"

#include <QDate>
#include <functional>

namespace notes_out::testing {

class FreteTest : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES
  (1, 'Frigorífico Um', '11.111.111/0001-11', 'MS'), (2, 'Frigorífico Dois', '22.222.222/0001-22', 'SP');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);
INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (0);
INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'SE'), ('MS', 'Mato Grosso do Sul', 'CO'),
  ('DF', 'Distrito Federal', 'DE');
INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, endereco, numero, cidade) VALUES
  (10, 'Remetente Ltda', 'J', '11.111.111/0001-11', '100', 'SP', 'Rua A', '1', 'São Paulo'),
  (20, 'Destinatário SA', 'J', '33.333.333/0001-33', '200', 'MS', 'Rua B', '2', 'Campo Grande'),
  (30, 'Destino Especial', 'E', '44.444.444/0001-44', '300', 'MS', 'Rua C', '3', 'Dourados'),
  (40, 'Terceiro Qualquer', 'F', '555.555.555-55', '400', 'SP', 'Rua D', '4', 'Santos'),
  (50, 'Transportes Dois', 'J', '22.222.222/0001-22', '500', 'SP', 'Rua E', '5', 'São Paulo');
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (500, 'Transportes Dois', 50);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (60, 'Remetente Ltda', 10), (61, 'Terceiro', 40);
INSERT INTO orvik_ven.parametros (codigo_empresa, fornecedor_frete, fornecedor_titulo_frete, observacao_ctrc,
                                  icms_pago_tomador, controla_ctrc_empresa, utiliza_cte, identificacao_ambiente_cte)
  VALUES (1, 500, 500, 'CARGA SEGURADA', 1, 1, 0, 0);
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (100, 'Campo Grande', 'MS'), (101, 'São Paulo', 'SP');
INSERT INTO orvik_pec.natureza_carga (id_natureza_carga, descricao) VALUES (1, 'CARNE BOVINA'), (2, 'SEBO');
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES
  (6.352, 'Transporte interestadual', 'S'), (5.352, 'Transporte estadual', 'S'), (1.102, 'Compra', 'E');
INSERT INTO orvik_ven.natureza_operacao_frete (id_natureza_operacao_frete, codigo_empresa, uf_remetente, uf_destinatario,
                                               codigo_natureza_operacao) VALUES (1, 1, 'SP', 'MS', 6.352);
INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_reducao) VALUES
  ('000', 'Tributada integralmente', 0), ('020', 'Com redução de base', 1);
INSERT INTO orvik_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio)
  VALUES (7, 1, 'CAMPO GRANDE', 1, 80.00, 25.00), (8, 1, 'DOURADOS', 3, 90.00, 30.00);
INSERT INTO orvik_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, rntrc) VALUES
  (900, 'Cavalo mecânico', 'ABC1D23', 'MS', '12345678'), (901, 'Carreta', 'XYZ9K87', 'SP', NULL);
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, codigo_funcionario) VALUES (1, 'Motorista Um', 71);
INSERT INTO orvik_ven.viagem_transportadora (id_viagem_transportadora, codigo_empresa, data, placa_veiculo, codigo_motorista)
  VALUES (3, 1, CURRENT_DATE, 'ABC1D23', 71);
)SQL");
        // Keys the window draws from the sequences stay clear of the fixtures' own.
        exec("SELECT setval('orvik_pec.sq_frete_ctrc', 5000), setval('orvik_pec.sq_frete_ctrc_nota', 5000)");
        hoje = QDate::fromString(scalar("SELECT CURRENT_DATE"), Qt::ISODate);
    }

    void TearDown() override
    {
        if (lista)
            lista->Free();
        lista = nullptr;
        for (QDialog *d : std::initializer_list<QDialog *>{F_PesquisaGlobal, F_PesquisaGlobal2})
            delete d;
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        FormsTest::TearDown();
    }

    // A stored bill of company 1 emitted today, complete enough for every check;
    // `extra` sets further columns ("col = value, ...").
    void Frete(qint64 id, int numero, const QString &situacao = "P", const QString &extra = {})
    {
        exec(QStringLiteral("INSERT INTO orvik_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, "
                            "data_emissao, situacao, liberado, situacao_cte, quempaga, id_entidade_remetente, "
                            "id_entidade_destinatario, id_natureza_carga, id_cidade_coleta, id_cidade_entrega, "
                            "codigo_natureza_operacao, situacao_tributacao_icms, codigo_veiculo, total_fatura, "
                            "peso_frete, valor_total, tipo_preco, propriedade_rural_remetente, "
                            "propriedade_rural_destinatario, endereco_destinatario, cidade_destinatario, "
                            "uf_destinatario) VALUES (%1, 1, %2, 'U', CURRENT_DATE, '%3', 0, 'D', 0, "
                            "10, 20, 1, 101, 100, 6.352, '000', 900, 5000, 15000, 1383.20, 1, 0, 0, 'Rua B 2', "
                            "'Campo Grande', 'MS')")
                 .arg(id)
                 .arg(numero)
                 .arg(situacao));
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_pec.frete_ctrc SET %1 WHERE id_frete_ctrc = %2").arg(extra).arg(id));
    }

    void NotaTransportada(qint64 idNota, qint64 frete, const QString &modelo = "55")
    {
        exec(QStringLiteral("INSERT INTO orvik_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, "
                            "nota_fiscal_propria, modelo_nf, numero_documento) VALUES (%1, %2, %3, '%4', 123)")
                 .arg(idNota)
                 .arg(frete)
                 .arg(modelo == "55" ? 1 : 0)
                 .arg(modelo));
    }

    void Parametros(const QString &sets)
    {
        exec(QStringLiteral("UPDATE orvik_ven.parametros SET %1 WHERE codigo_empresa = 1").arg(sets));
    }

    // The list on "Data_Base" with company 1 current, shown (its show step ran).
    TF_Fretes_CTRC &Lista()
    {
        if (lista)
            return *lista;
        database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
        // A test that opens the list again keeps the lookups it already has.
        if (!F_PesquisaGlobal)
            F_PesquisaGlobal = orvik::CreateForm<TF_PesquisaGlobal>();
        if (!F_PesquisaGlobal2)
            F_PesquisaGlobal2 = orvik::CreateForm<TF_PesquisaGlobal2>();
        lista = orvik::CreateForm<TF_Fretes_CTRC>();
        orvik::testing::ativa(lista);
        return *lista;
    }

    // Keys of the listed bills, in list order.
    QList<qint64> Chaves()
    {
        QList<qint64> out;
        orvik::Query &q = *lista->Q_Fretes;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("ID_FRETE_CTRC").AsInteger();
        return out;
    }

    // Selects the listed bills with those keys, as ctrl-clicks do, leaving the
    // cursor on the last one.
    void Seleciona(const QList<qint64> &chaves);

    // Opens the detail through "&Novo" (chave 0) or "&Altera" on bill `chave`
    // and runs `passo` while it shows; the detail is then left as `passo` left
    // it (closed by passo, or cancelled here).
    void Detalhe(qint64 chave, const std::function<void(TF_Fretes_CTRC_Detalhe &)> &passo,
                 orvik::ModalScript *modal = nullptr);

    TF_Fretes_CTRC *lista = nullptr;
    QDate hoje;
};

} // namespace notes_out::testing
