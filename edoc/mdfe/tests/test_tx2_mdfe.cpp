// The MDF-e's TX2 document: a complete road manifest against its golden
// file, the header's codes and formats, the order of the documents inside
// their municipality, the contracting party against CIOT and toll vouchers,
// the technical-note switches, the hash and the access-key refusal.
#include "edoc/mdfe/tests/MDFeTest.h"
#include "framework/routines/Rotinas.h"

#include <QFile>
#include <map>

using namespace orvik;

namespace {

// The tests seed rows through the inherited helpers, build the document with gera, then compare
// whole lines or read one group with campos. manifestoCompleto puts the many-group case on top of
// a plain manifest, and linhasDe loads the file that case is compared with.
class Tx2MDFe : public MDFeTest {
protected:
    // Every group the document knows: two loading places, the route, CT-e
    // and NF-e unloading in Goiânia and a paper note in São Paulo, seals, a
    // CIOT, two drivers, a trailer with an owner of its own, a toll voucher,
    // an insurance with two endorsements, an instalment payment with its
    // components.
    void manifestoCompleto(int id)
    {
        manifesto(id);
        // Campo Grande goes in twice, so the golden comparison also covers a loading place
        // repeated in the rows.
        exec(QString("INSERT INTO orvik_fis.mdfe_local_carregamento (id_mdfe, municipio_codigo, municipio_nome) VALUES "
                     "(%1, 5002704, 'Campo Grande'), (%1, 5002704, 'Campo Grande'), (%1, 5003702, 'Dourados')")
                 .arg(id));
        exec(QString("INSERT INTO orvik_fis.mdfe_uf_percurso (id_mdfe, uf) VALUES (%1, 'MS'), (%1, 'GO')").arg(id));
        exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, chave_acesso) VALUES "
             "(30, 1, '50261212345678000190570010000010011000010017')");
        exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, forma_emissao, "
             "valor_total, valor_icms, data_emissao, cnpj_cpf_dest) VALUES "
             "(40, 1, '50261212345678000190550010000004441000004440', 1, 100, 0, '2026-12-17', NULL), "
             "(41, 1, '50261212345678000190550010000004451500004459', 5, 1500.75, 12, '2026-12-17', "
             "'11111111000111')");
        // The second argument is the document's model (1 CT-e, 2 paper CT, 3 NF-e, 4 paper note)
        // and the third picks the unloading town, 2 for Goiânia and 3 for São Paulo. The rows go
        // in as models 3, 1, 3, so row order and model order differ.
        documento(id, 3, 2, "id_nota_fiscal", "41");
        documento(id, 1, 2, "id_cte", "30");
        documento(id, 3, 2, "id_nota_fiscal", "40");
        documento(id, 4, 3, "emitente_cnpj, numero_documento, serie, data_emissao, valor_total_carga",
                  "'22333444000155', '555', '1', '2026-12-16', 2500.5");
        exec(QString("INSERT INTO orvik_fis.mdfe_lacre (id_mdfe, lacre) VALUES (%1, 'L-001'), (%1, 'L-002')").arg(id));
        // The first CIOT names its responsible party and the second does not, which
        // ContractingPartyOnlyWithoutCiotAndTollVoucher treats as incomplete.
        exec(QString("INSERT INTO orvik_fis.mdfe_ciot (id_mdfe, registro_ciot, cnpj_responsavel_ciot) VALUES "
                     "(%1, '123456', '12345678000190'), (%1, '999', NULL)")
                 .arg(id));
        exec(QString("INSERT INTO orvik_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) VALUES "
                     "(1, %1, 6, 'João Motorista', '12345678909'), (2, %1, NULL, 'Pedro Reserva', '98765432100')")
                 .arg(id));
        // The trailers are inserted with ordem 3 before ordem 2, so insertion order cannot be
        // mistaken for the vehicles' own order. Only REB3 has owner data; REB2 leaves those
        // columns null.
        exec(QString("INSERT INTO orvik_fis.mdfe_veiculo (id_mdfe, ordem, codigo, placa, tara, capacidade_kg, "
                     "capacidade_m3, tipo_carroceria, uf, outro_proprietario, proprietario_tipo, proprietario_cpf_cnpj, "
                     "proprietario_rntrc, proprietario_nome, proprietario_ie, proprietario_uf) VALUES "
                     "(%1, 3, 'REB3', 'CCC3C33', 6000, 25000, 80, '03', 'GO', 1, 'J', '33333333000133', '4321', "
                     "'Dono do Reboque', '102223334', 'GO'), "
                     "(%1, 2, 'REB2', 'BBB2B22', 6000, 25000, 80, '03', 'MS', 0, NULL, NULL, NULL, NULL, NULL, NULL)")
                 .arg(id));
        exec(QString("INSERT INTO orvik_fis.mdfe_vale_pedagio (id_mdfe, vale_pedagio_fornecedor_cnpj, "
                     "vale_pedagio_responsavel_cnpj, vale_pedagio_num_comprovante, valor, tipo, combinacao_veicular) "
                     "VALUES (%1, '01234567000100', '12345678000190', '777', 85.3, '01', 7), "
                     "(%1, '01234567000100', '12345678000190', '778', 10, '02', 12)")
                 .arg(id));
        // This row stands beside a complete CIOT and two toll vouchers, either of which is enough
        // to keep the contracting party out of the document.
        exec(QString("INSERT INTO orvik_fis.mdfe_contratante (id_mdfe, cnpj_contratante, nome_contratante) VALUES "
                     "(%1, '11111111000111', 'Contratante Frete')")
                 .arg(id));
        // Chained arg() calls fill the lowest marker still left, so %1 becomes the manifest and %2
        // becomes id * 10. Manifest 7 thus gets insurance 70, the key the endorsement rows below
        // refer to.
        exec(QString("INSERT INTO orvik_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, "
                     "nome_seguradora, cnpj_seguradora, numero_apolice) VALUES "
                     "(%2, %1, 4, '12345678000190', 'Seguradora Um', '55666777000188', 'AP-1')")
                 .arg(id)
                 .arg(id * 10));
        // The blank endorsement sits between the two filled ones, so it exercises skipping in the
        // middle and not just at the end. There is no column list here: the values follow the
        // table's column order.
        exec(QString("INSERT INTO orvik_fis.mdfe_seguro_averbacao VALUES (1, %1, 'AV-1'), (2, %1, '  '), (3, %1, 'AV-2')")
                 .arg(id * 10));
        // PIX key, bank account and advance are all filled in. Which of them reach the document
        // depends on the technical notes, and this method switches none on.
        exec(QString("INSERT INTO orvik_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, "
                     "id_responsavel_pagamento, valor_contrato, transporte_alto_desempenho, tipo_pagamento, chave_pix, "
                     "codigo_banco, agencia, digito_agencia, cnpj_epef, valor_adiantamento) VALUES "
                     "(%2, %1, 5, 3000, 1, 1, 'pix@frete.com', '1', '1234', '5', NULL, 500)")
                 .arg(id)
                 .arg(id * 10));
        // 85.3 and 2914.7 add up to the contract's 3000; the row with code 42 is extra and would
        // bring the sum to 3001.
        exec(QString("INSERT INTO orvik_fis.mdfe_componentes_pag_frete (id_mdfe_pagamento_frete, tipo_componente, "
                     "valor_componente, descricao) VALUES (%1, 1, 85.3, 'Pedágio'), (%1, 42, 1, 'Fora da lista'), "
                     "(%1, 99, 2914.7, 'Frete')")
                 .arg(id * 10));
        // The two instalments of 1500 make up the 3000 of the contract, and the February one is
        // inserted before the January one.
        exec(QString("INSERT INTO orvik_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_frete, data_vencimento, "
                     "valor_contrato) VALUES (%1, '2027-02-10', 1500), (%1, '2027-01-10', 1500)")
                 .arg(id * 10));
    }

    // Runs the generator on a fresh TMDFe and returns it with the lines in MDFe and the key in
    // chave_acesso. An error thrown by the generator passes through to the caller, which
    // WithoutAccessKeyNothingIsWritten relies on.
    TMDFe gera(int id, double lote = 42)
    {
        TMDFe mdfe;
        mdfe.id_mdfe = id;
        janela->gerarTX2MDFe(mdfe, lote);
        return mdfe;
    }
    // The fields of the group opened by `abre` (its first occurrence).
    static std::map<QString, QString> campos(const TMDFe &mdfe, const QString &abre, const QString &fecha)
    {
        std::map<QString, QString> c;
        const int inicio = int(mdfe.MDFe.indexOf(abre));
        // A group that is not in the document gives an empty map, so a later at() throws and fails
        // the test, while count() returns 0.
        if (inicio < 0)
            return c;
        // The search for the closing line starts at the opening one, so the end of an earlier
        // group of the same name is not picked up. Without a closing line fim is -1 and the loop
        // does not run.
        const int fim = int(mdfe.MDFe.indexOf(fecha, inicio));
        // Lines are cut at the first '=' only, so a value may contain one itself. Lines of nested
        // groups land in the same map, their opening and closing marks as keys with an empty
        // value, and a repeated field keeps its last value.
        for (int i = inicio + 1; i < fim; ++i)
            c[mdfe.MDFe[i].section(u'=', 0, 0)] = mdfe.MDFe[i].section(u'=', 1);
        return c;
    }
    static QStringList linhasDe(const QString &arquivo)
    {
        QFile golden(QStringLiteral(ORVIK_SOURCE_DIR "/edoc/mdfe/tests/data/") + arquivo);
        // A missing file comes back as one explanatory line, so the comparison fails with the
        // file's name in the message.
        if (!golden.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no golden file %1)").arg(arquivo)};
        // Splitting drops the empty piece after the last line break but keeps a carriage return,
        // so the golden file must use plain line feeds to match.
        return QString::fromUtf8(golden.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(Tx2MDFe, CompleteRoadManifestMatchesItsGoldenFileAndIsStored)
{
    manifestoCompleto(7);
    const TMDFe mdfe = gera(7);
    EXPECT_EQ(mdfe.chave_acesso, kChaveMDFe);
    EXPECT_EQ(mdfe.MDFe, linhasDe("mdfe_completo.tx2")) << mdfe.MDFe.join(u'\n').toStdString();
    // The stored text is the same list of lines joined by CRLF, unlike the golden file with its
    // single line feeds.
    EXPECT_EQ(scalar("SELECT arquivo_tx2 FROM orvik_fis.mdfe WHERE id_mdfe = 7"), mdfe.MDFe.join("\r\n"));
}

TEST_F(Tx2MDFe, BareManifestWritesOnlyTheHeaderAndTheRoadGroup)
{
    manifesto(8);
    const TMDFe mdfe = gera(8, 5);
    EXPECT_EQ(mdfe.MDFe.mid(0, 3), (QStringList{"incluirenviMDFe", "idLote=5", "versao=3.00"}));
    QStringList abertos;
    // The prefix is compared without regard to case because some groups are written in capitals,
    // such as INCLUIRINFCONTRATANTE. A case-sensitive check would miss an unexpected one.
    for (const QString &l : mdfe.MDFe)
        if (l.startsWith(QLatin1String("incluir"), Qt::CaseInsensitive))
            abertos << l;
    EXPECT_EQ(abertos, (QStringList{"incluirenviMDFe", "incluirRodo"}));
    EXPECT_EQ(mdfe.MDFe.last(), "salvarRodo");
}

TEST_F(Tx2MDFe, HeaderCodesAndFormats)
{
    manifesto(7);
    // Generates the document anew on each call, so the loop below sees the row it has just
    // updated.
    auto cabecalho = [this] { return campos(gera(7), "incluirenviMDFe", "salvarenviMDFe"); };
    std::map<QString, QString> c = cabecalho();
    EXPECT_EQ(c["ID_3"], QString("MDFe") + kChaveMDFe);
    // The manifest's number 7 is padded to eight digits.
    EXPECT_EQ(c["CMDF_11"], "00000007");
    EXPECT_EQ(c["DHEMI_14"], "2026-12-18T09:30:00-04:00");
    // The cargo quantity keeps four decimals, whereas the cargo value below is written with two:
    // 51000.50.
    EXPECT_EQ(c["QCARGA_75"], "1234.5001");
    EXPECT_EQ(c["VCARGA_73"], "51000.50");
    EXPECT_EQ(c["CUF_5"], "50");
    EXPECT_EQ(c["MOD_8"], "58");
    EXPECT_EQ(c["TPCARGA_200"], "05");
    EXPECT_EQ(c["NCM_203"], "01022990");
    EXPECT_EQ(c["CEP_37"], "79000000");
    EXPECT_EQ(c["QNFE_71"], "2");
    // Absence is tested with count(), since operator[] would insert the missing field with an
    // empty value.
    EXPECT_FALSE(c.count("QCTE_69")) << "a total of 0 is not written";
    EXPECT_FALSE(c.count("IDCSRT_183"));
    EXPECT_FALSE(c.count("HASHCSRT_184"));

    // A null code stands for a type outside the list: for XYZ the field must be left out, not
    // written empty.
    const std::pair<const char *, const char *> transportadores[] = {
        {"ETC", "1"}, {"TAC", "2"}, {"CTC", "3"}, {"XYZ", nullptr}};
    for (const auto &[tipo, codigo] : transportadores) {
        exec(QString("UPDATE orvik_fis.mdfe SET tipo_transportador = '%1' WHERE id_mdfe = 7").arg(tipo));
        c = cabecalho();
        if (codigo)
            EXPECT_EQ(c["TPTRANSP_20"], codigo) << tipo;
        else
            EXPECT_FALSE(c.count("TPTRANSP_20")) << tipo;
    }
}

TEST_F(Tx2MDFe, HashOfTheCsrtFollowedByTheKeyWhenTheCompanySendsIt)
{
    manifesto(7);
    exec("UPDATE orvik_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 1");
    const std::map<QString, QString> c = campos(gera(7), "incluirenviMDFe", "salvarenviMDFe");
    EXPECT_EQ(c.at("IDCSRT_183"), "7");
    // The expected value is worked out here as the SHA-1, in hexadecimal, of the company's text
    // with the access key appended. The order matters: key first would give another hash.
    EXPECT_EQ(c.at("HASHCSRT_184"),
              Sha1Hex(Sha1Texto(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") + kChaveMDFe)));
}

TEST_F(Tx2MDFe, WithoutAccessKeyNothingIsWritten)
{
    manifesto(7, QString());
    EXPECT_EQ(Erro([this] { gera(7); }), "Atenção! A Chave de acesso não foi gerada corretamente!");
    // The '-' shows that the column is still null, so the refusal came before anything was stored.
    EXPECT_EQ(scalar("SELECT COALESCE(arquivo_tx2, '-') FROM orvik_fis.mdfe WHERE id_mdfe = 7"), "-");
}

TEST_F(Tx2MDFe, DocumentsOfAMunicipalityGoInModelOrderWhateverTheRows)
{
    manifesto(7);
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, forma_emissao) VALUES "
         "(40, 1, 'NFE40', 1)");
    // The rows go in as models 4, 3, 2, 1, the exact reverse of the order expected in the
    // document.
    documento(7, 4, 2, "emitente_cnpj, numero_documento", "'22333444000155', '9'");
    documento(7, 3, 2, "id_nota_fiscal", "40");
    documento(7, 2, 2, "numero_documento, serie, data_emissao, valor_total_carga", "'88', '1', '2026-12-01', 10.5");
    // This CT-e has only a typed access key and no id_cte, so its key has to come from the
    // manifest's own row.
    documento(7, 1, 2, "chave_acesso", "'CTE-DE-FORA'");
    const TMDFe mdfe = gera(7);
    const int inicio = int(mdfe.MDFe.indexOf("incluirinfMunDescarga"));
    const int fim = int(mdfe.MDFe.indexOf("salvarinfMunDescarga"));
    // Stops the test here if the group is missing, since the slice below needs a valid start.
    ASSERT_GE(inicio, 0);
    // The slice includes both the opening and closing lines of the town. Columns left out of a row
    // give no line: the paper note shows no series, date or value, while the paper CT's 10.5
    // becomes 10.50.
    EXPECT_EQ(mdfe.MDFe.mid(inicio, fim - inicio + 1),
              (QStringList{"incluirinfMunDescarga", "CMUNDESCARGA_46=5208707", "XMUNDESCARGA_47=Goiânia",
                           "incluirinfCTe", "CHCTE_49=CTE-DE-FORA", "salvarinfCTe",
                           "incluirinfCT", "NCT_52=88", "SERIE_53=1", "DEMI_55=2026-12-01", "VCARGA_56=10.50",
                           "salvarinfCT",
                           "incluirinfNFe", "CHNFE_58=NFE40", "salvarinfNFe",
                           "incluirinfNF", "CNPJ_61=22333444000155", "UF_62=GO", "NNF_63=9", "salvarinfNF",
                           "salvarinfMunDescarga"}));
}

TEST_F(Tx2MDFe, ContractingPartyOnlyWithoutCiotAndTollVoucher)
{
    struct Caso {
        const char *nome;
        const char *preparo;
        bool contratante;
    };
    // A CIOT counts only with its responsible party filled in, whereas a toll voucher counts even
    // with nothing but a value.
    const Caso casos[] = {
        {"neither", nullptr, true},
        {"incomplete CIOT", "INSERT INTO orvik_fis.mdfe_ciot (id_mdfe, registro_ciot) VALUES (7, '1')", true},
        {"complete CIOT",
         "INSERT INTO orvik_fis.mdfe_ciot (id_mdfe, registro_ciot, cnpj_responsavel_ciot) VALUES (7, '1', '2')", false},
        {"toll voucher", "INSERT INTO orvik_fis.mdfe_vale_pedagio (id_mdfe, valor) VALUES (7, 1)", false},
    };
    manifesto(7);
    exec("INSERT INTO orvik_fis.mdfe_contratante (id_mdfe, cpf_contratante, nome_contratante, numero_contrato, "
         "valor_global_contrato) VALUES (7, '12345678909', 'Fulano', 'C-1', 900)");
    for (const Caso &caso : casos) {
        // Both tables are emptied before each case, so the voucher or CIOT of one case cannot
        // decide the next.
        exec("DELETE FROM orvik_fis.mdfe_ciot; DELETE FROM orvik_fis.mdfe_vale_pedagio");
        if (caso.preparo)
            exec(caso.preparo);
        const TMDFe mdfe = gera(7);
        EXPECT_EQ(mdfe.MDFe.contains("INCLUIRINFCONTRATANTE"), caso.contratante) << caso.nome;
    }
    // The contract's number and value only under the 2022 note.
    exec("DELETE FROM orvik_fis.mdfe_vale_pedagio");
    // Comparing the whole map also proves that the contract's number and value are absent, as any
    // extra field would break the equality.
    EXPECT_EQ(campos(gera(7), "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE"),
              (std::map<QString, QString>{{"CPF_RODO_172", "12345678909"}, {"XNOME_210", "Fulano"}}));
    notaTecnica("2022.001", "1.00");
    const std::map<QString, QString> c = campos(gera(7), "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE");
    EXPECT_EQ(c.at("NROCONTRATO_219"), "C-1");
    EXPECT_EQ(c.at("VCONTRATOGLOBAL_220"), "900.00");
}

// The 2021.001 note adds the vehicle combination, the voucher kind, the
// high-performance flag and the PIX key, which then replaces the bank fields;
// 2021.002 adds the advance of an instalment payment.
TEST_F(Tx2MDFe, TechnicalNoteSwitches)
{
    manifesto(7);
    exec("INSERT INTO orvik_fis.mdfe_vale_pedagio (id_mdfe, valor, tipo, combinacao_veicular) VALUES (7, 10, '01', 7)");
    // The contract value and the advance are null here, which lets the checks below show that they
    // are written as 0.00 and not dropped.
    exec("INSERT INTO orvik_fis.mdfe_pagamento_frete (id_mdfe, id_responsavel_pagamento, valor_contrato, "
         "transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia, digito_agencia, cnpj_epef, "
         "valor_adiantamento) VALUES (7, 5, NULL, 1, 1, 'pix@frete.com', '1', '1234', '5', '12345678000190', NULL)");
    // Reads the three groups from one generated document into a single map. merge() keeps the
    // value already present when two groups share a field name.
    auto tudo = [this] {
        const TMDFe mdfe = gera(7);
        std::map<QString, QString> c = campos(mdfe, "incluirRodo", "salvarRodo");
        c.merge(campos(mdfe, "incluirdisp", "salvardisp"));
        c.merge(campos(mdfe, "incluirinfPag", "salvarinfPag"));
        return c;
    };
    std::map<QString, QString> c = tudo();
    for (const char *ausente : {"CATEGCOMBVEIC_RODO_213", "TPVALEPED_RODO_212", "INDALTODESEMP_214", "PIX_215",
                                "VADIANT_216"})
        EXPECT_FALSE(c.count(ausente)) << ausente;
    EXPECT_EQ(c["CODBANCO_191"], "001");
    // Branch 1234 and its check digit 5 are written joined as 12345, just as bank 1 becomes 001
    // above.
    EXPECT_EQ(c["CODAGENCIA_192"], "12345");
    EXPECT_EQ(c["CNPJIPEF_193"], "12345678000190");
    EXPECT_EQ(c["VCONTRATO_189"], "0.00");
    EXPECT_EQ(c["CNPJ_187"], "11111111000111");

    notaTecnica("2021.001", "1.01");
    notaTecnica("2021.002", "1.02");
    c = tudo();
    EXPECT_EQ(c["CATEGCOMBVEIC_RODO_213"], "07");
    EXPECT_EQ(c["TPVALEPED_RODO_212"], "01");
    EXPECT_EQ(c["INDALTODESEMP_214"], "1");
    EXPECT_EQ(c["PIX_215"], "pix@frete.com");
    EXPECT_EQ(c["VADIANT_216"], "0.00");
    // With the PIX key in force all three bank fields go, even though the row still has bank,
    // branch and CNPJ filled in.
    for (const char *ausente : {"CODBANCO_191", "CODAGENCIA_192", "CNPJIPEF_193"})
        EXPECT_FALSE(c.count(ausente)) << ausente;

    // Without a PIX key the bank account is written under the note too.
    exec("UPDATE orvik_fis.mdfe_pagamento_frete SET chave_pix = NULL");
    c = tudo();
    EXPECT_EQ(c["CODBANCO_191"], "001");
    EXPECT_FALSE(c.count("PIX_215"));
}

TEST_F(Tx2MDFe, InsuranceResponsibleCodes)
{
    manifesto(7);
    // Two codings lead to the same output: 4 and 1 are written as 1, 5 and 2 as 2.
    const std::pair<int, const char *> casos[] = {{4, "1"}, {5, "2"}, {1, "1"}, {2, "2"}};
    for (const auto &[codigo, escrito] : casos) {
        // The previous insurance is deleted first because campos reads only the first incluirseg
        // group.
        exec(QString("DELETE FROM orvik_fis.mdfe_seguro; INSERT INTO orvik_fis.mdfe_seguro (id_mdfe, "
                     "responsavel_seguro) VALUES (7, %1)")
                 .arg(codigo));
        EXPECT_EQ(campos(gera(7), "incluirseg", "salvarseg")["RESPSEG_153"], escrito) << codigo;
    }
}

} // namespace
