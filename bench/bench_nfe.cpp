// The NF-e text of a load of 1,000 invoiced notes (kind F, two items each,
// one with two lot rows): gerarNFe from the notes' sequentials to the file in
// the emitter's folder and the 1,000 stored copies, against reading the same
// header and item rows through raw libpq.
#include "framework/db/Query.h"
#include "notes_in/ConsultasNFe.h"
#include "notes_in/U_NFe.h"
#include "BenchMain.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// The seed SQL and the raw statements spell out 1000 themselves, so a new value here has to be
// carried into them by hand.
constexpr int kNotas = 1000;
// One folder serves the whole run: preenche stores its path in the parameters, and BM_GerarNFe
// looks for the file there and deletes it. As a global it lasts until the program ends, when
// QTemporaryDir removes the folder.
QTemporaryDir g_pasta;

void preenche(PGconn *c)
{
    const QByteArray pasta = g_pasta.path().toUtf8();
    // The figures of each note agree with one another. Item one is 480 kg at 25, giving 12,000
    // with 12 percent tax of 1,440; item two is 10 boxes at 240, giving 2,400; together they make
    // the total of 14,400, which is also the value of the note's title. Item keys are g * 10 + 1
    // and g * 10 + 2, so note 7 owns items 71 and 72, and the lots of 300 and 180 hang on item 71
    // and add up to its 480.
    bench::run(c, R"SQL(
INSERT INTO orvik.config_orvik (plano_contas_unificado) VALUES (0);
INSERT INTO orvik_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES (1, 1, 'CAMPO GRANDE', 'MS', 5002704);
INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1);
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, cgc, cep, endereco, numero, bairro, fone,
       inscricao_estadual, tipo_pessoa)
  VALUES (1, 'Frigorífico', 'MS', '12.345.678/0001-95', '79000-000', 'Rua das Flores', '100', 'Centro',
          '(67) 3321-4567', '28.123.456-7', 'J');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);
INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, tipo_emissor, identificacao_ambiente_nfe, versao_xml_nfe,
       versao_processo_emissao_nfe) VALUES (1, 1, 2, 2, '4.00', 'Orvik 1.0');
INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade) VALUES (300, 'Mercado Bom Preço', 'J');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, uf, cgc, inscricao_estadual, id_entidade, cep, tipo_pessoa,
       endereco, numero, bairro, fone)
  VALUES (1, 'Mercado Bom Preço Ltda', 'MS', '22.333.444/0001-55', '28.777.666-5', 300, '79000-000', 'J',
          'Av. Afonso Pena', '2000', 'Centro', '(67) 3000-1000');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa, numero_lacre)
  VALUES (40, 1, 'HTX-4455', 'MS', 'L-778');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido)
  VALUES (60, 8001, 1, 1, 1);
INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao)
  VALUES (2, '0201.30.00', 'Carne bovina');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,
       id_classificacao_fiscal, tipo_unidade_medida, codigo_unidade_medida)
  VALUES (1, 10001, 'Contrafilé', 'Contrafilé resfriado', 2, 'P', 'KG'),
         (2, 10002, 'Hambúrguer', 'Hambúrguer bovino cx', 2, 'U', 'CX');
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (5.101, 'Venda de produção', 'S');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, data_emissao,
       data_saida, sequencial_pedido, codigo_cliente, sequencial_romaneio, sequencial_categoria_pedido, total_produtos,
       valor_total, tipo_frete, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto)
  SELECT g, 1, 1000 + g, 'NFE', '1', DATE '2026-02-02', DATE '2026-02-03', 60, 1, 40, 1, 14400, 14400, 'C', 12,
         'CAIXAS', 490.5, 512.25 FROM generate_series(1, 1000) g;
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
       codigo_natureza_operacao, codigo_unidade_medida, quantidade, peso, valor_unitario, codigo_situacao_tributaria,
       base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins)
  SELECT g * 10 + 1, g, 1, 5.101, NULL, 0, 480, 25, '000', 12000, 12, 1440, '001', '001' FROM generate_series(1, 1000) g
  UNION ALL
  SELECT g * 10 + 2, g, 2, 5.101, 'CX', 10, 50, 240, '040', 0, 0, 0, NULL, NULL FROM generate_series(1, 1000) g;
