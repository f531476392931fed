/* Stand-in for the outside traceability library: envioXML(url, xml, user,
   password) posts the order XML to the service's LeitorCarnesWS operation
   "xml" (document/literal SOAP 1.1, UTF-8) and answers the service's result
   text, or "FALHA: " and the reason; never an empty answer. The user goes as
   the operation's codigoEmpresa; the namespace is ORVIK_SAFETRACE_NAMESPACE. Texts in and out
   are Windows-1252; the answer belongs to the library until the next call. */
#include <curl/curl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
#define EXPORTA __declspec(dllexport)
#else
#define EXPORTA __attribute__((visibility("default")))
#endif

/* A growing byte buffer. {0} is a valid empty one, with dados NULL until the first append. tamanho
   leaves out the closing zero byte, and whoever declares the buffer frees dados. */
typedef struct {
    char *dados;
    size_t tamanho;
} Texto;

/* Grows by n plus one byte for the terminator, so dados can always be read as a C string.
   Appending zero bytes still allocates and gives "". If memory runs out, the old text stays as it
   was and the piece is left out. s must not point into t->dados, which realloc may move. */
static void acrescenta(Texto *t, const char *s, size_t n)
{
    char *novo = realloc(t->dados, t->tamanho + n + 1);
    if (!novo)
        return;
    t->dados = novo;
    memcpy(t->dados + t->tamanho, s, n);
    t->tamanho += n;
    t->dados[t->tamanho] = 0;
}

static void acrescentaTexto(Texto *t, const char *s) { acrescenta(t, s, strlen(s)); }

/* Windows-1252 code points of 0x80-0x9F (0 where the code page has none). */
static const unsigned short kCp1252[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

/* Three bytes are enough, since no code point of the Windows-1252 table goes above 0xFFFF. The
   euro sign 0x20AC becomes E2 82 AC. */
static void utf8(Texto *t, unsigned cp)
{
    char b[4];
    if (cp < 0x80) {
        b[0] = (char)cp;
        acrescenta(t, b, 1);
    } else if (cp < 0x800) {
        b[0] = (char)(0xC0 | (cp >> 6));
        b[1] = (char)(0x80 | (cp & 0x3F));
        acrescenta(t, b, 2);
    } else {
        b[0] = (char)(0xE0 | (cp >> 12));
        b[1] = (char)(0x80 | ((cp >> 6) & 0x3F));
        b[2] = (char)(0x80 | (cp & 0x3F));
        acrescenta(t, b, 3);
    }
}

/* A Windows-1252 text as UTF-8, escaped for XML content when `escapa`. */
static void deCp1252(Texto *t, const char *s, int escapa)
{
    /* Read as unsigned char because plain char may be signed, and bytes from 0x80 up would then be
       negative and miss the table test below. */
    for (const unsigned char *p = (const unsigned char *)s; *p; ++p) {
        unsigned cp = *p;
        /* Only 0x80 to 0x9F need the table: 0x80 gives 0x20AC, and the unassigned 0x81 gives '?'.
           From 0xA0 up the byte already equals its Unicode code point. */
        if (cp >= 0x80 && cp < 0xA0)
            cp = kCp1252[cp - 0x80] ? kCp1252[cp - 0x80] : '?';
        if (escapa && cp == '&')
            acrescentaTexto(t, "&amp;");
        else if (escapa && cp == '<')
            acrescentaTexto(t, "&lt;");
        else if (escapa && cp == '>')
            acrescentaTexto(t, "&gt;");
        else
            utf8(t, cp);
    }
}

/* A UTF-8 text as Windows-1252 ('?' for what the code page lacks). */
static void paraCp1252(Texto *t, const char *s, size_t n)
{
    const unsigned char *p = (const unsigned char *)s, *fim = p + n;
    while (p < fim) {
        unsigned cp = *p++;
        /* Each branch first checks that the following bytes lie inside the text, which need not
           end in a zero byte. C3 A7 gives (3 << 6) | 0x27 = 0xE7. */
        if (cp >= 0xC0 && cp < 0xE0 && p < fim)
            cp = ((cp & 0x1F) << 6) | (*p++ & 0x3F);
        else if (cp >= 0xE0 && cp < 0xF0 && p + 1 < fim) {
            cp = ((cp & 0x0F) << 12) | ((p[0] & 0x3F) << 6) | (p[1] & 0x3F);
            p += 2;
        } else if (cp >= 0xF0) {
            /* Four-byte characters have no place in the code page; their continuation bytes are
               skipped so that one character gives one '?', not four. */
            while (p < fim && (*p & 0xC0) == 0x80)
                ++p;
            cp = '?';
        }
        /* '?' stands unless a match is found. The zero entries of the table cannot match here,
           because code points below 0x80 were already taken by the first test. */
        char c = '?';
        if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100))
            c = (char)cp;
        else
            for (int i = 0; i < 32; ++i)
                if (kCp1252[i] == cp)
                    c = (char)(0x80 + i);
        acrescenta(t, &c, 1);
    }
}

