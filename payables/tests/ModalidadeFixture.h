#pragma once
// The payment-instruction editor on the title editor: the paying banks of the
// tabs, stored instructions and the editor opened on a new or stored one.
#include "EditorTituloFixture.h"

#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace payables::testing {

// The tab's page shown on top, and whether it is the only one of the tab shown.
inline std::string pagina(QTabWidget *paginas)
{
    QStringList visiveis;
    for (int i = 0; i < paginas->count(); ++i)
        if (paginas->isTabVisible(i))
            visiveis << paginas->widget(i)->objectName();
    return (paginas->currentWidget()->objectName() + " of " + visiveis.join(',')).toStdString();
}

class ModalidadeTest : public EditorTituloTest {
protected:
    void SetUp() override
    {
        EditorTituloTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome, remessa_pagamento_eletronico, leiaute_pagfor) VALUES
  (1, 'Banco do Brasil', 'BB', 'CNAB', 'CNAB 240'), (33, 'Santander', 'Santander', 'CNAB', 'CNAB 240'),
  (237, 'Bradesco', 'Bradesco', 'PAGFOR', 'PAGFOR'), (341, 'Itaú', 'Itaú', 'CNAB', 'CNAB 240'),
  (399, 'HSBC', 'HSBC', 'CNAB', 'CNAB 240'), (409, 'Unibanco', 'Unibanco', 'CNAB', 'CNAB 240'),
  (756, 'Sicoob', 'Sicoob', 'CNAB', 'CNAB 240'), (104, 'Caixa', 'Caixa', NULL, 'CNAB 240'),
  (41, 'Banrisul', 'Banrisul', 'CNAB', 'CNAB 240'), (356, 'Real', 'Real', 'CNAB', 'CNAB 240'),
  (422, 'Safra', 'Safra', 'CNAB', 'CNAB 240'), (637, 'Sofisa', 'Sofisa', 'CNAB', 'CNAB 240'),
  (745, 'Citibank', 'Citibank', 'CNAB', 'CNAB 240');
)SQL");
    }

    // An instruction of `titulo` with `colunas` ("col, col" / "val, val").
    void instrucao(int id, int titulo, const QString &colunas, const QString &valores)
    {
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                            "sequencial_titulo_pagar, %1) VALUES (%2, %3, %4)")
                 .arg(colunas)
                 .arg(id)
                 .arg(titulo)
                 .arg(valores));
    }

    // The instruction editor over a new instruction (id 0) or instruction `id` of `titulo`.
    void editor(int titulo, int id, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade &)> &acao)
    {
        altera(titulo, [&](TF_Titulo_Pagar_Detalhe &e) {
            e.PageControl1->setCurrentWidget(e.TS_Modalidade);
            if (id) {
                ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", id));
            }
            ModalScript dialogo;
            dialogo.then([&](QDialog &d) {
                acao(static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(d));
                if (d.isVisible())
                    d.done(mrCancel);
            });
            usuario([&] { (id ? e.b_modifica_modalidade : e.b_adiciona_modalidade)->Click(); });
            EXPECT_EQ(dialogo.pendingHooks(), 0);
        });
    }
};

} // namespace payables::testing
