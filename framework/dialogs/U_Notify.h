#pragma once
// TF_Notify: composes e-mails to business entities and queues them in
// ORVIK.NOTIFICACAO / NOTIFICACAO_ANEXO, from which an outside sender delivers
// them. Interactive use:
//
//   auto *f = orvik::CreateForm<TF_Notify>(owner);
//   TListaObjetos<TEntidade> entidades;
//   TEntidade &e = entidades.Add("42", TEntidade{42});
//   e.adicionarTag("<NUMERO_TITULO>", "1234-1");
//   f->gerenciarNotificacoes(1, "ORVIK_VEN.ENTIDADE", &entidades, codigoEmpresa, true);
//   f->adicionarAnexo(anexo, 0);
//   f->ShowModal();
//
// Unattended: fill TNotificacoes and hand them to notificar().
#include "framework/dialogs/C_Notify.h"

#include <QPointer>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

// Objects kept in order under a text key, found by key without regard to case
// (the string list with objects the callers build).
template <class T>
class TListaObjetos {
public:
    T &Add(const QString &chave, T objeto)
    {
        m_itens.emplace_back(chave, std::move(objeto));
        return m_itens.back().second;
    }
    int IndexOf(const QString &chave) const
    {
        for (size_t i = 0; i < m_itens.size(); ++i)
            if (m_itens[i].first.compare(chave, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    T *Find(const QString &chave)
    {
        const int i = IndexOf(chave);
        return i < 0 ? nullptr : &m_itens[size_t(i)].second;
    }
    int Count() const { return int(m_itens.size()); }
    const QString &Chave(int i) const { return m_itens.at(size_t(i)).first; }
    T &operator[](int i) { return m_itens.at(size_t(i)).second; }
    const T &operator[](int i) const { return m_itens.at(size_t(i)).second; }
    void Delete(int i) { m_itens.erase(m_itens.begin() + i); }
    void Clear() { m_itens.clear(); }
    auto begin() { return m_itens.begin(); }
    auto end() { return m_itens.end(); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    std::vector<std::pair<QString, T>> m_itens;
};

// One template variable ("<LISTA_ANEXO>") and its value.
class TTag {
public:
    TTag() = default;
    TTag(QVariant variavel, QVariant valor) : variavel(std::move(variavel)), valor(std::move(valor)) {}
    QVariant variavel;
    QVariant valor;
};

// One recipient entity and its template variables, under each variable's text.
class TEntidade {
public:
    TEntidade() = default;
    explicit TEntidade(QVariant id) : idEntidade(std::move(id)) {}
    QVariant idEntidade;
    TListaObjetos<TTag> ListaTags;
    void adicionarTag(const TTag &tag);
    void adicionarTag(const QVariant &variavel, const QVariant &valor);
};

// One attachment. idEntidade 0: for every recipient; otherwise only for that entity.
class TAnexo {
public:
    QVariant nomeArquivo;     // without folder
    QVariant caminhoArquivo;  // full path
    QVariant tamanhoArquivo;  // size text
    QVariant idEntidade = 0;
};

// One queue row to write, with its attachments and its recipient's variables.
class TNotificacoes {
public:
    QVariant chave;
    QVariant tabela;
    QVariant remetente;
    QVariant destinatario;   // addresses separated by ";"
    QVariant assunto;
    QVariant mensagem;
    QVariant nome;           // the recipient's name
    QVariant codigoEmpresa;
    QVariant idProcesso;
    TListaObjetos<TAnexo> ListaAnexos;
    TEntidade Entidade;
};

class TF_PesquisaGlobal5;

class TF_Notify : public TCF_Notify {
    Q_OBJECT
public:
    explicit TF_Notify(QWidget *owner = nullptr);

    QVariant idProcesso;
    double codigoEmpresa = 0;
    QString vTabela;
    TListaObjetos<TNotificacoes> listaNotificacoes;
    TListaObjetos<TAnexo> listaAnexos;
    TListaObjetos<TEntidade> *ListaEntidades = nullptr;   // the caller's
    TNotificacoes *notificacoes = nullptr;

    // Prepares the window for a process (1 finance, 2 purchase), the table the
    // notifications concern, the recipients (kept, not copied) and the company.
    void gerenciarNotificacoes(double idTipoProcesso, const QString &tabela, TListaObjetos<TEntidade> *ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    // Adds a copy of the attachment for one entity (0: every recipient);
    // false, with a warning, when a file of that name is already attached.
    bool adicionarAnexo(const TAnexo &anexo, double idEntidade);
    // "1,5 Kb": the file's size for the attachment list.
    static QString getTamanhoArquivoFormatado(const QString &Caminho);
    // Queues each notification with its attachments, each in its own
    // transaction; shows what failed and goes on. False when any failed.
    bool notificar(TListaObjetos<TNotificacoes> &pListaNotificacoes);

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    virtual void btnEmailDestinatarioClick(QObject *Sender);
    virtual void btnLocalizarAssuntoClick(QObject *Sender);
    virtual void btnEnviarClick(QObject *Sender);
    virtual void btnAnexarArquivoClick(QObject *Sender);
    virtual void btnRemoverAnexoClick(QObject *Sender);
    virtual void lvAnexosDblClick(QObject *Sender);
    virtual void b_SelecionarTodosClick(QObject *Sender);
    virtual void b_DesmarcarTodosClick(QObject *Sender);
    virtual void b_InverterSelecaoClick(QObject *Sender);

    // Checks of an address: more than 7 characters, one "@", a ".", no "." or
    // "@" at either end or beside the "@", none of the forbidden characters.
    static bool ValidaEmail(const QString &email);
    static QString SubstituiVariavelMensagem(QString texto, const TEntidade &entidade);

protected:
    void alimentarGridDestinatario();
    void alimentarListaNotificacoes();
    bool validarListaDeEmail();
    void removerAnexo(const QString &nomeArquivo);
    static qint64 TamanhoArquivoBytes(const QString &caminho);
    void CadastraEmailsEntidade();
    bool ExisteDestinatarioSelecionado();

private:
    // "FI" for process 1, "CP" for 2, `outro` otherwise.
    QString tipoEmailProcesso(const QString &outro) const;
    void listaAnexo(const TAnexo &anexo);
    QVariant pesquisa(const QString &sql, int resultField, int defaultField, const QVariantMap &valores);
    // The lookup dialog this window created because the library had none.
    QPointer<TF_PesquisaGlobal5> m_pesquisaPropria;
    void marcaDestinatarios(const std::function<int(int atual)> &novo);
};
