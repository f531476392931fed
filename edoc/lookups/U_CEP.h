#pragma once
// TF_CEP: postal-code lookup through the maker's service (IZKTCep). Consulta
// finds the address of one CEP and adds its city and CEP to the system's own
// tables when missing; Pesquisa lets the user search by address and confirm one.
#include "edoc/lookups/C_CEP.h"

#include "framework/net/HttpClient.h"

// The last address found.
struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

class TF_CEP : public TCF_CEP {
    Q_OBJECT
public:
    explicit TF_CEP(QWidget *owner = nullptr);

    TDadosCEP Dados;

    // 0 found (Dados filled, tables synchronised), -1 no address, 9 the call or
    // the synchronisation failed. Never raises.
    int Consulta(const QString &pCEP);
    // Shows the search modally: Consulta of the chosen row's CEP, or -2.
    int Pesquisa();
    void Inicializa();
    // Adds the city (by state and name) and the CEP of Dados when missing, in
    // one unit of work on the library's connection.
    void SincronizaTabelas();

    // The authentication hash and the connection description every call sends.
    QString pHashAut();
    QString pInfo();

    virtual void B_LocalizaClick(QObject *Sender);
    virtual void B_OKClick(QObject *Sender);
    virtual void B_CancelaClick(QObject *Sender);
    virtual void cxGrid1DBTableView1DblClick(QObject *Sender);
    virtual void Pesquisar1Click(QObject *Sender);
    virtual void OK1Click(QObject *Sender);
    virtual void Cancela1Click(QObject *Sender);

    // The service's client; tests may point it elsewhere.
    orvik::HttpClient HTTPRIO;
    QString Endereco; // SOAP address; empty: the default one of the configured host
};

// "12345678" -> "12345-678" (a "-" before the sixth character).
QString FormataCEP(const QString &cep);