/* libcurl may call this many times for one answer, and a return value other than the byte count
   would abort the transfer. The terminator added on each append is what lets conteudo search the
   body as a string. */
static size_t recebe(char *dados, size_t tamanho, size_t n, void *destino)
{
    acrescenta((Texto *)destino, dados, tamanho * n);
    return tamanho * n;
}

/* The text of the first element whose name ends in `nome` (any prefix). */
static int conteudo(const char *xml, const char *nome, const char **inicio, size_t *tamanho)
{
    for (const char *p = strchr(xml, '<'); p; p = strchr(p + 1, '<')) {
        if (p[1] == '/' || p[1] == '?')
            continue;
        const char *fimNome = p + 1;
        while (*fimNome && *fimNome != '>' && *fimNome != ' ' && *fimNome != '/')
            ++fimNome;
        const size_t n = strlen(nome);
        /* The name must be the whole tag name or follow a colon: soap:faultstring and faultstring
           match, xfaultstring does not. */
        if ((size_t)(fimNome - p - 1) < n || strncmp(fimNome - n, nome, n) != 0 ||
            (fimNome - n != p + 1 && fimNome[-(long)n - 1] != ':'))
            continue;
        const char *abre = strchr(fimNome, '>');
        if (!abre)
            return 0;
        /* A self-closed element counts as found, with empty text. */
        if (abre[-1] == '/') {
            *inicio = abre;
            *tamanho = 0;
            return 1;
        }
        /* The text runs to the next closing tag of any name, so this suits elements that hold text
           only. The result points into xml, is not terminated, and lasts only as long as xml does. */
        const char *fecha = strstr(abre, "</");
        if (!fecha)
            return 0;
        *inicio = abre + 1;
        *tamanho = (size_t)(fecha - abre - 1);
        return 1;
    }
    return 0;
}

