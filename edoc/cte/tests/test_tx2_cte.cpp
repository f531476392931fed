// The CT-e's TX2 document: whole documents of the older layout and of 4.00
// against their golden files, the header's ICMS, taker and type rules as
// tables, the complement's groups, the hash, the access-key refusal and the
// batch group.
#include "edoc/tests/EdocTest.h"
#include "edoc/window/U_eDoc.h"
#include "framework/routines/Rotinas.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/RichLog.h"

#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

using namespace orvik;

namespace {

// 44-digit access key shared by most CT-es here. It agrees with the row cteCompleto inserts: 2612
// for December 2026, 001 for the series and 000001001 for number 1001. Change the row and the key
// together.
const char *const kChave = "50261212345678000190570010000010011000010017";

// SetUp fills the registers that the tests share, each test inserts its own CT-e rows, and gera
// runs the window's generator on one of them. The result is a list of lines, "incluirX" and
// "salvarX" around a group and "FIELD=value" inside it. Tests compare it whole, against a golden
// file or a literal list, or look up single header fields through cabecalho.
class Tx2CTe : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the inserts below would still run on a broken setup.
        if (HasFatalFailure())
            return;
        // Pins the session's time zone, so that dates and times the database converts do not
        // depend on the server's own setting.
        database().Execute(QStringLiteral("SET TIME ZONE 'America/Campo_Grande'"));
        parametrosManager();
        // The CSRT is stored encrypted, while the hash test computes its expected value from the
        // plain text, so the generator has to decrypt it first. The hash flag starts at 0, and
        // only the hash test turns it on. An UPDATE that finds no row raises no error, so the row
        // of company 1 must exist by now.
        exec("UPDATE orvik_nfe.parametros SET versao_modal_cte = '2.00', regime_tributario = 3, "
             "resp_tecnico_cnpj = '99888777000166', resp_tecnico_contato = 'Suporte', "
             "resp_tecnico_email = 'suporte@sistema.com', resp_tecnico_fone = '6733334444', "
             "id_csrt_resp_tecnico = 7, csrt_resp_tecnico = '" + orvik::Encrypt("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") +
             "', envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, identificacao_ambiente_nfe, versao_processo_emissao_nfe) "
             "VALUES (1, 2, 'ORVIK 1.0')");
        exec("UPDATE orvik_fis.empresa SET cidade = 'Campo Grande', endereco = 'Rodovia BR 163', numero = 'KM 5', "
             "bairro = 'Zona Rural', cep = '79.000-000', fone = '(67) 3333-0000', inscricao_estadual = '28.123.456-7', "
             "nome_fantasia = 'Frigo' WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MS', 'Mato Grosso do Sul', 50), "
             "('GO', 'Goiás', 52)");
        // The two cities lie in different states. The ICMS table uses this: a CST 90 service
        // starting in city 1 expects the ordinary fields, one starting in city 2 the OUTRAUF
        // fields.
        exec("INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
             "(1, 'Campo Grande', 'MS', 5002704), (2, 'Goiânia', 'GO', 5208707)");
        // Each entity covers a different taker status: 5 has a numeric state registration (status
        // 1), 6 has "isento" in lower case with blanks around it (status 2), and 7 has a
        // registration but is flagged as not a taxpayer (status 9). Entity 8 issues a previous
        // document and is found by its CNPJ. Documents and registrations carry punctuation on
        // purpose: "28.999.888-7" is expected as 289998887.
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cidade, "
             "endereco, numero, bairro, cep, fone, nao_contribuinte_icms) VALUES "
             "(5, 'Fazenda Boa Vista', 'J', '11.111.111/0001-11', '28.000.111-2', 'MS', 'Campo Grande', 'Estrada 1', "
             "'10', 'Rural', '79100-000', '(67) 9999-1111', 0), "
             "(6, 'João Pecuarista', 'F', '123.456.789-09', ' isento ', 'GO', 'Goiânia', 'Rua 2', '20', 'Centro', "
             "'74000-000', NULL, 0), "
             "(7, 'Tomador Distante', 'J', '33.333.333/0001-33', '10.222.333-4', 'GO', 'Goiânia', 'Av 3', '30', "
             "'Setor Sul', '74100-000', NULL, 1), "
             "(8, 'Transportes Anteriores', 'J', '22.333.444/0001-55', '28.999.888-7', 'MS', 'Campo Grande', 'Rua 4', "
             "'40', 'Centro', '79002-000', NULL, 0)");
        // Two of the names are longer than the 15 characters a component name may take: "FRETE
        // PESO CARGA VIVA" is expected as "FRETE PESO CARG" and "TAXA DE DESCARGA" as "TAXA DE
        // DESCARG".
        exec("INSERT INTO orvik_mat.material (codigo_material, descricao) VALUES (900, 'FRETE PESO CARGA VIVA'), "
             "(901, 'PEDAGIO'), (902, 'TAXA DE DESCARGA')");
        exec("INSERT INTO orvik_fis.seguradora (id_seguradora, nome) VALUES (1, 'Seguradora Um')");
        janela = orvik::CreateForm<TF_eDoc>();
    }
    void TearDown() override
    {
        // janela is still null when SetUp stopped early. The window is freed before the base
        // teardown, the reverse of the order in which they were set up.
        if (janela)
            janela->Free();
        EdocTest::TearDown();
    }

    // A normal road CT-e from Campo Grande to Goiânia: sender 5, consignee 6
    // (the taker), with every group the older layout sends.
    void cteCompleto(int id)
    {
        // The amounts agree with each other: 12% of the base of 1000 gives the ICMS of 120, and
        // the cargo's 50000 is the 40000 and 10000 of the first two documents. The remarks hold a
        // real line break. Golden lines are split at line breaks, so an entry that kept it could
        // not match.
        exec(QString("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, tipo_cte, "
                     "tipo_servico, chave_acesso, data_emissao, cfop, natureza_operacao, forma_pagamento, "
                     "id_cidade_inicio, id_cidade_fim, retira, id_entidade_remetente, id_entidade_destinatario, "
                     "tomador_papel, icms_cst, icms_base, icms_aliquota, icms_valor, valor_prestacao_servico_total, "
                     "valor_receber, valor_total_carga, produto_predominante, rntrc, data_previsao_entrega, lotacao, "
                     "observacoes) VALUES (%1, 1, 1001, '001', 'D', 0, 0, '%2', '2026-12-18 09:30:00', 6353, "
                     "'PRESTACAO DE SERVICO DE TRANSPORTE', 1, 1, 2, 1, 5, 6, 3, '00', 1000, 12, 120, 1000, 1000, "
                     "50000, 'BOVINOS VIVOS', '12345678', '2026-12-20', 1, 'Carga viva\nsem parada')")
                 .arg(id)
                 .arg(kChave));
        // One document of each kind: model 55 with an access key, model 1 without a key but with a
        // pickup at entity 5, and model 99 with a description and almost no values, which
        // exercises the NULL columns.
        exec(QString("INSERT INTO orvik_fis.cte_documento (id_cte, modelo, serie, numero_documento, data_emissao, "
                     "valor_base_icms, valor_icms, valor_base_st, valor_st, valor_produtos, valor_nota, cfop, "
                     "chave_acesso, pin_suframa, retira_outro_local, id_entidade_retirada, descricao_outros) VALUES "
                     "(%1, 55, '1', '1234', '2026-12-17', 0, 0, 0, 0, 40000, 40000, 5101, "
                     "'50261211111111000111550010000012341000012345', NULL, 0, NULL, NULL), "
                     "(%1, 1, '2', '88', '2026-12-16', 100, 12, 0, 0, 10000, 10000, 5102, NULL, NULL, 1, 5, NULL), "
                     "(%1, 99, NULL, '77', '2026-12-15', NULL, NULL, NULL, NULL, NULL, 500, NULL, NULL, NULL, 0, NULL, "
                     "'Declaração')")
                 .arg(id));
        // The components add up to the CT-e's total of 1000.
        exec(QString("INSERT INTO orvik_fis.cte_componente (id_cte, codigo_material, valor) VALUES (%1, 900, 800), "
                     "(%1, 901, 200)")
                 .arg(id));
        exec(QString("INSERT INTO orvik_fis.cte_carga (id_cte, codigo_unidade, tipo_medida, quantidade) VALUES "
                     "(%1, '01', 'PESO BRUTO', 18000.5)")
                 .arg(id));
        exec(QString("INSERT INTO orvik_fis.cte_seguro (id_cte, id_seguradora, responsavel_seguro, numero_apolice, "
                     "numero_averbacao) VALUES (%1, 1, 4, 'AP123', 'AV999')")
                 .arg(id));
        // Trip ids are the CT-e id times ten, so CT-e 1 gets trip 10. The trip tables below must
        // use the same product to stay linked.
        exec(QString("INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (%1, %2)").arg(id * 10).arg(id));
        exec(QString("INSERT INTO orvik_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, "
                     "papel_emissor_doc_anterior) VALUES (%1, 100, 0)")
                 .arg(id * 10));
        // Two keys under one trip order, both holding the CNPJ of entity 5, so the golden file
        // also fixes how several previous documents of one issuer are written.
        exec(QString("INSERT INTO orvik_fis.viagem_pedido_docanterior (id_cte_viagem, sequencial_pedido, chave_acesso) "
                     "VALUES (%1, 100, '50261111111111000111570010000000011000000018'), "
                     "(%1, 100, '50261111111111000111570010000000021000000023')")
                 .arg(id * 10));
        // The supplier's CNPJ has 13 digits, one short of a full one, while the payer's has all
        // 14.
        exec(QString("INSERT INTO orvik_fis.cte_vale_pedagio (id_cte, cnpj_fornecedor, numero_compra, cnpj_pagador) "
                     "VALUES (%1, '1.234.567/0001-00', '777', '12.345.678/0001-90')")
                 .arg(id));
        // Five vehicles: the trailers ("00" or no wheel type) come first and
        // the last tractor by plate is left out.
        exec(QString("INSERT INTO orvik_fis.cte_veiculo (id_cte, placa, capacidade_kg, uf_placa, uf_proprietario, "
                     "codigo_interno, renavam, tara, capacidade_m3, tipo_propriedade_veiculo, tipo_rodado, "
                     "tipo_carroceria, proprietario_cpf_cnpj, proprietario_rntrc, proprietario_nome, proprietario_ie) "
                     "VALUES "
                     "(%1, 'AAA1111', 30000, 'MS', NULL, 'C1', '12345', 8000, 90, 'P', '03', '02', NULL, NULL, NULL, NULL), "
                     "(%1, 'DDD4444', 30000, 'MS', NULL, 'C4', '44444', 8000, 90, 'P', '02', '02', NULL, NULL, NULL, NULL), "
                     "(%1, 'BBB2222', 25000, 'MS', NULL, 'R2', '22222', 6000, 80, 'P', '00', NULL, NULL, NULL, NULL, NULL), "
                     "(%1, 'CCC3333', 25000, 'MS', NULL, 'R3', '33333', 6000, 80, 'P', NULL, '03', NULL, NULL, NULL, NULL), "
                     "(%1, 'EEE5555', 25000, 'GO', 'GO', 'R5', '55555', 6000, 80, 'T', '00', '03', '123.456.789-01', "
                     "'1234', 'Dono do Reboque', 'isento')")
                 .arg(id));
        // The placeholders are not in order: the first argument fills %1, the CT-e id, and the
        // next two fill the driver ids, 11 and 12 for CT-e 1. Pedro's CPF has ten digits, one
        // short of a full one.
        exec(QString("INSERT INTO orvik_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES "
                     "(%2, %1, 'JOAO DA SILVA', '111.222.333-44'), (%3, %1, 'PEDRO', '5556667778')")
                 .arg(id)
                 .arg(id * 10 + 1)
                 .arg(id * 10 + 2));
    }

    // Only the id and, if given, the key are set beforehand; gerarCTe fills the rest of the record
    // it receives. With an empty key the one stored in the row is used and comes back in
    // chave_acesso, while a given key takes precedence over the stored one.
    TCTe gera(int id, const QString &chave = {})
    {
        TCTe cte;
        cte.id_cte = id;
        cte.chave_acesso = chave;
        janela->gerarCTe(cte);
        return cte;
    }
    // The header's fields (between incluirCTe and salvarCTe).
    static std::map<QString, QString> cabecalho(const TCTe &cte)
    {
        // A map drops the order of the lines and keeps the last value of a repeated field, so
        // order has to be checked on cte.CTe itself. Iteration runs in ascending field name, which
        // the ICMS test relies on.
        std::map<QString, QString> campos;
        const int fim = int(cte.CTe.indexOf(QStringLiteral("salvarCTe")));
        // Only the first "=" separates name from value, so a value with its own "=", such as
        // Base64 padding, stays whole. If salvarCTe is absent, fim is -1 and the map comes back
        // empty.
        for (int i = int(cte.CTe.indexOf(QStringLiteral("incluirCTe"))) + 1; i < fim; ++i)
            campos[cte.CTe[i].section(u'=', 0, 0)] = cte.CTe[i].section(u'=', 1);
        return campos;
    }
    static QStringList linhasDe(const QString &arquivo)
    {
        QFile golden(QStringLiteral(ORVIK_SOURCE_DIR "/edoc/cte/tests/data/") + arquivo);
        // A file that cannot be opened yields one line with its name, so the comparison fails and
        // says why instead of matching an empty list.
        if (!golden.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no golden file %1)").arg(arquivo)};
        // Skipping empty parts removes the one after the final line break, but any blank line
        // within the golden file is dropped as well.
        return QString::fromUtf8(golden.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Created as the last step of SetUp, once the seed data is in place, and freed in TearDown.
    TF_eDoc *janela = nullptr;
};

TEST_F(Tx2CTe, OlderLayoutCteMatchesItsGoldenFileAndIsStored)
{
    cteCompleto(1);
    const TCTe cte = gera(1);
    EXPECT_EQ(cte.chave_acesso, kChave);
    EXPECT_EQ(cte.CTe, linhasDe("cte_200.tx2")) << cte.CTe.join(u'\n').toStdString();
    // Without a billing address of the taker the line still closes the text.
    EXPECT_EQ(cte.CTe.last(), "emaildestinatario=");
    // The stored text is the same list joined with CR LF, with no line break after the last line.
    EXPECT_EQ(scalar("SELECT arquivo_tx2 FROM orvik_fis.cte WHERE id_cte = 1"), cte.CTe.join("\r\n"));
    // The generator must leave its query closed, here after success and in the refusal test after
    // an error.
    EXPECT_FALSE(janela->Q_TagsCTe->Active());
}

TEST_F(Tx2CTe, Layout400CteMatchesItsGoldenFile)
{
    cteCompleto(1);
    // Role 4 makes the taker a separate entity, number 7, instead of one of the CT-e's other
    // parties.
    exec("UPDATE orvik_fis.cte SET versao_modal = '4.00', tomador_papel = 4, id_entidade_tomador = 7, "
         "id_entidade_expedidor = 8, chave_cte_complementado = '50261212345678000190570010000009991000009995' "
         "WHERE id_cte = 1");
    // The taker has two billing addresses. The one of entity 6 is a decoy: it is the consignee,
    // which is no longer the taker in this test.
    exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (7, 'FA', 'fat@tomador.com'), "
         "(7, 'FA', 'cobranca@tomador.com'), (6, 'FA', 'nao@vai.com')");
    const TCTe cte = gera(1);
    EXPECT_EQ(cte.CTe, linhasDe("cte_400.tx2")) << cte.CTe.join(u'\n').toStdString();
}