INSERT INTO orvik_ven.item_saida_produto_lote (sequencial_item_saida_produto, lote, peso)
  SELECT g * 10 + 1, 'L1', 300 FROM generate_series(1, 1000) g
  UNION ALL SELECT g * 10 + 1, 'L2', 180 FROM generate_series(1, 1000) g;
INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
  SELECT g, 1, 1, 5.101, 12000, 12, 1440 FROM generate_series(1, 1000) g;
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
       data_vencimento, valor)
  SELECT g, 1, (1000 + g) || '-1', 1, DATE '2026-03-02', 14400 FROM generate_series(1, 1000) g;
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
       id_relacionamento_titulo_receb)
  SELECT g, g, g FROM generate_series(1, 1000) g;
ANALYZE;
)SQL");
    // The folder is known only at run time, so it cannot stand in the fixed SQL above. The update
    // needs no WHERE because a single parameters row was inserted.
    bench::run(c, QByteArray("UPDATE orvik_ven.parametros SET pasta_destino_nfe = '" + pasta + "'").constData());
}

// The kind's header statement over the 1,000 notes and its item statement
// over all their items, with the values written in.
QByteArray cabecalhoBruto()
{
    // The statement normally finds its notes through a list of numbers kept in orvik.clausula_in.
    // The raw read uses a range instead, which selects the same notes because their keys run from
    // 1 to 1000 without gaps. The searched text has to match the kind's SQL character by
    // character, since a replace without a match leaves the list lookup in place.
    QString sql = orvik::notas_entrada::ConsultasDoTipo("F")->cabecalho;
    sql.replace("IN (SELECT numero FROM orvik.clausula_in WHERE chave = 1)", "BETWEEN 1 AND 1000");
    sql.replace(":CODIGO_CHAVE", "'S'");
    return sql.toUtf8();
}

QByteArray itensBruto()
{
    QString sql = orvik::notas_entrada::ConsultasDoTipo("F")->itens;
    // The item statement takes a single note as its parameter. Widening the condition to the range
    // reads the items of the whole load in one statement, which keeps per-note round trips out of
    // the raw figure.
    sql.replace("i.sequencial_nota_saida = :SEQUENCIAL_NOTA", "i.sequencial_nota_saida BETWEEN 1 AND 1000");
    return sql.toUtf8();
}

void BM_RawHeaderAndItems(benchmark::State &state)
{
    bench::Leitura l;
    // The expected count is that of the header statement, one row per note; the item statement
    // returns more.
    l.esperadas = kNotas;
    bench::LeRaw(state, {cabecalhoBruto(), itensBruto()}, l);
}
BENCHMARK(BM_RawHeaderAndItems)->Unit(benchmark::kMillisecond);

void BM_GerarNFe(benchmark::State &state)
{
    bench::Banco banco;
    {
        // The inner block ends this query before the timing starts. The function is called through
        // a SELECT, so Open is what runs it, and it runs before any form is created.
        orvik::Query q;
        q.SQL.SetText("SELECT pkg_orvik.set_empresa(1)");
        q.Open();
    }
    // The keys are passed as doubles, the element type of this list; whole numbers of this size
    // are represented exactly.
    QList<double> notas;
    for (int s = 1; s <= kNotas; ++s)
        notas << s;
    // The clock covers creating the form and generating the text. Freeing the form, checking the
    // folder and deleting the file happen while it is stopped.
    for (auto _ : state) {
        auto *f = orvik::CreateForm<TF_NFe>();
        f->gerarNFe(notas, "F", -1, 0);
        state.PauseTiming();
        f->Free();
        const QStringList arquivos = QDir(g_pasta.path()).entryList(QDir::Files);
        // The whole load goes into one file, so any other count means the generation did not do
        // its work. After SkipWithError the loop has to be left explicitly, which the break does.
        if (arquivos.size() != 1) {
            state.SkipWithError("no file, or more than one");
            break;
        }
        // The file is deleted so that the next pass again starts with an empty folder; one left
        // behind could make the count two.
        QFile::remove(QDir(g_pasta.path()).filePath(arquivos.first()));
        state.ResumeTiming();
    }
    state.counters["notes"] = kNotas;
}
BENCHMARK(BM_GerarNFe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_nfe", preenche); }
