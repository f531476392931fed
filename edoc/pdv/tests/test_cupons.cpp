// The window's point-of-sale coupon operations against a fake manager and a
// fake SAT host: the NFC-e TX2 document, the send and its contingency rules,
// the reconciliation, the cancellation, the set-up, status and emission type
// of the points of sale, the coupon log and the CF-e SAT operations.
#include "PDVTest.h"
#include "edoc/tests/FalhasManager.h"
#include "framework/db/Errors.h"
#include "framework/ui/Messages.h"

#include <QComboBox>
#include <QDomDocument>
#include <QLabel>

using namespace orvik;
using orvik::testing::FakeReply;

namespace {

// How the log control shows a line logged as `texto`.
QString L(const QString &texto) { return QStringLiteral("   ") + texto; }

// Returns the value of the first line with that name, keeping any further equals signs: "A=b=c"
// gives "b=c". The marker for an absent field differs from an empty string, so a test can tell
// "CEAN_I03=" from a document without the line.
QString Campo(const QStringList &tx2, const QString &nome)
{
    for (const QString &l : tx2)
        if (l.section(u'=', 0, 0) == nome)
            return l.section(u'=', 1);
    return QStringLiteral("<ausente>");
}

// Adds a way to generate coupon 10's document without sending it, so the TX2 tests need no manager
// replies.
class Cupons : public PDVTest {
protected:
    QStringList tx2(TTipoEnvioNFCe tipo = teNFCE)
    {
        TNFCe doc;
        doc.id_NFCe = 10;
        doc.TipoEnvio = tipo;
        janela->gerarTX2NFCe(doc, &log);
        return doc.NFCe;
    }
};

// --- TX2 ------------------------------------------------------------------------------

TEST_F(Cupons, Tx2OfAnAnonymousCouponMatchesTheGoldenFileAndItsRules)
{
    // The label is set to agree with the environment in the parameters row, which is 1 here. The
    // homologation test changes both together.
    janela->lblAmbiente->setText("Produção");
    const QStringList linhas = tx2();
    QFile golden(QStringLiteral(ORVIK_SOURCE_DIR "/edoc/pdv/tests/data/nfce_cupom.tx2"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Empty parts are dropped from the golden text only, so its final newline does no harm, while
    // an empty line in the generated document would still make the comparison fail.
    EXPECT_EQ(linhas, QString::fromUtf8(golden.readAll()).split('\n', Qt::SkipEmptyParts));

    // These repeat values from the golden file whose rule is easy to lose when that file is
    // regenerated. The ten digits of "(67) 3321-1234" are padded to eleven, a NULL street number
    // becomes SN, the street is trimmed, and the all-zero CPF yields no buyer fields at all.
    const std::pair<const char *, QString> campos[] = {
        {"ID_A03", "NFCE" + kChave},
        {"TPIMP_B21", "4"},
        {"CDV_B23", "0"},
        {"CNPJ_C02", "12345678000190"},
        {"FONE_C16", "06733211234"},
        {"NRO_C07", "SN"},
        {"XLGR_C06", "Rua A"},
        {"CUF_B02", "50"},
        {"XNOME_E04", "<ausente>"},
        {"XLGR_E06", "<ausente>"},
        {"CPF_E03", "<ausente>"},
        {"INDIEDEST_E16A", "9"},
        // 89.85 + 30 - 1.5 (discounts) + 1.30 (ST) + 0.25 (surcharge) + 0.10 (IPI)
        {"VNF_W16", "120.00"},
        {"VDESC_W10", "1.50"},
    };
    for (const auto &[nome, valor] : campos)
        EXPECT_EQ(Campo(linhas, nome), valor) << nome;
    // Dots are stripped and a short NCM is left short: "0201.30.00" gives 02013000, while "99"
    // stays 99.
    EXPECT_EQ(linhas.filter(QRegularExpression("^NCM_I05=")), QStringList({"NCM_I05=02013000", "NCM_I05=99"}));
    // CEST, unlike NCM, is filled with zeros on the left to seven digits: "1.2" becomes 12 and
    // then 0000012.
    EXPECT_EQ(linhas.filter(QRegularExpression("^CEST_I05c=")), QStringList({"CEST_I05c=1708400", "CEST_I05c=0000012"}));
    EXPECT_EQ(linhas.first(), "INCLUIR");
    EXPECT_EQ(linhas.last(), "SALVAR");
}

// Covers a buyer who is identified and registered, first as an NFC-e and then with the same coupon
// turned into an NF-e. The second half relies on the buyer and the homologation setting left by
// the first.
TEST_F(Cupons, Tx2OfANamedBuyerInHomologationAndAsNFe)
{
    exec("UPDATE orvik_pdv.parametros SET identificacao_ambiente_nfce = 2");
    exec("INSERT INTO orvik_pdv.cliente (codigo_cliente, razao_social, endereco, numero, bairro, cep, fone) VALUES "
         "(5, 'José da Silva', 'Rua B', '', 'Vila', '79800-000', '67 99876-5432')");
    exec("UPDATE orvik_pdv.cupom SET cpf = '12345678901', codigo_cliente = 5, email = 'jose@exemplo.com' "
         "WHERE id_cupom = 10");
    janela->lblAmbiente->setText("Homologação");
    QStringList linhas = tx2();
    // In homologation the fixed text replaces the buyer's registered name, but the CPF, address
    // and phone remain the buyer's own.
    EXPECT_EQ(Campo(linhas, "XNOME_E04"), "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    EXPECT_EQ(Campo(linhas, "CPF_E03"), "12345678901");
    // A blank number gives "S/N" for the buyer, whereas the issuer's NULL number gives "SN"; the
    // two fields use different texts.
    EXPECT_EQ(Campo(linhas, "NRO_E07"), "S/N");
    // The city comes through the buyer's postal code, 79800-000, which the fixture ties to city 2,
    // and its stored capitals become "Dourados".
    EXPECT_EQ(Campo(linhas, "XMUN_E11"), "Dourados");
    EXPECT_EQ(Campo(linhas, "CEP_E13"), "79800000");
    EXPECT_EQ(Campo(linhas, "FONE_E16"), "67998765432");
    // Only the first item's description is replaced.
    EXPECT_EQ(linhas.filter(QRegularExpression("^XPROD_I04=")),
              QStringList({"XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
                           "XPROD_I04=Carvão"}));
    const qsizetype email = linhas.indexOf("EmailDestinatario=jose@exemplo.com");
    // A result of -1 would make the slices below compare unrelated lines, so the test stops here
    // when the e-mail line is absent.
    ASSERT_GE(email, 0);
    EXPECT_EQ(linhas.mid(email, 4), QStringList({"EmailDestinatario=jose@exemplo.com", "Assunto= Você recebeu uma NFC-e!",
                                                 "Texto=Segue em anexo o XML e o PDF da NFC-e", "AnexaPDF=1"}));
    // The printer of the point of sale that prints through the manager.
    EXPECT_EQ(linhas.indexOf("Impressora=EPSON TM"), email - 1) << linhas.join('\n').toStdString();

    exec("UPDATE orvik_pdv.cupom SET tipo_nota = 'NFE', numero_documento = '501', serie_nfe = '2' WHERE id_cupom = 10");
    linhas = tx2(TeNFE);
    EXPECT_EQ(Campo(linhas, "ID_A03"), "NFE" + kChave);
    EXPECT_EQ(Campo(linhas, "TPIMP_B21"), "1");
    // As an NF-e the number comes from numero_documento, 501, and no longer from the coupon number
    // 77. The access key is not rebuilt: the ID keeps kChave and only its prefix changes.
    EXPECT_EQ(Campo(linhas, "NNF_B08"), "501");
    EXPECT_EQ(Campo(linhas, "CENQ_O06"), "999");
    EXPECT_EQ(Campo(linhas, "INDIEDEST_E16A"), "9");
    EXPECT_FALSE(linhas.contains("Impressora=EPSON TM"));
}

// In layout 3.10 the change follows SALVAR as ValorTroco and the 4.00 field vTroco_YA09
// disappears. SALVAR is therefore the last line only in the newer layout.
TEST_F(Cupons, Version310WritesTheChangeAfterTheSaveLine)
{
    exec("UPDATE orvik_pdv.parametros SET versao_xml_nfce = '3.10'");
    const QStringList linhas = tx2();
    ASSERT_GE(linhas.size(), 2);
    EXPECT_EQ(linhas.at(linhas.size() - 2), "SALVAR");
    EXPECT_EQ(linhas.last(), "ValorTroco=5.00");
    // The field is present with an empty value here, not left out, which is why the result is ""
    // and not the absent marker.
    EXPECT_EQ(Campo(linhas, "CEAN_I03"), "");
    EXPECT_EQ(Campo(linhas, "vTroco_YA09"), "<ausente>");
}

TEST(BandeirasPDV, LongestPatternWins)
{
    // Several names contain a shorter brand: ALELO contains ELO and HIPERCARD contains HIPER.
    // Taking the first match could turn 10 into 06 or 07 into 17. The mixed-case names show that
    // case does not matter, and an unknown or empty name gives 99.
    const std::pair<const char *, const char *> casos[] = {
        {"ALELO REFEICAO", "10"}, {"Elo Crédito", "06"}, {"HIPERCARD", "07"}, {"HIPER", "17"},
        {"AMERICAN EXPRESS", "03"}, {"visa electron", "01"}, {"DESCONHECIDA", "99"}, {"", "99"},
    };
    for (const auto &[nome, codigo] : casos)
        EXPECT_EQ(TeDocPDV::bandeiraCartaoNFCe(nome), codigo) << nome;
}

TEST_F(Cupons, CardPaymentsCarryTheBrandOperatorAndTheIntermediaryWhileItsDateRuleHolds)
{
    // Entity 70 has a CNPJ of its own, different from that of the sales category, so the test can
    // tell which of the two reaches the payment lines.
    exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (70, 'Rede', '01.027.058/0001-91')");
    exec("INSERT INTO orvik_pdv.operadora_cartao VALUES (1, 4, 'ALELO REFEICAO', 70), (2, 4, 'VISA CREDITO', 70)");
    exec("INSERT INTO orvik_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem, "
         "id_rede, nome_administradora, protocolo_autorizacao) VALUES (2, 10, 3, 20, 'T', 4, 'alelo', 'AUT9'), "
         "(3, 10, 3, 7, 'T', 4, 'visa', 'X')");
    // Receipt 3 has a CNC row besides its CRT row and produces no brand line, so tBand_YA06
    // appears once, with receipt 2's 10. Its administrator, visa, would have given another code.
    exec("INSERT INTO orvik_pdv.cupom_recebimento_tef VALUES (2, 'CRT'), (3, 'CRT'), (3, 'CNC')");
    exec("INSERT INTO orvik_pdv.categoria_pedido VALUES (8, 'Loja virtual', '55666777000188', 'PERFIL1', 1)");
    exec("UPDATE orvik_pdv.cupom SET sequencial_categoria_pedido = 8 WHERE id_cupom = 10");
    janela->lblAmbiente->setText("Produção");

    // Before the technical note applies: no indicator, no intermediary group.
    QStringList linhas = tx2();
    EXPECT_EQ(Campo(linhas, "indIntermed_b25c"), "<ausente>");
    EXPECT_FALSE(linhas.contains("INCLUIRPARTE=YB"));
    EXPECT_EQ(linhas.filter("tBand_YA06="), QStringList({"tBand_YA06=10"}));
    EXPECT_EQ(Campo(linhas, "cAut_YA07"), "AUT9");
    EXPECT_EQ(Campo(linhas, "CNPJ_YA05"), "<ausente>");
    // The change, 5.00, comes from the coupon's valor_troco and not from the sum of the receipts.
    EXPECT_EQ(Campo(linhas, "vTroco_YA09"), "5.00");

    // Both rows carry a date in the past, so the rule is in force from here on. The same coupon is
    // then generated again, which leaves these rows as the only difference between the two
    // documents.
    for (const char *versao : {"1.00", "1.10"})
        exec(QString("INSERT INTO orvik_pdv.vigencia_nota_tecnica VALUES ('2020.006', NULL, '65', '%1', 'P', "
                     "TIMESTAMP '2021-04-05 00:00:00')")
                 .arg(versao));
    linhas = tx2();
    EXPECT_EQ(Campo(linhas, "indIntermed_b25c"), "1");
    const qsizetype yb = linhas.indexOf("INCLUIRPARTE=YB");
    ASSERT_GE(yb, 0);
    // Slicing four lines from the opening one checks that the group is contiguous and in order,
    // which a search for each line alone would not show.
    EXPECT_EQ(linhas.mid(yb, 4), QStringList({"INCLUIRPARTE=YB", "CNPJ_YB02=55666777000188",
                                              "idCadIntTran_YB03=PERFIL1", "SALVARPARTE=YB"}));
    // Once the rule holds, CNPJ_YA05 appears twice with the category's CNPJ, 55666777000188, and
    // not with the one of entity 70.
    EXPECT_EQ(linhas.filter("CNPJ_YA05="), QStringList({"CNPJ_YA05=55666777000188", "CNPJ_YA05=55666777000188"}));
}

// --- send -------------------------------------------------------------------------------

TEST_F(Cupons, AnAuthorisedSendStoresTheStateTheXmlAndTheReplyAndLogsEachStep)
{
    // The fields the manager is to report after the send are registered first, because EnviarNFCe
    // sends and reads the outcome within one call.
    manager.aposEnvio("nfce", kChave, autorizado());
    EXPECT_TRUE(janela->EnviarNFCe(10, &log, TFormaEmissao{}, teNFCE));
    EXPECT_EQ(situacao(), "A");
    // Joining both columns checks them in one query: in SQL a NULL on either side makes the whole
    // result NULL, so neither can be left unset unnoticed.
    EXPECT_EQ(scalar("SELECT numero_protocolo || ' ' || to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') "
                     "FROM orvik_pdv.cupom WHERE id_cupom = 10"),
              "150260000012345 19/12/2026 10:15:30");
    QDomDocument xml;
    // Parsing proves that the CDATA wrapper is gone, since a document that starts with CDATA is
    // not well-formed XML.
    ASSERT_TRUE(bool(xml.setContent(scalar("SELECT xml_sefaz FROM orvik_pdv.cupom WHERE id_cupom = 10"))));
    EXPECT_EQ(xml.documentElement().tagName(), "nfeProc");
    EXPECT_TRUE(scalar("SELECT retorno_sefaz FROM orvik_pdv.cupom WHERE id_cupom = 10").startsWith("150260000012345|"));
    const QString txt2 = scalar("SELECT txt2 FROM orvik_pdv.cupom WHERE id_cupom = 10");
    EXPECT_TRUE(txt2.startsWith("Formato=tx2\r\nNumLote=")) << txt2.toStdString();
    // The key has emission type 1 and the send is in normal mode, so the two agree and the
    // manager's mode is left alone.
    EXPECT_FALSE(txt2.contains("ignorarmodo"));

    // The list is held in one local so that begin and end belong to the same container and the
    // iterator found stays valid for the checks below.
    const auto envio = peer.requests();
    const auto it = std::find_if(envio.begin(), envio.end(), [](const auto &r) { return r.path.endsWith("/nfce/envia"); });
    ASSERT_NE(it, envio.end());
    // Line ends are made equal on both sides, so only the text counts. QString(txt2) makes a copy
    // because replace changes the string in place, and txt2 is needed again for the batch number.
    EXPECT_EQ(FakeManagerPDV::formulario(it->body).value("arquivo").replace("\r\n", "\n"), QString(txt2).replace("\r\n", "\n"));
    // The fixture stores the password encrypted, so this header also shows that it is decrypted
    // before the request is built.
    EXPECT_EQ(it->header("Cookie"), "ManagerAPIWeb=cnpj=12345678000190&grupo=GRP&usuario=pdv&senha=s3nh@;");

    const QStringList l = linhas();
    EXPECT_TRUE(l.contains("   Início do Envio da NFCe a SEFAZ"));
    // Some messages already begin with three spaces, and L adds three more; others, such as the
    // opening line, show a single indent.
    EXPECT_TRUE(l.contains(L("   E-mail enviado para: cliente@exemplo.com")));
    const qsizetype autorizacao = l.indexOf(L("   Autorizado o uso da NFCe"));
    // The position is used to look up the line's colour, so an absent line must end the test
    // first.
    ASSERT_GE(autorizacao, 0);
    EXPECT_EQ(log.CorDaLinha(int(autorizacao)), QColor(Qt::darkGreen));
    EXPECT_EQ(l.last(), "   ----------------------------------------");
    // The stored log holds the last line too.
    EXPECT_TRUE(scalar("SELECT log_operacao_venda FROM orvik_pdv.cupom WHERE id_cupom = 10")
                    .contains("Término do Envio da NFCe a SEFAZ"));
    // Each send takes its own batch number.
    exec("UPDATE orvik_pdv.cupom SET situacao = 'D' WHERE id_cupom = 10");
    janela->EnviarNFCe(10, &log, TFormaEmissao{}, teNFCE);
    // Section 1 of the stored text is its second line, the one starting with NumLote=. The state
    // had to go back to D because the first send left the coupon authorised.
    EXPECT_NE(scalar("SELECT txt2 FROM orvik_pdv.cupom WHERE id_cupom = 10").section("\r\n", 1, 1), txt2.section("\r\n", 1, 1));
}

TEST_F(Cupons, ContingencyAndOfflineRules)
{
    // An offline key sent in normal mode tells the manager to ignore its mode.
    const QString offline = QString(kChave).replace(34, 1, "9");
    // Position 34, counted from zero, is the emission type digit of the access key: it follows the
    // state, year and month, CNPJ, model, series and number, or 2+4+14+2+3+9 characters.
    exec("UPDATE orvik_pdv.cupom SET chave_acesso = '" + offline + "' WHERE id_cupom = 10");
    manager.aposEnvio("nfce", offline, autorizado("REGISTRADA", "Registrada em contingência"));
    const TFormaEmissao offlineModo{9, "OFFLINE", "Sem internet"};
    EXPECT_TRUE(janela->EnviarNFCe(10, &log, offlineModo, teNFCE));
    // A registered contingency counts as a successful send, yet the coupon stays in typing because
    // it is not authorised yet. That also lets the next send start without resetting the state.
    EXPECT_EQ(situacao(), "D");
    EXPECT_TRUE(linhas().contains(L("   NFCe emitida em Contingência OFFLINE")));
    // With an offline key and offline mode there is nothing to override, so the flag is absent; it
    // appears only in the following send, where the same key goes out in normal mode.
    EXPECT_FALSE(scalar("SELECT txt2 FROM orvik_pdv.cupom WHERE id_cupom = 10").contains("ignorarmodo=true"));
    EXPECT_EQ(scalar("SELECT tipo_emissao_nfce FROM orvik_pdv.cupom WHERE id_cupom = 10"), "9");

    janela->EnviarNFCe(10, &log, TFormaEmissao{}, teNFCE);
    EXPECT_TRUE(scalar("SELECT txt2 FROM orvik_pdv.cupom WHERE id_cupom = 10").endsWith("SALVAR\r\nignorarmodo=true"));

    // A contingency mode without a reason is refused before anything goes.
    MessageScript mensagens;
    mensagens.answer(mrOk);
    // The count is taken before the call, so the comparison covers requests of every kind and not
    // just the send itself.
    const int antes = peer.requestCount();
    EXPECT_FALSE(janela->EnviarNFCe(10, &log, TFormaEmissao{9, "OFFLINE", ""}, teNFCE));
    EXPECT_EQ(peer.requestCount(), antes);
    ASSERT_EQ(mensagens.shown().size(), 1u);
    EXPECT_EQ(mensagens.shown()[0].text, "Atenção! Informe o motivo da Contingência para prosseguir! ");
}

TEST_F(Cupons, AStandByAnswerIsReportedToThePointOfSale)
{
    // The document is found as rejected after the send, while the send's own answer carries the
    // stand-by exception. The reply has three parts separated by bars, and the log shows the
    // second and third joined by a space.
    manager.aposEnvio("nfce", kChave, autorizado("REJEITADA", "Lote recebido"));
    manager.resposta("envia", "x|EspdManNFCeStandByException|Manager em stand by");
    manager.resposta("descarta", "OK");
    EXPECT_FALSE(janela->EnviarNFCe(10, &log, TFormaEmissao{}, teNFCE));
    // The false result alone does not say why the send failed; this flag lets the caller recognise
    // stand-by. The coupon returns to D, so it can be sent again.
    EXPECT_TRUE(janela->exceptionStandBy);
    EXPECT_EQ(situacao(), "D");
    EXPECT_EQ(log.CorDaLinha(int(linhas().indexOf(L("   EspdManNFCeStandByException Manager em stand by")))), QColor(Qt::red))
        << linhas().join('\n').toStdString();
}

TEST_F(Cupons, Payment17BeforeItsDateLogsRedPostsNothingAndLeavesTheCouponInProcessing)
{
    // The date is relative to the database clock, so the rule is still thirty days away whenever
    // the test runs.
    exec("INSERT INTO orvik_pdv.vigencia_nota_tecnica VALUES ('2020.006', NULL, '65', '1.00', 'P', "
         "LOCALTIMESTAMP(0) + interval '30 days')");
    exec("UPDATE orvik_pdv.cupom_recebimento SET id_forma_pagamento = 17 WHERE id_cupom = 10");
    janela->lblAmbiente->setText("Produção");
    EXPECT_FALSE(janela->EnviarNFCe(10, &log, TFormaEmissao{}, teNFCE));
    // The refusal happens after the coupon has been moved to P, and that state is kept. The
    // absence of any send request shows that it stopped while the document was being prepared.
    EXPECT_EQ(situacao(), "P");
    for (const QString &p : pedidos())
        EXPECT_FALSE(p.contains("/envia"));
    // This message goes to the window's own progress control, not to the log passed to EnviarNFCe.
    // Only its beginning is compared because the date at its end changes with the day of the run.
    const QStringList progresso = janela->RichProgresso->Linhas();
    ASSERT_FALSE(progresso.isEmpty());
    EXPECT_TRUE(progresso.last().startsWith("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão "
                                            "válidos a partir do dia "));
    EXPECT_EQ(janela->RichProgresso->CorDaLinha(int(progresso.size() - 1)), QColor(Qt::red));
}

// --- reconciliation --------------------------------------------------------------------

TEST_F(Cupons, ResendBringsTheCouponInLineWithTheManager)
{
    // Each case pairs the coupon's local state with what the manager reports, then gives the
    // expected result, final state and log line.
    struct Caso {
        const char *noSistema;
        const char *noManager; // empty: the manager does not know it
        const char *ignorado;
        bool resultado;
        const char *depois;
        const char *linha;
    };
    const Caso casos[] = {
        {"P", "AUTORIZADA", "S", true, "A",
         "   O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."},
        {"A", "CANCELADA", "S", false, "C",
         "   O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."},
        {"P", "", "S", true, "A", "   Início do Envio da NFCe a SEFAZ"},
        {"I", "", "N", false, "B", "   Documento Não encontrado. Cupom foi ANULADA"},
    };
    for (const Caso &c : casos) {
        // All cases share coupon 10 and only these two columns are reset, so anything else a case
        // writes stays for the next one and for the check after the loop.
        exec(QString("UPDATE orvik_pdv.cupom SET situacao = '%1', situacao_cupom_ignorado = '%2' WHERE id_cupom = 10")
                 .arg(c.noSistema, c.ignorado));
        if (*c.noManager)
            manager.documento("nfce", kChave, autorizado(c.noManager));
        else
            manager.documento("nfce", "outra", {});
        // The reply to a send is prepared in every case, so a case that sent by mistake would end
        // as A and fail its state check.
        manager.aposEnvio("nfce", kChave, autorizado());
        log.Limpa();
        EXPECT_EQ(janela->ReenviarNFCe(10, &log, TFormaEmissao{}, "CAIXA1", teNFCE, 0), c.resultado) << c.noSistema << c.noManager;
        EXPECT_EQ(situacao(), c.depois) << c.noSistema << c.noManager;
        EXPECT_TRUE(linhas().contains(c.linha)) << linhas().join('\n').toStdString();
        // The next case starts from a manager that does not hold the coupon.
        manager.aposEnvio("nfce", "nenhuma", {});
        manager.documento("nfce", kChave, {});
    }
    // The resend receives the user CAIXA1 as an argument, but the cancellation reason is a text of
    // its own, since the cancellation was not asked for here.
    EXPECT_EQ(scalar("SELECT cancelamento_motivo || '|' || cancelamento_user FROM orvik_pdv.cupom WHERE id_cupom = 10"),
              "Cancelamento da NFCe|CAIXA1");
}

TEST_F(Cupons, ACouponInProcessingAtTheManagerIsResolvedNotSent)
{
    exec("UPDATE orvik_pdv.cupom SET situacao = 'P', resolver_contingencia_offline = 1 WHERE id_cupom = 10");
    manager.documento("nfce", kChave, autorizado("ENVIADA", "Lote em processamento"));
    manager.aposResolve("nfce", kChave, autorizado());
    // The resolve answers with a rejection text, yet the coupon ends authorised: what decides is
    // the state the manager reports afterwards, prepared just above.
    manager.resposta("resolve", "Rejeição: Data-Hora de Emissao atrasada");
    EXPECT_TRUE(janela->ReenviarNFCe(10, &log, TFormaEmissao{}, "CAIXA1", teNFCE, 1));
    EXPECT_EQ(situacao(), "A");
    for (const QString &p : pedidos())
        EXPECT_FALSE(p.contains("/envia"));
    EXPECT_TRUE(linhas().contains("   Resolvendo..."));
    // The fixture's update set this mark to 1; a resolve that succeeds must clear it.
    EXPECT_EQ(scalar("SELECT resolver_contingencia_offline FROM orvik_pdv.cupom WHERE id_cupom = 10"), "0");
}

// The manager's failures on the consult and the resolve of a coupon: only its
// refusal of the resolve sends the coupon back to typing (and discards it);
// anything else leaves it in processing, and the red log says why.
class FalhaCupom : public Cupons {
protected:
    void SetUp() override
    {
        // The variable is set before the base SetUp, which creates and configures the window, so
        // the setting is in place from the first request.
        setEnv("ORVIK_EDOC_TIMEOUT_TOTAL", "1");
        Cupons::SetUp();
    }
};

TEST_F(FalhaCupom, OnlyTheManagersRefusalOfTheResolveSendsTheCouponBackToTyping)
{
    manager.documento("nfce", kChave, autorizado("ENVIADA", "Lote em processamento"));
    qsizetype descartes = 0;
    // The helper runs both callbacks for the failures of each listed operation: the first restores
    // the state and calls ResolverNFCe, the second checks the outcome. The flag recusado says
    // whether the failure counts as the manager's own refusal.
    PercorreFalhas(
        peer,
        {{"consult", "GET", "/ManagerAPIWeb/nfce/consulta", true, false, "não traz essa chave"},
         {"resolve", "POST", "/ManagerAPIWeb/nfce/resolve", true, true, nullptr}},
        "EspdManNFCeException",
        [&](const OperacaoManager &) {
            exec("UPDATE orvik_pdv.cupom SET situacao = 'P' WHERE id_cupom = 10");
            // The peer's request list is never emptied, so the discards seen so far are the
            // baseline. The check below then expects exactly one more after a refusal and none
            // otherwise.
            descartes = pedidos().filter("/nfce/descarta").size();
            log.Limpa();
            janela->ResolverNFCe(10, kChave, &log, teNFCE);
        },
        [&](const OperacaoManager &op, const FalhaManager &falha, bool recusado) {
            EXPECT_EQ(situacao(), recusado ? "D" : "P") << linhas().join(" / ").toStdString();
            // After a timeout or a broken answer the manager may still have accepted the coupon.
            // Discarding it then could lose an authorised document, so only an explicit refusal
            // leads to the discard.
            EXPECT_EQ(pedidos().filter("/nfce/descarta").size() - descartes, recusado ? 1 : 0);
            ConfereLogFalha(log, op, falha, recusado, "Autorizado o uso da NFCe", "NFCe continua em processamento");
        });
}

// --- cancellation ----------------------------------------------------------------------

TEST_F(Cupons, CancellationChecksStateCashClosingAndTheManagersAnswer)
{
    exec("UPDATE orvik_pdv.cupom SET situacao = 'A' WHERE id_cupom = 10");
    // Receipt 5 uses payment form 5, the store credit, beside the cash receipt of the fixture, so
    // the cancellation has one receipt of each kind to treat differently.
    exec("INSERT INTO orvik_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor) "
         "VALUES (5, 10, 5, 10)");
    manager.documento("nfce", kChave, autorizado());

    // Refused by the manager: the state C goes back.
    manager.cancela = false;
    // The ampersand in the reason separates fields in a form body; it must be encoded, or the text
    // would arrive cut after "desistiu".
    janela->CancelarNFCe(10, kChave, "Cliente desistiu & levou", &log, "CAIXA1", teNFCE);
    EXPECT_EQ(situacao(), "A");
    EXPECT_TRUE(linhas().contains(L("   Rejeicao: Duplicidade de evento"))) << linhas().join('\n').toStdString();
    QMap<QString, QString> form;
    // The loop keeps the last matching body, which at this point is the only cancellation sent.
    for (const auto &r : peer.requests())
        if (r.path.endsWith("/cancela"))
            form = FakeManagerPDV::formulario(r.body);
    EXPECT_EQ(form.value("Justificativa"), "Cliente desistiu & levou");
    EXPECT_EQ(form.value("CNPJ"), "12345678000190");
    EXPECT_EQ(form.value("Grupo"), "GRP");

    // Accepted: C with the protocol, the store-credit receipt's capture to undo.
    manager.cancela = true;
    janela->CancelarNFCe(10, kChave, "Cliente desistiu", &log, "CAIXA1", teNFCE);
    EXPECT_EQ(scalar("SELECT situacao || '|' || cancelamento_protocolo || '|' || cancelamento_motivo || '|' || "
                     "cancelamento_user || '|' || situacao_ws_offline FROM orvik_pdv.cupom WHERE id_cupom = 10"),
              "C|135999|Cliente desistiu|CAIXA1|P");
    // Receipt 1 reads 1 and receipt 5 reads 0, so only the store credit is marked as still to be
    // sent. The ORDER BY inside the aggregate fixes the order of the pairs.
    EXPECT_EQ(scalar("SELECT string_agg(id_cupom_recebimento || ':' || recebimento_enviado, ',' ORDER BY id_cupom_recebimento) "
                     "FROM orvik_pdv.cupom_recebimento WHERE id_cupom = 10"),
              "1:1,5:0");
    EXPECT_TRUE(linhas().contains(L("   Evento Registrado e Vinculado a NFCe!")));

    // Not authorised: a warning and nothing sent.
    MessageScript mensagens;
    mensagens.answer(mrOk);
    const int antes = peer.requestCount();
    janela->CancelarNFCe(10, kChave, "De novo", &log, "CAIXA1", teNFCE);
    // The coupon is now in C, so the state check ends the call before any request, with a warning
    // and no exception.
    EXPECT_EQ(peer.requestCount(), antes);
    ASSERT_EQ(mensagens.shown().size(), 1u);
    EXPECT_EQ(mensagens.shown()[0].text, "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor "
                                         "eletrônica na situação \"Autorizada\"!");
}

// The order of steps matters here: the closing has to be checked before the manager is asked,
// since an event registered there could not be undone by restoring the local state.
TEST_F(Cupons, ACancellationAfterTheCashClosingIsRefusedAndLeavesTheCouponAuthorised)
{
    exec("UPDATE orvik_pdv.cupom SET situacao = 'A' WHERE id_cupom = 10");
    exec("INSERT INTO orvik_pdv.fechamento (sequencial_pdv, data_fechamento) VALUES (3, LOCALTIMESTAMP(0))");
    manager.documento("nfce", kChave, autorizado());
    MessageScript mensagens;
    mensagens.answer(mrOk);
    // A late cancellation shows its message and then aborts, unlike one in the wrong state, which
    // only warns and returns. Callers have to expect both.
    EXPECT_THROW(janela->CancelarNFCe(10, kChave, "Cliente desistiu", &log, "CAIXA1", teNFCE), orvik::AbortException);
    EXPECT_EQ(situacao(), "A");
    ASSERT_EQ(mensagens.shown().size(), 1u);
    EXPECT_EQ(mensagens.shown()[0].text, "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
    for (const QString &p : pedidos())
        EXPECT_FALSE(p.contains("/cancela"));
}

// --- set-up, status, modes, emission type --------------------------------------------------

TEST_F(Cupons, SetUpRefusesMissingValuesAndKeepsThePreviousOneForACompanyWithoutParameters)
{
    const QString antes = janela->Cliente.serverURL();
    EXPECT_EQ(antes, "http://127.0.0.1:" + QString::number(peer.port()));
    // Company 2 has no parameters row. The call keeps the whole earlier configuration, including
    // the origin, although a different origin is passed.
    janela->setarParametrosEDocNFCe(2, tcDBE, 0, oeGerenciadoreDOC);
    EXPECT_EQ(janela->Cliente.serverURL(), antes);
    EXPECT_EQ(janela->fOrigemEnvioNota, oePDV);
    // The host is a single space, so a blank value is refused just like an absent one.
    exec("UPDATE orvik_pdv.parametros SET edoc_host = ' '");
    EXPECT_EQ(Erro([&] { janela->setarParametrosEDocNFCe(1, tcDBE, 0, oePDV); }), "Atenção! Host não configurado!");
    // The host is restored along with removing the delimiter; otherwise the host check would
    // answer first and hide the one under test.
    exec("UPDATE orvik_pdv.parametros SET edoc_host = '127.0.0.1', edoc_delimitador = NULL");
    EXPECT_EQ(Erro([&] { janela->setarParametrosEDocNFCe(1, tcDBE, 0, oePDV); }), "Atenção! Delimitador não configurado!");

    QComboBox motivos;
    // The fixture's text " Sem internet ; ;Manager parado" splits into three parts. They are
    // trimmed and the blank one is dropped, which leaves two.
    janela->CarregarMotivosContingenciaNFCe(&motivos);
    ASSERT_EQ(motivos.count(), 2);
    EXPECT_EQ(motivos.itemText(0), "Sem internet");
    EXPECT_EQ(motivos.itemText(1), "Manager parado");
    // Qt selects the first item added to an empty combo box, so the selection must be cleared
    // after filling. Otherwise a reason would be preset that nobody chose.
    EXPECT_EQ(motivos.currentIndex(), -1);
}

TEST(StatusPDV, NFCeAndNFeRepliesParseWithTheirOwnSkips)
{
    // The status text follows four characters after the equals sign, "abc|" here and "1234" in the
    // window's status test.
    const QString nfce = "AMBIENTE=Homologação|MODOATUAL=FSDA|SCAN=abc|Inativo|NORMAL=xyz|Ativo|[Estatística]...";
    TStatusNFCe s = TeDocPDV::ValidarStatusNFCe(nfce);
    EXPECT_EQ(s.Ambiente, "Homologação");
    EXPECT_EQ(s.Modo, 1);
    EXPECT_EQ(s.SitScan, "Inativo");
    EXPECT_EQ(s.SitSefaz, "Ativo");

    // In the NF-e reply thirteen characters come before the status text, so parsing it with the
    // NFC-e skip would leave digits in the result.
    const QString nfe = "AMBIENTE=Produção\r\nMODOATUAL=SVCRS\r\nSCAN=1234567890123Inativo\r\nNORMAL=1234567890123Em "
                        "operação\r\n[Estatística]";
    s = TeDocPDV::ValidarStatusNFeParametros(nfe);
    EXPECT_EQ(s.Ambiente, "Produção");
    EXPECT_EQ(s.Modo, 5);
    EXPECT_EQ(s.SitScan, "Inativo");
    EXPECT_EQ(s.SitSefaz, "Em operação");
    // SVCRS is no NFC-e mode: the mode stays as it was.
    EXPECT_EQ(TeDocPDV::ValidarStatusNFCe(QString(nfce).replace("FSDA", "SVCRS")).Modo, 0);
}

TEST_F(Cupons, StatusModesAndAnExpiredCertificate)
{
    manager.resposta("status", "AMBIENTE=Homologação MODOATUAL=Normal SCAN=1234Inativo NORMAL=1234Ativo [Estatística]");
    EXPECT_EQ(janela->ConsultarStatusNFCe(&log).SitSefaz, "Ativo");
    EXPECT_EQ(linhas().first(), "   Consultando Status do Serviço...");

    // The reply names SVCRS, which the NF-e parser would turn into mode 5. The expired certificate
    // takes precedence, so the mode stays 0 and the communication panel appears.
    manager.resposta("status", "Certificado vencido em 01/12/2026 AMBIENTE=Produção MODOATUAL=SVCRS");
    EXPECT_EQ(janela->ConsultarStatusNFe(&log).Modo, 0);
    // The test never shows the window, so isVisible would be false in any case; isVisibleTo asks
    // whether the panel would appear once its window does.
    EXPECT_TRUE(janela->pnlStatusComunicacaoManager->isVisibleTo(janela));

    // The manager has its own names for the modes: 5 is sent as FSDA and 9 as 10. Code 4 has no
    // counterpart and goes out with an empty value.
    const std::pair<const char *, const char *> modos[] = {{"1", "modo=1"}, {"5", "modo=FSDA"}, {"9", "modo=10"}, {"4", "modo="}};
    for (const auto &[codigo, consulta] : modos) {
        janela->SetarModoManagerNFCe(codigo);
        EXPECT_EQ(peer.lastRequest().query, consulta) << codigo;
    }
    manager.resposta("modo", "x|EspdManException|parado");
    EXPECT_FALSE(janela->verificarManagerAtivoNFCe());
}

TEST_F(Cupons, EmissionTypeOfThePointsOfSaleAndItsLog)
{
    // Point 4 is active and point 5 is not. Together with point 3 they show that a change reaches
    // the active points of the company and leaves the inactive one with its type 1 and no date.
    exec("INSERT INTO orvik_pdv.pdv (sequencial_pdv, codigo_empresa, ativo) VALUES (4, 1, 1), (5, 1, 0)");
    janela->AtualizarTipoEmissaoPDVs("9", tcDBE, 1, "Sem internet", QDateTime(QDate(2026, 12, 19), QTime(9, 30)));
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_pdv || ':' || COALESCE(tipo_emissao::text, '') || ':' || "
                     "COALESCE(to_char(contingencia_data, 'DD/MM HH24:MI'), '-'), ',' ORDER BY sequencial_pdv) FROM orvik_pdv.pdv"),
              "3:9:19/12 09:30,4:9:19/12 09:30,5:1:-");
    // Returning to type 1 with a null date clears the contingency start at every point.
    janela->AtualizarTipoEmissaoPDVs("1", tcBDE, 1, "", QDateTime());
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pdv.pdv WHERE contingencia_data IS NOT NULL"), "0");

    const QString longo(300, u'x');
    // One call writes a row for the point that changed and one for the other active point. Two
    // calls therefore give four rows, and the distinct count also proves that their ids do not
    // collide.
    janela->InserirLogTipoEmissao(3, 9, 12, 1, "Queda", "CAIXA1", "OFFLINE", tcDBE);
    janela->InserirLogTipoEmissao(3, 9, 12, 1, longo.left(250), "CAIXA1", "OFFLINE", tcDBE);
    EXPECT_EQ(scalar("SELECT count(DISTINCT id_pdv_log_tipo_emissao) FROM orvik_pdv.pdv_log_tipo_emissao"), "4");
    // The length filter keeps the two rows of the first call: the text for point 4 has 48
    // characters, 43 of prefix and 5 for "Queda".
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_pdv || ':' || motivo, '|' ORDER BY sequencial_pdv) "
                     "FROM orvik_pdv.pdv_log_tipo_emissao WHERE length(motivo) < 60"),
              "3:Queda|4:Tipo Emissão Alterado pelo PDV:  3 Motivo: Queda");
    // The prefix and the 250 characters of the reason make 293, so the text for the other point is
    // cut to 256 instead of failing on insert.
    EXPECT_EQ(scalar("SELECT max(length(motivo)) FROM orvik_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv = 4"), "256");
}

