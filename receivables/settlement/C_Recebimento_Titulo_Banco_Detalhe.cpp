/*
 * Builds the editing page for one settlement line in a single constructor. FormKit creates the
 * widgets and FormRows places them row by row in one panel, while each bound control works on a
 * column of the recebimento source. The gross/net radios, lookup buttons and account description
 * labels get no behaviour here, so the class built on top has to connect and fill them.
 */
#include "receivables/settlement/C_Recebimento_Titulo_Banco_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>

using namespace orvik;

TCF_Recebimento_Titulo_Banco_Detalhe::TCF_Recebimento_Titulo_Banco_Detalhe(QWidget *owner, DataSource *recebimento)
    : TF_DetailGrid2(owner), DS_Recebimento_Titulo(recebimento)
{
    setObjectName("F_Recebimento_Titulo_Banco_Detalhe");
    resize(640, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Recebimento Título"));
    // Captures the source pointer by value, so each row names just its column: campo("VALOR")
    // yields Bind{recebimento, "VALOR"}.
    auto campo = [recebimento](const char *nome) { return Bind{recebimento, QLatin1String(nome)}; };
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Espécie")).Add(DBText_Especie, "DBText_Especie", campo("CODIGO_ESPECIE"), 120);
    r.Row(QT_TR_NOOP("Título")).Add(DBText_Titulo, "DBText_Titulo", campo("NUMERO_TITULO"), 160);
    r.Row(QT_TR_NOOP("Vencimento")).Add(DBText_Vencimento, "DBText_Vencimento", campo("DATA_VENCIMENTO"), 120);
    r.Row(QT_TR_NOOP("Valor")).Add(DBText_Valor, "DBText_Valor", campo("VALOR"), 120);
    r.Row(QT_TR_NOOP("Valor em Aberto")).Add(DBText_ValorAberto, "DBText_ValorAberto", campo("VALOR_ABERTO"), 120);
    // Created ahead of their rows because Widget() places a control that already exists. Both
    // share painel as parent, which is what makes Qt treat them as exclusive: checking one clears
    // the other.
    Radio_Bruto = kit.Make<QRadioButton>(painel, "Radio_Bruto");
    kit.Caption(Radio_Bruto, QT_TR_NOOP("&Bruto"));
    Radio_Liquido = kit.Make<QRadioButton>(painel, "Radio_Liquido");
    kit.Caption(Radio_Liquido, QT_TR_NOOP("&Líquido"));
    r.Row().Widget(Radio_Bruto).Add(DBEdit1, "DBEdit1", campo("VALOR_BRUTO"), 120);
    r.Row().Widget(Radio_Liquido).Add(DBEdit6, "DBEdit6", campo("VALOR_LIQUIDO"), 120);
    r.Row(QT_TR_NOOP("Acréscimo"))
        .Add(DBEdit7, "DBEdit7", campo("ACRESCIMO1"), 120)
        .Add(DBEdit8, "DBEdit8", campo("ACRESCIMO2"), 120);
    r.Row(QT_TR_NOOP("Desconto"))
        .Add(DBEdit9, "DBEdit9", campo("DESCONTO1"), 120)
        .Add(DBEdit10, "DBEdit10", campo("DESCONTO2"), 120);
    // Label_CA1 is given no Bind, unlike the account code beside it, so its text must be set by
    // code. The next three account rows follow the same pattern.
    r.Row(QT_TR_NOOP("Conta Acréscimo 1"))
        .Add(DBEdit11, "DBEdit11", campo("CONTA_CA1"), 120)
        .Lookup(b_ca1, "b_ca1")
        .Add(Label_CA1, "Label_CA1");
    r.Row(QT_TR_NOOP("Conta Acréscimo 2"))
        .Add(DBEdit12, "DBEdit12", campo("CONTA_CA2"), 120)
        .Lookup(b_ca2, "b_ca2")
        .Add(Label_CA2, "Label_CA2");
    r.Row(QT_TR_NOOP("Conta Desconto 1"))
        .Add(DBEdit13, "DBEdit13", campo("CONTA_CD1"), 120)
        .Lookup(b_cd1, "b_cd1")
        .Add(Label_CD1, "Label_CD1");
    r.Row(QT_TR_NOOP("Conta Desconto 2"))
        .Add(DBEdit14, "DBEdit14", campo("CONTA_CD2"), 120)
        .Lookup(b_cd2, "b_cd2")
        .Add(Label_CD2, "Label_CD2");
    r.Row(QT_TR_NOOP("Data")).Add(AdrockDBDateTimeEdit1, "AdrockDBDateTimeEdit1", campo("DATA"), 120);
    r.Row(QT_TR_NOOP("Observações")).Add(DBMemo1, "DBMemo1", campo("OBSERVACAO")).Grow();
    // Gross is the starting choice. Nothing is connected yet, so a handler attached after this
    // constructor does not see this first toggle.
    Radio_Bruto->setChecked(true);
}
