/*
 * Builds a read-only grid of the payable titles that belong to one incoming note, with the open
 * and paid amounts worked out by the database. The constructor creates the query with its data
 * source, binds the grid to them and adds the columns. It opens nothing: SEQUENCIAL_NOTA_ENTRADA
 * has to be set and the query opened before rows appear. The SELECT unites two ways of belonging
 * to a note, the key carried by the title and a due date that points to the title.
 */
#include "payables/C_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QLayout>

using namespace orvik;

namespace {

// The titles that carry the note's key and are tied to no note's due dates,
// and the titles tied to the note's due dates.
const char *const kVencimentos =
    "SELECT /*PRG #4043*/ X.* FROM (\n"
    "SELECT CASE T.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'\n"
    "         WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'\n"
    "         WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END ORIGEM,\n"
    "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE, T.NUMERO_TITULO,\n"
    "       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,\n"
    "       PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,\n"
    "       PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO\n"
    "  FROM ORVIK_FIN.TITULO_PAGAR T\n"
    "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA V\n"
    "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION\n"
    "SELECT CASE T.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'\n"
    "         WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'\n"
    "         WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END,\n"
    "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO,\n"
    "       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,\n"
    "       PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR),\n"
    "       PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR)\n"
    "  FROM ORVIK_FIN.TITULO_PAGAR T\n"
    "  JOIN ORVIK_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X\n"
    " ORDER BY X.DATA_EMISSAO, X.DATA_VENCIMENTO";

} // namespace

// A title with this note's key but tied to another note's due date is left out by the NOT EXISTS
// of the first half, and the second half lists it under that other note.
TCF_Titulo_Pagar_Vencimentos_Notas_Entrada::TCF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName("F_Titulo_Pagar_Vencimentos_Notas_Entrada");
    resize(900, 380);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Vencimentos da Nota de Entrada"));
    // UNION drops equal rows, so a title tied to two due dates of the note is listed once. The
    // text is decoded as UTF-8 because labels such as "Previsões" carry accents. This call also
    // fills DS_VencimentosNotaEntrada, which the grid needs next.
    Q_VencimentosNotaEntrada =
        kit.NewQuery("Q_VencimentosNotaEntrada", QString::fromUtf8(kVencimentos), &DS_VencimentosNotaEntrada);
    cxGrid1 = kit.Grid(this, "cxGrid1", TV_Vencimentos, "TV_Vencimentos", DS_VencimentosNotaEntrada);
    // Shows the label the CASE gives to the origin letter; a letter outside its list gives null.
    kit.Column(TV_Vencimentos, "TV_VencimentosORIGEM", "ORIGEM", QT_TR_NOOP("Origem"), 130);
    kit.Column(TV_Vencimentos, "TV_VencimentosCHAVE", "SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Chave"), 70);
    kit.Column(TV_Vencimentos, "TV_VencimentosESPECIE", "CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 70);
    kit.Column(TV_Vencimentos, "TV_VencimentosNUMERO", "NUMERO_TITULO", QT_TR_NOOP("Número Título"), 120);
    kit.Column(TV_Vencimentos, "TV_VencimentosEMISSAO", "DATA_EMISSAO", QT_TR_NOOP("Emissão"), 90);
    kit.Column(TV_Vencimentos, "TV_VencimentosVENCIMENTO", "DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90);
    kit.Column(TV_Vencimentos, "TV_VencimentosVALOR", "VALOR", QT_TR_NOOP("Valor"), 100);
    kit.Column(TV_Vencimentos, "TV_VencimentosABERTO", "VALOR_ABERTO", QT_TR_NOOP("Aberto"), 100);
    kit.Column(TV_Vencimentos, "TV_VencimentosLIQUIDADO", "VALOR_LIQUIDADO", QT_TR_NOOP("Liquidado"), 100);
    // The rows come from a UNION with computed amounts, so there is no single stored row behind a
    // cell to edit.
    TV_Vencimentos->SetEditing(false);
    layout()->addWidget(cxGrid1);
}
