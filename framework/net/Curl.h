#pragma once
// What the HTTP client and the mail sender share of libcurl.
namespace orvik::curl {

// curl_global_init, once per process.
void GlobalInit();
// True for the libcurl codes of a failed TLS handshake or certificate check.
bool IsTlsError(int code);

} // namespace orvik::curl
