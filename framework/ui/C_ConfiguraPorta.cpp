/*
 * Builds the serial port dialog in its constructor: a titled panel whose rows each hold one combo
 * box, with fixed choices for all but the port. Parity and flow control are words rather than
 * numbers, so their choices are marked for translation and given to the box both translated and as
 * source texts with their context.
 */
#include "framework/ui/C_ConfiguraPorta.h"

#include "framework/ui/ComboBox.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

TCF_ConfiguraPorta::TCF_ConfiguraPorta(QWidget *owner) : TFilter5(owner)
{
    setObjectName("F_ConfiguraPorta");
    resize(340, 240);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Configuração da Porta"));
    auto *corpo = kit.Make<QWidget>(this, "Panel_Porta");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Porta")).Add(cbPorta, "cbPorta", 200);
    // No items are filled in here; being editable, the box also takes a typed name.
    cbPorta->setEditable(true);
    r.Row(QT_TR_NOOP("Velocidade")).Add(cbVelocidade, "cbVelocidade", 120);
    cbVelocidade->SetItems({"1200", "2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"});
    r.Row(QT_TR_NOOP("Bits de dados")).Add(cbBitsDados, "cbBitsDados", 120);
    cbBitsDados->SetItems({"5", "6", "7", "8"});
    r.Row(QT_TR_NOOP("Paridade")).Add(cbParidade, "cbParidade", 120);
    const std::vector<const char *> paridade = {QT_TR_NOOP("Nenhuma"), QT_TR_NOOP("Par"), QT_TR_NOOP("Ímpar"),
                                                QT_TR_NOOP("Marca"), QT_TR_NOOP("Espaço")};
    // Both calls take the same vector, so translated items and source captions keep the same order
    // and count.
    cbParidade->SetItems(TranslateAll(kit.Context(), paridade));
    SetItemCaptions(cbParidade, kit.Context(), paridade);
    r.Row(QT_TR_NOOP("Bits de parada")).Add(cbBitsParada, "cbBitsParada", 120);
    cbBitsParada->SetItems({"1", "1,5", "2"});
    r.Row(QT_TR_NOOP("Controle de fluxo")).Add(cbControleFluxo, "cbControleFluxo", 120);
    const std::vector<const char *> fluxo = {QT_TR_NOOP("Nenhum"), QT_TR_NOOP("Hardware"), QT_TR_NOOP("Software")};
    cbControleFluxo->SetItems(TranslateAll(kit.Context(), fluxo));
    SetItemCaptions(cbControleFluxo, kit.Context(), fluxo);
    r.End();
}