TEST_F(Cupons, VoidingRefusesAReplyWithoutTheHomologationCode)
{
    // The reply holds the protocol, the return code and a message, in that order. Code 102 is
    // accepted; with 241 the message becomes the text of the exception, so the caller cannot take
    // the reply for a success.
    manager.resposta("inutiliza", "PROT7|102|Inutilizacao de numero homologado");
    const TRetornoManager r = janela->InutilizarNFCe("1", "10", "12", "Falha do equipamento", true, teNFCE);
    EXPECT_EQ(r.protocolo, "PROT7");
    EXPECT_EQ(r.codigoRetorno, "102");
    const auto form = FakeManagerPDV::formulario(peer.lastRequest().body);
    EXPECT_EQ(form.value("NFIni"), "10");
    EXPECT_EQ(form.value("CNPJ"), "12345678000190");
    manager.resposta("inutiliza", "|241|Rejeição: Um número da faixa já foi utilizado");
    EXPECT_EQ(Erro([&] { janela->InutilizarNFCe("1", "10", "12", "x", true, teNFCE); }),
              "Rejeição: Um número da faixa já foi utilizado");
}

TEST_F(Cupons, EmailIsReportedSentOnlyWhenTheManagerAccepts)
{
    const int antes = peer.requestCount();
    // Without an address the call ends at once, with neither a request nor a log line.
    janela->EnviarEmailNFCe(10, "", kChave, &log, teNFCE);
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(peer.requestCount(), antes);
    manager.resposta("email", "x|EspdManNFCeException|Servidor de e-mail fora");
    janela->EnviarEmailNFCe(10, "a@b.com", kChave, &log, teNFCE);
    // The log is not cleared between the calls, so this check has to come before the accepted one
    // writes the same line.
    EXPECT_FALSE(linhas().contains(L("   E-mail enviado para: a@b.com")));
    manager.resposta("email", "E-mail enviado");
    janela->EnviarEmailNFCe(10, "a@b.com", kChave, &log, teNFCE);
    EXPECT_TRUE(linhas().contains(L("   E-mail enviado para: a@b.com")));
}

