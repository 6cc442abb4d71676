// libcurl, opened the first time a web request or a mail is sent rather than when the program
// starts: with its TLS, LDAP and Kerberos libraries it costs a launch as much as SDL does, and most
// sessions never go on line. Internal to engine/net; only the functions the transfers use.
#pragma once

#include <curl/curl.h>

#include <initializer_list>
#include <string>

namespace engine::net {

struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
    void (*easy_cleanup)(CURL* easy) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left) = nullptr;
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned count, int timeoutMs, int* ready) = nullptr;
    CURLMcode (*multi_wakeup)(CURLM* multi) = nullptr;
    CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;
    curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
    void (*slist_free_all)(curl_slist* list) = nullptr;
};

// The process's libcurl, opened and initialised on the first call (from any thread); null when
// it is not installed or lacks a function, with the reason in CurlMissing().
const CurlLibrary* Curl();
std::string CurlMissing();

// Opens the first of `names` (file names as dlopen takes them) that loads and binds every
// function the transfers use; false, with why in `error`, when it cannot. Curl() uses it with
// libcurl's names; tests with others.
bool OpenCurl(std::initializer_list<const char*> names, CurlLibrary& out, std::string& error);

}  // namespace engine::net