/* XML entities of the answer back to characters. */
static void desescapa(Texto *t, const char *s, size_t n)
{
    static const struct {
        const char *ent;
        char c;
    } ents[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    /* One pass from left to right that does not reread its own output: "&amp;lt;" becomes "&lt;",
       not "<". Numeric references are copied as they stand. */
    for (size_t i = 0; i < n;) {
        int feito = 0;
        for (size_t k = 0; k < sizeof ents / sizeof ents[0]; ++k) {
            const size_t m = strlen(ents[k].ent);
            /* The length test keeps the match inside the n bytes given, since the text goes on in
               the surrounding document. */
            if (i + m <= n && strncmp(s + i, ents[k].ent, m) == 0) {
                acrescenta(t, &ents[k].c, 1);
                i += m;
                feito = 1;
                break;
            }
        }
        if (!feito)
            acrescenta(t, s + i++, 1);
    }
}

/* Holds the answer last returned to the caller; responde replaces it on each call. */
static Texto resposta;

#if !defined(_WIN32)
/* The last answer goes with the library when the caller unloads it. */
__attribute__((destructor)) static void liberaResposta(void)
{
    free(resposta.dados);
    resposta.dados = NULL;
}
#endif

/* Takes UTF-8 text with XML entities and leaves it in resposta as Windows-1252 after the prefix.
   The old answer is freed first, so texto must not point into it. */
static const char *responde(const char *prefixo, const char *texto, size_t n)
{
    free(resposta.dados);
    resposta.dados = NULL;
    resposta.tamanho = 0;
    acrescentaTexto(&resposta, prefixo);
    Texto utf = {0};
    desescapa(&utf, texto, n);
    if (utf.dados)
        paraCp1252(&resposta, utf.dados, utf.tamanho);
    free(utf.dados);
    /* Reached when both prefix and text are empty, as with an empty xmlResult, so the caller gets
       a failure instead of "". */
    if (resposta.tamanho == 0)
        acrescentaTexto(&resposta, "FALHA: resposta vazia do serviço");
    return resposta.dados ? resposta.dados : "FALHA";
}

EXPORTA const char *envioXML(const char *url, const char *xml, const char *usuario, const char *senha)
{
    if (!url || !*url) {
        static const char motivo[] = "endereço do serviço não informado";
        return responde("FALHA: ", motivo, strlen(motivo));
    }
    Texto corpo = {0};
    acrescentaTexto(&corpo, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                            "<soap:Body><xml xmlns=\"");
    /* The service's target namespace is a setting. */
    const char *ns = getenv("ORVIK_SAFETRACE_NAMESPACE");
    deCp1252(&corpo, ns && *ns ? ns : "http://tempuri.org/", 1);
    acrescentaTexto(&corpo, "\"><xml>");
    /* The order XML is escaped, so it travels as the text of the inner xml element and not as
       markup of the envelope. */
    deCp1252(&corpo, xml ? xml : "", 1);
    acrescentaTexto(&corpo, "</xml><codigoEmpresa>");
    deCp1252(&corpo, usuario ? usuario : "", 1);
    acrescentaTexto(&corpo, "</codigoEmpresa><senha>");
    deCp1252(&corpo, senha ? senha : "", 1);
    acrescentaTexto(&corpo, "</senha></xml></soap:Body></soap:Envelope>");

    Texto recebido = {0};
    CURL *curl = curl_easy_init();
    if (!curl) {
        free(corpo.dados);
        static const char motivo[] = "cliente HTTP indisponível";
        return responde("FALHA: ", motivo, strlen(motivo));
    }
    char erro[CURL_ERROR_SIZE] = {0};
    struct curl_slist *cabecalhos = curl_slist_append(NULL, "Content-Type: text/xml; charset=utf-8");
    cabecalhos = curl_slist_append(cabecalhos, "SOAPAction: \"\"");
    curl_easy_setopt(curl, CURLOPT_URL, url);
    /* Limits the configured URL to web addresses; another scheme, such as file, ends in a curl
       error. */
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    /* libcurl does not copy this body, and the header list is also only referenced, so both are
       freed after the transfer is done. */
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo.dados);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, (long)corpo.tamanho);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, recebe);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &recebido);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(cabecalhos);
    curl_easy_cleanup(curl);
    free(corpo.dados);

    const char *r;
    const char *inicio = NULL;
    size_t n = 0;
    /* The order matters. A transport error leaves no usable answer. A fault usually arrives with
       status 500, so its text is looked for before the status, which would only give "HTTP 500".
       The result is read last. */
    if (rc != CURLE_OK) {
        /* libcurl does not fill the error buffer for every failure; the general text of the code
           then takes its place. */
        const char *motivo = erro[0] ? erro : curl_easy_strerror(rc);
        r = responde("FALHA: ", motivo, strlen(motivo));
    } else if (recebido.dados && conteudo(recebido.dados, "faultstring", &inicio, &n)) {
        r = responde("FALHA: ", inicio, n);
    } else if (status >= 400) {
        char motivo[64];
        snprintf(motivo, sizeof motivo, "HTTP %ld", status);
        r = responde("FALHA: ", motivo, strlen(motivo));
    } else if (recebido.dados && conteudo(recebido.dados, "xmlResult", &inicio, &n)) {
        r = responde("", inicio, n);
    } else {
        static const char motivo[] = "resposta sem resultado";
        r = responde("FALHA: ", motivo, strlen(motivo));
    }
    /* inicio may point into this buffer, so it is freed only after responde has copied the text. */
    free(recebido.dados);
    return r;
}