TEST_F(Cupons, ReprintsFollowThePointOfSalesPrintMode)
{
    // "E": the manager prints a second copy on the point of sale's printer.
    janela->ImprimirNFCe(kChave, &log);
    EXPECT_EQ(peer.lastRequest().query, "ChaveNota=" + kChave +
                                             "&Url=0&ModoImpressao=impressora&Impressora=EPSON%20TM&quantidade=1"
                                             "&TextoLivre=SEGUNDA%20VIA");
    // After an authorisation nothing more is asked: the document named the printer.
    const int antes = peer.requestCount();
    // The last argument tells the two uses apart: "I" follows an authorisation and "R" is a
    // reprint. The empty result means there is nothing to report.
    EXPECT_EQ(janela->ImprimirNFe_NFCeManagerEdoc("10", kChave, teNFCE, "I"), "");
    EXPECT_EQ(peer.requestCount(), antes);
    // "P": the manager's print manager.
    exec("UPDATE orvik_pdv.pdv SET forma_impressao = 'P'");
    // The query still holds the row read with the old print mode; closing it makes the next print
    // read the changed one.
    janela->Q_Parametros_NFCe_DBE.Close();
    janela->ImprimirNFe_NFCeManagerEdoc("10", kChave, teNFCE, "R");
    EXPECT_EQ(peer.lastRequest().path, "/ManagerAPIWeb/printmanager");
    const auto form = FakeManagerPDV::formulario(peer.lastRequest().body);
    EXPECT_EQ(form.value("chave"), kChave);
    EXPECT_EQ(form.value("cnpj"), "12345678000190");
    EXPECT_EQ(form.value("grupo"), "GRP");
    // A blank key asks nothing.
    const int depois = peer.requestCount();
    janela->ImprimirNFe_NFCeManagerEdoc("10", " ", teNFCE, "R");
    EXPECT_EQ(peer.requestCount(), depois);
}

