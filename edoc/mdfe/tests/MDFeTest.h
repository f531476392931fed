#pragma once
// Fixture of the manifest tests: the window on company 1 with its manager at
// the fake peer, an issuer with its address, three cities and the manifest
// writers below (a complete road manifest, documents, a bare one).
#include "edoc/tests/EdocTest.h"
#include "edoc/tests/FakeManager.h"
#include "edoc/window/U_eDoc.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"

#include <QString>

inline const char *const kChaveMDFe = "50261212345678000190580010000000711000000710";

class MDFeTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        database().Execute(QStringLiteral("SET TIME ZONE 'America/Campo_Grande'"));
        parametrosManager();
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, identificacao_ambiente_nfe, versao_processo_emissao_nfe) "
             "VALUES (1, 2, 'ORVIK 1.0')");
        exec("UPDATE orvik_nfe.parametros SET resp_tecnico_cnpj = '99888777000166', resp_tecnico_contato = 'Suporte', "
             "resp_tecnico_email = 'suporte@sistema.com', resp_tecnico_fone = '6733334444', id_csrt_resp_tecnico = 7, "
             "csrt_resp_tecnico = '" + orvik::Encrypt("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") +
             "', envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 1");
        exec("UPDATE orvik_fis.empresa SET cidade = 'Campo Grande', endereco = 'Rodovia BR 163', numero = 'KM 5', "
             "bairro = 'Zona Rural', cep = '79.000-000', fone = '(67) 3333-0000', inscricao_estadual = '28.123.456-7', "
             "nome_fantasia = 'Frigo', email_financeiro = 'fiscal@frigo.com' WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
             "(1, 'Campo Grande', 'MS', 5002704), (2, 'Goiânia', 'GO', 5208707), (3, 'São Paulo', 'SP', 3550308)");
        exec("INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) VALUES (1, '01', '0102.29.90')");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj) VALUES "
             "(5, 'Contratante Frete', 'J', '11.111.111/0001-11'), (6, 'João Motorista', 'F', '123.456.789-09')");
        janela = orvik::CreateForm<TF_eDoc>();
    }
    void TearDown() override
    {
        if (janela)
            janela->Free();
        EdocTest::TearDown();
    }

    // A manifest in typing, closed for emission: Campo Grande (MS) to Goiânia
    // (GO) with the traction vehicle only.
    void manifesto(int id, const QString &chave = kChaveMDFe, const char *situacao = "D", int numero = 71)
    {
        exec(QString("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao_mdfe, "
                     "situacao_fechamento, chave_acesso, tipo_emitente, tipo_transportador, modalidade_transporte, "
                     "data_emissao, uf_carregamento_inicial, uf_descarregamento_final, total_quantidade_cte, "
                     "total_quantidade_nfe, total_valor_mercadoria_transp, total_unidade_medida_carga, "
                     "total_peso_bruto_carga, tipo_carga, produto_predominante, id_classificacao_fiscal, cep_inicial, "
                     "cep_final, rntrc, usuario_criacao) VALUES (%1, 1, %4, 1, '%3', 'F', %2, 2, 'ETC', 1, "
                     "'2026-12-18 09:30:00', 'MS', 'GO', 0, 2, 51000.5, '01', 1234.5, 5, 'BOVINOS VIVOS', 1, "
                     "'79.100-000', '74.000-000', '1234567', 'operador')")
                 .arg(id)
                 .arg(chave.isEmpty() ? QStringLiteral("NULL") : u'\'' + chave + u'\'')
                 .arg(QLatin1String(situacao))
                 .arg(numero));
        exec(QString("INSERT INTO orvik_fis.mdfe_veiculo (id_mdfe, ordem, codigo, placa, tara, capacidade_kg, "
                     "capacidade_m3, tipo_rodado, tipo_carroceria, uf) VALUES "
                     "(%1, 1, 'CAV1', 'AAA1B11', 8000, 30000, 90, '03', '02', 'MS')")
                 .arg(id));
    }

    // One row of a manifest's documents: model type 1 CT-e, 2 CT, 3 NF-e,
    // 4 NF, unloading in the city given.
    void documento(int id_mdfe, int modelo, int cidade, const QString &colunas, const QString &valores)
    {
        exec(QString("INSERT INTO orvik_fis.mdfe_documento (id_mdfe, modelo_tipo, municipio_descarregamento_id%1) "
                     "VALUES (%2, %3, %4%5)")
                 .arg(colunas.isEmpty() ? QString() : u',' + colunas)
                 .arg(id_mdfe)
                 .arg(modelo)
                 .arg(cidade)
                 .arg(valores.isEmpty() ? QString() : u',' + valores));
    }

    // Switches a technical note on for the manifests (from 2021-06-01).
    void notaTecnica(const char *codigo, const char *versao)
    {
        exec(QString("INSERT INTO orvik_pdv.vigencia_nota_tecnica (codigo_nota_tecnica, codigo_empresa, "
                     "modelo_documento, versao, ambiente, data_vigencia) VALUES ('%1', NULL, '58', '%2', 'P', "
                     "'2021-06-01')")
                 .arg(QLatin1String(codigo), QLatin1String(versao)));
    }

    // The manifests in the list (key 16, every row ticked) and, ticked, the selection.
    orvik::Query &lista(std::initializer_list<int> ids)
    {
        LimpaClausulaIn(16);
        for (int id : ids)
            InsereClausulaIn(16, id);
        janela->Q_MDFe->Close();
        janela->Q_MDFe->Open();
        return *janela->Q_MDFe;
    }
    orvik::Query &selecao(std::initializer_list<int> ids)
    {
        lista(ids);
        return *janela->selecionarMDFe();
    }
    // The requests the manager received on a path.
    QList<orvik::testing::FakeRequest> pedidosDe(const QString &caminho) const
    {
        QList<orvik::testing::FakeRequest> r;
        for (const auto &p : peer.requests())
            if (p.path.endsWith(caminho))
                r << p;
        return r;
    }
    // A column (or an expression over the columns) of a manifest, as text.
    QString campo(int id, const char *coluna)
    {
        return scalar(QString("SELECT COALESCE(CAST(%1 AS varchar), '') FROM orvik_fis.mdfe WHERE id_mdfe = %2")
                          .arg(QLatin1String(coluna))
                          .arg(id));
    }

    TF_eDoc *janela = nullptr;
    FakeManager manager{peer};
};
