#pragma once
// TF_Titulo_Pagar_Detalhe_Anexos: one attachment of a payable title, created
// once by the title editor over its Q_TituloPagarAnexos (opened with
// NovoRegistro / AlteraRegistro; in the returns wizard's mode the editor puts
// the row in insert or edit itself). The row holds the file's name and
// description; the bytes of a file chosen in this showing are written right
// after the row is stored, so changing only the description keeps them.
//
// TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada lists a note's attachments and
// those of the titles tied to it (MostraAnexosNota). A click on a file name in
// either list opens a private copy of the file (AbreAnexo).
#include "payables/C_Titulo_Pagar_Detalhe_Anexos.h"

#include <QVariant>

class TF_Titulo_Pagar_Detalhe;

namespace payables {
// Writes the stored bytes of attachment `id` (TIPO 'T' a title's, 'N' a
// note's) under its file name without any folder part into a folder of its
// own, readable by the user only, and hands it to the shell. The copies go
// when the library unloads. Answers the path opened.
QString AbreAnexo(const QString &tipo, const QVariant &id);
} // namespace payables

class TF_Titulo_Pagar_Detalhe_Anexos : public TCF_Titulo_Pagar_Detalhe_Anexos {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe *editor);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;

    TF_Titulo_Pagar_Detalhe *Editor;
    // The full path of the file chosen in this showing; empty when none.
    QString arquivoAnexado;

    void FormShow(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;
    virtual void b_ArquivoClick(QObject *Sender);

    virtual void Q_TituloPagarAnexosBeforePost(orvik::Query &DataSet);
    virtual void Q_TituloPagarAnexosAfterPost(orvik::Query &DataSet);
    virtual void Q_TituloPagarAnexosAfterInsert(orvik::Query &DataSet);
};

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget *owner = nullptr);

    // Lists the attachments of note `nota`, or warns that it has none.
    static void MostraAnexosNota(QWidget *owner, const QVariant &nota);
};