TEST_F(Cupons, LocalPrintDownloadsThePdfAndPrintsItAndThePreviewOpensIt)
{
    exec("UPDATE orvik_pdv.pdv SET forma_impressao = 'L'");
    janela->Q_Parametros_NFCe_DBE.Close();
    // Local printing takes two requests: the manager's print answer is only the address of the
    // PDF, which is then downloaded. The fake peer plays both parts.
    peer.on("GET", "/pdf/" + kChave + ".pdf", FakeReply{200, "%PDF-1.4 cupom", "application/pdf"});
    manager.resposta("imprime", peer.url() + "/pdf/" + kChave + ".pdf");
    // An authorised send prints at once.
    manager.aposEnvio("nfce", kChave, autorizado());
    EXPECT_TRUE(janela->EnviarNFCe(10, &log, TFormaEmissao{}, teNFCE));
    EXPECT_EQ(shell.impressos, QStringList({kChave + ".pdf"}));
    EXPECT_EQ(shell.conteudo, "%PDF-1.4 cupom");

    // A reprint asks for the second copy.
    janela->ImprimirNFCe(kChave, &log);
    EXPECT_EQ(shell.impressos.size(), 2);
    bool segundaVia = false;
    // Every request is searched because the download follows the print request, so the last one
    // seen is the PDF. This mode asks for the address with url=1, unlike printing through the
    // manager.
    for (const auto &r : peer.requests())
        segundaVia |= r.path.endsWith("/nfce/imprime") && r.query == "chavenota=" + kChave + "&url=1&TextoLivre=SEGUNDA%20VIA";
    EXPECT_TRUE(segundaVia);

    janela->PreviewNFCe(kChave, &log);
    EXPECT_EQ(shell.abertos, QStringList({kChave + ".pdf"}));

    // An answer that is no PDF is neither printed nor opened.
    peer.on("GET", "/pdf/" + kChave + ".pdf", FakeReply{200, "<html>erro</html>", "text/html"});
    EXPECT_FALSE(Erro([&] { janela->ImprimirNFCe(kChave, &log); }).isEmpty());
    EXPECT_EQ(shell.impressos.size(), 2);
}

