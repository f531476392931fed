#pragma once
// Fixture of the window's CT-e operations: company 1 in Mato Grosso do Sul
// with the manager at a fake on 127.0.0.1, CT-e categories (one emitted
// outside the system, one typed by hand), parties with billing addresses, and
// helpers for CT-e rows, the lists, the selection and the manager's requests.
#include "edoc/tests/EdocTest.h"
#include "edoc/tests/FakeManager.h"
#include "edoc/window/U_eDoc.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/U_Global_Form5.h"

#include <QTabWidget>

class JanelaCTe : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        parametrosManager();
        exec("UPDATE orvik_nfe.parametros SET versao_modal_cte = '4.00', edoc_motivos_contingencia = "
             "'Falha de comunicação;Sefaz fora do ar' WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2)");
        exec("UPDATE orvik_fis.empresa SET cidade = 'Campo Grande' WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik_mat.estado (uf, nome, codigo_orgao_sefaz, fuso) VALUES ('MS', 'Mato Grosso do Sul', 50, "
             "'-04:00'), ('SP', 'São Paulo', 35, '-03:00')");
        exec("INSERT INTO orvik_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema, "
             "documento_manual) VALUES (1, 'Frete', 0, 0), (2, 'Frete de terceiros', 1, 0), (3, 'Frete manual', 0, 1)");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (5, 'Fazenda Boa Vista', "
             "'11.111.111/0001-11'), (6, 'Atacado Central', '22.222.222/0001-22'), (7, 'Outra Transportadora', "
             "'33.333.333/0001-33')");
        exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (5, 'FA', 'fazenda@bv.com'), "
             "(6, 'FA', 'compras@atacado.com'), (6, 'FA', 'fiscal@atacado.com'), (6, 'CO', 'vendas@atacado.com')");
        w = orvik::CreateForm<TF_eDoc>();
        w->configurarParametrosEDoc(QVariant());
    }
    void TearDown() override
    {
        if (w)
            w->Free();
        EdocTest::TearDown();
    }

    // The access key of CT-e `id` (unique per id).
    static QString chave(int id) { return QStringLiteral("502612123456780001905700100000%1").arg(id, 14, 10, QChar(u'0')); }

    // A closed road CT-e of company 1 from sender 5 to receiver 6.
    void cte(int id, int numero, const QString &situacao, int fechado = 1, int categoria = 1)
    {
        exec(QString("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, chave_acesso, "
                     "fechado, id_categoria_cte, data_emissao, id_entidade_remetente, id_entidade_recebedor, "
                     "tomador_papel, valor_prestacao_servico_total) VALUES (%1, 1, %2, '1', '%3', '%4', %5, %6, "
                     "LOCALTIMESTAMP(0), 5, 6, 0, 1500)")
                 .arg(id)
                 .arg(numero)
                 .arg(situacao, chave(id))
                 .arg(fechado)
                 .arg(categoria));
    }
    // The window's stand-alone CT-e tab on the CT-e given (its entry, shown
    // and closed again).
    void abrirCTe(std::initializer_list<int> ids)
    {
        LimpaClausulaIn(15);
        for (int id : ids)
            InsereClausulaIn(15, id);
        orvik::ModalScript modal;
        modal.thenClose(orvik::mrCancel);
        w->gerenciarCTe();
    }
    // Scratch key 1 as a selection leaves it, Q_CTeSelecionado reopened.
    orvik::Query &selecionados(std::initializer_list<int> ids)
    {
        LimpaClausulaIn(1);
        for (int id : ids)
            InsereClausulaIn(1, id);
        w->Q_CTeSelecionado->Close();
        w->Q_CTeSelecionado->Open();
        return *w->Q_CTeSelecionado;
    }
    QString situacao(int id)
    {
        return scalar(QString("SELECT COALESCE(situacao, '') FROM orvik_fis.cte WHERE id_cte = %1").arg(id));
    }
    // The requests of one CT-e operation ("envia", "resolve", ...).
    QList<orvik::testing::FakeRequest> pedidos(const QString &operacao) const
    {
        QList<orvik::testing::FakeRequest> lista;
        for (const auto &r : peer.requests())
            if (r.path == QStringLiteral("/ManagerAPIWeb/cte/") + operacao)
                lista << r;
        return lista;
    }
    // Of those, the ones about one access key (its form field or query).
    int pedidosDaChave(const QString &operacao, const QString &chaveCTe) const
    {
        int n = 0;
        for (const auto &r : pedidos(operacao))
            n += FakeManager::formulario(r.body).value(QStringLiteral("chaveNota")) == chaveCTe ||
                 r.query.contains(chaveCTe);
        return n;
    }
    QStringList log() const { return w->RichProgresso->Linhas(); }

    FakeManager manager{peer};
    TF_eDoc *w = nullptr;
};