// Which ICMS fields the header writes, by CST, regime, layout and where the
// service starts.
TEST_F(Tx2CTe, IcmsWritesOnlyTheBlockOfItsCst)
{
    // One row of the table: the CT-e's settings and the complete set of ICMS fields they must
    // produce.
    struct Caso {
        const char *cst;
        int simples;
        const char *versao;
        int cidadeInicio;
        QStringList campos;
    };
    // Rows differ in one setting where possible. CST 40 gains the two relief fields after 2.00,
    // and CST 45 writes nothing at all in 2.00. The two CST 90 rows differ only in the starting
    // city. In the last row the Simples flag overrides CST 00, leaving INDSN_635 alone.
    const QList<Caso> casos = {
        {"00", 0, "2.00", 1, {"CST_609", "VBC_610", "PICMS_611", "VICMS_612"}},
        {"20", 0, "4.00", 1,
         {"CST_613", "PREDBC_614", "VBC_615", "PICMS_616", "VICMS_617", "VICMSDESON_522", "CBENEF_523"}},
        {"40", 0, "2.00", 1, {"CST_618"}},
        {"40", 0, "4.00", 1, {"CST_618", "VICMSDESON_524", "CBENEF_525"}},
        {"45", 0, "3.00", 1, {"CST_618", "VICMSDESON_524", "CBENEF_525"}},
        {"45", 0, "2.00", 1, {}},
        {"60", 0, "4.00", 1,
         {"CST_619", "VBCSTRET_620", "VICMSSTRET_621", "PICMSSTRET_622", "VICMSDESON_526", "CBENEF_527"}},
        {"90", 0, "4.00", 1,
         {"CST_624", "PREDBC_625", "VBC_626", "PICMS_627", "VICMS_628", "VICMSDESON_528", "CBENEF_529"}},
        {"90", 0, "4.00", 2,
         {"CST_630", "PREDBCOUTRAUF_631", "VBCOUTRAUF_632", "PICMSOUTRAUF_633", "VICMSOUTRAUF_634",
          "VICMSDESON_530", "CBENEF_531"}},
        {"00", 1, "4.00", 1, {"INDSN_635"}},
    };
    // The pattern covers the fields of every block, not just the expected one, so a stray field is
    // caught: VBC_610 written for CST 20 would match and break the comparison. A new ICMS field
    // must be added here, or it goes unchecked.
    static const QRegularExpression icms(
        "^(CST_6\\d\\d|VBC_6\\d\\d|PICMS_6\\d\\d|VICMS_6\\d\\d|PREDBC\\w*|VBCSTRET_620|VICMSSTRET_621|PICMSSTRET_622|"
        "VICMSDESON_\\d+|CBENEF_\\d+|\\w+OUTRAUF_\\d+|INDSN_635)$");
    int id = 0;
    for (const Caso &c : casos) {
        ++id;
        // Every ICMS column is filled whatever the CST, so a field left out is due to the
        // generator's choice and not to missing data.
        exec(QString("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, chave_acesso, versao_modal, icms_cst, "
                     "icms_simples_nacional, icms_base, icms_aliquota, icms_valor, icms_perc_reducao_bc, "
                     "icms_st_base_ret, icms_st_valor_ret, icms_st_aliquota_ret, icms_valor_desoneracao, "
                     "icms_codigo_beneficio, id_cidade_inicio) VALUES (%1, 1, '%2', '%3', '%4', %5, 100, 12, 12, 10, "
                     "100, 12, 12, 5, 'MS800001', %6)")
                 .arg(id)
                 .arg(kChave)
                 .arg(c.versao)
                 .arg(c.cst)
                 .arg(c.simples)
                 .arg(c.cidadeInicio));
        QStringList escritos;
        // cabecalho returns its map by value, so it lives through the loop although the record
        // from gera is already gone.
        for (const auto &[campo, valor] : cabecalho(gera(id)))
            if (icms.match(campo).hasMatch())
                escritos << campo;
        QStringList esperados = c.campos;
        // The written names come out of the map sorted, so the expected ones are sorted too; the
        // order in the table does not matter.
        esperados.sort();
        EXPECT_EQ(escritos, esperados) << c.cst << " " << c.versao << " simples " << c.simples;
    }
}