TEST_F(Cupons, TheAuthorisedXmlIsSavedCleanAndOpenedOnRequest)
{
    manager.documento("nfce", kChave, {{"xmldestinatario", "<![CDATA[<nfeProc><NFe/></nfeProc>]]>"}});
    MessageScript mensagens;
    // The answer to the question about viewing the file is queued before the call, because the
    // question comes up inside it.
    mensagens.answer(mrYes);
    janela->RecuperarXMLNFCe(kChave, &log, 10, teNFCE);
    ASSERT_EQ(shell.abertos.size(), 1);
    EXPECT_EQ(shell.abertos[0], kChave + ".xml");
    const QStringList l = linhas();
    const auto gerado = std::find_if(l.begin(), l.end(), [](const QString &x) { return x.contains("Arquivo xml gerado em: "); });
    ASSERT_NE(gerado, l.end());
    // The shell keeps only the file name, so the full path is taken from the log line, from the
    // text after its marker.
    QFile arquivo(gerado->section("Arquivo xml gerado em: ", 1));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "<nfeProc><NFe/></nfeProc>");
    EXPECT_EQ(mensagens.shown()[0].text, "Deseja visualizar o arquivo XML referente ao cupom nº 10?");

    log.Limpa();
    janela->RecuperarXMLNFCe("", &log, 10, teNFCE);
    // An empty key ends with this line alone, without asking anything or creating a file.
    EXPECT_EQ(linhas(), QStringList({L("Não existe chave gerada para recuperar o xml.")}));
}

