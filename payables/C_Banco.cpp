/*
 * Builds the bank list form, which reads banks joined to their current account and writes back the
 * bank table alone. One shared list of cheque layout columns feeds the select, the insert and the
 * update, so the three statements cannot drift apart on those columns. The constructor sets the
 * statements on the inherited query and update object, then attaches a read-only grid to the
 * inherited data source.
 */
#include "payables/C_Banco.h"

#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

const QStringList &TCF_Banco::ColunasCheque()
{
    // Built once, on the first call; the returned reference stays valid until the program ends.
    static const QStringList colunas = [] {
        QStringList c{"QUANTIDADE_LINHAS", "LARGURA", "IMPRESSAO_OITAVOS", "QUANTIDADE_CHEQUES"};
        for (const char *parte : {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO"}) {
            const QString p = QLatin1String(parte);
            // Each part adds one line and three column positions, the first cheque's without a
            // suffix: VALOR gives LINHA_VALOR, COLUNA_VALOR, COLUNA_VALOR_CHEQUE2 and
            // COLUNA_VALOR_CHEQUE3. With the four general columns the list holds 4 + 6 * 4 = 28
            // names.
            c << "LINHA_" + p << "COLUNA_" + p << "COLUNA_" + p + "_CHEQUE2" << "COLUNA_" + p + "_CHEQUE3";
        }
        return c;
    }();
    return colunas;
}

TCF_Banco::TCF_Banco(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_Banco");
    resize(560, 420);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Banco"));

    // The text before %1 qualifies the first cheque column and the ", B." separator the others.
    // The left join keeps banks that have no current account.
    MainTable->SQL.SetText(QStringLiteral("SELECT * FROM (\n"
                                          "SELECT /*PRG #4044*/ B.CODIGO_BANCO, B.NOME, B.HOME_PAGE, B.TAXA, B.ENDERECO,\n"
                                          "       B.CIDADE, B.CEP, B.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_GARANTIDA,\n"
                                          "       B.INCIDE_FLUXO, B.SEQUENCIAL_CONTA_COBRANCA, B.PROCEDURE_IMPRIME_BOLETO,\n"
                                          "       B.%1,\n"
                                          "       C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE\n"
                                          "  FROM ORVIK_FIN.BANCO B\n"
                                          "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C\n"
                                          "    ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
                                          ") BANCO\n"
                                          "/* Clausula WHERE */\n"
                                          "/* Clausula ORDER BY */\n"
                                          "ORDER BY CODIGO_BANCO")
                               .arg(ColunasCheque().join(QStringLiteral(", B."))));
    // The bank's own columns; a cheque position left empty is stored as 0 and
    // an empty count as one cheque per sheet, by the update too (a new bank
    // saved before a dialog is saved again from the same empty row). The
    // insert names the bank by its name.
    QStringList colunas{"CODIGO_BANCO", "NOME", "HOME_PAGE", "SEQUENCIAL_CONTA_CORRENTE", "PROCEDURE_IMPRIME_BOLETO"};
    colunas << ColunasCheque();
    QStringList valores, atribuicoes;
    for (const QString &c : colunas) {
        const QString padrao = c == QLatin1String("QUANTIDADE_CHEQUES") ? QStringLiteral("1") : QStringLiteral("0");
        // Appended in step with colunas, since the insert pairs names and values by position.
        // LARGURA gives COALESCE(:LARGURA, 0), while NOME stays :NOME and can be stored as null.
        valores << (ColunasCheque().contains(c) ? "COALESCE(:" + c + ", " + padrao + ")" : ":" + c);
        atribuicoes << c + " = " + valores.last();
    }
    // DESCRICAO comes first in the names, so its value must come first too; a null name is stored
    // there as empty text.
    UPD_MainTable->InsertSQL.SetText("INSERT INTO ORVIK_FIN.BANCO (DESCRICAO, " + colunas.join(", ") +
                                     ")\nVALUES (COALESCE(:NOME, ''), " + valores.join(", ") + ")");
    // The OLD_ value finds the row even when the edit changes CODIGO_BANCO itself.
    UPD_MainTable->ModifySQL.SetText("UPDATE ORVIK_FIN.BANCO SET " + atribuicoes.join(",\n  ") +
                                     "\nWHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
    UPD_MainTable->DeleteSQL.SetText(QStringLiteral("DELETE FROM ORVIK_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("CODIGO_BANCO", QString(), 70), kit.Context(), QT_TR_NOOP("Código"));
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("NOME", QString(), 260), kit.Context(), QT_TR_NOOP("Nome"));
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("HOME_PAGE", QString(), 180), kit.Context(), QT_TR_NOOP("Home Page"));
    Grid = DBGrid1;
    // The cast is unchecked, so the inherited layout must be a QVBoxLayout; stretch 1 lets the
    // grid take the spare height.
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);
    B_Filtro->hide();
    Filtro1->setVisible(false);
}
