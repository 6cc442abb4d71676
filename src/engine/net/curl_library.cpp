/*
 * Loads libcurl once per process and hands out a table of its functions. Curl() and CurlMissing()
 * both go through Load(), so whichever is called first does the opening, and a failure is
 * remembered rather than tried again.
 */
#include "engine/net/curl_library.h"

#include <mutex>

#include "engine/core/shared_library.h"

namespace engine::net {
namespace {

struct Loaded {
    CurlLibrary api;
    bool ok = false;
    std::string missing;
};

Loaded& Load() {
    static Loaded loaded;
    static std::once_flag once;
    std::call_once(once, [] {
        std::string error;
        // The OpenSSL build first, as the game is built against; the GnuTLS one has the same ABI.
        loaded.ok = OpenCurl({"libcurl.so.4", "libcurl-gnutls.so.4"}, loaded.api, error);
        // global_init runs inside call_once because it must finish before any other libcurl
        // function is used, on whichever thread.
        if (loaded.ok && loaded.api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            loaded.ok = false;
            error = "libcurl did not start";
        }
        if (!loaded.ok) loaded.missing = "web requests and mails cannot be sent: " + error;
    });
    return loaded;
}

}  // namespace

bool OpenCurl(std::initializer_list<const char*> names, CurlLibrary& out, std::string& error) {
    SharedLibrary lib;
    CurlLibrary api;
    if (lib.Open(names)) {
        // The results of Bind are not checked one by one: lib notes each missing function, so the
        // error can list them all.
        lib.Bind("curl_global_init", api.global_init);
        lib.Bind("curl_easy_init", api.easy_init);
        lib.Bind("curl_easy_setopt", api.easy_setopt);
        lib.Bind("curl_easy_getinfo", api.easy_getinfo);
        lib.Bind("curl_easy_cleanup", api.easy_cleanup);
        lib.Bind("curl_easy_strerror", api.easy_strerror);
        lib.Bind("curl_multi_init", api.multi_init);
        lib.Bind("curl_multi_add_handle", api.multi_add_handle);
        lib.Bind("curl_multi_remove_handle", api.multi_remove_handle);
        lib.Bind("curl_multi_perform", api.multi_perform);
        lib.Bind("curl_multi_info_read", api.multi_info_read);
        lib.Bind("curl_multi_poll", api.multi_poll);
        lib.Bind("curl_multi_wakeup", api.multi_wakeup);
        lib.Bind("curl_multi_cleanup", api.multi_cleanup);
        lib.Bind("curl_slist_append", api.slist_append);
        lib.Bind("curl_slist_free_all", api.slist_free_all);
    }
    error = lib.error();
    if (!lib.ok()) return false;
    // The caller's table is written only on full success. The pointers stay valid after lib goes
    // out of scope, because SharedLibrary does not close its handle.
    out = api;
    return true;
}

const CurlLibrary* Curl() {
    Loaded& loaded = Load();
    return loaded.ok ? &loaded.api : nullptr;
}

std::string CurlMissing() { return Load().missing; }

}  // namespace engine::net