TEST_F(Cupons, TheCouponLogIsStoredForTheOriginsThatKeepIt)
{
    struct Caso {
        TOrigemEnvio_Log origem;
        const char *ocorrencia;
        bool comControle;
        const char *venda;  // what LOG_OPERACAO_VENDA holds afterwards ("" none)
        const char *envio;  // LOG_OPERACAO_ENVIO
    };
    // The origin picks the column: the point of sale writes to the sale log, the sending thread to
    // the send log, and the manager window to neither. The second case passes a null control, so
    // storing must not depend on one.
    const Caso casos[] = {
        {oePDV, "Linha do PDV", true, "Linha do PDV", ""},
        {oeThreadEnvio, "Sem controle", false, "", "Sem controle"},
        {oeGerenciadoreDOC, "Só na tela", true, "", ""},
    };
    for (const Caso &c : casos) {
        exec("UPDATE orvik_pdv.cupom SET log_operacao_venda = NULL, log_operacao_envio = NULL WHERE id_cupom = 10");
        janela->fOrigemEnvioNota = c.origem;
        log.Limpa();
        janela->RegistrarLogNFCe(c.ocorrencia, c.comControle ? &log : nullptr, 10);
        // The sale log is stored as HTML, so a text control turns it back into plain text before
        // comparing. The send log is compared as it stands.
        QTextEdit guardado;
        guardado.setHtml(scalar("SELECT COALESCE(log_operacao_venda, '') FROM orvik_pdv.cupom WHERE id_cupom = 10"));
        EXPECT_EQ(guardado.toPlainText().trimmed(), QString::fromUtf8(c.venda)) << c.ocorrencia;
        EXPECT_EQ(scalar("SELECT COALESCE(log_operacao_envio, '') FROM orvik_pdv.cupom WHERE id_cupom = 10"),
                  QString::fromUtf8(c.envio));
    }
    // The window's "Gravar" appends its log to the stored one.
    exec("UPDATE orvik_pdv.cupom SET log_operacao_venda = '<p>Venda anterior</p>' WHERE id_cupom = 10");
    log.Limpa();
    log.Adiciona("Log do gerenciador", Qt::black);
    // The origin left by the loop stores no ordinary line, yet "Gravar" still saves. It acts as a
    // command: the word itself appears neither in the stored log nor in the control.
    janela->RegistrarLogNFCe("Gravar", &log, 10);
    QTextEdit guardado;
    guardado.setHtml(scalar("SELECT log_operacao_venda FROM orvik_pdv.cupom WHERE id_cupom = 10"));
    EXPECT_EQ(guardado.toPlainText().split('\n', Qt::SkipEmptyParts), QStringList({"Venda anterior", "Log do gerenciador"}));
    EXPECT_EQ(linhas(), QStringList({"Log do gerenciador"}));
}