// The taker's ICMS status (3.00 and 4.00 only), the cargo fields by CT-e type,
// the substitution fields of 4.00 and the value never sent.
TEST_F(Tx2CTe, TakerStatusTypeAndSubstitutionFields)
{
    // This is the substituted CT-e. Its key is the one every case below names in
    // chave_cte_substituido, which lets the generator find it and compare takers.
    exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, chave_acesso, tomador_papel, id_entidade_remetente, "
         "id_entidade_destinatario, id_entidade_tomador) VALUES "
         "(90, 1, '50261212345678000190570010000000901000000902', 3, 5, 6, 7)");
    struct Caso {
        const char *versao;
        int tipo;
        int papel;     // the taker: 0 sender (IE digits), 3 consignee ("ISENTO"), 4 not a taxpayer
        QString indIEToma;
        bool carga;
        QString indAlteraToma;   // empty: not written
    };
    // The second and sixth rows are the same CT-e, a 4.00 substitute whose taker is the consignee.
    // They differ only in the taker of CT-e 90: the sender for the second, so the change is
    // flagged with 1, and the consignee for the sixth, so nothing is written.
    const QList<Caso> casos = {
        {"4.00", 0, 4, "9", true, ""},  {"4.00", 3, 3, "2", true, "1"}, {"3.00", 1, 0, "1", false, ""},
        {"4.00", 2, 0, "1", false, ""}, {"2.00", 0, 3, "", true, ""},   {"4.00", 3, 3, "", true, ""},
    };
    int id = 0;
    for (const Caso &c : casos) {
        // The counter is both the CT-e id and the case's position. The sixth case is singled out
        // by number here and below, so a new row placed before it would shift that special
        // treatment to another case.
        ++id;
        // The last substitute keeps the substituted CT-e's taker.
        const int papelSubstituido = id == 6 ? 3 : 0;
        exec(QString("UPDATE orvik_fis.cte SET tomador_papel = %1 WHERE id_cte = 90").arg(papelSubstituido));
        exec(QString("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, chave_acesso, versao_modal, tipo_cte, "
                     "tomador_papel, id_entidade_remetente, id_entidade_destinatario, id_entidade_tomador, "
                     "valor_total_carga, chave_cte_substituido) VALUES (%1, 1, '%2', '%3', %4, %5, 5, 6, 7, 50000, "
                     "'50261212345678000190570010000000901000000902')")
                 .arg(id)
                 .arg(kChave)
                 .arg(c.versao)
                 .arg(c.tipo)
                 .arg(c.papel));
        const auto campos = cabecalho(gera(id));
        // Returns "(none)" for an absent field, which keeps it apart from one written with an
        // empty value.
        auto valor = [&](const char *campo) {
            const auto it = campos.find(QLatin1String(campo));
            return it == campos.end() ? QStringLiteral("(none)") : it->second;
        };
        const QString caso = QString("%1 type %2 taker %3").arg(c.versao).arg(c.tipo).arg(c.papel);
        if (id == 6) {
            EXPECT_EQ(valor("INDALTERATOMA_1412"), "(none)") << caso.toStdString();
            // The sixth case checks only this field; its empty status in the table is not an
            // expectation.
            continue;
        }
        EXPECT_EQ(valor("INDIETOMA_1406"), c.indIEToma.isEmpty() ? "(none)" : c.indIEToma) << caso.toStdString();
        // Cargo is expected for types 0 and 3 and must be absent for types 1 and 2, even though
        // every row stores 50000.
        EXPECT_EQ(valor("VCARGA_671"), c.carga ? "50000.00" : "(none)") << caso.toStdString();
        EXPECT_EQ(valor("VDESC_639"), "(none)");
        // 4.00 sends the substituted CT-e only for a substitute; older layouts always.
        const bool substitui = QString(c.versao) != "4.00" || c.tipo == 3;
        EXPECT_EQ(valor("CHCTE_452"), substitui ? "50261212345678000190570010000000901000000902" : "(none)")
            << caso.toStdString();
        EXPECT_EQ(valor("INDALTERATOMA_1412"), c.indAlteraToma.isEmpty() ? "(none)" : c.indAlteraToma)
            << caso.toStdString();
    }
}

