/*
 * Builds one complete point-of-sale scenario in the test database and hands each test a working
 * window, scripted HTTP peers and a recording shell. SetUp writes the rows first, because the
 * peers' ports go into the host settings that setarParametrosEDocNFCe then turns into the window's
 * configuration. A test drives the window and judges it from the coupon's row, the requests the
 * peers received, the lines of the log and the files given to the shell. TearDown goes in reverse:
 * the window is freed before the previous shell returns, and the base fixture ends last.
 */
#pragma once
// Fixture of the point-of-sale coupon tests: company 1 with its point of sale 3
// pointing at a fake manager (peer) and at a fake SAT host (satPeer), a
// coupon 10 in typing with two items and its receipts, and the window set up
// for the point of sale on the point-of-sale connection.
#include "FakeManagerPDV.h"
#include "edoc/dialogs/U_SAT.h"
#include "edoc/tests/EdocTest.h"
#include "edoc/window/U_eDoc.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/U_Global_Form5.h"

#include <QFile>
#include <QFileInfo>

// Key of coupon 10: model 65, series 1, number 77, emission type 1.
inline const QString kChave = QStringLiteral("50261212345678000190650010000000771123456780");

// Stands in for the desktop shell, so tests can see which files the window would open or print
// without starting a program or a printer. Only file names are kept, since the folder differs
// between machines.
class ShellPDV : public orvik::Shell {
public:
    bool Open(const QString &file) override
    {
        abertos << QFileInfo(file).fileName();
        // The name is recorded even when the file does not exist; only the result tells the two
        // cases apart.
        return QFile::exists(file);
    }
    bool Print(const QString &file) override
    {
        impressos << QFileInfo(file).fileName();
        QFile f(file);
        // The bytes are read during the call, so a test can check them even if the file is gone
        // afterwards. An unreadable file leaves conteudo empty, and Print still reports success.
        conteudo = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return true;
    }
    QStringList abertos, impressos;
    QByteArray conteudo;
};

class PDVTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check the
        // inserts below would run against a database that was not prepared.
        if (HasFatalFailure())
            return;
        parametrosManager();
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)");
        exec("INSERT INTO orvik_pdv.cidade VALUES (1, 'CAMPO GRANDE', 'MS', 5002704), (2, 'DOURADOS', 'MS', 5003702)");
        exec("INSERT INTO orvik_pdv.cep (cep, id_cidade) VALUES ('79000-000', 1), ('79800-000', 2)");
        exec("UPDATE orvik_fis.empresa SET nome_fantasia = 'Frigo Um', endereco = ' Rua A ', numero = NULL, "
             "bairro = 'Centro', cep = '79000-000', fone = '(67) 3321-1234', inscricao_estadual = '28.300.111-2' "
             "WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik_pdv.empresa VALUES (1, 3)");
        exec("INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES "
             "(5.102, 'Venda de mercadoria adquirida'), (5.405, 'Venda com ST')");
        exec("INSERT INTO orvik_pdv.parametros (codigo_empresa, sat_delimitador, cnpj_software_house, "
             "identificacao_ambiente_nfce, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, "
             "edoc_delimitador, edoc_motivos_contingencia, versao_xml_nfce, versao_xml, cnpj_resp_tecnico, "
             "nome_resp_tecnico) VALUES (1, '|', '99999999000191', 1, '127.0.0.1', '" +
             QString::number(peer.port()) + "', 'GRP', 'pdv', '" + orvik::Encrypt("s3nh@") +
             "', '|', ' Sem internet ; ;Manager parado', '4.00', '4.00', '11222333000181', 'Suporte')");
        exec("INSERT INTO orvik_pdv.parametro_empresa VALUES (1, 59)");
        exec("INSERT INTO orvik_pdv.pdv (sequencial_pdv, codigo_empresa, sat_ip, sat_porta, sat_serie, sat_versao, "
             "sat_sign_ac, nfce_impressora, forma_impressao, serie_nota) VALUES (3, 1, '127.0.0.1', '" +
             QString::number(satPeer.port()) + "', '900001', '0.07', 'SIGN-AC', 'EPSON TM', 'E', '1')");
        exec("INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, cest) VALUES "
             "(1, '0201.30.00', '17.084.00'), (2, '99', '1.2')");
        exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, id_classificacao_fiscal) "
             "VALUES (1, 101, 'Picanha', 1), (2, 102, 'Carvão', 2)");
        exec("INSERT INTO orvik_pdv.forma_pagamento VALUES (1, 'Dinheiro', '01', 1), (3, 'Crédito', '03', 1), "
             "(5, 'Crediário', '05', 1), (17, 'PIX', '17', 1)");
        // The creation time is set one hour back, so a cash closing that a test dates with the
        // current time falls after the coupon. The state starts as D, in typing.
        exec("INSERT INTO orvik_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, chave_acesso, "
             "situacao, serie, cpf, valor_troco, tipo_emissao_nfce, data_emissao, criacao_data, email) VALUES "
             "(10, 3, 1, 77, '" + kChave + "', 'D', '1', '00000000000', 5, 1, TIMESTAMP '2026-12-01 08:30:00', "
             "LOCALTIMESTAMP(0) - interval '1 hour', NULL)");
        exec("INSERT INTO orvik_pdv.cupom_item (id_cupom, sequencial_ins, sequencial_produto, unidade, cfop, quantidade, "
             "valor_unitario, desconto, desconto_venda, acrescimo, valor_aproximado_tributos, valor_total_tributos, "
             "origem, cst_icms, base_icms, aliquota_icms, valor_icms, cst_pis, base_pis, aliquota_pis, valor_pis, "
             "cst_cofins, base_cofins, aliquota_cofins, valor_cofins, valor_ipi, valor_icms_st) VALUES "
             "(10, 1, 1, 'KG', '5102', 1.5, 59.9, 1, 0.5, 0, 2.5, 0, 9, '000', 89.85, 17, 15.27, '01', 89.85, 1.65, "
             "1.48, '01', 89.85, 7.6, 6.83, 0, 0), "
             "(10, 2, 2, 'UN', '5405', 2, 15, 0, 0, 0.25, 0, 1.2, 0, '010', 0, 0, 0, '03', 0, 0, 0.5, '03', 0, 0, 1, "
             "0.10, 1.30)");
        exec("INSERT INTO orvik_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
             "VALUES (1, 10, 1, 100, NULL)");
        // The replaced shell is kept for TearDown. The swap comes before the window is created, so
        // nothing the window does can reach the real shell.
        anterior = orvik::SetShell(&shell);
        janela = orvik::CreateForm<TF_eDoc>();
        janela->setarParametrosEDocNFCe(1, tcDBE, 3, oePDV);
    }
    void TearDown() override
    {
        // SetUp may have stopped before creating the window, and TearDown still runs then, hence
        // the null check.
        if (janela)
            janela->Free();
        orvik::SetShell(anterior);
        delete F_SAT;
        // F_SAT is a global form pointer; clearing it after the delete keeps the next test from
        // using a form that no longer exists.
        F_SAT = nullptr;
        EdocTest::TearDown();
    }
    // The coupon's situation.
    QString situacao(int id = 10) { return scalar(QString("SELECT situacao FROM orvik_pdv.cupom WHERE id_cupom = %1").arg(id)); }
    // The manager's fields of an authorised coupon 10.
    static FakeManagerPDV::Campos autorizado(const QString &situacao = "AUTORIZADA", const QString &motivo = "Autorizado o uso")
    {
        // The chave field holds kChave even when a test registers these fields under another key,
        // as the offline test does. The XML comes wrapped in CDATA, so tests can check that the
        // wrapper is removed before it is stored or saved.
        return {{"nprotenvio", "150260000012345"}, {"chave", kChave},  {"cstat", "100"},
                {"xmotivo", motivo},              {"situacao", situacao}, {"envemail", "Sim"},
                {"email", "cliente@exemplo.com"}, {"dtAutorizacao", "19/12/2026 10:15:30"}, {"dtCancelamento", "19/12/2026 11:00:00"},
                {"nnf", "77"},                    {"serie", "1"},
                {"xmldestinatario", "<![CDATA[<nfeProc versao=\"4.00\"><NFe/></nfeProc>]]>"}};
    }
    // Gives each request as path plus query, such as "/a?b=1", with no question mark when the
    // query is empty. The list grows through the whole test, so callers that need one step's
    // requests compare counts.
    QStringList pedidos() const
    {
        QStringList p;
        for (const auto &r : peer.requests())
            p << r.path + (r.query.isEmpty() ? QString() : "?" + r.query);
        return p;
    }
    QStringList linhas() const { return log.Linhas(); }

    orvik::testing::FakeHttpPeer satPeer;
    FakeManagerPDV manager{peer};
    orvik::TRichLog log;
    ShellPDV shell;
    orvik::Shell *anterior = nullptr;
    TF_eDoc *janela = nullptr;
};