// --- CF-e SAT ------------------------------------------------------------------------------

class SatPDV : public Cupons {
protected:
    void SetUp() override
    {
        Cupons::SetUp();
        // Fatal failures of the nested SetUp calls are checked again here, since each of them only
        // returns from its own function.
        if (HasFatalFailure())
            return;
        setEnv("ORVIK_SAT_CNPJ", "12345678000190");
        setEnv("ORVIK_SAT_GRUPO", "G1");
        setEnv("ORVIK_SAT_USUARIO", "sat");
        setEnv("ORVIK_SAT_SENHA", orvik::Encrypt("p@ss").toUtf8());
        satPeer.on("GET", "/ManagerAPIWeb/nfce/imprime", FakeReply{200, "OK", "text/plain"});
    }
    // Sets the SAT's answer to a consultation; the state code is the third field. Calling it again
    // changes what the SAT reports from then on.
    void consulta(const QString &stat)
    {
        satPeer.on("GET", "/ManagerAPIWeb/nfce/consultaoffline",
                   FakeReply{200, ("CFe35|x|" + stat + "|x|2026-12-19|101500|555|x|x|Autorizado|x").toUtf8(), "text/plain"});
    }
    // Counts the send requests alone, so consultations and prints do not disturb the comparisons
    // before and after a resend.
    int envios() const
    {
        int n = 0;
        for (const auto &r : satPeer.requests())
            n += r.path.endsWith("/envia");
        return n;
    }
};