// A complement sends the header, the previous documents and its complements
// with their components; nothing of the cargo, documents or vehicles.
TEST_F(Tx2CTe, ComplementWritesOnlyHeaderPreviousDocumentsAndComplements)
{
    // Starts from the full CT-e so that cargo, documents, insurance and vehicles all have rows.
    // Their absence from the text then comes from the type, not from empty tables.
    cteCompleto(1);
    exec("UPDATE orvik_fis.cte SET tipo_cte = 1, versao_modal = '4.00', "
         "chave_cte_complementado = '50261212345678000190570010000009991000009995' WHERE id_cte = 1");
    // Without a trip order the CT-e's own previous documents; the issuer is
    // the entity whose CNPJ the key holds.
    exec("DELETE FROM orvik_fis.cte_viagem WHERE id_cte = 1");
    // The CNPJ inside this key, 22333444000155, is that of entity 8 without punctuation, which is
    // where the expected name, state and registration come from.
    exec("INSERT INTO orvik_fis.cte_docanterior (id_cte, chave_acesso) VALUES "
         "(1, '50261122333444000155570010000000071000000074')");
    exec("INSERT INTO orvik_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso) VALUES "
         "(1, 1, '50261212345678000190570010000008881000008886'), "
         "(2, 1, '50261212345678000190570010000007771000007770')");
    // There is no column list, so the values depend on the table's column order: complement,
    // material, amount.
    exec("INSERT INTO orvik_fis.cte_complemento_componente VALUES (1, 900, 50), (1, 901, 10.5), (2, 902, 7)");
    TCTe cte = gera(1);
    // Components follow the salvarinfCTeComp of their complement instead of sitting inside the
    // group, so order alone ties them together. The key in chave_cte_complementado comes last, in
    // a group of its own without components.
    const QStringList esperado = {
        "incluirCTe", "salvarCTe", "incluiremiDocAnt", "CNPJ_284=22333444000155", "IE_286=289998887", "UF_287=MS",
        "XNOME_288=Transportes Anteriores", "incluiridDocAntEle", "CHCTE_1410=50261122333444000155570010000000071000000074",
        "salvaridDocAntEle", "salvaremiDocAnt", "incluirinfCTeComp",
        "CHAVE_467=50261212345678000190570010000008881000008886", "salvarinfCTeComp", "incluircompComp",
        "XNOME_471=FRETE PESO CARG", "VCOMP_472=50.00", "salvarcompComp", "incluircompComp", "XNOME_471=PEDAGIO",
        "VCOMP_472=10.50", "salvarcompComp", "incluirinfCTeComp", "CHAVE_467=50261212345678000190570010000007771000007770",
        "salvarinfCTeComp", "incluircompComp", "XNOME_471=TAXA DE DESCARG", "VCOMP_472=7.00", "salvarcompComp",
        "incluirinfCTeComp", "CHCTE_1414=50261212345678000190570010000009991000009995", "salvarinfCTeComp",
        "emaildestinatario="};
    QStringList semCabecalho = cte.CTe;
    // Removes what lies between incluirCTe and salvarCTe but keeps both marks, so the position of
    // the header is still checked.
    semCabecalho.erase(semCabecalho.begin() + 1, semCabecalho.begin() + semCabecalho.indexOf("salvarCTe"));
    EXPECT_EQ(semCabecalho, esperado);
    EXPECT_EQ(cabecalho(cte).count("CHCTE_1414"), 0u);
    // Before 4.00 the complemented key stays in the header and no extra group goes.
    exec("UPDATE orvik_fis.cte SET versao_modal = '3.00' WHERE id_cte = 1");
    cte = gera(1);
    EXPECT_EQ(cabecalho(cte).at("CHCTE_1414"), "50261212345678000190570010000009991000009995");
    // Two groups remain, one for each cte_complemento row; in 4.00 there were three.
    EXPECT_EQ(cte.CTe.count("incluirinfCTeComp"), 2);
}

