/*
 * Checks CodificaURL against a table of plain and encoded texts, from passing characters to two-
 * and three-byte UTF-8 ones.
 */
#include "framework/net/U_CodificaURL.h"

#include <gtest/gtest.h>

TEST(CodificaURL, FormEncodingOfUtf8Bytes)
{
    const struct {
        const char *texto;
        const char *codificado;
    } cases[] = {
        {"AZaz09!$'()*-.@_", "AZaz09!$'()*-.@_"},
        {"Nota Fiscal", "Nota+Fiscal"},
        {"a/b?c=d&e", "a%2Fb%3Fc%3Dd%26e"},
        {"ç", "%C3%A7"},
        {"São Paulo", "S%C3%A3o+Paulo"},
        {"~+%#", "%7E%2B%25%23"},
        {"€", "%E2%82%AC"},
        {"", ""},
    };
    // The plain text is printed on failure to tell the cases apart.
    for (const auto &k : cases)
        EXPECT_EQ(CodificaURL(QString::fromUtf8(k.texto)).toStdString(), k.codificado) << k.texto;
}
