// libcurl, and the two dozen libraries behind it (TLS, Kerberos, LDAP, SSH, ...), are loaded when
// the first transfer starts instead of with the program: most sessions never send a mail or look
// for an update, and every library loaded at start costs start-up time and memory.
//
// The functions below stand in for the libcurl functions this layer calls. Each one forwards to
// the library's own, found once with dlopen/dlsym. Where the library cannot be loaded a
// transfer cannot begin: curl_easy_init gives no handle and the transfer reports its failure.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

// The library's name; a test build names one that is not there, as on a machine without libcurl.
#ifndef KUV_CURL_LIBRARY
#define KUV_CURL_LIBRARY "libcurl.so.4"
#endif

namespace {

struct CurlApi {
    bool loaded = false;
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned int, int, int*) = nullptr;
    CURLMcode (*multiWakeup)(CURLM*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
};

template <typename F>
bool find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

const CurlApi& curl() {
    static CurlApi api;
    static std::once_flag once;
    std::call_once(once, [] {
        // Never unloaded: handles and callbacks may outlive any one transfer.
        void* library = dlopen(KUV_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        CurlApi found;
        const bool complete =
            find(library, "curl_global_init", found.globalInit) &&
            find(library, "curl_easy_init", found.easyInit) &&
            find(library, "curl_easy_cleanup", found.easyCleanup) &&
            find(library, "curl_easy_setopt", found.easySetopt) &&
            find(library, "curl_easy_getinfo", found.easyGetinfo) &&
            find(library, "curl_easy_strerror", found.easyStrerror) &&
            find(library, "curl_multi_init", found.multiInit) &&
            find(library, "curl_multi_cleanup", found.multiCleanup) &&
            find(library, "curl_multi_add_handle", found.multiAddHandle) &&
            find(library, "curl_multi_remove_handle", found.multiRemoveHandle) &&
            find(library, "curl_multi_perform", found.multiPerform) &&
            find(library, "curl_multi_poll", found.multiPoll) &&
            find(library, "curl_multi_wakeup", found.multiWakeup) &&
            find(library, "curl_multi_info_read", found.multiInfoRead) &&
            find(library, "curl_slist_append", found.slistAppend) &&
            find(library, "curl_slist_free_all", found.slistFreeAll);
        if (!complete) return;
        found.loaded = true;
        api = found;
    });
    return api;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    return curl().loaded ? curl().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() { return curl().loaded ? curl().easyInit() : nullptr; }

void curl_easy_cleanup(CURL* handle) {
    if (handle && curl().loaded) curl().easyCleanup(handle);
}

// The one value after the option is passed on as what the option takes, as libcurl reads it.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    if (!curl().loaded) return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = curl().easySetopt(handle, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = curl().easySetopt(handle, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = curl().easySetopt(handle, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = curl().easySetopt(handle, option, va_arg(values, curl_off_t));
    else
        result = curl().easySetopt(handle, option, va_arg(values, void*));
    va_end(values);
    return result;
}

// Every kind of information is asked for with a pointer to where it goes.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    if (!curl().loaded) return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, info);
    const CURLcode result = curl().easyGetinfo(handle, info, va_arg(values, void*));
    va_end(values);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    return curl().loaded ? curl().easyStrerror(code) : "libcurl (" KUV_CURL_LIBRARY ") could not be loaded";
}

CURLM* curl_multi_init() { return curl().loaded ? curl().multiInit() : nullptr; }

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return curl().loaded ? curl().multiCleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
    return curl().loaded ? curl().multiAddHandle(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
    return curl().loaded ? curl().multiRemoveHandle(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return curl().loaded ? curl().multiPerform(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs,
                          int* ready) {
    return curl().loaded ? curl().multiPoll(multi, extra, count, timeoutMs, ready)
                         : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
    return curl().loaded ? curl().multiWakeup(multi) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    return curl().loaded ? curl().multiInfoRead(multi, left) : nullptr;
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return curl().loaded ? curl().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (list && curl().loaded) curl().slistFreeAll(list);
}

}  // extern "C"
