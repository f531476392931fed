#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"

#include <QGroupBox>

using namespace orvik;

TF_Nota_Avulsa_Detalhe *F_Nota_Avulsa_Detalhe = nullptr;

TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(QWidget *owner) : TCF_Nota_Avulsa_Detalhe(owner)
{
    DBEdit17->OnEnter = [this](QObject *) { DBEdit17Enter(); };
    DBEdit17->OnExit = [this](QObject *) { DBEdit17Exit(); };
}

TF_Nota_Avulsa &TF_Nota_Avulsa_Detalhe::Lista() const
{
    auto *lista = qobject_cast<TF_Nota_Avulsa *>(parentWidget());
    if (!lista)
        throw Error(QStringLiteral("TF_Nota_Avulsa_Detalhe: created without its list"));
    return *lista;
}

void TF_Nota_Avulsa_Detalhe::Grava()
{
    Database &db = *MainTable->GetDatabase();
    Transaction tx(db);
    TCF_Nota_Avulsa_Detalhe::Grava();
    if (tx.Active() && db.InTransaction())
        tx.Commit();
}

void TF_Nota_Avulsa_Detalhe::FormShow(QObject *Sender)
{
    TCF_Nota_Avulsa_Detalhe::FormShow(Sender);
    LeCategoria();
    m_categoriaAoEntrar = Lista().Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
}

void TF_Nota_Avulsa_Detalhe::LeCategoria()
{
    const QVariantMap c = SelectRow("SELECT COALESCE(NOTA_SERVICO_ELETRONICA, 0) AS NOTA_SERVICO_ELETRONICA,\n"
                                    "       COALESCE(NFE_PRODUTOR_RURAL, 0) AS NFE_PRODUTOR_RURAL,\n"
                                    "       COALESCE(NOTA_COMPLEMENTO, 0) AS NOTA_COMPLEMENTO,\n"
                                    "       COALESCE(REFERENCIA_CUPOM_FISCAL, 0) AS REFERENCIA_CUPOM_FISCAL,\n"
                                    "       COALESCE(EXPORTACAO, 0) AS EXPORTACAO\n"
                                    "  FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                                    {{"C", Lista().Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    NOTA_SERVICO_ELETRONICA = c.value("NOTA_SERVICO_ELETRONICA").toDouble();
    NFE_PRODUTOR_RURAL = c.value("NFE_PRODUTOR_RURAL").toDouble();
    vCategoria = c.value("NFE_PRODUTOR_RURAL").toInt();
    PainelNotaReferencia->setVisible(c.value("NOTA_COMPLEMENTO").toInt() == 1);
    PainelCupomFiscal->setVisible(c.value("REFERENCIA_CUPOM_FISCAL").toInt() == 1);
    pnlEmbarque->setVisible(c.value("EXPORTACAO").toInt() == 1);
}

void TF_Nota_Avulsa_Detalhe::DBEdit17Enter()
{
    m_categoriaAoEntrar = Lista().Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
}

void TF_Nota_Avulsa_Detalhe::DBEdit17Exit()
{
    Query &q = *Lista().Q_Nota_Saida;
    const QVariant categoria = q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
    const bool nova = q.State() == DataSetState::Insert;
    const bool mudou = q.State() == DataSetState::Edit && categoria != m_categoriaAoEntrar;
    if (!nova && !mudou)
        return;
    LeCategoria();
    if (categoria.isNull())
        return;
    m_categoriaAoEntrar = categoria;
    // The calling contract of the list's numbering: by the category's fiscal validity.
    const bool semValidade = SelectValue("SELECT COALESCE(GERA_DOC_SEM_VALIDADE_FISCAL, 0) FROM ORVIK_VEN.CATEGORIA_PEDIDO\n"
                                         " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                                         {{"C", categoria}})
                                 .toInt() == 1;
    if (semValidade)
        F_Nota_Avulsa->ValidarCategoria_SemValidacao();
    else
        F_Nota_Avulsa->ValidarCategoria_ComValidacao();
}

void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora()
{
    for (TDBEdit *e : {DBEdit_SEQUENCIAL_TRANSPORTADORA, DBEdit_ESPECIE_VOLUMES, DBEdit_QUANTIDADE_VOLUMES,
                       DBEdit_PESO_LIQUIDO, DBEdit_PESO_BRUTO, DBEdit_PLACA_VEICULO, DBEdit_UF_PLACA}) {
        e->setEnabled(true);
        e->setReadOnly(false);
    }
    B_Transportadora->setEnabled(true);
    Query &q = *Lista().Q_Nota_Saida;
    for (const char *c : {"SEQUENCIAL_TRANSPORTADORA", "ESPECIE_VOLUMES", "QUANTIDADE_VOLUMES", "PESO_LIQUIDO",
                          "PESO_BRUTO", "PLACA_VEICULO", "UF_PLACA"})
        q.FieldByName(QLatin1String(c)).ReadOnly = false;
}

bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema() const
{
    return SelectValue("SELECT COALESCE(NFE_TRANSMITIDA_FORA_SISTEMA, 0) FROM ORVIK_VEN.CATEGORIA_PEDIDO\n"
                       " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                       {{"C", Lista().Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}})
               .toInt() == 1;
}