TEST_F(Tx2CTe, TechnicianHashIsTheCsrtFollowedByTheKeyOnlyWhenTheFlagIsOn)
{
    exec(QString("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, chave_acesso) VALUES (1, 1, '%1')").arg(kChave));
    auto campos = cabecalho(gera(1));
    // Adding the two counts checks in one step that neither field is there.
    EXPECT_EQ(campos.count("IDCSRT_475") + campos.count("HASHCSRT_476"), 0u);

    exec("UPDATE orvik_nfe.parametros SET envia_hash_resp_tecnico = 1");
    // The order matters: the plain CSRT comes first and the key second, with nothing between them.
    const QString esperado = Codifica64(Sha1Hex(Sha1Texto(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") + kChave)));
    campos = cabecalho(gera(1));
    EXPECT_EQ(campos["IDCSRT_475"], "7");
    EXPECT_EQ(campos["HASHCSRT_476"], esperado);
    EXPECT_EQ(campos["CNPJ_471"], "99888777000166");
    // The key the send put into the record is the one hashed.
    const QString outra = QStringLiteral("50261212345678000190570010000010021000010022");
    // The row still stores kChave, so a generator that hashed the stored key would fail here.
    EXPECT_EQ(cabecalho(gera(1, outra))["HASHCSRT_476"],
              Codifica64(Sha1Hex(Sha1Texto(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") + outra))));
}

TEST_F(Tx2CTe, MissingAccessKeyRefusesAndStoresNothing)
{
    // A key made only of blanks counts as missing. The old text serves as a marker: it must
    // survive, which shows that nothing is stored before the refusal.
    exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, chave_acesso, arquivo_tx2) VALUES (1, 1, '  ', 'antigo')");
    TCTe cte;
    cte.id_cte = 1;
    EXPECT_EQ(Erro([&] { janela->gerarCTe(cte); }), "Atenção! A Chave de acesso não foi gerada corretamente!");
    EXPECT_EQ(scalar("SELECT arquivo_tx2 FROM orvik_fis.cte WHERE id_cte = 1"), "antigo");
    EXPECT_FALSE(janela->Q_TagsCTe->Active());
    // A CT-e that does not exist is refused the same way.
    cte.id_cte = 2;
    EXPECT_EQ(Erro([&] { janela->gerarCTe(cte); }), "Atenção! A Chave de acesso não foi gerada corretamente!");
}

TEST_F(Tx2CTe, BatchGroupOnlyBeforeLayout400ButTheNumberIsAlwaysTaken)
{
    // The trailing blank is deliberate: "4.00 " must still be taken as 4.00.
    exec("UPDATE orvik_nfe.parametros SET versao_modal_cte = '4.00 '");
    QStringList lista;
    const double primeiro = janela->gerarLoteCTe(lista);
    EXPECT_TRUE(lista.isEmpty());
    exec("UPDATE orvik_nfe.parametros SET versao_modal_cte = '3.00'");
    // Closing the query makes the next call read the changed layout; left open, it would still
    // hold the earlier row.
    janela->Q_Parametros->Close();
    const double segundo = janela->gerarLoteCTe(lista);
    // The first call wrote no lines but still used up a number, so the second gets the next one.
    EXPECT_EQ(segundo, primeiro + 1);
    // The number is returned as a double. Without the cast QString::number would switch to
    // exponent form for large values, for example 1.23457e+06 for 1234567.
    EXPECT_EQ(lista, (QStringList{"incluirenviCTe", "idLote=" + QString::number(qint64(segundo)), "versao=3.00",
                                  "salvarenviCTe"}));
}

} // namespace