TEST_F(SatPDV, SendAuthorisesResendFollowsTheSatAndCancelChecksState)
{
    satPeer.on("POST", "/ManagerAPIWeb/nfce/envia", FakeReply{200, "PROT1|CFe35|06000|Emitido|fim", "text/plain"});
    consulta("06000");
    TRetornoManager r;
    janela->EnviarCFeSAT(&log, TFormaEmissao{}, r, TeCFE, 10);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(situacao(), "A");
    const qsizetype linha = linhas().indexOf(L("   Autorizado o uso da CFe"));
    ASSERT_GE(linha, 0) << log.toPlainText().toStdString();
    EXPECT_EQ(log.CorDaLinha(int(linha)), QColor(Qt::darkGreen));

    // Cancelled at the SAT: the resend sends nothing.
    consulta("07000");
    const int antes = envios();
    // The resend returns true although the coupon ends cancelled, unlike ReenviarNFCe, which
    // returns false in that case.
    EXPECT_TRUE(janela->ReenviarCFe(&log, TFormaEmissao{}, TeCFE, "CAIXA1", 10));
    EXPECT_EQ(envios(), antes);
    EXPECT_EQ(situacao(), "C");

    // Unknown to the SAT: back to typing and sent again.
    exec("UPDATE orvik_pdv.cupom SET situacao = 'P' WHERE id_cupom = 10");
    // The two replies are used in order: the first consultation finds nothing and leads to the
    // send, and the second, after it, finds the coupon authorised.
    satPeer.on("GET", "/ManagerAPIWeb/nfce/consultaoffline",
               std::vector<FakeReply>{FakeReply{200, "Nenhum registro foi encontrado", "text/plain"},
                                      FakeReply{200, "CFe35|x|06000|x|2026-12-19|101500|555|x|x|Autorizado|x", "text/plain"}});
    EXPECT_TRUE(janela->ReenviarCFe(&log, TFormaEmissao{}, TeCFE, "CAIXA1", 10));
    EXPECT_EQ(envios(), antes + 1);
    EXPECT_EQ(situacao(), "A");

    // Only an authorised coupon is cancelled.
    exec("UPDATE orvik_pdv.cupom SET situacao = 'P' WHERE id_cupom = 10");
    MessageScript mensagens;
    mensagens.answer(mrOk);
    janela->CancelarCFe("CFe35", "Desistência", TeCFE, "CAIXA1", &log, 10);
    ASSERT_EQ(mensagens.shown().size(), 1u);
    EXPECT_EQ(mensagens.shown()[0].text, "Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
    // The refused call must leave the coupon in P, since only the SAT can tell how that send
    // ended.
    EXPECT_EQ(situacao(), "P");
}

TEST_F(SatPDV, CancelCommitsOnlyWhatTheSatConfirmsAndNeverAfterTheCashClosing)
{
    exec("UPDATE orvik_pdv.cupom SET situacao = 'A' WHERE id_cupom = 10");
    // The cancellation reply has its code in the second field, not the third. 06001 is no
    // confirmation, so the coupon remains authorised; only 07000 further down makes the
    // cancellation final.
    satPeer.on("POST", "/ManagerAPIWeb/nfce/cancela", FakeReply{200, "PROT2|06001|Erro no SAT", "text/plain"});
    janela->CancelarCFe("CFe35", "Desistência", TeCFE, "CAIXA1", &log, 10);
    EXPECT_EQ(situacao(), "A");

    satPeer.on("POST", "/ManagerAPIWeb/nfce/cancela", FakeReply{200, "PROT2|07000|Cancelado", "text/plain"});
    janela->CancelarCFe("CFe35", "Desistência", TeCFE, "CAIXA1", &log, 10);
    EXPECT_EQ(scalar("SELECT situacao || '|' || cancelamento_motivo FROM orvik_pdv.cupom WHERE id_cupom = 10"),
              "C|Desistência");
    EXPECT_TRUE(linhas().contains(L("   Evento Registrado e Vinculado a CFe!")));

    // The SAT would still confirm with 07000, because that reply stays registered. The coupon's
    // remaining in A therefore comes from the cash closing check and not from the SAT.
    exec("UPDATE orvik_pdv.cupom SET situacao = 'A' WHERE id_cupom = 10");
    exec("INSERT INTO orvik_pdv.fechamento (sequencial_pdv, data_fechamento) VALUES (3, LOCALTIMESTAMP(0))");
    MessageScript mensagens;
    mensagens.answer(mrOk);
    EXPECT_THROW(janela->CancelarCFe("CFe35", "Desistência", TeCFE, "CAIXA1", &log, 10), orvik::AbortException);
    EXPECT_EQ(situacao(), "A");
}

} // namespace
